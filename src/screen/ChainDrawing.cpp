/*
 * Draws the dominoes of the line of play on the play field. PlaceSetDomino and PlaceOnChain ask
 * the rules' layout where a domino goes and do nothing when no place comes back. PlaceOnChain
 * first blinks the chain's end row and then paints it through DrawChainDomino. The blink is a
 * sequence, so its pauses suspend whoever awaits it. While a game is being restored it paints one
 * black box and ends without suspending.
 */
#include "screen/ChainDrawing.h"

#include "rules/ChainLayout.h"
#include "screen/Faces.h"
#include "screen/Menus.h"
#include "screen/Pause.h"

namespace zarvane {

namespace {

// column2First decides which value takes the first half: when set, the touching value (column 2)
// is painted first, otherwise the open value (column 3) is.
void DrawChainDomino(Game& g, const DominoPlace& place, int touching, int open) {
  const Orientation o = place.vertical ? Orientation::Vertical : Orientation::Horizontal;
  // DrawDomino takes y as an int, so y1 is cut toward zero here: 812.7 becomes 812.
  const int y = static_cast<int>(place.y1);
  if (place.column2First) {
    DrawDomino(g, kDrawOnPlayField, place.x1, y, touching, open, o);
  } else {
    DrawDomino(g, kDrawOnPlayField, place.x1, y, open, touching, o);
  }
}

Sequence Flash(Game& g, const ChainTable& chain, int row) {
  PictureArea& view = g.PlayFieldPicture();
  const double x1 = chain(row, kChainLeftEdge), y1 = chain(row, kChainTopEdge), x2 = chain(row, kChainRightEdge),
               y2 = chain(row, kChainBottomEdge);
  // Restoring ends the sequence before any co_await, so it never suspends and can run where no
  // pause is allowed.
  if (g.screen.restoring) {
    view.FilledBox(x1, y1, x2, y2, ConsoleColour(0));
    co_return;
  }
  for (int blink = 0; blink < 2; ++blink) {
    view.FilledBox(x1, y1, x2, y2, ConsoleColour(15));
    co_await Pause(g, 0.05);
    view.FilledBox(x1, y1, x2, y2, ConsoleColour(8));
    co_await Pause(g, 0.05);
  }
}

}  // namespace

void PlaceSetDomino(Game& g) {
  const auto place = LayOutSetDomino(g.position);
  if (!place) return;
  // The set domino's values are read from row 1 of the left chain: column 2 is the touching value
  // and column 3 the open one.
  DrawChainDomino(g, *place, g.position.leftChain(1, 2), g.position.leftChain(1, 3));
  EnableGameMenus(g);
}

Sequence PlaceOnChain(Game& g, Chain which) {
  const auto place = LayOutChainEnd(g.position, which);
  if (!place) co_return;
  if (which == Chain::Left) {
    co_await FlashLeftDomino(g);
  } else {
    co_await FlashRightDomino(g);
  }
  // Row and values are read once the blink has finished, from the table of the same side the
  // layout used.
  const ChainTable& chain = ChainRows(g.position, which);
  const int row = ChainCount(g.position, which);
  DrawChainDomino(g, *place, chain(row, 2), chain(row, 3));
}

Sequence PlaceOnLeftChain(Game& g) { return PlaceOnChain(g, Chain::Left); }
Sequence PlaceOnRightChain(Game& g) { return PlaceOnChain(g, Chain::Right); }
Sequence FlashLeftDomino(Game& g) { return Flash(g, g.position.leftChain, g.position.leftChainRows); }
Sequence FlashRightDomino(Game& g) { return Flash(g, g.position.rightChain, g.position.rightChainRows); }

}  // namespace zarvane
