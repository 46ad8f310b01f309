#!/usr/bin/env bash
# Installs the Windows installer as a lab's IT would, under Wine, in a prefix of its own made
# afresh: silently, for the user alone. Checks the installed files, the Start menu entry, the
# entry among the installed programs and the calibration files' type; starts Gravik through the
# Start menu entry and has it write its report, which must land in Documents\Gravik; installs
# the next version over it in place and refuses the older one over that; uninstalls silently,
# after which every installed file and registry key must be gone and what the program wrote, the
# report among it, still there.
#
# Usage: check-msi.sh MSI NEXT-VERSION-MSI PROGRAM SOURCE-DIR PREFIX
set -euo pipefail

msi=$1 next_msi=$2 program=$3 source=$4
export WINEPREFIX=$5

fail() {
    echo "FAIL: $*" >&2
    echo "(the Wine prefix is kept for a look: $WINEPREFIX)" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no display: run under xvfb-run"

wine() { bash "$source/scripts/wine.sh" "$@"; }
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
# msiexec reads a leading / as an option: it gets the installer by its Wine drive Z: path.
msiexec() { wine msiexec "$1" "Z:${2//\//\\}" /qn; }

# An installer's property, read from its own tables.
property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }

# A value of a product's entry among the installed programs, in whichever hive it is kept
# (Windows keeps a per-user product's in HKCU, Wine in HKLM); nothing when there is none.
listed() {
    local hive
    for hive in HKCU HKLM; do
        wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" \
            /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
    done
}

version=$(property "$msi" ProductVersion)
code=$(property "$msi" ProductCode)
next_version=$(property "$next_msi" ProductVersion)
next_code=$(property "$next_msi" ProductCode)
title="TESK Gravik v$version"

# --- what the installer asks of Windows ---
# No ALLUSERS: Windows Installer installs for the user alone and never asks for elevation, which
# the summary's word count (bit 8) also tells it.
[ -z "$(property "$msi" ALLUSERS)" ] || fail "ALLUSERS set: a per-machine install"
word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
((word_count & 8)) || fail "the installer asks for administrator rights (word count $word_count)"
[ "$(property "$msi" UpgradeCode)" = "$(property "$next_msi" UpgradeCode)" ] ||
    fail "the next version has another upgrade code"
[ "$code" != "$next_code" ] || fail "the next version has the same product code"

