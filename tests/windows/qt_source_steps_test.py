#!/usr/bin/python3
"""Follows the unpack and patch steps of the shipped licenses/Qt-source.txt as
they are written, on Debian's source of qt6-base fetched the way
scripts/build-qt-windows fetches it, and checks that they give the patched
tree Qt for Windows was built from: their last command prints the tree's
hash, which must be the one the text gives and the one the build recorded.

Usage: qt_source_steps_test.py FOLDER WORK   (FOLDER: the laid-out program,
       WORK: an empty folder to unpack into)
"""
import re
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
from checking import expect, run  # noqa: E402

REPOSITORY = Path(__file__).resolve().parents[2]


def steps(text):
    """The version the text fetches, the commands from unpacking to the hash,
    and the hash the text says the last one prints."""
    lines = text.splitlines()
    commands = [(i, line.strip()[2:]) for i, line in enumerate(lines)
                if line.strip().startswith("$ ")]
    fetch = next(c for _, c in commands if c.startswith("apt-get source"))
    version = re.search(r"qt6-base=(\S+)", fetch)[1]
    first = next(n for n, (_, c) in enumerate(commands) if c.startswith("dpkg-source"))
    last = next(n for n, (_, c) in enumerate(commands) if "sha256sum" in c)
    stated = lines[commands[last][0] + 1].strip()
    expect(re.fullmatch(r"[0-9a-f]{64}", stated), f"no hash after the hash command: {stated!r}")
    return version, [c for _, c in commands[first:last + 1]], stated


def main():
    folder, work = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    text = (folder / "licenses" / "Qt-source.txt").read_text(encoding="utf-8-sig")
    version, commands, stated = steps(text)
    patches = [c for c in commands if c.startswith("patch ")]
    expect("--skip-patches" in commands[0] and patches,
           f"the steps don't unpack without Debian's patches and then patch: {commands}")

    prefix = Path(subprocess.run([str(REPOSITORY / "scripts" / "build-qt-windows")], check=True,
                                 capture_output=True, text=True).stdout.strip())
    recorded = (prefix / "source.sha256").read_text(encoding="ascii").strip()
    expect(stated == recorded, f"Qt-source.txt gives {stated}, the build recorded {recorded}")

    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    subprocess.run(["bash", "-c", 'source "$1" && fetch_qt_source "$2" "$3"', "fetch",
                    str(REPOSITORY / "scripts" / "lib" / "qt-source.sh"), str(work), version],
                   check=True)
    printed = ""
    for command in commands:
        printed = subprocess.run(["bash", "-c", command], cwd=work, check=True,
                                 capture_output=True, text=True).stdout
    expect(printed.strip() == stated, f"the steps as written give the tree {printed.strip()}, "
           f"not {stated}, the one Qt was built from")
    print(f"ok   the {len(commands)} unpack, patch and check steps of Qt-source.txt, as written, "
          f"give the tree Qt was built from ({len(patches)} patches, sha256 {stated[:12]}…)")
    shutil.rmtree(work)


if __name__ == "__main__":
    run(main)
