#!/usr/bin/python3
"""The archive of the sources published beside the downloads: it holds each
Debian source package that a text in licenses/ names and no other, every
.dsc matches the files it lists and SHA256SUMS every file, and its qt-build/
is the one in licenses/. The unpack, patch and hash steps of Qt-source.txt,
run as written in the unpacked archive, give the tree Qt for Windows was
built from. A deb-src twin of a classic sources.list reads as apt's sources,
and a pinned package version the archive no longer has stops the install
with a message naming it.

Where the registry didn't serve every file of the sources, the packaging made
no archive and said what was missing: the steps then run on the Qt source
fetched as scripts/build-qt-windows fetches it, and the test ends skipped
(status 77), naming the missing files.

Usage: sources_test.py FOLDER PACKAGES WORK   (FOLDER: the laid-out program,
       PACKAGES: the folder of the downloads, WORK: an empty folder to use)
"""
import hashlib
import re
import shutil
import subprocess
import sys
import tarfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
from checking import expect, run  # noqa: E402

REPOSITORY = Path(__file__).resolve().parents[2]
QT_SOURCE = REPOSITORY / "scripts" / "lib" / "qt-source.sh"
ARCHIVE = "yarvo-1.0.0-sources.tar"
SKIPPED = 77


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def dsc_files(dsc):
    """The files a .dsc lists, with their SHA-256."""
    text = dsc.read_text(encoding="utf-8")
    block = re.search(r"^Checksums-Sha256:\n((?: .*\n)+)", text, re.M)[1]
    return {name: digest for digest, _, name in (line.split() for line in block.splitlines())}


def check_archive(archive, licenses, work):
    """Unpacks the archive into work and checks what it holds; returns its folder."""
    with tarfile.open(archive) as opened:
        members = opened.getmembers()
        tops = {m.name.split("/")[0] for m in members}
        expect(len(tops) == 1, f"{archive.name} holds {sorted(tops)}, not one folder")
        expect(all(m.uid == 0 and m.gid == 0 and m.mtime == members[0].mtime for m in members),
               f"{archive.name}'s entries differ in owner or time")
        opened.extractall(work)
    folder = work / tops.pop()
    texts = [text.read_text(encoding="utf-8-sig") for text in licenses.glob("*.txt")]
    named = {name for text in texts for name in re.findall(r"[\w.+~-]+_[\w.+~-]+\.dsc", text)}
    held = {p.name for p in folder.glob("*.dsc")}
    expect(named == held, f"the notices name {sorted(named)}, {archive.name} holds {sorted(held)}")
    for dsc in sorted(folder.glob("*.dsc")):
        for name, digest in dsc_files(dsc).items():
            expect((folder / name).is_file() and sha256(folder / name) == digest,
                   f"{name} is missing from {archive.name} or doesn't match {dsc.name}")
    sums = dict(reversed(line.split("  ", 1)) for line in
                (folder / "SHA256SUMS").read_text(encoding="utf-8").splitlines())
    files = sorted(str(p.relative_to(folder)) for p in folder.rglob("*")
                   if p.is_file() and p.name != "SHA256SUMS")
    expect(sorted(sums) == files, f"SHA256SUMS lists {sorted(sums)}, the archive holds {files}")
    for name, digest in sums.items():
        expect(sha256(folder / name) == digest, f"{name} doesn't match SHA256SUMS")
    build, ours = folder / "qt-build", licenses / "qt-build"
    listed = lambda top: sorted(str(p.relative_to(top)) for p in top.rglob("*") if p.is_file())
    expect(listed(build) == listed(ours) and
           all((build / n).read_bytes() == (ours / n).read_bytes() for n in listed(ours)),
           f"{archive.name}'s qt-build/ is not licenses/qt-build/")
    print(f"ok   {archive.name} holds the {len(held)} source packages the notices name "
          f"({', '.join(sorted(held))}), each matching its .dsc and SHA256SUMS, and qt-build/")
    return folder


def steps(text):
    """The commands of Qt-source.txt from unpacking the archive to the hash,
    and the hash the text says the last one prints."""
    lines = text.splitlines()
    commands = [(i, line.strip()[2:]) for i, line in enumerate(lines)
                if line.strip().startswith("$ ")]
    first = next(n for n, (_, c) in enumerate(commands) if c.startswith(f"tar -xf {ARCHIVE}"))
    last = next(n for n, (_, c) in enumerate(commands) if "sha256sum" in c)
    stated = lines[commands[last][0] + 1].strip()
    expect(re.fullmatch(r"[0-9a-f]{64}", stated), f"no hash after the hash command: {stated!r}")
    chosen = [c for _, c in commands[first:last + 1] if not c.startswith("apt-get source")]
    expect("--skip-patches" in chosen[1] and any(c.startswith("patch ") for c in chosen),
           f"the steps don't unpack without Debian's patches and then patch: {chosen}")
    return chosen, stated


