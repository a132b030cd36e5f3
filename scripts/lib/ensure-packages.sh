# Installs the Debian packages given that are not installed yet.
# Sourced by the run and test commands.

# as_root COMMAND [ARGUMENT ...]: runs the command as root, through sudo when
# not root already.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    # All of it on the standard error stream: the scripts that print a path
    # for others to read keep their standard output to that.
    {
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"
    } >&2
}

# What every build needs.
build_packages=(cmake ninja-build g++ pkg-config)

# ensure_pinned_packages WHO PACKAGE=VERSION ...: installs each package at its
# version where it isn't installed at that version. It stops, naming the
# package and both versions, when the archive no longer has that version (a
# Debian point release replaced it), and when only a downgrade would give it,
# which it leaves to the user. WHO names the script in the messages.
ensure_pinned_packages() {
    local who=$1 pin package version installed candidate wanted=() updated=
    shift
    for pin in "$@"; do
        package=${pin%%=*} version=${pin#*=}
        installed=$(dpkg-query -W -f='${Status} ${Version}' "$package" 2>/dev/null |
                    sed -n 's/^install ok installed //p')
        [ "$installed" = "$version" ] && continue
        if [ -z "$updated" ]; then
            as_root apt-get update -qq >&2
            updated=1
        fi
        if ! apt-cache madison "$package" |
            awk -F' *[|] *' -v v="$version" '$2 == v { found = 1 } END { exit !found }'; then
            candidate=$(apt-cache policy "$package" | sed -n 's/^ *Candidate: //p')
            echo "$who: the archive no longer has $package $version, which this build takes" \
                 "(it has ${candidate:-none}; installed: ${installed:-none}): install $version" \
                 "from https://snapshot.debian.org/binary/$package/, or change its pin in $who" >&2
            return 1
        fi
        if [ -n "$installed" ] && dpkg --compare-versions "$installed" gt "$version"; then
            echo "$who: $package $installed is installed, and this build takes $package $version:" \
                 "install that one (apt-get install --allow-downgrades $pin), or change its pin" \
                 "in $who" >&2
            return 1
        fi
        wanted+=("$pin")
    done
    [ ${#wanted[@]} -eq 0 ] && return 0
    {
        echo "Installing: ${wanted[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${wanted[@]}"
    } >&2
}
