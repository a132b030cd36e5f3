#!/usr/bin/env bash
# Opens the real yarvo.exe under Wine, inside wine-session.sh, at Windows'
# 100 % and 150 % display scale (LogPixels 96 and 144) and checks that the
# window is 1024 x 768 and 1536 x 1152 device pixels and that the shapes drawn
# in the style's colours scale with it (scaled_shapes.py). Keeps the
# screenshots.
# Usage: WINE_SESSION_SCREEN=2200x1700x24 high_dpi_test.sh FOLDER SCREENSHOTS
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
program_and_shots "$1" "$2"
source "$repo/scripts/lib/xvfb.sh"
trap stop_program EXIT

# opens_at DPI SIZE: starts the program at that DPI and checks its size.
opens_at() {
    local dpi=$1 size=$2 window geometry
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
        fail "LogPixels could not be set to $dpi"
    start_program "$folder" wine yarvo.exe
    window=$(titled_window "$first_title")
    geometry=$(window_geometry "$window") || fail "window $window is gone"
    [ "${geometry%%+*}" = "$size" ] || fail "at $dpi DPI the window is ${geometry%%+*}, not $size"
    echo "ok   $dpi DPI: window $size"
    screenshot_window "$window" "$shots/question-$dpi.png" >/dev/null
    stop_program "$first_title"
}

opens_at 96 1024x768
opens_at 144 1536x1152
/usr/bin/python3 "$repo/tests/app/scaled_shapes.py" "$shots/question-96.png" \
    1.5 "$shots/question-144.png"
