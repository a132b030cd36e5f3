#!/usr/bin/env bash
# Starts the real yarvo.exe under Wine, inside wine-session.sh, from a folder
# whose path holds Chinese characters and a blank, C:\users\张三\应用 程序\Yarvo,
# as a Chinese user's profile gives, and from C:\ascii\Yarvo, opens the about
# panel in both and checks that they show the same picture; a folder without
# image\z.png shows another, so the picture is there. Run it once per locale:
# Wine takes Windows' ANSI code page from it (936 for zh_CN).
# Usage: LC_ALL=LOCALE chinese_folder_test.sh FOLDER SCREENSHOTS
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
program_and_shots "$1" "$2"
trap stop_program EXIT

locale=${LC_ALL:?set LC_ALL to the locale to test in}
# Without the locale Wine cannot even enter a Chinese-named folder.
locale -a | grep -qix "${locale/UTF-8/utf8}" ||
    fail "the locale $locale is missing (localedef -i ${locale%%.*} -f UTF-8 $locale)"
code_page=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP |
    tr -d '\r' | awk '$1 == "ACP" { print $3 }')
echo "ok   $locale: Windows' ANSI code page is $code_page"
if [[ $locale == zh_CN.* ]]; then
    [ "$code_page" = 936 ] || fail "a Chinese Windows has the ANSI code page 936, not $code_page"
fi

drive="$WINEPREFIX/drive_c"
# about_panel NAME FOLDER [PICTURE]: copies the program into FOLDER (a Unix
# path under drive C:), with PICTURE as image/z.png when given, starts it there
# and saves the about panel as SCREENSHOTS/NAME.png.
about_panel() {
    local name=$1 place=$2 window
    mkdir -p "$(dirname "$place")"
    cp -r "$folder" "$place"
    [ $# -lt 3 ] || cp "$3" "$place/image/z.png"
    start_program "$place" wine yarvo.exe
    window=$(titled_window "$first_title")
    /usr/bin/python3 "$repo/scripts/lib/drive.py" "$window" about light "$shots/$name.png" ||
        fail "$name: the about panel did not open"
    stop_program "$first_title"
}

about_panel ascii "$drive/ascii/Yarvo"
about_panel chinese "$drive/users/张三/应用 程序/Yarvo"
# The program's icon in the picture's place: the panel shows what the file holds.
about_panel other-picture "$drive/ascii/other/Yarvo" "$folder/image/200x200.png"

same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
same "$shots/ascii.png" "$shots/other-picture.png" &&
    fail "the about panel shows no picture from C:\ascii\Yarvo either (see $shots)"
same "$shots/ascii.png" "$shots/chinese.png" ||
    fail "from C:\users\张三\应用 程序\Yarvo the about panel differs from C:\ascii\Yarvo's (see $shots)"
echo "ok   $locale: the about picture from C:\users\张三\应用 程序\Yarvo is the one from C:\ascii\Yarvo"
