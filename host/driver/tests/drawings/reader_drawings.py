#!/usr/bin/python3
"""The drawings that the converter's readers must agree on (see
readers_agree.py): plain drawings as the light reading reads them, each with
one of a list of hostile changes (header, layer table, handles, versions,
line ends, sections, entities), drawings written as CAD programs write them
(by ezdxf: blocks and inserts with attributes, hatches, dimensions, a sort
table, CR LF line ends, in several versions, and those of cad_saved_cases.py),
and random changes of single tags of them: of any tag, and of the names,
handles, flags and numbers of block records, blocks and entities. The same
drawings every time (fixed seeds).

Usage: reader_drawings.py FOLDER writes them into FOLDER as NAME.dxf.
"""
import io
import os
import random
import sys

import ezdxf

import cad_saved_cases
import curve_cases
import damaged_cases
from cad_saved_drawings import classes_in_order

# The end of the name of a drawing that every reading must refuse, in the
# converter's own words (see readers_agree.py).
REFUSED = ", refused"

def layer(handle, name, flags=0, color=7):
    return ("  0\nLAYER\n  5\n%s\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n%s\n 70\n%d\n"
            " 62\n%d\n  6\nContinuous\n" % (handle, name, flags, color))


LAYERS = layer("10", "WALL") + layer("11", "DOOR", 1) + layer("12", "OFF", 0, -3) + layer("13", "LOCK", 4)
HEADER = "  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n"
TABLE_HEAD = "  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n 70\n     4\n"


def drawing(entities, layers=LAYERS, header=HEADER, table_head=TABLE_HEAD, end="  0\nEOF\n",
            header_name="HEADER", entities_name="ENTITIES"):
    """A drawing written plainly: a header, a layer table and the entities."""
    return ("  0\nSECTION\n  2\n" + header_name + "\n" + header + "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n" + table_head +
            layers + "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\n" + entities_name + "\n" + entities +
            "  0\nENDSEC\n" + end)


def line(handle, layer="WALL", x="1.5", extra=""):
    return ("  0\nLINE\n  5\n%s\n100\nAcDbEntity\n%s  8\n%s\n100\nAcDbLine\n 10\n%s\n 20\n0\n 30\n0.0\n 11\n2\n 21\n3\n"
            " 31\n0.0\n" % (handle, extra, layer, x))


def text(handle, content, rotation="30"):
    return ("  0\nTEXT\n  5\n%s\n100\nAcDbEntity\n  8\nTEXT\n100\nAcDbText\n 10\n1\n 20\n2\n 30\n0.0\n 40\n0.3\n  1\n%s\n"
            " 50\n%s\n 72\n     1\n 11\n1\n 21\n2\n 31\n0.0\n100\nAcDbText\n 73\n     2\n" % (handle, content, rotation))


def arc(handle, layer="DOOR"):
    return ("  0\nARC\n  5\n%s\n100\nAcDbEntity\n  8\n%s\n100\nAcDbCircle\n 10\n1\n 20\n2\n 30\n0.0\n 40\n0.9\n"
            "100\nAcDbArc\n 50\n10\n 51\n100\n" % (handle, layer))


def circle(handle, layer="COLU"):
    return ("  0\nCIRCLE\n  5\n%s\n100\nAcDbEntity\n  8\n%s\n100\nAcDbCircle\n 10\n4\n 20\n5\n 30\n0.0\n 40\n0.25\n"
            % (handle, layer))


def lwpolyline(handle, layer="WALL", flags=1):
    return ("  0\nLWPOLYLINE\n  5\n%s\n100\nAcDbEntity\n  8\n%s\n100\nAcDbPolyline\n 90\n     3\n 70\n     %d\n"
            " 10\n0\n 20\n0\n 42\n0.5\n 10\n1\n 20\n0\n 10\n1\n 20\n1\n" % (handle, layer, flags))


ENTITIES = (line("101") + text("102", "办公室") + arc("103") + lwpolyline("104") + circle("105") +
            line("106", "NOT IN THE TABLE"))
