#!/usr/bin/env bash
# Takes a whole test through the accessibility bus alone, as a screen reader
# would: the real program under Xvfb with Qt's AT-SPI bridge on, a session bus
# of its own (which starts the accessibility bus on demand), and
# screen_reader_client.py reading and pressing through pyatspi.
# Usage: screen_reader_test.sh path/to/yarvo
set -euo pipefail

executable=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$repo/scripts/lib/testing.sh"
source "$repo/scripts/lib/xvfb.sh"

tmp=$(mktemp -d)
bus_pid=
cleanup() {
    stop_program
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
start_program "$repo" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$executable"

/usr/bin/python3 "$here/screen_reader_client.py" "$program_pid"
