# Sourced by the checks that run appstreamcli. appstream_options METAINFO sets $appstream_options
# to what the game's metainfo needs said: the project has no home page, so the file gives none
# rather than a made-up address. AppStream 1.0 (Debian 13) warns of a missing home page and lets a
# component that has none lower that warning to a note; AppStream 0.16 (Debian 12) neither warns
# of it nor knows the tag, and refuses the override.
appstream_options() {
  local answer
  answer=$(LC_ALL=C appstreamcli validate --no-net --override=url-homepage-missing=info "$1" 2>&1)
  appstream_options=()
  if [[ "$answer" != *"'url-homepage-missing' is not recognized"* ]]; then
    appstream_options+=(--override=url-homepage-missing=info)
  fi
}