POINT = "  0\nPOINT\n  5\n1F0\n100\nAcDbEntity\n  8\nX\n100\nAcDbPoint\n 10\n1\n 20\n2\n 30\n0\n"


def header_cases():
    """Header values the recovering reader checks, or reads otherwise."""
    cases = {
        "variable without dollar": HEADER + "  9\nINSUNITS\n 70\n4\n",
        "name with no value": HEADER + "  9\n$PROJECTNAME\n",
        "name with no value first": "  9\n$PROJECTNAME\n" + HEADER,
        "owner tag in the header": HEADER + "330\n1F\n",
        "owner tag after a name": HEADER + "  9\n$HANDSEED\n330\n1F\n",
        "not a number under 70": HEADER + "  9\n$MEASUREMENT\n 70\nabc\n",
        "units not a number": "  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\nabc\n",
        "units as a real": "  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n4.0\n",
        "units under another code": "  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 40\n4\n",
        "units twice": HEADER + "  9\n$INSUNITS\n 70\n4\n",
        "units with two values": HEADER[:-len("     6\n")] + "     6\n 70\n4\n",
        "units padded": "  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n  4  \n",
        "version twice": HEADER + "  9\n$ACADVER\n  1\nAC1009\n",
        "a point value": HEADER + "  9\n$EXTMIN\n 10\n0\n 20\n0\n 30\n0\n",
        "a point value without y": HEADER + "  9\n$EXTMIN\n 10\n0\n",
        "a point value of text": HEADER + "  9\n$EXTMAX\n 10\nabc\n 20\n0\n",
        "handle seed": HEADER + "  9\n$HANDSEED\n  5\n20000\n",
        "handle seed no hex": HEADER + "  9\n$HANDSEED\n  5\nXYZ\n",
        "code page": HEADER + "  9\n$DWGCODEPAGE\n  3\nANSI_936\n",
        "unknown variable": HEADER + "  9\n$NOSUCHTHING\n 70\n1\n",
        "empty variable name": HEADER + "  9\n\n 70\n1\n",
        "a structure tag in the header": HEADER + "  2\nTABLES\n",
        "a tag with no name first": " 70\n4\n" + HEADER,
        "empty header": "",
    }
    return {"header, " + what: drawing(ENTITIES, header=header) for what, header in cases.items()}


def version_cases():
    """Drawings whose version the reader reads otherwise, or cannot read."""
    no_version = "  9\n$INSUNITS\n 70\n     6\n"
    cases = {}
    for name, version in (("none", None), ("R12", "AC1009"), ("R2000", "AC1015"), ("R2004", "AC1018"),
                          ("R2007", "AC1021"), ("R2013", "AC1027"), ("R2018", "AC1032"), ("padded", " AC1024 "),
                          ("lower case", "ac1024"), ("unknown", "AC9999"), ("empty", ""), ("tab", "AC1024\t")):
        header = no_version if version is None else "  9\n$ACADVER\n  1\n%s\n" % version + no_version
        cases["version " + name] = drawing(ENTITIES + lwpolyline("107", "WALL", 0), header=header)
    for stray in (" ", "\t"):
        cases["version name with %r" % stray] = drawing(
            ENTITIES, header="  9\n$ACADVER%s\n  1\nAC1024\n" % stray + no_version)
        cases["header name with %r" % stray] = drawing(ENTITIES, header_name="HEADER" + stray)
        cases["entities name with %r" % stray] = drawing(ENTITIES, entities_name="ENTITIES" + stray)
    cases["version under code 3"] = drawing(ENTITIES, header="  9\n$ACADVER\n  3\nAC1024\n" + no_version)
    cases["no header section"] = ("  0\nSECTION\n  2\nTABLES\n" + TABLE_HEAD + LAYERS + "  0\nENDTAB\n  0\nENDSEC\n"
                                  "  0\nSECTION\n  2\nENTITIES\n" + ENTITIES + lwpolyline("107", "WALL", 0) +
                                  "  0\nENDSEC\n  0\nEOF\n")
    cases["entities alone"] = "  0\nSECTION\n  2\nENTITIES\n" + ENTITIES + "  0\nENDSEC\n  0\nEOF\n"
    cases["entities alone, handle 0"] = ("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\n0\n 10\n1\n 20\n2\n 11\n3\n"
                                         " 21\n4\n  0\nPOINT\n  5\n102\n  0\nENDSEC\n")
    cases["entities alone, polyline on a layer"] = ("  0\nSECTION\n  2\nENTITIES\n" + lwpolyline("101", "WALL", 0) +
                                                    POINT + "  0\nENDSEC\n  0\nEOF\n")
    return cases


