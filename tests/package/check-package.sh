#!/usr/bin/env bash
# Builds the Debian package and installs it as a user would get it, without touching the
# system: unpacked with dpkg-deb into a scratch root. Checks that every file sits where the
# package's metadata says, that the metadata passes its validators and lintian, and starts
# the unpacked program, directly and through its menu launcher, on the current display.
#
# Usage: check-package.sh BUILD-DIR CLOSE-WINDOW-TOOL VERSION SOURCE-DIR
set -euo pipefail

build=$1 close_window=$2 version=$3 source=$4
title="TESK Gravik v$version"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no display: run under xvfb-run"

scratch=$(mktemp -d)
program=
cleanup() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# --- the package ---
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$scratch/out/gravik_$version-1_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$scratch/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = gravik ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# Depends is computed from the program's libraries.
field Depends | grep -q 'libwxgtk3\.2' || fail "Depends lacks the toolkit: $(field Depends)"

outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log" >&2; fail "lintian found errors"; }

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# --- every file where the metadata says ---
expected=()
desktops=("$root"/usr/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "not one desktop file: ${desktops[*]}"
desktop=${desktops[0]}
id=$(basename "$desktop" .desktop)
expected+=("/usr/share/applications/$id.desktop")
desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"

key() { sed -n "s/^$1=//p" "$desktop"; }
# The launcher, quoted, and the one file that the desktop hands over.
exec_line=$(key Exec)
launcher=$(printf '%s\n' "$exec_line" | sed -n 's/^"\([^"]*\)" %f$/\1/p')
[ -n "$launcher" ] || fail "Exec=$exec_line: not the quoted launcher and %f"
[ -x "$root$launcher" ] || fail "Exec=$exec_line: not an executable in the package"
expected+=("$launcher")

# expect_icon CONTEXT NAME: the icon's drawing and its renderings at each size, in the package.
expect_icon() {
    expected+=("/usr/share/icons/hicolor/scalable/$1/$2.svg")
    local size png
    for size in 16 32 48 64 128 256; do
        png=/usr/share/icons/hicolor/${size}x$size/$1/$2.png
        [ -f "$root$png" ] || fail "no $png"
        [ "$(identify -format '%wx%h' "$root$png")" = "${size}x$size" ] || fail "$png is not ${size}x$size"
        expected+=("$png")
    done
}
icon=$(key Icon)
[ "$icon" = "$id" ] || fail "Icon=$icon, not the application's id $id"
expect_icon apps "$icon"

# The calibration files' type, which the desktop entry takes: the desktop's database is built
# of the package's file alone, as on installing (update-mime-database reports faults on its
# error output only), and asked about a file as a file manager would.
mime=/usr/share/mime/packages/$id.xml
[ -f "$root$mime" ] || fail "no $mime"
expected+=("$mime")
mime_type=$(key MimeType)
[ "$mime_type" = "application/x-gravik;" ] || fail "MimeType=$mime_type"
mime_type=${mime_type%;}
share=$scratch/share
mkdir -p "$share/mime/packages"
cp "$root$mime" "$share/mime/packages/"
XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>"$scratch/mime.log"
[ ! -s "$scratch/mime.log" ] || { cat "$scratch/mime.log" >&2; fail "update-mime-database $mime"; }
grep -q "<comment xml:lang=\"pl\">Wzorcowanie Gravik</comment>" "$share/mime/$mime_type.xml" ||
    fail "$mime_type has no Polish description"
type_icon=$(sed -n "s|^$mime_type:||p" "$share/mime/icons")
[ -n "$type_icon" ] || fail "$mime_type names no icon"
expect_icon mimetypes "$type_icon"
sample="$scratch/wzorcowanie wagi.gravik"
echo '{}' >"$sample"
seen=$(XDG_DATA_HOME=$share gio info -a standard::content-type,standard::icon "$sample")
grep -qx "  standard::content-type: $mime_type" <<<"$seen" || fail "a .gravik file is not $mime_type: $seen"
grep -q "standard::icon: $type_icon," <<<"$seen" || fail "a .gravik file's icon is not $type_icon: $seen"

metainfo=/usr/share/metainfo/$id.metainfo.xml
[ -f "$root$metainfo" ] || fail "no $metainfo"
expected+=("$metainfo")
appstreamcli validate --no-net "$root$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate $metainfo"; }
tag() { sed -n "s|.*<$1>\\(.*\\)</${1%% *}>.*|\\1|p" "$root$metainfo"; }
[ "$(tag id)" = "$id" ] || fail "metainfo id $(tag id)"
[ "$(tag 'launchable type="desktop-id"')" = "$id.desktop" ] || fail "metainfo launchable"
binary=/usr/bin/$(tag binary)
[ -x "$root$binary" ] || fail "metainfo names the program $binary, not in the package"
expected+=("$binary")
grep -q "<release version=\"$version\"" "$root$metainfo" || fail "metainfo has no release $version"
for image in $(tag image); do
    [ -f "$source/docs/screenshots/$(basename "$image")" ] || fail "no docs/screenshots/ for $image"
