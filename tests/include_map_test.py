#!/usr/bin/env python3
"""Every #include of every source against the map of the house.

Reads the table "Each folder's room" in docs/architecture.md: for each folder,
the folders and files its sources may include (`Qt` for Qt's headers). A quoted
include is resolved as the compiler would (beside the file, then from the
repository root and tests/core); an include outside the row's list, or one
that names no file of the repository, fails the test. So does a source of the
toolkit that names the program, the test's state, its events or a
question, or holds
Chinese text, in code or comment: the toolkit is a library that knows no
program, and the words it shows are the program's to give.

Usage: include_map_test.py REPOSITORY
"""
import os
import re
import sys

SOURCE_ENDINGS = (".cpp", ".hpp", ".h", ".c")
ROW = re.compile(r"^\| `([\w/]+/)` \|[^|]*\| (.*) \|$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Q[A-Za-z]")
TOOLKIT = "toolkit/"
TEST_WORDS = re.compile(r"TestState|TestEvent|question|yarvo", re.IGNORECASE)
# Han characters, and the punctuation and full-width forms Chinese text uses.
CHINESE = re.compile("[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")


def read_map(repository):
    rules = {}
    with open(os.path.join(repository, "docs", "architecture.md"), encoding="utf-8") as doc:
        for line in doc:
            found = ROW.match(line.strip())
            if found:
                rules[found.group(1)] = found.group(2).replace("`", "").split()
    if not rules:
        sys.exit("include map: no folder table in docs/architecture.md")
    return rules


def rule_for(path, rules):
    folders = [folder for folder in rules if path.startswith(folder)]
    return max(folders, key=len) if folders else None


def resolve(repository, source, name):
    for base in (os.path.dirname(source), "", "tests/core"):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(repository, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def allowed(target, allowed_list):
    return any(target == entry or (entry.endswith("/") and target.startswith(entry))
               for entry in allowed_list)


def check(repository):
    rules = read_map(repository)
    faults = []
    checked = 0
    for folder in sorted(rules):
        for root, dirs, files in os.walk(os.path.join(repository, folder)):
            dirs[:] = sorted(d for d in dirs if d != "build")
            for file in sorted(files):
                if not file.endswith(SOURCE_ENDINGS):
                    continue
                source = os.path.relpath(os.path.join(root, file), repository).replace(os.sep, "/")
                folder_rule = rule_for(source, rules)
                if folder_rule != folder:
                    continue  # a longer folder's row holds for it
                checked += 1
                may = rules[folder_rule]
                with open(os.path.join(repository, source), encoding="utf-8") as text:
                    for number, line in enumerate(text, 1):
                        if source.startswith(TOOLKIT) and TEST_WORDS.search(line):
                            faults.append(f"{source}:{number}: the toolkit names the program: "
                                          f"{line.strip()}")
                        if source.startswith(TOOLKIT) and CHINESE.search(line):
                            faults.append(f"{source}:{number}: the toolkit holds the program's "
                                          f"words: {line.strip()}")
                        found = INCLUDE.match(line)
                        if not found:
                            continue
                        bracket, name = found.groups()
                        closing = ">" if bracket == "<" else '"'
                        where = f"{source}:{number}: #include {bracket}{name}{closing}"
                        if bracket == "<":
                            if QT_HEADER.match(name) and "Qt" not in may:
                                faults.append(f"{where}: {folder_rule} may not include Qt")
                            continue
                        target = resolve(repository, source, name)
                        if target is None:
                            faults.append(f"{where}: no such file in the repository")
                        elif not allowed(target, may):
                            faults.append(f"{where}: {folder_rule} may include only "
                                          f"{' '.join(may)}")
    return checked, faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    checked, faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"{len(faults)} faults against the map in docs/architecture.md")
    print(f"ok: {checked} sources follow the map")


if __name__ == "__main__":
    main()
