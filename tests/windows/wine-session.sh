#!/usr/bin/env bash
# Runs a command in a Windows session of its own: an Xvfb display and a
# throwaway 64-bit Wine prefix, both removed afterwards, so tests of yarvo.exe
# start from what a fresh Windows user has.
# Usage: [WINE_SESSION_SCREEN=WIDTHxHEIGHTxDEPTH] wine-session.sh COMMAND [ARGUMENT ...]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/lib/xvfb.sh"

WINEPREFIX=$(mktemp -d /tmp/yarvo-wine.XXXXXX)
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
# No .NET or browser engine prompts: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    stop_xvfb
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# Runs a set-up step, once more after a pause if it fails (on a loaded machine
# Wine's first start can miss its server), and says which step failed where the
# session used to end without a word.
set_up() {
    "$@" >/dev/null 2>&1 || { sleep 2; "$@" >/dev/null 2>&1; } ||
        { echo "wine-session: $1 $2 failed twice" >&2; exit 1; }
}

start_xvfb "${WINE_SESSION_SCREEN:-1280x1024x24}"
set_up wineboot -i
# Every Chinese Windows has Microsoft YaHei, the program's font. Wine lists
# Debian's WenQuanYi Micro Hei, found through fontconfig, under that name.
set_up wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
    /v 'Microsoft YaHei' /t REG_SZ /d 'WenQuanYi Micro Hei' /f
"$@"
