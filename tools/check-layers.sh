#!/usr/bin/env bash
# Game folders, App/ and the autopilot reach libraries only through
# Platform/; Platform/ never includes a game header; the autopilot plays as a
# player does, so it includes no game header, and the game never includes it.
set -u
src=${1:-src}
status=0
game='Data|Gameplay|UI|Ads|Audio|Localization'
libs='#include *<(SDL|sqlite3|btBullet|bullet/|fribidi|ft2build|freetype|nlohmann|GLES|EGL|GL/)'
in_folders() { for f in "$@"; do echo "$src/$f"; done; }
if grep -rEn "$libs" $(in_folders Data Gameplay UI Ads Audio Localization App Autopilot) 2>/dev/null; then
  echo "game code includes a library header: go through Platform/" >&2
  status=1
fi
if grep -rEn "#include *\"($game|App|Autopilot)/" "$src"/Platform 2>/dev/null; then
  echo "Platform/ includes a game header" >&2
  status=1
fi
if grep -rEn "#include *\"($game|App)/" "$src"/Autopilot 2>/dev/null; then
  echo "the autopilot includes a game header: it may read only what the screen shows, through Platform/" >&2
  status=1
fi
if grep -rEn '#include *"Autopilot/' $(in_folders Data Gameplay UI Ads Audio Localization) 2>/dev/null; then
  echo "the game includes the autopilot" >&2
  status=1
fi
exit $status