done

man=/usr/share/man/man1/$(basename "$binary").1.gz
[ -f "$root$man" ] || fail "no $man"
expected+=("$man")
LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$root$man" 2>"$scratch/man.log" >/dev/null
[ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log" >&2; fail "man page warnings"; }
zcat "$root$man" | grep -q "^\\.TH .*\"Gravik $version\"" || fail "man page not of version $version"
zcat "$root$man" | grep -qF "$launcher" || fail "man page does not name the launcher $launcher"

expected+=(/usr/share/doc/gravik/copyright /usr/share/doc/gravik/changelog.Debian.gz)

diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\.||' | sort) ||
    fail "the package's files differ from those its metadata names (< named, > packaged)"

# --- the program starts and closes ---
wm_class=$(key StartupWMClass)

# run WORKING-FOLDER EXPECTED-FOLDER COMMAND...: starts the command in the working folder,
# waits for the main window, checks its title, its class and the program's folder, closes
# the window and expects the program to end with status 0.
run() {
    local from=$1 folder=$2
    shift 2
    (cd "$from" && exec "$@") &
    program=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" | head -n 1) ||
        fail "$*: no window mapped"
    local name
    name=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [ "$name" = "$title" ] || fail "$*: window title '$name', not '$title'"
    xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" ||
        fail "$*: $(xprop -id "$window" WM_CLASS), desktop file says StartupWMClass=$wm_class"
    [ "$(readlink "/proc/$program/cwd")" = "$folder" ] ||
        fail "$*: runs in $(readlink "/proc/$program/cwd"), not in $folder"
    "$close_window" "$window"
    (sleep 30 && kill "$program") 2>/dev/null &
    local watchdog=$! status=0
    wait "$program" || status=$?
    program=
    kill "$watchdog" 2>/dev/null || true
    [ "$status" -eq 0 ] || fail "$*: exit status $status"
}

work="$scratch/work folder"
mkdir -p "$work"
XDG_STATE_HOME="$scratch/state" XDG_CONFIG_HOME="$scratch/config" run "$work" "$work" "$root$binary"

# The menu's launcher, with a home and a documents folder whose names hold blanks.
home="$scratch/home of user"
mkdir -p "$home/.config"
HOME=$home XDG_CONFIG_HOME='' XDG_STATE_HOME='' run "$home" "$home/Gravik" "$root$launcher"
printf 'XDG_DOCUMENTS_DIR="$HOME/Moje dokumenty"\n' >"$home/.config/user-dirs.dirs"
HOME=$home XDG_CONFIG_HOME='' XDG_STATE_HOME='' run "$home" "$home/Moje dokumenty/Gravik" "$root$launcher"

# A file the launcher is given reaches the program as an absolute path, however it was named,
# though the program runs elsewhere. A stand-in beside a copy of the launcher records where it
# ran and what it got.
stand_in=$scratch/stand-in
mkdir -p "$stand_in$(dirname "$launcher")" "$stand_in$(dirname "$binary")"
cp "$root$launcher" "$stand_in$launcher"
cat >"$stand_in$binary" <<'EOF'
#!/bin/sh
{ pwd; printf '%s\n' "$@"; } >"$GRAVIK_RECORD"
EOF
chmod +x "$stand_in$binary"
(cd "$work" && HOME=$home XDG_CONFIG_HOME='' GRAVIK_RECORD=$scratch/record \
    "$stand_in$launcher" "$(basename "$sample")" "$sample")
[ "$(cat "$scratch/record")" = "$(printf '%s\n' "$home/Moje dokumenty/Gravik" "$work/$(basename "$sample")" "$sample")" ] ||
    fail "the launcher handed on, from $work: $(cat "$scratch/record")"

echo "package $(basename "$deb"): ${#expected[@]} files in place, validators and lintian clean, the file type known, starts and closes"
