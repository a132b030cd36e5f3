#!/usr/bin/env bash
# Copies from the report of the real yarvo.exe under Wine, inside
# wine-session.sh, as a Chinese Windows user would: the whole test answered
# by pointer presses, a click into the report's heading, Ctrl+A and Ctrl+C;
# then clipboard_probe.exe, in the same session, reads the Windows clipboard
# and must find the heading as CF_UNICODETEXT and, in code page 936, as
# CF_TEXT. Run it under zh_CN.UTF-8: Wine takes the ANSI code page from it.
# Usage: LC_ALL=zh_CN.UTF-8 clipboard_test.sh FOLDER WORK   (FOLDER: the laid-out yarvo.exe)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
program_and_shots "$1" "$2"
trap stop_program EXIT

probe="$shots/clipboard_probe.exe"
x86_64-w64-mingw32-gcc -std=c11 -Wall -Wextra -Werror -O2 -o "$probe" "$here/clipboard_probe.c"

start_program "$folder" wine yarvo.exe
window=$(titled_window "$first_title")
/usr/bin/python3 "$repo/scripts/lib/drive.py" "$window" report "$shots/report.png" ||
    fail "the whole run through the window"
echo "ok   91 answers by pointer presses, the report"

# The heading's first line lies at the top of the column, 580 wide and
# centred in the 1024-wide window, inside its padding of 20.
xdotool mousemove --window "$window" 250 50 click 1 mousemove --window "$window" 0 0
xdotool key --clearmodifiers ctrl+a ctrl+c
heading=$'ISTJ 检查员\r\n'
hex() { od -An -tx1 -v | tr -d ' \n'; }
expected_unicode=$(printf '%s' "$heading" | hex)
expected_ansi=$(printf '%s' "$heading" | iconv -f UTF-8 -t CP936 | hex)

read_clipboard() { wine "$probe" | tr -d '\r'; }
clipboard=
for _ in $(seq 50); do
    clipboard=$(read_clipboard) || true
    grep -qx "unicode $expected_unicode" <<<"$clipboard" && break
    sleep 0.2
done
grep -qx "code page 936" <<<"$clipboard" || fail "Windows' ANSI code page is not 936: $clipboard"
grep -qx "unicode $expected_unicode" <<<"$clipboard" ||
    fail "the clipboard holds, not 'ISTJ 检查员' as CF_UNICODETEXT: $clipboard"
echo "ok   CF_UNICODETEXT: ISTJ 检查员"
grep -qx "ansi $expected_ansi" <<<"$clipboard" ||
    fail "CF_TEXT is not 'ISTJ 检查员' in code page 936 ($expected_ansi): $clipboard"
echo "ok   CF_TEXT in code page 936: $expected_ansi"
