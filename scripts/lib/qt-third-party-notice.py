#!/usr/bin/env python3
"""Writes the notices of the Qt that Yarvo ships: the parts of other authors
built into its DLLs, and its entry point linked into yarvo.exe.

Usage: qt-third-party-notice.py used SOURCE BUILD DLL...
       qt-third-party-notice.py used-from-notice SOURCE NOTICE
       qt-third-party-notice.py write SOURCE PARTS
       qt-third-party-notice.py entry-point SOURCE

SOURCE is the Qt source tree, BUILD its finished Ninja build, each DLL a file
the build made (bin/Qt6Core.dll, plugins/platforms/qwindows.dll, ...). `used`
records, as JSON, the DLLs and the parts built into them: a part that a
qt_attribution.json file describes is used when one of its files went into one
of the DLLs, compiled, included, or built in as a resource, as the build graph
and the compiler's dependency log record it. Nothing is listed by hand.
`used-from-notice` makes that record from a notice `write` made (a cache
from before the record holds only that). `write` writes the notice of the
parts in the record PARTS, `entry-point` that of Qt's entry point. The output
goes to the standard output.
"""

import json
import os
import re
import subprocess
import sys
import textwrap
from pathlib import Path

# Parts offered under a choice of licences, by Id: the one Yarvo takes them
# under, in the words of the notice.
CHOSEN = {
    "freetype": "the FreeType License (FTL, docs/FTL.TXT in FreeType's source), not the GPL-2.0",
    "grayraster": "the FreeType License (FTL, the first of the licences below), not the GPL-2.0",
}

# Parts taken under the FreeType License, whose credit sentence it asks for.
FTL_CREDITED = ("freetype", "grayraster")

# The entry point: the code of libQt6EntryPoint.a, which defines WinMain.
ENTRY_POINT = "src/entrypoint/qtentrypoint_win.cpp"

# Files the build uses that were generated from an attributed file elsewhere in
# the source, whose attribution names only that original.
GENERATED_FROM = {
    "src/gui/painting/webgradients.cpp": "util/gradientgen/webgradients.css",
}


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", str(build), *args], check=True,
                          capture_output=True, text=True).stdout


def build_graph(build, targets):
    """Each node's content inputs: the order-only ones, which only sequence
    the build, are left out."""
    labels, inputs = {}, {}
    for line in ninja(build, "-t", "graph", *targets).splitlines():
        if m := re.fullmatch(r'"(\w+)" \[label="([^"]*)"(, shape=ellipse)?\]', line):
            labels[m[1]] = None if m[3] else m[2]
        elif m := re.fullmatch(r'"(\w+)" -> "(\w+)"( \[(.*)\])?', line):
            if "style=dotted" not in (m[4] or ""):
                inputs.setdefault(m[2], []).append(m[1])
    return labels, inputs


def dependency_log(build):
    """Each target's headers, as the compiler reported them."""
    deps, current = {}, None
    for line in ninja(build, "-t", "deps").splitlines():
        if line.startswith("    "):
            deps[current].append(line.strip())
        elif line:
            current = line.split(": #deps")[0]
            deps[current] = []
    return deps


def files_of(build, targets):
    """Every file that went into the targets, as the build names it."""
    labels, inputs = build_graph(build, targets)
    deps = dependency_log(build)
    todo = [node for node, label in labels.items() if label in targets]
    seen, found = set(), set()
    while todo:
        node = todo.pop()
        if node in seen:
            continue
        seen.add(node)
        if label := labels.get(node):
            found.add(label)
            found.update(deps.get(label, []))
        todo.extend(inputs.get(node, []))
    return found


def attributions(source):
    for path in sorted(source.glob("**/qt_attribution.json")):
        relative = path.parent.relative_to(source)
        if relative.parts[0] in ("tests", "examples"):
            continue
        data = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield path.parent, entry


def covered(folder, entry):
    """The files or the folder an entry speaks for."""
    base = folder / entry.get("Path", "")
    names = entry.get("Files")
    if names:
        return {base / name for name in re.split(r"[\s,]+", names.strip())}, None
    return set(), base


def licence_texts(folder, entry):
    files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if "LicenseFile" in entry else [])
    return [(folder / name).resolve().read_text(encoding="utf-8", errors="replace").rstrip()
            for name in files]


def copyright_text(folder, entry):
    if "CopyrightFile" in entry:
        return (folder / entry["CopyrightFile"]).read_text(encoding="utf-8").rstrip()
    return entry.get("Copyright", "").rstrip()


def used(source, build, targets):
    """The names of the attributed parts whose files went into the targets."""
    files = set()
    for name in files_of(build, targets):
        path = Path(os.path.normpath(build / name))
        if path.is_relative_to(source):
            relative = str(path.relative_to(source))
            files.add(source / GENERATED_FROM.get(relative, relative))
    names = []
    for folder, entry in attributions(source):
        covered_files, base = covered(folder, entry)
        if any(path in covered_files or (base and path.is_relative_to(base)) for path in files):
            names.append(entry["Name"])
    return names


