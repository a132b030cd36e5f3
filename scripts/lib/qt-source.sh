# shellcheck shell=bash
# Debian's source of qt6-base, the way Qt for Windows is built from it: the
# upstream source and only Debian's security fixes, whose other patches concern
# Debian's own packaging and architectures, not Windows. Sourced by
# scripts/build-qt-windows and by the test that follows Qt-source.txt.

# The command that Qt-source.txt gives its reader to check the patched tree,
# run in the folder holding src/.
# shellcheck disable=SC2034 # used by the scripts that source this file
qt_source_hash_command='find src -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -c1-64'

# fetch_qt_source FOLDER VERSION: downloads the .dsc and the tarballs of
# qt6-base VERSION into FOLDER, through a deb-src twin of the machine's own
# Debian source list in a private apt state, so the system's apt
# configuration is left as it is.
fetch_qt_source() {
    local folder=$1 version=$2 apt
    apt="$folder/apt"
    mkdir -p "$apt/lists/partial" "$apt/sources.list.d"
    sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >"$apt/sources.list.d/debian-src.sources"
    local private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
                   -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root)
    apt-get "${private[@]}" update -qq
    (cd "$folder" && apt-get "${private[@]}" source --download-only -qq "qt6-base=$version" >&2)
    rm -rf "$apt"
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
