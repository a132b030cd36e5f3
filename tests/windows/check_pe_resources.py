"""Reads the header and resources of a Windows executable and checks what
yarvo.exe must carry: the GUI subsystem (no console window), the application
icon, the version information and the application manifest.

Usage: check_pe_resources.py EXECUTABLE
"""
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
from checking import Wrong, expect  # noqa: E402

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24
APPLICATION_ICON = 32512
PROCESS_MANIFEST = 1
GUI_SUBSYSTEM = 2

EXPECTED_VERSION = (1, 0, 0, 0)
EXPECTED_STRINGS = {
    "FileVersion": "1.0.0",
    "ProductVersion": "1.0.0",
    "ProductName": "Yarvo",
    "FileDescription": "yarvo test personality for your job choices",
    "OriginalFilename": "yarvo.exe",
    "InternalName": "yarvo",
    "CompanyName": "Yarvo Studio",
    "LegalCopyright": "© 2026 Yarvo Studio",
}


# What the manifest must declare, each as a fragment of its text.
MANIFEST_FRAGMENTS = {
    "per-monitor DPI awareness v2": "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>",
    "Windows 10 and 11": '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>',
    "the common controls": 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"',
    "no elevation": '<requestedExecutionLevel level="asInvoker"',
}


def optional_header(image):
    """Returns the offset of the PE optional header."""
    expect(image[:2] == b"MZ", "not an executable: no MZ header")
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    expect(image[pe:pe + 4] == b"PE\0\0", "not a PE executable")
    return pe + 24


def check_subsystem(image):
    subsystem = struct.unpack_from("<H", image, optional_header(image) + 68)[0]
    expect(subsystem == GUI_SUBSYSTEM,
           f"the subsystem is {subsystem}, not the GUI ({GUI_SUBSYSTEM}): a console would open")


def read_resources(image):
    """Returns {(type id, name id): [data of each language]} for every resource with numeric ids."""
    optional = optional_header(image)
    sections, optional_size = struct.unpack_from("<2xH12xH", image, optional - 20)
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + {0x10B: 96, 0x20B: 112}[magic]
    rsrc_rva, rsrc_size = struct.unpack_from("<II", image, directories + 2 * 8)
    expect(rsrc_size > 0, "the executable has no resources")

    table = optional + optional_size
    spans = []
    for i in range(sections):
        size, rva, raw_size, raw = struct.unpack_from("<IIII", image, table + 40 * i + 8)
        spans.append((rva, max(size, raw_size), raw))

    def offset(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        raise Wrong(f"address {rva:#x} lies in no section")

    base = offset(rsrc_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", image, base + directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image, base + directory + 16 + 8 * i)
            if not name & 0x80000000:
                yield name, target

    resources = {}
    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            for _, leaf in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", image, base + leaf)
                resources.setdefault((kind, name), []).append(image[offset(rva):offset(rva) + size])
    return resources


def one(resources, kind, name, what):
    found = resources.get((kind, name), [])
    expect(found, f"no {what}")
    expect(len(found) == 1, f"{len(found)} copies of the {what}, in several languages")
    return found[0]


def check_icon(resources):
    group = one(resources, RT_GROUP_ICON, APPLICATION_ICON, f"icon group {APPLICATION_ICON}")
    reserved, kind, count = struct.unpack_from("<HHH", group)
    expect((reserved, kind) == (0, 1), f"icon group {APPLICATION_ICON} has a bad header")
    expect(count == 1, f"icon group {APPLICATION_ICON} holds {count} images, not one")
    width, height, _, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6)
    width, height = width or 256, height or 256
    expect((width, height, bits) == (200, 200, 32),
           f"icon group lists a {width} x {height} image of {bits} bits per pixel, not 200 x 200 of 32")

    icon = one(resources, RT_ICON, icon_id, f"icon {icon_id} of the group")
    expect(len(icon) == size, f"icon {icon_id} holds {len(icon)} bytes, the group says {size}")
    if icon.startswith(b"\x89PNG\r\n\x1a\n"):
        width, height, depth, colour = struct.unpack_from(">IIBB", icon, 16)
        bits = depth * {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(colour, 0)
    else:
        _, width, double_height, _, bits = struct.unpack_from("<IiiHH", icon)
        height = double_height // 2
    expect((width, height, bits) == (200, 200, 32),
           f"icon image is {width} x {height} with {bits} bits per pixel, not 200 x 200 of 32")


def version_node(data, at):
    """Returns (key, value bytes, children, end) of one node of the version tree."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value = data[value_at:value_at + value_length * (2 if is_text else 1)]
    children = []
    child = (value_at + len(value) + 3) & ~3
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = (node[3] + 3) & ~3
    return key, value, children, end


def text(value):
    return value.decode("utf-16-le").split("\0")[0]


def check_version(resources):
    data = one(resources, RT_VERSION, 1, "version information")
    key, fixed, blocks, _ = version_node(data, 0)
    expect(key == "VS_VERSION_INFO" and len(fixed) == 52, "the version information has a bad header")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    expect(signature == 0xFEEF04BD, "the fixed version information has a bad signature")
    for name, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        found = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
        expect(found == EXPECTED_VERSION,
               f"the {name} version is {'.'.join(map(str, found))}, not 1.0.0.0")

    blocks = {key: children for key, _, children, _ in blocks}
    expect("StringFileInfo" in blocks and "VarFileInfo" in blocks,
           "the version information lacks StringFileInfo or VarFileInfo")
    tables = blocks["StringFileInfo"]
    expect(len(tables) == 1, f"expected one string table, found {len(tables)}")
    table_key, _, strings, _ = tables[0]
    found = {key: text(value) for key, value, _, _ in strings}
    for name, wanted in EXPECTED_STRINGS.items():
        expect(found.get(name) == wanted, f"{name} is {found.get(name)!r}, not {wanted!r}")

    translations = [value for key, value, _, _ in blocks["VarFileInfo"] if key == "Translation"]
    expect(translations, "VarFileInfo has no Translation")
    pairs = struct.iter_unpack("<HH", translations[0])
    expect(table_key.lower() in [f"{lang:04x}{codepage:04x}" for lang, codepage in pairs],
           f"Translation does not name the string table {table_key}")


def check_manifest(resources):
    manifest = one(resources, RT_MANIFEST, PROCESS_MANIFEST, "application manifest").decode()
    for what, fragment in MANIFEST_FRAGMENTS.items():
        expect(fragment in manifest, f"the manifest does not declare {what}")


def main():
    path = sys.argv[1]
    with open(path, "rb") as file:
        image = file.read()
    try:
        check_subsystem(image)
        resources = read_resources(image)
        check_icon(resources)
        check_version(resources)
        check_manifest(resources)
    except (Wrong, struct.error, KeyError) as problem:
        print(f"{path}: {problem}", file=sys.stderr)
        return 1
    print(f"{path}: GUI subsystem, icon {APPLICATION_ICON}, version information "
          "and manifest are as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
