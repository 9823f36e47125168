#!/usr/bin/python3
"""Writes the small DXF drawings the rebuild tests read (run from this folder).

small_plan.dxf: the tests' small floor plan in millimetres: a 10 m brick wall
with two doors (one a block insert) and a window, a wall in concrete, concrete
fills (one with a hole), centred number texts.
"""
import math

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


if __name__ == "__main__":
    small_plan("small_plan.dxf")
