#!/usr/bin/env bash
# Takes a whole test through the accessibility bus alone, as a screen reader
# would: the real program under Xvfb with Qt's AT-SPI bridge on, a session bus
# of its own (which starts the accessibility bus on demand), and
# screen_reader_client.py reading and pressing through pyatspi. First, Orca
# itself listens while two questions are answered with the keyboard: what it
# speaks (its debug log's speech lines) must name each new question's place;
# then, on the report the keyboard reaches, the entries of its menu.
# Usage: screen_reader_test.sh path/to/yarvo
set -euo pipefail

executable=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
source "$repo/scripts/lib/xvfb.sh"

tmp=$(mktemp -d)
bus_pid=
orca_pid=
cleanup() {
    stop_program
    [ -z "$orca_pid" ] || kill -KILL "$orca_pid" 2>/dev/null || true
    stop_processes "$bus_pid"
    stop_xvfb
    rm -rf "$tmp"
}
trap cleanup EXIT

start_xvfb
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(
    dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:path=$tmp/bus")
export DBUS_SESSION_BUS_ADDRESS

# The icon is read from ./image, so the program starts where the repository keeps it.
start_yarvo() {
    start_program "$repo" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$executable"
}

# Orca, with its settings in a home of its own and no speech server (none to
# start here: what it would say is in its log all the same). Its log is
# written line by line, as the lines come, where Orca itself buffers it.
speech="$tmp/orca.log"
HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp" \
    SPEECHD_CMD=/bin/false /usr/bin/python3 - "$speech" >/dev/null 2>&1 <<'EOF' &
import builtins, runpy, sys
sys.argv = ["orca", f"--debug-file={sys.argv[1]}"]
line_by_line = lambda *arguments, **options: builtins.open(*arguments, **options, buffering=1)
runpy.run_path("/usr/bin/orca", init_globals={"open": line_by_line}, run_name="__main__")
EOF
orca_pid=$!

# spoken TEXT: waits until Orca has spoken a line starting with TEXT.
spoken() {
    local _
    for _ in $(seq 300); do
        grep -aq "SPEECH OUTPUT: '$1" "$speech" 2>/dev/null && return 0
        kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended"
        sleep 0.1
    done
    fail "Orca did not speak '$1…' within 30 s; it spoke: $(grep -a 'SPEECH OUTPUT' "$speech")"
}

spoken "Screen reader on"
start_yarvo
xdotool windowfocus --sync "$(titled_window "$first_title")"
spoken "$first_title"
for number in 2 3; do
    xdotool key space
    spoken "第$number-91道测试题，"
    echo "ok   Orca speaks question $number's place with its option"
done

# spoken_times COUNT TEXT: waits until Orca has spoken COUNT lines starting with TEXT.
spoken_times() {
    local _
    for _ in $(seq 300); do
        [ "$(grep -ac "SPEECH OUTPUT: '$2" "$speech")" -ge "$1" ] && return 0
        sleep 0.1
    done
    fail "Orca did not speak '$2…' $1 times within 30 s; it spoke: $(grep -a 'SPEECH OUTPUT' "$speech" | tail -20)"
}

# On to the report, whose focus is on 关于: the Menu key and Shift+F10 open
# its menu, and Orca speaks each entry the arrows reach.
complete="${first_title%第1-91道测试题}恭喜您，已经完成测试"
for _ in $(seq 200); do
    [ -z "$(window_titled "$complete")" ] || break
    xdotool key space
    sleep 0.05
done
titled_window "$complete" >/dev/null
spoken "关于"
xdotool key Menu
spoken_times 1 "复制整份报告"
xdotool key Down
spoken_times 1 "保存报告…"
echo "ok   the Menu key opens the report's menu; Orca speaks 复制整份报告 and 保存报告…"
xdotool key Escape
spoken_times 2 "关于"
sleep 0.5
xdotool key shift+F10
sleep 2; cp "$speech" /tmp/yarvo-save/orca-full.log
spoken_times 2 "复制整份报告"
xdotool key Escape
echo "ok   Shift+F10 opens it too"
stop_program
# Orca may not end on a plain kill while it has no speech server.
kill -KILL "$orca_pid"
wait "$orca_pid" 2>/dev/null || true
orca_pid=

start_yarvo
/usr/bin/python3 "$here/screen_reader_client.py" "$program_pid"
