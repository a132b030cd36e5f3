#!/usr/bin/python3
"""Unpacks yarvo-1.0.0-win64.zip into a Chinese-named folder of the user's and
checks its files and licences; installs yarvo-1.0.0-setup.exe silently under Wine,
inside wine-session.sh, for a user whose profile folder may hold Chinese
characters (USER), and checks the installed files and licences, the Start-menu
shortcut and the Uninstall key; starts the installed program from the
shortcut's folder and checks its about picture; checks that neither setup nor
uninstall changes anything while Yarvo runs; installs again over a folder
holding a file of the user's own; then uninstalls silently and checks that
nothing of it is left but that file.

Usage: installer_test.py SETUP ZIP FOLDER WORK   (FOLDER: the laid-out program,
       WORK: a folder for the screenshots)
"""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

NAME = "Yarvo 职业性格测试"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Yarvo"
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
import drive  # noqa: E402
from checking import expect, run, wait_until  # noqa: E402

TITLE = drive.FIRST_TITLE
REPOSITORY = Path(__file__).resolve().parents[2]
# Qt's bundled libraries that the notice must name, as their attributions do.
QT_PARTS = ("Freetype 2", "HarfBuzz", "LibPNG", "Data Compression Library (zlib)", "PCRE2",
            "Efficient Binary-Decimal and Decimal-Binary Conversion Routines", "TinyCBOR",
            "Adobe Glyph List For New Fonts")
SOURCES = "yarvo-1.0.0-sources.tar"


def wine(*arguments, check=True):
    return subprocess.run(["wine", *arguments], check=check, capture_output=True,
                          stdin=subprocess.DEVNULL)


def profile_folders():
    """The Windows and the Unix path of the user's %LOCALAPPDATA% and %APPDATA%.
    The user's name may be Chinese, and Wine writes it in the console's code
    page, so the paths are made from the prefix's folders, not asked of cmd."""
    users = Path(os.environ["WINEPREFIX"]) / "drive_c" / "users"
    user = os.environ.get("USER", "")
    expect((users / user).is_dir(), f"no profile folder for {user!r} in {users}")
    windows = f"C:\\users\\{user}\\AppData"
    return ((windows + "\\Local", users / user / "AppData" / "Local"),
            (windows + "\\Roaming", users / user / "AppData" / "Roaming"))


def files(folder):
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file())


def ansi_code_page():
    """Windows' ANSI code page, which Wine takes from the locale: 936 for zh_CN."""
    listed = wine("reg", "query", r"HKLM\System\CurrentControlSet\Control\Nls\CodePage",
                  "/v", "ACP").stdout.decode("ascii", "replace")
    return "cp" + re.search(r"ACP\s+REG_SZ\s+(\d+)", listed).group(1)


def shortcut(path):
    """The target and the working directory of a shell link (.lnk) file; a
    target without its Unicode form is in the ANSI code page."""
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
        target = data[at + base:data.index(b"\0", at + base)].decode(ansi_code_page())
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


def package_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                          capture_output=True, text=True).stdout


def feedback_address():
    header = (REPOSITORY / "ui" / "about_panel.hpp").read_text(encoding="utf-8")
    return re.search(r'feedback_address = "([^"]+)"', header)[1]


def source_dsc(package):
    """The .dsc of the Debian source package a binary package is built from."""
    return subprocess.run(["dpkg-query", "-W", "-f=${source:Package}_${source:Version}.dsc",
                           package], check=True, capture_output=True, text=True).stdout


