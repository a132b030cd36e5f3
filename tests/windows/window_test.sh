#!/usr/bin/env bash
# Opens the real yarvo.exe under Wine, inside wine-session.sh, once for each
# value of the app colour preference in the registry, and checks the window's
# title, its size and its background colour; then takes a whole test run
# through the window with pointer presses and opens and closes the about
# panel over the report. Keeps the screenshots.
# Usage: window_test.sh FOLDER SCREENSHOTS   (FOLDER: the laid-out yarvo.exe)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
program_and_shots "$1" "$2"
source "$repo/scripts/lib/xvfb.sh"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
window=
trap stop_program EXIT

# opens NAME THEME: starts the program and checks its window, whose corner shows
# the background of THEME (light or dark).
opens() {
    local name=$1 background geometry size corner
    background=$(window_fact "background_base_$2")
    # From its folder, as a double-click in Explorer starts it.
    start_program "$folder" wine yarvo.exe
    window=$(titled_window "$first_title")
    echo "ok   $name: titled $first_title"
    geometry=$(window_geometry "$window") || fail "window $window is gone"
    size=${geometry%%+*}
    [ "$size" = 1024x768 ] || fail "$name: the window is $size, not 1024x768"
    echo "ok   $name: $size"
    screenshot_window "$window" "$shots/question-$name.png" >/dev/null
    corner=$(convert "$shots/question-$name.png" -depth 8 -format '%[hex:p{2,2}]' info:)
    [ "$corner" = "$background" ] || fail "$name: the background is #$corner, not #$background"
    echo "ok   $name: background #$corner"
}

wine reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1 ||
    fail "AppsUseLightTheme could not be set to 0"
opens dark dark
stop_program "$first_title"

wine reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d 1 /f >/dev/null 2>&1 ||
    fail "AppsUseLightTheme could not be set to 1"
opens light light
stop_program "$first_title"

wine reg delete "$key" /v AppsUseLightTheme /f >/dev/null 2>&1 ||
    fail "AppsUseLightTheme could not be deleted"
opens unset light

/usr/bin/python3 "$repo/scripts/lib/drive.py" "$window" run light "$shots/report-light.png" ||
    fail "the whole run through the window"
echo "ok   91 answers, the report, the about panel opened and closed over it"
