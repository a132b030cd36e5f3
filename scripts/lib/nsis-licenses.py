#!/usr/bin/env python3
"""Writes the notice of the NSIS code in the installer and in the uninstallers
it installs, from the copyright file of Debian's nsis package: the terms of
the stub that installs the files and of the LZMA decoder that unpacks them.
The text goes to the standard output."""

import subprocess
import textwrap
from pathlib import Path

import linked_code

PACKAGE = "nsis"
# What the stub holds: NSIS's own code, and the LZMA decoder (the installers
# are compressed with SetCompressor lzma).
PARTS = ("*", "Source/7zip/*")


def main():
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", PACKAGE], check=True,
                             capture_output=True, text=True).stdout
    text = Path(f"/usr/share/doc/{PACKAGE}/copyright").read_text(encoding="utf-8")
    paragraphs = list(linked_code.copyright_paragraphs(text))
    licences = {p["License"].split("\n")[0].strip(): linked_code.body(p["License"])
                for p in paragraphs if "Files" not in p and "\n" in p.get("License", "")}
    upstream = version.split("-")[0]
    print("NSIS in the installer")
    print("=====================")
    print()
    print(textwrap.fill(
        "yarvo-1.0.0-setup.exe, and the uninstall.exe and remove.exe it installs, are made "
        f"with NSIS {upstream} (Nullsoft Scriptable Install System), from Debian's package "
        f"{PACKAGE} {version}. Each holds NSIS's stub, which installs or removes the files, "
        "and the LZMA decoder of NSIS's LZMA compression module, which unpacks them. Their "
        "terms, from the package's copyright file:", 72))
    for files in PARTS:
        fields = next(p for p in paragraphs if p.get("Files", "").split()[:1] == [files])
        name = fields["License"].split("\n")[0].strip()
        print()
        print(f"Files: {files}\nCopyright: {fields['Copyright']}\nLicense: {name}")
        print()
        print(licences[name])
    print()
    print(textwrap.fill(
        f"NSIS's source: apt-get source {PACKAGE}={version} on Debian, or "
        f"https://snapshot.debian.org/package/{PACKAGE}/{version}/.", 72))


if __name__ == "__main__":
    main()
