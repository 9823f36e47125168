#!/usr/bin/python3
"""Drawings saved as CAD programs save them (by ezdxf: classes, tables whose
records name their owners, block records, *Model_Space and *Paper_Space,
objects, CR LF line ends, versions 2000 to 2018), for the readers to agree on
(see readers_agree.py): nested, mirrored, tilted, arrayed and attributed
inserts, dimensions and the anonymous blocks that draw them, blocks nothing
inserts and inserts of blocks defined nowhere, names beyond ASCII or written
as \\U+ escapes and named in other cases, texts without a height, and single
numbers, codes, handles, flags and names of such drawings changed by hand.
The same drawings every time.

runaway_cases(): array inserts that place next to nothing a hundred million
times, which the reader would walk one insert at a time, and three that walk
more than the bound only together: every reading refuses them, bounded by
their rows times columns.
"""
import re

import ezdxf

from cad_saved_drawings import dimension_block, floor, saved

VERSIONS = ("R2000", "R2004", "R2007", "R2010", "R2013", "R2018")


def lf_saved(doc):
    """The drawing's bytes with LF line ends, for the edits below (see crlf())."""
    return saved(doc, crlf=False)


def crlf(text):
    return text.replace(b"\n", b"\r\n")


def versions_of(change, count=2, first=0):
    """The floor with `change`, saved in `count` versions (from VERSIONS[first] on), the first
    of them with CR LF line ends: {version and line ends: bytes}."""
    cases = {}
    for k in range(count):
        version = VERSIONS[(first + 3 * k) % len(VERSIONS)]
        text = lf_saved(floor(change, version))
        cases["%s%s" % (version, ", CR LF" if k % 2 == 0 else "")] = crlf(text) if k % 2 == 0 else text
    return cases


def family_cases(family, changes, count):
    """The floor with each of `changes` ({what: change}), saved in `count`
    versions each (see versions_of()): {"cad saved, FAMILY WHAT, VERSION": bytes}."""
    return {"cad saved, %s %s, %s" % (family, what, version): text
            for k, (what, change) in enumerate(changes.items())
            for version, text in versions_of(change, count, k).items()}


def structure_at(text, marker, nth=0):
    """Where the structure (entity, record, ...) holding the `nth` `marker` starts and ends."""
    at = -1
    for _ in range(nth + 1):
        at = text.index(marker, at + 1)
    start = text.rindex(b"\n  0\n", 0, at) + 1
    end = text.index(b"\n  0\n", at + len(marker) - 1) + 1
    return start, end


def changed(text, marker, change, nth=0):
    """The LF text with the structure holding `marker` replaced by change(its bytes)."""
    start, end = structure_at(text, marker, nth)
    return text[:start] + change(text[start:end]) + text[end:]


def tag(code, value):
    return b"%3d\n%s\n" % (code, value)


def retagged(code, old, new):
    """A change of a structure: its tag (code, old) replaced by the tags `new` (bytes)."""
    def change(structure):
        assert tag(code, old) in structure, (code, old, structure)
        return structure.replace(tag(code, old), new, 1)
    return change


def renamed(text, old, new):
    """The text with each value `old` (a name: of a block, its record, its inserts) given as `new`."""
    return text.replace(b"\n%s\n" % old, b"\n%s\n" % new)


# --- inserts ---------------------------------------------------------------

def room_blocks(doc):
    """ROOM (a door, a chair turned, walls) and WING (three rooms turned)."""
    room = doc.blocks.new("ROOM")
    room.add_line((0, 0), (4000, 0), dxfattribs={"layer": "WALL"})
    room.add_arc((2000, 0), 500, 0, 180)
    room.add_blockref("DOOR", (1000, 0))
    room.add_blockref("CHAIR", (2000, 1500), dxfattribs={"rotation": 30})
    wing = doc.blocks.new("WING")
    for k in range(3):
        wing.add_blockref("ROOM", (5000 * k, 0), dxfattribs={"rotation": 90 * k, "layer": "FURN"})


def nested(doc, msp):
    room_blocks(doc)
    msp.add_blockref("WING", (0, 10000))
    msp.add_blockref("WING", (30000, 0), dxfattribs={"xscale": 0.5, "yscale": 0.5, "rotation": 45})


def nested_deeper_than_read(doc, msp):
    """40 blocks each inserting the next, with a line in each."""
    for k in range(40):
        block = doc.blocks.new("LEVEL-%02d" % k)
        block.add_line((0, 0), (100, k))
        if k < 39:
            block.add_blockref("LEVEL-%02d" % (k + 1), (10, 10))
    msp.add_blockref("LEVEL-00", (0, 20000))


