#!/usr/bin/env python3
"""Lists the functions each program runs in a scripted test, for its link to place together.

A start maps the program's file 64 KB at a time around each page it touches, and unmaps all of
it at the exit: with the functions a run executes side by side, fewer of those windows are
touched. The lists are taken from the recorded test the process benchmark keeps
(VANTIRO_BENCH_KEEP=1 build/bench/process_bench), each program run once under callgrind:

    tools/hot_functions.py /tmp/vantiro-bench-NNNN/process build/bin cmake/hot_functions

writes a list for each program (symptom1.txt, ...), in the order callgrind reports the
functions. Each list holds its own program's run alone: one list for all would put what the
others run among each one's own. valgrind's processor differs from the machines the programs
run on, so the other processor variants of the C library's string functions it saw, the cache
probes of every vendor, the resolvers that choose among the variants and the start's look into
the vDSO (which valgrind does not give a program) are listed as well. A function missing from a
list only costs a page or two; the lists are read by lld alone.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The program, its installation before it ran (below the kept folder) and its keys.
STEPS = [
    ("symptom1", "short/before-1-symptom1", "short/keys-stage-symptom1"),
    ("symptom2", "short/before-2-symptom2", "short/keys-stage-symptom2"),
    ("symptom3", "short/before-3-symptom3", "short/keys-stage-symptom3"),
    ("meallog", "short/before-4-meallog", "short/keys-stage-meallog"),
    ("nutricalc", "short/before-5-nutricalc", "short/keys-stage-nutricalc"),
    ("assess1", "short/before-6-assess1", "short/keys-stage-assess1"),
    ("assess2", "short/before-7-assess2", "short/keys-stage-assess2"),
    ("reporter", "short/before-8-reporter", "short/keys-stage-reporter"),
    ("nutritab", "short/before-9-nutritab", "short/keys-stage-nutritab"),
    ("guide", "short/pristine", "keys-stage-guide-guide"),
    ("dealform", "short/pristine", "keys-stage-dealform-dealform"),
]

VARIANT = re.compile(r"^(__\w+?)_(sse2|ssse3|sse4_1|sse4_2|avx512|avx2|avx|evex)(?=_|$)")
VENDOR_PROBES = ["handle_amd", "handle_intel", "handle_zhaoxin", "intel_check_word"]
# What the C library's start does only outside valgrind, which gives a program no vDSO: it
# looks the clock's functions up in the vDSO's symbols.
VDSO_SETUP = ["_dl_new_object", "_dl_add_to_namespace_list", "_dl_setup_hash",
              "_dl_lookup_symbol_x", "do_lookup_x", "check_match", "_dl_name_match_p"]


def text_symbols(program):
    out = subprocess.run(["nm", program], capture_output=True, text=True, check=True).stdout
    return {p[2] for p in (line.split() for line in out.splitlines())
            if len(p) == 3 and p[1] in "tTwW"}


def executed(program, before, keys):
    """The functions one run executed, in the order callgrind first met them."""
    with tempfile.TemporaryDirectory() as scratch:
        run = os.path.join(scratch, "run")
        shutil.copytree(before, run, symlinks=True)
        profile = os.path.join(scratch, "callgrind.out")
        env = dict(os.environ, VANTIRO_KEYS=keys, VANTIRO_PAUSE_US="0")
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                        "--callgrind-out-file=" + profile, program],
                       cwd=run, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        names = []
        with open(profile) as f:
            for line in f:
                m = re.match(r"^c?fn=\(\d+\) (.+)$", line.strip())
                if m and not m.group(1).startswith("0x"):
                    names.append(m.group(1))
        return names


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: hot_functions.py KEPT_PROCESS_FOLDER BIN_FOLDER OUT_FOLDER")
    if shutil.which("valgrind") is None:
        sys.exit("hot_functions.py: valgrind is needed (apt-get install valgrind)")
    kept, bin_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(sys.argv[3], exist_ok=True)
    for name, before, keys in STEPS:
        program = os.path.join(bin_dir, name)
        symbols = text_symbols(program)
        order, seen = [], set()
        for fn in executed(program, os.path.join(kept, before), os.path.join(kept, keys)):
            if fn in symbols and fn not in seen:
                seen.add(fn)
                order.append(fn)
        families = {m.group(1) for m in map(VARIANT.match, order) if m}
        # The variants of the processors of today: AVX2, and AVX-512 (evex).
        extra = sorted(s for s in symbols - seen
                       if (m := VARIANT.match(s)) and m.group(1) in families
                       and m.group(2) in ("avx2", "evex", "avx512"))
        extra += [s for s in VENDOR_PROBES + VDSO_SETUP if s in symbols and s not in seen]
        # The resolvers that choose among the variants, every one of them run at the start
        # (callgrind names them after the functions they resolve).
        extra += sorted(s for s in symbols - seen if s.endswith("_ifunc"))
        with open(os.path.join(sys.argv[3], name + ".txt"), "w") as out:
            out.write("".join(s + "\n" for s in order + extra))


if __name__ == "__main__":
    main()