def table_cases():
    """Layer tables the recovering reader reads otherwise."""
    head = "  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSymbolTable\n"
    heads = {
        "count not a number": head + " 70\nabc\n",
        "count a real": head + " 70\n4.5\n",
        "no count": head,
        "no handle": "  0\nTABLE\n  2\nLAYER\n100\nAcDbSymbolTable\n 70\n4\n",
        "handle 0": "  0\nTABLE\n  2\nLAYER\n  5\n0\n100\nAcDbSymbolTable\n 70\n4\n",
        "owner": head + "330\n0\n 70\n4\n",
        "other marker": "  0\nTABLE\n  2\nLAYER\n  5\n2\n100\nAcDbSomething\n 70\n4\n",
        "extra tag": head + " 70\n4\n 62\n1\n",
        "name twice": "  0\nTABLE\n  2\nLAYER\n  2\nLTYPE\n  5\n2\n100\nAcDbSymbolTable\n 70\n4\n",
        "lower case name": "  0\nTABLE\n  2\nlayer\n  5\n2\n100\nAcDbSymbolTable\n 70\n4\n",
        "handle of an entity": "  0\nTABLE\n  2\nLAYER\n  5\n101\n100\nAcDbSymbolTable\n 70\n4\n",
    }
    cases = {"layer table head, " + what: drawing(ENTITIES, table_head=h) for what, h in heads.items()}
    records = {
        "colour not a number": layer("10", "WALL").replace(" 62\n7\n", " 62\nabc\n"),
        "flags not a number": layer("10", "WALL").replace(" 70\n0\n", " 70\nx\n"),
        "no name": layer("10", "WALL").replace("  2\nWALL\n", ""),
        "empty name": layer("10", ""),
        "name with a space at its end": layer("10", "WALL "),
        "handle 0": layer("0", "WALL"),
        "no handle": layer("10", "WALL").replace("  5\n10\n", ""),
        "handle no hex": layer("XY", "WALL"),
        "handle of an entity": layer("101", "WALL"),
        "colour 0": layer("10", "WALL", 0, 0),
        "colour 300": layer("10", "WALL", 0, 300),
        "case twins": layer("10", "Wall") + layer("11", "WALL"),
        "unsafe name": layer("10", "A<B"),
        "plot style": layer("10", "WALL").replace("  6\nContinuous\n", "  6\nContinuous\n390\nF\n"),
        "true colour": layer("10", "WALL").replace("  6\nContinuous\n", "  6\nContinuous\n420\n255\n"),
        "true colour not a number": layer("10", "WALL").replace("  6\nContinuous\n", "  6\nContinuous\n420\nabc\n"),
        "extended data": layer("10", "WALL") + "1001\nAPP\n1000\nx\n",
        "owner": layer("10", "WALL").replace("  5\n10\n", "  5\n10\n330\n2\n"),
        "line weight": layer("10", "WALL").replace("  6\nContinuous\n", "  6\nContinuous\n370\n-3\n"),
        "layer 0 and defpoints": layer("10", "0") + layer("11", "DEFPOINTS"),
    }
    cases.update({"layer record, " + what: drawing(ENTITIES, layers=r) for what, r in records.items()})
    cases["second layer table"] = drawing(ENTITIES, layers=LAYERS + "  0\nENDTAB\n" + TABLE_HEAD + layer("20", "MORE"))
    cases["another table"] = drawing(ENTITIES, layers=LAYERS + "  0\nENDTAB\n  0\nTABLE\n  2\nLTYPE\n  5\n5\n"
                                     "100\nAcDbSymbolTable\n 70\n0\n")
    return cases


