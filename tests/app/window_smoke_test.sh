#!/usr/bin/env bash
# Opens the real window on an Xvfb display of its own and checks its title, its
# size and that it draws something, keeping a screenshot of it.
# Usage: window_smoke_test.sh path/to/yarvo screenshot.png
set -euo pipefail

executable=$(realpath "$1")
shot=$(realpath "$2")
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
source "$repo/scripts/lib/xvfb.sh"
trap 'stop_program; stop_xvfb' EXIT

start_xvfb || fail "no display"
echo "Xvfb on $DISPLAY"

# The icon is read from ./image, so the program starts where the repository keeps it.
start_program "$repo" env QT_QPA_PLATFORM=xcb "$executable"

window=$(titled_window "$first_title")
echo "ok   title $first_title"

geometry=$(window_geometry "$window")
size=${geometry%%+*}
[ "$size" = 1024x768 ] || fail "size is $size, expected 1024x768"
echo "ok   size $size"

deviation=$(screenshot_window "$window" "$shot") || fail "blank window"
echo "ok   screenshot $shot (standard deviation $deviation)"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended while its window was shown"
echo "ok   still running"
