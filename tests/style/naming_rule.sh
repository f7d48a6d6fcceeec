#!/bin/sh
# naming_rule.sh SOURCE_DIR
# Runs the naming check of the committed .clang-tidy over naming_cases.cpp: exactly the names
# its lines mark "refused:" must be reported.
set -u
cases=$1/tests/style/naming_cases.cpp
reported=$(clang-tidy --checks='-*,readability-identifier-naming' --quiet "$cases" -- -std=c++20 2>/dev/null |
    sed -n "s/.*invalid case style for [a-z ]* '\([A-Za-z0-9_]*\)'.*/\1/p" | sort -u)
expected=$(sed -n 's|.*// refused: ||p' "$cases" | tr ',' '\n' | tr -d ' ' | sort -u)
if [ "$reported" != "$expected" ]; then
    printf 'naming rule: expected to be refused:\n%s\nbut clang-tidy refused:\n%s\n' \
        "$expected" "$reported" >&2
    exit 1
fi
printf 'naming rule: refused as expected:\n%s\n' "$reported"
