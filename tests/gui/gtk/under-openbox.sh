#!/usr/bin/env bash
# Runs a command on the X display with openbox managing its windows, then stops openbox. Bare
# Xvfb has no window manager: windows stand where the program asks, unframed, and what goes wrong
# only once a window manager frames and places them never shows there.
#   under-openbox.sh COMMAND [ARGUMENTS...]        (under an X server: xvfb-run)
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no display: run under xvfb-run"
command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh)"

scratch=$(mktemp -d)
openbox_pid=
cleanup() {
    if [ -n "$openbox_pid" ]; then
        kill "$openbox_pid" 2>/dev/null || true
        wait "$openbox_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# Its own configuration home: the defaults, whatever the user has set up. openbox runs its
# --startup command once it manages the screen.
XDG_CONFIG_HOME=$scratch openbox --sm-disable --startup "touch $scratch/managing" \
    >"$scratch/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    [ -e "$scratch/managing" ] && break
    kill -0 "$openbox_pid" 2>/dev/null || fail "openbox did not start: $(cat "$scratch/openbox.log")"
    sleep 0.1
done
[ -e "$scratch/managing" ] || fail "openbox did not take the screen within ten seconds"

status=0
"$@" || status=$?
exit "$status"
