#!/usr/bin/python3
"""Compares screenshots of the first question at scale factors above 1 with the
one at factor 1: each shape drawn in one of the style's colours (the progress
track in background strong, the inside of "关于" in secondary base, the window
in background base) covers the same area times the factor, and holds its colour
inside, so borders, corners and text are drawn at the device's pixels.

Usage: scaled_shapes.py BASE.png FACTOR SHOT.png [FACTOR SHOT.png ...]
"""
import sys
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "lib"))
import window_facts  # noqa: E402

# The light theme's colours of the shapes measured.
SHAPES = {
    "progress track (background strong)": window_facts.colour("background_strong_light"),
    "inside of 关于 (secondary base)": window_facts.colour("secondary_base_light"),
}
WINDOW = window_facts.colour("background_base_light")
# Pixels at a shape's edge blend with what lies around it.
EDGE = 2


def longest_run(flags):
    """First and last index of the longest run of true flags, or None."""
    best, start = None, None
    for i, flag in enumerate([*flags, False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            if best is None or i - start > best[1] - best[0] + 1:
                best = (start, i - 1)
            start = None
    return best


def bounds(picture, colour, least):
    """The box of the largest solid area in colour (within 2 on every channel):
    the longest run of rows holding at least `least` such pixels, then the
    longest run of columns filled over half those rows. Glyph edges that
    happen to blend into the colour make no such area."""
    solid = Image.new("RGB", picture.size, colour)
    r, g, b = ImageChops.difference(picture, solid).split()
    off = ImageChops.lighter(ImageChops.lighter(r, g), b)
    mask = off.point(lambda v: 255 if v <= 2 else 0)
    width, height = mask.size
    data = mask.tobytes()
    rows = longest_run(data[y * width:(y + 1) * width].count(255) >= least for y in range(height))
    if rows is None:
        return None
    band = mask.crop((0, rows[0], width, rows[1] + 1)).transpose(Image.Transpose.ROTATE_90)
    tall = rows[1] - rows[0] + 1
    data = band.tobytes()
    # Rotated a quarter turn left, column x of the band is row width - 1 - x.
    filled = [data[(width - 1 - x) * tall:(width - x) * tall].count(255) * 2 > tall
              for x in range(width)]
    columns = longest_run(filled)
    if columns is None:
        return None
    return columns[0], rows[0], columns[1] + 1, rows[1] + 1


def main():
    base = Image.open(sys.argv[1]).convert("RGB")
    failures = 0
    for factor_text, path in zip(sys.argv[2::2], sys.argv[3::2]):
        factor = float(factor_text)
        shot = Image.open(path).convert("RGB")
        if shot.getpixel((3, 3)) != WINDOW:
            print(f"FAIL: factor {factor}: window corner {shot.getpixel((3, 3))}")
            failures += 1
        for name, colour in SHAPES.items():
            at_one, scaled = bounds(base, colour, 40), bounds(shot, colour, 40 * factor)
            if at_one is None or scaled is None:
                print(f"FAIL: factor {factor}: no {name} found")
                failures += 1
                continue
            expected = [round(v * factor) for v in at_one]
            off = max(abs(a - b) for a, b in zip(expected, scaled))
            # Inside the left padding, where no label is drawn.
            inside = shot.getpixel((scaled[0] + round(8 * factor), (scaled[1] + scaled[3]) // 2))
            good = off <= EDGE + factor and max(abs(a - b) for a, b in zip(inside, colour)) <= 2
            print(f"{'ok  ' if good else 'FAIL:'} factor {factor}: {name} at {scaled}, "
                  f"{at_one} times the factor is {expected}; inside {inside}")
            failures += not good
    sys.exit(1 if failures else 0)


main()
