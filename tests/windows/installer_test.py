#!/usr/bin/python3
"""Installs yarvo-1.0.0-setup.exe silently under Wine, inside wine-session.sh,
and checks the installed files, the Start-menu shortcut and the Uninstall key;
starts the installed program from the shortcut's folder; then uninstalls it
silently and checks that nothing of it is left.

Usage: installer_test.py SETUP FOLDER   (FOLDER: the laid-out program)
"""
import re
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

NAME = "Yarvo 职业性格测试"
TITLE = "yarvo职业性格测试 1.0  第1-91道测试题"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Yarvo"
WAIT_SECONDS = 30


class Wrong(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Wrong(message)


def wine(*arguments, check=True):
    return subprocess.run(["wine", *arguments], check=check, capture_output=True,
                          stdin=subprocess.DEVNULL)


def windows_folder(variable):
    """The Windows and the Unix path of a folder such as %LOCALAPPDATA%."""
    path = wine("cmd", "/c", f"echo %{variable}%").stdout.decode().strip()
    unix = subprocess.run(["winepath", "-u", path], check=True, capture_output=True,
                          text=True).stdout.strip()
    return path, Path(unix)


def files(folder):
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file())


def shortcut(path):
    """The target and the working directory of a shell link (.lnk) file."""
    data = path.read_bytes()
    expect(data[:4] == b"\x4c\0\0\0", f"{path.name} is not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # an item id list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    expect(flags & 0x2, f"{path.name} has no link info, so no target path")
    info_size, header_size, _, _, base = struct.unpack_from("<5I", data, at)
    if header_size >= 0x24:
        unicode_base = struct.unpack_from("<I", data, at + 28)[0]
        end = data.index(b"\0\0", at + unicode_base)
        end += (end - at - unicode_base) % 2
        target = data[at + unicode_base:end].decode("utf-16-le")
    else:
        target = data[at + base:data.index(b"\0", at + base)].decode("latin-1")
    at += info_size
    strings = {}
    wide = flags & 0x80
    for bit, name in ((0x4, "name"), (0x8, "relative path"), (0x10, "working dir"),
                      (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            size = count * (2 if wide else 1)
            text = data[at + 2:at + 2 + size].decode("utf-16-le" if wide else "latin-1")
            strings[name] = text.rstrip("\0")  # Wine counts the terminating NUL
            at += 2 + size
    return target, strings.get("working dir")


def registry_values(key):
    """The values of a registry key, or None when it does not exist."""
    with tempfile.TemporaryDirectory() as folder:
        exported = Path(folder) / "key.reg"
        if wine("reg", "export", key, str(exported), "/y", check=False).returncode:
            return None
        text = exported.read_bytes().decode("utf-16").replace("\r\n", "\n")
    unescape = lambda text: re.sub(r"\\(.)", r"\1", text)
    return {unescape(name): unescape(value)
            for name, value in re.findall(r'^"((?:[^"\\]|\\.)*)"="((?:[^"\\]|\\.)*)"$', text, re.M)}


def wait_until(condition, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while not condition():
        expect(time.monotonic() < deadline, f"{what} within {WAIT_SECONDS} s")
        time.sleep(0.2)


def window_titled(title):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], check=True, capture_output=True,
                          text=True).stdout
    return f'"{title}"' in tree


def main():
    setup, laid_out = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    local, local_unix = windows_folder("LOCALAPPDATA")
    _, roaming_unix = windows_folder("APPDATA")
    folder, folder_unix = local + r"\Programs\Yarvo", local_unix / "Programs" / "Yarvo"
    link = roaming_unix / "Microsoft/Windows/Start Menu/Programs" / f"{NAME}.lnk"

    wine(str(setup), "/S")
    wait_until(lambda: (folder_unix / "uninstall.exe").exists(), "the installer finished")
    expect(files(folder_unix) == sorted(files(laid_out) + ["uninstall.exe"]),
           f"installed {files(folder_unix)}, laid out {files(laid_out)}")
    print(f"ok   installed into {folder} without administrator rights: "
          f"{len(files(folder_unix))} files")

    expect(link.exists(), f"no Start-menu shortcut {link.name}")
    target, working_dir = shortcut(link)
    expect(target.lower() == (folder + r"\yarvo.exe").lower(), f"the shortcut runs {target}")
    expect((working_dir or "").lower() == folder.lower(), f"the shortcut starts in {working_dir!r}")
    print(f"ok   the shortcut {link.name} runs {target}, starting in {working_dir}")

    values = registry_values(UNINSTALL_KEY)
    expect(values is not None, f"no {UNINSTALL_KEY}")
    wanted = {"DisplayName": NAME, "DisplayVersion": "1.0.0", "Publisher": "Yarvo Studio",
              "DisplayIcon": folder + r"\yarvo.exe,0",
              "UninstallString": f'"{folder}\\uninstall.exe"'}
    for name, value in wanted.items():
        expect(values.get(name) == value, f"{name} is {values.get(name)!r}, not {value!r}")
    print(f"ok   {UNINSTALL_KEY}: {', '.join(f'{k} {v}' for k, v in wanted.items())}")

    program = subprocess.Popen(["wine", target], cwd=folder_unix, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: window_titled(TITLE), "the installed program opened its window")
    finally:
        program.kill()
        program.wait()
    print("ok   the installed program opens its window")

    # The uninstaller runs on from a copy of itself, so wait for what it does.
    wine(str(folder_unix / "uninstall.exe"), "/S")
    wait_until(lambda: not folder_unix.exists(), "the uninstaller removed the install folder")
    expect(not link.exists(), "the shortcut is still there")
    wait_until(lambda: registry_values(UNINSTALL_KEY) is None, "the Uninstall key is gone")
    print("ok   uninstalled: no file, shortcut or Uninstall key is left")


if __name__ == "__main__":
    try:
        main()
    except Wrong as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        sys.exit(1)
