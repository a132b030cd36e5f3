#!/usr/bin/env bash
# Builds the Windows downloads a second time, from a copy of the source tree
# in another folder (Chinese characters in its path) with the same release
# time, and compares the two builds byte for byte: every laid-out file
# (yarvo.exe, the DLLs, the notices), then the zip, the installer, the sources
# archive and SHA256SUMS. The copy shares the Qt for Windows cache, whose
# DLLs Qt-source.txt gives the hashes of for a rebuild of its own.
# Usage: rebuild_test.sh REPOSITORY WORK   (REPOSITORY: the clone the first
#        build was made in, as build/windows holds it)
set -euo pipefail
repository=$1 work=$2
first="$repository/build/windows"
copy="$work/第二次构建/yarvo"
rm -rf "$work"
mkdir -p "$copy"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$repository" log -1 --format=%ct)}"

# The tree as it is, changes not yet committed included, without build/.
(cd "$repository" && git ls-files -co --exclude-standard -z |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$copy")
"$copy/scripts/package" windows >"$work/package.log" 2>&1 ||
    { tail -20 "$work/package.log" >&2; echo "FAIL: the second build failed" >&2; exit 1; }
second="$copy/build/windows"

# differing FIRST SECOND: the files of either folder that the other lacks or holds otherwise.
differing() {
    (cd "$1" && find . -type f; cd "$2" && find . -type f) | LC_ALL=C sort -u |
        while read -r file; do cmp -s "$1/$file" "$2/$file" || echo "${file#./}"; done
}
laid_out=$(differing "$first/deploy/yarvo" "$second/deploy/yarvo")
[ -z "$laid_out" ] || { echo "FAIL: the two builds lay out these files otherwise: $laid_out" >&2; exit 1; }
echo "ok   the second build lays out the same $(find "$first/deploy/yarvo" -type f | wc -l) files, yarvo.exe and the DLLs among them"
downloads=$(differing "$first/packages" "$second/packages")
[ -z "$downloads" ] || { echo "FAIL: the two builds make these downloads otherwise: $downloads" >&2; exit 1; }
echo "ok   and the same downloads, SHA256SUMS:"
sed 's/^/       /' "$first/packages/SHA256SUMS"
rm -rf "$work"
