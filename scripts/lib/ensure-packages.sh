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
