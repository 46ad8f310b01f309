#!/usr/bin/env bash
# The window's link to a balance through a port opened by its name: the simulated balance on a
# pseudo-terminal, and the GUI test that asks it for a reading. Under Wine (a runner given) the
# terminal is COM1, mapped in the prefix's registry before the tests start; a link in dosdevices
# alone would be rewritten by Wine at its start.
#
# Usage: tests/process/balance-port.sh SIMULATED_BALANCE GUI_TESTS [RUNNER...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tool=${1:?usage: balance-port.sh SIMULATED_BALANCE GUI_TESTS [RUNNER...]}
tests=${2:?usage: balance-port.sh SIMULATED_BALANCE GUI_TESTS [RUNNER...]}
runner=("${@:3}")

work=$(mktemp -d)
mkfifo "$work/commands"
"$tool" mt-sics "$work/balance" <"$work/commands" >"$work/said" &
balance=$!
exec 3>"$work/commands"
finish() {
    echo quit >&3 || true
    exec 3>&-
    wait "$balance" || true
    rm -rf "$work"
}
trap finish EXIT
for _ in $(seq 100); do
    grep -q '^ready' "$work/said" && break
    sleep 0.1
done
device=$(sed -n 's/^device //p' "$work/said" | head -n1)
if [ -z "$device" ]; then
    echo "the simulated balance did not start" >&2
    exit 1
fi

port=$work/balance
if [ ${#runner[@]} -gt 0 ]; then
    "${runner[@]}" reg add 'HKLM\Software\Wine\Ports' /v COM1 /d "$device" /f >/dev/null
    # Wine reads its ports when its server starts: this one ends, and the next one, started
    # here, reads COM1. Started apart from the test, it keeps its end-of-run object list quiet.
    export WINEPREFIX=${WINEPREFIX:-$root/build-win/wine-prefix}
    /usr/lib/wine/wineserver -w
    /usr/lib/wine/wineserver -p5 2>/dev/null
    port=COM1
fi
GRAVIK_TEST_BALANCE_PORT=$port "${runner[@]}" "$tests" --gtest_filter='BalancePort.*'
echo received >&3
sleep 0.5
grep -q '^received S$' "$work/said" || {
    echo "the balance was never asked for a reading" >&2
    cat "$work/said" >&2
    exit 1
}
