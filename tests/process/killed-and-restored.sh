#!/usr/bin/env bash
# The real program, killed in the middle of a calibration, loses nothing: started with a home of
# its own, it stores two points as a user does, from the keyboard, and writes the report; then it
# is killed with SIGKILL. Started again, it offers the calibration back; after "Tak" it writes
# the very same report.
#   killed-and-restored.sh GRAVIK        (under an X server: xvfb-run)
set -euo pipefail

gravik=$(realpath "$1")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no display: run under xvfb-run"

scratch=$(mktemp -d)
program=
cleanup() {
    [ -z "$program" ] || kill -9 "$program" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

export HOME=$scratch/home XDG_STATE_HOME='' XDG_CONFIG_HOME=''
work=$scratch/work
mkdir -p "$HOME" "$work"
journal=$HOME/.local/state/gravik/journal-1.json

# Waits up to ten seconds for a condition (a command).
await() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    fail "waited in vain for $what"
}

# How many entries the journal holds in one of its lists.
journal_count() {
    python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))[sys.argv[2]]))' \
        "$journal" "$1" 2>/dev/null || echo 0
}
journal_has() { [ "$(journal_count "$1")" = "$2" ]; }

start() {
    (cd "$work" && exec "$gravik") &
    program=$!
    window=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$program" --name '^TESK Gravik' |
        head -n 1) || fail "no window mapped"
}

# A dialog of the program, given the keyboard.
dialog() {
    local found
    found=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$program" --name "^$1\$" |
        head -n 1) || fail "no dialog \"$1\""
    xdotool windowfocus --sync "$found"
    sleep 0.3
}

keys() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}

type_text() {
    xdotool type --delay 60 "$1"
    sleep 0.2
}

# The report of the points: Ctrl+Page Up from the first page reaches the last; Tab walks its
# list and buttons to "Raport".
write_report() {
    rm -f "$work/raport.htm"
    keys ctrl+Prior
    keys Tab Tab Tab Tab Tab Tab Return
    await "the report" test -s "$work/raport.htm"
}

start
xdotool windowfocus --sync "$window"
sleep 0.5
# To the standards and back: the first page's first field, the unit, has the keyboard.
keys ctrl+Next ctrl+Prior
keys Tab && type_text 1
keys Tab && type_text 1000
keys Tab && type_text 0.01
keys Tab && type_text 100
keys Return

# The standards page: its list, then the button that adds one.
keys Tab Return
dialog "Parametry wzorca"
type_text 100
keys Tab && type_text 0.001
keys Tab && type_text 0.0016
keys Tab && type_text 2
keys Return
await "a standard in the journal" journal_has standards 1

# The readings page: Tab reaches "Pomiar:", where Enter adds what was typed.
xdotool windowfocus --sync "$window"
keys ctrl+Next Tab
for reading in 100.002 100.003; do
    type_text "$reading"
    keys Return
done
await "two readings in the journal" journal_has readings 2

# The current point's page: Enter in the coverage factor is "Dalej", which asks to store it.
keys ctrl+Next Return
dialog "Dodawanie punktu wzorcowania"
keys Return
await "a point in the journal" journal_has points 1

# A second point at another coverage factor.
xdotool windowfocus --sync "$window"
keys ctrl+Prior ctrl+a
type_text 3
keys Return
dialog "Dodawanie punktu wzorcowania"
keys Return
await "two points in the journal" journal_has points 2

xdotool windowfocus --sync "$window"
keys ctrl+Prior ctrl+Prior ctrl+Prior ctrl+Prior
write_report
cp "$work/raport.htm" "$scratch/before-kill.htm"

kill -9 "$program"
wait "$program" 2>/dev/null || true
program=
[ -f "$journal" ] || fail "no journal left after the kill"

start
dialog "Przywracanie wzorcowania"
keys Return
xdotool windowfocus --sync "$window"
sleep 0.5
write_report
cmp "$scratch/before-kill.htm" "$work/raport.htm" ||
    fail "the report after the restore differs from the one before the kill"
rows=$(grep -o '<tr><td align="center">' "$work/raport.htm" | wc -l)
[ "$rows" -eq 2 ] || fail "the report holds $rows points, not 2"

kill -9 "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=
echo "killed with SIGKILL after two points, restored, and the report is the same, byte for byte"