def used_from_notice(notice):
    """The DLLs and the names of the parts a notice lists."""
    lines = notice.read_text(encoding="utf-8").splitlines()
    dlls = lines[0].split(" in ", 1)[1].split(", ")
    names = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == "*" * 72]
    return dlls, names


def freetype_credit(folder, entry):
    """The credit sentence FreeType's licence asks for, with the year filled
    in, as its LICENSE.txt says: for FreeType the last year of its copyright
    in freetype.h, for code taken from FreeType the last of its own."""
    licence = (folder / entry["LicenseFile"]).resolve()
    sentence = re.search(r'"""\n(.*?)\n"""', licence.read_text(encoding="utf-8"), re.S)[1]
    if entry["Id"] == "freetype":
        copyright_line = (folder / "include/freetype/freetype.h").read_text(encoding="utf-8")
    else:
        copyright_line = entry["Copyright"]
    year = re.search(r"Copyright (?:\(C\) )?(?:\d{4}-)?(\d{4})", copyright_line)[1]
    return " ".join(sentence.replace("<year>", year).split())


def write(source, record):
    dlls, names = record["dlls"], set(record["parts"])
    rule = "*" * 72
    # Named as they lie beside yarvo.exe: bin/Qt6Core.dll, plugins/platforms/qwindows.dll.
    print("Third-party parts of Qt in " + ", ".join(t.split("/", 1)[1] for t in dlls))
    print("=" * 72)
    print()
    print("These Qt DLLs are under the GNU Lesser General Public License v3")
    print("(LGPL-3.0.txt, which builds on GPL-3.0.txt); Qt-source.txt says where")
    print("their source is. Built into them are the following parts of other")
    print("authors, each under its own licence, given here as the qt_attribution.json")
    print("files of that source describe them.")
    for folder, entry in attributions(source):
        if entry["Name"] not in names:
            continue
        print()
        print(rule)
        print(entry["Name"])
        for label, key in (("Version", "Version"), ("Homepage", "Homepage")):
            if entry.get(key):
                print(f"{label}: {entry[key]}")
        licence = entry.get("License", "")
        if entry.get("LicenseId"):
            licence += f" ({entry['LicenseId']})"
        print(f"Licence: {licence}")
        if entry.get("Id") in CHOSEN:
            print(textwrap.fill(f"Yarvo takes it under {CHOSEN[entry['Id']]}.", 72))
        if entry.get("Id") in FTL_CREDITED:
            print()
            print(textwrap.fill(freetype_credit(folder, entry), 72))
        print()
        print(copyright_text(folder, entry))
        for text in licence_texts(folder, entry):
            print()
            print(text)


def entry_point(source):
    """The notice of Qt's entry point, from its file's own header and the
    licence text of Qt's LICENSES folder."""
    header = (source / ENTRY_POINT).read_text(encoding="utf-8")
    copyright_line = re.search(r"^// (Copyright .*)$", header, re.M)[1]
    offered = re.search(r"SPDX-License-Identifier: (.*)$", header, re.M)[1].strip()
    expect = "BSD-3-Clause"
    if expect not in offered.split(" OR "):
        sys.exit(f"{ENTRY_POINT} is offered under {offered}, not {expect}")
    text = (source / "LICENSES" / f"{expect}.txt").read_text(encoding="utf-8").rstrip()
    text = re.sub(r"^Copyright \(c\) <year> <owner>\.", copyright_line, text)
    print("Qt's entry point in yarvo.exe")
    print("=" * 72)
    print()
    print(textwrap.fill(
        "yarvo.exe holds Qt's entry point, WinMain, which starts the program on Windows: "
        f"the code of Qt's libQt6EntryPoint.a, built from {ENTRY_POINT} of the Qt source "
        f"that Qt-source.txt names. It is offered under {offered}; Yarvo takes it under "
        "the BSD-3-Clause licence:", 72))
    print()
    print(text)


def main():
    command, source = sys.argv[1], Path(sys.argv[2]).resolve()
    if command == "used":
        build, targets = Path(sys.argv[3]).resolve(), sys.argv[4:]
        print(json.dumps({"dlls": targets, "parts": used(source, build, targets)}, indent=1))
    elif command == "used-from-notice":
        dlls, names = used_from_notice(Path(sys.argv[3]))
        known = {entry["Name"] for _, entry in attributions(source)}
        if missing := [name for name in names if name not in known]:
            sys.exit(f"the notice names parts the source doesn't describe: {missing}")
        # The notice names the DLLs as they lie beside yarvo.exe.
        dlls = [("plugins/" if "/" in dll else "bin/") + dll for dll in dlls]
        print(json.dumps({"dlls": dlls, "parts": names}, indent=1))
    elif command == "write":
        write(source, json.loads(Path(sys.argv[3]).read_text(encoding="utf-8")))
    elif command == "entry-point":
        entry_point(source)
    else:
        sys.exit(__doc__)


main()
