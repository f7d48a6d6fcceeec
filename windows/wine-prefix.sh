#!/usr/bin/env bash
# wine-prefix.sh DIR LOCALES: makes the Wine prefix that the Windows tests copy, once: a German
# Windows (the regional settings come from LANG, with the locale generated into LOCALES), with
# Wine's own Tahoma and the metric twin of Arial installed as a user's Windows has them.
set -euo pipefail
dir=$1
locales=$2
[ -f "$dir/.complete" ] && exit 0
rm -rf "$dir"
mkdir -p "$dir"

# No menu entries of Wine's in the real home (winemenubuilder), no .NET or browser engine asked for.
export WINEPREFIX=$dir WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
# For Wine, not for this shell, which would warn that it cannot find the generated locale itself.
export LOCPATH=$locales
lang=de_DE.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
# wineboot needs an X server for its first start; any display of its own will do.
"$here/../tests/wm/with-window-manager.sh" 120 env LANG=$lang LC_ALL=$lang \
    sh -c 'wineboot --init && wineserver --wait'

fonts=$dir/drive_c/windows/Fonts
cp /usr/share/wine/fonts/*.ttf "$fonts/"
cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$fonts/"
# Wine lists a replacement under the name it replaces, as Windows lists its own Arial.
cat >"$dir/arial.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
REG
"$here/../tests/wm/with-window-manager.sh" 60 env LANG=$lang LC_ALL=$lang \
    sh -c "wine regedit '$dir/arial.reg' && wineserver --wait"
touch "$dir/.complete"
