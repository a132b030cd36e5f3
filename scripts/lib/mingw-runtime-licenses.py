#!/usr/bin/env python3
"""Writes the licences of the MinGW-w64 runtime DLLs shipped beside yarvo.exe
and of the toolchain's code linked into each shipped file, taken from the
copyright files of the Debian packages they come from and, for the parts
of other authors inside GCC's libraries, from GCC's source. The text goes to
the standard output.

Usage: mingw-runtime-licenses.py NAME=FILE...   (NAME as shipped, FILE unstripped)
"""

import re
import subprocess
import sys
import tempfile
import textwrap
from pathlib import Path

import linked_code

GCC_PACKAGE = "gcc-mingw-w64-x86-64-posix-runtime"
WINPTHREADS_PACKAGE = "mingw-w64-x86-64-dev"
WINPTHREADS = "mingw-w64-libraries/winpthreads/"
GCC_SOURCE_PACKAGE = "gcc-12-source"
# Files of GCC's source that the notices of its parts of other authors come from.
FAST_FLOAT = "libstdc++-v3/src/c++17/fast_float/fast_float.h"
RYU = "libstdc++-v3/src/c++17/ryu/d2s.c"
# libiberty's demangler, which libstdc++ holds, with its licence in its header.
CP_DEMANGLE = "libiberty/cp-demangle.c"
# GCC's source has no copy of the Boost licence of its own: this one, of
# zlib's contrib, is the licence's text.
BOOST_LICENCE = "zlib/contrib/dotzlib/LICENSE_1_0.txt"
SOURCES = "yarvo-1.0.0-sources.tar"


def version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                          check=True, capture_output=True, text=True).stdout


def copyright_file(package):
    return Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8")


def between(text, first, last):
    """The text from the line that starts with first to the end of the line with last."""
    start = text.index(first)
    end = text.index("\n", text.index(last, start))
    return text[start:end]


paragraphs = linked_code.copyright_paragraphs


body = linked_code.body


def winpthreads_terms(text):
    """The winpthreads paragraphs (its tests aren't shipped), then the texts of
    the licences they name but don't spell out."""
    out, wanted, texts = [], [], {}
    for fields in paragraphs(text):
        files = fields.get("Files", "").split()
        licence = fields.get("License", "")
        if not files and licence and "\n" in licence:
            texts[licence.split("\n")[0].strip()] = body(licence)
        if files and all(f.startswith(WINPTHREADS) and "/tests_pthread/" not in f
                         for f in files):
            name = licence.split("\n")[0].strip()
            out.append(f"Files: {' '.join(files)}\nCopyright: {fields.get('Copyright', '')}\n"
                       f"License: {name}")
            if "\n" in licence:
                out.append(body(licence))
            else:
                wanted.append(name)
    for name in dict.fromkeys(wanted):
        if name in texts:
            out.append(f"License: {name}\n{texts[name]}")
    return "\n\n".join(out)


def gcc_source(members):
    """The named files of the GCC source that Debian's MinGW-w64 GCC is built
    from, by name."""
    built_from = subprocess.run(
        ["dpkg-query", "-W", "-f=${Built-Using}", GCC_PACKAGE], check=True,
        capture_output=True, text=True).stdout
    wanted = re.search(r"gcc-\d+ \(= ([^)]+)\)", built_from)[1]
    if version(GCC_SOURCE_PACKAGE) != wanted:
        sys.exit(f"{GCC_PACKAGE} is built from GCC {wanted}, and {GCC_SOURCE_PACKAGE} "
                 f"{version(GCC_SOURCE_PACKAGE)} is installed")
    tarball = next(Path("/usr/src").glob("gcc-*/gcc-*.tar.xz"))
    top = tarball.name.removesuffix(".tar.xz").replace("-dfsg", "")
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["tar", "-xJf", str(tarball), "-C", folder,
                        *(f"{top}/{m}" for m in members)], check=True)
        return {m: (Path(folder) / top / m).read_text(encoding="utf-8") for m in members}, wanted


def comment_text(source, start):
    """The text of the // comment lines of source after the line holding start."""
    lines = source.splitlines()
    first = next(i for i, line in enumerate(lines) if start in line)
    text = []
    for line in lines[first + 1:]:
        if not line.startswith("//"):
            break
        text.append(line[2:])
    return textwrap.dedent("\n".join(text)).strip()


def heading(title):
    return f"{title}\n{'-' * len(title)}"


def linked_in(binaries):
    """For each part of the toolchain's code, the shipped files that hold it."""
    held, units = {}, {}
    for name, path in binaries:
        for part in linked_code.parts_of(path)[0]:
            key = "crt" if part.words.startswith("Files: mingw-w64-crt") else part.words
            held.setdefault(key, []).append(name)
        units[name] = linked_code.compile_units(path)
    crt_units = {u for found in units.values() for u in found
                 if u.startswith("mingw-w64-crt/")}
    return {k: list(dict.fromkeys(v)) for k, v in held.items()}, crt_units


