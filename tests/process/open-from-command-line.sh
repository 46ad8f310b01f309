#!/usr/bin/env bash
# The real program started as the desktop starts it for a calibration file, `gravik FILE`: the
# window opens with the file's calibration and names it in its title. The file is given by a
# relative path, from another folder than the program's reports go to (--documents).
#   open-from-command-line.sh GRAVIK        (under an X server: xvfb-run)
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
mkdir -p "$HOME" "$work/pomiary"
cat >"$work/pomiary/waga 12.gravik" <<'JSON'
{
	"format": "gravik-calibration",
	"version": 1,
	"changed": "2026-12-17T10:42:00Z",
	"identification": {"certificateNumber": "", "customer": "", "instrument": "", "manufacturer": "",
		"model": "", "serialNumber": "", "place": "", "calibrationDate": "", "technician": "",
		"temperature": "", "humidity": "", "remarks": ""},
	"unit": "kg",
	"fields": {"minLoad": "1", "maxLoad": "220", "readingUnit": "0,0001", "currentLoad": "100",
		"coefficient": "2"},
	"standards": [],
	"readings": ["100,0001"],
	"points": []
}
JSON

(cd "$work" && exec "$gravik" --documents "pomiary/waga 12.gravik") &
program=$!
window=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$program" --name 'TESK Gravik' |
    head -n 1) || fail "no window mapped"
# The title is read as the desktop reads it, in UTF-8: xdotool's search matches the legacy name,
# which holds no en dash.
title=
for _ in $(seq 100); do
    title=$(xdotool getwindowname "$window")
    [[ $title == "waga 12.gravik – TESK Gravik v"* ]] && break
    sleep 0.1
done
[[ $title == "waga 12.gravik – TESK Gravik v"* ]] || fail "no window titled after the file: \"$title\""

# Saved as it was opened: the program closes without a question, as a user's Ctrl+Q closes it.
xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key ctrl+q
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not close"
wait "$program" || fail "the program ended with a failure"
program=
# The reports' folder was entered after the file was found where it was named.
[ -d "$HOME/Gravik" ] || fail "no reports' folder made"
echo "PASS: opened from the command line"
