#!/usr/bin/env bash
# Runs the window-manager tests again and again while busy processes take every core, and counts
# the runs that failed: a test under a window manager must wait for the window manager's events,
# never for time, and so pass on a loaded machine as on an idle one. Not part of `make test`.
#
#   tests/wm/under-load.sh [RUNS] [BUSY]
#
# RUNS defaults to 10; BUSY, the number of busy processes, to the number of cores (0 runs idle,
# for the comparison of times). Uses the test build in build/test (`make test` makes it).
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
busy=${2:-$(nproc)}
build=build/test
[ -f "$build/CTestTestfile.cmake" ] || { echo "under-load: no test build in $build (make test)" >&2; exit 2; }

hogs=()
stop() {
    [ ${#hogs[@]} -eq 0 ] || kill "${hogs[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap stop EXIT
trap 'exit 143' TERM INT HUP
for _ in $(seq "$busy"); do
    (while :; do :; done) &
    hogs+=($!)
done

logs=$(mktemp -d)
failed=0
times=()
for run in $(seq "$runs"); do
    start=$EPOCHREALTIME
    if ctest --test-dir "$build" -L window-manager --output-on-failure >"$logs/run$run.log" 2>&1; then
        result=passed
    else
        result=FAILED
        failed=$((failed + 1))
    fi
    seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
    times+=("$seconds")
    printf 'run %2d of %d: %s in %.1f s\n' "$run" "$runs" "$result" "$seconds"
    [ "$result" = passed ] || grep -E '^ *(FAIL!|Loc:|Actual|Expected)|Failed|\*\*\*' "$logs/run$run.log" | head -20 || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
printf '%d of %d runs failed with %d busy processes on %d cores; median %.1f s a run; logs in %s\n' \
    "$failed" "$runs" "$busy" "$(nproc)" "$median" "$logs"
[ "$failed" -eq 0 ]
