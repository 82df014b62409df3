#!/usr/bin/python3
"""Reads DXF exports back with an independent reader (ezdxf) and checks what a CAD user would rely on:
DXF 2000, the units, the layers, how many entities of each type each layer holds, and known lengths:
wall lines as long as the walls, and stopping where the openings are.

    dxf_readback.py VELMORA VELMORA_CLI HOME_TEMPLATE SOURCE_TESTS WORK
"""
import math
import os
import shutil
import subprocess
import sys
from collections import Counter

import ezdxf

VELMORA, CLI, HOME, TESTS, WORK = sys.argv[1:6]

LAYERS = {"EXTERNAL_WALLS", "INTERNAL_WALLS", "OPENINGS", "DIMENSIONS", "TEXTS", "ROOMS", "FIXTURES",
          "DRAFTING"}
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def export(drawing, out, view=None):
    args = [CLI, "--home", HOME, "dxf", drawing, out] + (["--view", str(view)] if view else [])
    run = subprocess.run(args, capture_output=True, text=True, timeout=60)
    check(run.returncode == 0, f"{drawing}: exit {run.returncode}: {run.stderr}")
    return out


def read(path, units):
    doc = ezdxf.readfile(path)
    check(doc.dxfversion == "AC1015", f"{path}: version {doc.dxfversion}")
    check(doc.header.get("$INSUNITS") == units, f"{path}: $INSUNITS {doc.header.get('$INSUNITS')}")
    names = {layer.dxf.name for layer in doc.layers}
    check(LAYERS <= names, f"{path}: layers {sorted(names)}")
    for e in doc.modelspace():
        check(e.dxf.layer in LAYERS, f"{path}: {e.dxftype()} on layer {e.dxf.layer}")
        if e.dxftype() == "TEXT":
            check(e.dxf.style in doc.styles, f"{path}: text style {e.dxf.style}")
    # The dimension style refers to the text style by its handle (once a stray value).
    dimstyle = doc.dimstyles.get("Standard")
    check(dimstyle.dxf.get("dimtxsty") == "Standard",
          f"{path}: dimension style's text style {dimstyle.dxf.get('dimtxsty')}")
    return doc


def counts(doc):
    return Counter(f"{e.dxf.layer} {e.dxftype()}" for e in doc.modelspace())


def lines(doc, layer):
    return [(e.dxf.start, e.dxf.end) for e in doc.modelspace().query(f'LINE[layer=="{layer}"]')]


def spans_along(doc, layer, y):
    """The x ranges of the level lines of a layer at height y, sorted."""
    return sorted((min(a.x, b.x), max(a.x, b.x)) for a, b in lines(doc, layer) if a.y == y and b.y == y)


def check_counts(name, doc, expected):
    got = counts(doc)
    check(got == Counter(expected), f"{name}: entities {dict(sorted(got.items()))}")


def sample_house():
    doc = read(export(os.path.join(HOME, "DWGS", "Sample House.BMS"), os.path.join(WORK, "sample.dxf")), 4)
    check_counts("sample house", doc, {
        "EXTERNAL_WALLS LINE": 24, "INTERNAL_WALLS LINE": 2, "OPENINGS LINE": 7, "OPENINGS ARC": 1,
        "OPENINGS LWPOLYLINE": 2, "DIMENSIONS LINE": 16, "DIMENSIONS TEXT": 2, "DRAFTING LINE": 4,
        "TEXTS TEXT": 6})
    walls = lines(doc, "EXTERNAL_WALLS")
    # The side walls: 8000 mm, exactly, at x -5000 and 5000 as the drawing file stores them.
    sides = [a.distance(b) for a, b in walls if a.x == b.x and abs(a.x) == 5000]
    check(sides == [8000.0, 8000.0], f"sample house: side wall lines {sides}")
    # The back wall stops at the window (x -3500 to -1700), the front wall at the door (-3000 to -2100).
    check(spans_along(doc, "EXTERNAL_WALLS", 4000) == [(-5000, -3500), (-1700, 5000)],
          f"sample house: back wall {spans_along(doc, 'EXTERNAL_WALLS', 4000)}")
    check(spans_along(doc, "EXTERNAL_WALLS", -4000) == [(-5000, -3000), (-2100, 5000)],
          f"sample house: front wall {spans_along(doc, 'EXTERNAL_WALLS', -4000)}")


