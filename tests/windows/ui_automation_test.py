#!/usr/bin/python3
"""Reads the real yarvo.exe under Wine, inside wine-session.sh, as a screen
reader's UI Automation client does (uia_client.c, built here with MinGW-w64):
the window's root element is Qt's, a window named by the title; the program
still answers a press after those reads; and the root's name follows the
title once the press has answered question 1. Wine 8 can show no more than
the root (see docs/accessibility.md).

Usage: ui_automation_test.py FOLDER WORK   (FOLDER: the laid-out yarvo.exe)
"""
import queue
import subprocess
import sys
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
import drive  # noqa: E402
from checking import WAIT_SECONDS, Wrong, expect, run, wait_until  # noqa: E402

TITLE = drive.FIRST_TITLE
NEXT_TITLE = drive.TITLE + f"第2-{drive.QUESTIONS}道测试题"
WINDOW_CONTROL_TYPE = 50032


class Client:
    """The UIA client, with its lines read on a thread of their own: a read
    that hangs inside Wine must fail the test, not stop it."""

    def __init__(self, executable):
        self.process = subprocess.Popen(["wine", str(executable), TITLE], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line.decode("utf-8", "replace").rstrip("\r\n"))
        self.lines.put(None)

    def line(self, starting):
        try:
            line = self.lines.get(timeout=WAIT_SECONDS)
        except queue.Empty:
            raise Wrong(f"the client read no {starting!r} within {WAIT_SECONDS} s")
        expect(line is not None and line.startswith(starting + " "),
               f"the client wrote {line!r}, not the {starting}")
        return line[len(starting) + 1:]

    def again(self):
        self.process.stdin.write(b"\n")
        self.process.stdin.flush()

    def close(self):
        self.process.kill()
        self.process.wait()


def main():
    folder, work = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    work.mkdir(parents=True, exist_ok=True)
    client_exe = work / "uia_client.exe"
    subprocess.run(["x86_64-w64-mingw32-gcc", "-std=c11", "-Wall", "-Wextra", "-Werror",
                    "-municode", "-O2", "-o", str(client_exe),
                    str(Path(__file__).with_name("uia_client.c")), "-lole32", "-loleaut32"],
                   check=True)

    program = subprocess.Popen(["wine", "yarvo.exe"], cwd=folder, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    client = None
    try:
        window = wait_until(lambda: drive.window_id(TITLE), "the program opened its window")
        client = Client(client_exe)
        control_type = client.line("control type")
        expect(control_type == str(WINDOW_CONTROL_TYPE),
               f"the root's control type is {control_type}, not Window ({WINDOW_CONTROL_TYPE})")
        name = client.line("name")
        expect(name == TITLE, f"the root is named {name!r}, not the title {TITLE!r}")
        framework = client.line("framework")
        expect(framework == "Qt", f"the root's framework is {framework!r}, not Qt")
        print(f"ok   the root element: control type Window ({control_type}), named {name!r}, "
              f"framework {framework}")

        answered = subprocess.run(["/usr/bin/python3", drive.__file__, window, "answer"],
                                  capture_output=True, text=True, timeout=WAIT_SECONDS)
        expect(answered.returncode == 0,
               f"after those reads a press answers nothing: {answered.stdout}{answered.stderr}")
        print("ok   after those reads the program answers a press on option A")

        client.again()
        name = client.line("name")
        expect(name == NEXT_TITLE, f"after the answer the root is named {name!r}, not {NEXT_TITLE!r}")
        print(f"ok   the root's name follows the title: {name!r}")
    finally:
        if client:
            client.close()
        program.kill()
        program.wait()


if __name__ == "__main__":
    run(main)
