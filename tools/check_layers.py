#!/usr/bin/env python3
"""Fails when a project include points up or across the layers of the code.

The layers, from the bottom: common/ (platform and suite layer); the shared libraries; the
programs and the outside parties. A folder may include its own headers and those of the layers
below it, never a folder beside it: no program includes another program, and no shared library
names a program. Tests and benchmarks may include anything. No two headers share a name, so a
bare name never leaves a reader guessing which one is meant.
"""
import os
import re
import sys

COMMON = {"common"}
# printing/ lays out and writes the PDF printouts: its own library, linked only into its helper
# program pdfprint (printing/pdfprint_main.cpp), so that no program of the suite links the PDF
# library it needs.
SHARED = {"questionnaire", "catalog", "analysis", "allowances", "printing", "nutrients"}
# A shared library built on another: nutrients/ counts the catalog's food lines in its
# components, so it reads the catalog's food line and components.
SHARED_ON = {"nutrients": {"catalog"}}
PROGRAMS = {"symptom1", "symptom2", "symptom3", "meallog", "assess1", "assess2", "reporter",
            "nutritab", "guide", "dealform"}
# Outside parties: the driver starts the programs as processes and reads stored tests through
# the archive; the nutrient calculation and the archive's export count food lines through
# nutrients/.
OUTSIDE = {"driver": {"archive"}, "nutricalc": set(), "archive": set()}
UNCHECKED = {"tests", "bench", "tools"}


def allowed(folder):
    """The folders that `folder` may include."""
    if folder in COMMON:
        return COMMON
    if folder in SHARED:
        return COMMON | SHARED_ON.get(folder, set()) | {folder}
    if folder in PROGRAMS:
        return COMMON | SHARED | {folder}
    if folder in OUTSIDE:
        return COMMON | SHARED | OUTSIDE[folder] | {folder}
    return None


def main(root):
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    faults = []
    known = COMMON | SHARED | PROGRAMS | set(OUTSIDE) | UNCHECKED
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if not os.path.isdir(path) or top.startswith(".") or top.startswith("build"):
            continue
        has_code = any(f.endswith((".cpp", ".h")) for _, _, fs in os.walk(path) for f in fs)
        if not has_code:
            continue
        if top not in known:
            faults.append(f"{top}/: a code folder that no layer names (add it to {__file__})")
            continue
        if top in UNCHECKED:
            continue
        may = allowed(top)
        for dirpath, _, files in os.walk(path):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                source = os.path.join(dirpath, name)
                rel = os.path.relpath(source, root)
                with open(source, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = include.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        if "/" not in target:
                            faults.append(f"{rel}:{number}: include \"{target}\" without its folder")
                        elif target.startswith("../") or "/../" in target:
                            faults.append(f"{rel}:{number}: include \"{target}\" goes up a folder")
                        elif target.startswith("tests/support/") and name.endswith(
                                ("_test.cpp", "_fixture.h")):
                            continue  # a unit test or its fixture may use the shared test helpers
                        elif target.split("/")[0] not in may:
                            faults.append(
                                f"{rel}:{number}: {top}/ may not include \"{target}\" "
                                f"(it may include {', '.join(sorted(may))})")
    headers = {}
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        for name in files:
            if name.endswith(".h"):
                headers.setdefault(name, []).append(os.path.relpath(os.path.join(dirpath, name), root))
    for name, paths in sorted(headers.items()):
        if len(paths) > 1:
            faults.append(f"header name {name} is used by {', '.join(sorted(paths))}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))))