def inserting_itself(doc, msp):
    """A block inserting itself twice, as a cycle a broken CAD program leaves."""
    block = doc.blocks.new("LOOP")
    block.add_line((0, 0), (10, 0))
    block.add_blockref("LOOP", (10, 0))
    block.add_blockref("LOOP", (0, 10))
    msp.add_blockref("LOOP", (0, 0))


def inserting_itself_once(doc, msp):
    block = doc.blocks.new("LOOP")
    block.add_circle((0, 0), 10)
    block.add_blockref("LOOP", (10, 0), dxfattribs={"xscale": 0.9, "yscale": 0.9})
    msp.add_blockref("LOOP", (0, 0))


def mirrored_by_extrusion(doc, msp):
    msp.add_blockref("DOOR", (500, 500), dxfattribs={"extrusion": (0, 0, -1), "rotation": 30})
    msp.add_blockref("CHAIR", (-800, 500), dxfattribs={"extrusion": (0, 0, -1), "layer": "FURN"})


def mirrored_by_scale(doc, msp):
    msp.add_blockref("DOOR", (500, 500), dxfattribs={"xscale": -1})
    msp.add_blockref("DOOR", (900, 500), dxfattribs={"yscale": -1, "rotation": 90})
    msp.add_blockref("DOOR", (1300, 500), dxfattribs={"xscale": -1, "yscale": -1})
    msp.add_blockref("DOOR", (1700, 500), dxfattribs={"zscale": -1})


def mirrored_nested(doc, msp):
    room_blocks(doc)
    doc.blocks.get("WING").add_blockref("ROOM", (0, 8000), dxfattribs={"xscale": -1, "extrusion": (0, 0, -1)})
    msp.add_blockref("WING", (0, 10000), dxfattribs={"extrusion": (0, 0, -1)})


def mirrored_content(doc, msp):
    """A block of entities in the mirrored frame, inserted plainly and mirrored."""
    block = doc.blocks.new("FLIPPED")
    down = {"extrusion": (0, 0, -1)}
    block.add_arc((100, 0), 300, 10, 80, dxfattribs=down)
    block.add_circle((0, 400), 50, dxfattribs=down)
    block.add_lwpolyline([(0, 0, 0, 0, 0.5), (100, 0), (100, 100)], format="xyseb", dxfattribs=down)
    block.add_text("FLIP", dxfattribs=dict(down, height=100)).set_placement((0, 200))
    block.add_line((0, 0), (0, 500), dxfattribs=down)
    msp.add_blockref("FLIPPED", (2000, 2000))
    msp.add_blockref("FLIPPED", (4000, 2000), dxfattribs={"extrusion": (0, 0, -1)})


def tilted(doc, msp):
    msp.add_blockref("DOOR", (500, 500), dxfattribs={"extrusion": (0.6, 0, 0.8)})
    msp.add_blockref("CHAIR", (500, 500), dxfattribs={"extrusion": (1, 0, 0)})
    msp.add_blockref("DOOR", (500, 500), dxfattribs={"extrusion": (0, 1, 0), "rotation": 45})


def tilted_content(doc, msp):
    block = doc.blocks.new("TILTED")
    block.add_arc((0, 0), 300, 0, 90, dxfattribs={"extrusion": (0, 0.6, 0.8)})
    block.add_line((0, 0), (300, 0))
    block.add_lwpolyline([(0, 0), (100, 0), (100, 100)], dxfattribs={"extrusion": (0.6, 0, 0.8)})
    msp.add_blockref("TILTED", (2000, 0))
    msp.add_blockref("TILTED", (4000, 0), dxfattribs={"extrusion": (0, 0.6, -0.8)})


def tilted_nested(doc, msp):
    room_blocks(doc)
    msp.add_blockref("WING", (0, 10000), dxfattribs={"extrusion": (0, 0.6, 0.8), "rotation": 20})


def arrayed(doc, msp):
    msp.add_blockref("CHAIR", (0, 8000), dxfattribs={"column_count": 4, "row_count": 3, "column_spacing": 700,
                                                     "row_spacing": -900, "rotation": 30, "layer": "FURN"})
    msp.add_blockref("DOOR", (0, 12000), dxfattribs={"column_count": 5, "row_count": 1, "column_spacing": 0,
                                                    "row_spacing": 500})
    msp.add_blockref("DOOR", (0, 14000), dxfattribs={"column_count": 1, "row_count": 2, "column_spacing": 300,
                                                    "row_spacing": 300, "extrusion": (0, 0, -1)})


