#!/usr/bin/env python3
"""Writes the third-party notice of the Qt DLLs that Yarvo ships.

Usage: qt-third-party-notice.py SOURCE BUILD DLL...

SOURCE is the Qt source tree, BUILD its finished Ninja build, each DLL a file
the build made (bin/Qt6Core.dll, plugins/platforms/qwindows.dll, ...). A part
that a qt_attribution.json file describes is listed when one of its files went
into one of the DLLs: compiled, included, or built in as a resource, as the
build graph and the compiler's dependency log record it. Nothing is listed by
hand. The notice goes to the standard output.
"""

import json
import os
import re
import subprocess
import sys
from pathlib import Path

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


def main():
    source, build, targets = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve(), sys.argv[3:]
    used = set()
    for name in files_of(build, targets):
        path = Path(os.path.normpath(build / name))
        if path.is_relative_to(source):
            relative = str(path.relative_to(source))
            used.add(source / GENERATED_FROM.get(relative, relative))

    rule = "*" * 72
    # Named as they lie beside yarvo.exe: bin/Qt6Core.dll, plugins/platforms/qwindows.dll.
    print("Third-party parts of Qt in " + ", ".join(t.split("/", 1)[1] for t in targets))
    print("=" * 72)
    print()
    print("These Qt DLLs are under the GNU Lesser General Public License v3")
    print("(LGPL-3.0.txt, which builds on GPL-3.0.txt); Qt-source.txt says where")
    print("their source is. Built into them are the following parts of other")
    print("authors, each under its own licence, given here as the qt_attribution.json")
    print("files of that source describe them.")
    for folder, entry in attributions(source):
        files, base = covered(folder, entry)
        if not any(path in files or (base and path.is_relative_to(base)) for path in used):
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
        print()
        print(copyright_text(folder, entry))
        for text in licence_texts(folder, entry):
            print()
            print(text)


main()