def handle_cases():
    """Entity handles the recovering reader checks or reads otherwise."""
    cases = {}
    for what, handle in (("0", "0"), ("00", "00"), ("no hex", "XYZ"), ("empty", ""), ("lower case", "1a0"),
                         ("leading zeros", "0101"), ("a space", " 1A0"), ("negative", "-1"),
                         ("too large", "FFFFFFFFFFFFFFFFFFFF"), ("of the layer table", "2"), ("of a layer", "10"),
                         ("plus", "+1A")):
        cases["entity handle " + what] = drawing(ENTITIES + line(handle))
        cases["entity handle %s before a point" % what] = drawing(line(handle) + POINT + ENTITIES)
        cases["point handle " + what] = drawing(ENTITIES + POINT.replace("1F0", handle))
    cases["entity handle twice"] = drawing(ENTITIES + line("101"))
    cases["no entity handle"] = drawing(ENTITIES + line("107").replace("  5\n107\n", ""))
    cases["no entity handle before a point"] = drawing(line("107").replace("  5\n107\n", "") + POINT)
    cases["entity handle given twice"] = drawing(ENTITIES + line("107", extra="  5\n108\n"))
    for owner in ("0", "1F", "XYZ", ""):
        cases["owner " + repr(owner)] = drawing(ENTITIES + line("107", extra="330\n%s\n" % owner))
    return cases