def arrayed_nested(doc, msp):
    room_blocks(doc)
    doc.blocks.get("ROOM").add_blockref("CHAIR", (0, 3000), dxfattribs={"column_count": 3, "row_count": 2,
                                                                        "column_spacing": 600, "row_spacing": 600})
    msp.add_blockref("WING", (0, 10000), dxfattribs={"column_count": 2, "row_count": 2, "column_spacing": 20000,
                                                     "row_spacing": 20000, "xscale": -1})


def scaled_unevenly(doc, msp):
    """Circles, arcs and bulges stretched into ellipses."""
    block = doc.blocks.new("ROUND")
    block.add_circle((0, 0), 300)
    block.add_arc((0, 0), 500, 30, 200)
    block.add_lwpolyline([(0, 0, 0, 0, 1), (400, 0, 0, 0, -0.5), (400, 400)], format="xyseb", close=True)
    block.add_text("R", dxfattribs={"height": 100, "rotation": 20})
    msp.add_blockref("ROUND", (0, 8000), dxfattribs={"xscale": 2, "yscale": 0.5, "rotation": 30})
    msp.add_blockref("ROUND", (3000, 8000), dxfattribs={"xscale": -3, "yscale": 1})


def base_point_and_layers(doc, msp):
    """A block off its base point, of entities on layer 0 (taking the insert's
    layer), on their own layers and of colour by block."""
    block = doc.blocks.new("MIXED", base_point=(500, 500))
    block.add_line((0, 0), (1000, 0), dxfattribs={"layer": "0", "color": 0})
    block.add_line((0, 0), (0, 1000), dxfattribs={"layer": "WALL"})
    block.add_circle((500, 500), 100, dxfattribs={"layer": "0", "color": 256})
    msp.add_blockref("MIXED", (7000, 7000), dxfattribs={"layer": "FURN", "color": 3})
    msp.add_blockref("MIXED", (9000, 7000), dxfattribs={"layer": "DOOR", "rotation": 180})


def attribute_block(doc):
    """TAGGED: a box with two attribute definitions, the second beyond ASCII."""
    block = doc.blocks.new("TAGGED")
    block.add_lwpolyline([(0, 0), (600, 0), (600, 300), (0, 300)], close=True)
    block.add_attdef("NO", (50, 50), dxfattribs={"height": 100})
    block.add_attdef("AREA", (50, 200), "Fläche", dxfattribs={"height": 80, "rotation": 10})


def attributed(doc, msp):
    attribute_block(doc)
    msp.add_blockref("TAGGED", (0, 8000)).add_auto_attribs({"NO": "1", "AREA": "12 m²"})
    msp.add_blockref("TAGGED", (1000, 8000), dxfattribs={"rotation": 90}).add_auto_attribs({"NO": "2"})
    msp.add_blockref("TAGGED", (2000, 8000), dxfattribs={"extrusion": (0, 0, -1)}).add_auto_attribs({"NO": "3"})
    msp.add_blockref("TAGGED", (3000, 8000), dxfattribs={"xscale": 2}).add_attrib("NO", "4", (3050, 8050))
    msp.add_line((0, 9000), (3000, 9000), dxfattribs={"layer": "WALL"})


def attributed_nested_and_arrayed(doc, msp):
    attribute_block(doc)
    room_blocks(doc)
    doc.blocks.get("ROOM").add_blockref("TAGGED", (100, 100)).add_auto_attribs({"NO": "R"})
    msp.add_blockref("WING", (0, 10000))
    array = msp.add_blockref("TAGGED", (0, 20000), dxfattribs={"column_count": 2, "row_count": 2,
                                                               "column_spacing": 700, "row_spacing": 400})
    array.add_auto_attribs({"NO": "A"})


def insert_cases():
    changes = {
        "nested": nested,
        "nested deeper than read": nested_deeper_than_read,
        "a block inserting itself twice": inserting_itself,
        "a block inserting itself once": inserting_itself_once,
        "mirrored by extrusion": mirrored_by_extrusion,
        "mirrored by scale": mirrored_by_scale,
        "mirrored nested": mirrored_nested,
        "a block of mirrored entities": mirrored_content,
        "tilted": tilted,
        "a block of tilted entities": tilted_content,
        "tilted nested": tilted_nested,
        "arrayed": arrayed,
        "arrayed nested": arrayed_nested,
        "scaled unevenly": scaled_unevenly,
        "off its base point, by layer and by block": base_point_and_layers,
        "attributed": attributed,
        "attributed nested and arrayed": attributed_nested_and_arrayed,
    }
    return family_cases("inserts", changes, 2)