def follow(commands, work):
    """Runs the commands in one shell in work, as a reader would type them."""
    return subprocess.run(["bash", "-ec", "\n".join(commands)], cwd=work, check=True,
                          capture_output=True, text=True).stdout.strip().splitlines()[-1]


def check_classic_twin(work):
    """A classic sources.list gets deb-src lines that apt reads."""
    etc, twin = work / "etc", work / "twin"
    etc.mkdir()
    twin.mkdir()
    (etc / "sources.list").write_text(
        "# the main archive\n"
        "deb http://deb.debian.org/debian bookworm main\n"
        "deb-src http://deb.debian.org/debian bookworm main\n"
        "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
        "http://deb.debian.org/debian-security bookworm-security main\n", encoding="ascii")
    subprocess.run(["bash", "-c", 'source "$1" && deb_src_twins "$2" "$3"', "twin",
                    str(QT_SOURCE), str(etc), str(twin)], check=True)
    wanted = ("deb-src http://deb.debian.org/debian bookworm main\n"
              "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
              "http://deb.debian.org/debian-security bookworm-security main\n")
    written = (twin / "debian-src.list").read_text(encoding="ascii")
    expect(written == wanted, f"the twin of a classic sources.list is {written!r}")
    (work / "lists" / "partial").mkdir(parents=True)
    uris = subprocess.run(["apt-get", "-o", "Dir::Etc::SourceList=/dev/null",
                           "-o", f"Dir::Etc::SourceParts={twin}",
                           "-o", f"Dir::State::Lists={work / 'lists'}", "update", "--print-uris"],
                          check=True, capture_output=True, text=True).stdout
    for suite in ("bookworm", "bookworm-security"):
        expect(f"dists/{suite}/main/source/Sources" in uris,
               f"apt reads no deb-src line of {suite} in the twin: {uris}")
    print("ok   a classic sources.list gets a deb-src twin, one line for each deb line, "
          "that apt reads")


def check_pin_gone():
    """A pinned version the archive no longer has stops the install, naming
    the package, that version and the ones the archive and the machine have."""
    installed = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "cmake"], check=True,
                               capture_output=True, text=True).stdout
    stopped = subprocess.run(
        ["bash", "-c", 'source "$1" && ensure_pinned_packages pins cmake=0.1-1', "pins",
         str(REPOSITORY / "scripts" / "lib" / "ensure-packages.sh")],
        capture_output=True, text=True)
    expect(stopped.returncode != 0 and "cmake 0.1-1" in stopped.stderr and
           f"installed: {installed}" in stopped.stderr,
           f"a pin the archive lacks gives status {stopped.returncode}: {stopped.stderr!r}")
    print(f"ok   a pin the archive lacks stops the install: {stopped.stderr.strip()}")


def main():
    folder, packages, work = (Path(a).resolve() for a in sys.argv[1:4])
    licenses = folder / "licenses"
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    check_classic_twin(work)
    check_pin_gone()

    text = (licenses / "Qt-source.txt").read_text(encoding="utf-8-sig")
    commands, stated = steps(text)
    prefix = Path(subprocess.run([str(REPOSITORY / "scripts" / "build-qt-windows")], check=True,
                                 capture_output=True, text=True).stdout.strip())
    recorded = (prefix / "source.sha256").read_text(encoding="ascii").strip()
    expect(stated == recorded, f"Qt-source.txt gives {stated}, the build recorded {recorded}")

    archive = packages / ARCHIVE
    unavailable = packages / "sources-unavailable.txt"
    steps_work = work / "steps"
    steps_work.mkdir()
    if archive.exists():
        check_archive(archive, licenses, work / "unpacked")
        (steps_work / ARCHIVE).symlink_to(archive)
        printed = follow(commands, steps_work)
    else:
        expect(unavailable.exists(), f"no {archive} and no {unavailable.name} saying why")
        version = re.search(r"apt-get source --download-only qt6-base=(\S+)", text)[1]
        subprocess.run(["bash", "-c", 'source "$1" && fetch_qt_source "$2" "$3"', "fetch",
                        str(QT_SOURCE), str(steps_work), version], check=True)
        printed = follow(commands[1:], steps_work)
    expect(printed == stated, f"the steps as written give the tree {printed}, not {stated}, "
           f"the one Qt was built from")
    ran = commands if archive.exists() else commands[1:]
    print(f"ok   the {len(ran)} unpack, patch and check steps of Qt-source.txt, as written, "
          f"give the tree Qt was built from (sha256 {stated[:12]}…)")
    shutil.rmtree(work)
    if not archive.exists():
        print(f"skipped: no {ARCHIVE} to check: {unavailable.read_text(encoding='utf-8').strip()}")
        sys.exit(SKIPPED)


if __name__ == "__main__":
    run(main)
