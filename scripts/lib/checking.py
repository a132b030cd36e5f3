"""What the Python tests share: a failed expectation, waiting for a condition,
and a test's main run so that a failure prints one line and exits with
status 1."""
import sys
import time

WAIT_SECONDS = 30


class Wrong(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Wrong(message)


def wait_until(condition, what):
    """Returns condition's first true value, asking for up to WAIT_SECONDS. A
    file or folder that vanishes while condition looks at it (an uninstaller
    removing them under a walk of the folder) counts as not yet."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            if value := condition():
                return value
        except FileNotFoundError:
            pass
        expect(time.monotonic() < deadline, f"{what} within {WAIT_SECONDS} s")
        time.sleep(0.2)


def run(main):
    try:
        main()
    except Wrong as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        sys.exit(1)
