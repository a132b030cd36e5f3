#!/usr/bin/env bash
# Runs the icon fuzzer for a bounded time over its corpus, which stays in the
# work folder between runs, seeded afresh from the icon table's files. Any input
# that crashes, hangs or allocates too much is left in the work folder and fails
# the test.
# Usage: run_icon_fuzz.sh FUZZER WORK_FOLDER SECONDS
set -euo pipefail
fuzzer=$1
work=$2
seconds=$3
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work/seeds" "$work/faults"
mkdir -p "$work/corpus" "$work/faults"
/usr/bin/python3 "$here/write_seeds.py" "$work/seeds"

# The decoders silence the standard error stream while they work, so the
# sanitizers report on the standard output instead.
export ASAN_OPTIONS="log_path=stdout:detect_leaks=1"
export UBSAN_OPTIONS="log_path=stdout:print_stacktrace=1"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$work/faults/" "$work/corpus" "$work/seeds" ||
    status=$?
if [ "$(ls -A "$work/faults")" ]; then
    echo "inputs that found a fault, in $work/faults:"
    ls -l "$work/faults"
    status=1
fi
exit "$status"
