# shellcheck shell=bash
# The Windows packages, from the folder scripts/build-windows lays out: a
# portable zip, a per-user installer and the archive of the source of the
# copyleft parts they hold, each the same bytes from every clean build of the
# same commit. Sourced by scripts/package and scripts/build-windows.
# shellcheck source=scripts/lib/qt-source.sh
source "$(dirname "${BASH_SOURCE[0]}")/qt-source.sh"

# release_epoch: the time the downloads' files carry, the last commit's, unless
# SOURCE_DATE_EPOCH gives one.
release_epoch() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        echo "$SOURCE_DATE_EPOCH"
    elif ! git -C "$root" log -1 --format=%ct 2>/dev/null; then
        echo "package-windows: not a git clone: give the release time as SOURCE_DATE_EPOCH" >&2
        return 1
    fi
}

# windows_source_packages: the Debian source packages, as NAME=VERSION, of the
# copyleft code in the downloads: Qt, GCC's runtime (Debian's MinGW-w64 GCC is
# built from the gcc-12 source), MinGW-w64's C runtime and winpthreads, NSIS.
windows_source_packages() {
    local package
    for package in qt6-base-dev-tools gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev nsis; do
        dpkg-query -W -f='${source:Package}=${source:Version}\n' "$package"
    done
    dpkg-query -W -f='${Built-Using}' gcc-mingw-w64-x86-64-posix-runtime |
        sed -n 's/.*\b\(gcc-[0-9]*\) (= \([^)]*\)).*/\1=\2/p'
}

# dsc_sums DSC: the SHA-256 lines of the files a .dsc lists, for sha256sum -c.
dsc_sums() {
    awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && NF == 3 { print $1 "  " $3 }' "$1"
}

