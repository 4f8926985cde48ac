#!/usr/bin/env python3
"""Reads an export of vantiro back as another program would, and prints what it holds.

    read_export.py csv FOLDER | json FILE | sqlite FILE

CSV through Python's csv module, JSON through its json module, SQLite through the sqlite3
command (its CSV output, read with the csv module). Every format gives the same lines:

    rows TABLE COUNT              for each of the six tables
    name ENTRY NAME               for each test
    mean ENTRY COMPONENT MEAN     the mean daily intake of each component (1 to 26)
    day ENTRY DAY COMPONENT SUM   the sum of a day's food rows for each component (1 to 26)
    bad TABLE COLUMN VALUE        a cell whose type is not its column's (none expected)

and JSON also `days ENTRY COUNT`, the days of each test's intake, with or without food.
"""
import csv
import io
import json
import subprocess
import sys

TABLES = ["tests", "answers", "findings", "supplements", "foods", "intake"]
# The columns that hold numbers; the rest hold texts.
INTEGERS = {"entry", "position", "line", "day", "meal", "component"}
NUMBERS = {"value", "amount", "grams", "mean", "allowance", "percent"}
# The first component column of the foods table; the 26 components follow it.
FIRST_COMPONENT = "water_grams"


def csv_rows(text):
    """A table's rows as dicts, from CSV text with a header row."""
    return list(csv.DictReader(io.StringIO(text, newline="")))


def read_csv(folder):
    tables = {}
    for t in TABLES:
        with open(f"{folder}/{t}.csv", encoding="utf-8", newline="") as f:
            raw = f.read()
        if not raw.endswith("\r\n") or "\n" in raw.replace("\r\n", ""):
            print(f"bad {t} line-ends -")
        tables[t] = csv_rows(raw)
    return tables, None


def read_sqlite(path):
    tables = {}
    for t in TABLES:
        out = subprocess.run(["sqlite3", "-csv", "-header", path, f'SELECT * FROM "{t}"'],
                             check=True, capture_output=True).stdout.decode("utf-8")
        tables[t] = csv_rows(out)
    return tables, None


def read_json(path):
    with open(path, encoding="utf-8") as f:
        tests = json.load(f)
    tables = {t: [] for t in TABLES}
    days = {}
    for test in tests:
        entry = test["entry"]
        flat = {k: v for k, v in test.items() if not isinstance(v, list)}
        tables["tests"].append(flat)
        for t in ("answers", "findings", "supplements", "intake"):
            tables[t] += [dict(entry=entry, **row) for row in test[t]]
        days[entry] = len(test["days"])
        for day in test["days"]:
            tables["foods"] += [dict(entry=entry, day=day["day"], **row) for row in day["foods"]]
    return tables, days


def typed(kind, column, value):
    """Whether a cell holds its column's type: JSON numbers stay numbers, texts strings."""
    if kind != "json":
        return True
    if column == "finished":
        return isinstance(value, bool)
    numeric = column in INTEGERS or column in NUMBERS or column.endswith(("grams", "units")) \
        or column == "calories"
    if value is None:
        return column in ("amount", "allowance", "percent")
    if numeric:
        return isinstance(value, (int, float)) and not isinstance(value, bool)
    return isinstance(value, str)


def main(kind, path):
    tables, days = {"csv": read_csv, "json": read_json, "sqlite": read_sqlite}[kind](path)
    for t in TABLES:
        print(f"rows {t} {len(tables[t])}")
        for row in tables[t]:
            for column, value in row.items():
                if not typed(kind, column, value):
                    print(f"bad {t} {column} {value!r}")
    for test in tables["tests"]:
        print(f"name {test['entry']} {test['name']}")
    for row in tables["intake"]:
        print(f"mean {row['entry']} {row['component']} {row['mean']}")
    sums = {}
    for food in tables["foods"]:
        columns = list(food.keys())
        first = columns.index(FIRST_COMPONENT)
        for k, column in enumerate(columns[first:first + 26], 1):
            key = (int(food["entry"]), int(food["day"]), k)
            sums[key] = sums.get(key, 0.0) + float(food[column])
    for (entry, day, k), total in sorted(sums.items()):
        print(f"day {entry} {day} {k} {total!r}")
    if days is not None:
        for entry, count in sorted(days.items()):
            print(f"days {entry} {count}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