def entity_cases():
    """Entities written otherwise than plainly."""
    cases = {
        "paper space": line("107", extra=" 67\n1\n"),
        "extrusion down": line("107").replace(" 31\n0.0\n", " 31\n0.0\n210\n0\n220\n0\n230\n-1\n"),
        "extrusion tilted": arc("107").replace(" 51\n100\n", " 51\n100\n210\n1\n220\n0\n230\n0\n"),
        "coordinate not a number": line("107", x="abc"),
        "coordinate padded": line("107", x=" 1.5 "),
        "coordinate nan": line("107", x="nan"),
        "coordinate huge": line("107", x="1e400"),
        "coordinate twice": line("107").replace(" 20\n0\n", " 20\n0\n 10\n7\n 20\n8\n"),
        "no end point": line("107").replace(" 11\n2\n 21\n3\n 31\n0.0\n", ""),
        "layer twice": line("107", extra="  8\nOTHER\n"),
        "no layer": line("107").replace("  8\nWALL\n", ""),
        "empty layer": line("107", layer=""),
        "application data": line("107", extra="102\n{ACAD_REACTORS\n330\n1F\n102\n}\n"),
        "extended data": line("107") + "1001\nAPP\n1000\nx\n",
        "colour not a number": line("107", extra=" 62\nabc\n"),
        "type lower case": line("107").replace("LINE", "line", 1),
        "type padded": line("107").replace("LINE", " LINE ", 1),
        "polyline flags not a number": lwpolyline("107").replace(" 70\n     1\n", " 70\nabc\n"),
        "polyline one vertex": ("  0\nLWPOLYLINE\n  5\n107\n100\nAcDbEntity\n  8\nW\n100\nAcDbPolyline\n 90\n1\n"
                                " 70\n0\n 10\n0\n 20\n0\n"),
        "polyline count wrong": lwpolyline("107").replace(" 90\n     3\n", " 90\n     7\n"),
        "polyline bulge first": lwpolyline("107").replace(" 10\n0\n 20\n0\n", " 42\n1\n 10\n0\n 20\n0\n"),
        "polyline no marker": lwpolyline("107").replace("100\nAcDbPolyline\n", ""),
        "text special characters": text("107", "45%%d ^I x"),
        "text escapes": text("107", "\\U+4E2D x"),
        "text rotation no number": text("107", "t", "nan"),
        "text no content": text("107", "x").replace("  1\nx\n", ""),
        "text no height": text("107", "x").replace(" 40\n0.3\n", ""),
        "arc no radius": arc("107").replace(" 40\n0.9\n", ""),
        "circle radius negative": circle("107").replace(" 40\n0.25\n", " 40\n-1\n"),
        "point": POINT,
        "old polyline": ("  0\nPOLYLINE\n  5\n1F1\n100\nAcDbEntity\n  8\nW\n100\nAcDb2dPolyline\n 66\n1\n 70\n1\n"
                         "  0\nVERTEX\n  5\n1F2\n100\nAcDbEntity\n  8\nW\n100\nAcDbVertex\n100\nAcDb2dVertex\n 10\n0\n 20\n0\n"
                         "  0\nVERTEX\n  5\n1F3\n100\nAcDbEntity\n  8\nW\n100\nAcDbVertex\n100\nAcDb2dVertex\n 10\n1\n 20\n0\n"
                         "  0\nSEQEND\n  5\n1F4\n100\nAcDbEntity\n  8\nW\n"),
        "old polyline without its end": ("  0\nPOLYLINE\n  5\n1F1\n100\nAcDbEntity\n  8\nW\n100\nAcDb2dPolyline\n"
                                         " 66\n1\n 70\n1\n  0\nVERTEX\n  5\n1F2\n100\nAcDbEntity\n  8\nW\n100\nAcDbVertex\n"
                                         "100\nAcDb2dVertex\n 10\n0\n 20\n0\n"),
        "stray vertex": ("  0\nVERTEX\n  5\n1F2\n100\nAcDbEntity\n  8\nW\n100\nAcDbVertex\n100\nAcDb2dVertex\n"
                         " 10\n0\n 20\n0\n"),
        "insert of a missing block": "  0\nINSERT\n  5\n1F5\n100\nAcDbEntity\n  8\nW\n100\nAcDbBlockReference\n"
                                     "  2\nNOSUCH\n 10\n0\n 20\n0\n",
        "unknown entity": "  0\nWHATEVER\n  5\n1F6\n 10\n0\n",
        "end of section inside": line("107") + "  0\nENDSEC\n",
    }
    return {"entity, " + what: drawing(ENTITIES + e) for what, e in cases.items()}


def structure_cases():
    """Sections, comments, the end of the file and line ends."""
    base = drawing(ENTITIES)
    cases = {
        "plain": base,
        "no entities": drawing(""),
        "no end of file": drawing(ENTITIES, end=""),
        "no line end after the end of file": drawing(ENTITIES, end="  0\nEOF"),
        "data after the end of file": drawing(ENTITIES, end="  0\nEOF\nrubbish\n"),
        "second entities section": drawing(ENTITIES, end="  0\nSECTION\n  2\nENTITIES\n" + line("1A0") +
                                           "  0\nENDSEC\n  0\nEOF\n"),
        "empty second entities section": drawing(ENTITIES, end="  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n"),
        "blocks section": base.replace("  0\nSECTION\n  2\nENTITIES\n", "  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n"
                                       "  0\nSECTION\n  2\nENTITIES\n"),
        "objects section": drawing(ENTITIES, end="  0\nSECTION\n  2\nOBJECTS\n  0\nENDSEC\n  0\nEOF\n"),
        "unknown section": drawing(ENTITIES, end="  0\nSECTION\n  2\nWHATEVER\n  0\nENDSEC\n  0\nEOF\n"),
        "section without its end": base.replace("  0\nENDSEC\n  0\nEOF\n", "  0\nEOF\n"),
        "comment first": "999\nmade by hand\n" + base,
        "comment among entities": drawing(line("107") + "999\nremark\n" + ENTITIES),
        "code written 00": drawing(ENTITIES + line("107").replace("  0\nLINE", " 00\nLINE", 1)),
        "code written 0 with no spaces": base.replace("  0\n", "0\n"),
        "code with a plus": drawing(ENTITIES + line("107").replace(" 10\n", "+10\n")),
        "code not a number": drawing(ENTITIES + line("107").replace(" 10\n", " 1x\n")),
        "group code missing its value": base[:-len("EOF\n")],
        "tab after a code": drawing(ENTITIES + line("107").replace(" 10\n", " 10\t\n")),
        "space after a value": drawing(ENTITIES + line("107", layer="WALL ")),
        "ENTITIES as a header value": drawing(ENTITIES, header=HEADER + "  9\n$PROJECTNAME\n  1\nENTITIES\n"),
        "binary marker": "AutoCAD Binary DXF\r\n\x1a\x00" + base,
        "one line": "  0\n",
    }
    for what, ends in (("CR LF", "\r\n"), ("CR", "\r")):
        cases[what + " line ends"] = base.replace("\n", ends)
    cases["mixed line ends"] = base.replace("\n 10\n", "\r\n 10\r\n")
    cases["CR LF in one value"] = drawing(ENTITIES + line("107", layer="WALL\r"))
    return {"structure, " + what: text for what, text in cases.items()}


