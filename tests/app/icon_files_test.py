#!/usr/bin/python3
"""Starts the real executable in working directories of its own, each holding
its own image/200x200.png, and checks its exit status and standard error.

Usage: icon_files_test.py path/to/yarvo
       icon_files_test.py --wine path/to/folder/yarvo.exe
           the Windows program under Wine, on the display and in the prefix of
           the environment; the folder holds its DLLs
"""
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from collections.abc import Callable
from dataclasses import dataclass, field
from io import BytesIO
from pathlib import Path

from PIL import Image

REPO_ICON = Path(__file__).resolve().parents[2] / "image" / "200x200.png"
# A good start must still be running this long after it began; Wine takes
# longer to start a program.
ACCEPT_SECONDS = 2.0
WINE_ACCEPT_SECONDS = 8.0
# Only guards against a hang: refusals are timed and printed, never judged on time.
HANG_SECONDS = 60.0
OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}


@dataclass
class Expect:
    status: int | None  # None: still running, i.e. the event loop was reached
    stderr: str  # a regular expression the whole of stderr must match


ACCEPTED = Expect(None, "")
DECODE_ERROR = Expect(2, r"error is [^\n]+\n")


def size_error(pixels):
    return Expect(2, re.escape(f"the window icon must be 200 x 200 (40000 pixels), "
                               f"found {pixels} pixels") + "\n")


def pil_png(mode, size, colour, format="PNG"):
    out = BytesIO()
    Image.new(mode, size, colour).save(out, format)
    return out.getvalue()


def truncated_png():
    # Noise keeps the compressed data large, so the cut falls inside it.
    noise = random.Random(0).randbytes(200 * 200 * 4)
    out = BytesIO()
    Image.frombytes("RGBA", (200, 200), noise).save(out, "PNG")
    whole = out.getvalue()
    return whole[: len(whole) // 2]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def raw_png(width, height, bit_depth, colour_type, pixel_rows):
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixel_rows)) + chunk(b"IEND", b""))


def sixteen_bit_png(colour_type):
    channels = {2: 3, 4: 2, 6: 4}[colour_type]
    rows = b"".join(
        b"\0" + struct.pack(f">{200 * channels}H",
                            *[(x * 327 + y * 97 + c * 9000) % 65536
                              for x in range(200) for c in range(channels)])
        for y in range(200))
    return raw_png(200, 200, 16, colour_type, rows)


def bomb_png():
    # The header alone declares 900 million pixels; the data is a few bytes.
    return raw_png(30000, 30000, 8, 6, bytes(64))


def unused_display():
    number = 87
    while (Path(f"/tmp/.X{number}-lock").exists()
           or Path(f"/tmp/.X11-unix/X{number}").exists()):
        number += 1
    return f":{number}"


@dataclass
class Case:
    name: str
    icon: Callable[[], bytes] | None  # makes the file; None: no image folder at all
    expect: Expect
    env: dict = field(default_factory=lambda: OFFSCREEN)
    on_windows: bool = True  # Windows has no start without a display


CASES = [
    Case("no image folder, icon beside the executable", None, DECODE_ERROR),
    Case("empty file", lambda: b"", DECODE_ERROR),
    Case("PNG cut in half", truncated_png, DECODE_ERROR),
    Case("JPEG named 200x200.png", lambda: pil_png("RGB", (200, 200), "red", "JPEG"),
         DECODE_ERROR),
    Case("199 x 200", lambda: pil_png("RGBA", (199, 200), "blue"), size_error(199 * 200)),
    Case("200 x 199", lambda: pil_png("RGBA", (200, 199), "blue"), size_error(200 * 199)),
    Case("100 x 400", lambda: pil_png("RGBA", (100, 400), "blue"), ACCEPTED),
    Case("grey (L)", lambda: pil_png("L", (200, 200), 128), ACCEPTED),
    Case("grey and alpha (LA)", lambda: pil_png("LA", (200, 200), (128, 200)), ACCEPTED),
    Case("RGB", lambda: pil_png("RGB", (200, 200), (10, 120, 230)), ACCEPTED),
    Case("RGBA", lambda: pil_png("RGBA", (200, 200), (10, 120, 230, 100)), ACCEPTED),
    Case("16-bit grey (I;16)", lambda: pil_png("I;16", (200, 200), 40000), ACCEPTED),
    Case("16-bit grey and alpha", lambda: sixteen_bit_png(4), ACCEPTED),
    Case("16-bit RGB", lambda: sixteen_bit_png(2), ACCEPTED),
    Case("16-bit RGBA", lambda: sixteen_bit_png(6), ACCEPTED),
    Case("30000 x 30000 bomb", bomb_png, size_error(30000 * 30000)),
    Case("no display", lambda: pil_png("RGBA", (200, 200), "green"),
         Expect(1, r"(?s)Error: .+"),
         {"QT_QPA_PLATFORM": "xcb", "DISPLAY": unused_display()}, on_windows=False),
]


@dataclass
class Program:
    executable: Path
    wine: bool

    def command(self, executable=None):
        executable = str(executable or self.executable)
        return ["wine", executable] if self.wine else [executable]

    def copy_beside(self, folder):
        """A copy of the program in folder, with its icon beside it, not in the working directory."""
        if self.wine:
            # The laid-out Windows folder holds image/ beside yarvo.exe already.
            shutil.copytree(self.executable.parent, folder)
            return folder / self.executable.name
        (folder / "image").mkdir(parents=True)
        shutil.copy(REPO_ICON, folder / "image" / "200x200.png")
        return shutil.copy(self.executable, folder / "yarvo")


def run(command, cwd, env, expect, accept_seconds):
    """Returns (exit status or None if still running, stderr, seconds)."""
    with tempfile.TemporaryFile() as stderr:
        started = time.monotonic()
        process = subprocess.Popen(command, cwd=cwd, env={**os.environ, **env},
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=stderr)
        try:
            status = process.wait(accept_seconds if expect.status is None else HANG_SECONDS)
        except subprocess.TimeoutExpired:
            status = None
            process.kill()
            process.wait()
        seconds = time.monotonic() - started
        stderr.seek(0)
        return status, stderr.read().decode(errors="replace"), seconds


def check(case, program, folder):
    command = program.command()
    if case.icon is None:
        command = program.command(program.copy_beside(folder / "bin"))
        cwd = folder / "elsewhere"
        cwd.mkdir()
    else:
        (folder / "image").mkdir()
        (folder / "image" / "200x200.png").write_bytes(case.icon())
        cwd = folder
    env = {} if program.wine else case.env
    accept_seconds = WINE_ACCEPT_SECONDS if program.wine else ACCEPT_SECONDS
    status, stderr, seconds = run(command, cwd, env, case.expect, accept_seconds)
    if program.wine:
        # Windows writes its line breaks to a text stream as CR LF.
        stderr = stderr.replace("\r\n", "\n")
    passed = status == case.expect.status and re.fullmatch(case.expect.stderr, stderr)
    if status is None:
        outcome = "still running"
    else:
        outcome = f"exit {status} after {seconds:.3f} s"
    if stderr:
        outcome += ", stderr " + repr(stderr)
    return bool(passed), outcome


def main():
    wine = sys.argv[1] == "--wine"
    program = Program(Path(sys.argv[-1]).resolve(), wine)
    cases = [case for case in CASES if case.on_windows or not wine]
    failed = 0
    for case in cases:
        with tempfile.TemporaryDirectory(prefix="yarvo-icon-") as folder:
            passed, outcome = check(case, program, Path(folder))
        failed += not passed
        print(f"{'ok' if passed else 'FAIL':4} {case.name}: {outcome}")
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
