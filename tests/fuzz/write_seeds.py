#!/usr/bin/python3
"""Writes the icon fuzzer's seeds into a folder: the files of the icon table, the
repository's own pictures and a tall strip that once scaled past the memory cap.

Usage: write_seeds.py FOLDER
"""
import re
import shutil
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "app"))

from icon_files_test import CASES  # noqa: E402


def strip_png(width, height):
    """An RGBA picture of a few pixels whose aspect ratio would scale it past
    the about picture's pixel budget."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    rows = b"".join(b"\0" + b"\x28\x5a\xc8\xff" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for case in CASES:
        if case.icon is not None:
            name = re.sub(r"[^a-z0-9]+", "-", case.name.lower()).strip("-")
            (folder / f"{name}.png").write_bytes(case.icon())
    (folder / "strip-1x25799.png").write_bytes(strip_png(1, 25799))
    for picture in ("200x200.png", "z.png"):
        shutil.copy(ROOT / "image" / picture, folder / picture)


if __name__ == "__main__":
    main()
