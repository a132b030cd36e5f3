"""The facts of scripts/lib/window-facts: the first title and the style's colours."""
from pathlib import Path

LINES = Path(__file__).with_name("window-facts").read_text(encoding="utf-8").splitlines()
FACTS = dict(line.split("=", 1) for line in LINES if line and not line.startswith("#"))
FIRST_TITLE = FACTS["first_title"]


def colour(name):
    """The colour named in window-facts, as an (R, G, B) tuple."""
    return tuple(bytes.fromhex(FACTS[name]))
