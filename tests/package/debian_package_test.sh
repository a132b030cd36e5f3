#!/usr/bin/env bash
# Checks the Debian package as a user meets it: lintian finds no error or
# warning; installed with dpkg, the desktop entry's command opens the window
# from a folder that is not the data folder, with its title, the entry's window
# class and the 200 x 200 icon; removed with dpkg, it leaves none of its files.
# Installing needs root (or sudo without a password); without it only lintian runs.
# Usage: debian_package_test.sh path/to/yarvo_VERSION_ARCH.deb
set -euo pipefail

deb=$(realpath "$1")
repo=$(cd "$(dirname "$0")/../.." && pwd)
entry=/usr/share/applications/example.yarvo.Yarvo.desktop
source "$repo/scripts/lib/testing.sh"
source "$repo/scripts/lib/xvfb.sh"

passed=0
ok() {
    echo "ok   $*"
    passed=$((passed + 1))
}

tmp=$(mktemp -d)
installed=
cleanup() {
    stop_program
    stop_xvfb
    [ -z "$installed" ] || "${as_root[@]}" dpkg -r yarvo >/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# Lintian warns that it runs as root, which is how CI runs; the tags are what count.
lintian_status=0
lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 || lintian_status=$?
grep -vxF 'running with root privileges is not recommended!' "$tmp/lintian" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports the tags above"
ok "lintian: no error or warning"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
        echo "skipped: installing the package needs root or sudo without a password"
        echo "package: $passed passed, 0 failed, 1 skipped"
        exit 0
    fi
    as_root=(sudo -n)
fi
if dpkg-query -W -f='${Status}' yarvo 2>/dev/null | grep -q 'install ok installed'; then
    fail "yarvo is installed on this machine already; remove it (dpkg -r yarvo) to test the package"
fi

# The package's paths, and which of them the machine has before: shared folders
# such as the icon theme's stay, everything else must go again on removal.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$tmp/paths"
existing() {
    while read -r path; do
        [ ! -e "$path" ] || echo "$path"
    done <"$tmp/paths"
}
existing >"$tmp/before"

installed=yes
"${as_root[@]}" dpkg -i "$deb" >"$tmp/dpkg-i.log" 2>&1 || fail "dpkg -i: $(cat "$tmp/dpkg-i.log")"
existing >"$tmp/after-install"
cmp -s "$tmp/paths" "$tmp/after-install" ||
    fail "installed, these are missing: $(comm -23 <(sort "$tmp/paths") <(sort "$tmp/after-install"))"
ok "dpkg -i installs all $(wc -l <"$tmp/paths") paths"

# The program itself keeps its rule: started from a folder without image/, it refuses.
mkdir "$tmp/home"
status=0
(cd "$tmp/home" && QT_QPA_PLATFORM=offscreen /usr/libexec/yarvo/yarvo) 2>"$tmp/stderr" || status=$?
[ "$status" -eq 2 ] && grep -q '^error is ' "$tmp/stderr" ||
    fail "the program started by hand outside its data folder gave status $status: $(cat "$tmp/stderr")"
ok "started by hand outside its data folder, the program refuses: $(head -1 "$tmp/stderr")"

command=$(sed -n 's/^Exec=//p' "$entry")
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
start_xvfb || fail "no display"
start_program "$tmp/home" env PATH=/usr/bin:/bin QT_QPA_PLATFORM=xcb sh -c "exec $command"
window=$(titled_window "$first_title")
ok "Exec=$command from $tmp/home opens the window titled $first_title"

wm_class=$(xprop -id "$window" WM_CLASS | sed 's/^[^=]*= //')
[ "$wm_class" = "\"$class\", \"$class\"" ] ||
    fail "the window's class is $wm_class; the entry's StartupWMClass is $class"
ok "window class $wm_class matches StartupWMClass=$class"

# One icon: width, height, then width × height pixels.
read -ra icon < <(xprop -id "$window" -notype -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON | tr -d ,)
[ "${icon[1]:-}" = 200 ] && [ "${icon[2]:-}" = 200 ] && [ "${#icon[@]}" -eq $((1 + 2 + 40000)) ] ||
    fail "_NET_WM_ICON holds ${icon[1]:-?} x ${icon[2]:-?} in ${#icon[@]} values"
ok "_NET_WM_ICON holds 200 x 200 pixels"

stop_program
stop_xvfb

"${as_root[@]}" dpkg -r yarvo >"$tmp/dpkg-r.log" 2>&1 || fail "dpkg -r: $(cat "$tmp/dpkg-r.log")"
installed=
existing >"$tmp/after-remove"
cmp -s "$tmp/before" "$tmp/after-remove" ||
    fail "removed, these are left behind: $(comm -13 <(sort "$tmp/before") <(sort "$tmp/after-remove"))"
ok "dpkg -r leaves no path of the package behind that was not there before"

echo "package: $passed passed, 0 failed"
