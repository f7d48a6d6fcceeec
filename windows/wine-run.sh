#!/usr/bin/env bash
# wine-run.sh PROGRAM.exe [ARGS...]: CTest's emulator for the Windows tests. Each program runs
# under Wine in a prefix of its own, a copy of the template that wine-prefix.sh made (so no test
# sees another's settings file or regional settings), on an X server of its own with openbox.
#
# TREVALO_WINE_ROOT names the folder of the template and the copies, TREVALO_LOCALES the
# generated locales.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${TREVALO_WINE_ROOT:?}
program=$1
shift
prefix=$root/run/$(basename "$program" .exe)
"$here/copy-wine-prefix.sh" "$root/template" "$prefix"

# Wine hands variables named QT_* to no program; WINEQT_* reach it as QT_*. QtTest writes to the
# debugger's channel unless told to use standard error.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEQT_FORCE_STDERR_LOGGING=1
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" LOCPATH=${TREVALO_LOCALES:?}
status=0
"$here/../tests/wm/with-window-manager.sh" 300 env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    wine "$program" "$@" || status=$?
# Also after a program that ran out of time: nothing of this prefix's Wine outlives the test.
wineserver --kill 2>/dev/null || true
exit "$status"
