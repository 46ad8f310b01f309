#!/usr/bin/env bash
# Runs inside an X server (scripts/windows.sh test): the Windows build's test suites under
# Wine, then gravik.exe itself as a user starts it, page by page, and closed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?usage: scripts/windows-smoke.sh BUILD-DIR}

# The first start creates Wine's prefix; later ones reuse it and its running server.
bash scripts/wine.sh wineboot --init
# The unit tests run beside the GUI suite, which holds the display alone (its resource lock).
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"

# The balance link through COM1, which Wine maps to a pseudo-terminal whose far end is the
# simulated balance: a Linux program, built here for it.
native=build-win/native
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DGRAVIK_BENCH=OFF >/dev/null
cmake --build "$native" -j"$(nproc)" --target simulated_balance
bash tests/process/balance-port.sh "$native/tests/simulated_balance" \
    "$dir/tests/gravik_gui_tests.exe" bash scripts/wine.sh

title="TESK Gravik v$(sed -n 's/^project(Gravik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
bash scripts/wine.sh build-win/gravik.exe &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1)
if [ -z "$window" ]; then
    echo "gravik.exe: no window \"$title\" within a minute" >&2
    kill "$program" 2>/dev/null || true
    exit 1
fi
echo "gravik.exe: window \"$title\" mapped"

shots=docs/screenshots
pages=(page-0-scale page-1-standards page-2-readings page-3-current-point page-4-all-points)
xdotool windowfocus --sync "$window"
for i in "${!pages[@]}"; do
    [ "$i" -eq 0 ] || xdotool key --window "$window" ctrl+Tab
    sleep 1
    import -window "$window" "$shots/windows-${pages[$i]}.png"
done

# Closed as a user closes it: Alt+F4 asks the window to close, and the program must end well.
xdotool key --window "$window" alt+F4
if ! timeout 30 tail --pid="$program" -f /dev/null; then
    echo "gravik.exe: still running 30 s after Alt+F4" >&2
    kill "$program" 2>/dev/null || true
    exit 1
fi
wait "$program"
echo "gravik.exe: closed cleanly"