def cad_drawing(version, seed):
    """A drawing as a CAD program writes one (by ezdxf): layers, blocks with
    attributes and their inserts, an array insert, hatches, dimensions, texts,
    polylines and a sort table."""
    rng = random.Random(seed)
    doc = ezdxf.new(version, setup=version != "R12")
    doc.header["$INSUNITS"] = rng.choice((0, 4, 5, 6))
    for name in ("WALL", "DOOR", "FURN", "TEXT", "DIMS"):
        doc.layers.add(name, color=rng.randint(1, 7))
    doc.layers.get("FURN").off() if version != "R12" else None
    door = doc.blocks.new("DOOR")
    door.add_arc((0, 0), 900, 0, 90)
    door.add_line((0, 0), (0, 900), dxfattribs={"layer": "DOOR"})
    if version != "R12":
        door.add_attdef("TAG", (0, 0), dxfattribs={"height": 100})
    msp = doc.modelspace()
    handles = []
    for k in range(rng.randint(3, 12)):
        x, y = rng.uniform(0, 10000), rng.uniform(0, 10000)
        kind = rng.choice(("line", "arc", "circle", "text", "insert", "polyline", "point") +
                          (() if version == "R12" else ("lwpolyline", "mtext")))
        if kind == "line":
            e = msp.add_line((x, y), (x + rng.uniform(-900, 900), y + 300), dxfattribs={"layer": "WALL"})
        elif kind == "arc":
            e = msp.add_arc((x, y), rng.uniform(1, 500), rng.uniform(0, 360), rng.uniform(0, 360))
        elif kind == "circle":
            e = msp.add_circle((x, y), rng.uniform(1, 500), dxfattribs={"layer": "FURN"})
        elif kind == "lwpolyline":
            e = msp.add_lwpolyline([(x, y, 0, 0, rng.choice((0, 0.5))), (x + 100, y), (x + 100, y + 100)],
                                   format="xyseb", close=rng.random() < 0.5, dxfattribs={"layer": "WALL"})
        elif kind == "text":
            e = msp.add_text(rng.choice(("卧室", "ROOM %d" % k, "45%%d")), dxfattribs={"layer": "TEXT", "height": 250,
                                                                                 "insert": (x, y)})
        elif kind == "mtext":
            e = msp.add_mtext("A\\Pline", dxfattribs={"layer": "TEXT", "insert": (x, y)})
        elif kind == "polyline":
            e = msp.add_polyline2d([(x, y), (x + 50, y), (x + 50, y + 50)], close=True)
        elif kind == "point":
            e = msp.add_point((x, y))
        else:
            e = msp.add_blockref("DOOR", (x, y), dxfattribs={"layer": "DOOR", "rotation": rng.uniform(0, 360)})
            if version != "R12":
                e.add_auto_attribs({"TAG": "D%d" % k})
        handles.append(e.dxf.handle)
    if version != "R12":
        msp.add_blockref("DOOR", (0, 0), dxfattribs={"column_count": 2, "row_count": 2, "column_spacing": 1000,
                                                     "row_spacing": 1000})
        hatch = msp.add_hatch(color=rng.randint(1, 7), dxfattribs={"layer": "WALL"})
        hatch.paths.add_polyline_path([(0, 0), (1000, 0), (1000, 1000), (0, 1000)], is_closed=True)
        hatch.paths.add_polyline_path([(200, 200), (400, 200), (400, 400)], is_closed=True)
        edge = msp.add_hatch().paths.add_edge_path()
        edge.add_line((0, 0), (100, 0))
        edge.add_arc((100, 50), 50, -90, 90)
        edge.add_line((100, 100), (0, 0))
        dim = msp.add_linear_dim(base=(0, 500), p1=(0, 0), p2=(3000, 0), dxfattribs={"layer": "DIMS"})
        dim.render()
        msp.add_ellipse((5000, 5000), major_axis=(800, 0), ratio=0.5)
        if rng.random() < 0.7:
            order = list(range(len(handles)))
            rng.shuffle(order)
            msp.set_redraw_order((h, "%X" % (0x1000 + k)) for k, h in zip(order, handles))
    stream = io.StringIO()
    doc.write(stream)
    return doc.encode(classes_in_order(stream.getvalue()))  # in the drawing's code page, what it cannot hold as \\U+ escapes


