#!/bin/sh
# Build times: a clean build of everything, then a rebuild after touching each source file in
# turn (FILES="a.cpp b.cpp" for some of them only), in a build folder of its own. Not run by
# `make bench`: it takes minutes, and it touches (only the times of) the sources.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
out=${BUILD_TIMES_DIR:-${TMPDIR:-/tmp}/vantiro-build-times-$$}
jobs=${JOBS:-$(nproc)}
generator=$(command -v ninja >/dev/null 2>&1 && echo "-G Ninja" || true)

now() { date +%s.%N; }
since() { echo "$(now) $1" | awk '{printf "%.1f", $1 - $2}'; }

rm -rf "$out"
cmake -S "$src" -B "$out" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
start=$(now)
cmake --build "$out" -j "$jobs" >/dev/null
echo "clean build, $jobs jobs: $(since "$start") s   goal: under 35 s"

files=${FILES:-$(cd "$src" && git ls-files '*.cpp')}
worst=0
worst_file=
for f in $files; do
  touch "$src/$f"
  start=$(now)
  cmake --build "$out" -j "$jobs" >/dev/null
  t=$(since "$start")
  echo "  rebuild after touching $f: $t s"
  if awk "BEGIN {exit !($t > $worst)}"; then worst=$t; worst_file=$f; fi
done
echo "slowest rebuild after touching one file: $worst s ($worst_file)   goal: under 3 s"
rm -rf "$out"
