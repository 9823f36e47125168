#!/usr/bin/python3
"""Drawings on the edges where a fast reading could part from the recovering
reader (see readers_agree.py): texts whose escapes decode to characters the
reader's plain-text step changes (line breaks, control characters, special
characters), code pages and versions whose names are no text in code page
1252, and block names with spaces or tabs at their ends in blocks nothing
inserts. A drawing whose name ends in REFUSED must be refused by every
reading in the converter's own words. The same drawings every time.
"""
import ezdxf

from cad_saved_cases import crlf, lf_saved, renamed
from cad_saved_drawings import floor
from reader_drawings import ENTITIES, LAYERS, REFUSED, drawing, layer


def plain_text(handle, content, extra=""):
    return ("  0\nTEXT\n  5\n%s\n100\nAcDbEntity\n  8\nTEXT\n100\nAcDbText\n 10\n1\n 20\n2\n 30\n0.0\n 40\n0.3\n"
            "  1\n%s\n%s100\nAcDbText\n" % (handle, content, extra))


def with_bytes(text, **placed):
    """The drawing's UTF-8 bytes with each {NAME} of `placed` given as its raw bytes."""
    data = text.encode("utf-8")
    for name, value in placed.items():
        data = data.replace(b"{%s}" % name.encode("ascii"), value)
    return data


def header(version, codepage=None, codepage_first=True):
    """A header of the version (raw bytes through {VERSION}) and code page (through {CODEPAGE})."""
    variables = ["  9\n$ACADVER\n  1\n{VERSION}\n"]
    if codepage is not None:
        variables.insert(0 if codepage_first else 1, "  9\n$DWGCODEPAGE\n  3\n{CODEPAGE}\n")
    return "".join(variables) + "  9\n$INSUNITS\n 70\n     6\n"


# Escapes and what the reader's plain-text step makes of what they decode to.
ESCAPED = {
    "a line break": "a\\U+000Ab",
    "a line break in lower case hex": "a\\U+000ab",
    "a line break at the end": "ab\\U+000A",
    "only a line break": "\\U+000A",
    "a carriage return": "a\\U+000Db",
    "a tab": "a\\U+0009b",
    "a null character": "a\\U+0000b",
    "an escape character": "a\\U+001Bb",
    "a next-line character": "a\\U+0085b",
    "a degree sign as %%d": "45\\U+0025\\U+0025d",
    "a caret I": "a\\U+005EIb",
    "a caret at the end": "ab\\U+005E",
    "a line break and an escaped letter": "\\U+0041\\U+000A\\U+4E2D",
}


def escape_cases():
    """Texts holding escapes, in a drawing read in UTF-8 and in one read in
    code page 1252, the texts in the entities section and in a block inserted."""
    cases = {}
    for what, content in ESCAPED.items():
        for version in ("AC1024", "AC1015"):
            texts = plain_text("1F0", content) + plain_text("1F1", "x" + content + "y", " 50\n30\n 72\n     1\n")
            cases["escapes, a text with %s, %s" % (what, version)] = with_bytes(
                drawing(ENTITIES + texts, header=header(version)), VERSION=version.encode("ascii"))

    def in_a_block(doc, msp):
        block = doc.blocks.new("ESCAPED")
        for k, content in enumerate(ESCAPED.values()):
            block.add_text("ESCAPED%d" % k, dxfattribs={"height": 100}).set_placement((0, 200 * k))
        msp.add_blockref("ESCAPED", (100, 100))
        for k in range(len(ESCAPED)):
            msp.add_text("ESCAPED%d" % k, dxfattribs={"height": 100}).set_placement((1000, 200 * k))

    for version in ("R2000", "R2010"):
        text = lf_saved(floor(in_a_block, version))
        for k, content in enumerate(ESCAPED.values()):
            text = renamed(text, b"ESCAPED%d" % k, content.encode("ascii"))
        cases["escapes, texts in a block and the model space, %s" % version] = text
        cases["escapes, texts in a block and the model space, %s, CR LF" % version] = crlf(text)
    return cases


# Names of code pages holding bytes that code page 1252 cannot decode.
CODEPAGES = (b"ANSI_\x81", b"ANSI_\x8d\x8f\x90\x9d", b"ANSI_936\x81", b"\xff\xfe")