def cad_cases():
    """Drawings as CAD programs write them, in several versions, some with CR LF line ends."""
    ezdxf.options.write_fixed_meta_data_for_testing = True
    cases = {}
    versions = ("R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018")
    for seed in range(28):
        version = versions[seed % len(versions)]
        text = cad_drawing(version, seed)
        cases["cad %s seed %d" % (version, seed)] = text
        if seed % 3 == 0:
            cases["cad %s seed %d, CR LF" % (version, seed)] = text.replace(b"\n", b"\r\n")
    return cases


# Values a random change puts in place of a tag's value, or of its group code.
HOSTILE_VALUES = (b"0", b"", b" ", b"abc", b"-1", b"1e400", b"nan", b"LINE", b"ENDSEC", b"EOF", b"SECTION",
                  b"$ACADVER", b"AC1009", b"AcDbEntity", b"330", b"FFFFFFFF", b"1.5", b"\t", b"\xff")
HOSTILE_CODES = (b"0", b"5", b"330", b"8", b"70", b"100", b"102", b"999", b"1001", b"9", b"2", b"x", b"-1", b" 10 ")


def mutated(text, rng):
    """The drawing with one tag's value or group code replaced, or a tag removed or repeated."""
    lines = text.split(b"\n")
    tags = (len(lines) - 1) // 2
    if tags < 1:
        return text
    k = 2 * rng.randrange(tags)
    change = rng.randrange(4)
    if change == 0:
        lines[k + 1] = rng.choice(HOSTILE_VALUES)
    elif change == 1:
        lines[k] = rng.choice(HOSTILE_CODES)
    elif change == 2:
        del lines[k:k + 2]
    else:
        lines[k:k] = lines[k:k + 2]
    return b"\n".join(lines)


# Values a change of a chosen tag puts in its place, by the kind of value
# (besides the file's other values of its code).
NAME_VALUES = (b"a/b", b"T\xc3\x9cR", b"\\U+0044OOR", b"\xe2\x84\xaaELVIN", b"chair", b"CHAIR ", b"", b"*U1",
               b"NOWHERE", b"*Model_Space")
