#!/usr/bin/env python3
"""What a Windows binary holds of code of other authors linked in statically,
found in the unstripped file: the MinGW-w64 runtime and GCC's libraries come
with debug information, whose compile units name each source file linked in
and whose line tables name the headers those include; Qt's entry point shows
in the symbols. A binary that comes stripped, as NSIS's plug-ins do, shows
MinGW-w64's start-up code by the runtime's own message. Each part found comes with the words a text in licenses/ must
hold to name it.

Usage: linked_code.py LICENSES NAME=FILE...   (NAME as shipped, FILE
       unstripped) stops (status 1) when a file holds a part that no text in
       LICENSES names, or code whose origin this script doesn't know.
"""

import fnmatch
import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

OBJDUMP = "x86_64-w64-mingw32-objdump"
NM = "x86_64-w64-mingw32-nm"
GCC = "x86_64-w64-mingw32-gcc-posix"
MINGW_COPYRIGHT = Path("/usr/share/doc/mingw-w64-x86-64-dev/copyright")

# The top folders of the toolchain's sources, by the package whose copyright
# file covers them.
MINGW_FOLDERS = ("mingw-w64-crt", "mingw-w64-libraries")
GCC_FOLDERS = ("libgcc", "libstdc++-v3")

# Header-only code inside GCC's libraries, found by its folder in the line
# tables, with the name its notice goes by.
GCC_HEADER_PARTS = (
    ("fast_float", "libstdc++-v3/src/c++17/fast_float"),
    ("Ryu", "libstdc++-v3/src/c++17/ryu"),
)

# Code of other authors inside GCC's libraries compiled as a unit of its own,
# found by that unit, with the name its notice goes by: libiberty's demangler,
# which libstdc++ builds from a link to libiberty/cp-demangle.c.
GCC_UNIT_PARTS = (
    ("cp-demangle.c", "libstdc++-v3/libsupc++/cp-demangle.c"),
)

# The folder of a MinGW-w64 file whose debug information doesn't name it.
UNPLACED = "..."

# What MinGW-w64's C runtime says when a relocation fails: a binary built with
# it holds these words, stripped as NSIS's plug-ins are.
CRT_MARKER = b"Mingw-w64 runtime failure:"

# Qt's entry point: libQt6EntryPoint.a's one source file, and the function it
# defines.
QT_ENTRY_POINT = ("qtentrypoint_win.cpp", "WinMain")


@dataclass
class Part:
    """A part linked into a binary: its name, for messages, and the words the
    notice of it holds."""
    name: str
    words: str


def objdump(binary, *options):
    return subprocess.run([OBJDUMP, *options, str(binary)], check=True, capture_output=True,
                          text=True, errors="replace").stdout


def from_source_root(path):
    """A source path from the top folder of its package's source on, or the
    path as it is when it lies in none of the known ones."""
    parts = Path(os.path.normpath(path)).parts
    for i, part in enumerate(parts):
        if part in MINGW_FOLDERS + GCC_FOLDERS:
            return "/".join(parts[i:])
    return path


def compile_units(binary):
    """The source file of each compile unit of the debug information.
    MinGW-w64 assembles its .S files under their bare names, in the folder
    its C files are compiled from; those come as mingw-w64-crt/.../NAME."""
    units, name = [], None
    for line in objdump(binary, "--dwarf=info", "--dwarf-depth=1").splitlines():
        if "DW_TAG_compile_unit" in line:
            name = None
        elif m := re.search(r"DW_AT_name\s*:(?: \(.*?\):)? (.*)$", line):
            name = m[1].strip()
        elif (m := re.search(r"DW_AT_comp_dir\s*:(?: \(.*?\):)? (.*)$", line)) and name:
            units.append((m[1].strip(), name))
            name = None
    crt_folders = {folder for folder, name in units
                   if from_source_root(os.path.join(folder, name)).startswith("mingw-w64-crt/")}
    return {f"mingw-w64-crt/{UNPLACED}/{name}" if "/" not in name and folder in crt_folders
            else from_source_root(os.path.join(folder, name)) for folder, name in units}


def startup_units():
    """The units of MinGW-w64's C runtime that a DLL built with it links, as
    a DLL built here shows them: the start-up code that a stripped DLL built
    with MinGW-w64 holds without naming it."""
    with tempfile.TemporaryDirectory() as folder:
        source, dll = Path(folder) / "empty.c", Path(folder) / "empty.dll"
        source.write_text("void empty(void) {}\n", encoding="ascii")
        subprocess.run([GCC, "-shared", "-g", "-o", str(dll), str(source)], check=True)
        return {unit for unit in compile_units(dll) if unit.startswith("mingw-w64-crt/")}


def line_table_folders(binary):
    """The folders the line tables name: those of the headers compiled in."""
    folders, in_table = set(), False
    for line in objdump(binary, "--dwarf=rawline").splitlines():
        if line.startswith(" The Directory Table"):
            in_table = True
        elif in_table and not line.strip():
            in_table = False
        elif in_table and (m := re.match(r"\s+\d+\t(?:\(.*?\): )?(.+)$", line)):
            folders.add(from_source_root(m[1].strip()))
    return folders


def symbols(binary):
    """The names in the COFF symbol table, and the source files' among them
    (.file records, which keep only the start of a long name)."""
    names, files = set(), set()
    for line in objdump(binary, "-t").splitlines():
        if m := re.match(r"\[\s*\d+\]\(sec.*\(scl\s+(\d+)\) \(nx \d+\) \S+ (\S+)$", line):
            (files if m[1] == "103" else names).add(m[2])
    return names, files


