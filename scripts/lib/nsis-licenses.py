#!/usr/bin/env python3
"""Writes the notice of the NSIS code in the installer and in the uninstallers
it installs, from the copyright file of Debian's nsis package: the terms of
the stub that installs the files, of the LZMA decoder that unpacks them and of
the plug-ins they carry, with those of MinGW-w64's C runtime that the plug-ins
were built with, and where the source is. The text goes to the standard
output.

Usage: nsis-licenses.py NAME=FILE...   (each plug-in the installers carry)
"""

import subprocess
import sys
import textwrap
from pathlib import Path

import linked_code

PACKAGE = "nsis"
# What the stub holds: NSIS's own code, and the LZMA decoder (the installers
# are compressed with SetCompressor lzma).
PARTS = ("*", "Source/7zip/*")
# The plug-ins known to the installers, with what they do there and the
# paragraphs of the copyright file that cover them besides NSIS's own: a new
# one needs its terms looked at first.
PLUGINS = {
    "System.dll": ("NSIS's System plug-in, with which they look for a running Yarvo",
                   ("Contrib/System/Source/Call.S",)),
}
SOURCES = "yarvo-1.0.0-sources.tar"


def dpkg(field, package):
    return subprocess.run(["dpkg-query", "-W", f"-f=${{{field}}}", package], check=True,
                          capture_output=True, text=True).stdout


def fill(text):
    return textwrap.fill(text, 72)


def main():
    plugins = [argument.split("=", 1) for argument in sys.argv[1:]]
    version = dpkg("Version", PACKAGE)
    source, source_version = dpkg("source:Package", PACKAGE), dpkg("source:Version", PACKAGE)
    text = Path(f"/usr/share/doc/{PACKAGE}/copyright").read_text(encoding="utf-8")
    paragraphs = list(linked_code.copyright_paragraphs(text))
    licences = linked_code.licence_texts(text)
    upstream = version.split("-")[0]

    def paragraph(files):
        fields = next(p for p in paragraphs if p.get("Files", "").split()[:1] == [files])
        name = fields["License"].split("\n")[0].strip()
        listed = " ".join(fields["Files"].split())
        return f"Files: {listed}\nCopyright: {fields['Copyright']}\nLicense: {name}\n\n{licences[name]}"

    if unknown := [name for name, _ in plugins if name not in PLUGINS]:
        sys.exit(f"nsis-licenses.py: the installers carry {', '.join(unknown)}, whose terms "
                 "this script doesn't know")
    carried = "; ".join(f"{name}, {PLUGINS[name][0]}" for name, _ in plugins)
    print("NSIS in the installer")
    print("=====================")
    print()
    print(fill(
        "yarvo-1.0.0-setup.exe, and the uninstall.exe and remove.exe it installs, are made "
        f"with NSIS {upstream} (Nullsoft Scriptable Install System), from Debian's package "
        f"{PACKAGE} {version}. Each holds NSIS's stub, which installs or removes the files, "
        "and the LZMA decoder of NSIS's LZMA compression module, which unpacks them. "
        f"They also carry {carried}: they unpack it into a temporary folder while they "
        "run and delete it afterwards. The terms, from the package's copyright file (the "
        "paragraphs after the first two cover parts of the plug-ins):"))
    extra = [files for name, _ in plugins for files in PLUGINS[name][1]]
    for files in PARTS + tuple(dict.fromkeys(extra)):
        print()
        print(paragraph(files))
    mingw = linked_code.MINGW_COPYRIGHT.read_text(encoding="utf-8")
    with_runtime = [name for name, path in plugins
                    if linked_code.CRT_MARKER in Path(path).read_bytes()]
    if with_runtime:
        print()
        print(fill(
            f"{', '.join(with_runtime)} {'was' if len(with_runtime) == 1 else 'were'} built "
            "by Debian with MinGW-w64, and so holds the start-up code of MinGW-w64's C "
            "runtime that every DLL built with it holds (mingw-w64-crt: the DLL entry, "
            "its start-up and the pseudo-relocations, among others). The copyright file of "
            f"Debian's package mingw-w64-x86-64-dev {dpkg('Version', 'mingw-w64-x86-64-dev')} "
            "gives these terms for those files, whose source MinGW-w64-runtime.txt says "
            "where to find:"))
        print()
        print(linked_code.crt_terms(mingw, linked_code.startup_units()))
    print()
    print(fill(
        f"NSIS's source: {SOURCES}, published beside this download, holds Debian's source "
        f"package {source}_{source_version}.dsc and the files it lists (dpkg-source -x "
        f"{source}_{source_version}.dsc unpacks it). It is also at "
        f"https://snapshot.debian.org/package/{source}/{source_version}/, and on Debian "
        f"apt-get source {source}={source_version} fetches it."))


if __name__ == "__main__":
    main()