def every_opening():
    doc = read(export(os.path.join(TESTS, "scripts", "expected", "doors_every_kind.BMS"),
                      os.path.join(WORK, "doors.dxf")), 4)
    got = counts(doc)
    check(got["OPENINGS LINE"] > 20 and got["OPENINGS ARC"] >= 4, f"every opening: {dict(got)}")
    # No wall line runs through a doorway: every wall line's middle lies outside every opening's frame.
    frames = [[(p[0], p[1]) for p in e.get_points()] for e in doc.modelspace().query('LWPOLYLINE[layer=="OPENINGS"]')]
    check(len(frames) >= 8, f"every opening: {len(frames)} frames")
    for a, b in lines(doc, "EXTERNAL_WALLS"):
        mx, my = (a.x + b.x) / 2, (a.y + b.y) / 2
        for f in frames:
            xs, ys = [p[0] for p in f], [p[1] for p in f]
            inside = min(xs) + 1 < mx < max(xs) - 1 and min(ys) - 1 <= my <= max(ys) + 1
            check(not inside, f"every opening: wall line {a}-{b} runs across an opening {f}")


def imperial_house():
    # The session draws the house and exports it through the menu; the batch tool exports its drawing too.
    home = os.path.join(WORK, "home")
    shutil.rmtree(home, ignore_errors=True)
    shutil.copytree(HOME, home)
    run = subprocess.run([VELMORA, "--home", home, "--headless", "--script",
                          os.path.join(TESTS, "scripts", "export_dxf.vms")],
                         capture_output=True, text=True, timeout=120, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    check(run.returncode == 0, f"imperial house session: {run.stdout[-2000:]} {run.stderr[-2000:]}")
    batch = export(os.path.join(home, "DWGS", "Feet.BMS"), os.path.join(WORK, "feet.dxf"))
    for path in (os.path.join(home, "EXPORT", "Feet.dxf"), batch):
        doc = read(path, 1)
        walls = lines(doc, "EXTERNAL_WALLS")
        lengths = sorted(round(a.distance(b), 9) for a, b in walls)
        # The 30 ft front wall is 360 inches, the 20 ft side without the door 240 inches.
        check(360.0 in lengths, f"{path}: wall lengths {lengths}")
        check(240.0 in lengths, f"{path}: wall lengths {lengths}")
        got = counts(doc)
        check(got["OPENINGS LINE"] >= 2 and got["OPENINGS ARC"] == 1 and got["OPENINGS LWPOLYLINE"] == 2,
              f"{path}: {dict(got)}")
        check(got["DIMENSIONS TEXT"] >= 3, f"{path}: {dict(got)}")
    with open(os.path.join(home, "EXPORT", "Feet.dxf")) as menu, open(batch) as cli:
        check(menu.read() == cli.read(), "the menu's export and the batch tool's differ")


def every_kind():
    for name, units in (("every_kind.BMS", 4), ("every_kind_imperial.BMS", 1)):
        doc = read(export(os.path.join(TESTS, "fixtures", name), os.path.join(WORK, name + ".dxf")), units)
        got = counts(doc)
        for key in ("EXTERNAL_WALLS LINE", "INTERNAL_WALLS LINE", "DIMENSIONS LINE", "TEXTS TEXT", "DRAFTING LINE"):
            check(got[key] > 0, f"{name}: no {key}: {dict(got)}")
        for e in doc.modelspace():
            for p in ([e.dxf.start, e.dxf.end] if e.dxftype() == "LINE" else []):
                check(all(math.isfinite(v) for v in p), f"{name}: {e}")


def layout():
    doc = read(export(os.path.join(TESTS, "fixtures", "layout_four_rooms.BMS"), os.path.join(WORK, "layout.dxf"),
                      view=40), 4)
    got = counts(doc)
    check(got["ROOMS LWPOLYLINE"] == 4 and got["ROOMS TEXT"] >= 4, f"layout: {dict(got)}")


if __name__ == "__main__":
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    for case in (sample_house, every_opening, imperial_house, every_kind, layout):
        case()
    print(f"{len(failures)} failure(s)")
    sys.exit(1 if failures else 0)