def notices():
    """What each text in licenses/ must say, beyond the checks of its form."""
    qt = package_version("qt6-base-dev-tools")
    gcc = re.search(r"(gcc-\d+) \(= ([^)]+)\)", subprocess.run(
        ["dpkg-query", "-W", "-f=${Built-Using}", "gcc-mingw-w64-x86-64-posix-runtime"],
        check=True, capture_output=True, text=True).stdout)
    return {
        # Qt's entry point, linked into yarvo.exe, under the BSD-3-Clause with Qt's copyright.
        "Qt-entry-point.txt": ("yarvo.exe", "WinMain", "libQt6EntryPoint.a",
                               "src/entrypoint/qtentrypoint_win.cpp",
                               "takes it under the BSD-3-Clause licence",
                               "Copyright (C) 2019 The Qt Company Ltd.",
                               "Redistribution and use in source and binary forms",
                               "Neither the name of the copyright holder"),
        # Where the Qt DLLs and their source come from, and the steps that rebuild them.
        "Qt-source.txt": (f"qt6-base {qt}", "Qt 的来源", "-optimize-size",
                          "Copyright (C) 2022 The Qt Company Ltd.",
                          f"{SOURCES}, published beside this download, holds qt6-base_{qt}.dsc",
                          f"https://snapshot.debian.org/package/qt6-base/{qt}/",
                          f"dpkg-source --skip-patches -x qt6-base_{qt}.dsc src",
                          "patch -d src -p1", "qt-build/scripts/build-qt-windows",
                          f"qt6-base-dev-tools {qt}", f"qt6-base-dev {qt}", "dpkg-dev\n    patch",
                          "binutils-mingw-w64-x86-64 " + package_version("binutils-mingw-w64-x86-64"),
                          "mingw-w64-x86-64-dev " + package_version("mingw-w64-x86-64-dev"),
                          "g++-mingw-w64-x86-64-posix " + package_version("g++-mingw-w64-x86-64-posix"),
                          "cmake " + package_version("cmake"),
                          "ninja-build " + package_version("ninja-build"),
                          "SOURCE_DATE_EPOCH=", "x86_64-w64-mingw32-strip",
                          "byte for byte the DLLs shipped"),
        # The toolchain's runtime DLLs and its code built into every file.
        "MinGW-w64-runtime.txt": ("libstdc++-6.dll", "libgcc_s_seh-1.dll",
                                  "GCC RUNTIME LIBRARY EXCEPTION", "libwinpthread-1.dll",
                                  "Permission is hereby granted", "License: ZPL-2.1",
                                  "2. Redistributions in binary form must reproduce",
                                  "Files: mingw-w64-crt/gdtoa/*", "License: Lucent",
                                  "Copyright (c) 2021 The fast_float authors",
                                  "Copyright 2018 Ulf Adams",
                                  "Yarvo takes it under the Boost Software License 1.0",
                                  "Boost Software License - Version 1.0",
                                  "libstdc++-6.dll holds GCC's demangler of C++ names, "
                                  "cp-demangle.c of libiberty",
                                  "unlimited permission to link the compiled version of this file",
                                  f"{SOURCES}, published beside this download",
                                  source_dsc("gcc-mingw-w64-x86-64-posix-runtime"),
                                  f"{gcc[1]}_{gcc[2]}.dsc", source_dsc("mingw-w64-x86-64-dev")),
        # The installers' stub and its LZMA decoder.
        # The installers' stub, its LZMA decoder and plug-in, and their source.
        "NSIS.txt": ("yarvo-1.0.0-setup.exe", "uninstall.exe", "remove.exe", "License: Zlib",
                     "Files: Source/7zip/*", "Igor Pavlov",
                     "Special exception for LZMA compression module",
                     "They also carry System.dll, NSIS's System plug-in",
                     "Files: Contrib/System/Source/Call.S", "License: Expat",
                     "System.dll was built by Debian with MinGW-w64",
                     "Files: mingw-w64-crt/crt/*", f"{SOURCES}, published beside this download",
                     source_dsc("nsis")),
    }


