#!/usr/bin/env python3
"""Fails when an include runs up the layers of src/ or the floors of src/app/, or a third-party header leaks out of the
platform's source files."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = ["platform", "foundation", "server", "content", "ui", "engine", "app"]
# The feature folders of app/, the lowest first: each includes only itself and those before it.
APP_FLOORS = ["services", "common", "paid", "rewards", "accounts", "store", "competitions", "lobby", "flow"]
INCLUDE = re.compile(r'^#include\s+([<"])([^>"]+)', re.M)
ALLOWED_EVERYWHERE = re.compile(r"[a-z_]+$|glm/|fmt/")


def rank(folder):
    return LAYERS.index(folder) if folder in LAYERS else len(LAYERS)


def floor(folder):
    return APP_FLOORS.index(folder) if folder in APP_FLOORS else len(APP_FLOORS)


def app_fault(path, bracket, header):
    layer = path.parts[1]
    if bracket == "<":
        may_use_libraries = path.suffix == ".cpp" and layer in ("platform", "main.cpp")
        if not may_use_libraries and not ALLOWED_EVERYWHERE.match(header):
            return "third-party headers belong in the platform's source files"
    elif header.split("/")[0] not in LAYERS:
        return "includes are written from src/"
    elif rank(header.split("/")[0]) > rank(layer):
        return "this include runs up the layers"
    elif layer == "app":
        return app_floor_fault(path.parts[2], header)
    return None


def app_floor_fault(folder, header):
    if folder not in APP_FLOORS:
        return "every folder of app/ stands on a floor: add it to APP_FLOORS"
    if header.startswith("app/") and floor(header.split("/")[1]) > floor(folder):
        return "this include runs up the floors of app/"
    return None


def sandbox_fault(_path, bracket, header):
    if bracket == '"' and header.split("/")[0] in LAYERS[1:]:
        return "the sandbox shares nothing with the app but the platform"
    return None


def faults():
    for top, fault_of in (("src", app_fault), ("sandbox", sandbox_fault)):
        for file in sorted((ROOT / top).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            path = file.relative_to(ROOT)
            for bracket, header in INCLUDE.findall(file.read_text()):
                if fault := fault_of(path, bracket, header):
                    yield f"{path}: {header}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
