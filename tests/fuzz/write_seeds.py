#!/usr/bin/python3
"""Writes the icon fuzzer's seeds into a folder: the files of the icon table and
the repository's own pictures.

Usage: write_seeds.py FOLDER
"""
import re
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "app"))

from icon_files_test import CASES  # noqa: E402


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for case in CASES:
        if case.icon is not None:
            name = re.sub(r"[^a-z0-9]+", "-", case.name.lower()).strip("-")
            (folder / f"{name}.png").write_bytes(case.icon())
    for picture in ("200x200.png", "z.png"):
        shutil.copy(ROOT / "image" / picture, folder / picture)


if __name__ == "__main__":
    main()