def codepage_cases():
    """Code pages and versions whose names hold bytes that code page 1252
    cannot decode, before and after the version; and a value of such bytes
    where the reader wants a number, which it cannot read."""
    cases = {}
    for version, codepages in (("AC1015", CODEPAGES), ("AC1018", CODEPAGES[:1]), ("AC1024", CODEPAGES),
                               ("AC1032", CODEPAGES[:1])):
        for codepage in codepages:
            for first in (True, False):
                cases["code page %r %s the version, %s" % (codepage, "before" if first else "after", version)] = (
                    with_bytes(drawing(ENTITIES + plain_text("1F0", "caf{E}"), header=header(version, True, first)),
                               VERSION=version.encode("ascii"), CODEPAGE=codepage, E=b"\xe9"))
    for version in ("AC1015", "AC1024"):
        cases["code page, version %s\\x81" % version] = with_bytes(
            drawing(ENTITIES, header=header(version, True)), VERSION=version.encode("ascii") + b"\x81",
            CODEPAGE=b"ANSI_1252")
        cases["code page, version \\x81%s" % version] = with_bytes(
            drawing(ENTITIES, header=header(version)), VERSION=b"\x81" + version.encode("ascii"))
        cases["code page, a layer's colour \\x81, %s%s" % (version, REFUSED)] = with_bytes(
            drawing(ENTITIES, header=header(version, True), layers=LAYERS + layer("20", "ODD").replace(
                " 62\n7\n", " 62\n{ODD}\n")),
            VERSION=version.encode("ascii"), CODEPAGE=b"ANSI_\x81", ODD=b"\x81")
    cases["code page, a line's coordinate \\x81, AC1015"] = with_bytes(
        drawing(ENTITIES.replace(" 10\n1.5\n", " 10\n{ODD}\n", 1), header=header("AC1015")),
        VERSION=b"AC1015", ODD=b"\x81")
    return cases


def nested_unused(doc, msp):
    """NEST0 (empty) and NEST1, holding an insert of NESTUSE; nothing inserts NEST1."""
    doc.blocks.new("NEST0")
    nest = doc.blocks.new("NEST1")
    nest.add_line((0, 0), (100, 0))
    nest.add_blockref("NESTUSE", (0, 0))


def nested_used(doc, msp):
    """NESTDEF (a circle) and an insert of NESTUSE in the model space."""
    doc.blocks.new("NESTDEF").add_circle((0, 0), 100)
    msp.add_blockref("NESTUSE", (500, 500))


# Names of NEST0 written with spaces or tabs (raw bytes).
STRAY_NAMES = {
    "a trailing tab": b"NEST0\t",
    "a trailing space": b"NEST0 ",
    "a leading tab": b"\tNEST0",
    "a leading space": b" NEST0",
    "a trailing tab, in lower case": b"nest0\t",
    "a trailing escaped tab": b"NEST0\\U+0009",
    "a trailing escaped space": b"NEST0\\U+0020",
    "a trailing escaped line break": b"NEST0\\U+000A",
}


def name_cases():
    """Names with spaces or tabs at their ends: an insert of a defined block
    so named in a block nothing inserts, a block so named inserted plainly,
    and an insert so named of a block nothing else inserts."""
    cases = {}
    for k, (what, name) in enumerate(STRAY_NAMES.items()):
        version = ("R2000", "R2010", "R2018")[k % 3]
        text = lf_saved(floor(nested_unused, version))
        cases["names, an insert of NEST0 with %s in a block nothing inserts, %s" % (what, version)] = crlf(
            renamed(text, b"NESTUSE", name))
        if k == 0:
            cases["names, an insert of NEST0 with %s in a block nothing inserts, %s, LF" % (what, version)] = (
                renamed(text, b"NESTUSE", name))
        used = lf_saved(floor(nested_used, version))
        cases["names, an insert of NEST0 with %s in the model space, %s" % (what, version)] = crlf(
            renamed(renamed(used, b"NESTDEF", b"NEST0"), b"NESTUSE", name))
        cases["names, NEST0 defined with %s, inserted plainly, %s" % (what, version)] = crlf(
            renamed(renamed(used, b"NESTDEF", name), b"NESTUSE", b"NEST0"))
    return cases


def room_labels(doc, msp):
    """Two room labels 250 high with a width of 3800, 3970 apart: the first
    is wider than its width, and wraps."""
    for x, content in ((0, "使用人员：刘玉春，杨志勇，于立宏，梁润秀"), (3970, "使用人员：石芳")):
        msp.add_mtext(content, dxfattribs={"layer": "TEXT", "insert": (x, 3000), "char_height": 250, "width": 3800})


def drawings():
    """All the drawings' bytes, by name."""
    ezdxf.options.write_fixed_meta_data_for_testing = True
    cases = {}
    for family in (escape_cases, codepage_cases, name_cases):
        cases.update(("edges, " + name, data) for name, data in family().items())
    cases["edges, room labels with a width"] = crlf(lf_saved(floor(room_labels)))
    return cases
