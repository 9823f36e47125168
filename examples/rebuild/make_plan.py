#!/usr/bin/python3
"""Writes plan.dxf, the drawing the rebuild example imports (run from this
folder, on Debian's python3-ezdxf: /usr/bin/python3 make_plan.py).

An 8 x 6 m flat in millimetres, as a drafter draws one: 0.2 m exterior walls
and a 0.1 m partition at x 4.5, each face a line, the outer faces all round
and the inner faces between the corners, the partition abutting them, end
caps at the gaps; a front door
in the south wall and a door in the partition, each a leaf block (arc and
line) with its code text; a window in the north wall drawn as a line across
its gap, with its code. A square column (a hatch) stands in the bedroom and
two round columns (circles) carry a porch beam south of the front door; a
beam across the bedroom, both beams two side lines with a leader to their
size text. The layers the rebuilt elements go on are in the layer table,
empty, as the office's template has them.
"""
import ezdxf
from ezdxf.enums import TextEntityAlignment

MM = 1000.0


def plan(path):
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    for name in ("WALL", "DOOR", "TEXT", "COLU", "BEAM", "BEAM-LEADER", "BEAM-TEXT", "砖墙", "柱", "梁", "楼板"):
        doc.layers.add(name)
    msp = doc.modelspace()

    def line(layer, a, b):
        msp.add_line((a[0] * MM, a[1] * MM), (b[0] * MM, b[1] * MM), dxfattribs={"layer": layer})

    def text(layer, content, at, height=300):
        msp.add_text(content, height=height, dxfattribs={"layer": layer}).set_placement(
            (at[0] * MM, at[1] * MM), align=TextEntityAlignment.MIDDLE_CENTER)

    # Exterior walls: outer faces at -0.1 and 8.1 / 6.1, inner faces at 0.1 and 7.9 / 5.9.
    # The front door's gap in the south wall: x 1.0 to 1.9; the window's in the north wall: x 5.5 to 7.0.
    for a, b in (((-0.1, -0.1), (1.0, -0.1)), ((1.9, -0.1), (8.1, -0.1)),
                 ((0.1, 0.1), (1.0, 0.1)), ((1.9, 0.1), (7.9, 0.1)),
                 ((1.0, -0.1), (1.0, 0.1)), ((1.9, -0.1), (1.9, 0.1)),
                 ((-0.1, 6.1), (5.5, 6.1)), ((7.0, 6.1), (8.1, 6.1)),
                 ((0.1, 5.9), (5.5, 5.9)), ((7.0, 5.9), (7.9, 5.9)),
                 ((5.5, 5.9), (5.5, 6.1)), ((7.0, 5.9), (7.0, 6.1)),
                 ((-0.1, -0.1), (-0.1, 6.1)), ((0.1, 0.1), (0.1, 5.9)),
                 ((8.1, -0.1), (8.1, 6.1)), ((7.9, 0.1), (7.9, 5.9))):
        line("WALL", a, b)
    # The partition, x 4.45 to 4.55, abutting the inner faces, with its door's gap from y 3.6 to 4.4.
    for a, b in (((4.45, 0.1), (4.45, 3.6)), ((4.55, 0.1), (4.55, 3.6)), ((4.45, 4.4), (4.45, 5.9)),
                 ((4.55, 4.4), (4.55, 5.9)), ((4.45, 3.6), (4.55, 3.6)), ((4.45, 4.4), (4.55, 4.4))):
        line("WALL", a, b)

    # Door leaves: one block, hinged at its origin, swinging through 90 degrees.
    for name, width in (("DOOR900", 900), ("DOOR800", 800)):
        leaf = doc.blocks.new(name)
        leaf.add_arc((0, 0), width, 0, 90)
        leaf.add_line((0, 0), (0, width))
    msp.add_blockref("DOOR900", (1.0 * MM, 0.1 * MM), dxfattribs={"layer": "DOOR"})
    msp.add_blockref("DOOR800", (4.55 * MM, 3.6 * MM), dxfattribs={"layer": "DOOR", "rotation": 90})
    line("DOOR", (5.5, 6.0), (7.0, 6.0))
    text("TEXT", "M0921", (1.45, 0.6))
    text("TEXT", "M0821", (5.2, 4.0))
    text("TEXT", "C1515", (6.25, 6.5))

    # Columns: a 0.4 m square in the bedroom, two round ones of 0.3 m under the porch beam.
    hatch = msp.add_hatch(dxfattribs={"layer": "COLU"})
    hatch.paths.add_polyline_path([(6.0 * MM, 2.8 * MM), (6.4 * MM, 2.8 * MM), (6.4 * MM, 3.2 * MM), (6.0 * MM, 3.2 * MM)],
                                  is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    for x in (0.5, 2.5):
        msp.add_circle((x * MM, -1.5 * MM), 150, dxfattribs={"layer": "COLU"})

    # Beams: side lines, a leader from inside the beam to its size text.
    for a, b in (((4.55, 2.875), (7.9, 2.875)), ((4.55, 3.125), (7.9, 3.125)),
                 ((0.5, -1.6), (2.5, -1.6)), ((0.5, -1.4), (2.5, -1.4))):
        line("BEAM", a, b)
    line("BEAM-LEADER", (5.3, 3.0), (5.3, 2.2))
    text("BEAM-TEXT", "KL1(1) 250x500", (5.3, 2.0), 200)
    line("BEAM-LEADER", (1.5, -1.5), (1.5, -2.3))
    text("BEAM-TEXT", "L1(1) 200x400", (1.5, -2.5), 200)
    doc.saveas(path)


if __name__ == "__main__":
    plan("plan.dxf")
