#!/usr/bin/env bash
# Runs one command against a private X server (Xvfb) with the openbox window manager, then ends
# both, also when the command fails, hangs or this script is killed.
#
#   with-window-manager.sh [--screen WIDTHxHEIGHT] SECONDS COMMAND [ARGS...]
#
# Xvfb picks a free display itself (-displayfd), so several runs can share a machine. Its screen
# is 1280x1024 unless --screen gives another size. The command gets DISPLAY and
# QT_QPA_PLATFORM=xcb and is stopped after SECONDS.
set -euo pipefail

screen=1280x1024
if [ "${1-}" = --screen ]; then
    screen=$2
    shift 2
fi
limit=$1
shift

workdir=$(mktemp -d)
server=
manager=
watchdog=

stop() {
    local pid
    for pid in $watchdog $manager $server; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $manager $server; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "with-window-manager: $*" >&2
    exit 1
}

# Xvfb writes the display number it took to the descriptor, once it accepts connections.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
server=$!
display=
if ! read -r -t 60 display <"$workdir/display" || [ -z "$display" ]; then
    cat "$workdir/xvfb.log" >&2
    fail "Xvfb did not start"
fi
export DISPLAY=":$display"

openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$workdir/openbox.log" 2>&1 &
manager=$!

# Should this script be killed outright, nothing else ends the server and the window manager.
(
    while kill -0 $$ 2>/dev/null; do sleep 1; done
    kill "$manager" "$server" 2>/dev/null
) >/dev/null 2>&1 &
watchdog=$!

# The window manager is ready once it announces itself on the root window.
for _ in $(seq 600); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    kill -0 "$manager" 2>/dev/null || { cat "$workdir/openbox.log" >&2; fail "openbox ended"; }
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "openbox did not take over the display"

status=0
QT_QPA_PLATFORM=xcb timeout --kill-after=10 "$limit" "$@" || status=$?
[ "$status" -ne 124 ] || echo "with-window-manager: '$*' ran longer than $limit seconds" >&2
exit "$status"
