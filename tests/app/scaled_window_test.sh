#!/usr/bin/env bash
# Opens the real window under Xvfb at the scale factors 1, 1.5 and 2 and checks
# that the window is 1024 x 768 times the factor and that the shapes drawn in
# the style's colours scale with it (scaled_shapes.py), keeping the screenshots.
# Usage: scaled_window_test.sh path/to/yarvo directory-for-screenshots
set -euo pipefail

executable=$(realpath "$1")
mkdir -p "$2"
shots=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
source "$repo/scripts/lib/xvfb.sh"
trap 'stop_program; stop_xvfb' EXIT

start_xvfb 2200x1700x24 || fail "no display"
for factor in 1 1.5 2; do
    start_program "$repo" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$factor" "$executable"
    window=$(titled_window "$first_title")
    geometry=$(window_geometry "$window")
    expected=$(awk -v f="$factor" 'BEGIN { printf "%dx%d", 1024 * f, 768 * f }')
    [ "${geometry%%+*}" = "$expected" ] || fail "at factor $factor the window is ${geometry%%+*}"
    echo "ok   factor $factor: window $expected"
    screenshot_window "$window" "$shots/scaled-$factor.png" >/dev/null ||
        fail "blank window at factor $factor"
    stop_program "$first_title"
done
/usr/bin/python3 "$here/scaled_shapes.py" "$shots/scaled-1.png" 1.5 "$shots/scaled-1.5.png" \
    2 "$shots/scaled-2.png"
