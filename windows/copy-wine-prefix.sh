#!/usr/bin/env bash
# copy-wine-prefix.sh TEMPLATE DEST: a Wine prefix of its own for one run, made from the template
# in a moment. Wine rewrites its registry files (and other files of its own) in place, which
# through a hard link would change the template for every later run: only the DLL folder, which
# nothing writes and which is nine tenths of the prefix, is shared by hard links.
set -euo pipefail
template=$1
dest=$2
rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
cp -al "$template" "$dest"
(cd "$template" && find . -type f ! -path './drive_c/windows/system32/*' -print0) |
    while IFS= read -r -d '' file; do
        cp --remove-destination --preserve=all "$template/$file" "$dest/$file"
    done
