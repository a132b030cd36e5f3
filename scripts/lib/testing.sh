# shellcheck shell=bash
# What the shell tests share: failing with a message, the first question's
# window title and the style's colours, and starting, finding and stopping the
# program under test. Sourced; finding a window needs xwininfo and a display.

window_facts="$(dirname "${BASH_SOURCE[0]}")/window-facts"

# window_fact NAME: prints the value of NAME in window-facts.
window_fact() {
    local key value
    while IFS='=' read -r key value; do
        [ "$key" != "$1" ] || { printf '%s\n' "$value"; return 0; }
    done <"$window_facts"
    echo "no $1 in $window_facts" >&2
    return 1
}

first_title=$(window_fact first_title)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# program_and_shots FOLDER SCREENSHOTS: for the Windows tests' two arguments,
# sets folder to the laid-out program's folder and shots to the folder for the
# screenshots, made if need be, both as absolute paths.
program_and_shots() {
    folder=$(realpath "$1")
    mkdir -p "$2"
    shots=$(realpath "$2")
}

program_pid=

# start_program FOLDER COMMAND [ARGUMENT ...]: runs the command in FOLDER in
# the background, as a double-click in a file manager starts a program in its
# own folder.
start_program() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@") &
    program_pid=$!
}

# stop_processes PID ...: ends each of these processes and waits for it; an
# empty PID is skipped.
stop_processes() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# stop_program [TITLE]: ends the program start_program started and waits for
# it, and with TITLE also for its window to go: under Wine the window outlives
# the process a moment, and the next start would take it for its own.
stop_program() {
    local _ window
    stop_processes "$program_pid"
    program_pid=
    [ $# -gt 0 ] || return 0
    for _ in $(seq 100); do
        window=$(window_titled "$1") || fail "the windows could not be listed"
        [ -n "$window" ] || return 0
        sleep 0.1
    done
    fail "the window titled '$1' stays 10 s after its program ended"
}

# window_tree: xwininfo's walk of every window on the display. A window that
# closes during the walk makes it fail with BadWindow, so it is walked again
# after a pause; fails after 10 tries.
window_tree() {
    local tree _
    for _ in $(seq 10); do
        if tree=$(xwininfo -root -tree 2>/dev/null); then
            printf '%s\n' "$tree"
            return 0
        fi
        sleep 0.1
    done
    echo "xwininfo -root -tree failed 10 times" >&2
    return 1
}

# window_titled TITLE: prints the id of the window titled TITLE, or nothing.
window_titled() {
    local tree
    tree=$(window_tree) || return 1
    awk -v title="\"$1\"" 'index($0, title) { print $1; exit }' <<<"$tree"
}

# titled_window TITLE: prints the id of the window titled TITLE once there is
# one, waiting up to 30 s; fails if the program ends first.
titled_window() {
    local window _
    for _ in $(seq 300); do
        window=$(window_titled "$1") || fail "the windows could not be listed"
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window opened"
        sleep 0.1
    done
    fail "no window titled '$1' within 30 s; windows: $(window_tree)"
}
