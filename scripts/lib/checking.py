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
    """Returns condition's first true value, asking for up to WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while not (value := condition()):
        expect(time.monotonic() < deadline, f"{what} within {WAIT_SECONDS} s")
        time.sleep(0.2)
    return value


def run(main):
    try:
        main()
    except Wrong as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        sys.exit(1)
