#!/usr/bin/python3
"""Drives the program through AT-SPI alone, no coordinates and no pixels: reads
each question's heading and stem, finds its two options by role and name and
presses option A with its accessible action, through all 91 questions to the
report, whose heading must then read "ISTJ 检查员"; each option is described
by its question's place and stem, and the window is named by the title that
holds the place; on the way it steps back once
to see the stored answer checked, and it opens and closes the about panel.

Usage: screen_reader_client.py PID   (the program's process, already started)
"""
import re
import sys
import time

import pyatspi

QUESTIONS = 91
WAIT_SECONDS = 10
HEADING = re.compile(r"第(\d+)-91道测试题")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def until(what, found):
    """The first true value of found() within the wait, else a failure."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        try:
            value = found()
        except Exception:  # the tree is being rebuilt under us: ask again
            value = None
        if value:
            return value
        time.sleep(0.02)
    fail(f"no {what} within {WAIT_SECONDS} s")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node, role):
    return [n for n in descendants(node)
            if n.getRole() == role and n.getState().contains(pyatspi.STATE_SHOWING)]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{node.name!r} offers no press action, only {names}")
    action.doAction(names.index("Press"))


def button(app, label):
    return until(f"button {label!r}", lambda: next(
        (b for b in showing(app, pyatspi.ROLE_PUSH_BUTTON) if b.name == label), None))


def question(app, number):
    """Heading, stem and the two options of question `number` once it shows."""
    def shown():
        headings = [h.name for h in showing(app, pyatspi.ROLE_HEADING)]
        options = showing(app, pyatspi.ROLE_RADIO_BUTTON)
        stems = [t.name for t in showing(app, pyatspi.ROLE_LABEL)]
        if headings == [f"第{number}-91道测试题"] and len(options) == 2 and stems:
            return headings[0], stems[0], options
        return None
    return until(f"question {number}", shown)


def check_question(app, number):
    heading, stem, options = question(app, number)
    described = f"{heading}，{stem}"
    for option in options:
        if option.description != described:
            fail(f"option {option.name!r} is described as {option.description!r}, "
                 f"not {described!r}")
        if not option.name:
            fail(f"question {number} has an option without a name")
    bar = showing(app, pyatspi.ROLE_PROGRESS_BAR)
    if len(bar) != 1:
        fail(f"question {number} shows {len(bar)} progress bars")
    value = bar[0].queryValue()
    if (value.currentValue, value.minimumValue, value.maximumValue) != (number - 1, 0, 91):
        fail(f"progress at question {number} is {value.currentValue} of "
             f"{value.minimumValue}..{value.maximumValue}")
    # The window's name, the root that UI Automation reads on Windows, names
    # the question too.
    title = until("the window named by the title", lambda: next(
        (w.name for w in app if w is not None and w.name.endswith(heading)), None))
    if not title.endswith(f"  {heading}"):
        fail(f"at question {number} the window is named {title!r}")
    # Even positions show option B on top, odd ones option A.
    option_a = options[1] if (number - 1) % 2 == 0 else options[0]
    return stem, option_a


def check_about(app):
    press(button(app, "关于"))
    dialog = until("about dialog", lambda: next(iter(showing(app, pyatspi.ROLE_DIALOG)), None))
    if dialog.name != "Yarvo 职业性格测试":
        fail(f"the about dialog is named {dialog.name!r}")
    press(button(dialog, "确定"))
    until("the about dialog to close", lambda: not showing(app, pyatspi.ROLE_DIALOG) or None)


def main():
    pid = int(sys.argv[1])
    app = until("program on the accessibility bus", lambda: application(pid))

    check_about(app)
    stem, option_a = check_question(app, 1)
    press(option_a)
    question(app, 2)
    press(button(app, "返回"))
    _, _, options = question(app, 1)
    checked = [o.name for o in options if o.getState().contains(pyatspi.STATE_CHECKED)]
    if checked != [option_a.name]:
        fail(f"back on question 1, checked {checked}, expected [{option_a.name!r}]")
    press(button(app, "继续"))

    for number in range(2, QUESTIONS + 1):
        _, option_a = check_question(app, number)
        press(option_a)
    print(f"ok   answered {QUESTIONS} questions with option A")

    report = until("report heading", lambda: [
        h.name for h in showing(app, pyatspi.ROLE_HEADING) if not HEADING.fullmatch(h.name)])
    if report != ["ISTJ 检查员"]:
        fail(f"the report heading reads {report}")
    print(f"ok   report heading {report[0]}")
    if showing(app, pyatspi.ROLE_RADIO_BUTTON):
        fail("options remain on the report")
    check_about(app)
    print("ok   about panel opened and closed")


main()
