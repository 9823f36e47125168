"""Writes an office floor of about N model-space entities as a CAD program
saves it: a header, classes, tables whose records name their owners, a
library of block definitions most of which the floor never inserts, the
floor's entities (walls drawn in pieces, doors and chairs inserted from the
library, room tags with attributes, hatched columns, dimensions, room names,
furniture outlines), and objects with a sort table; CR LF line ends.

Usage: cad_saved_floor.py N DRAWING.dxf (prints the model space's entities)
"""
import io
import math
import sys

import ezdxf

MODULE = 1200.0  # millimetres
OFFICE = 3 * MODULE
LIBRARY = 400  # block definitions in the library, besides those the floor uses


def library(doc):
    door = doc.blocks.new("DOOR-900")
    door.add_line((0, 0), (0, 900), dxfattribs={"layer": "0"})
    door.add_arc((0, 0), 900, 0, 90, dxfattribs={"layer": "0"})
    chair = doc.blocks.new("CHAIR")
    chair.add_lwpolyline([(-250, -250), (250, -250), (250, 250), (-250, 250)], close=True)
    chair.add_arc((0, 0), 250, 0, 180)
    tag = doc.blocks.new("ROOM-TAG")
    tag.add_circle((0, 0), 400)
    tag.add_attdef("NUMBER", (0, 0), dxfattribs={"height": 250})
    for k in range(LIBRARY):  # a furniture library, carried from sheet to sheet
        block = doc.blocks.new("LIB-%03d" % k)
        w = 400 + 10 * k
        block.add_lwpolyline([(0, 0), (w, 0), (w, 600), (0, 600)], close=True, dxfattribs={"layer": "FURN"})
        block.add_line((0, 0), (w, 600), dxfattribs={"layer": "FURN"})
        block.add_text("LIB %d" % k, dxfattribs={"layer": "TEXT", "height": 100}).set_placement((w / 2, 300))
        if k % 7 == 0:
            block.add_circle((w / 2, 300), 100)


def wall(msp, x0, x1, y0, y1, along_y=False):
    def line(a0, b0, a1, b1):
        start, end = ((b0, a0), (b1, a1)) if along_y else ((a0, b0), (a1, b1))
        msp.add_line(start, end, dxfattribs={"layer": "WALL"})
    x = x0
    while x < x1 - 1e-6:
        to = min(x1, (math.floor(x / MODULE + 1e-9) + 1) * MODULE)
        line(x, y0, to, y0)
        line(to, y1, x, y1)
        x = to


def office(msp, x, band, north, number, sorted_fills):
    def y(across):
        return band + 15300 - across if north else band + across

    def span(a, b):
        return min(y(a), y(b)), max(y(a), y(b))

    lo, hi = span(0, 300)
    wall(msp, x, x + 1350, lo, hi)
    wall(msp, x + 2250, x + OFFICE, lo, hi)
    msp.add_line((x + 1350, lo), (x + 1350, hi), dxfattribs={"layer": "WALL"})
    msp.add_line((x + 2250, lo), (x + 2250, hi), dxfattribs={"layer": "WALL"})
    msp.add_line((x + 1350, y(150)), (x + 2250, y(150)), dxfattribs={"layer": "WINDOW"})
    a, b = span(300, 6300)
    wall(msp, a, b, x - 50, x + 50, along_y=True)
    lo, hi = span(6300, 6500)
    wall(msp, x, x + 2550, lo, hi)
    wall(msp, x + 3450, x + OFFICE, lo, hi)
    msp.add_blockref("DOOR-900", (x + 2550, hi if not north else lo),
                     dxfattribs={"layer": "DOOR", "yscale": -1 if north else 1})
    for k in range(2 if number % 8 == 3 else 0):
        msp.add_blockref("CHAIR", (x + 900 + 1200 * k, y(1800)), dxfattribs={"layer": "FURN", "rotation": 90 * k})
    msp.add_lwpolyline([(x + 600, y(2100)), (x + 2200, y(2100)), (x + 2200, y(2900)), (x + 600, y(2900))],
                       close=True, dxfattribs={"layer": "FURN"})
    if number % 4 == 0:
        column = msp.add_hatch(color=8, dxfattribs={"layer": "COLU"})
        column.paths.add_polyline_path([(x - 250, y(6150) - 250), (x + 250, y(6150) - 250),
                                        (x + 250, y(6150) + 250), (x - 250, y(6150) + 250)])
        sorted_fills.append(column)
        msp.add_lwpolyline([(x - 250, y(6150) - 250), (x + 250, y(6150) - 250), (x + 250, y(6150) + 250),
                            (x - 250, y(6150) + 250)], close=True, dxfattribs={"layer": "COLU"})
    if number % 8 == 1:
        msp.add_linear_dim(base=(x, y(-1000)), p1=(x, y(0)), p2=(x + OFFICE, y(0)),
                           dxfattribs={"layer": "DIM"}).render()
    if number % 2 == 0:
        tag = msp.add_blockref("ROOM-TAG", (x + 1800, y(4500)), dxfattribs={"layer": "TEXT"})
        tag.add_auto_attribs({"NUMBER": "%d" % number})
    msp.add_text("Office", dxfattribs={"layer": "ROOM", "height": 300}).set_placement(
        (x + 1800, y(3500)), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    msp.add_text("M0921", dxfattribs={"layer": "TEXT", "height": 200}).set_placement((x + 3000, y(5700)))


def drawing(entities):
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 4
    for name, color in (("WALL", 7), ("DOOR", 3), ("WINDOW", 4), ("FURN", 6), ("COLU", 8), ("DIM", 2),
                        ("TEXT", 7), ("ROOM", 5)):
        doc.layers.add(name, color=color)
    library(doc)
    msp = doc.modelspace()
    pairs = max(1, entities // 90)
    per_band = max(1, int(math.ceil(1.5 * math.sqrt(pairs))))
    sorted_fills = []
    number = 0
    while len(msp) < entities:
        x, band = OFFICE * (number % per_band), 18000 * (number // per_band)
        office(msp, x, band, False, number, sorted_fills)
        office(msp, x, band, True, number + 2, sorted_fills)
        number += 1
    # The columns' fills drawn first: the sort table puts them under the rest.
    msp.set_redraw_order((fill.dxf.handle, "%X" % (0x10 + k)) for k, fill in enumerate(sorted_fills))
    return doc


def main():
    entities, filename = int(sys.argv[1]), sys.argv[2]
    doc = drawing(entities)
    text = io.StringIO()
    doc.write(text)
    with open(filename, "wb") as out:
        out.write(text.getvalue().replace("\n", "\r\n").encode("utf-8"))
    print(len(doc.modelspace()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
