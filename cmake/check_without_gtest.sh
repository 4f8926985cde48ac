#!/bin/sh
# `make run` on a machine without GoogleTest: a build with the tests off configures while
# GoogleTest cannot be found, and no rule of that build names it.
# Usage: check_without_gtest.sh CMAKE SOURCE_DIR GENERATOR
set -eu
cmake=$1 source=$2 generator=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/vantiro-programs-only-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$cmake" -S "$source" -B "$work" -G "$generator" -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; echo "no-gtest: the build does not configure" >&2; exit 1; }
rules=$(grep -rli gtest "$work" --include=build.ninja --include='*.make' --include=Makefile \
  --include=link.txt || true)
[ -z "$rules" ] || { echo "no-gtest: GoogleTest is named in $rules" >&2; exit 1; }
grep -q 'programs' "$work/build.ninja" "$work/Makefile" 2>/dev/null ||
  { echo "no-gtest: no target 'programs'" >&2; exit 1; }
echo "no-gtest: the programs build without GoogleTest"
