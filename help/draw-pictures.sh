#!/usr/bin/env bash
# Draws the pictures of the help document into help/help-images/, as the game draws its dominoes:
# each half a black square with a brown border and white pips. Run it again after changing a picture;
# the pictures are committed, so building the game does not need ImageMagick or librsvg.
# Needs: ImageMagick's convert, rsvg-convert (librsvg2-bin), the Liberation fonts.
set -euo pipefail
cd "$(dirname "$0")"
out=help-images
mkdir -p "$out"

font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
bold=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
grey='#c0c0c0'   # the play field, the hands and the boneyard
brown='#808000'  # the game's brown border
blue='#0000ff'   # the labels of the hands and the boneyard
red='#ff0000'    # the message line's text

H=50   # side of a half in pixels
R=4    # pip radius

# pip_offsets VALUE ORIENTATION: the pip centres of one half as "dx,dy" pairs, on the grid of quarters.
pip_offsets() {
  local q=$((H / 4)) m=$((H / 2)) t=$((3 * H / 4))
  case $1 in
    0) ;;
    1) echo "$m,$m" ;;
    2) echo "$q,$q $t,$t" ;;
    3) echo "$q,$q $t,$t $m,$m" ;;
    4) echo "$q,$q $t,$q $q,$t $t,$t" ;;
    5) echo "$q,$q $t,$q $q,$t $t,$t $m,$m" ;;
    6) if [ "$2" = v ]; then echo "$q,$q $q,$m $q,$t $t,$q $t,$m $t,$t"
       else echo "$q,$q $m,$q $t,$q $q,$t $m,$t $t,$t"; fi ;;
  esac
}

# half X Y VALUE ORIENTATION: MVG for one half with its top-left corner at (X, Y).
half() {
  local x=$1 y=$2 p dx dy
  printf 'stroke %s stroke-width 3 fill black rectangle %d,%d %d,%d ' "$brown" "$x" "$y" $((x + H - 1)) $((y + H - 1))
  printf 'stroke white stroke-width 1 fill white '
  for p in $(pip_offsets "$3" "$4"); do
    dx=${p%,*} dy=${p#*,}
    printf 'circle %d,%d %d,%d ' $((x + dx)) $((y + dy)) $((x + dx + R)) $((y + dy))
  done
}

# upright X Y TOP BOTTOM, across X Y LEFT RIGHT: a whole domino.
upright() { half "$1" "$2" "$3" v; half "$1" $(($2 + H)) "$4" v; }
across() { half "$1" "$2" "$3" h; half $(($1 + H)) "$2" "$4" h; }

# label X Y TEXT [COLOUR [FONT [SIZE]]]: text with its baseline starting at (X, Y).
label() {
  printf "stroke none fill %s font '%s' font-size %s text %d,%d \"%s\" " \
    "${4:-black}" "${5:-$font}" "${6:-16}" "$1" "$2" "$3"
}

# arrow X1 Y1 X2 Y2: a line with a head at (X2, Y2), for pointing at a domino.
arrow() {
  local x1=$1 y1=$2 x2=$3 y2=$4
  printf 'stroke %s stroke-width 3 fill none line %d,%d %d,%d ' "$red" "$x1" "$y1" "$x2" "$y2"
  # The head: a triangle along the line's direction, computed with awk for the angle.
  awk -v x1="$x1" -v y1="$y1" -v x2="$x2" -v y2="$y2" -v c="$red" 'BEGIN {
    a = atan2(y2 - y1, x2 - x1); l = 14; w = 0.45
    printf "stroke %s stroke-width 1 fill %s polygon %d,%d %d,%d %d,%d ", c, c, x2, y2,
      x2 - l * cos(a - w), y2 - l * sin(a - w), x2 - l * cos(a + w), y2 - l * sin(a + w) }'
}

# marker X Y N: a numbered red disc, for the order of clicks.
marker() {
  printf 'stroke none fill %s circle %d,%d %d,%d ' "$red" "$1" "$2" $(($1 + 14)) "$2"
  printf "fill white font '%s' font-size 18 text %d,%d '%s' " "$bold" $(($1 - 5)) $(($2 + 7)) "$3"
}

render() { # render FILE WIDTH HEIGHT MVG
  convert -size "$2x$3" "xc:$grey" -draw "$4" -depth 8 -strip "$out/$1"
}