# --- a fresh prefix, whose user folders are its own ---
"$wineserver" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wine wineboot --init
profiles=()
for folder in "$WINEPREFIX"/drive_c/users/*; do
    [ "$(basename "$folder")" = Public ] || profiles+=("$folder")
done
[ ${#profiles[@]} -eq 1 ] || fail "not one user profile in the prefix: ${profiles[*]}"
profile=${profiles[0]}
user=$(basename "$profile")
# Wine links the user's Documents, Desktop and the like to the real home folder: here they
# become folders of the prefix, so that nothing the program writes reaches the real home.
for folder in "$profile"/*; do
    if [ -L "$folder" ]; then
        rm "$folder"
        mkdir "$folder"
    fi
done

# The prefix's files at each step, one path a line, sorted, for comm.
snapshot() { (cd "$WINEPREFIX/drive_c" && find . -type f -o -type l | LC_ALL=C sort) >"$WINEPREFIX/files-$1"; }
new_since() { comm -13 "$WINEPREFIX/files-$1" "$WINEPREFIX/files-$2"; }
snapshot before

# --- a silent install ---
msiexec /i "$msi" || fail "msiexec /i $(basename "$msi") /qn"
snapshot installed

installed=$profile/AppData/Local/Programs/Gravik
cmp -s "$installed/gravik.exe" "$program" || fail "no gravik.exe as built in $installed"
cmp -s "$installed/LICENSE" "$source/LICENSE" || fail "no LICENSE in $installed"

shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Gravik.lnk"
[ -f "$shortcut" ] || fail "no Start menu entry Gravik.lnk"
link=$(python3 "$source/tests/package/shell_link.py" "$shortcut")
echo "$link"
expect_link() {
    local value
    value=$(sed -n "s/^$1=//p" <<<"$link")
    [ "$value" = "$2" ] || fail "the Start menu entry's $1 is \"$value\", not \"$2\""
}
windows_profile="C:\\users\\$user"
expect_link target "$windows_profile\\AppData\\Local\\Programs\\Gravik\\gravik.exe"
expect_link arguments --documents
expect_link working_directory "$windows_profile\\Documents\\"
expect_link description "Wzorcowanie wag nieautomatycznych wzorcami masy"
grep -q '^icon=.*\\gravik\.ico$' <<<"$link" || fail "the Start menu entry has not its icon"

[ "$(listed "$code" DisplayName)" = Gravik ] || fail "Gravik not among the installed programs"
[ "$(listed "$code" DisplayVersion)" = "$version" ] ||
    fail "installed programs show version \"$(listed "$code" DisplayVersion)\""
[ "$(listed "$code" Publisher)" = "The Gravik developers" ] ||
    fail "installed programs show publisher \"$(listed "$code" Publisher)\""
[ "$(property "$msi" ARPPRODUCTICON)" = gravik.ico ] || fail "no icon for the installed programs"

# Calibration files open in Gravik from Explorer: their type is registered for the user alone.
# expect_class KEY VALUE: the default value of KEY under the user's classes.
expect_class() {
    local value
    value=$(wine reg query "HKCU\\Software\\Classes\\$1" /ve 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *(Default) *REG_SZ *//p')
    [ "$value" = "$2" ] || fail "HKCU\\Software\\Classes\\$1 holds \"$value\", not \"$2\""
}
exe="$windows_profile\\AppData\\Local\\Programs\\Gravik\\gravik.exe"
expect_class_registered() {
    expect_class .gravik Gravik.Calibration
    expect_class Gravik.Calibration "Wzorcowanie Gravik"
    expect_class 'Gravik.Calibration\DefaultIcon' "$exe,0"
    expect_class 'Gravik.Calibration\shell\open\command' "\"$exe\" \"%1\""
}
expect_class_registered

# --- started through the Start menu entry, it writes a point's report into Documents\Gravik ---
# An empty table writes no report: the point comes from a journal that a calibration cut short
# left in the user's state folder, which the program offers back at its start.
reports=$profile/Documents/Gravik
[ ! -e "$reports" ] || fail "$reports exists before the first start"
state=$profile/AppData/Local/Gravik
mkdir -p "$state"
cat >"$state/journal-1.json" <<'JSON'
{
	"format": "gravik-journal",
	"version": 2,
	"changed": "2026-12-17T10:42:00Z",
	"file": "",
	"identification": {"certificateNumber": "", "customer": "", "instrument": "", "manufacturer": "",
		"model": "", "serialNumber": "", "place": "", "calibrationDate": "", "technician": "",
		"temperature": "", "humidity": "", "remarks": ""},
	"unit": "g",
	"fields": {"minLoad": "1", "maxLoad": "1000", "readingUnit": "0.01", "currentLoad": "",
		"coefficient": "2"},
	"standards": [],
	"readings": [],
	"points": [{"load": "100.000000 g", "error": "0.001000 g", "uncertainty": "0.006101 g",
		"basis": {"standards": [{"nominalMass": "100", "error": "0.001", "uncertainty": "0.0016",
			"coefficient": "2"}], "readings": ["100.002", "100.003", "100.001"],
			"coefficient": "2", "readingUnit": "0.01"}}]
}
JSON
(cd "$WINEPREFIX/drive_c" && wine start /unix "$shortcut")
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) || true
[ -n "$window" ] || fail "no window \"$title\" within a minute of the Start menu entry"
echo "gravik.exe: window \"$title\" mapped"
[ -d "$reports" ] || fail "no $reports made at the start"

# The question to restore the journal's calibration, answered with Enter: its default is "Tak".
question=$(timeout 30 xdotool search --sync --onlyvisible --name '^Przywracanie wzorcowania$' |
    head -n1) || true
[ -n "$question" ] || fail "no question to restore the calibration"
xdotool windowfocus --sync "$question"
sleep 0.5
xdotool key Return
sleep 1

