#!/usr/bin/env python3
"""Fails when two files define a type of one name in one namespace: such twins link silently and corrupt memory."""

import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Formatted code starts these at the margin.
LINE = re.compile(r"^(?:namespace ?(?P<opens>[\w:]*) \{$|(?P<closes>\}  // namespace)"
                  r"|(?:class|struct|enum class) (?P<type>\w+)(?: final)?(?: :|$| \{))", re.M)


def types_in(file):
    namespaces = []
    for match in LINE.finditer(file.read_text()):
        if match["opens"] is not None:
            namespaces.append(match["opens"])
        elif match["closes"]:
            namespaces.pop()
        elif "" not in namespaces:
            yield "::".join([*namespaces, match["type"]])


def faults():
    homes = defaultdict(set)
    for top in ("src", "sandbox", "tests/support"):
        for file in (ROOT / top).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                for name in types_in(file):
                    homes[name].add(str(file.relative_to(ROOT)))
    return [f"{name} is defined in {' and '.join(sorted(files))}" for name, files in homes.items() if len(files) > 1]


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
