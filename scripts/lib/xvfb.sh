# shellcheck shell=bash
# A display of our own under Xvfb and pictures of the windows on it, for the
# window tests and the screenshots. Sourced; needs Xvfb, xwininfo and ImageMagick.

xvfb_pid=

# Starts Xvfb on the first free display from :97 upward and exports DISPLAY. The
# display is ours once its lock file names our server and it answers; another
# server may take the number between the check and the start, and then the next
# is tried. -noreset: the server would otherwise reset when a probe disconnects,
# refusing the program's connection for a moment. $1, if given, is the screen's
# WIDTHxHEIGHTxDEPTH (default 1280x1024x24).
start_xvfb() {
    local screen=${1:-1280x1024x24} number _
    for number in $(seq 97 130); do
        [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 "$screen" -nolisten tcp -noreset 2>/dev/null &
        xvfb_pid=$!
        for _ in $(seq 50); do
            xvfb_is_ours "$number" && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        if xvfb_is_ours "$number"; then
            export DISPLAY=":$number"
            return 0
        fi
        stop_xvfb
    done
    echo "no Xvfb display could be started from :97 upward" >&2
    return 1
}

xvfb_is_ours() {
    local owner=
    read -r owner 2>/dev/null <"/tmp/.X$1-lock" || true
    [ "$owner" = "$xvfb_pid" ] && xwininfo -display ":$1" -root >/dev/null 2>&1
}

stop_xvfb() {
    [ -n "$xvfb_pid" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# Prints window $1's inner geometry on the screen as WIDTHxHEIGHT+X+Y.
window_geometry() {
    xwininfo -id "$1" | awk -F': *' '
        /Absolute upper-left X/ { x = $2 }
        /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 }
        /^ *Height/ { h = $2 }
        END { print w "x" h "+" x "+" y }'
}

# Saves window $1, cut from a screenshot of the whole screen, as $2 and prints the
# picture's standard deviation. A just-mapped window may not be painted yet, so a
# flat picture is taken again, for up to 5 s; fails if it stays flat.
screenshot_window() {
    local geometry deviation _
    geometry=$(window_geometry "$1")
    for _ in $(seq 50); do
        import -window root -crop "$geometry" +repage "$2"
        deviation=$(convert "$2" -format '%[fx:standard_deviation]' info:)
        if awk -v d="$deviation" 'BEGIN { exit !(d > 0) }'; then
            echo "$deviation"
            return 0
        fi
        sleep 0.1
    done
    echo "window $1 stays blank in $2" >&2
    return 1
}
