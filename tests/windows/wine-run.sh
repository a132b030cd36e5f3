#!/usr/bin/env bash
# Runs a cross-built test program under Wine, for ctest (the windows-tests
# preset's emulator), inside the session of wine-session.sh: the Qt and MinGW
# runtime DLLs are found where they were built, the platform plugins with
# them, and the offscreen platform's fonts among the machine's own.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT ...]
set -euo pipefail
: "${YARVO_QT_WINDOWS:?the Qt for Windows folder (scripts/build-qt-windows prints it)}"
# A Wine prefix has the Unix root as drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
WINEPATH="$(windows_path "$YARVO_QT_WINDOWS/bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib)"
QT_PLUGIN_PATH="$(windows_path "$YARVO_QT_WINDOWS/plugins")"
# Qt's offscreen platform on Windows reads the font files of one folder.
QT_QPA_FONTDIR="$(windows_path /usr/share/fonts/truetype/wqy)"
export WINEPATH QT_PLUGIN_PATH QT_QPA_FONTDIR
exec wine "$@"
