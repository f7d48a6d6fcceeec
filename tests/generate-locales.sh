#!/bin/sh
# generate-locales.sh DIR NAME...: compiles each locale NAME (de_AT, ...) in UTF-8 into DIR, where
# the tests find it through LOCPATH. A fresh machine has the sources (package locales) but no
# locale generated, and generating them for the whole system needs root. A locale that cannot be
# made fails this step, and with it every test that needs the locales: the package locales is
# installed with the others, so a missing locale is a fault of the machine, not a reason to skip.
dir=$1
shift
mkdir -p "$dir" || exit 1
status=0
for name in "$@"; do
    target="$dir/$name.UTF-8"
    [ -f "$target/LC_NUMERIC" ] && continue
    # localedef fails on warnings too, yet the locale is then complete: judge by what it wrote.
    localedef --inputfile="$name" --charmap=UTF-8 "$target" 2>/dev/null
    if [ ! -f "$target/LC_NUMERIC" ]; then
        echo "cannot generate $name.UTF-8 (is the package locales installed?)" >&2
        status=1
    fi
done
exit $status
