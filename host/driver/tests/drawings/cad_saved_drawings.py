#!/usr/bin/python3
"""Writes drawings as CAD programs save them (classes, tables whose records
name their owners, block definitions, a dimension and the block that draws
it, objects with a sort table, CR LF line ends), each with one thing a fast
reading of the converter must read as the recovering reader does, and light
polylines of many vertices written in several ways.

Usage: cad_saved_drawings.py FOLDER: one NAME.dxf for each drawing.
"""
import io
import math
import os
import sys

import ezdxf


def classes_in_order(text):
    """The drawing's text with its class definitions in the order of their
    names: ezdxf writes them in a set's order, which changes from run to run."""
    start = text.find("  0\nCLASS\n")
    if start < 0:
        return text
    end = text.index("  0\nENDSEC\n", start)
    classes = text[start:end].split("  0\nCLASS\n")[1:]
    return text[:start] + "".join("  0\nCLASS\n" + entry for entry in sorted(classes)) + text[end:]


def saved(doc, crlf=True):
    """The drawing's bytes as ezdxf writes them, in its code page (what that
    cannot hold as \\U+ escapes)."""
    text = io.StringIO()
    doc.write(text)
    return doc.encode(classes_in_order(text.getvalue()).replace("\n", "\r\n" if crlf else "\n"))