# --- dimensions ------------------------------------------------------------

def dimensions(doc, msp):
    msp.add_aligned_dim(p1=(0, 0), p2=(3000, 2000), distance=500, dxfattribs={"layer": "DIM"}).render()
    msp.add_radius_dim(center=(6000, 3000), radius=800, angle=45, dxfattribs={"layer": "DIM"}).render()
    msp.add_diameter_dim(center=(9000, 3000), radius=600, angle=30).render()
    msp.add_angular_dim_2l(base=(5000, 5000), line1=((4000, 4000), (4500, 4800)),
                           line2=((4000, 4000), (5000, 4000))).render()
    msp.add_ordinate_x_dim(feature_location=(1000, 1000), offset=(0, 500)).render()


def dimensions_in_blocks(doc, msp):
    block = doc.blocks.new("DIMENSIONED")
    block.add_line((0, 0), (2000, 0))
    block.add_linear_dim(base=(0, -500), p1=(0, 0), p2=(2000, 0)).render()
    block.add_radius_dim(center=(1000, 1000), radius=300, angle=45).render()
    msp.add_blockref("DIMENSIONED", (0, 9000), dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_blockref("DIMENSIONED", (0, 12000), dxfattribs={"column_count": 2, "row_count": 1,
                                                            "column_spacing": 3000})


def dimension_unrendered(doc, msp):
    msp.add_linear_dim(base=(0, 3000), p1=(0, 2000), p2=(2000, 2000))  # no block drawn for it


def dimension_block_arrayed(doc, msp):
    msp.add_blockref(dimension_block(doc), (0, 9000), dxfattribs={"column_count": 3, "row_count": 1,
                                                                  "column_spacing": 4000})


def dimension_cases():
    changes = {
        "of each kind": dimensions,
        "in blocks inserted": dimensions_in_blocks,
        "drawn by no block": dimension_unrendered,
        "whose block an array insert inserts too": dimension_block_arrayed,
    }
    cases = family_cases("dimensions", changes, 2)
    # Two dimensions drawn by the one block (the first's).
    text = lf_saved(floor(lambda doc, msp: msp.add_linear_dim(base=(0, 3000), p1=(0, 2000), p2=(2000, 2000)).render()))
    start, end = structure_at(text, b"\nAcDbDimension\n")
    drawn = re.search(rb"\n  2\n(\*D\d+)\n", text[start:end]).group(1)
    cases["cad saved, dimensions drawn by one block"] = crlf(changed(
        text, b"\nAcDbDimension\n", lambda s: re.sub(rb"\n  2\n\*D\d+\n", b"\n  2\n%s\n" % drawn, s, 1), 1))
    return cases


# --- blocks used, unused and missing ---------------------------------------

def missing_in_used(doc, msp):
    doc.blocks.get("CHAIR").add_blockref("NOWHERE", (0, 0))


def missing_arrayed(doc, msp):
    msp.add_blockref("NOWHERE", (0, 0), dxfattribs={"column_count": 2, "row_count": 2, "column_spacing": 10,
                                                   "row_spacing": 10})


def missing_in_paper_space(doc, msp):
    doc.layout("Layout1").add_blockref("NOWHERE", (0, 0))
    doc.layout("Layout1").add_blockref("LIB-02", (0, 0))


def unused_named_in_a_text(doc, msp):
    msp.add_text("LIB-03", dxfattribs={"height": 100})
    msp.add_mtext("see lib-04", dxfattribs={"layer": "TEXT"})


def unused_named_as_a_layer(doc, msp):
    doc.layers.add("LIB-05")
    msp.add_line((0, 0), (1, 1), dxfattribs={"layer": "LIB-05"})


def unused_arraying(doc, msp):
    doc.blocks.get("LIB-06").add_blockref("LIB-07", (0, 0), dxfattribs={"column_count": 3, "column_spacing": 5})


def unused_anonymous(doc, msp):
    block = doc.blocks.new_anonymous_block("U")
    block.add_line((0, 0), (1, 1))


def unused_with_attribute_definitions(doc, msp):
    attribute_block(doc)


def used_from_an_array_only(doc, msp):
    room_blocks(doc)
    msp.add_blockref("ROOM", (0, 9000), dxfattribs={"column_count": 2, "row_count": 1, "column_spacing": 5000})


def block_use_cases():
    changes = {
        "an insert of a block defined nowhere inside a block inserted": missing_in_used,
        "an array insert of a block defined nowhere": missing_arrayed,
        "inserts in paper space, one of a block defined nowhere": missing_in_paper_space,
        "an unused block named in texts": unused_named_in_a_text,
        "an unused block named as a layer": unused_named_as_a_layer,
        "an unused block with an array insert": unused_arraying,
        "an unused anonymous block": unused_anonymous,
        "an unused block of attribute definitions": unused_with_attribute_definitions,
        "blocks used only from an array insert": used_from_an_array_only,
    }
    cases = family_cases("blocks", changes, 1)
    text = lf_saved(floor(attributed))
    at = text.index(b"\n  2\nENTITIES\n")
    cases["cad saved, blocks attributed inserts of a block defined nowhere"] = crlf(
        text[:at] + renamed(text[at:], b"TAGGED", b"NOWHERE"))
    base = lf_saved(floor())
    # A block whose record is missing, and a record whose block is missing.
    cases["cad saved, blocks a block inserted without its record"] = crlf(changed(
        base, b"\n  2\nCHAIR\n", lambda s: b""))
    cases["cad saved, blocks an unused block without its record"] = crlf(changed(
        base, b"\n  2\nLIB-07\n", lambda s: b""))
    cases["cad saved, blocks a record of a block inserted but defined nowhere"] = crlf(drop_definition(base, b"CHAIR"))
    cases["cad saved, blocks a record of an unused block defined nowhere"] = crlf(drop_definition(base, b"LIB-07"))
    cases["cad saved, blocks two of one name in two cases, unused"] = crlf(
        renamed(base, b"LIB-08", b"lib-09"))
    cases["cad saved, blocks two of one name in two cases, inserted"] = crlf(
        renamed(base, b"LIB-08", b"chair"))
    return cases


def drop_definition(text, name):
    """The text without block `name`'s definition (BLOCK to ENDBLK), its record kept."""
    start, _ = structure_at(text, b"\n  2\n%s\n" % name, 1)
    assert text[start:].startswith(b"  0\nBLOCK\n"), text[start:start + 40]
    end = text.index(b"  0\nENDBLK\n", start)
    end = text.index(b"\n  0\n", end + 1) + 1
    return text[:start] + text[end:]


# --- names -----------------------------------------------------------------

def placeholders(doc, msp, how):
    """Block NAMEDEF (a line), inserted as NAMEUSE `how`: "plainly", "mirrored"
    (by extrusion) or "from a block" (OUTER, inserted); and layer LAYERNAME."""
    block = doc.blocks.new("NAMEDEF")
    block.add_line((0, 0), (1000, 0), dxfattribs={"layer": "0"})
    block.add_text("in the block", dxfattribs={"height": 100, "layer": "LAYERNAME"})
    doc.layers.add("LAYERNAME")
    if how == "from a block":
        outer = doc.blocks.new("OUTER")
        outer.add_line((0, 0), (0, 1000))
        outer.add_blockref("NAMEUSE", (100, 100))
        msp.add_blockref("OUTER", (0, 8000), dxfattribs={"layer": "LAYERNAME"})
    else:
        msp.add_blockref("NAMEUSE", (0, 8000), dxfattribs={
            "layer": "LAYERNAME", "extrusion": (0, 0, -1 if how == "mirrored" else 1)})


# (what, block name, name inserted) as Python texts; written in the drawing's code page.
NAMES = (
    ("beyond ASCII", "Tür", "Tür"),
    ("beyond ASCII inserted in upper case", "Tür", "TÜR"),
    ("beyond ASCII inserted in lower case", "TÜR", "tür"),
    ("escaped, inserted plainly", "\\U+0044OOR2", "DOOR2"),
    ("plain, inserted escaped", "DOOR2", "\\U+0044OOR2"),
    ("escaped, inserted escaped in another case", "T\\U+00FCR", "T\\U+00DCR"),
    ("escaped, inserted escaped alike", "T\\U+00FCR", "t\\U+00FCr"),
    ("escaped in lower case hex", "T\\U+00fcR", "T\\U+00fcR"),
    ("the Kelvin sign inserted as K", "\u212aELVIN", "KELVIN"),
    ("K inserted as the Kelvin sign", "KELVIN", "\u212aELVIN"),
    ("Cyrillic in another case", "Дверь", "ДВЕРЬ"),
    ("Greek final sigma in upper case", "ΟΔΟΣ", "οδος"),
    ("sharp s in upper case", "STRASSE", "straße"),
    ("CJK", "门", "门"),
    ("a space at its end", "DOOR2 ", "DOOR2"),
    ("a space at its start", " DOOR2", "DOOR2"),
)
# (what, name of a block nothing inserts, of the block inserted), blocks of one name to the reader.
TWINS = (
    ("beyond ASCII", "Tür", "TÜR"),
    ("escaped", "\\U+0044OOR2", "DOOR2"),
    ("the Kelvin sign", "\u212aELVIN", "KELVIN"),
)


def name_cases():
    cases = {}
    for k, (what, name, used) in enumerate(NAMES):
        # In a code page and in UTF-8, inserted each way.
        for version, how in ((VERSIONS[k % 2], "mirrored"), (VERSIONS[3 + k % 3], "from a block"),
                             (VERSIONS[3 + (k + 1) % 3], "plainly")):
            doc = floor(lambda doc, msp: placeholders(doc, msp, how), version)
            text = lf_saved(doc)
            text = renamed(renamed(text, b"NAMEDEF", doc.encode(name)), b"NAMEUSE", doc.encode(used))
            cases["cad saved, names %s, inserted %s, %s, CR LF" % (what, how, version)] = crlf(text)
    for k, (what, unused, used) in enumerate(TWINS):
        for version in (VERSIONS[k % 2], VERSIONS[3 + k % 3]):
            def twins(doc, msp):
                placeholders(doc, msp, "plainly")
                doc.blocks.new("TWIN").add_circle((0, 0), 100)
            doc = floor(twins, version)
            text = renamed(renamed(lf_saved(doc), b"NAMEDEF", doc.encode(used)), b"NAMEUSE", doc.encode(used))
            for first in (False, True):  # the block nothing inserts after or before the other
                if first:
                    at, end = structure_at(text, b"\n  2\nTWIN\n", 1)
                    twin = text[at:text.index(b"\n  0\n", text.index(b"  0\nENDBLK\n", at)) + 1]
                    blocks = text.index(b"  0\nBLOCK\n")
                    text = text[:blocks] + twin + text[:at][blocks:] + text[at + len(twin):]
                cases["cad saved, names two blocks of one name %s, %s, %s" % (
                    what, "the unused first" if first else "the unused last", version)] = crlf(
                    renamed(text, b"TWIN", doc.encode(unused)))
    for version in ("R2000", "R2010"):
        for what, name in (("beyond ASCII", "Wände"), ("escaped", "W\\U+00E4NDE"), ("CJK", "墙")):
            doc = floor(lambda doc, msp: placeholders(doc, msp, "plainly"), version)
            text = renamed(lf_saved(doc), b"NAMEUSE", b"NAMEDEF")
            cases["cad saved, names a layer %s, %s" % (what, version)] = crlf(
                renamed(text, b"LAYERNAME", doc.encode(name)))
    return cases


def refused_name_cases():
    """Names the reader refuses (or not) on blocks nothing inserts and on blocks inserted."""
    base = lf_saved(floor())
    cases = {}
    for name in (b"a/b", b"a<b", b"a:b", b'a"b', b"a?b", b"a=b", b"a;b", b"a`b", b"a\\b", b"a*b", b"*a/b",
                 b"a|b", b"a,b", b"a\tb", b"a\\U+0041\\U+00fcx", b"a\\U+00FCb"):
        cases["cad saved, names an unused block named %r" % name.decode()] = crlf(renamed(base, b"LIB-06", name))
        cases["cad saved, names an inserted block named %r" % name.decode()] = crlf(renamed(base, b"CHAIR", name))
        cases["cad saved, names an unused block without its record named %r" % name.decode()] = crlf(
            renamed(changed(base, b"\n  2\nLIB-06\n", lambda s: b""), b"LIB-06", name))
    return cases


# --- numbers and flags -----------------------------------------------------

def record_cases():
    """Numbers of the block records and definitions of blocks nothing inserts,
    and of blocks inserted."""
    base = lf_saved(floor())
    cases = {}
    for code, values in ((70, (b"x", b"1x", b"1.5", b"nan", b"-1", b"", b"99999999999")),
                         (280, (b"x", b"nan", b"2")),
                         (281, (b"nan", b"x", b"1"))):
        for value in values:
            for name in (b"LIB-05", b"CHAIR"):
                cases["cad saved, records %s's record with %d %r" % (name.decode(), code, value.decode())] = crlf(
                    changed(base, b"\n  2\n%s\n" % name, retagged(code, b"1" if code == 280 else b"0",
                                                                  tag(code, value))))
    for value in (b"x", b"1x", b"2", b"4", b"64", b"-1", b"nan"):
        for name in (b"LIB-05", b"CHAIR"):
            cases["cad saved, records %s's definition with 70 %r" % (name.decode(), value.decode())] = crlf(
                changed(base, b"\n  2\n%s\n" % name, retagged(70, b"0", tag(70, value)), 1))
    for name in (b"LIB-05", b"CHAIR"):
        cases["cad saved, records %s's record without its handle" % name.decode()] = crlf(
            changed(base, b"\n  2\n%s\n" % name, lambda s: s[:s.index(b"  5\n")] + s[s.index(b"330\n"):]))
        cases["cad saved, records %s's record owned by no table" % name.decode()] = crlf(
            changed(base, b"\n  2\n%s\n" % name, lambda s: re.sub(rb"\n330\n[^\n]*\n", b"\n330\nFFFF\n", s, 1)))
        # Tags after the record's last, which the reader checks as it loads the record.
        for what, tags in (("extended data of no application", b"1000\nx\n"),
                           ("extended data of a number that is none", b"1001\nACAD\n1071\nx\n"),
                           ("application data not closed", b"102\n{ACAD_REACTORS\n330\n9\n"),
                           ("application data", b"102\n{ACAD_REACTORS\n330\n9\n102\n}\n"),
                           ("a point without its y", b" 10\n0.0\n"),
                           ("a number that is none", b" 71\nx\n")):
            cases["cad saved, records %s's record with %s" % (name.decode(), what)] = crlf(
                changed(base, b"\n  2\n%s\n" % name, lambda s: s + tags))
    return cases


def attributes_follow_cases():
    """The "attributes follow" flag (66) of an insert given other values, with its
    attributes after it, and with none (a line after it)."""
    with_attributes = lf_saved(floor(attributed))
    start, end = structure_at(with_attributes, b"\n  1\n4\n")  # the fourth insert's one attribute
    seqend = with_attributes.index(b"  0\nSEQEND\n", end)
    seqend = with_attributes.index(b"\n  0\n", seqend) + 1
    without = with_attributes[:start] + with_attributes[seqend:]
    marker = b"\n  2\nTAGGED\n 10\n3000.0\n"  # the fourth insert
    cases = {}
    for value in (b"0", b"1", b"2", b"-1", b"x", b"01", b"1x", b" 1", b"1.0", b""):
        change = retagged(66, b"1", tag(66, value))
        cases["cad saved, attributes follow %r, attributes after it" % value.decode()] = crlf(
            changed(with_attributes, marker, change))
        cases["cad saved, attributes follow %r, a line after it" % value.decode()] = crlf(
            changed(without, marker, change))
    cases["cad saved, attributes follow, no flag, attributes after it"] = crlf(
        changed(with_attributes, marker, retagged(66, b"1", b"")))
    # Entities that link those after them, up to a SEQEND, before a line.
    attribute = with_attributes[start:end]
    cases["cad saved, attributes follow, no attributes, then the end of the sequence"] = crlf(
        with_attributes.replace(attribute, b"", 1))
    cases["cad saved, attributes follow, attributes without the end of the sequence"] = crlf(
        with_attributes[:end] + with_attributes[seqend:])
    polyline = lf_saved(floor(lambda doc, msp: (msp.add_polyline2d([(0, 0), (500, 0), (500, 500)]),
                                                msp.add_line((0, 9000), (3000, 9000)))))
    start = polyline.index(b"  0\nVERTEX\n")
    end = polyline.index(b"  0\nLINE\n", start)
    seqend = polyline.index(b"  0\nSEQEND\n", start)
    cases["cad saved, attributes follow, a polyline without vertices or the end of the sequence"] = crlf(
        polyline[:start] + polyline[end:])
    cases["cad saved, attributes follow, a polyline without the end of its sequence"] = crlf(
        polyline[:seqend] + polyline[end:])
    cases["cad saved, attributes follow, a polyline without vertices"] = crlf(polyline[:start] + polyline[seqend:])
    return cases


def text_height_cases():
    """Texts, attributes and attribute definitions without a height (40)."""
    base = lf_saved(floor(attributed))
    drop = retagged(40, b"250.0", b"")
    cases = {
        "a text of the model space": changed(base, b"\nRoom 3000\n", drop),
        "a text of a block nothing inserts": changed(base, b"\nLIB 5\n", retagged(40, b"100.0", b"")),
        "a text of a block inserted": changed(lf_saved(floor(scaled_unevenly)), b"\n  1\nR\n",
                                              retagged(40, b"100.0", b"")),
        "an attribute": changed(base, b"\n  1\n4\n", retagged(40, b"2.5", b"")),
        "an attribute definition": changed(base, b"\n  2\nNO\n", retagged(40, b"100.0", b"")),
        "a text of height 0": changed(base, b"\nRoom 3000\n", retagged(40, b"250.0", tag(40, b"0.0"))),
        "a text of height nan": changed(base, b"\nRoom 3000\n", retagged(40, b"250.0", tag(40, b"nan"))),
        "a text of a negative height": changed(base, b"\nRoom 3000\n", retagged(40, b"250.0", tag(40, b"-250"))),
    }
    return {"cad saved, text without height, " + what: crlf(text) for what, text in cases.items()}


def drawings():
    """All the drawings' bytes, by name."""
    ezdxf.options.write_fixed_meta_data_for_testing = True
    cases = {}
    for family in (insert_cases, dimension_cases, block_use_cases, name_cases, refused_name_cases, record_cases,
                   attributes_follow_cases, text_height_cases):
        cases.update(family())
    return cases


def mutation_bases():
    """The drawings whose single tags reader_drawings.py changes at random."""
    ezdxf.options.write_fixed_meta_data_for_testing = True
    bases = {"cad saved %s %s" % (what, version): text
             for k, (what, change) in enumerate((("nested", nested), ("attributed", attributed),
                                                 ("arrayed", arrayed_nested), ("mirrored", mirrored_nested),
                                                 ("dimensioned", dimensions_in_blocks)))
             for version, text in versions_of(change, 1, k + 2).items()}
    named = lf_saved(floor(lambda doc, msp: placeholders(doc, msp, "from a block"), "R2010"))
    bases["cad saved named R2010, CR LF"] = crlf(renamed(renamed(named, b"NAMEDEF", "Tür".encode("utf-8")),
                                                         b"NAMEUSE", "Tür".encode("utf-8")))
    return bases


def runaway_cases():
    """Array inserts that place nothing, or points, a hundred million times
    and more, which the reader would walk one insert at a time: every
    reading refuses them before it walks any; and three arrays that walk
    more than the bound only together, refused before the last."""
    ezdxf.options.write_fixed_meta_data_for_testing = True

    def columns_spaced_0(doc, msp):
        doc.blocks.new("B").add_line((0, 0), (1, 0))
        msp.add_blockref("B", (0, 0), dxfattribs={"column_count": 2, "row_count": 100000000,
                                                  "column_spacing": 1, "row_spacing": 0})

    def of_an_empty_block(doc, msp):
        doc.blocks.new("EMPTY")
        msp.add_blockref("EMPTY", (0, 0), dxfattribs={"column_count": 30000, "row_count": 30000,
                                                      "column_spacing": 1, "row_spacing": 1})

    def nested_of_points(doc, msp):
        doc.blocks.new("P").add_point((0, 0))
        doc.blocks.new("Q").add_blockref("P", (0, 0), dxfattribs={"column_count": 10000, "row_count": 10000,
                                                                  "column_spacing": 1, "row_spacing": 1})
        msp.add_blockref("Q", (0, 0), dxfattribs={"column_count": 1000, "row_count": 1000,
                                                  "column_spacing": 1, "row_spacing": 1})

    def three_arrays_walking_400000_each(doc, msp):
        doc.blocks.new("NOTHING")
        for k in range(3):
            msp.add_blockref("NOTHING", (0, 100 * k), dxfattribs={"column_count": 2, "row_count": 200000,
                                                                 "column_spacing": 1, "row_spacing": 0})

    return {"runaway, " + what: saved(floor(change)) for what, change in (
        ("an array insert of 2 x 100000000 lines spaced 0", columns_spaced_0),
        ("an array insert of 30000 x 30000 of an empty block", of_an_empty_block),
        ("nested array inserts of 10^14 points", nested_of_points),
        (THREE_ARRAYS, three_arrays_walking_400000_each))}


# Three array inserts of a block of nothing, each walking 2 x 200000 inserts
# (rows spaced 0), which the floor's 8 inserts join: each alone is within the
# bound, all together are not.
THREE_ARRAYS = "three array inserts of 2 x 200000 of an empty block"
