#!/usr/bin/python3
"""Writes the small DXF drawings the rebuild tests read (run from this folder).

room_plan.dxf: a 6 x 4 m room of 0.2 walls (their faces meeting at the
corners, no end caps there) with a door drawn as a mirrored block and a
window, MTEXT and TEXT codes; beside it columns on their own layer: one
hatch of two squares, a rectangle of four separate lines and a circle; an
arc polyline and a dimension left alone.

import_cases.dxf: one of each thing the import maps, in centimetres: layers
off, frozen and locked; a hatch without boundary flags whose square has a
hole with an island in it; texts aligned left, top right and middle, a
rotated MTEXT; a 2 x 2 array insert of a block whose line on layer "0"
takes the insert's layer; a circle in a mirrored frame; a closed polyline
whose last edge is an arc; an ellipse; a point and a 3D face (not mapped).

small_plan.dxf: the tests' small floor plan in millimetres: a 10 m brick wall
with two doors (one a block insert) and a window, a wall in concrete, concrete
fills (one with a hole), centred number texts.

With --hostile FOLDER it writes instead, into FOLDER, the drawings the import
must refuse or bound (see hostile()); they are made when the tests run, not
committed. With --squares N FILE it writes one hatch of N squares, each with a
hole, for the import's benchmark.
"""
import os
import re
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment


def small_plan(path):
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    for name in ("WALL", "COLU", "DOOR", "TEXT"):
        doc.layers.add(name)
    msp = doc.modelspace()
    mm = 1000.0
    # A door leaf as a block: arc and leaf line on layer 0, placed on the door layer.
    leaf = doc.blocks.new("DOOR900")
    leaf.add_arc((0, 0), 900, 0, 90)
    leaf.add_line((0, 0), (0, 900))
    msp.add_blockref("DOOR900", (2 * mm, 0.2 * mm), dxfattribs={"layer": "DOOR"})
    msp.add_arc((9 * mm, 0.2 * mm), 1.0 * mm, 90, 180, dxfattribs={"layer": "DOOR"})
    msp.add_line((5 * mm, 0.1 * mm), (6.5 * mm, 0.1 * mm), dxfattribs={"layer": "DOOR"})
    for a, b in ((0, 2), (2.9, 5), (6.5, 8), (9, 10)):
        for y in (0, 0.2):
            msp.add_line((a * mm, y * mm), (b * mm, y * mm), dxfattribs={"layer": "WALL"})
        for x in (a, b):
            msp.add_line((x * mm, 0), (x * mm, 0.2 * mm), dxfattribs={"layer": "WALL"})
    msp.add_line((12 * mm, 0), (12 * mm, 4 * mm), dxfattribs={"layer": "WALL"})
    msp.add_line((12.2 * mm, 0), (12.2 * mm, 4 * mm), dxfattribs={"layer": "WALL"})
    msp.add_line((12 * mm, 0), (12.2 * mm, 0), dxfattribs={"layer": "WALL"})
    msp.add_line((12 * mm, 4 * mm), (12.2 * mm, 4 * mm), dxfattribs={"layer": "WALL"})
    hatch = msp.add_hatch(dxfattribs={"layer": "COLU"})
    hatch.paths.add_polyline_path([(-0.5 * mm, -0.1 * mm), (0.3 * mm, -0.1 * mm), (0.3 * mm, 0.3 * mm), (-0.5 * mm, 0.3 * mm)],
                                  is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    hatch.paths.add_polyline_path([(-0.4 * mm, 0.25 * mm), (-0.3 * mm, 0.25 * mm), (-0.3 * mm, 0.28 * mm)], is_closed=True,
                                  flags=ezdxf.const.BOUNDARY_PATH_DEFAULT)
    column = msp.add_hatch(dxfattribs={"layer": "COLU"})
    column.paths.add_polyline_path([(11.9 * mm, -0.1 * mm), (12.3 * mm, -0.1 * mm), (12.3 * mm, 4.1 * mm), (11.9 * mm, 4.1 * mm)],
                                   is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    for text, x, y in (("M0921", 2.45, 0.7), ("C1515", 5.75, 0.6), ("M1021", 8.5, 0.7)):
        msp.add_text(text, height=350, dxfattribs={"layer": "TEXT"}).set_placement(
            (x * mm, y * mm), align=TextEntityAlignment.MIDDLE_CENTER)
    # Things the rebuild leaves alone: a polyline with an arc, and a dimension the import cannot map.
    msp.add_lwpolyline([(20 * mm, 0, 0.5), (22 * mm, 0, 0), (22 * mm, 2 * mm, 0)], format="xyb", dxfattribs={"layer": "DOOR"})
    msp.add_linear_dim(base=(0, -1 * mm), p1=(0, 0), p2=(10 * mm, 0)).render()
    doc.saveas(path)


def room_plan(path):
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    for name in ("WALL", "DOOR", "TEXT", "COLUMN", "FURN"):
        doc.layers.add(name)
    msp = doc.modelspace()
    mm = 1000.0

    def line(layer, a, b):
        msp.add_line((a[0] * mm, a[1] * mm), (b[0] * mm, b[1] * mm), dxfattribs={"layer": layer})

    # Outer faces all round, inner faces between the corners; a door gap in
    # the bottom wall (x 2 to 2.9) and a window gap in the top one (x 2.5 to 4).
    for a, b in (((-0.1, -0.1), (2, -0.1)), ((2.9, -0.1), (6.1, -0.1)), ((0.1, 0.1), (2, 0.1)), ((2.9, 0.1), (5.9, 0.1)),
                 ((2, -0.1), (2, 0.1)), ((2.9, -0.1), (2.9, 0.1)),
                 ((-0.1, 4.1), (2.5, 4.1)), ((4, 4.1), (6.1, 4.1)), ((0.1, 3.9), (2.5, 3.9)), ((4, 3.9), (5.9, 3.9)),
                 ((2.5, 3.9), (2.5, 4.1)), ((4, 3.9), (4, 4.1)),
                 ((-0.1, -0.1), (-0.1, 4.1)), ((0.1, 0.1), (0.1, 3.9)), ((6.1, -0.1), (6.1, 4.1)), ((5.9, 0.1), (5.9, 3.9))):
        line("WALL", a, b)
    # The door leaf hinged on the right jamb: the left-hinged block mirrored.
    leaf = doc.blocks.new("DOOR900")
    leaf.add_arc((0, 0), 900, 0, 90)
    leaf.add_line((0, 0), (0, 900))
    msp.add_blockref("DOOR900", (2.9 * mm, 0.1 * mm), dxfattribs={"layer": "DOOR", "xscale": -1})
    line("DOOR", (2.5, 4.0), (4.0, 4.0))
    msp.add_mtext("M0921", dxfattribs={"layer": "TEXT", "insert": (2.45 * mm, 0.6 * mm), "char_height": 300,
                                       "attachment_point": 5})
    msp.add_text("C1515", height=300, dxfattribs={"layer": "TEXT"}).set_placement(
        (3.25 * mm, 4.5 * mm), align=TextEntityAlignment.MIDDLE_CENTER)
    # Columns: two squares in one hatch, four lines, a circle.
    hatch = msp.add_hatch(dxfattribs={"layer": "COLUMN"})
    for x, y in ((8, 0), (8, 4)):
        hatch.paths.add_polyline_path([((x - 0.2) * mm, (y - 0.2) * mm), ((x + 0.2) * mm, (y - 0.2) * mm),
                                       ((x + 0.2) * mm, (y + 0.2) * mm), ((x - 0.2) * mm, (y + 0.2) * mm)],
                                      is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    for a, b in (((9.75, 1.85), (10.25, 1.85)), ((10.25, 1.85), (10.25, 2.15)), ((10.25, 2.15), (9.75, 2.15)),
                 ((9.75, 2.15), (9.75, 1.85))):
        line("COLUMN", a, b)
    msp.add_circle((12 * mm, 2 * mm), 250, dxfattribs={"layer": "COLUMN"})
    msp.add_lwpolyline([(1 * mm, 1 * mm, 0.5), (2 * mm, 1 * mm, 0), (2 * mm, 2 * mm, 0)], format="xyb",
                       dxfattribs={"layer": "FURN"})
    msp.add_linear_dim(base=(0, -1 * mm), p1=(0, 0), p2=(6 * mm, 0)).render()
    doc.saveas(path)


def import_cases(path):
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 5
    doc.layers.add("OFF").off()
    doc.layers.add("FROZEN").freeze()
    doc.layers.add("LOCKED").lock()
    for name in ("FILL", "TEXT", "ARRAY", "SHAPES"):
        doc.layers.add(name)
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "OFF"})
    msp.add_line((0, 10), (100, 10), dxfattribs={"layer": "FROZEN"})
    msp.add_line((0, 20), (100, 20), dxfattribs={"layer": "LOCKED"})
    hatch = msp.add_hatch(dxfattribs={"layer": "FILL"})
    for size in (100, 60, 20):
        low, high = 200 - size / 2, 200 + size / 2
        hatch.paths.add_polyline_path([(low, low), (high, low), (high, high), (low, high)], is_closed=True, flags=0)
    msp.add_text("LEFT", height=10, dxfattribs={"layer": "TEXT", "insert": (0, 300)})
    msp.add_text("TOPRIGHT", height=10, dxfattribs={"layer": "TEXT"}).set_placement(
        (100, 300), align=TextEntityAlignment.TOP_RIGHT)
    msp.add_text("MIDDLE", height=10, dxfattribs={"layer": "TEXT"}).set_placement(
        (200, 300), align=TextEntityAlignment.MIDDLE)
    msp.add_mtext("UP", dxfattribs={"layer": "TEXT", "insert": (300, 300), "char_height": 10, "attachment_point": 7,
                                    "rotation": 90})
    tick = doc.blocks.new("TICK")
    tick.add_line((0, 0), (10, 0))
    msp.add_blockref("TICK", (0, 400), dxfattribs={"layer": "ARRAY", "row_count": 2, "column_count": 2,
                                                   "row_spacing": 50, "column_spacing": 100})
    msp.add_circle((50, 500), 25, dxfattribs={"layer": "SHAPES", "extrusion": (0, 0, -1)})
    msp.add_lwpolyline([(0, 600, 0), (100, 600, 0), (100, 700, 1)], format="xyb", close=True, dxfattribs={"layer": "SHAPES"})
    msp.add_ellipse((300, 600), major_axis=(50, 0), ratio=0.5, dxfattribs={"layer": "SHAPES"})
    msp.add_point((0, 800), dxfattribs={"layer": "SHAPES"})
    msp.add_3dface([(0, 900, 0), (10, 900, 0), (10, 910, 5)], dxfattribs={"layer": "SHAPES"})
    doc.saveas(path)


def without_variable(path, variable):
    """Removes a header variable from a written drawing (ezdxf always writes it)."""
    with open(path, "rb") as f:
        data = f.read()
    data = re.sub(rb"\n *9\r?\n" + re.escape(variable.encode()) + rb"\r?\n *\d+\r?\n[^\r\n]*", b"", data)
    with open(path, "wb") as f:
        f.write(data)


def squares_hatch(path, count):
    """One hatch of `count` boundaries: squares in a grid, every other one the
    hole of the square before it."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6
    doc.layers.add("FILL")
    hatch = doc.modelspace().add_hatch(dxfattribs={"layer": "FILL"})
    columns = max(1, int((count / 2) ** 0.5))
    for k in range(count // 2):
        x, y = 2.0 * (k % columns), 2.0 * (k // columns)
        for low, high in ((0.0, 1.0), (0.25, 0.75)):
            hatch.paths.add_polyline_path([(x + low, y + low), (x + high, y + low), (x + high, y + high), (x + low, y + high)],
                                          is_closed=True, flags=0)
    doc.saveas(path)


def hostile(folder):
    """Drawings the import refuses with a message, or bounds:
    nested_inserts.dxf: 32 levels of blocks, each inserting the next twice
      (2^31 lines);
    array_insert.dxf: a 30,000 x 30,000 array insert of a line;
    missing_block.dxf: a line and an insert naming a block the drawing lacks;
    bad_text.dxf: a drawing of 2000 in code page 1252 whose text "A..B" and
      two layers "L..1" hold bytes the code page lacks (other ones in each),
      beside a good text "OK";
    utf8_no_codepage.dxf: a drawing of 2010 without $DWGCODEPAGE, its layer
      "墙体" holding the text "门窗";
    squares_hatch.dxf: one hatch of 20,000 boundaries (10,000 squares with a
      hole each);
    huge_ellipse.dxf: an ellipse of 10^9 km;
    empty.dxf: no bytes at all;
    spaced_zero_array.dxf: an array insert of 2 columns spaced 1 and
      100,000,000 rows spaced 0 (two places, each walked 100,000,000 times);
    self_insert.dxf: a block of a line and a 2 x 2 array insert of itself;
    empty_arrays.dxf: a 1,000 x 1,000 array insert of a block holding a
      1,000 x 1,000 array insert of an empty block;
    and small drawings whose few entities each become much, multiplied by
    array inserts (see many_from_few())."""
    doc = ezdxf.new("R2010")
    previous = None
    for level in range(31, -1, -1):
        block = doc.blocks.new("LEVEL%d" % level)
        if previous is None:
            block.add_line((0, 0), (1, 0))
        else:
            block.add_blockref(previous, (0, 0))
            block.add_blockref(previous, (0, 1))
        previous = block.name
    doc.modelspace().add_blockref(previous, (0, 0))
    doc.saveas(os.path.join(folder, "nested_inserts.dxf"))

    line_array(os.path.join(folder, "array_insert.dxf"), 30000, 30000, 2, 2)

    doc = ezdxf.new("R2010")
    doc.blocks.new("GONE").add_line((0, 0), (1, 0))
    doc.modelspace().add_line((0, 0), (1000, 0))
    doc.modelspace().add_blockref("GONE", (0, 0))
    doc.blocks.delete_block("GONE", safe=False)
    doc.saveas(os.path.join(folder, "missing_block.dxf"))

    doc = ezdxf.new("R2000")
    doc.header["$DWGCODEPAGE"] = "ANSI_1252"
    doc.layers.add("LXX1")
    doc.layers.add("LYY1")
    doc.modelspace().add_text("AXXB", dxfattribs={"layer": "LXX1"})
    doc.modelspace().add_text("OK", dxfattribs={"insert": (0, 10)})
    path = os.path.join(folder, "bad_text.dxf")
    doc.saveas(path)
    with open(path, "rb") as f:
        data = f.read().replace(b"AXXB", b"A\x81\x8dB").replace(b"LXX1", b"L\x81\x8d1").replace(b"LYY1", b"L\x8f\x901")
    with open(path, "wb") as f:
        f.write(data)

    doc = ezdxf.new("R2010")
    doc.layers.add("墙体")
    doc.modelspace().add_text("门窗", dxfattribs={"layer": "墙体"})
    path = os.path.join(folder, "utf8_no_codepage.dxf")
    doc.saveas(path)
    without_variable(path, "$DWGCODEPAGE")

    squares_hatch(os.path.join(folder, "squares_hatch.dxf"), 20000)

    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 7
    doc.modelspace().add_ellipse((0, 0), major_axis=(1e9, 0), ratio=0.5)
    doc.saveas(os.path.join(folder, "huge_ellipse.dxf"))
    open(os.path.join(folder, "empty.dxf"), "wb").close()
    runaway_arrays(folder)
    many_from_few(folder)


def line_array(path, rows, columns, row_spacing, column_spacing):
    """Writes a drawing of one array insert of a block of one line."""
    doc = ezdxf.new("R2010")
    doc.blocks.new("TICK").add_line((0, 0), (1, 0))
    doc.modelspace().add_blockref("TICK", (0, 0), dxfattribs={"row_count": rows, "column_count": columns,
                                                             "row_spacing": row_spacing, "column_spacing": column_spacing})
    doc.saveas(path)


def runaway_arrays(folder):
    """Array inserts whose rows times columns run away, however few places
    they fill (see hostile())."""
    line_array(os.path.join(folder, "spaced_zero_array.dxf"), 100000000, 2, 0, 1)

    doc = ezdxf.new("R2010")
    block = doc.blocks.new("SELF")
    block.add_line((0, 0), (1, 0))
    block.add_blockref("SELF", (0, 0), dxfattribs={"column_count": 2, "row_count": 2,
                                                   "column_spacing": 1, "row_spacing": 1})
    doc.modelspace().add_blockref("SELF", (0, 0))
    doc.saveas(os.path.join(folder, "self_insert.dxf"))

    doc = ezdxf.new("R2010")
    doc.blocks.new("EMPTY")
    doc.blocks.new("INNER").add_blockref("EMPTY", (0, 0), dxfattribs={
        "column_count": 1000, "row_count": 1000, "column_spacing": 1, "row_spacing": 1})
    doc.modelspace().add_blockref("INNER", (0, 0), dxfattribs={"column_count": 1000, "row_count": 1000,
                                                              "column_spacing": 1000, "row_spacing": 1000})
    doc.saveas(os.path.join(folder, "empty_arrays.dxf"))


def arrayed(doc, block, rows, columns, spacing, owner=None):
    """An array insert of the block into the owner (the model space by default)."""
    (owner if owner is not None else doc.modelspace()).add_blockref(
        block, (0, 0), dxfattribs={"row_count": rows, "column_count": columns, "row_spacing": spacing,
                                   "column_spacing": spacing})


def many_from_few(folder):
    """Drawings of a few kilobytes whose entities, counted one each, stay far
    within the bound, but become far more than it:
    hatch_array.dxf: a hatch of 100 squares in a 100 x 120 array insert
      (1,200,000 fills);
    ellipse.dxf: one ellipse of 900 km, and ellipse_array.dxf: the same in a
      1,000 x 1,000 array insert (a million times the points along it);
      scaled_ellipse_array.dxf: the same again, drawn 0.9 m long in its block
      and inserted a million times larger;
    polyline_array.dxf: a polyline of 20,000 vertices in a 100 x 100 array
      insert (200,000,000 points);
    text_array.dxf: a text of 100,000 characters in a 100 x 100 array insert
      (1,000,000,000 characters);
    nested_hatch.dxf: a hatch of 2,000 boundaries (1,000 squares, each with a
      hole) reached 10,000 times through two nested 10 x 10 array inserts
      (10,000,000 fills);
    block_array.dxf: within the bounds, a block of a line and a point (not
      imported) in a 3 x 1 array insert."""
    doc = ezdxf.new("R2010")
    hatch = doc.blocks.new("SQUARES").add_hatch()
    for k in range(100):
        x, y = 2.0 * (k % 10), 2.0 * (k // 10)
        hatch.paths.add_polyline_path([(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1)], is_closed=True, flags=0)
    arrayed(doc, "SQUARES", 100, 120, 30)
    doc.saveas(os.path.join(folder, "hatch_array.dxf"))

    for name, rows, scale in (("ellipse.dxf", 0, 1), ("ellipse_array.dxf", 1000, 1), ("scaled_ellipse_array.dxf", 1000, 1e6)):
        doc = ezdxf.new("R2010")
        doc.header["$INSUNITS"] = 6
        owner = doc.blocks.new("OVAL") if rows else doc.modelspace()
        owner.add_ellipse((0, 0), major_axis=(450000 / scale, 0), ratio=0.5)
        if rows:
            doc.modelspace().add_blockref("OVAL", (0, 0), dxfattribs={
                "xscale": scale, "yscale": scale, "zscale": scale, "row_count": rows, "column_count": rows,
                "row_spacing": 1e6, "column_spacing": 1e6})
        doc.saveas(os.path.join(folder, name))

    doc = ezdxf.new("R2010")
    doc.blocks.new("ZIGZAG").add_lwpolyline([(k, k % 2) for k in range(20000)])
    arrayed(doc, "ZIGZAG", 100, 100, 30000)
    doc.saveas(os.path.join(folder, "polyline_array.dxf"))

    doc = ezdxf.new("R2010")
    doc.blocks.new("NOTE").add_mtext("ABCDEFGHIJ" * 10000)
    arrayed(doc, "NOTE", 100, 100, 1000)
    doc.saveas(os.path.join(folder, "text_array.dxf"))

    doc = ezdxf.new("R2010")
    hatch = doc.blocks.new("HOLES").add_hatch()
    for k in range(1000):
        x, y = 2.0 * (k % 40), 2.0 * (k // 40)
        for low, high in ((0.0, 1.0), (0.25, 0.75)):
            hatch.paths.add_polyline_path([(x + low, y + low), (x + high, y + low), (x + high, y + high), (x + low, y + high)],
                                          is_closed=True, flags=0)
    arrayed(doc, "HOLES", 10, 10, 100, doc.blocks.new("ROW"))
    arrayed(doc, "ROW", 10, 10, 1000)
    doc.saveas(os.path.join(folder, "nested_hatch.dxf"))

    doc = ezdxf.new("R2010")
    mark = doc.blocks.new("MARK")
    mark.add_line((0, 0), (1, 0))
    mark.add_point((0, 1))
    doc.modelspace().add_blockref("MARK", (0, 0), dxfattribs={"row_count": 1, "column_count": 3, "column_spacing": 2})
    doc.saveas(os.path.join(folder, "block_array.dxf"))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--hostile"] and len(sys.argv) == 3:
        hostile(sys.argv[2])
    elif sys.argv[1:2] == ["--squares"] and len(sys.argv) == 4:
        squares_hatch(sys.argv[3], int(sys.argv[2]))
    elif len(sys.argv) == 1:
        import_cases("import_cases.dxf")
        small_plan("small_plan.dxf")
        room_plan("room_plan.dxf")
    else:
        sys.exit("usage: make_drawings.py [--hostile FOLDER | --squares N FILE]")