def check_licenses(folder, where):
    """The licences folder beside yarvo.exe: ours, Qt's LGPL and the GPL it
    builds on, a notice of every Qt DLL shipped naming Qt's bundled parts,
    FreeType's credit and the licence taken, the notices of Qt's entry point,
    of the toolchain's code in each file and of NSIS with its plug-in, the
    scripts that build Qt, how to rebuild the very DLLs shipped, and where
    each source is, with no mailbox that receives no mail."""
    licenses = folder / "licenses"
    read = lambda name: (licenses / name).read_text(encoding="utf-8-sig")
    expect((licenses / "LICENSE.txt").read_bytes() == (REPOSITORY / "LICENSE").read_bytes(),
           f"{where}: licenses/LICENSE.txt is not the repository's LICENSE")
    for name, title in (("LGPL-3.0.txt", "GNU LESSER GENERAL PUBLIC LICENSE"),
                        ("GPL-3.0.txt", "GNU GENERAL PUBLIC LICENSE")):
        expect(re.match(rf"\s*{title}\s+Version 3,", read(name)), f"{where}: {name} is not its text")
    notice = read("Qt-third-party.txt")
    shipped = {str(p.relative_to(folder)) for p in folder.rglob("*.dll")
               if p.name.startswith("Qt6") or p.parent.name == "platforms"}
    covered = set(notice.splitlines()[0].split(" in ", 1)[1].split(", "))
    expect(shipped <= covered, f"{where}: the notice covers {sorted(covered)}, not all of "
           f"{sorted(shipped)}")
    entries = dict(re.findall(r"^\*{72}\n([^\n]+)\n(.*?)(?=^\*{72}$|\Z)", notice, re.M | re.S))
    for part in QT_PARTS:
        expect(any(name.startswith(part) for name in entries),
               f"{where}: the Qt notice doesn't name {part} (it names {list(entries)})")
    # Markdown is left out of the build, so its reader must be left out of the notice.
    expect(not any("md4c" in name.lower() for name in entries), f"{where}: the notice names md4c")
    # FreeType's licence asks for its credit with the year filled in, and is one of two.
    freetype = " ".join(entries["Freetype 2"].split())
    expect(re.search(r"Portions of this software are copyright © \d{4} The FreeType Project "
                     r"\(www\.freetype\.org\)\. All rights reserved\.", freetype),
           f"{where}: FreeType's entry lacks its credit sentence with the year")
    for name in ("Freetype 2", "Anti-aliasing rasterizer from FreeType 2"):
        expect("Yarvo takes it under the FreeType License (FTL" in " ".join(entries[name].split()),
               f"{where}: the entry {name!r} doesn't say which of its licences is taken")
    # Compared with their lines joined, as the texts wrap their sentences.
    joined = lambda text: " ".join(text.split())
    for name, texts in notices().items():
        text = joined(read(name))
        for wanted in texts:
            expect(joined(wanted) in text, f"{where}: {name} doesn't say {wanted!r}")
    # No text sends its reader to a mailbox that receives no mail.
    for text in licenses.rglob("*.txt"):
        expect(feedback_address() not in text.read_text(encoding="utf-8-sig"),
               f"{where}: {text.name} names {feedback_address()}")
    # Step 5 of Qt-source.txt gives the very DLLs shipped.
    listed = dict((name, digest) for digest, name in
                  re.findall(r"^ +([0-9a-f]{64})  (\S+\.dll)$", read("Qt-source.txt"), re.M))
    for dll in shipped:
        digest = hashlib.sha256((folder / dll).read_bytes()).hexdigest()
        expect(listed.get(Path(dll).name) == digest,
               f"{where}: Qt-source.txt gives {Path(dll).name} the SHA-256 "
               f"{listed.get(Path(dll).name)}, and the one shipped has {digest}")
    # The scripts that build Qt, as they are, with every file they source.
    build = licenses / "qt-build"
    script = build / "scripts" / "build-qt-windows"
    sourced = re.findall(r'^source "\$root/(.+)"$', script.read_text(encoding="utf-8"), re.M)
    for name in ["scripts/build-qt-windows", "cmake/mingw-w64.cmake", *sourced]:
        expect((build / name).is_file() and (build / name).read_bytes() ==
               (REPOSITORY / name).read_bytes(), f"{where}: licenses/qt-build/{name} is not ours")
    print(f"ok   {where}: licenses/ holds ours, the LGPL-3.0 and GPL-3.0, the notice of "
          f"{len(entries)} parts of Qt in {', '.join(sorted(shipped))} with FreeType's credit, "
          f"those of Qt's entry point, the toolchain's code and NSIS, the script that builds "
          f"Qt with the files it sources ({', '.join(sourced)}), its rebuilding steps giving the "
          f"DLLs shipped, and where each source is")


def unpacked_zip(archive, downloads):
    """Unpacks the zip as Windows' Extract All does, its one folder into downloads."""
    with zipfile.ZipFile(archive) as opened:
        opened.extractall(downloads)
        top = {name.split("/")[0] for name in opened.namelist()}
    expect(len(top) == 1, f"the zip holds {sorted(top)}, not one folder")
    return downloads / top.pop()


def snapshot(folder):
    """Every file under folder with its size and modification time."""
    return {str(p.relative_to(folder)): (p.stat().st_size, p.stat().st_mtime_ns)
            for p in folder.rglob("*") if p.is_file()}


def shortcuts(programs):
    return sorted(p.name for p in programs.glob("*.lnk"))


def uninstall_entries():
    """The names of the current user's Uninstall subkeys."""
    listed = wine("reg", "query", UNINSTALL_KEY.rsplit("\\", 1)[0], check=False)
    keys = re.findall(r"\\Uninstall\\([^\r\n\\]+)", listed.stdout.decode("utf-8", "replace"))
    return sorted(keys)


