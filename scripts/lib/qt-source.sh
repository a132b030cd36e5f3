# shellcheck shell=bash
# Debian's source of qt6-base, the way Qt for Windows is built from it: the
# upstream source and only Debian's security fixes, whose other patches concern
# Debian's own packaging and architectures, not Windows. Sourced by
# scripts/build-qt-windows and by the test that follows Qt-source.txt.

# The command that Qt-source.txt gives its reader to check the patched tree,
# run in the folder holding src/.
# shellcheck disable=SC2034 # used by the scripts that source this file
qt_source_hash_command='find src -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -c1-64'

# deb_src_twins ETC FOLDER: writes into FOLDER a deb-src twin of the Debian
# sources in the apt configuration folder ETC, whichever way they are written:
# the one-line sources.list or the deb822 sources.list.d/debian.sources. Stops
# when ETC has neither.
deb_src_twins() {
    local etc=$1 folder=$2 found=
    if [ -f "$etc/sources.list" ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$etc/sources.list" >"$folder/debian-src.list"
        found=1
    fi
    if [ -f "$etc/sources.list.d/debian.sources" ]; then
        sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$etc/sources.list.d/debian.sources" \
            >"$folder/debian-src.sources"
        found=1
    fi
    [ -n "$found" ] || { echo "no Debian sources in $etc/sources.list or $etc/sources.list.d/debian.sources" >&2; return 1; }
}

# fetch_sources FOLDER PACKAGE=VERSION ...: downloads the .dsc and the files it
# lists of each source package into FOLDER, through a deb-src twin of the
# machine's own Debian sources in a private apt state, so the system's apt
# configuration is left as it is. apt checks each file against the archive's
# signed index.
fetch_sources() {
    local folder=$1 apt
    shift
    apt="$folder/apt"
    mkdir -p "$apt/lists/partial" "$apt/sources.list.d"
    deb_src_twins /etc/apt "$apt/sources.list.d"
    local private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
                   -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root)
    local status=0
    apt-get "${private[@]}" update -qq &&
        (cd "$folder" && apt-get "${private[@]}" source --download-only -qq "$@" >&2) || status=$?
    rm -rf "$apt"
    return $status
}

# fetch_qt_source FOLDER VERSION: the source of qt6-base VERSION into FOLDER.
fetch_qt_source() {
    fetch_sources "$1" "qt6-base=$2"
}

# qt_source_patches SRC: the patches applied, in the order of Debian's series.
qt_source_patches() {
    grep -E '^cve-' "$1/debian/patches/series"
}

# unpack_qt_source FOLDER: unpacks the source fetched into FOLDER as FOLDER/src
# without Debian's patches, then applies those qt_source_patches names.
unpack_qt_source() {
    local patch
    (
        cd "$1" || exit 1
        dpkg-source --skip-patches -x qt6-base_*.dsc src >&2
        for patch in $(qt_source_patches src); do
            echo "build-qt-windows: applying $patch" >&2
            patch -d src -p1 --quiet <"src/debian/patches/$patch"
        done
    )
}
