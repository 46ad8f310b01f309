#!/usr/bin/env bash
# The lab's library of standards survives the program killed with SIGKILL: started with a home of
# its own, a standard is added to the library from the keyboard, and the program is killed as soon
# as the library file holds it. Started again, "Dobierz wzorce" makes up a load from that
# standard, which the journal then shows on the pan with its marking.
#   library-survives-kill.sh GRAVIK        (under an X server: xvfb-run)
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

export HOME=$scratch/home XDG_STATE_HOME='' XDG_CONFIG_HOME='' XDG_DATA_HOME=''
work=$scratch/work
mkdir -p "$HOME" "$work"
library=$HOME/.local/share/gravik/standards.json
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

# Whether the library file holds exactly the given markings, in order.
library_holds() {
    python3 -c 'import json, sys
standards = json.load(open(sys.argv[1]))["standards"]
sys.exit(0 if [s["marking"] for s in standards] == sys.argv[2:] else 1)' "$library" "$@" \
        2>/dev/null
}

# Whether the journal's pan holds exactly the given markings, in order.
pan_holds() {
    python3 -c 'import json, sys
standards = json.load(open(sys.argv[1]))["standards"]
sys.exit(0 if [s["marking"] for s in standards] == sys.argv[2:] else 1)' "$journal" "$@" \
        2>/dev/null
}

start() {
    (cd "$work" && exec "$gravik") &
    program=$!
    window=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$program" --name '^TESK Gravik' |
        head -n 1) || fail "no window mapped"
    xdotool windowfocus --sync "$window"
    sleep 0.5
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

start
# Wzorce > Biblioteka wzorców, then "Dodaj…".
keys alt+w b
dialog "Biblioteka wzorców"
keys alt+d
dialog "Nowy wzorzec"
type_text F1-100g
keys Tab && type_text A
keys Tab && type_text 100
# The unit (grams) and the class stay as they are. Keys sent from outside stop at the unit's
# choice (within the program Tab passes it), so the error's field is reached with the pointer,
# where the design puts it in the dialog laid out on this screen.
standard=$(xdotool search --all --onlyvisible --pid "$program" --name '^Nowy wzorzec$' | head -n 1)
xdotool mousemove --sync --window "$standard" 265 155 click 1
sleep 0.3
type_text 0.00002
keys Tab && type_text 0.00003
keys Return
await "the standard in the library file" library_holds F1-100g

kill -9 "$program"
wait "$program" 2>/dev/null || true
program=

start
# The journal of the killed run may be offered back first: nothing was entered, so "Nie".
sleep 1
if xdotool search --all --onlyvisible --pid "$program" --name '^Przywracanie wzorcowania$' >/dev/null; then
    dialog "Przywracanie wzorcowania"
    keys Escape
    xdotool windowfocus --sync "$window"
fi
# To the standards and back: the first page's first field, the unit, has the keyboard; the load
# is the fifth field.
keys ctrl+Next ctrl+Prior
keys Tab && type_text 1
keys Tab && type_text 1000
keys Tab && type_text 0.01
keys Tab && type_text 100
keys Return
# The standards page: its list, three picture buttons, then "Dobierz wzorce".
keys Tab Tab Tab Tab Return
await "the library's standard on the pan" pan_holds F1-100g

kill -9 "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=
echo "a standard added to the library survived SIGKILL and made up the load after the restart"
