#!/usr/bin/python3
"""Drives the program's window on the X display of $DISPLAY with pointer presses
on targets found in its picture, for the screenshots script, and saves what the
window then shows. Fails with a message when a target is not there.

Usage: drive.py WINDOW answer
           on the first question, presses option A and waits for the second
       drive.py WINDOW about THEME PICTURE
           on the first question, presses the "关于" button, found by its fill
           in THEME (light or dark), and saves the about panel over the question
       drive.py WINDOW report PICTURE
           answers A to every question and saves the top of the report
       drive.py WINDOW run THEME PICTURE
           answers A to every question, saves the top of the report, scrolls
           to its end, opens the about panel there with "关于" (as for about),
           closes it with a press on the backdrop and checks that the report
           shows again as it was
"""
import os
import subprocess
import sys
import time

from PIL import ImageChops, ImageFilter, ImageGrab

from window_facts import FIRST_TITLE, colour

QUESTIONS = 91
# What every title begins with.
TITLE = FIRST_TITLE.removesuffix(f"第1-{QUESTIONS}道测试题")
WAIT_SECONDS = 5
OPTION_BORDER = colour("primary_strong")


def about_button(theme):
    """The fill of the "关于" button in the theme: secondary base."""
    return colour(f"secondary_base_{theme}")


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout


class Window:
    def __init__(self, window):
        self.window = window
        shell = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell",
                                                         window).split())
        left, top = int(shell["X"]), int(shell["Y"])
        self.box = (left, top, left + int(shell["WIDTH"]), top + int(shell["HEIGHT"]))
        xdotool(*self.to_corner())

    # The window's corner is where the pointer rests: nothing lights up under it there.
    def to_corner(self):
        return ["mousemove", "--window", self.window, "0", "0"]

    def press(self, x, y):
        xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1",
                *self.to_corner())

    def title(self):
        return xdotool("getwindowname", self.window).rstrip("\n")

    def picture(self):
        return ImageGrab.grab(bbox=self.box, xdisplay=os.environ["DISPLAY"])

    def next_screen(self, before=None):
        """The window's picture once it is painted, differs from the picture before
        and stays so for a moment: after a press the title changes first, and the
        new screen is painted a little later."""
        last = self.picture()
        for _ in waiting():
            picture = self.picture()
            painted = any(low != high for low, high in picture.getextrema())
            new = before is None or picture.tobytes() != before.tobytes()
            if painted and new and picture.tobytes() == last.tobytes():
                return picture
            last = picture
        sys.exit(f"the window did not settle on a new screen within {WAIT_SECONDS} s")

    def settled(self):
        """The window's picture once it stays the same for a moment."""
        last = self.picture()
        for _ in waiting():
            time.sleep(0.1)
            picture = self.picture()
            if picture.tobytes() == last.tobytes():
                return picture
            last = picture
        sys.exit(f"the window did not settle within {WAIT_SECONDS} s")

    def scroll_to_end(self):
        """Turns the wheel over the window until its picture stops changing."""
        middle = [str((self.box[2] - self.box[0]) // 2), str((self.box[3] - self.box[1]) // 2)]
        screen = self.settled()
        while True:
            xdotool("mousemove", "--window", self.window, *middle, "click", "--repeat", "10",
                    "--delay", "10", "5", *self.to_corner())
            after = self.settled()
            if after.tobytes() == screen.tobytes():
                return screen
            screen = after

    def wait_for_title(self, text):
        for _ in waiting():
            if self.title() == TITLE + text:
                return
        sys.exit(f'the window\'s title stays "{self.title()}", not "{TITLE + text}"')


def window_tree(tries=10):
    """xwininfo's walk of every window on the display. A window that closes
    during the walk (an installer's, a tooltip, the program's own as it ends)
    makes it fail with BadWindow, so it is walked again after a pause."""
    for _ in range(tries - 1):
        walk = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True)
        if walk.returncode == 0:
            return walk.stdout
        time.sleep(0.1)
    return subprocess.run(["xwininfo", "-root", "-tree"], check=True, capture_output=True,
                          text=True).stdout


def window_id(title):
    """The id of the window titled title on the display, or None."""
    return next((line.split()[0] for line in window_tree().splitlines() if f'"{title}"' in line),
                None)


def waiting():
    """Counts off short pauses for WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        time.sleep(0.02)
        yield


def clusters(points, reach):
    """Groups points so that each lies within reach (on both axes) of another in its group."""
    left = set(points)
    groups = []
    while left:
        queue = [left.pop()]
        group = []
        while queue:
            x, y = queue.pop()
            group.append((x, y))
            for dx in range(-reach, reach + 1):
                for dy in range(-reach, reach + 1):
                    if (x + dx, y + dy) in left:
                        left.remove((x + dx, y + dy))
                        queue.append((x + dx, y + dy))
        groups.append(group)
    return groups


def box(group):
    xs = [x for x, _ in group]
    ys = [y for _, y in group]
    return min(xs), min(ys), max(xs), max(ys)


def centre(group):
    left, top, right, bottom = box(group)
    return (left + right) // 2, (top + bottom) // 2


def is_circle(group):
    left, top, right, bottom = box(group)
    return 12 <= right - left <= 20 and 12 <= bottom - top <= 20


def on_border(pixel, background):
    """Whether the pixel is the border colour laid at least half over the background,
    as on the circles' antialiased edge, within 3 on each channel."""
    span = [b - a for a, b in zip(background, OPTION_BORDER)]
    share = sum((p - a) * s for p, a, s in zip(pixel, background, span)) / sum(s * s for s in span)
    return share >= 0.5 and all(abs(a + share * s - p) <= 3
                                for p, a, s in zip(pixel, background, span))


def options(picture):
    """The centres of the two option circles, the upper one first."""
    background = picture.getpixel((0, 0))
    red, _, blue = picture.split()
    # Only bluish pixels on the edge of a bluish area can be on a circle's thin
    # border; checking just those, and not the progress bar's fill of the same
    # blue, keeps this quick.
    bluish = ImageChops.subtract(blue, red).point(lambda v: v > 40 and 255)
    edges = ImageChops.subtract(bluish, bluish.filter(ImageFilter.MinFilter(3))).getdata()
    width = picture.width
    points = [(i % width, i // width) for i, v in enumerate(edges) if v]
    areas = clusters([p for p in points if on_border(picture.getpixel(p), background)], 3)
    circles = [a for a in areas if is_circle(a)]
    if len(circles) != 2:
        sys.exit(f"expected two option circles, found {len(circles)}"
                 f" among the bluish areas at {list(map(box, areas))}")
    return sorted(map(centre, circles), key=lambda c: c[1])


def fill(picture, wanted):
    """The centre of the largest area of exactly that colour in the lower half."""
    top = picture.height // 2
    lower = picture.crop((0, top, picture.width, picture.height))
    width = lower.width
    points = [(i % width, i // width + top) for i, p in enumerate(lower.getdata()) if p == wanted]
    if not points:
        sys.exit(f"no #{bytes(wanted).hex().upper()} in the lower half of the window")
    return centre(max(clusters(points, 1), key=len))


def about(window, theme, path):
    """The about panel once it is painted: its backdrop covers the window's left
    edge (a point of the background, below any title bar a desktop draws around
    it). The pressed button alone also makes a new screen, and under load it can
    stay on view for a while before the panel comes."""
    screen = window.next_screen()
    window.press(*fill(screen, about_button(theme)))
    edge = (10, screen.height // 2)
    background = screen.getpixel(edge)
    for _ in waiting():
        shown = window.next_screen(screen)
        if shown.getpixel(edge) != background:
            shown.save(path)
            return
    sys.exit(f"the about panel did not open within {WAIT_SECONDS} s")


def answer(window):
    upper, lower = options(window.next_screen())
    # Option A is the lower one at even positions.
    window.press(*lower)
    window.wait_for_title(f"第2-{QUESTIONS}道测试题")


def report(window, path):
    screen = window.next_screen()
    for position in range(QUESTIONS):
        upper, lower = options(screen)
        # Option A is the lower one at even positions and the upper one at odd ones.
        window.press(*(lower if position % 2 == 0 else upper))
        done = position + 1 == QUESTIONS
        window.wait_for_title("恭喜您，已经完成测试" if done else f"第{position + 2}-{QUESTIONS}道测试题")
        screen = window.next_screen(screen)
    screen.save(path)
    return screen


def run(window, theme, path):
    screen = report(window, path)
    screen = window.scroll_to_end()
    window.press(*fill(screen, about_button(theme)))
    panel = window.next_screen(screen)
    # The backdrop's corner lies outside the box.
    window.press(2, 2)
    after = window.next_screen(panel)
    if after.tobytes() != screen.tobytes():
        stem = path.removesuffix(".png")
        screen.save(f"{stem}-before-about.png")
        after.save(f"{stem}-after-about.png")
        sys.exit(f"the report does not show as it was after the about panel closed: see {stem}-*-about.png")


def main():
    window = Window(sys.argv[1])
    if sys.argv[2] == "answer":
        answer(window)
    elif sys.argv[2] == "about":
        about(window, sys.argv[3], sys.argv[4])
    elif sys.argv[2] == "run":
        run(window, sys.argv[3], sys.argv[4])
    else:
        report(window, sys.argv[3])


if __name__ == "__main__":
    main()
