"""Writes, as a CAD program saves them (a header, classes, tables whose
records name their owners, blocks, entities, objects; CR LF line ends), the
drawings on which the converter's fast path is weighed against the
recovering reader alone:

- attributed: N inserts (50,000 by default) of three blocks, each insert with
  its attributes (a mark and a number);
- tilted: N inserts of the three blocks on a tilted plane (their extrusion
  0.6, 0, 0.8);
- mirrored: N inserts of the three blocks on the mirrored plane (extrusion
  0, 0, -1);
- residential: a residential floor of about 3.4 MB (no N): about 967
  model-space entities (walls as lines and polylines, room names and areas,
  hatched floors and columns, dimensions, doors, windows and furniture
  inserted, 64 room tags with attributes), about 1,397 block definitions, most
  of them anonymous dimension blocks left behind by dimensions that were
  erased since, which no dimension names.

The same arguments write the same bytes.

Usage: insert_heavy_drawings.py [--inserts=N] attributed|tilted|mirrored|residential DRAWING.dxf
(prints the model space's entities)
"""
import io
import math
import sys

import ezdxf

INSERTS = 50000
NAMES = ("attributed", "tilted", "mirrored", "residential")
# The planes of the inserts of each drawing of inserts.
EXTRUSIONS = {"attributed": (0.0, 0.0, 1.0), "tilted": (0.6, 0.0, 0.8), "mirrored": (0.0, 0.0, -1.0)}
# What a CAD program writes anew at each save (dates, a version's id) fixed,
# so that the same arguments write the same bytes.
ezdxf.options.write_fixed_meta_data_for_testing = True


def new_drawing(layers):
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 4
    for name, color in layers:
        doc.layers.add(name, color=color)
    return doc


def three_blocks(doc):
    """A door, a chair and a socket, each with a mark and a number to attribute."""
    door = doc.blocks.new("DOOR-900")
    door.add_line((0, 0), (0, 900))
    door.add_arc((0, 0), 900, 0, 90)
    door.add_line((0, 0), (900, 0))
    chair = doc.blocks.new("CHAIR")
    chair.add_lwpolyline([(-250, -250), (250, -250), (250, 250), (-250, 250)], close=True)
    chair.add_arc((0, 0), 250, 0, 180)
    socket = doc.blocks.new("SOCKET")
    socket.add_circle((0, 0), 60)
    socket.add_line((-60, 0), (60, 0))
    socket.add_text("S", dxfattribs={"height": 50}).set_placement((0, -120))
    for block in (door, chair, socket):
        block.add_attdef("MARK", (0, -200), dxfattribs={"height": 80})
        block.add_attdef("NUMBER", (0, -300), dxfattribs={"height": 80})
    return ("DOOR-900", "CHAIR", "SOCKET")


