#!/bin/sh
# Builds the well-formed twin of a case, which must compile, then the case
# itself, which must fail with an error that matches the pattern: so a file
# broken for another reason fails the test instead of passing it.
# Usage: expect_build_failure.sh BUILD_DIR CASE PATTERN
set -u
build=$1 case=$2 pattern=$3
if ! cmake --build "$build" --target "build_failure_${case}_well_formed" >/dev/null 2>&1; then
    echo "the well-formed twin of $case does not compile"
    cmake --build "$build" --target "build_failure_${case}_well_formed" 2>&1 | tail -20
    exit 1
fi
if output=$(cmake --build "$build" --target "build_failure_${case}" 2>&1); then
    echo "$case compiled, and must not"
    exit 1
fi
if ! printf '%s\n' "$output" | grep -Eq -- "$pattern"; then
    echo "$case failed to compile, but not with an error matching: $pattern"
    printf '%s\n' "$output" | grep -E 'error' | head -10
    exit 1
fi
echo "ok: $case does not compile"
