#!/usr/bin/env bash
# Saves the report of the real yarvo.exe under Wine, inside wine-session.sh,
# through Windows' own save dialog, as a Chinese Windows user would: Ctrl+S on
# the report, Enter on the proposed name in Documents; then Ctrl+S again and a
# path typed into a folder with Chinese characters and a blank. Each PDF is
# then read from Linux: its title, its embedded fonts, its text. Run it under
# zh_CN.UTF-8: Wine takes the ANSI code page, 936, from it.
# Usage: LC_ALL=zh_CN.UTF-8 save_dialog_test.sh FOLDER WORK   (FOLDER: the laid-out yarvo.exe)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
program_and_shots "$1" "$2"
trap stop_program EXIT

profile=$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
documents=$(winepath -u "$profile\\Documents" 2>/dev/null)
# Wine links Documents to the Unix home; a Windows user's is a folder of its
# own, and the test writes nowhere outside its throwaway prefix.
if [ -L "$documents" ]; then
    rm "$documents"
fi
chosen_windows="$profile\\我的 报告"
chosen=$(winepath -u "$chosen_windows" 2>/dev/null)
mkdir -p "$documents" "$chosen"

start_program "$folder" wine yarvo.exe
window=$(titled_window "$first_title")
/usr/bin/python3 "$repo/scripts/lib/drive.py" "$window" report "$shots/report.png" ||
    fail "the whole run through the window"
echo "ok   91 answers by pointer presses, the report"

# save_dialog: presses Ctrl+S in the program's window, after a click into the
# report's heading that gives it the keyboard (the session has no window
# manager to activate it), and prints the id of the dialog it opens, titled
# 保存报告.
save_dialog() {
    local dialog _
    xdotool mousemove --window "$window" 250 50 click 1 mousemove --window "$window" 0 0
    xdotool key --clearmodifiers ctrl+s
    for _ in $(seq 100); do
        dialog=$(window_titled 保存报告) || fail "the windows could not be listed"
        if [ -n "$dialog" ]; then
            echo "$dialog"
            return 0
        fi
        sleep 0.1
    done
    fail "Ctrl+S opened no dialog titled 保存报告 within 10 s"
}

# saved FILE: waits for FILE to be written, then checks it is the report's PDF.
saved() {
    local _ info
    for _ in $(seq 100); do
        [ -s "$1" ] && break
        sleep 0.1
    done
    [ -s "$1" ] || fail "nothing was saved at $1; $(ls -la "$(dirname "$1")")"
    sleep 0.5
    info=$(pdfinfo "$1") || fail "$1 is no PDF"
    grep -q '^Title: *职业性格测试报告 ISTJ$' <<<"$info" || fail "the title of $1: $info"
    pdffonts "$1" | tail -n +3 | awk '$(NF-4) != "yes" { exit 1 }' || fail "a font not embedded: $(pdffonts "$1")"
    pdftotext -enc UTF-8 "$1" - | grep -q '^ISTJ 检查员$' || fail "$1 does not read 'ISTJ 检查员'"
    pdftotext -enc UTF-8 "$1" - | grep -q '^ISTJ的您' || fail "$1 lacks the profile"
    cp "$1" "$shots/"
}

dialog=$(save_dialog)
echo "ok   Ctrl+S opens Windows' save dialog, titled 保存报告"
sleep 3
import -window root "$shots/save-dialog.png"
xdotool key --window "$dialog" --clearmodifiers Return
proposed="$documents/职业性格测试报告-ISTJ-$(date +%F).pdf"
saved "$proposed"
echo "ok   Enter saves the name proposed in Documents: $(basename "$proposed")"

dialog=$(save_dialog)
# The name field has the focus: its proposed name selected, then replaced by
# the path typed. xdotool types no shifted keys into Wine (capitals, the
# drive's colon): the path starts at the root of the drive, in lower case.
xdotool key --window "$dialog" End shift+Home
xdotool type --window "$dialog" --delay 50 "${chosen_windows#?:}\\报告 一份"
sleep 0.5
import -window root "$shots/save-dialog-typed.png"
xdotool key --window "$dialog" --clearmodifiers Return
saved "$chosen/报告 一份.pdf"
echo "ok   a name typed without extension saves a PDF into $chosen_windows"
compgen -G "$folder/*.pdf" >/dev/null && fail "a report was saved into the program's folder"
echo "ok   nothing written into the program's folder"