def inserts(name, count):
    """`count` inserts of three blocks on a grid; with attributes, or on a tilted or mirrored plane."""
    doc = new_drawing((("DOOR", 3), ("FURN", 6), ("ELEC", 1)))
    blocks = three_blocks(doc)
    layers = ("DOOR", "FURN", "ELEC")
    msp = doc.modelspace()
    extrusion = EXTRUSIONS[name]
    columns = int(math.ceil(math.sqrt(count)))
    for k in range(count):
        x, y = 1500.0 * (k % columns), 1500.0 * (k // columns)
        attributes = {"layer": layers[k % 3], "rotation": 90.0 * (k % 4)}
        if name != "attributed":
            attributes["extrusion"] = extrusion
        insert = msp.add_blockref(blocks[k % 3], (x, y), dxfattribs=attributes)
        if name == "attributed":
            insert.add_auto_attribs({"MARK": "%s-%d" % (layers[k % 3][0], k % 97), "NUMBER": "%05d" % k})
    return doc


# The residential floor: apartments along both sides of a corridor.
APARTMENTS = 8
ROOMS = ((0, 0, 4200, 3600, "LIVING"), (4200, 0, 3000, 3600, "BEDROOM"), (7200, 0, 2400, 3600, "BEDROOM"),
         (0, 3600, 3000, 2400, "KITCHEN"), (3000, 3600, 2100, 2400, "BATH"), (5100, 3600, 4500, 2400, "HALL"),
         (0, 6000, 4200, 1800, "BALCONY"), (4200, 6000, 5400, 1800, "STORE"))
FURNITURE = ("BED-1600", "BED-900", "SOFA-3", "SOFA-2", "ARMCHAIR", "TABLE-1200", "TABLE-800", "CHAIR", "DESK",
             "WARDROBE-1200", "WARDROBE-600", "SINK", "HOB", "OVEN", "FRIDGE", "WASHER", "WC", "BASIN", "BATHTUB",
             "SHOWER", "TV", "SHELF", "PLANT", "LAMP")
WINDOWS = ("WINDOW-1200", "WINDOW-1800", "WINDOW-2400")
DOORS = ("DOOR-800", "DOOR-900", "DOOR-1000")
# Block definitions in all, the model and paper spaces' included, and those of dimensions still drawn.
BLOCK_DEFINITIONS = 1397
# Outlines of DETAIL_VERTICES vertices in each piece of furniture.
DETAIL, DETAIL_VERTICES = 4, 145
DIMENSIONS = 64


def residential_library(doc):
    for k, name in enumerate(FURNITURE):
        block = doc.blocks.new(name)
        w, d = 500 + 90 * k, 400 + 60 * (k % 7)
        block.add_lwpolyline([(0, 0), (w, 0), (w, d), (0, d)], close=True, dxfattribs={"layer": "FURN"})
        block.add_line((0, 0), (w, d), dxfattribs={"layer": "FURN"})
        if k % 3 == 0:
            block.add_arc((w / 2, d / 2), min(w, d) / 3, 0, 180, dxfattribs={"layer": "FURN"})
        if k % 4 == 1:
            block.add_circle((w / 2, d / 2), min(w, d) / 5, dxfattribs={"layer": "FURN"})
        for c in range(DETAIL):  # cushions, basins, fittings: outlines drawn in many short pieces
            rx, ry, cx = w / (2 * DETAIL + 1), d / 3, w * (2 * c + 1.5) / (2 * DETAIL + 1)
            block.add_lwpolyline([(cx + rx * math.cos(a), d / 2 + ry * math.sin(a))
                                  for a in (2 * math.pi * v / DETAIL_VERTICES for v in range(DETAIL_VERTICES))],
                                 close=True, dxfattribs={"layer": "FURN"})
    for k, name in enumerate(WINDOWS):
        block = doc.blocks.new(name)
        w = 1200 + 600 * k
        for y in (0, 100, 200, 300):
            block.add_line((0, y), (w, y), dxfattribs={"layer": "WINDOW"})
        block.add_line((0, 0), (0, 300), dxfattribs={"layer": "WINDOW"})
        block.add_line((w, 0), (w, 300), dxfattribs={"layer": "WINDOW"})
    for k, name in enumerate(DOORS):
        block = doc.blocks.new(name)
        w = 800 + 100 * k
        block.add_line((0, 0), (0, w), dxfattribs={"layer": "DOOR"})
        block.add_arc((0, 0), w, 0, 90, dxfattribs={"layer": "DOOR"})
    tag = doc.blocks.new("ROOM-TAG")
    tag.add_lwpolyline([(-600, -300), (600, -300), (600, 300), (-600, 300)], close=True)
    tag.add_line((-600, 0), (600, 0))
    tag.add_attdef("ROOM", (0, 80), dxfattribs={"height": 150}).set_placement(
        (0, 80), align=ezdxf.enums.TextEntityAlignment.BOTTOM_CENTER)
    tag.add_attdef("AREA", (0, -220), dxfattribs={"height": 120}).set_placement(
        (0, -220), align=ezdxf.enums.TextEntityAlignment.BOTTOM_CENTER)


def apartment(msp, x0, y0, number, dimensions):
    """One apartment: its rooms' walls, doors, windows, furniture, names, tags, fills and dimensions."""
    outer = [(x0, y0), (x0 + 9600, y0), (x0 + 9600, y0 + 7800), (x0, y0 + 7800)]
    msp.add_lwpolyline(outer, close=True, dxfattribs={"layer": "WALL", "const_width": 0})
    inner = [(x0 + 250, y0 + 250), (x0 + 9350, y0 + 250), (x0 + 9350, y0 + 7550), (x0 + 250, y0 + 7550)]
    msp.add_lwpolyline(inner, close=True, dxfattribs={"layer": "WALL"})
    fill = msp.add_hatch(color=8, dxfattribs={"layer": "WALL-FILL"})
    fill.paths.add_polyline_path(outer, is_closed=True)
    fill.paths.add_polyline_path(inner, is_closed=True)
    for k, (rx, ry, w, d, name) in enumerate(ROOMS):
        x, y = x0 + rx, y0 + ry
        # Partitions as drawn: both faces of a 100 mm wall, those across broken at a door's opening.
        if rx > 0:
            for face in (x - 50, x + 50):
                msp.add_line((face, y + 250), (face, y + 300), dxfattribs={"layer": "WALL"})
                msp.add_line((face, y + 1200), (face, y + d - 50), dxfattribs={"layer": "WALL"})
        if ry > 0:
            msp.add_line((x + 250, y - 50), (x + w - 50, y - 50), dxfattribs={"layer": "WALL"})
            msp.add_line((x + 250, y + 50), (x + w - 50, y + 50), dxfattribs={"layer": "WALL"})
        msp.add_lwpolyline([(x + 100, y + 100), (x + w - 100, y + 100), (x + w - 100, y + d - 100),
                            (x + 100, y + d - 100)], close=True, dxfattribs={"layer": "FLOOR"})
        msp.add_blockref(DOORS[k % 3], (x + 300, y + 60), dxfattribs={"layer": "DOOR", "rotation": 90.0 * (k % 2)})
        if ry == 0 or ry == 6000:
            msp.add_blockref(WINDOWS[k % 3], (x + 600, y if ry == 0 else y + d - 300), dxfattribs={"layer": "WINDOW"})
        for f in range(1 + (k + number) % 3):
            msp.add_blockref(FURNITURE[(3 * k + f + number) % len(FURNITURE)], (x + 400 + 900 * f, y + d / 2),
                             dxfattribs={"layer": "FURN", "rotation": 0.0 if f % 2 == 0 else 180.0})
        msp.add_text(name.title(), dxfattribs={"layer": "ROOM", "height": 200}).set_placement(
            (x + w / 2, y + d / 2 + 400), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
        msp.add_text("%.2f m2" % (w * d / 1e6), dxfattribs={"layer": "ROOM", "height": 150}).set_placement(
            (x + w / 2, y + d / 2 + 150), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
        if name in ("BATH", "KITCHEN", "BALCONY"):
            tiles = msp.add_hatch(color=9, dxfattribs={"layer": "FLOOR"})
            tiles.set_pattern_fill("ANSI37", scale=20.0)
            tiles.paths.add_polyline_path([(x + 100, y + 100), (x + w - 100, y + 100), (x + w - 100, y + d - 100),
                                           (x + 100, y + d - 100)], is_closed=True)
        tag = msp.add_blockref("ROOM-TAG", (x + w / 2, y + d / 2 - 400), dxfattribs={"layer": "TAG"})
        tag.add_auto_attribs({"ROOM": "%d.%d" % (number + 1, k + 1), "AREA": "%.2f" % (w * d / 1e6)})
    for k in range(dimensions):
        rx, _, w, _, _ = ROOMS[k % 3]
        msp.add_linear_dim(base=(x0 + rx, y0 - 800 - 400 * (k // 3)), p1=(x0 + rx, y0),
                           p2=(x0 + rx + w * (1 + k // 3), y0), dxfattribs={"layer": "DIM"}).render()


def residential():
    doc = new_drawing((("WALL", 7), ("WALL-FILL", 8), ("DOOR", 3), ("WINDOW", 4), ("FURN", 6), ("ROOM", 5),
                       ("TAG", 2), ("FLOOR", 9), ("DIM", 2), ("TEXT", 7), ("COLU", 8), ("AXIS", 1)))
    residential_library(doc)
    msp = doc.modelspace()
    # Dimensions drawn while the plan was worked on, erased since; their
    # blocks stay in the file until it is purged.
    scratch = []
    while len(doc.blocks) < BLOCK_DEFINITIONS - DIMENSIONS:
        k = len(scratch)
        x, y = 1000.0 * (k % 40), 1000.0 * (k // 40)
        if k % 3 == 2:
            dimension = msp.add_aligned_dim(p1=(x, y), p2=(x + 300 + 7 * k, y + 200), distance=300,
                                            dxfattribs={"layer": "DIM"})
        else:
            dimension = msp.add_linear_dim(base=(x, y - 500), p1=(x, y), p2=(x + 1200 + 5 * k, y),
                                           angle=90.0 * (k % 2), dxfattribs={"layer": "DIM"})
        dimension.render()
        scratch.append(dimension.dimension)
    for dimension in scratch:
        msp.delete_entity(dimension)
    for number in range(APARTMENTS):
        x0, y0 = 10000.0 * (number % 4), 0.0 if number < 4 else 10000.0
        apartment(msp, x0, y0, number, DIMENSIONS // APARTMENTS)
    for k in range(28):  # columns along the corridor, hatched
        x, y = 2500.0 * (k % 14), 8600.0 + 1000.0 * (k // 14)
        corners = [(x, y), (x + 400, y), (x + 400, y + 400), (x, y + 400)]
        column = msp.add_hatch(color=8, dxfattribs={"layer": "COLU"})
        column.paths.add_polyline_path(corners, is_closed=True)
        msp.add_lwpolyline(corners, close=True, dxfattribs={"layer": "COLU"})
    for k in range(17):  # the structural grid's axes, with their bubbles and names
        x = 2500.0 * k
        msp.add_line((x, -1500.0), (x, 19000.0), dxfattribs={"layer": "AXIS"})
        msp.add_circle((x, 19400.0), 400.0, dxfattribs={"layer": "AXIS"})
        msp.add_text(chr(ord("A") + k), dxfattribs={"layer": "AXIS", "height": 350}).set_placement(
            (x, 19400.0), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    for k in range(20):  # notes along the sheet's edge
        msp.add_text("Note %d: see the detail sheets" % (k + 1), dxfattribs={"layer": "TEXT", "height": 180}
                     ).set_placement((0.0, -3000.0 - 300.0 * k))
    return doc


def drawing(name, count=INSERTS):
    return residential() if name == "residential" else inserts(name, count)


def write(doc, filename):
    # The classes of the types in use in the same order whatever the run's hashing.
    types_in_use = doc.entitydb.dxf_types_in_use
    doc.entitydb.dxf_types_in_use = lambda: sorted(types_in_use())
    text = io.StringIO()
    doc.write(text)
    with open(filename, "wb") as out:
        out.write(text.getvalue().replace("\n", "\r\n").encode("utf-8"))


def main():
    args = sys.argv[1:]
    count = INSERTS
    if args and args[0].startswith("--inserts="):
        count = int(args.pop(0)[len("--inserts="):])
    if len(args) != 2 or args[0] not in NAMES or count < 1:
        sys.stderr.write("usage: " + __doc__.split("Usage: ")[1])
        return 2
    doc = drawing(args[0], count)
    write(doc, args[1])
    print(len(doc.modelspace()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
