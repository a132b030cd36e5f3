#!/usr/bin/env bash
# Opens the real window on an Xvfb display of its own and checks its title, its
# size and that it draws something, keeping a screenshot of it.
# Usage: window_smoke_test.sh path/to/yarvo screenshot.png
set -euo pipefail

executable=$(realpath "$1")
shot=$(realpath "$2")
repo=$(cd "$(dirname "$0")/../.." && pwd)
title='yarvo职业性格测试 1.0  第1-91道测试题'
source "$repo/scripts/lib/xvfb.sh"

app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    stop_xvfb
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb || fail "no display"
echo "Xvfb on $DISPLAY"

# The icon is read from ./image, so the program starts where the repository keeps it.
(cd "$repo" && QT_QPA_PLATFORM=xcb exec "$executable") &
app_pid=$!

line=$(wait_for_window "$app_pid") || fail "no window"
read -r window _ <<<"$line"
shown_title=$(sed 's/^ *0x[0-9a-f]* "\(.*\)": ("yarvo" "yarvo").*/\1/' <<<"$line")
[ "$shown_title" = "$title" ] || fail "title is '$shown_title', expected '$title'"
echo "ok   title $shown_title"

geometry=$(window_geometry "$window")
size=${geometry%%+*}
[ "$size" = 1024x768 ] || fail "size is $size, expected 1024x768"
echo "ok   size $size"

deviation=$(screenshot_window "$window" "$shot") || fail "blank window"
echo "ok   screenshot $shot (standard deviation $deviation)"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended while its window was shown"
echo "ok   still running"