HANDLE_VALUES = (b"0", b"", b"FFFFF", b"XYZ", b" 1A", b"-1")
FLAG_VALUES = (b"0", b"1", b"2", b"-1", b"x", b"1x", b"01", b"1.0", b"nan", b"", b"65535", b"99999999999")
NUMBER_VALUES = (b"0", b"-1", b"nan", b"inf", b"1e300", b"x", b"1.5x", b"", b"-0.0", b"1e-300")
CHANGED_CODES = {2: NAME_VALUES, 3: NAME_VALUES, 8: NAME_VALUES, 5: HANDLE_VALUES, 330: HANDLE_VALUES,
                 **dict.fromkeys((66, 70, 71, 280, 281, 72, 73), FLAG_VALUES),
                 **dict.fromkeys((10, 20, 11, 21, 40, 41, 42, 43, 44, 45, 50, 210, 220, 230), NUMBER_VALUES)}
OTHER_CODES = (b" 66", b" 67", b"210", b"1001", b"102", b"x", b"  2", b"  5", b"330", b" 70", b" 41")


def tag_changed(text, rng):
    """The drawing (as CAD programs write them, LF or CR LF line ends) with
    one tag of a name, handle, flag or number of its block records, blocks
    or entities changed: its value given one of the values above or one of
    the file's other values of its code, its code changed, or the tag
    removed or repeated."""
    eol = b"\r\n" if b"\r\n" in text else b"\n"
    lines = text.split(eol)
    first = lines.index(b"BLOCK_RECORD")  # the block record table's name
    last = lines.index(b"ENDSEC", lines.index(b"ENTITIES", first))
    chosen = [k for k in range(first + 1, last - 1, 2) if int(lines[k]) in CHANGED_CODES]
    k = rng.choice(chosen)
    code = int(lines[k])
    change = rng.randrange(10)
    if change < 5:
        lines[k + 1] = rng.choice(CHANGED_CODES[code])
    elif change < 7:
        lines[k + 1] = rng.choice([lines[m + 1] for m in chosen if int(lines[m]) == code])
    elif change == 7:
        lines[k] = rng.choice(OTHER_CODES)
    elif change == 8:
        del lines[k:k + 2]
    else:
        lines[k:k] = lines[k:k + 2]
    return eol.join(lines)


def mutated_cases(bases, count, seed, change=mutated, what="changed"):
    rng = random.Random(seed)
    names = sorted(bases)
    cases = {}
    for n in range(count):
        name = rng.choice(names)
        cases["%s %d of %s" % (what, n, name)] = change(bases[name], rng)
    return cases


def drawings():
    """All the drawings' bytes, by name."""
    cases = {}
    for family in (header_cases, version_cases, table_cases, handle_cases, entity_cases, structure_cases):
        cases.update((name, encoded(text)) for name, text in family().items())
    plain = dict(cases)
    cad = cad_cases()
    cases.update(cad)
    cases.update(mutated_cases({"plain": encoded(drawing(ENTITIES + POINT))}, 60, 1))
    cases.update(mutated_cases({k: v for k, v in plain.items() if k.startswith(("version", "entity handle", "point handle"))}, 40, 2))
    cases.update(mutated_cases(cad, 60, 3))
    cases.update(cad_saved_cases.drawings())
    saved = cad_saved_cases.mutation_bases()
    cases.update(mutated_cases(saved, 40, 4))
    cases.update(mutated_cases(saved, 120, 5, tag_changed, "retagged"))
    cases.update(cad_saved_cases.runaway_cases())
    cases.update(curve_cases.drawings())
    import edge_cases  # it builds on this module's drawings

    cases.update(edge_cases.drawings())
    cases.update(damaged_cases.drawings())
    return cases


def encoded(text):
    """The text's bytes: UTF-8, but for the character U+00FF, written as the byte 0xFF (never UTF-8)."""
    return text.encode("utf-8").replace("ÿ".encode("utf-8"), b"\xff")


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: reader_drawings.py FOLDER\n")
        return 2
    os.makedirs(sys.argv[1], exist_ok=True)
    for name, text in drawings().items():
        with open(os.path.join(sys.argv[1], name.replace("/", "_") + ".dxf"), "wb") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
