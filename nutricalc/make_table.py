#!/usr/bin/env python3
"""Generates food_table.cpp from USDA SR24 and food_map.tsv.

Run by hand when the mapping changes; the build only compiles the generated file.

    python3 make_table.py /path/to/usda_sr24.jar

The jar (a zip of one XML file per food, as shipped in Debian's package cronometer under
usr/share/cronometer/) gives the nutrients per 100 g and the household measures of each food.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
MAP_FILE = os.path.join(HERE, "food_map.tsv")
OUT_FILE = os.path.join(HERE, "food_table.cpp")

# The 26 components of the intake files, in file order, as SR24 names them.
COMPONENTS = [
    "Water", "Energy", "Protein", "Fat", "Carbs", "Calcium", "Iron", "Magnesium",
    "Phosphorus", "Potassium", "Sodium", "Zinc", "Vitamin C", "B1 (Thiamine)",
    "B2 (Riboflavin)", "B3 (Niacin)", "B6 (Pyridoxine)", "Folate", "B12 (Cyanocobalamin)",
    "Vitamin A", "Vitamin E", "Saturated", "Monounsaturated", "Polyunsaturated",
    "Cholesterol", "Alcohol",
]
# SR24 gives vitamin E as mg alpha-tocopherol; the intake files count international units.
IU_PER_MG_VITAMIN_E = 1.49


def read_sr24(jar, wanted):
    foods = {}
    with zipfile.ZipFile(jar) as z:
        for uid in sorted(wanted):
            root = ET.fromstring(z.read("usda_sr24/%s.xml" % uid))
            foods[uid] = {
                "name": root.get("name"),
                "measures": [(float(m.get("amount")), m.get("name"), float(m.get("grams")))
                             for m in root.findall("measure")],
                "nutrients": {n.get("name"): float(n.get("amount"))
                              for n in root.findall("nutrient")},
            }
    return foods


def read_map():
    rows = []
    with open(MAP_FILE, encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f if not l.startswith("#")]
    header = lines[0].split("\t")
    for n, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(header):
            sys.exit("food_map.tsv: row %d has %d columns, not %d" % (n, len(cells), len(header)))
        rows.append(dict(zip(header, cells)))
    return rows


def per_unit(food, prefixes):
    """Grams of one unit of the first measure whose name starts with one of the prefixes,
    else of a serving named by its volume ("serving 1/2 cup")."""
    for amount, name, grams in food["measures"]:
        low = name.lower()
        for p in prefixes:
            if low == p or low.startswith(p + " ") or low.startswith(p + ","):
                return grams / amount
    for amount, name, grams in food["measures"]:
        m = re.match(r"serving (\d+)(?:/(\d+))? (\w+)", name.lower())
        if m and m.group(3) in prefixes:
            quantity = int(m.group(1)) / int(m.group(2) or 1)
            return grams / amount / quantity
    return None


def volume_weights(row, food):
    """Teaspoon, tablespoon and cup in grams: from the mapping's cup, else SR24's measures."""
    if row["cup"]:
        cup = float(row["cup"])
        return cup / 48, cup / 16, cup
    cup = per_unit(food, ["cup", "cups"])
    tbsp = per_unit(food, ["tbsp", "tablespoon", "tablespoons"])
    tsp = per_unit(food, ["tsp", "teaspoon", "teaspoons"])
    floz = per_unit(food, ["fl oz", "fluid ounce"])
    if cup is None:
        if tbsp is not None:
            cup = tbsp * 16
        elif tsp is not None:
            cup = tsp * 48
        elif floz is not None:
            cup = floz * 8
        else:
            return None
    if tbsp is None:
        tbsp = cup / 16
    if tsp is None:
        tsp = tbsp / 3
    return tsp, tbsp, cup


def composition(food, fill):
    values = []
    for c in COMPONENTS:
        v = food["nutrients"].get(c)
        if v is None and fill is not None:
            v = fill["nutrients"].get(c)
        v = v or 0.0
        if c == "Vitamin E":
            v *= IU_PER_MG_VITAMIN_E
        values.append(v)
    return values


def number(v):
    text = "%.6g" % v
    if "e" in text:
        text = "%.8f" % v
    if "." not in text:
        text += ".0"
    return text + "f"


def cpp_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rows = read_map()
    wanted = {r["sr24"] for r in rows} | {r["fill"] for r in rows if r["fill"]}
    foods = read_sr24(sys.argv[1], wanted)

    compositions = {}  # (sr24, fill) -> index
    comp_list = []
    entries = {}  # (name, code) -> generated row, first occurrence in catalog order
    problems = []
    for r in rows:
        key = (r["sr24"], r["fill"])
        if key not in compositions:
            compositions[key] = len(comp_list)
            comp_list.append((r["sr24"], r["fill"],
                              composition(foods[r["sr24"]], foods.get(r["fill"]))))
        weights = volume_weights(r, foods[r["sr24"]])
        if weights is None:
            problems.append("%s.%s %s: no volume measure in SR24 and no cup weight"
                            % (r["list"], r["pos"], r["name"]))
            continue
        out = (r["name"], r["code"], compositions[key]) + weights + (
            float(r["serving"]), float(r["item"]))
        ident = (r["name"], r["code"])
        if ident in entries and entries[ident] != out:
            problems.append("%s.%s %s: differs from the same entry listed before"
                            % (r["list"], r["pos"], r["name"]))
        entries.setdefault(ident, out)
        if len(r["name"]) > 60 or "," in r["name"]:
            problems.append("%s.%s %s: not a stored food name" % (r["list"], r["pos"], r["name"]))
    if problems:
        sys.exit("\n".join(problems))

    lines = [
        "// Generated by make_table.py from USDA SR24 and food_map.tsv; do not edit by hand.",
        "// Per 100 g: water g, energy kcal, protein g, fat g, carbohydrate g, calcium mg, iron mg,",
        "// magnesium mg, phosphorus mg, potassium mg, sodium mg, zinc mg, vitamin C mg, thiamine mg,",
        "// riboflavin mg, niacin mg, vitamin B6 mg, folate ug, vitamin B12 ug, vitamin A IU,",
        "// vitamin E IU, saturated g, monounsaturated g, polyunsaturated g, cholesterol mg,",
        "// alcohol g.",
        "// clang-format off",
        '#include "food_table.h"',
        "",
        "namespace vt::nutricalc {",
        "namespace {",
        "",
        "const Composition kCompositions[] = {",
    ]
    for sr24, fill, values in comp_list:
        lines.append("    {%s, %s, {%s}}," % (cpp_text(sr24), cpp_text(fill),
                                               ", ".join(number(v) for v in values)))
    lines += ["};", "", "const FoodRow kFoodRows[] = {"]
    for name, code, comp, tsp, tbsp, cup, serving, item in entries.values():
        lines.append("    {%s, %s, %d, %s, %s, %s, %s, %s}," % (
            cpp_text(name), cpp_text(code), comp, number(tsp), number(tbsp), number(cup),
            number(serving), number(item)))
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "std::span<const Composition> compositions() { return kCompositions; }",
        "std::span<const FoodRow> foodRows() { return kFoodRows; }",
        "",
        "}  // namespace vt::nutricalc",
        "// clang-format on",
        "",
    ]
    with open(OUT_FILE, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("%d foods, %d compositions written to %s" % (len(entries), len(comp_list), OUT_FILE))


if __name__ == "__main__":
    main()