# The last page, where the point is, and its Report button: a page turned to has its list
# focused, and the button is the sixth stop after it.
xdotool windowfocus --sync "$window"
for _ in 1 2 3 4; do
    xdotool key --window "$window" ctrl+Page_Down
done
sleep 1
xdotool key --window "$window" Tab Tab Tab Tab Tab Tab Return
for _ in $(seq 60); do
    [ -s "$reports/raport.htm" ] && break
    sleep 0.5
done
[ -s "$reports/raport.htm" ] || fail "no raport.htm in Documents\\Gravik"
grep -q '<TITLE>Raport z wzorcowania</TITLE>' "$reports/raport.htm" || fail "raport.htm is not a report"
echo "gravik.exe: raport.htm written into Documents\\Gravik"

# Closed as a user closes it: the report window in front (its title is the report's), then the
# main window. Wine hands a key for the main window to the window it owns that was last in
# front, so each is closed in its turn.
report=$(timeout 30 xdotool search --sync --onlyvisible --name 'Raport z wzorcowania' | head -n1) ||
    true
[ -n "$report" ] || fail "no report window"
for shown in "$report" "$window"; do
    xdotool windowfocus --sync "$shown"
    xdotool key --window "$shown" alt+F4
    sleep 1
done
# A report is no save: the close asks about the calibration, and "Nie zapisuj", the button after
# the default "Zapisz", ends the program.
question=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zamykanie programu$' |
    head -n1) || true
[ -n "$question" ] || fail "no question at the close of a calibration never saved"
xdotool windowfocus --sync "$question"
xdotool key --window "$question" Tab Return
timeout 30 "$wineserver" -w || fail "gravik.exe still running 30 s after Alt+F4"

# What the program wrote is the user's: the report, and whatever else it keeps of its own. None
# of it is in the program's folder.
snapshot used
written=$(new_since installed used)
grep -qx "\./users/$user/Documents/Gravik/raport\.htm" <<<"$written" ||
    fail "raport.htm is not among the files the program wrote: $written"
! grep -q "^\./users/$user/AppData/Local/Programs/" <<<"$written" ||
    fail "the program wrote into its own folder: $written"
[ -z "$(comm -23 "$WINEPREFIX/files-installed" "$WINEPREFIX/files-used")" ] ||
    fail "running the program removed files"

# --- the next version replaces it in place; the older one then refuses to go over that ---
msiexec /i "$next_msi" || fail "msiexec /i $(basename "$next_msi") /qn"
[ -z "$(listed "$code" DisplayName)" ] || fail "version $version still installed beside $next_version"
[ "$(listed "$next_code" DisplayVersion)" = "$next_version" ] || fail "version $next_version not listed"
[ -f "$installed/gravik.exe" ] && [ -f "$shortcut" ] || fail "the upgrade lost the program"
expect_class_registered
if msiexec /i "$msi"; then
    fail "version $version installed over $next_version"
fi
[ "$(listed "$next_code" DisplayVersion)" = "$next_version" ] ||
    fail "the refused downgrade removed version $next_version"

# --- a silent uninstall leaves the reports and nothing of its own ---
msiexec /x "$next_msi" || fail "msiexec /x $(basename "$next_msi") /qn"
[ -z "$(listed "$next_code" DisplayName)" ] || fail "still among the installed programs"
snapshot removed
[ "$(new_since before removed)" = "$written" ] ||
    fail "after the uninstall, new files other than the program's own writings: $(new_since before removed)"
[ -z "$(comm -23 "$WINEPREFIX/files-before" "$WINEPREFIX/files-removed")" ] ||
    fail "files that were there before the install are gone"
[ ! -e "$installed" ] && [ ! -e "$profile/AppData/Local/Programs" ] ||
    fail "the program's folders stay after the uninstall"
for key in 'HKCU\Software\Gravik' 'HKCU\Software\Classes\.gravik' \
    'HKCU\Software\Classes\Gravik.Calibration'; do
    if wine reg query "$key" >/dev/null 2>&1; then
        fail "the installer's registry key $key stays after the uninstall"
    fi
done
echo "gravik-$version-x64.msi: installed, started, upgraded and removed silently"

"$wineserver" -w
rm -rf "$WINEPREFIX"
