"""What the Python tests share: a failed expectation, and a test's main run so
that a failure prints one line and exits with status 1."""
import sys


class Wrong(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Wrong(message)


def run(main):
    try:
        main()
    except Wrong as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
        sys.exit(1)
