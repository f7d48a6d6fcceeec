#!/usr/bin/env bash
# Unpacks the Debian package into a folder of its own and checks that it is complete there: the
# menu entry finds the program and the icon, the program answers --version and --help without a
# display, refuses what it does not know, and starts and closes under a window manager with
# nothing but the unpacked files.
#   check_package.sh PACKAGE.deb APP_ID VERSION
set -euo pipefail

deb=$1 app_id=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "${BASH_SOURCE[0]%/*}/../wm/find-window.sh"

root=$work/root
dpkg-deb -x "$deb" "$root"

# What dpkg-shlibdeps cannot see: Qt's SQLite driver, a plugin loaded when the cases file opens.
dpkg-deb -f "$deb" Depends | grep -qw 'libqt6sql6-sqlite' || fail "the package does not depend on libqt6sql6-sqlite"

# The menu entry and what it names.
desktop=$root/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry $desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_word=$(entry Exec | cut -d' ' -f1)
case $exec_word in
    /*) program=$root$exec_word ;;
    *) program=$root/usr/bin/$exec_word ;;
esac
[ -x "$program" ] || fail "Exec=$(entry Exec) is not an executable in the package"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon=$(entry Icon), expected $app_id"
icons=$root/usr/share/icons/hicolor
[ -f "$icons/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
    png=$icons/${size}x$size/apps/$app_id.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "no $size px icon at $png"
done
[ -f "$root/usr/share/metainfo/$app_id.metainfo.xml" ] || fail "no AppStream metadata"
[ -f "$root/usr/share/man/man1/trevalo.1.gz" ] || fail "no manual page"
! readelf -d "$program" | grep -qE 'RPATH|RUNPATH' || fail "the program points into a build tree"

# Run with nothing of the caller's environment but a home of its own.
home=$work/home
mkdir -p "$home/.config" "$home/runtime"
chmod 700 "$home/runtime"
run() {
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$home/runtime" LC_ALL=C.UTF-8 "$@"
}

# Without a display (and without QT_QPA_PLATFORM) the program must still answer its command line,
# in German whatever the system language, and leave Qt's own options to Qt.
[ "$(run "$program" --version)" = "Trevalo $version" ] || fail "--version says '$(run "$program" --version)'"
[ "$(run "$program" -platform xcb -reverse --version)" = "Trevalo $version" ] ||
    fail "Qt's options beside --version are not left to Qt"
run "$program" --help >"$work/help" || fail "--help ends with status $?"
grep -q -- '--version' "$work/help" || fail "--help does not list --version"
grep -q '^Aufruf: ' "$work/help" || fail "--help is not German: $(head -n1 "$work/help")"
status=0
run "$program" --no-such-option 2>"$work/usage" || status=$?
[ "$status" = 2 ] || fail "an unknown option ends with status $status, expected 2: $(cat "$work/usage")"
[ "$(head -n1 "$work/usage")" = "trevalo: Unbekannte Option 'no-such-option'." ] ||
    fail "an unknown option says '$(head -n1 "$work/usage")'"
grep -q '^Aufruf: ' "$work/usage" || fail "an unknown option does not print the usage"

# Start it under an X server with a window manager, both ready before it starts
# (tests/wm/with-window-manager.sh); find the window by the class the menu entry names; once the
# window manager has made it the active window, close it as a user does (Alt+F4): the settings file
# written at close shows that the program ran to its normal end.
start_and_close() {
    run DISPLAY="$DISPLAY" "$program" &
    program_pid=$! # not local: the trap needs it after the function has returned
    trap 'kill "$program_pid" 2>/dev/null || true' EXIT
    local window
    window=$(find_window 30 --classname "^trevalo$") || fail "no visible window of class trevalo"
    xdotool search --class "^$wm_class$" | grep -qx "$window" ||
        fail "StartupWMClass=$wm_class does not match the window"
    xdotool windowactivate "$window"
    local _
    for _ in $(seq 300); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
        sleep 0.1
    done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] ||
        fail "the window manager did not make the window active"
    xdotool key --clearmodifiers alt+F4
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Alt+F4"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" = 0 ] || fail "the program ended with status $status"
}
wm_class=$(entry StartupWMClass)
export program home wm_class
export -f start_and_close run fail find_window
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
    "${BASH_SOURCE[0]%/*}/../wm/with-window-manager.sh" 120 bash -euo pipefail -c start_and_close
[ -f "$home/.config/Valdorin-Software/trevalo/trevalo.ini" ] || fail "no settings file written at close"
echo "package $deb: complete, starts and closes"