# The seven faces of a half, 0 to 6.
mvg=""
for v in 0 1 2 3 4 5 6; do
  x=$((20 + v * (H + 24)))
  mvg+=$(half "$x" 20 "$v" v)
  mvg+=$(label $((x + H / 2 - 5)) $((20 + H + 26)) "$v" black "$bold" 18)
done
render faces.png $((20 + 7 * (H + 24) - 4)) $((20 + H + 40)) "$mvg"

# A line of play: the set domino 3-5 in the middle, the left chain 1-3, 1-1, 6-1 and the right chain
# 5-5, 5-2. Doubles lie across the line.
line=110 gap=6
x=20
mvg=""
mvg+=$(across "$x" "$line" 6 1); left_end=$((x + H / 2)); x=$((x + 2 * H + gap))
mvg+=$(upright "$x" $((line - H / 2)) 1 1); x=$((x + H + gap))
mvg+=$(across "$x" "$line" 1 3); x=$((x + 2 * H + gap))
set_x=$x
mvg+=$(across "$x" "$line" 3 5); x=$((x + 2 * H + gap))
mvg+=$(upright "$x" $((line - H / 2)) 5 5); x=$((x + H + gap))
mvg+=$(across "$x" "$line" 5 2); right_end=$((x + 3 * H / 2)); x=$((x + 2 * H))
width=$((x + 20))
mvg+=$(label 12 36 "left open end: 6" black "$bold")
mvg+=$(arrow 60 44 "$left_end" $((line - 6)))
mvg+=$(label $((width - 150)) 36 "right open end: 2" black "$bold")
mvg+=$(arrow $((width - 80)) 44 "$right_end" $((line - 6)))
mvg+=$(label $((set_x + 18)) $((line + H + 62)) "set domino" black "$bold")
mvg+=$(arrow $((set_x + H)) $((line + H + 44)) $((set_x + H)) $((line + H + 6)))
render line-of-play.png "$width" $((line + H + 80)) "$mvg"

# A move in two clicks: the hand below, the line of play above. The open ends are 2 and 1; of the
# hand, only the 0-1 fits, at the right end.
mvg=""
line=70
x=90
mvg+=$(across "$x" "$line" 2 4); x=$((x + 2 * H + gap))
mvg+=$(across "$x" "$line" 4 6); x=$((x + 2 * H + gap))
mvg+=$(upright "$x" $((line - H / 2)) 6 6); x=$((x + H + gap))
right_domino=$x
mvg+=$(across "$x" "$line" 6 1); x=$((x + 2 * H))
width=$((x + 90))
hand_top=260
mvg+="stroke black stroke-width 1 fill none line 0,$((hand_top - 50)) $width,$((hand_top - 50)) "
mvg+=$(label 16 $((hand_top - 22)) "John's Dominos" "$blue" "$bold")
hx=30
for d in "5 3" "0 1" "4 4" "3 3"; do
  set -- $d
  mvg+=$(upright "$hx" "$hand_top" "$1" "$2")
  [ "$1 $2" = "0 1" ] && chosen=$hx
  hx=$((hx + H + 14))
done
mvg+=$(marker $((chosen + H / 2)) $((hand_top + H / 2)) 1)
mvg+=$(marker $((right_domino + 2 * H + 24)) $((line - 20)) 2)
mvg+=$(arrow $((chosen + H / 2)) $((hand_top - 4)) $((right_domino + 3 * H / 2)) $((line + H + 8)))
render two-clicks.png "$width" $((hand_top + 2 * H + 20)) "$mvg"

# The boneyard row: 28 face-down slots, some already taken.
mvg=$(label 6 18 "BoneYard Dominos" "$blue" "$bold" 15)
for k in $(seq 1 28); do
  x=$((8 + (k - 1) * 20))
  case " 3 4 9 12 17 18 19 25 " in
    *" $k "*) ;;
    *) mvg+="stroke black fill black rectangle $x,30 $((x + 14)),44 " ;;
  esac
done
render boneyard.png $((8 + 28 * 20)) 56 "$mvg"

# The game's own icon, shown at the head of the document.
rsvg-convert -w 64 -h 64 ../data/icons/zarvane.svg -o "$out/zarvane.png"
