#!/usr/bin/env python3
"""Prints where the window designs put their controls, for the scripts that look at the real
program: one line "DESIGN.CONTROL X Y WIDTH HEIGHT" per control, in pixels of the window's client
area at 100 % (each position added to those of the frames it lies in; what a scroll box scrolls
is left out), DESIGN being the design file's name without ".ui"; the window's own line gives its
size.
    design-geometry.py DESIGN.ui..."""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def rectangle(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return [int(rect.find(field).text) for field in ("x", "y", "width", "height")]


def walk(design, widget, left, top):
    x, y, width, height = rectangle(widget)
    print(f"{design}.{widget.get('name')} {left + x} {top + y} {width} {height}")
    if widget.get("class") == "QScrollArea":
        return
    for child in widget.findall("widget"):
        walk(design, child, left + x, top + y)


for path in sys.argv[1:]:
    window = ET.parse(path).getroot().find("widget")
    for control in window.findall("widget"):
        walk(Path(path).stem, control, 0, 0)
    print(f"{Path(path).stem}.{window.get('name')} 0 0 {' '.join(map(str, rectangle(window)[2:]))}")
