#!/bin/sh
# source_style SOURCE_DIR BUILD_DIR [JOBS]
# Fails on any file clang-format would change (src/, tests/, bench/) and on any finding of
# clang-tidy with the committed .clang-tidy over the files of src/ that BUILD_DIR compiles
# (its compile_commands.json; the generated headers must be built).
set -u
source_dir=$1
build_dir=$2
jobs=${3:-$(nproc)}
status=0

cd "$source_dir" || exit 2
files=$(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
# shellcheck disable=SC2086 # one word per file; the sources have no blanks in their names
if ! clang-format --dry-run -Werror $files; then
    echo "source_style: clang-format would change the files above (make format)" >&2
    status=1
fi

# run-clang-tidy takes the files whose path matches: those below src/ of this tree, not the
# moc files generated below the build tree.
escaped=$(printf '%s' "$source_dir/src/" | sed 's/[][\.^$*+?(){}|]/\\&/g')
if ! run-clang-tidy -quiet -j "$jobs" -p "$build_dir" "^$escaped.*\\.cpp\$" >"$build_dir/source_style_tidy.log" 2>&1; then
    # run-clang-tidy always asks for colours; the findings are repeated once per file that
    # includes their header.
    sed 's/\x1b\[[0-9;]*m//g' "$build_dir/source_style_tidy.log" | grep -E '(warning|error):' |
        sort -u >&2
    echo "source_style: clang-tidy found the above (all of it in $build_dir/source_style_tidy.log)" >&2
    status=1
fi
exit $status
