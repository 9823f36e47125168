#!/usr/bin/python3
"""Damaged drawings, for the readers to agree on (see readers_agree.py), and
what each reading must say of them: a floor saved as CAD programs save it
(see cad_saved_drawings.floor()), whole, then cut short, ended early (an
EOF before the rest), with CR alone for line ends, with a section misnamed
or unnamed, with entities outside any section, as binary DXF, drawn in
paper space alone. As the recovering reader reads them, each would
come in with less in it (most as an empty model), or be refused with the
reader's own error: each is refused, saying what was found.

expected(): {name: the refusal's message, or None for a drawing converted
into elements}.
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


ENDS_IN_ENTITIES = "the file ends inside its ENTITIES section"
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
        "cut halfway through the blocks": (halved(whole, b"BLOCKS"), "the file ends inside its BLOCKS section"),
        "cut halfway through the objects": (halved(whole, b"OBJECTS"), "the file ends inside its OBJECTS section"),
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
                                                            "all in paper space (its layouts), which is not imported"),
        "binary DXF": (binary(floor()), "binary DXF is not read: save the drawing as text DXF (ASCII) and import that"),
    }


def drawings():
    return {"damaged, " + what: text for what, (text, message) in cases().items()}


def expected():
    """{name: the refusal's message, or None for a drawing converted into elements}."""
    return {"damaged, " + what: message for what, (text, message) in cases().items()}
