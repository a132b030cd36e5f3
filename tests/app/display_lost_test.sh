#!/usr/bin/env bash
# Ends the X server under the running program: the program must end with
# status 1 and one "Error: …" line on the standard error stream, as for any
# failure of the toolkit.
# Usage: display_lost_test.sh path/to/yarvo
set -euo pipefail

executable=$(realpath "$1")
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
source "$repo/scripts/lib/xvfb.sh"
errors=$(mktemp)
trap 'stop_program; stop_xvfb; rm -f "$errors"' EXIT

start_xvfb || fail "no display"
start_program "$repo" env QT_QPA_PLATFORM=xcb "$executable" 2>"$errors"
titled_window "$first_title" >/dev/null
echo "ok   window shown on $DISPLAY"

stop_xvfb
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 1 ] || fail "the program ended with status $status, expected 1"
echo "ok   status 1"

lines=$(wc -l <"$errors")
[ "$lines" -eq 1 ] && grep -q '^Error: .' "$errors" ||
    fail "the standard error stream holds, expected one 'Error: …' line: $(cat "$errors")"
echo "ok   $(cat "$errors")"