def libgcc_symbols():
    """The functions libgcc.a defines: unlike the other static libraries of
    the toolchain it comes without debug information, so the symbols show it."""
    archive = subprocess.run([GCC, "-print-libgcc-file-name"], check=True, capture_output=True,
                             text=True).stdout.strip()
    listed = subprocess.run([NM, "--defined-only", "-g", archive], check=True,
                            capture_output=True, text=True).stdout
    return {m[1] for m in re.finditer(r"^\S+ T (\S+)$", listed, re.M)}


def copyright_paragraphs(text):
    """A Debian copyright file's paragraphs as field dictionaries, continuation
    lines kept."""
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if fields:
            yield fields


def body(value):
    """A copyright field's continuation lines as plain text."""
    lines = value.split("\n")[1:]
    return "\n".join("" if line.strip() == "." else line[1:] for line in lines)


def covering_paragraphs(paragraphs, path):
    """The paragraph whose Files cover path: the last that matches, as the
    copyright format has it. For a file whose folder is unknown, every
    paragraph that may cover it: those naming a file of its name anywhere in
    mingw-w64-crt, and the one of all files."""
    folder, name = path.rsplit("/", 1)
    if folder.endswith("/" + UNPLACED):
        return [fields for fields in paragraphs if any(
            pattern == "*" or (pattern.startswith("mingw-w64-crt/")
                               and fnmatch.fnmatchcase(name, pattern.rsplit("/", 1)[1]))
            for pattern in fields["Files"].split())]
    found = None
    for fields in paragraphs:
        if any(fnmatch.fnmatchcase(path, pattern) for pattern in fields.get("Files", "").split()):
            found = fields
    return [found]


def licence_texts(text):
    """The texts of the licences a copyright file spells out in paragraphs of
    their own, by name."""
    return {fields["License"].split("\n")[0].strip(): body(fields["License"])
            for fields in copyright_paragraphs(text)
            if "Files" not in fields and "\n" in fields.get("License", "")}


def crt_terms(text, units):
    """The paragraphs of the files linked in, in the copyright file's order,
    then the texts of the licences they name but don't spell out."""
    with_files = [fields for fields in copyright_paragraphs(text) if "Files" in fields]
    covering = {fields["Files"] for unit in units
                for fields in covering_paragraphs(with_files, unit)}
    out, wanted = [], []
    for fields in with_files:
        if fields["Files"] not in covering:
            continue
        licence = fields.get("License", "")
        name = licence.split("\n")[0].strip()
        files = " ".join(fields["Files"].split())
        out.append(f"Files: {files}\nCopyright: {fields.get('Copyright', '')}\nLicense: {name}")
        if "\n" in licence:
            out.append(body(licence))
        else:
            wanted.append(name)
    texts = licence_texts(text)
    for name in dict.fromkeys(wanted):
        for single in re.split(r" and | or ", name):
            if single in texts:
                out.append(f"License: {single}\n{texts[single]}")
    return "\n\n".join(out)


def parts_of(binary):
    """The parts the binary holds, and the compile units of unknown origin."""
    paragraphs = [p for p in copyright_paragraphs(MINGW_COPYRIGHT.read_text(encoding="utf-8"))
                  if "Files" in p]
    parts, unknown = {}, []
    units = compile_units(binary)
    if not units and CRT_MARKER in Path(binary).read_bytes():
        units = startup_units()
    for unit in sorted(units):
        top = unit.split("/", 1)[0]
        if top in MINGW_FOLDERS:
            for fields in covering_paragraphs(paragraphs, unit):
                first = fields["Files"].split()[0]
                parts[first] = Part(f"MinGW-w64's {unit}", f"Files: {first}")
        elif top in GCC_FOLDERS:
            parts[top] = Part(f"GCC's {top}", top)
            for name, path in GCC_UNIT_PARTS:
                if unit == path:
                    parts[name] = Part(f"libiberty's {name}", name)
        else:
            unknown.append(unit)
    folders = line_table_folders(binary) if any(p.words in GCC_FOLDERS for p in parts.values()) \
        else set()
    for name, folder in GCC_HEADER_PARTS:
        if folder in folders:
            parts[name] = Part(name, name)
    names, files = symbols(binary)
    if "libgcc" not in parts and names & libgcc_symbols():
        parts["libgcc"] = Part("GCC's libgcc", "libgcc")
    if QT_ENTRY_POINT[1] in names and any(QT_ENTRY_POINT[0].startswith(f) for f in files):
        parts["entry point"] = Part("Qt's entry point", QT_ENTRY_POINT[0])
    return list(parts.values()), unknown


def main():
    licenses = Path(sys.argv[1])
    binaries = [argument.split("=", 1) for argument in sys.argv[2:]]
    texts = [p.read_text(encoding="utf-8-sig", errors="replace")
             for p in licenses.rglob("*.txt")]
    failed = False
    for name, binary in binaries:
        parts, unknown = parts_of(binary)
        for part in parts:
            if not any(part.words in text for text in texts):
                print(f"{name} holds {part.name}, and no text in {licenses} says "
                      f"{part.words!r}", file=sys.stderr)
                failed = True
        for unit in unknown:
            print(f"{name} holds code of {unit}, whose licence no notice is known for",
                  file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
