#!/usr/bin/env bash
# Runs a Windows program under Debian's Wine, in the build's own prefix, quietly.
# The first run creates the prefix (about ten seconds); Wine's offers to download Mono and
# Gecko are declined, since nothing here needs them, and its menu builder is off: it would copy
# every Start menu entry made in the prefix into the real desktop's menus.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-win/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree=;mshtml=;winemenubuilder.exe=d}
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
exec "$wine" "$@"
