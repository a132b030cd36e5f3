#!/usr/bin/python3
"""The check scripts/build-windows makes of the code linked into the shipped
files, on the real unstripped yarvo.exe and libstdc++-6.dll and the stripped
NSIS plug-ins: it passes with
the laid-out licenses/, and stops, naming the part, when the words of one
notice are gone from it.

Usage: linked_code_test.py FOLDER EXECUTABLE   (FOLDER: the laid-out program,
       EXECUTABLE: the unstripped yarvo.exe it was laid out from)

The installers' plug-ins are checked too, as makensis names them.
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
from checking import expect, run  # noqa: E402

REPOSITORY = Path(__file__).resolve().parents[2]
CHECK = REPOSITORY / "scripts" / "lib" / "linked_code.py"
LIBSTDCXX = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll"

# The words taken out of licenses/, and the part the check must then name.
CASES = (
    ("qtentrypoint_win.cpp", "yarvo.exe holds Qt's entry point"),
    ("Files: mingw-w64-crt/gdtoa/*", "mingw-w64-crt/gdtoa/"),
    ("Files: *", "yarvo.exe holds MinGW-w64's"),
    ("libgcc", "yarvo.exe holds GCC's libgcc"),
    ("fast_float", "libstdc++-6.dll holds fast_float"),
    ("Ryu", "libstdc++-6.dll holds Ryu"),
    ("cp-demangle.c", "libstdc++-6.dll holds libiberty's cp-demangle.c"),
    # The start-up code of a stripped plug-in, whose paragraph yarvo.exe doesn't need.
    ("Files: mingw-w64-crt/crt/*", "System.dll holds MinGW-w64's"),
)


def plugins():
    """The installers' plug-ins as NAME=FILE, as scripts/build-windows finds them."""
    listed = subprocess.run(["bash", "-c", 'source "$1" && nsis_plugins', "plugins",
                             str(REPOSITORY / "scripts" / "lib" / "package-windows.sh")],
                            check=True, capture_output=True, text=True).stdout.split()
    expect(any(p.startswith("System.dll=") for p in listed), f"the plug-ins are {listed}")
    return listed


def check(licenses, executable, carried):
    return subprocess.run(["/usr/bin/python3", str(CHECK), str(licenses),
                           f"yarvo.exe={executable}", f"libstdc++-6.dll={LIBSTDCXX}", *carried],
                          capture_output=True, text=True)


def main():
    folder, executable = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    carried = plugins()
    passed = check(folder / "licenses", executable, carried)
    expect(passed.returncode == 0, f"the laid-out licenses/ fail the check: {passed.stderr}")
    for words, named in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            licenses = Path(scratch) / "licenses"
            shutil.copytree(folder / "licenses", licenses)
            for text in licenses.rglob("*.txt"):
                text.write_text(text.read_text(encoding="utf-8-sig").replace(words, ""),
                                encoding="utf-8")
            failed = check(licenses, executable, carried)
        expect(failed.returncode == 1 and named in failed.stderr,
               f"without {words!r} the check exits with {failed.returncode} and says "
               f"{failed.stderr.strip()!r}, not that {named}")
    print(f"ok   the linked-code check passes the laid-out licenses/ and names the part whose "
          f"notice is gone in each of {len(CASES)} cases")


if __name__ == "__main__":
    run(main)
