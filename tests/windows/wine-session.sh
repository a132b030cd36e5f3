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

start_xvfb "${WINE_SESSION_SCREEN:-1280x1024x24}"
wineboot -i >/dev/null 2>&1
# Every Chinese Windows has Microsoft YaHei, the program's font. Wine lists
# Debian's WenQuanYi Micro Hei, found through fontconfig, under that name.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
    /v 'Microsoft YaHei' /t REG_SZ /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
"$@"
