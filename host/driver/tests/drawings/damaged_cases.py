#!/usr/bin/python3
"""Damaged drawings, for the readers to agree on (see readers_agree.py), and
what each reading must say of them: a floor saved as CAD programs save it
(see cad_saved_drawings.floor()), whole, then cut short, ended early (an
EOF before the rest), with CR alone for line ends, with a section misnamed
or unnamed, with entities outside any section, as binary DXF, drawn in
paper space alone (or only by its owner), with a block left open or
entities outside any block, with blocks that nothing inserts alone. As the
recovering reader reads them, each would come in with less in it (most as
an empty model), or be refused with the reader's own error: each is
refused, saying what was found (and, where the user can do something,
what). And handles the reader refuses or may not tell apart: the drawing
is read, by the recovering reader.

expected(): {name: the refusal's message, None for a drawing converted into
elements, or the values its summary must hold}.
"""
import functools
import io

import ezdxf

from cad_saved_drawings import floor, saved


def cut(text, section, before):
    """The text cut short inside the section named `section`, at the first `before` in it."""
    start = text.index(b"\n  2\n%s\n" % section)
    return text[:text.index(before, start)]


def halved(text, section):
    """The text cut short halfway through the section named `section`, at a line's start."""
    start = text.index(b"\n  2\n%s\n" % section)
    return text[:text.index(b"\n", (start + text.index(b"\n  0\nENDSEC\n", start)) // 2) + 1]


def binary(doc):
    stream = io.BytesIO()
    doc.write(stream, fmt="bin")
    return stream.getvalue()


# What a refusal of a file cut short, or of one drawn in paper space, tells the user to do.
GET_IT_WHOLE = ": get the whole file again, or save it again from the CAD program"
MOVE_IT = ": move the drawing into the model space, or export the layout's content"
ENDS_IN_ENTITIES = "the file ends inside its ENTITIES section" + GET_IT_WHOLE
NO_LINES = "no lines: the file's line ends are CR alone"
GOES_ON = "the file goes on after its end (EOF): what follows it would not be read"


def paper_space_only():
    """A sheet drawn in paper space alone: a frame, a title and the layout's
    viewport, nothing in the model space."""
    doc = ezdxf.new("R2010", setup=True)
    layout = doc.layout("Layout1")
    layout.add_viewport((150, 100), (200, 150), (0, 0), 100)
    layout.add_lwpolyline([(0, 0), (297, 0), (297, 210), (0, 210)], close=True)
    layout.add_text("PLAN")
    return saved(doc, crlf=False)


@functools.cache
def cases():
    """{what: (the drawing's bytes, the refusal's message or None)}."""
    ezdxf.options.write_fixed_meta_data_for_testing = True
    whole = saved(floor(), crlf=False)
    last_entity = whole.rindex(b"  0\n", 0, whole.index(b"  0\nENDSEC\n", whole.index(b"\n  2\nENTITIES\n")))
    after_last_entity = cut(whole, b"ENTITIES", b"  0\nENDSEC\n")
    return {
        "whole": (whole, None),
        "whole, CR LF": (whole.replace(b"\n", b"\r\n"), None),
        "CR line ends": (whole.replace(b"\n", b"\r"), NO_LINES),
        "CR line ends, from CR LF": (whole.replace(b"\n", b"\r\n").replace(b"\r\n", b"\r"), NO_LINES),
        "cut after the last whole entity": (after_last_entity, ENDS_IN_ENTITIES),
        "cut after the last whole entity, CR LF": (after_last_entity.replace(b"\n", b"\r\n"), ENDS_IN_ENTITIES),
        "cut inside the last entity": (whole[:last_entity + len(whole[last_entity:].split(b"\n  0\n")[0]) // 2],
                                       ENDS_IN_ENTITIES),
        "cut inside the first entity": (cut(whole, b"ENTITIES", b"\n 10\n"), ENDS_IN_ENTITIES),
        "cut after a section's heading": (cut(whole, b"ENTITIES", b"\n  0\n") + b"\n", ENDS_IN_ENTITIES),
        "cut halfway through the blocks": (halved(whole, b"BLOCKS"),
                                           "the file ends inside its BLOCKS section" + GET_IT_WHOLE),
        "cut halfway through the objects": (halved(whole, b"OBJECTS"),
                                            "the file ends inside its OBJECTS section" + GET_IT_WHOLE),
        "entities section named in lower case": (whole.replace(b"\n  2\nENTITIES\n", b"\n  2\nentities\n"),
                                                 "a section named 'entities' is not a DXF section"),
        "entities section named with a space after": (whole.replace(b"\n  2\nENTITIES\n", b"\n  2\nENTITIES \n"),
                                                      "a section named 'ENTITIES ' is not a DXF section"),
        "blocks section named with a space before": (whole.replace(b"\n  2\nBLOCKS\n", b"\n  2\n BLOCKS\n"),
                                                     "a section named ' BLOCKS' is not a DXF section"),
        "entities section without its name": (whole.replace(b"\n  2\nENTITIES\n", b"\n"), "a section has no name"),
        "entities without their section's heading": (whole.replace(b"  0\nSECTION\n  2\nENTITIES\n", b""),
                                                     "a LINE outside any section"),
        "ended after its header": (whole.replace(b"  0\nENDSEC\n", b"  0\nENDSEC\n  0\nEOF\n", 1), GOES_ON),
        "ended among its entities, CR LF": (
            whole.replace(b"  0\nLINE\n", b"  0\nEOF\n  0\nLINE\n", 1).replace(b"\n", b"\r\n"), GOES_ON),
        "ended twice": (whole + b"  0\nEOF\n", None),
        "header variables alone": (b"  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n",
                                   "no readable drawing: the file holds no DXF section"),
        "drawn in paper space alone": (paper_space_only(), "nothing in the model space: the drawing's 2 entities are "
                                                            "all in paper space (its layouts), which is not imported"
                                                            + MOVE_IT),
        **block_cases(),
        **owner_cases(),
        **handle_cases(),
        "binary DXF": (binary(floor()), "binary DXF is not read: save the drawing as text DXF (ASCII) and import that"),
    }


def tagged(text):
    """A drawing written as pairs of a group code and a value on one line,
    separated by spaces (no value holds one), as the file's lines."""
    words = text.split()
    return "".join("%3s\n%s\n" % (words[k], words[k + 1]) for k in range(0, len(words), 2)).encode("ascii")


def without_structure(text, kind, name):
    """The text (LF) less the structure of type `kind` (BLOCK or ENDBLK,
    with its tags) of the block named `name`."""
    start = text.index(b"\n  0\nBLOCK\n", text.index(b"\n  2\nBLOCKS\n"))
    while b"\n  2\n%s\n" % name not in text[start:text.index(b"\n  0\n", start + 1)]:
        start = text.index(b"\n  0\nBLOCK\n", start + 1)
    if kind == b"ENDBLK":
        start = text.index(b"\n  0\nENDBLK\n", start)
    end = text.index(b"\n  0\n", start + 1)
    return text[:start] + text[end:]


def with_blocks(*names, inserted=True):
    """An R2010 drawing of the blocks `names`, two lines each, each inserted
    once in the model space (or none inserted)."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for k, name in enumerate(names):
        block = doc.blocks.new(name)
        block.add_line((0, 0), (4000, 0))
        block.add_line((0, 0), (0, 3000))
        if inserted:
            msp.add_blockref(name, (5000 * k, 0))
    return saved(doc, crlf=False)


def block_cases():
    """Blocks the reader would drop, or that draw nothing, with nothing else in the model space."""
    room = with_blocks("ROOM")
    empty = ezdxf.new("R2010")
    empty.blocks.new("EMPTY")
    empty.modelspace().add_blockref("EMPTY", (0, 0))
    return {
        "a block without its ENDBLK": (without_structure(room, b"ENDBLK", b"ROOM"),
                                       "block 'ROOM' has no ENDBLK" + GET_IT_WHOLE),
        "a block without its ENDBLK, then another": (
            without_structure(with_blocks("B1", "B2"), b"ENDBLK", b"B1"), "block 'B1' has no ENDBLK" + GET_IT_WHOLE),
        "a block without its ENDBLK, CR LF": (without_structure(room, b"ENDBLK", b"ROOM").replace(b"\n", b"\r\n"),
                                              "block 'ROOM' has no ENDBLK" + GET_IT_WHOLE),
        "a block's entities without its BLOCK": (without_structure(room, b"BLOCK", b"ROOM"),
                                                 "a LINE in the BLOCKS section outside any block"),
        "blocks that nothing inserts alone": (
            with_blocks("LIB-1", "LIB-2", inserted=False),
            "nothing in the model space: the drawing's 4 entities are all in blocks that nothing inserts, which are "
            "not imported: insert the blocks in the model space"),
        "an insert of an empty block alone": (
            saved(empty, crlf=False),
            "nothing drawn in the model space: its 1 entities are all inserts of blocks that draw nothing"),
    }


# An entity whose only sign of being in paper space is its owner (group 330), the paper space's block record.
OWNED_BY_PAPER_SPACE = {
    "an insert": """  0 SECTION  2 HEADER  9 $ACADVER  1 AC1024  0 ENDSEC
        0 SECTION  2 TABLES  0 TABLE  2 BLOCK_RECORD  5 10  70 1
        0 BLOCK_RECORD  5 1B  2 *Paper_Space  0 ENDTAB  0 ENDSEC
        0 SECTION  2 BLOCKS  0 BLOCK  5 20  2 B  70 0  10 0  20 0
        0 LINE  5 21  8 0  10 0  20 0  11 1  21 0  0 ENDBLK  5 2F  0 ENDSEC
        0 SECTION  2 ENTITIES  0 INSERT  5 40  330 1B  8 0  2 B  10 0  20 0  0 ENDSEC
        0 EOF""",
    "a text, AC1021": """  0 SECTION  2 HEADER  9 $ACADVER  1 AC1021  0 ENDSEC
        0 SECTION  2 TABLES  0 TABLE  2 BLOCK_RECORD  5 10  70 1
        0 BLOCK_RECORD  5 1B  2 *Paper_Space  0 ENDTAB  0 ENDSEC
        0 SECTION  2 ENTITIES  0 TEXT  5 40  330 1B  8 0  10 0  20 0  40 1  1 ROOM  0 ENDSEC
        0 EOF""",
}


def owner_cases():
    """Entities in paper space by their owner alone: alone in the drawing, or beside a line of the model space."""
    cases = {}
    for what, text in OWNED_BY_PAPER_SPACE.items():
        cases["owned by the paper space alone, %s" % what] = (
            tagged(text), "nothing in the model space: the drawing's 1 entities are all in paper space (its layouts), "
                          "which is not imported" + MOVE_IT)
        end = text.rindex("0 ENDSEC")  # of the entities section
        beside = text[:end] + "0 LINE  5 50  8 0  10 0  20 0  11 5  21 5  " + text[end:]
        cases["owned by the paper space beside the model space, %s" % what] = (
            tagged(beside), {"reader": "recovering", "converted": {"line": 1}})
    return cases


def handle_cases():
    """A handle 0, which the reader's database refuses (as its "none"), and
    handles written alike but for case, which the fast readings do not tell
    apart: each is read by the recovering reader, the entity of the handle 0
    with a new handle."""
    line = "0 LINE  5 %s  100 AcDbEntity  8 0  100 AcDbLine  10 0  20 0  11 5  21 5"
    head = "0 SECTION  2 HEADER  9 $ACADVER  1 AC1024  0 ENDSEC  0 SECTION  2 ENTITIES  "
    return {
        "a line of the handle 0": (tagged(head + line % "0" + "  0 ENDSEC  0 EOF"),
                                   {"reader": "recovering", "converted": {"line": 1}}),
        "lines of handles A1 and a1": (tagged(head + line % "A1" + "  " + line % "a1" + "  0 ENDSEC  0 EOF"),
                                       {"reader": "recovering", "converted": {"line": 2}}),
    }


def drawings():
    return {"damaged, " + what: text for what, (text, message) in cases().items()}


def expected():
    """{name: the refusal's message, None for a drawing converted into
    elements, or the values its summary must hold}."""
    return {"damaged, " + what: message for what, (text, message) in cases().items()}