def start(executable, folder):
    return subprocess.Popen(["wine", str(executable)], cwd=folder, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(program):
    program.kill()
    program.wait()
    wait_until(lambda: not drive.window_id(TITLE), "the program's window closed")


def about_panel(executable, folder, picture):
    """Starts the program in folder and saves its about panel as picture."""
    program = start(executable, folder)
    try:
        window = wait_until(lambda: drive.window_id(TITLE), f"{executable} opened its window")
        subprocess.run(["/usr/bin/python3", drive.__file__, window, "about", "light",
                        str(picture)], check=True)
    finally:
        stop(program)


def main():
    setup, archive = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    laid_out, work = Path(sys.argv[3]).resolve(), Path(sys.argv[4]).resolve()
    work.mkdir(parents=True, exist_ok=True)
    (local, local_unix), (_, roaming_unix) = profile_folders()

    # A folder of the user's own: Wine links the profile's Downloads to the Unix home.
    unpacked = unpacked_zip(archive, local_unix.parent.parent / "下载")
    expect(files(unpacked) == files(laid_out),
           f"the zip holds {files(unpacked)}, laid out {files(laid_out)}")
    check_licenses(unpacked, "the zip")

    folder, folder_unix = local + r"\Programs\Yarvo", local_unix / "Programs" / "Yarvo"
    programs = roaming_unix / "Microsoft/Windows/Start Menu/Programs"
    link = programs / f"{NAME}.lnk"
    installed = sorted(files(laid_out) + ["remove.exe", "uninstall.exe"])

    wine(str(setup), "/S")
    wait_until(lambda: (folder_unix / "uninstall.exe").exists(), "the installer finished")
    expect(files(folder_unix) == installed,
           f"installed {files(folder_unix)}, laid out {files(laid_out)}")
    print(f"ok   installed into {folder} without administrator rights: "
          f"{len(files(folder_unix))} files")
    check_licenses(folder_unix, "the install")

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

    # Started from the shortcut's folder, under a profile with Chinese
    # characters: the about picture is the one the program shows from an ASCII
    # folder.
    about_panel(target, folder_unix, work / "about-installed.png")
    ascii_unix = Path(os.environ["WINEPREFIX"]) / "drive_c" / "ascii" / "Yarvo"
    shutil.copytree(laid_out, ascii_unix)
    about_panel(r"C:\ascii\Yarvo\yarvo.exe", ascii_unix, work / "about-ascii.png")
    same = subprocess.run(["compare", "-metric", "AE", str(work / "about-installed.png"),
                           str(work / "about-ascii.png"), "null:"], capture_output=True, text=True)
    expect(same.stderr.strip() == "0", f"the installed program's about panel differs from the one "
           f"started in C:\\ascii\\Yarvo ({same.stderr.strip()} pixels; see {work})")
    print(f"ok   the installed program opens its window from {folder} and shows the about picture")

    before = snapshot(folder_unix)
    program = start(target, folder_unix)
    try:
        wait_until(lambda: drive.window_id(TITLE), "the installed program opened its window")
        status = wine(str(folder_unix / "uninstall.exe"), "/S", check=False).returncode
        expect(status != 0, "uninstall.exe /S exited with status 0 while Yarvo runs")
        status_setup = wine(str(setup), "/S", check=False).returncode
        expect(status_setup != 0, "setup.exe /S exited with status 0 while Yarvo runs")
        # Whatever they might have started has had time to act.
        time.sleep(3)
        expect(snapshot(folder_unix) == before, "a file changed while Yarvo runs")
        expect(link.exists(), "the shortcut went while Yarvo runs")
        expect(registry_values(UNINSTALL_KEY) == values, "the Uninstall key changed while Yarvo runs")
    finally:
        stop(program)
    print(f"ok   while Yarvo runs, uninstall.exe /S exits with {status} and setup.exe /S with "
          f"{status_setup}, and every file, the shortcut and the key stay")

    own = folder_unix / "我的笔记.txt"
    own.write_text("mine")
    wine(str(setup), "/S")
    wait_until(lambda: (folder_unix / "uninstall.exe").exists(), "the second install finished")
    expect(files(folder_unix) == sorted(installed + [own.name]),
           f"installed twice: {files(folder_unix)}")
    expect(shortcuts(programs) == [link.name], f"shortcuts after two installs: {shortcuts(programs)}")
    expect(uninstall_entries() == ["Yarvo"], f"Uninstall entries: {uninstall_entries()}")
    expect(registry_values(UNINSTALL_KEY) == values, "the second install wrote another key")
    print(f"ok   installed again over the first: one copy of each file, {own.name} of the user's "
          f"kept, one shortcut, one Uninstall entry")

    # The uninstaller runs on from a copy of itself, so wait for what it does.
    wine(str(folder_unix / "uninstall.exe"), "/S")
    wait_until(lambda: list(folder_unix.rglob("*")) == [own],
               "the uninstaller removed the installed files and folders")
    expect(not link.exists(), "the shortcut is still there")
    wait_until(lambda: registry_values(UNINSTALL_KEY) is None, "the Uninstall key is gone")
    print(f"ok   uninstalled: no file, folder (licenses/ among them), shortcut or Uninstall key "
          f"is left, only {own.name}")


if __name__ == "__main__":
    run(main)
