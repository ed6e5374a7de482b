#!/usr/bin/env bash
# Game folders and App/ reach libraries only through Platform/, and Platform/
# never includes a game header.
set -u
src=${1:-src}
status=0
libs='#include *<(SDL|sqlite3|btBullet|bullet/|fribidi|ft2build|freetype|nlohmann|GLES|EGL|GL/)'
if grep -rEn "$libs" "$src"/Data "$src"/Gameplay "$src"/UI "$src"/Ads "$src"/Audio "$src"/Localization "$src"/App 2>/dev/null; then
  echo "game code includes a library header: go through Platform/" >&2
  status=1
fi
if grep -rEn '#include *"(Data|Gameplay|UI|Ads|Audio|Localization|App)/' "$src"/Platform 2>/dev/null; then
  echo "Platform/ includes a game header" >&2
  status=1
fi
exit $status
