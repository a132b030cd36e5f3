# shellcheck shell=bash
# The Windows packages, from the folder scripts/build-windows lays out: a
# portable zip and a per-user installer. Sourced by scripts/package.

# make_windows_packages FOLDER OUTDIR: writes OUTDIR/yarvo-1.0.0-win64.zip, whose one
# folder is FOLDER's content, and OUTDIR/yarvo-1.0.0-setup.exe.
make_windows_packages() {
    local folder=$1 out=$2 root name=yarvo-1.0.0-win64 work
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    mkdir -p "$out"
    work=$(mktemp -d)

    rm -f "$out/$name.zip"
    (cd "$work" && ln -s "$folder" "$name" &&
        find -L "$name" -type f | LC_ALL=C sort | python3 -c '
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for path in sys.stdin.read().split("\n")[:-1]:
        archive.write(path)' "$out/$name.zip")

    # What the uninstaller removes: the installed files, then their folders,
    # deepest first, each only if it is then empty.
    {
        echo '!macro remove_installed_files'
        (cd "$folder" && find . -type f | LC_ALL=C sort | sed 's|^\./|    Delete "$INSTDIR\\|; s|/|\\|g; s|$|"|')
        (cd "$folder" && find . -mindepth 1 -type d | LC_ALL=C sort -r |
            sed 's|^\./|    RMDir "$INSTDIR\\|; s|/|\\|g; s|$|"|')
        echo '!macroend'
    } >"$work/files.nsh"

    makensis -V2 -INPUTCHARSET UTF8 -DOUTFILE="$work/uninstall.exe" \
        "$root/packaging/windows/uninstall.nsi" >&2
    makensis -V2 -INPUTCHARSET UTF8 -DSOURCE="$folder" -DFILES="$work/files.nsh" \
        -DUNINSTALL="$work/uninstall.exe" -DSIZE_KB="$(du -sk "$folder" | cut -f1)" \
        -DOUTFILE="$out/yarvo-1.0.0-setup.exe" "$root/packaging/windows/installer.nsi" >&2
    rm -rf "$work"
    echo "$out/$name.zip"
    echo "$out/yarvo-1.0.0-setup.exe"
}
