#!/usr/bin/env python3
"""Writes the licences of the MinGW-w64 runtime DLLs shipped beside yarvo.exe,
taken from the copyright files of the Debian packages they come from. The
text goes to the standard output."""

import re
import subprocess
import sys
from pathlib import Path

GCC_PACKAGE = "gcc-mingw-w64-x86-64-posix-runtime"
WINPTHREADS_PACKAGE = "mingw-w64-x86-64-dev"
WINPTHREADS = "mingw-w64-libraries/winpthreads/"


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


def paragraphs(text):
    """Debian copyright paragraphs as field dictionaries, continuation lines kept."""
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
    """A field's continuation lines as plain text."""
    lines = value.split("\n")[1:]
    return "\n".join("" if line.strip() == "." else line[1:] for line in lines)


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


def main():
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


if __name__ == "__main__":
    sys.exit(main())
