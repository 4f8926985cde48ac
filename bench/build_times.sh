#!/bin/sh
# Build times: a clean build of everything, then a rebuild after touching each source file in
# turn (FILES="a.cpp b.cpp" for some of them only), in a build folder of its own. Each figure is
# the median of REPEAT builds (3 unless set; the minimum and maximum beside it), since the time
# of one build drifts with the machine's load. Not run by `make bench`: it takes minutes, and it
# touches (only the times of) the sources.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
out=${BUILD_TIMES_DIR:-${TMPDIR:-/tmp}/vantiro-build-times-$$}
jobs=${JOBS:-$(nproc)}
repeat=${REPEAT:-3}
generator=$(command -v ninja >/dev/null 2>&1 && echo "-G Ninja" || true)

now() { date +%s.%N; }
since() { echo "$(now) $1" | awk '{printf "%.1f", $1 - $2}'; }
# "median (min-max)" of the numbers on standard input, one a line.
spread() { sort -n | awk '{v[NR] = $1} END {printf "%.1f s (%.1f-%.1f)", v[int((NR + 1) / 2)], v[1], v[NR]}'; }

# The host's speed as the figures were taken: the mean time of a shell's start of /bin/true
# (about 0.6 ms when this development machine is quick; twice that when its host is busy).
gauge() {
  start=$(now)
  for i in $(seq 500); do /bin/true; done
  echo "$(now) $start" | awk '{printf "%.2f ms", ($1 - $2) * 1000 / 500}'
}
echo "a start of /bin/true from the shell, before: $(gauge)"

clean=
for i in $(seq "$repeat"); do
  rm -rf "$out"
  cmake -S "$src" -B "$out" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  start=$(now)
  cmake --build "$out" -j "$jobs" >/dev/null
  clean="$clean $(since "$start")"
done
echo "clean build, $jobs jobs: $(echo $clean | tr ' ' '\n' | spread)   goal: under 35 s"

files=${FILES:-$(cd "$src" && git ls-files '*.cpp')}
worst=0
worst_file=
for f in $files; do
  times=
  for i in $(seq "$repeat"); do
    touch "$src/$f"
    start=$(now)
    cmake --build "$out" -j "$jobs" >/dev/null
    times="$times $(since "$start")"
  done
  figure=$(echo $times | tr ' ' '\n' | spread)
  echo "  rebuild after touching $f: $figure"
  t=${figure%% *}
  if awk "BEGIN {exit !($t > $worst)}"; then worst=$t; worst_file=$f; fi
done
echo "slowest rebuild after touching one file: $worst s ($worst_file)   goal: under 3 s"
echo "a start of /bin/true from the shell, after: $(gauge)"
rm -rf "$out"