# cached_sources CACHE REPORT NAME=VERSION ...: the .dsc of each source
# package in CACHE, fetched the first time and checked against its .dsc every
# time. When the registry doesn't serve every file of one, it names them in
# REPORT, and fails after the others.
cached_sources() {
    local cache=$1 report=$2 pin name version dsc work missing failed=0
    shift 2
    mkdir -p "$cache"
    for pin in "$@"; do
        name=${pin%%=*} version=${pin#*=}
        dsc="$cache/${name}_${version#*:}.dsc"
        if [ ! -f "$dsc" ]; then
            echo "package-windows: fetching the source of $name $version into $cache" >&2
            work=$(mktemp -d "$cache/.fetch.XXXXXX")
            if ! fetch_sources "$work" "$pin"; then
                missing=$( (cd "$work" && [ -f "$(basename "$dsc")" ] &&
                            dsc_sums "$(basename "$dsc")" | awk '{ print $2 }' |
                            while read -r file; do [ -f "$file" ] || echo "$file"; done) )
                rm -rf "$work"
                echo "the registry serves not all of the source of $name $version:" \
                     "${missing:-its .dsc} missing" | tee -a "$report" >&2
                failed=1
                continue
            fi
            # The .dsc last, so that it stands for a complete download.
            find "$work" -maxdepth 1 -type f ! -name '*.dsc' -exec mv -t "$cache" {} +
            mv "$work/$(basename "$dsc")" "$dsc"
            rm -rf "$work"
        fi
        (cd "$cache" && dsc_sums "$dsc" | sha256sum --quiet -c >&2) ||
            { echo "package-windows: $cache holds files that don't match $(basename "$dsc")" >&2; return 1; }
        echo "$dsc"
    done
    return $failed
}

# make_sources_archive FOLDER OUT REPORT: writes OUT, an uncompressed tar of one
# folder holding the Debian source packages windows_source_packages names,
# the scripts that build Qt as FOLDER/licenses/qt-build has them, and a
# SHA256SUMS of it all. Fixed order, owner, modes and times make it the same
# bytes every time. REPORT gets the files the registry doesn't serve.
make_sources_archive() {
    local folder=$1 out=$2 report=$3 top dsc dscs file packages stage epoch
    top=$(basename "$out" .tar)
    epoch=$(release_epoch) || return 1
    stage=$(mktemp -d)
    mkdir "$stage/$top"
    packages=$(windows_source_packages) || return 1
    # shellcheck disable=SC2086 # one NAME=VERSION a word
    dscs=$(cached_sources "${XDG_CACHE_HOME:-$HOME/.cache}/yarvo/debian-sources" "$report" $packages) ||
        { rm -rf "$stage"; return 1; }
    for dsc in $dscs; do
        for file in "$dsc" $(dsc_sums "$dsc" | awk '{ print $2 }'); do
            ln -s "$(dirname "$dsc")/$(basename "$file")" "$stage/$top/$(basename "$file")"
        done
    done
    cp -r "$folder/licenses/qt-build" "$stage/$top/qt-build"
    (cd "$stage/$top" && find -L . -type f ! -name SHA256SUMS | LC_ALL=C sort | sed 's|^\./||' |
        xargs -d '\n' sha256sum >SHA256SUMS)
    tar -C "$stage" --dereference --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
        --mode=u=rwX,go=rX --mtime="@$epoch" -cf "$out.partial" "$top"
    mv "$out.partial" "$out"
    rm -rf "$stage"
}

# nsis_plugins: the NSIS plug-ins the installer and the uninstaller carry, as
# NAME=FILE, from makensis's own account of compiling them with nothing to
# install (a second): the plug-in folder of the scripts' target and each
# plug-in it adds.
nsis_plugins() {
    local root work status=0
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    work=$(mktemp -d)
    printf '!macro install_files\n!macroend\n!macro remove_installed_files\n!macroend\n' \
        >"$work/files.nsh"
    {
        makensis -V4 -INPUTCHARSET UTF8 -DOUTFILE="$work/uninstall.exe" \
            "$root/packaging/windows/uninstall.nsi" &&
            makensis -V4 -INPUTCHARSET UTF8 -DFILES="$work/files.nsh" \
                -DUNINSTALL="$work/uninstall.exe" -DSIZE_KB=0 -DOUTFILE="$work/setup.exe" \
                "$root/packaging/windows/installer.nsi"
    } >"$work/log" || status=$?
    awk '
        /^Processing default plugins: / { folder = $4; gsub(/"|\/\*\.dll/, "", folder) }
        /^File: ".*"->"\$PLUGINSDIR\\/ { split($2, quoted, "\""); print quoted[2] "=" folder "/" quoted[2] }' "$work/log" |
        LC_ALL=C sort -u
    rm -rf "$work"
    return $status
}

# make_windows_packages FOLDER OUTDIR: writes into OUTDIR yarvo-1.0.0-win64.zip,
# whose one folder is FOLDER's content, yarvo-1.0.0-setup.exe,
# yarvo-1.0.0-sources.tar and SHA256SUMS of the three. The zip and the
# installer hold FOLDER's files in one order, with the release time; when the
# registry doesn't serve all of the sources, the others are made, the archive
# isn't, and OUTDIR/sources-unavailable.txt says what is missing.
make_windows_packages() {
    local folder=$1 out=$2 root name=yarvo-1.0.0-win64 work epoch made
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    epoch=$(release_epoch) || return 1
    mkdir -p "$out"
    rm -f "$out/$name.zip" "$out/yarvo-1.0.0-setup.exe" "$out/yarvo-1.0.0-sources.tar" \
        "$out/SHA256SUMS" "$out/sources-unavailable.txt"
    work=$(mktemp -d)

    # Each entry with the release time in UTC and one mode, whatever the
    # machine's time zone and umask.
    (cd "$folder" && find . -type f | LC_ALL=C sort | sed 's|^\./||' | python3 -c '
import sys, time, zipfile
out, top, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for path in sys.stdin.read().split("\n")[:-1]:
        entry = zipfile.ZipInfo(f"{top}/{path}", time.gmtime(epoch)[:6])
        entry.external_attr = 0o100644 << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        with open(path, "rb") as source:
            archive.writestr(entry, source.read(), compresslevel=9)' "$out/$name.zip" "$name" "$epoch")

    # What the installer installs, one file after another in a fixed order, and
    # what the uninstaller removes: the installed files, then their folders,
    # deepest first, each only if it is then empty.
    {
        echo '!macro install_files'
        (cd "$folder" && find . -type d | LC_ALL=C sort | while read -r dir; do
            echo "    SetOutPath \"\$INSTDIR${dir#.}\"" | sed 's|/|\\|g'
            find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | sed "s|^\./|    File \"$folder/|; s|\$|\"|"
        done)
        echo '!macroend'
        echo '!macro remove_installed_files'
        (cd "$folder" && find . -type f | LC_ALL=C sort | sed 's|^\./|    Delete "$INSTDIR\\|; s|/|\\|g; s|$|"|')
        (cd "$folder" && find . -mindepth 1 -type d | LC_ALL=C sort -r |
            sed 's|^\./|    RMDir "$INSTDIR\\|; s|/|\\|g; s|$|"|')
        echo '!macroend'
    } >"$work/files.nsh"

    # NSIS keeps each file's time: the uninstaller made here gets the release time too.
    makensis -V2 -INPUTCHARSET UTF8 -DOUTFILE="$work/uninstall.exe" \
        "$root/packaging/windows/uninstall.nsi" >&2
    touch -d "@$epoch" "$work/uninstall.exe"
    makensis -V2 -INPUTCHARSET UTF8 -DFILES="$work/files.nsh" -DUNINSTALL="$work/uninstall.exe" \
        -DSIZE_KB="$(du -sk --apparent-size "$folder" | cut -f1)" \
        -DOUTFILE="$out/yarvo-1.0.0-setup.exe" "$root/packaging/windows/installer.nsi" >&2
    rm -rf "$work"

    made=("$name.zip" yarvo-1.0.0-setup.exe)
    if make_sources_archive "$folder" "$out/yarvo-1.0.0-sources.tar" "$out/sources-unavailable.txt"; then
        made+=(yarvo-1.0.0-sources.tar)
    else
        echo "package-windows: yarvo-1.0.0-sources.tar is not made ($out/sources-unavailable.txt says" \
             "why): the downloads are not to be published without it" >&2
    fi
    (cd "$out" && sha256sum "${made[@]}" >SHA256SUMS)
    printf "$out/%s\n" "${made[@]}"
}