def static_parts(binaries):
    held, crt_units = linked_in(binaries)

    def holds(key):
        files = held.get(key, [])
        return ", ".join(files) + (" hold" if len(files) > 1 else " holds")

    mingw = copyright_file(WINPTHREADS_PACKAGE)
    print()
    print("=" * 72)
    print()
    print("Code of the toolchain built into the shipped files")
    print("==================================================")
    print()
    print(heading("MinGW-w64's C runtime"))
    print()
    print(textwrap.fill(
        f"{holds('crt')} code of MinGW-w64's C runtime (mingw-w64-crt: start-up code, "
        "printf and the conversions between numbers and text of gdtoa, among others), "
        f"from Debian's package {WINPTHREADS_PACKAGE} {version(WINPTHREADS_PACKAGE)}. "
        "Its copyright file gives these terms for the files built in:", 72))
    print()
    print(linked_code.crt_terms(mingw, crt_units))
    gcc_parts = [top for top in linked_code.GCC_FOLDERS if top in held]
    if gcc_parts:
        print()
        print(heading("GCC's libgcc and libstdc++"))
        print()
        for i, top in enumerate(gcc_parts):
            if i:
                print()
            print(textwrap.fill(
                f"{holds(top)} code of GCC's {top}, under the GNU General Public "
                "License v3 with the GCC Runtime Library Exception, as given above.", 72))
    source_parts = [name for name, _ in linked_code.GCC_HEADER_PARTS + linked_code.GCC_UNIT_PARTS
                    if name in held]
    if not source_parts:
        return
    files, built_from = gcc_source([FAST_FLOAT, RYU, BOOST_LICENCE, CP_DEMANGLE])
    if "cp-demangle.c" in held:
        header = files[CP_DEMANGLE]
        print()
        print(heading("libiberty's demangler"))
        print()
        print(textwrap.fill(
            f"{holds('cp-demangle.c')} GCC's demangler of C++ names, cp-demangle.c of "
            f"libiberty, which libstdc++ builds from {CP_DEMANGLE} of GCC {built_from}'s "
            "source. It is offered under the GNU General Public License version 2 or any "
            "later version, with the exception its header gives; Yarvo takes it under "
            "version 3 (GPL-3.0.txt), with that exception. Its header:", 72))
        print()
        first, rest = header[header.index("/*") + 2:header.index("*/")].split("\n", 1)
        print(first.strip())
        print("\n".join(line.rstrip() for line in textwrap.dedent(rest).strip().splitlines()))
    if "fast_float" in held:
        print()
        print(heading("fast_float"))
        print()
        print(textwrap.fill(
            f"{holds('fast_float')} fast_float, from {FAST_FLOAT} of GCC {built_from}'s "
            "source, which Debian's MinGW-w64 GCC is built from. fast_float is offered under "
            "the Apache-2.0 or the MIT licence; the copy in GCC carries the MIT licence, "
            "which it is taken under here:", 72))
        print()
        print(comment_text(files[FAST_FLOAT], "MIT License Notice"))
    if "Ryu" in held:
        source = files[RYU]
        print()
        print(heading("Ryu"))
        print()
        print(textwrap.fill(
            f"{holds('Ryu')} Ryu, from {RYU.rsplit('/', 1)[0]}/ of GCC {built_from}'s "
            "source. Ryu is offered under the Apache License 2.0 or the Boost Software "
            "License 1.0; Yarvo takes it under the Boost Software License 1.0:", 72))
        print()
        print(re.search(r"^// (Copyright .*)$", source, re.M)[1])
        print()
        print(files[BOOST_LICENCE].strip())


def main():
    binaries = [argument.split("=", 1) for argument in sys.argv[1:]]
    gcc = copyright_file(GCC_PACKAGE)
    print("The MinGW-w64 runtime beside yarvo.exe")
    print("======================================")
    print()
    print("libstdc++-6.dll and libgcc_s_seh-1.dll are GCC's C++ and support runtime")
    print(f"libraries, from Debian's package {GCC_PACKAGE} {version(GCC_PACKAGE)}.")
    print("They are under the GNU General Public License v3 (GPL-3.0.txt) with the")
    print("GCC Runtime Library Exception, version 3.1, given below.")
    print()
    print(between(gcc, "GCC is Copyright", "Free Software Foundation, Inc."))
    print()
    print(between(gcc, "GCC RUNTIME LIBRARY EXCEPTION", "requirements of the license of GCC."))
    print()
    print("-" * 72)
    print()
    print("libwinpthread-1.dll is MinGW-w64's winpthreads library, from Debian's")
    print(f"package {WINPTHREADS_PACKAGE} {version(WINPTHREADS_PACKAGE)}, under these terms:")
    print()
    print(winpthreads_terms(copyright_file(WINPTHREADS_PACKAGE)))
    static_parts(binaries)
    sources()


def source_of(package):
    """The source package a binary package is built from, as NAME_VERSION."""
    return subprocess.run(["dpkg-query", "-W", "-f=${source:Package}_${source:Version}", package],
                          check=True, capture_output=True, text=True).stdout


def sources():
    """Where the source of all of it is: the archive beside the download, and
    Debian's snapshot archive."""
    built_using = subprocess.run(["dpkg-query", "-W", "-f=${Built-Using}", GCC_PACKAGE],
                                 check=True, capture_output=True, text=True).stdout
    gcc = "_".join(re.search(r"(gcc-\d+) \(= ([^)]+)\)", built_using).groups())
    packages = ((source_of(GCC_PACKAGE), "Debian's MinGW-w64 GCC, which builds libstdc++-6.dll "
                 "and libgcc_s_seh-1.dll"),
                (gcc, "the GCC source it builds them from: libstdc++, libgcc, libiberty's "
                 "demangler, fast_float and Ryu"),
                (source_of(WINPTHREADS_PACKAGE), "MinGW-w64's C runtime and winpthreads"))
    print()
    print("=" * 72)
    print()
    print("The source")
    print("==========")
    print()
    print(textwrap.fill(
        f"{SOURCES}, published beside this download, holds Debian's source packages of "
        "this code, each a .dsc with the files it lists (dpkg-source -x NAME.dsc unpacks "
        "one):", 72, break_on_hyphens=False))
    print()
    for name, what in packages:
        print(textwrap.fill(f"{name}.dsc: {what}; also at https://snapshot.debian.org/"
                            f"package/{name.replace('_', '/')}/", 72,
                            initial_indent="- ", subsequent_indent="  "))


if __name__ == "__main__":
    sys.exit(main())