def floor(change=None, version="R2010"):
    """A small floor: walls, a door and chairs inserted, a hatched column,
    a dimension, room names, a library of blocks nothing inserts, a sort
    table; `change(doc, msp)` adds its one thing."""
    doc = ezdxf.new(version, setup=True)
    doc.header["$INSUNITS"] = 4
    for name in ("WALL", "DOOR", "FURN", "COLU", "DIM", "TEXT"):
        doc.layers.add(name)
    door = doc.blocks.new("DOOR")
    door.add_line((0, 0), (0, 900), dxfattribs={"layer": "0"})
    door.add_arc((0, 0), 900, 0, 90)
    chair = doc.blocks.new("CHAIR")
    chair.add_lwpolyline([(-250, -250), (250, -250), (250, 250), (-250, 250)], close=True)
    for k in range(20):
        block = doc.blocks.new("LIB-%02d" % k)
        block.add_line((0, 0), (100 * k, 600), dxfattribs={"layer": "FURN"})
        block.add_text("LIB %d" % k, dxfattribs={"height": 100}).set_placement((50, 300))
    msp = doc.modelspace()
    for x in range(0, 12000, 3000):
        msp.add_line((x, 0), (x + 3000, 0), dxfattribs={"layer": "WALL"})
        msp.add_line((x, 200), (x + 3000, 200), dxfattribs={"layer": "WALL"})
        msp.add_blockref("DOOR", (x + 1000, 200), dxfattribs={"layer": "DOOR", "rotation": 90 * (x // 3000)})
        msp.add_blockref("CHAIR", (x + 1500, 1500), dxfattribs={"layer": "FURN"})
        msp.add_text("Room %d" % x, dxfattribs={"layer": "TEXT", "height": 250}).set_placement((x + 1500, 2000))
    column = msp.add_hatch(dxfattribs={"layer": "COLU"})
    column.paths.add_polyline_path([(0, 0), (400, 0), (400, 400), (0, 400)])
    msp.add_linear_dim(base=(0, -1000), p1=(0, 0), p2=(3000, 0), dxfattribs={"layer": "DIM"}).render()
    msp.add_lwpolyline([(0, 0), (12000, 0), (12000, 6000), (0, 6000)], close=True, dxfattribs={"layer": "WALL"})
    msp.set_redraw_order({column.dxf.handle: "10"})
    if change is not None:
        change(doc, msp)
    return doc


def unused_inserting(name):
    def change(doc, msp):
        doc.blocks.get("LIB-03").add_blockref(name, (0, 0))
    return change


def named_in_header(doc, msp):
    doc.header["$DIMBLK"] = "LIB-04"


def record_pointed_at(doc, msp):
    doc.rootdict.add("POINTED", doc.block_records.get("LIB-05"))


def inserted_in_other_case(doc, msp):
    msp.add_blockref("lib-05", (500, 500))


def inserted_from_unused(doc, msp):
    inner = doc.blocks.new("INNER")
    inner.add_circle((0, 0), 300)
    doc.blocks.get("LIB-06").add_blockref("INNER", (0, 0))
    msp.add_blockref("LIB-07", (700, 700))


def dimension_block(doc):
    """The name of the block that draws the floor's dimension."""
    return next(e for e in doc.modelspace() if e.dxftype() == "DIMENSION").dxf.geometry


def dimension_block_inserted(doc, msp):
    msp.add_blockref(dimension_block(doc), (500, 8000))


def dimension_block_inserting(name):
    def change(doc, msp):
        doc.blocks.get(dimension_block(doc)).add_blockref(name, (0, 0))
    return change


def dimension_in_block(doc, msp):
    block = doc.blocks.new("DIMENSIONED")
    block.add_line((0, 0), (2000, 0))
    block.add_linear_dim(base=(0, -500), p1=(0, 0), p2=(2000, 0)).render()
    msp.add_blockref("DIMENSIONED", (0, 9000), dxfattribs={"rotation": 30})


def dimension_drawn_by(text, name):
    """The drawing with its dimension's block named `name` instead."""
    at = text.index(b"\r\nDIMENSION\r\n")
    at = text.index(b"\r\n  2\r\n", at) + len(b"\r\n  2\r\n")
    return text[:at] + name + text[text.index(b"\r\n", at):]


def odd_insert(doc, msp):
    """An insert marked by a scale of 7.25, in 3 rows of 3 columns."""
    chairs = msp.add_blockref("CHAIR", (6000, 4000), dxfattribs={"xscale": 7.25, "layer": "FURN"})
    chairs.grid(size=(3, 3), spacing=(900, 700))


def odd_inserted(text, tag, value):
    """The drawing with the odd insert's tag `tag` (b" 41" or b" 70") given `value`."""
    was = {b" 41": b"7.25", b" 70": b"3"}[tag]
    at = text.index(b"%s\r\n%s\r\n" % (tag, was), text.index(b"\r\nAcDbMInsertBlock\r\n"))
    return text[:at] + b"%s\r\n%s\r\n" % (tag, value) + text[at + len(tag) + len(was) + 4:]


def on_layer(text, layer):
    """The drawing with its inserts on layer FURN on `layer` instead."""
    marker = b"\r\n100\r\nAcDbBlockReference"
    return text.replace(b"  8\r\nFURN" + marker, b"  8\r\n%s%s" % (layer, marker))


def in_block(text, name, tags):
    """The drawing with tags added at the end of block `name`'s definition."""
    at = text.index(b"\r\nENDBLK\r\n", text.index(b"\r\n  2\r\n%s\r\n 70\r\n" % name))
    at = text.rindex(b"\r\n  0", 0, at) + 2
    return text[:at] + tags.replace(b"\n", b"\r\n") + text[at:]


def blocks_after_entities(text):
    """The drawing with its blocks section moved after its entities section."""
    start = text.index(b"  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n")
    end = text.index(b"  0\r\nENDSEC\r\n", start) + len(b"  0\r\nENDSEC\r\n")
    blocks, rest = text[start:end], text[:start] + text[end:]
    at = rest.index(b"  0\r\nENDSEC\r\n", rest.index(b"  2\r\nENTITIES\r\n")) + len(b"  0\r\nENDSEC\r\n")
    return rest[:at] + blocks + rest[at:]


def named_twice(text, name, other):
    """The drawing with block `name`'s definition naming it `other` too."""
    at = text.index(b"\r\n  2\r\n%s\r\n 70\r\n" % name) + 2
    return text[:at] + b"  2\r\n%s\r\n" % other + text[at:]


# The model space's block record, as CAD programs write it: the owner an entity of the model space names.
MODEL_SPACE_RECORD = ("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nBLOCK_RECORD\n  5\n1\n 70\n     1\n"
                      "  0\nBLOCK_RECORD\n  5\n1F\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n"
                      "  2\n*Model_Space\n  0\nENDTAB\n  0\nENDSEC\n")


def long_polyline(vertex, count, owned):
    """A drawing of one light polyline of `count` vertices, each written by
    vertex(k); `owned`: owned by the model space's block record, as CAD
    programs write it, else by no one named."""
    parts = ["  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n  0\nENDSEC\n"
             "%s  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  5\n101\n%s100\nAcDbEntity\n  8\nWALL\n100\nAcDbPolyline\n"
             " 90\n%d\n 70\n     1\n" % (MODEL_SPACE_RECORD if owned else "", "330\n1F\n" if owned else "", count)]
    parts += [vertex(k) for k in range(count)]
    parts.append("  0\nENDSEC\n  0\nEOF\n")
    return "".join(parts).encode("ascii")


def point(k):
    return " 10\n%.4f\n 20\n%.4f\n" % (0.01 * k, math.sin(0.01 * k))


def many(what, count):
    """A change of the floor adding `count` of `what`: "lines" (walls drawn in
    pieces), "attributed" (room tags with their numbers), "tilted" (chairs on
    a tilted plane)."""
    def change(doc, msp):
        for k in range(count):
            x, y = 100.0 * (k % 100), 100.0 * (k // 100)
            if what == "lines":
                msp.add_line((x, y), (x + 90, y), dxfattribs={"layer": "WALL"})
            elif what == "attributed":
                tag = msp.add_blockref("TAG", (x, y))
                tag.add_attrib("NO", str(k), (x, y))
            else:
                msp.add_blockref("CHAIR", (x, y), dxfattribs={"extrusion": (0.6, 0, 0.8)})
    return lambda doc, msp: (doc.blocks.new("TAG").add_attdef("NO", (0, 0)), change(doc, msp))


def unpadded(text):
    """The drawing with its group codes written without the spaces before them."""
    lines = text.split(b"\n")
    lines[0:-1:2] = [line.lstrip(b" ") for line in lines[0:-1:2]]
    return b"\n".join(lines)


def drawings():
    base = saved(floor())
    cases = {
        "floor": base,
        "floor, LF": saved(floor(), crlf=False),
        "a block named only in the header": saved(floor(named_in_header)),
        "a block inserted by its name in another case": saved(floor(inserted_in_other_case)),
        "an unused block whose record a dictionary points at": saved(floor(record_pointed_at)),
        "a block inserted only from a block nothing inserts": saved(floor(inserted_from_unused)),
        "the blocks after the entities": blocks_after_entities(base),
        "an unused block named twice, the second time as one inserted": named_twice(base, b"LIB-12", b"CHAIR"),
        "an unused block inserting a block defined nowhere": saved(floor(unused_inserting("NOWHERE"))),
        "an unused block inserting one defined": saved(floor(unused_inserting("LIB-08"))),
        "an unused block with a coordinate that is no number":
            in_block(base, b"LIB-09", b"  0\nPOINT\n  5\nFFF0\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbPoint\n 10\nabc\n 20\n0\n"),
        "an unused block with a number the reader searches for":
            in_block(base, b"LIB-10", b"  0\nPOINT\n  5\nFFF0\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbPoint\n 10\n1.5x\n 20\n0\n"),
        "an unused block with an attribute of no insert":
            in_block(base, b"LIB-11", b"  0\nATTRIB\n  5\nFFF0\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbText\n 10\n0\n"
                                      b" 20\n0\n 40\n1\n  1\nx\n100\nAcDbAttribute\n  2\nTAG\n 70\n0\n"),
    }
    odd = saved(floor(odd_insert))
    cases.update({
        "an array insert": odd,
        "an insert of scale 0": odd_inserted(odd, b" 41", b"0.0"),
        "an insert of column count 0": odd_inserted(odd, b" 70", b"0"),
        "an insert of a block defined nowhere": saved(floor(lambda doc, msp: msp.add_blockref("NOWHERE", (0, 0)))),
        "an insert on a layer of a name the reader refuses": on_layer(base, b"A<B"),
    })
    drawn = dimension_block(floor()).encode("ascii")
    cases.update({
        "a dimension's block inserted too": saved(floor(dimension_block_inserted)),
        "a dimension's block inserting a block defined nowhere": saved(floor(dimension_block_inserting("NOWHERE"))),
        "a dimension's block inserting one defined": saved(floor(dimension_block_inserting("CHAIR"))),
        "a dimension's block with a coordinate that is no number":
            in_block(base, drawn, b"  0\nPOINT\n  5\nFFF0\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbPoint\n 10\nabc\n 20\n0\n"),
        "a dimension inside a block inserted": saved(floor(dimension_in_block)),
        "a dimension drawn by a block nothing defines": dimension_drawn_by(base, b"*D99"),
    })
    cases.update({
        "a large floor of lines": saved(floor(many("lines", 3000))),
        "a large floor of attributed inserts": saved(floor(many("attributed", 1000))),
        "a large floor of inserts on a tilted plane": saved(floor(many("tilted", 1500))),
        "a large floor of attributed inserts, its codes unpadded": unpadded(saved(floor(many("attributed", 1000)))),
    })
    for owned in (False, True):
        how = "owned" if owned else "unowned"
        cases["a long polyline, %s" % how] = long_polyline(point, 3000, owned)
        cases["a long polyline with bulges, %s" % how] = long_polyline(lambda k: point(k) + " 42\n0.25\n", 3000, owned)
        cases["a long polyline with some bulges, widths and heights, %s" % how] = long_polyline(
            lambda k: point(k) + (" 30\n0\n" if k % 7 == 0 else "") + (" 40\n1\n 41\n2\n" if k % 3 == 0 else "")
            + (" 42\n-0.5\n" if k % 5 == 0 else "") + (" 42\n0.1\n" if k % 11 == 0 else ""), 3000, owned)
        cases["a long polyline with a coordinate that is no number, %s" % how] = long_polyline(
            lambda k: point(k) if k != 2500 else " 10\n1.5x\n 20\n0\n", 3000, owned)
    return cases


def main():
    folder = sys.argv[1]
    for name, data in drawings().items():
        with open(os.path.join(folder, name + ".dxf"), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
