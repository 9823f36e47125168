#!/usr/bin/python3
"""Converts a DXF drawing into the driver's model format, as the host imports
a 2D drawing: lines, arcs, circles (whole arcs), polylines (bulges as arc
angles), fills with their holes and texts with their anchors, on layers named
as in the drawing, in metres. Blocks are exploded with their transforms.

Usage: dxf_to_model.py [--readers=all|no-light|recovering] DRAWING.dxf

The model goes to standard output (UTF-8). The last line on standard error is
a JSON object: on success the reader that read the drawing ("reader" first:
"light", "plain" or "recovering", see convert_drawing()), the counts of the
entities converted, of those that could not be mapped (or that the reader
removed), by type, and of the texts and layer names whose undecodable bytes
became U+FFFD; on failure
{"error": text}. Exit status 0 on success, 1 when the file is no readable
drawing or would make more than MAX_ENTITIES entities, MAX_POINTS points of
polylines and fills or MAX_CHARACTERS characters of text, 2 on a bad command
line, 3 when python3-ezdxf is missing. --readers (for the tests) narrows the
readers tried: all of them (the default), all but the light reading, or the
recovering reader alone; each gives the same model or the same refusal.
"""
import bisect
import contextlib
import gc
import importlib.util
import io
import json
import logging
import math
import os
import re
import sys
from array import array
from collections import Counter
from itertools import compress, islice, repeat


def load_reader():
    """Imports ezdxf, which reads whatever the plain reading of a drawing
    cannot (see read_light()): a drawing that needs none of it is converted
    without the import's start-up. Exit status 3 when it is missing."""
    global ezdxf, ezpath, recover, upright, Auditor, DXFGraphic, decode_dxf_unicode, has_dxf_unicode
    global BoundingBox, Vec3, Z_AXIS, arc_angle_span_deg, plain_text, RemovalCounter, PlaneTransform, Insert
    if "RemovalCounter" in globals():
        return
    try:
        import ezdxf
        from ezdxf import path as ezpath
        from ezdxf import recover, upright
        from ezdxf.audit import Auditor
        from ezdxf.entities import DXFGraphic, Insert
        from ezdxf.lldxf.encoding import decode_dxf_unicode, has_dxf_unicode
        from ezdxf.math import Z_AXIS, BoundingBox, Vec3, arc_angle_span_deg
        from ezdxf.tools.text import plain_text
    except ImportError as missing:  # reported, not a traceback
        report_missing_reader(missing)
        sys.exit(3)
    RemovalCounter = removal_counter(Auditor)
    share_plane_transforms()
    # The transform of a plane that an arc's own transform takes.
    PlaneTransform = ezdxf.entities.arc.OCSTransform


# The modules of ezdxf's entities that transform an entity's plane (its OCS)
# as an insert places a copy of it (see share_plane_transforms()).
PLANE_TRANSFORMING = ("arc", "circle", "lwpolyline", "polyline", "solid", "text", "polygon")


def share_plane_transforms():
    """Makes the reader's transform of an entity's plane (OCSTransform) share
    what does not depend on where an insert puts the entity: its planes before
    and after, and an arc's angles, depend only on the plane and the insert's
    turn and scale (the transform matrix less its translation), and are
    worked out once for each of these (told apart by their exact bits, signed
    zeros included) and kept: the same numbers as working them out each
    time. The doors, chairs and room tags of a plan are inserted thousands
    of times at a few turns."""
    import struct

    import ezdxf.entities
    from ezdxf.math.transformtools import OCSTransform

    pack = struct.Struct("<12d").pack
    pack_angles = struct.Struct("<2d").pack

    class SharedPlaneTransform(OCSTransform):
        planes = {}  # the plane and the matrix less its translation: (old OCS, new OCS, uniform scaling, arcs)

        def __init__(self, extrusion=None, m=None):
            try:
                x, y, z = extrusion
                a = tuple(m)
                key = pack(x, y, z, a[0], a[1], a[2], a[4], a[5], a[6], a[8], a[9], a[10])
            except Exception:  # no plane or no matrix given, or not as numbers: worked out each time
                super().__init__(extrusion, m)
                self.arcs = {}
                return
            shared = self.planes.get(key)
            if shared is None:
                super().__init__(extrusion, m)
                self.planes[key] = (self.old_ocs, self.new_ocs, self.scale_uniform, {})
                self.arcs = self.planes[key][3]
            else:
                self.m = m
                self._reset_ocs(*shared[:3])
                self.arcs = shared[3]

        def transform_ccw_arc_angles_deg(self, start, end):
            key = pack_angles(start, end)
            angles = self.arcs.get(key)
            if angles is None:
                angles = self.arcs[key] = super().transform_ccw_arc_angles_deg(start, end)
            return angles

    for name in PLANE_TRANSFORMING:
        module = getattr(ezdxf.entities, name, None)
        if module is not None and getattr(module, "OCSTransform", None) is not None:
            module.OCSTransform = SharedPlaneTransform


@contextlib.contextmanager
def collector_paused():
    """The cycle collector off for a while (as it was after it)."""
    enabled = gc.isenabled()
    gc.disable()
    try:
        yield
    finally:
        if enabled:
            gc.enable()


def report_missing_reader(missing):
    """Says on standard error that ezdxf cannot be imported, and why."""
    sys.stderr.write(json.dumps({"error": "python3-ezdxf is not installed: " + str(missing)}) + "\n")


# The reader's encoding of a drawing before 2007 that names no code page, and
# the version from which a drawing's texts are UTF-8.
DEFAULT_ENCODING = "cp1252"
DXF2007 = "AC1021"
# $INSUNITS to metres; none given (0) or unknown: millimetres.
UNIT_SCALE = {1: 0.0254, 2: 0.3048, 4: 0.001, 5: 0.01, 6: 1.0, 7: 1000.0, 10: 0.9144, 14: 0.1}

# The host's text anchors: 1 left top, 2 middle top, 3 right top, 4 centre,
# 5 left middle, 6 right middle, 7 left bottom, 8 middle bottom, 9 right bottom.
ANCHORS = {("L", "T"): 1, ("M", "T"): 2, ("R", "T"): 3, ("M", "M"): 4, ("L", "M"): 5, ("R", "M"): 6,
           ("L", "B"): 7, ("M", "B"): 8, ("R", "B"): 9}
# MTEXT attachment points (1 top left ... 9 bottom right, row by row) to anchors.
MTEXT_ANCHORS = {1: 1, 2: 2, 3: 3, 4: 5, 5: 4, 6: 6, 7: 7, 8: 8, 9: 9}
# Nested blocks deeper than this are not exploded (and counted).
MAX_BLOCK_DEPTH = 32
# The most a drawing may make, inserts and array inserts multiplied out, each
# entity counted as what it becomes: elements (a hatch as its fills; the
# add-on's bound on the objects one run may place), the points of their
# polylines and fills (vertices and points along curves), and the characters
# of their texts.
MAX_ENTITIES = 1000000
MAX_POINTS = 5000000
MAX_CHARACTERS = 20000000
# The coarsest a curve is flattened, as a part of its size (where 1 mm is finer).
CURVE_TOLERANCE = 1e-9


# The readers a drawing may be read by, in the order they are tried, by the
# option --readers (for the tests): all of them, all but the light reading,
# or the recovering reader alone.
READERS = ("light", "plain", "recovering")
READER_CHOICES = {"all": READERS, "no-light": READERS[1:], "recovering": READERS[2:]}


class Skip(Exception):
    """An entity that cannot be mapped; the text names why, for the counts."""


class Refused(Exception):
    """A drawing that is not imported; the text says why."""


def drawing_encoding(tags):
    """The encoding of a drawing's texts, from its raw tags: UTF-8 for a
    drawing of 2007 or later whatever $DWGCODEPAGE says or omits, else the code
    page $DWGCODEPAGE names (1252 when it names none). Asked once the reader
    is loaded (see load_reader())."""
    codepage = version = wanted = None
    for code, value in tags:
        if code == 9:
            wanted = value
        elif code == 3 and wanted == b"$DWGCODEPAGE":
            codepage, wanted = value.decode(DEFAULT_ENCODING), None
        elif code == 1 and wanted == b"$ACADVER":
            version, wanted = value.decode(DEFAULT_ENCODING).strip(), None
        if version is not None and (version >= DXF2007 or codepage is not None):
            break
    if version is not None and version >= DXF2007:
        return "utf8"
    if not codepage:
        return DEFAULT_ENCODING
    return ezdxf.tools.codepage.toencoding(codepage)


def removal_counter(auditor):
    """The reader's auditor (the class `auditor`), counting the drawing's
    entities it removes (an insert naming a missing block, a spline without
    points, ...) by type."""

    class RemovalCounter(auditor):
        def __init__(self, doc):
            super().__init__(doc)
            self.removed_entities = {}

        def trash(self, entity):
            if entity is not None and entity.is_alive and isinstance(entity, DXFGraphic):
                self.removed_entities[id(entity)] = entity.dxftype()
            super().trash(entity)

        def removed(self):
            return Counter(self.removed_entities.values())

    return RemovalCounter


def convert_drawing(filename, readers=READERS):
    """The drawing converted, its reader's auditor and the name of the reader
    that read it: read without the recovering reader where read_light()
    vouches for it, else with its plain entities read straight from the file
    (see read_plain()), else by the recovering reader alone; Refused when the
    file is empty. `readers` names the readers that may be tried, in that
    order, the recovering reader always last (the tests compare them)."""
    with open(filename, "rb") as f:
        data = f.read()
    if not data.strip():
        raise Refused("no readable drawing: the file is empty")
    if "light" in readers:
        try:
            doc, auditor, entities = read_light(data)
            return converted(doc, entities), auditor, "light"
        except Unvouched:  # found at any entity: the conversion so far is dropped
            pass
    load_reader()
    # The reader's own choices are replaced: it reads a drawing of 2007 or later
    # without $DWGCODEPAGE in code page 1252, and drops removed entities unseen.
    recover.detect_encoding = drawing_encoding
    recover.Auditor = RemovalCounter
    if "plain" in readers:
        try:
            doc, auditor, entities = read_plain(data)
        except Exception:  # Unvouched, or anything the reader says of the rest, said of the whole file
            pass
        else:
            return converted(doc, entities, entities), auditor, "plain"
    doc, auditor = recover.read(io.BytesIO(data))
    gc.collect(0)  # what reading the whole file left behind, before what it read is frozen (see converted())
    return converted(doc, doc.modelspace()), auditor, "recovering"


def converted(doc, entities, modelspace=None):
    """The converter of the drawing, its model space's entities (some of them
    plain) converted in order; `modelspace`: all of them where the reader's
    model space lacks some (inserts read straight)."""
    # What was read is kept to the end: the cycle collector looks only at
    # what the conversion makes (exploded copies of block entities hold cycles).
    gc.freeze()
    converter = Converter(doc, doc.modelspace() if modelspace is None else modelspace)
    for entity in entities:
        if isinstance(entity, Plain):
            converter.convert_plain(entity)
        else:
            converter.convert(entity)
    return converter


class Unvouched(Exception):
    """A file that read_plain() cannot read as the recovering reader would."""


class Plain:
    """A model-space entity read straight from its tags: its type and its
    values by group code (points as tuples, texts decoded), a light
    polyline's Vertices."""

    __slots__ = ("kind", "values", "vertices")

    def __init__(self, kind, values, vertices=None):
        self.kind, self.values, self.vertices = kind, values, vertices


# Group codes of an entity's common part that change nothing the import reads
# (no paper space flag, no application data, no extended data).
COMMON_CODES = frozenset((5, 330, 100, 8, 6, 62, 370, 48, 60, 420, 430, 440, 39))
PLAIN_CODES = {
    b"LINE": COMMON_CODES | {10, 11, 210},
    b"ARC": COMMON_CODES | {10, 40, 50, 51, 210},
    b"CIRCLE": COMMON_CODES | {10, 40, 210},
    b"TEXT": COMMON_CODES | {1, 7, 10, 11, 40, 41, 50, 51, 71, 72, 73, 210},
}
PLAIN_REQUIRED = {b"LINE": (10, 11), b"ARC": (10, 40, 50, 51), b"CIRCLE": (10, 40), b"TEXT": (10,)}
# An insert without attributes is read straight too, then made as the reader
# makes it once the reader has read the blocks (see read_plain()).
INSERT_CODES = COMMON_CODES | {2, 10, 41, 42, 43, 44, 45, 50, 70, 71, 210}
PLANNED_CODES = dict(PLAIN_CODES)
PLANNED_CODES[b"INSERT"] = INSERT_CODES
PLAIN_REQUIRED[b"INSERT"] = (2, 10)
# An insert's values by group code, as the reader names them.
INSERT_ATTRIBUTES = {8: "layer", 2: "name", 10: "insert", 41: "xscale", 42: "yscale", 43: "zscale", 50: "rotation",
                     70: "column_count", 71: "row_count", 44: "column_spacing", 45: "row_spacing", 210: "extrusion"}
# A light polyline's codes after its AcDbPolyline marker, besides its vertices' (10, 40, 41, 42).
LWPOLYLINE_CODES = frozenset((90, 70, 43, 38, 39, 210))
# How the reader casts these codes' values: points (x, y and maybe z), and
# numbers (the other codes are texts).
PLAIN_POINT_CODES = frozenset((10, 11, 210))
PLAIN_TYPES = dict.fromkeys((38, 39, 40, 41, 42, 43, 44, 45, 48, 50, 51), float)
PLAIN_TYPES.update(dict.fromkeys((60, 62, 70, 71, 72, 73, 90, 370, 420, 440), int))
# Entities that the reader links to the entity before them, up to a SEQEND.
LINKED = (b"VERTEX", b"ATTRIB", b"SEQEND")


# The versions whose entities read_plain() reads as the recovering reader
# does: 2000 and later (the reader reads those of other versions, and of a
# drawing whose version it cannot make out, as those of 1992 and before, or
# upgrades them).
PLAIN_VERSIONS = frozenset(("AC1015", "AC1018", "AC1021", "AC1024", "AC1027", "AC1032"))


def file_tags(data):
    """The group codes and raw values of the file's tags, as the recovering
    reader's loader yields them: comments dropped, up to EOF."""
    # CR LF line ends throughout: split at them (each value's one CR goes),
    # without a copy of the file.
    crlf = b"\r" in data and b"\r\r" not in data and data.count(b"\n") == data.count(b"\r\n")
    lines = data.split(b"\r\n" if crlf else b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if len(lines) % 2:  # a group code without a value ends the tags
        int(lines.pop())
    codes = list(map(int, islice(lines, 0, None, 2)))
    values = lines[1::2]
    del lines  # the code lines, as bytes
    if crlf:
        if values and values[-1].endswith(b"\r"):  # the last line, without a line end
            values[-1] = values[-1].rstrip(b"\r")
    elif b"\r" in data:
        values = [v.rstrip(b"\r") for v in values]
    if 999 in codes:
        kept = [k for k, code in enumerate(codes) if code != 999]
        codes, values = [codes[k] for k in kept], [values[k] for k in kept]
    end = 0
    while True:
        try:
            end = values.index(b"EOF", end) + 1
        except ValueError:
            break
        if codes[end - 1] == 0:
            del codes[end:], values[end:]
            break
    return codes, values


def read_plain(data):
    """The drawing read with its plain entities taken straight from the file's
    tags: lines, arcs, circles, texts, light polylines and inserts without
    attributes of the model space written as CAD programs write them (each
    value once, no paper space, no application or extended data, in the
    plan's frame; an insert made as the reader makes it once the blocks are
    read, see made_insert()). The rest of the file, a small part of most
    drawings, goes through the recovering reader, and the model space is the
    two merged in file order. Unvouched for a file whose every entity this
    cannot place as the recovering reader would."""
    # The tags make no cycles, but lists of a million items that the cycle
    # collector would look through each time it runs; what is read of them
    # is kept to the end, out of its sight.
    with collector_paused():
        order, rest = plain_split(data)
        gc.freeze()
    doc, auditor = recover.read(io.BytesIO(rest))
    if doc.loaded_dxfversion not in PLAIN_VERSIONS:
        raise Unvouched()

    paper = doc.block_records.get("*Paper_Space")
    paper = paper.dxf.handle if paper is not None else None
    others = []
    merged = []
    for item in order:
        if isinstance(item, Plain):
            if paper is None or item.values.get(330) != paper:  # the reader's rule: paper space by owner only here
                merged.append(item if item.kind != "INSERT" else made_insert(doc, item.values))
            continue
        entity = doc.entitydb.get(item)
        if entity is not None and entity.is_alive and entity.dxf.owner == doc.modelspace().block_record_handle:
            merged.append(entity)
            others.append(entity)
    if others != list(doc.modelspace()):
        raise Unvouched()
    return doc, auditor, merged


def plain_insert(values):
    """Whether an insert read straight is made as the reader makes it: scales
    of other than 0 and counts of at least 1 (which making it would mend,
    and the reader keeps)."""
    return (all(values.get(code, 1.0) != 0.0 for code in (41, 42, 43))
            and all(values.get(code, 1) >= 1 for code in (70, 71)))


def made_insert(doc, values):
    """The insert of the values read straight (see plain_insert()), as the
    reader makes it from its tags; Unvouched for one naming a block the
    drawing lacks, which the reader removes."""
    attributes = {INSERT_ATTRIBUTES[code]: value for code, value in values.items() if code in INSERT_ATTRIBUTES}
    if attributes["name"] not in doc.blocks:
        raise Unvouched()
    return Insert.new(dxfattribs=attributes, doc=doc)


def plain_split(data):
    """The model space's entities of the file, in file order: plain ones read
    (Plain), the others by their handles; and the rest of the file, for the
    recovering reader (see read_plain()). Unvouched where that cannot be."""
    if data.startswith(b"AutoCAD Binary DXF"):
        raise Unvouched()
    try:
        codes, values = file_tags(data)
    except ValueError:  # a group code that is no plain number
        raise Unvouched()
    encoding = drawing_encoding(zip(codes, values))
    escapes = b"\\U+" in data or b"\\u+" in data
    starts = list(compress(range(len(codes)), map((0).__eq__, codes)))
    structure = [values[k].strip().upper() for k in starts]
    sections = [i for i, name in enumerate(structure) if name == b"SECTION"]
    entities = [i for i in sections if starts[i] + 1 < len(codes) and codes[starts[i] + 1] == 2
                and values[starts[i] + 1] == b"ENTITIES"]
    if len(entities) != 1:
        raise Unvouched()
    first = entities[0] + 1
    last = first
    while last < len(structure) and structure[last] not in (b"ENDSEC", b"SECTION", b"EOF"):
        last += 1
    if last == len(structure) or structure[last] != b"ENDSEC":
        raise Unvouched()

    # Handles are unique (a file where they are not is left to the reader to mend).
    handles = structure_handles(codes, values, starts, structure)
    if len(set(handles)) != len(handles):
        raise Unvouched()
    # The reader refuses the handle 0 (its database's "none"), and reads the
    # entities of a drawing whose version it does not know as those of 1992
    # and before (see PLAIN_VERSIONS).
    if b"0" in handles or b"$ACADVER" not in data:
        raise Unvouched()

    unused = unused_blocks(codes, values, starts, structure, sections, (first, last))
    order = []  # Plain entities and the handles of the others, in file order
    dropped = []  # (first, last) tag ranges of the plain entities
    linking = False
    for i in range(first, last):
        a, b = starts[i], starts[i + 1]
        kind = structure[i]
        plain = None
        if not linking and (kind in PLANNED_CODES or kind == b"LWPOLYLINE"):
            plain = plain_entity(kind, codes, values, a, b, encoding, escapes)
            if plain is not None and kind == b"INSERT" and not plain_insert(plain.values):
                plain = None
        if plain is not None:
            order.append(plain)
            dropped.append((a, b))
            values[a:b] = [None] * (b - a)  # read: its tags are not held any longer
            continue
        if linking:
            linking = kind != b"SEQEND"
            continue
        handle = [values[k] for k in range(a, b) if codes[k] == 5]
        if kind in LINKED or len(handle) != 1:
            raise Unvouched()
        try:
            int(handle[0], 16)
        except ValueError:
            raise Unvouched()
        order.append(handle[0].decode("ascii"))
        linking = kind == b"POLYLINE" or (kind == b"INSERT" and any(
            codes[k] == 66 and values[k].strip() == b"1" for k in range(a, b)))
    if linking:
        raise Unvouched()

    # The rest of the file, lines of the plain entities and of the block
    # definitions nothing names (and their records) left out.
    dropped = sorted(unused + dropped)
    kept, at = [], 0
    for a, b in dropped:
        kept.append(tag_lines(codes, values, at, a))
        at = b
    kept.append(tag_lines(codes, values, at, len(codes)))
    rest = b"".join(kept)
    return order, rest


# What a block definition that nothing names may hold to be left out of what
# the recovering reader reads: entities it reads as they come, whose audit
# removes none of them (an insert naming a block defined in the file).
UNUSED_BLOCK_CONTENT = frozenset((b"LINE", b"ARC", b"CIRCLE", b"LWPOLYLINE", b"TEXT", b"MTEXT", b"SOLID", b"TRACE",
                                  b"POINT", b"ATTDEF", b"INSERT"))
# Group codes of texts, where a name may be given.
TEXT_CODES = frozenset(list(range(10)) + [100, 102] + list(range(300, 310)) + list(range(410, 420)) +
                       list(range(430, 440)) + list(range(470, 480)) + list(range(1000, 1010)))


def unused_blocks(codes, values, starts, structure, sections, entities):
    """The tag ranges [first, last) of the block definitions of the file's
    one blocks section that nothing names: a block of one name that is no
    text of the file's other tags (its own definition and table record
    apart), that is no special one (*Model_Space, anonymous, external), and that holds
    only UNUSED_BLOCK_CONTENT without application or extended data. The
    reader gives a block table record without its definition an empty one,
    which nothing inserts: the model is the same without them (and without
    their records where nothing points at them, see unused_records()). The
    same goes for the content of a block (anonymous ones included) named besides
    only by dimensions of the entities section, as its geometry: its head
    and end are kept, so that the dimensions keep a block to name, and
    nothing reads what a dimension draws. No ranges where the section is
    written in any other way."""
    from ezdxf.lldxf.types import BINARY_DATA, POINT_CODES, TYPE_TABLE

    blocks = sections_named(codes, values, starts, sections, b"BLOCKS")
    if len(blocks) != 1:
        return []

    def end(i):
        return structure_end(codes, starts, i)

    definitions = []  # (first and last structure, name as written, whether it may be left out, anonymous)
    i = blocks[0] + 1
    while i < len(structure) and structure[i] == b"BLOCK":
        j = i + 1
        while j < len(structure) and structure[j] in UNUSED_BLOCK_CONTENT:
            j += 1
        others = j
        while j < len(structure) and structure[j] not in (b"ENDBLK", b"BLOCK", b"ENDSEC", b"SECTION", b"EOF"):
            j += 1
        if j == len(structure) or structure[j] != b"ENDBLK":
            return []
        head, named_as = {}, 0
        for k in range(starts[i] + 1, end(i)):
            head.setdefault(codes[k], values[k])
            named_as += codes[k] == 2
        name = head.get(2) if named_as == 1 else None
        try:
            flags = int(head.get(70, b"0"))
        except ValueError:
            flags = -1
        plain = (others == j and name is not None and name.strip()[:1] != b"" and flags >= 0
                 and not flags & ~3 and not head.get(1, b"").strip())
        anonymous = plain and name.strip()[:1] == b"*"
        definitions.append((i, j, name, plain, anonymous))
        i = j + 1
    if i == len(structure) or structure[i] != b"ENDSEC":
        return []
    names = {name.lower() for _, _, name, _, _ in definitions if name is not None}

    def plain_content(i, j):
        """Whether the reader's loader takes the tags as they are: no repair
        that could refuse the file (a number to search for, a point out of
        order), no application data, extended data or attributes."""
        k, last = starts[i], end(j)
        while k < last:
            code = codes[k]
            if code == 102 or code == 101 or code >= 1000 or code == 66 or code in BINARY_DATA:
                return False
            try:
                if code in POINT_CODES:
                    if k + 1 >= last or codes[k + 1] != code + 10:
                        return False
                    float(values[k]), float(values[k + 1])
                    k += 2
                    if k < last and codes[k] == code + 20:
                        float(values[k])
                        k += 1
                    continue
                cast = TYPE_TABLE.get(code, str)
                if cast is not str:
                    cast(values[k])
            except ValueError:
                return False
            k += 1
        for m in range(i + 1, j):
            if structure[m] == b"INSERT":
                name = [values[k] for k in range(starts[m], end(m)) if codes[k] == 2]
                if len(name) != 1 or not name[0].isascii() or name[0].lower() not in names:
                    return False
        return True

    candidates = {}
    for i, j, name, plain, _ in definitions:
        if plain and plain_content(i, j):
            candidates[name.strip().upper()] = 0
    if not candidates:
        return []
    # Each candidate's name as the geometry of a dimension of the entities section, then as a text of
    # the file's tags, then as one of its own definition's and table record's.
    drawn = Counter()
    for i in range(*entities):
        if structure[i] == b"DIMENSION":
            for k in range(starts[i], end(i)):
                if codes[k] == 2 and values[k].strip().upper() in candidates:
                    drawn[values[k].strip().upper()] += 1
    texts = map(bytes.upper, map(bytes.strip, compress(values, map(TEXT_CODES.__contains__, codes))))
    named = Counter(name for name in texts if name in candidates)
    own = Counter()
    for i, kind in enumerate(structure):
        if kind == b"BLOCK" or kind == b"BLOCK_RECORD":
            for k in range(starts[i], end(i)):
                if (codes[k] == 2 or (codes[k] == 3 and kind == b"BLOCK")) and values[k].strip().upper() in candidates:
                    own[values[k].strip().upper()] += 1
    unused, left_out = [], {}
    for i, j, name, plain, anonymous in definitions:
        key = name.strip().upper() if name is not None else None
        if key not in candidates:
            continue
        if named[key] == own[key] and not anonymous:
            unused.append((starts[i], end(j)))
            left_out[key] = (starts[i], end(j))
        elif named[key] == own[key] + drawn[key] and drawn[key] and j > i + 1:
            unused.append((end(i), starts[j]))
    return unused + unused_records(codes, values, starts, structure, sections, left_out)


# Group codes of handles that point at another structure (its owner's among them).
POINTER_CODES = frozenset(list(range(320, 370)) + list(range(390, 400)) + [480, 481, 1005])


def unused_records(codes, values, starts, structure, sections, left_out):
    """The tag ranges of the block table records of the block definitions
    left out (`left_out`, by name: the range of each), where nothing else
    points at one: the one record of its name in the tables section, of one
    handle that no tag outside the record and the definition points at.
    The reader then knows no such block at all, which nothing names."""
    tables = sections_named(codes, values, starts, sections, b"TABLES")

    def end(i):
        return structure_end(codes, starts, i)

    records = {}  # name: [(record's structure, its handle or None)]
    for i, kind in enumerate(structure):
        if kind != b"BLOCK_RECORD":
            continue
        at = bisect.bisect(sections, i) - 1
        names = [values[k].strip().upper() for k in range(starts[i], end(i)) if codes[k] == 2]
        handles = [values[k].strip().upper() for k in range(starts[i], end(i)) if codes[k] == 5]
        for name in names:
            if name in left_out:
                in_tables = at >= 0 and sections[at] in tables
                records.setdefault(name, []).append((i, handles[0] if len(handles) == 1 and in_tables else None))
    wanted = {handle for found in records.values() if len(found) == 1 for _, handle in found if handle is not None}
    if not wanted:
        return []
    pointed = Counter(handle for handle in map(bytes.upper, map(bytes.strip, compress(
        values, map(POINTER_CODES.__contains__, codes)))) if handle in wanted)
    ranges = []
    for name, found in records.items():
        if len(found) != 1 or found[0][1] is None:
            continue
        i, handle = found[0]
        inside = 0
        for a, b in ((starts[i], end(i)), left_out[name]):
            inside += sum(1 for k in range(a, b) if codes[k] in POINTER_CODES and values[k].strip().upper() == handle)
        if pointed[handle] == inside:
            ranges.append((starts[i], end(i)))
    return ranges


def sections_named(codes, values, starts, sections, name):
    """The sections (by their structures' numbers, of `sections`) whose name
    is `name`, written in any case and with spaces around it."""
    return [i for i in sections if starts[i] + 1 < len(codes) and codes[starts[i] + 1] == 2
            and values[starts[i] + 1].strip().upper() == name]


def structure_end(codes, starts, i):
    """Where the tags of structure i (starting at starts[i]) end."""
    return starts[i + 1] if i + 1 < len(starts) else len(codes)


def structure_handles(codes, values, starts, structure):
    """The handles of the file's structures (entities, objects, table records,
    blocks: what the reader keeps by handle), as the reader finds each: the
    first tag of code 5 or 105 before its first subclass marker; other tags of
    code 5 (the sort handles of a sort table, data) are none. Written alike
    but for case and spaces, which the reader may not tell apart. Unvouched
    for a handle inside application data."""
    handles = []
    n = len(codes)
    for i, a in enumerate(starts):
        k = a + 1
        if k < n and (codes[k] == 5 or codes[k] == 105):
            handles.append(values[k].strip().upper())
            continue
        if structure[i] == b"SECTION":  # the header's values are no structures
            continue
        for k in range(k, structure_end(codes, starts, i)):
            code = codes[k]
            if code == 5 or code == 105:
                handles.append(values[k].strip().upper())
                break
            if code == 102:
                raise Unvouched()
            if code == 100 or code == 101 or code >= 1000:
                break
    return handles


class LightLayer:
    """A layer table record as the converter reads it."""

    __slots__ = ("dxf", "color", "flags")

    class Names:
        __slots__ = ("name",)

    def __init__(self, name, color=7, flags=0):
        self.dxf = LightLayer.Names()
        self.dxf.name, self.color, self.flags = name, color, flags

    def is_off(self):
        return self.color < 0

    def is_frozen(self):
        return bool(self.flags & 1)

    def is_locked(self):
        return bool(self.flags & 4)


class LightDrawing:
    """What the converter reads of a drawing that read_light() read without
    the recovering reader: its header values, its layers (with the two the
    reader adds where the table lacks them), no blocks and no entities of
    the reader's."""

    def __init__(self, header, layers):
        self.header, self.layers = header, layers
        self.blocks = {}

    def modelspace(self):
        return ()


class NothingRemoved:
    """The auditor of a drawing read without the recovering reader."""

    def removed(self):
        return Counter()


# The versions read_light() reads (their texts are UTF-8), and what may come
# before the model space's entities: sections (code 2 names them) and, in the
# tables section, layer tables and their records.
LIGHT_VERSIONS = frozenset(("AC1021", "AC1024", "AC1027", "AC1032"))
LIGHT_HEADER = (b"$ACADVER", b"$INSUNITS", b"$DWGCODEPAGE")
LAYER_CODES = frozenset((5, 100, 2, 70, 62, 6, 370, 390, 290, 347, 348, 420))
# Characters the reader refuses in a layer name (and spaces at its ends, which it may trim).
UNSAFE_LAYER_NAME = frozenset('<>/\\":;?*=`') | frozenset(map(chr, range(32)))
# The first tag of code 0 after the entities section's heading that starts no
# plain entity (in a well-formed file; light_entities() checks every tag).
OTHER_THAN_PLAIN = re.compile(rb"\n *0\n(?!(?:LINE|ARC|CIRCLE|TEXT|LWPOLYLINE)\n)[A-Z]")
# The group codes a plain entity of the entities section may have when read
# lightly (no owner handle: see light_shape()), besides its type's.
LIGHT_CODES = (frozenset().union(COMMON_CODES, LWPOLYLINE_CODES, (40, 41, 42), *PLAIN_CODES.values())
               | {code + step for code in PLAIN_POINT_CODES for step in (10, 20)}) - {330}
# One entity of the entities section: its type's tag, then its other tags
# while their codes are LIGHT_CODES' (written plainly), so that an entity is
# given up at its first other tag, before the rest of it is read. The
# repetition is possessive (Python 3.11): it keeps no place to go back to for
# each tag, which a long polyline's hundreds of thousands would make a
# stack larger than the file.
ENTITY_TAGS = re.compile(rb"([^\n]*)\n([^\n]*)\n((?: *(?:%s)\n[^\n]*\n)*+)" % b"|".join(
    sorted((b"%d" % code for code in LIGHT_CODES), key=len, reverse=True)))
# The tag that should follow an entity: the next one's type.
TYPE_TAG = re.compile(rb" *0\n")


def read_light(data):
    """The drawing read without the recovering reader, when all of it is
    written plainly: a header, layer tables, and an entities section of plain
    entities (see read_plain()) owned by no one named, then the end of the
    file, in a version of 2007 or later with LF line ends. Unvouched for any
    other file, read by read_plain() or the recovering reader instead. The
    entities section is read one entity at a time, so that its tags are never
    all held at once."""
    if b"\r" in data or data.startswith(b"AutoCAD Binary DXF"):
        raise Unvouched()
    at = data.find(b"\nENTITIES\n")
    if at < 0:
        raise Unvouched()
    lines = data[:at].split(b"\n")
    if len(lines) % 2 == 0:
        raise Unvouched()
    try:
        codes = list(map(int, lines[0::2]))
    except ValueError:
        raise Unvouched()
    values = lines[1::2] + [b"ENTITIES"]
    header, layers, handles = light_sections(codes, values)
    # The reader reads the entities of a drawing whose version it does not
    # know as those of 1992 and before.
    version = header.get(b"$ACADVER")
    if version is None or version[0] != 1 or version[1].decode(DEFAULT_ENCODING) not in LIGHT_VERSIONS:
        raise Unvouched()
    units = header.get(b"$INSUNITS", (70, b"0"))
    if units[0] != 70:
        raise Unvouched()
    units = int(units[1])  # an integer, as light_header() found
    if b"\\U+" in data or b"\\u+" in data:
        raise Unvouched()
    names = set()
    for layer in layers:
        name = layer.dxf.name = layer.dxf.name.decode("utf8", "surrogateescape")
        if not name or name != name.strip() or not UNSAFE_LAYER_NAME.isdisjoint(name) or name.lower() in names:
            raise Unvouched()
        names.add(name.lower())
    for name in ("0", "Defpoints"):
        if name.lower() not in names:
            layers.append(LightLayer(name))

    # The reader refuses the handle 0 (its database's "none"): taken already, for light_entities().
    unique = set(handles)
    if len(unique) != len(handles) or b"0" in unique:
        raise Unvouched()
    unique.add(b"0")
    # A drawing with other entities is left to the other readers before any is converted.
    other = OTHER_THAN_PLAIN.search(data, at)
    if other is None or not data.startswith(b"ENDSEC\n", other.end() - 1):
        raise Unvouched()
    entities = light_entities(data, at + len(b"\nENTITIES\n"), unique)
    return LightDrawing({"$INSUNITS": units}, layers), NothingRemoved(), entities


def light_entities(data, at, handles):
    """The plain entities of the entities section starting at `at`, read one
    at a time, up to its end and the end of the file; Unvouched (when it
    comes to it) for anything else, or a handle of `handles` or one taken
    before, which it takes."""
    match, next_type = ENTITY_TAGS.match, TYPE_TAG.match
    shapes = {}  # (the code lines as written, the type): (reader, the handle's place)
    while True:
        tags = match(data, at)
        if tags is None:
            raise Unvouched()
        at = tags.end()
        if not next_type(data, at):  # a tag not read lightly
            raise Unvouched()
        kind = tags.group(2).strip().upper()
        body = tags.group(3).split(b"\n")
        body.pop()
        key = (tags.group(1), kind, tuple(body[0::2]))
        del tags
        shape = shapes.get(key)
        if shape is None:
            shape = light_shape(*key)
            if len(shapes) < MAX_PLANS and len(key[2]) <= MAX_PLANNED_TAGS:  # a long polyline's is not kept
                shapes[key] = shape
        del key
        read, handle = shape
        if kind == b"ENDSEC":
            break
        values = [kind]
        values += body[1::2]
        del body
        plain = plain_read(read, kind, values, 0)
        if plain is None:
            raise Unvouched()
        if handle is not None:
            handle = values[handle]
            if handle in handles:
                raise Unvouched()
            handles.add(handle)
        del values  # the entity's tags are not held while it is converted
        yield plain
    last = data[at:at + 16].split(b"\n")
    try:
        if len(last) < 2 or int(last[0]) != 0 or last[1] != b"EOF":
            raise Unvouched()
    except ValueError:
        raise Unvouched()


def light_shape(first, kind, lines):
    """The reader of entities of the given type whose code lines are `first`
    then `lines`, and where their handle is (or None);
    (None, None) for the end of the section; Unvouched for any other tags."""
    try:
        codes = [int(first)]
        codes += map(int, lines)
    except ValueError:
        raise Unvouched()
    if codes[0] != 0 or 0 in codes[1:]:
        raise Unvouched()
    if kind == b"ENDSEC":
        if len(codes) != 1:
            raise Unvouched()
        return None, None
    if not (kind in PLAIN_CODES or kind == b"LWPOLYLINE") or 330 in codes:
        raise Unvouched()
    read = planned_reader(kind, tuple(codes), "utf8", False)
    if read is None:
        raise Unvouched()
    return read, codes.index(5) if 5 in codes else None


def light_sections(codes, values):
    """The header's values (the tags after each of LIGHT_HEADER's names), the
    layer table's records (names still bytes) and the handles of the tags
    before the entities section, whose heading tag is the last; Unvouched
    where they hold anything else, or a tag twice that the reader would take once."""
    if 999 in codes:
        raise Unvouched()
    starts = [k for k, code in enumerate(codes) if code == 0]
    header, layers, handles = {}, [], [values[k] for k, code in enumerate(codes) if code == 5]
    section = table = None
    read = set()  # the sections and tables read
    for i, a in enumerate(starts):
        b = starts[i + 1] if i + 1 < len(starts) else len(codes)
        name = values[a].strip()
        if name == b"SECTION":
            if section is not None or b - a < 2 or codes[a + 1] != 2:
                raise Unvouched()
            section = values[a + 1]
            if section in read:
                raise Unvouched()
            read.add(section)
            if section == b"ENTITIES":
                if b != len(codes) or a + 2 != b:
                    raise Unvouched()
                return header, layers, handles
            if section not in (b"HEADER", b"TABLES"):
                raise Unvouched()
            if section == b"HEADER":
                light_header(codes, values, a + 2, b, header)
            elif b != a + 2:
                raise Unvouched()
        elif name == b"ENDSEC":
            if section is None or table is not None or b != a + 1:
                raise Unvouched()
            section = None
        elif name == b"TABLE" and section == b"TABLES" and table is None:
            if b - a < 2 or codes[a + 1] != 2 or values[a + 1] != b"LAYER" or b"LAYER" in read:
                raise Unvouched()
            light_table_head(codes, values, a + 2, b)
            table = b"LAYER"
            read.add(table)
        elif name == b"ENDTAB" and table is not None and b == a + 1:
            table = None
        elif name == b"LAYER" and table is not None:
            layers.append(light_layer(codes, values, a + 1, b))
        else:
            raise Unvouched()
    raise Unvouched()


def light_header(codes, values, begin, end, header):
    """The header's tags [begin, end): the value of each of LIGHT_HEADER's
    names, by name, as (group code, value). Unvouched unless every variable
    is read as the recovering reader reads it: a name starting with "$",
    then one value of a type the reader casts (a point as the tags of its
    coordinates) that it casts without searching; or one of those names twice."""
    k = begin
    while k < end:
        if codes[k] != 9 or not values[k].startswith(b"$") or k + 1 == end:
            raise Unvouched()
        name = values[k]
        size = light_value(codes, values, k + 1, end)
        if name in LIGHT_HEADER:
            if name in header or size != 1:
                raise Unvouched()
            header[name] = (codes[k + 1], values[k + 1])
        k += 1 + size


# How the recovering reader casts a header value, by group code: a text, a
# handle (a hexadecimal number), an integer, a real; and the group codes of
# points' x (y under code + 10, maybe z under code + 20). Other codes are not
# read without it.
LIGHT_VALUE_TYPES = dict.fromkeys((1, 2, 3, 6, 7, 8, 345, 346, 349, 390), bytes)
LIGHT_VALUE_TYPES[5] = lambda value: int(value, 16)
LIGHT_VALUE_TYPES.update(dict.fromkeys((*range(60, 80), *range(90, 100), *range(170, 180), *range(270, 300),
                                        *range(370, 390)), int))
LIGHT_VALUE_TYPES.update(dict.fromkeys((*range(40, 60), *range(140, 150)), float))
LIGHT_POINT_CODES = frozenset(range(10, 19))


def light_value(codes, values, k, end):
    """How many tags from k the value there takes up; Unvouched for one the
    recovering reader might cast otherwise (see LIGHT_VALUE_TYPES)."""
    code = codes[k]
    try:
        if code in LIGHT_POINT_CODES:
            if k + 1 == end or codes[k + 1] != code + 10:
                raise Unvouched()
            size = 3 if k + 2 < end and codes[k + 2] == code + 20 else 2
            for i in range(k, k + size):
                float(values[i])
            return size
        cast = LIGHT_VALUE_TYPES.get(code)
        if cast is None:
            raise Unvouched()
        cast(values[k])
    except ValueError:
        raise Unvouched()
    return 1


# The tags of a table's head after its name, and how the reader casts them.
TABLE_HEAD_TYPES = {5: LIGHT_VALUE_TYPES[5], 100: bytes, 330: bytes, 70: int}


def light_table_head(codes, values, begin, end):
    """Checks the tags [begin, end) of a table's head after its name: each
    of TABLE_HEAD_TYPES's codes once, cast as the reader casts it; Unvouched otherwise."""
    seen = set()
    for k in range(begin, end):
        cast = TABLE_HEAD_TYPES.get(codes[k])
        if cast is None or (codes[k] in seen and codes[k] != 100):
            raise Unvouched()
        seen.add(codes[k])
        try:
            cast(values[k])
        except ValueError:
            raise Unvouched()


def light_layer(codes, values, begin, end):
    """A layer table record of tags [begin, end), plainly written."""
    seen = {}
    for k in range(begin, end):
        code = codes[k]
        if code not in LAYER_CODES or (code in seen and code != 100):
            raise Unvouched()
        seen[code] = values[k]
    try:
        color, flags = int(seen.get(62, 7)), int(seen.get(70, 0))
        for code in (290, 370, 420):  # integers to the reader too
            int(seen.get(code, 0))
    except ValueError:
        raise Unvouched()
    if 2 not in seen or not (-256 < color < 256) or color == 0:
        raise Unvouched()
    return LightLayer(seen[2], color, flags)


def tag_lines(codes, values, begin, end):
    """Tags as the file's lines."""
    if begin >= end:
        return b""
    lines = [b""] * (2 * (end - begin) + 1)
    lines[0:-1:2] = map(b"%d".__mod__, codes[begin:end])
    lines[1::2] = values[begin:end]
    return b"\n".join(lines)


# How plain_entity() reads a tag besides a light polyline's vertices: a point
# (x, y and maybe z), or a value cast as its group code says.
POINT, VALUE = range(2)


# How CAD programs write each vertex of a light polyline: its x and y, then
# maybe its z, widths or bulge.
VERTEX_PATTERNS = ((10, 20), (10, 20, 42), (10, 20, 40, 41), (10, 20, 40, 41, 42), (10, 20, 30), (10, 20, 30, 42))


class VertexPlan:
    """Where a light polyline's vertices are among its tags: the position of
    each one's x (its y follows) and of its bulge (-1: none), and the
    positions of the numbers only checked (a z, widths, a bulge given again
    or before the first vertex). Read by a loop, or by slices where the
    vertices are all written alike, so that its cost grows with the vertices
    as the reading of their tags does."""

    __slots__ = ("xs", "bulges", "checks")

    def __init__(self):
        self.xs, self.bulges, self.checks = array("q"), array("q"), array("q")

    def vertex(self, k, z):
        self.xs.append(k)
        self.bulges.append(-1)
        if z:
            self.checks.append(k + 2)

    def run(self, shape, k):
        """The vertices from position k, where they are all written alike
        (one of VERTEX_PATTERNS) up to the end of their tags or to tags of
        none of theirs: their positions taken at once. The position after
        them, or k where they are not."""
        if self.xs:
            return k
        n = len(shape)
        try:
            last = n - 1 - shape[::-1].index(10)
        except ValueError:
            return k
        for pattern in VERTEX_PATTERNS:
            size = len(pattern)
            count = (last - k) // size + 1
            end = k + count * size
            if ((last - k) % size or shape[k:end] != pattern * count
                    or (end < n and shape[end] in (10, 20, 30, 40, 41, 42))):
                continue
            self.xs.extend(range(k, end, size))
            if 42 in pattern:
                self.bulges.extend(range(k + pattern.index(42), end, size))
            else:
                self.bulges.extend(repeat(-1, count))
            for code in (30, 40, 41):
                if code in pattern:
                    self.checks.extend(range(k + pattern.index(code), end, size))
            return end
        return k

    def bulge(self, k):
        if not self.xs:  # before the first vertex: dropped, as the reader drops it
            self.checks.append(k)
            return
        if self.bulges[-1] >= 0:  # given twice: the last one counts
            self.checks.append(self.bulges[-1])
        self.bulges[-1] = k

    def reader(self):
        """A function (values, begin) -> Vertices reading the vertices."""
        xs, bulges, checks = self.xs, self.bulges, self.checks
        n = len(xs)
        step = xs[1] - xs[0]
        regular = xs == array("q", range(xs[0], xs[0] + n * step, step))
        if regular and all(b < 0 for b in bulges):
            bulge = None
        elif regular and bulges[0] >= 0 and bulges == array("q", range(bulges[0], bulges[0] + n * step, step)):
            bulge = bulges[0]
        else:
            regular = False
        checks = None if not checks else checks.tolist() if len(checks) < 64 else checks
        if regular:
            x, span = xs[0], (n - 1) * step + 1

            def read(v, a):
                if checks is not None:
                    for k in checks:
                        float(v[a + k])
                at = a + x
                return Vertices(array("d", map(float, v[at:at + span:step])),
                                array("d", map(float, v[at + 1:at + 1 + span:step])),
                                None if bulge is None else array("d", map(float, v[a + bulge:a + bulge + span:step])))
            return read

        def read_each(v, a):
            if checks is not None:
                for k in checks:
                    float(v[a + k])
            return Vertices(array("d", [float(v[a + k]) for k in xs]), array("d", [float(v[a + k + 1]) for k in xs]),
                            array("d", [float(v[a + b]) if b >= 0 else 0.0 for b in bulges]))
        return read_each


class Vertices:
    """A light polyline's vertices read straight, as (x, y, bulge) in order:
    held as arrays of numbers (no bulges: all 0)."""

    __slots__ = ("xs", "ys", "bulges")

    def __init__(self, xs, ys, bulges):
        self.xs, self.ys, self.bulges = xs, ys, bulges

    def __len__(self):
        return len(self.xs)

    def __iter__(self):
        return zip(self.xs, self.ys, repeat(0.0) if self.bulges is None else self.bulges)


def plain_plan(kind, shape):
    """How to read an entity of the given type whose tags have the group codes
    `shape` (the first its type's): the steps (how, position, code, caster or
    whether a z follows), the positions of its subclass markers, and a light
    polyline's VertexPlan (else None); None when such an entity is not written
    plainly. Most files write each type in a few shapes, so each is planned
    once."""
    lwpolyline = kind == b"LWPOLYLINE"
    allowed = COMMON_CODES if lwpolyline else PLANNED_CODES[kind]
    steps, seen, markers = [], set(), []
    vertices = None
    k, n = 1, len(shape)
    while k < n:
        code = shape[k]
        if code == 100:
            markers.append(k)
            if lwpolyline and len(markers) == 2:  # AcDbPolyline: the vertices follow
                allowed, vertices = LWPOLYLINE_CODES, VertexPlan()
            k += 1
            continue
        if vertices is not None and code in (10, 40, 41, 42):
            if code == 10 and not vertices.xs:
                end = vertices.run(shape, k)
                if end > k:
                    k = end
                    continue
            if code == 10:
                if k + 1 >= n or shape[k + 1] != 20:
                    return None
                z = k + 2 < n and shape[k + 2] == 30
                vertices.vertex(k, z)
                k += 3 if z else 2
            elif code == 42:
                vertices.bulge(k)
                k += 1
            else:
                vertices.checks.append(k)
                k += 1
            continue
        if code not in allowed or code in seen:
            return None
        seen.add(code)
        if code in PLAIN_POINT_CODES:
            if k + 1 >= n or shape[k + 1] != code + 10:
                return None
            z = k + 2 < n and shape[k + 2] == code + 20
            steps.append((POINT, k, code, z))
            k += 3 if z else 2
        else:
            steps.append((VALUE, k, code, PLAIN_TYPES.get(code, str)))
            k += 1
    if lwpolyline:
        if len(markers) != 2 or len(vertices.xs) < 2:
            return None
    elif any(code not in seen for code in PLAIN_REQUIRED[kind]):
        return None
    return steps, markers, vertices


PLANS = {}  # (type, shape, encoding, escapes): a reader, None for a shape not read plainly
MAX_PLANS = 1000  # entities of other shapes past these are left to the reader
# Light polylines of more tags than this are planned each time, not kept.
MAX_PLANNED_TAGS = 200
# Values the import reads; the others are only checked to be numbers where
# they should be (a reader that has to search for the number may refuse the file).
READ_CODES = frozenset((1, 2, 8, 10, 11, 40, 41, 42, 43, 44, 45, 50, 51, 70, 71, 72, 73, 210, 330))


def plain_reader(kind, shape, encoding, escapes):
    """A function (values, begin) -> (values by group code, vertices or None)
    reading an entity of the given type whose tags have the group codes
    `shape`, compiled from its plan (a light polyline's vertices read by its
    VertexPlan): only numbers (positions and group codes) go into its text.
    None when such an entity is not written plainly."""
    plan = plain_plan(kind, shape)
    if plan is None:
        return None
    steps, markers, vertices = plan

    def text(k):
        decoded = "v[a + %d].decode(E, 'surrogateescape')" % k
        return "U(%s)" % decoded if escapes else decoded

    fields, checks = [], []
    for how, k, code, extra in steps:
        if how == VALUE:
            if extra is str:
                if code in READ_CODES:
                    fields.append("%d: %s" % (code, text(k)))
            elif code in READ_CODES:
                fields.append("%d: %s(v[a + %d])" % (code, extra.__name__, k))
            else:
                checks.append("%s(v[a + %d])" % (extra.__name__, k))
        else:  # POINT
            fields.append("%d: (%s)" % (code, ", ".join("float(v[a + %d])" % (k + i) for i in range(3 if extra else 2))))
    if vertices is None:
        source = "def read(v, a):\n    (%s,)\n    return {%s}, None\n" % (", ".join(checks) or "None", ", ".join(fields))
    else:
        source = ("def read(v, a):\n    if v[a + %d] != b'AcDbEntity' or v[a + %d] != b'AcDbPolyline':\n"
                  "        raise ValueError('not a plain light polyline')\n    (%s,)\n    return {%s}, V(v, a)\n") % (
            markers[0], markers[1], ", ".join(checks) or "None", ", ".join(fields))
    scope = {"E": encoding, "U": unescaped, "float": float, "int": int,
             "V": vertices.reader() if vertices is not None else None}
    exec(compile(source, "<plain %s>" % kind.decode("ascii"), "exec"), scope)
    return scope["read"]


def one_line_text(text):
    """A text entity's content as the reader shows it: its special characters
    (%%d, ^I, ...) decoded; the reader is loaded only for a text that has any."""
    if "%" not in text and "^" not in text and "\r" not in text:
        return text
    load_reader()
    return plain_text(text)


def unescaped(text):
    """A text with its \\U+XXXX escapes decoded, as the recovering reader decodes them."""
    return decode_dxf_unicode(text) if has_dxf_unicode(text) else text


def plain_entity(kind, codes, values, begin, end, encoding, escapes):
    """The entity of the tags [begin, end) read straight, or None when it is
    not written plainly."""
    read = planned_reader(kind, tuple(codes[begin:end]), encoding, escapes)
    return None if read is None else plain_read(read, kind, values, begin)


def planned_reader(kind, shape, encoding, escapes):
    """plain_reader(), made once for each shape (None past MAX_PLANS shapes)."""
    key = (kind, shape, encoding, escapes)
    read = PLANS.get(key, False)
    if read is False:
        if len(shape) > MAX_PLANNED_TAGS and kind == b"LWPOLYLINE":
            return plain_reader(kind, shape, encoding, escapes)
        if len(PLANS) >= MAX_PLANS:
            return None
        read = PLANS[key] = plain_reader(kind, shape, encoding, escapes)
    return read


def plain_read(read, kind, values, begin):
    """The entity whose tags start at `begin`, read by its planned reader, or
    None when it is not written plainly after all."""
    try:
        fields, vertices = read(values, begin)
    except ValueError:  # a number the recovering reader would have to search for
        return None
    extrusion = fields.get(210)
    if extrusion is not None and extrusion not in ((0.0, 0.0, 1.0), (0.0, 0.0)):
        return None
    return Plain("LWPOLYLINE" if vertices is not None else kind.decode("ascii"), fields, vertices)


class Size:
    """What a part of a drawing becomes: elements, points of their polylines and
    fills, characters of their texts."""

    __slots__ = ("entities", "points", "characters")

    def __init__(self, entities=0, points=0, characters=0):
        self.entities, self.points, self.characters = entities, points, characters

    def add(self, other, times=1):
        self.entities += times * other.entities
        self.points += times * other.points
        self.characters += times * other.characters

    def plus(self, other, times=1):
        total = Size(self.entities, self.points, self.characters)
        total.add(other, times)
        return total

    def refusal(self):
        """Why a drawing of this size is not imported, or None."""
        if self.entities > MAX_ENTITIES:
            return "its blocks and array inserts would explode into %d entities, more than the %d imported at most" % (
                self.entities, MAX_ENTITIES)
        if self.points > MAX_POINTS:
            return "its polylines and fills would hold %d points, more than the %d imported at most" % (
                self.points, MAX_POINTS)
        if self.characters > MAX_CHARACTERS:
            return "its texts would hold %d characters, more than the %d imported at most" % (
                self.characters, MAX_CHARACTERS)
        return None


def insert_scale(insert):
    """The most an insert enlarges its block along any axis."""
    dxf = insert.dxf
    return max(abs(dxf.get("xscale", 1.0)), abs(dxf.get("yscale", 1.0)), abs(dxf.get("zscale", 1.0)))


def reach_scales(doc, modelspace):
    """The largest scale each block is drawn at in the model space (its
    entities `modelspace`), by (name, depth), inserts multiplied out as
    convert() explodes them: the points along its curves are counted at
    that scale."""
    inserts = {}

    def inserts_of(name, entities):
        if name not in inserts:
            inserts[name] = [e for e in entities if not isinstance(e, Plain) and e.dxftype() == "INSERT"]
        return inserts[name]

    scales = {}
    level = {(None, 0): 1.0}
    for depth in range(MAX_BLOCK_DEPTH):
        reached = {}
        for (name, _), scale in level.items():
            entities = modelspace if name is None else doc.blocks.get(name)
            if entities is None:
                continue
            for insert in inserts_of(name, entities):
                key = (insert.dxf.name, depth + 1)
                reached[key] = max(reached.get(key, 0.0), scale * insert_scale(insert))
        scales.update(reached)
        level = reached
        if not level:
            break
    return scales


def without_surrogates(text):
    """The text with each character that is no Unicode scalar (an undecodable
    byte kept by the reader, a lone surrogate) as U+FFFD."""
    return "".join("\ufffd" if 0xD800 <= ord(c) <= 0xDFFF else c for c in text)


def text_anchor(halign, valign, insert, align_point):
    """A text's anchor and the point it is placed at, from its alignment."""
    if halign == 4:  # "MIDDLE": the centre of the text
        return 4, align_point
    h = {0: "L", 1: "M", 2: "R", 3: "L", 5: "L"}.get(halign, "L")
    v = {0: "B", 1: "B", 2: "M", 3: "T"}.get(valign, "B")
    at_insert = halign in (0, 3, 5) and valign == 0
    return ANCHORS[(h, v)], insert if at_insert else align_point


def is_plan_ocs(entity):
    """True when the entity's OCS is the plan's (after turning it upright)."""
    if not entity.dxf.hasattr("extrusion"):
        return True
    return Vec3(entity.dxf.extrusion).normalize().isclose(Vec3(0, 0, 1), abs_tol=1e-9)


def finite(fields):
    """Whether every number of an element's fields (numbers, points, contours
    of points) is finite: each times 0 is 0, or NaN for one that is not."""
    total = 0.0
    for value in fields.values():
        kind = type(value)
        if kind is float:
            total += value * 0.0
        elif kind is list:
            for item in value:
                if type(item) is list:
                    for point in item:
                        if type(point) is list:
                            for number in point:
                                total += number * 0.0
                        else:
                            total += point * 0.0
                else:
                    total += item * 0.0
    return total == 0.0


def ring_area(points):
    return 0.5 * sum(points[i][0] * points[i + 1][1] - points[i + 1][0] * points[i][1] for i in range(len(points) - 1))


def ring_parents(rings):
    """The ring each closed ring lies directly inside (None for one inside no
    other), for rings that do not cross, in O(n log n) of their edges.

    A vertical line swept from left to right holds the edges it crosses
    (x1 <= x < x2; upright edges are never crossed), ordered by their height at
    the line. For each ring, the first edge of another ring above its lowest
    leftmost vertex tells where it lies: inside that ring when the edge is on
    its upper side (its inside below the edge), else beside it, in that ring's
    parent. Crossing rings give some answer, never a loop."""
    x1, y1, x2, y2, slope, owner, upper = [], [], [], [], [], [], []
    events = []  # (x, 0 remove / 1 insert edge / 2 ring's query, edge or ring)
    lows = [min(ring, key=lambda p: (p[0], p[1])) for ring in rings]  # each ring's lowest leftmost vertex
    for r, ring in enumerate(rings):
        area = ring_area(ring)
        for a, b in zip(ring, ring[1:]):
            if a[0] == b[0]:
                continue
            left, right = (a, b) if a[0] < b[0] else (b, a)
            e = len(x1)
            x1.append(left[0]), y1.append(left[1]), x2.append(right[0]), y2.append(right[1])
            slope.append((right[1] - left[1]) / (right[0] - left[0]))
            owner.append(r)
            # Inside on the left of each edge of a counter-clockwise ring: below one that runs leftwards.
            upper.append(area != 0 and (area > 0) == (b[0] < a[0]))
            events.append((left[0], 1, e))
            events.append((right[0], 0, e))
        events.append((lows[r][0], 2, r))
    events.sort(key=lambda event: (event[0], event[1]))

    at = 0.0  # the sweep line's x

    def height(e):
        if at == x1[e]:
            return y1[e]
        if at == x2[e]:
            return y2[e]
        return y1[e] + (at - x1[e]) * slope[e]

    def key(e):
        return height(e), slope[e]

    crossed = []  # edges, lowest first
    above = [None] * len(rings)  # (the edge above each ring's query point)
    for at, kind, item in events:
        if kind == 1:
            bisect.insort(crossed, item, key=key)
        elif kind == 0:
            y = y2[item]
            tolerance = 1e-9 * (1.0 + abs(y))
            i = bisect.bisect_left(crossed, (y - tolerance, -math.inf), key=key)
            while i < len(crossed) and crossed[i] != item and height(crossed[i]) <= y + tolerance:
                i += 1
            if i < len(crossed) and crossed[i] == item:
                del crossed[i]
            else:  # out of order where rings cross
                crossed.remove(item)
        else:
            i = bisect.bisect_right(crossed, (lows[item][1], math.inf), key=key)
            while i < len(crossed) and owner[crossed[i]] == item:
                i += 1
            if i < len(crossed):
                above[item] = crossed[i]

    # A ring beside another lies in that one's parent; rings that cross may
    # point at each other in a loop, which is cut.
    parents = [None] * len(rings)
    resolved = [False] * len(rings)
    for r in range(len(rings)):
        path, on_path = [], set()
        while not resolved[r] and r not in on_path:
            e = above[r]
            if e is None or upper[e]:
                parents[r], resolved[r] = (None if e is None else owner[e]), True
            else:
                path.append(r)
                on_path.add(r)
                r = owner[e]
        for k in reversed(path):
            if not resolved[k]:
                parents[k], resolved[k] = (parents[owner[above[k]]] if resolved[owner[above[k]]] else None), True
    done = [False] * len(rings)
    for r in range(len(rings)):  # a ring never lies in itself, however far up
        path, on_path = [], set()
        while r is not None and not done[r]:
            path.append(r)
            on_path.add(r)
            if parents[r] in on_path:
                parents[r] = None
            r = parents[r]
        for k in path:
            done[k] = True
    return parents


class Converter:
    def __init__(self, doc, modelspace):
        self.doc = doc
        self.units = doc.header.get("$INSUNITS", 0)
        self.scale = UNIT_SCALE.get(self.units, 0.001)
        self.elements = []
        self.converted = Counter()
        self.unmapped = Counter()
        self.undecodable = Counter()
        self.layers = {}
        self.layer_list = [{"index": 1, "name": "ARCHICAD 图层"}]
        self.layer_names = {"ARCHICAD 图层"}
        # What the drawing makes: converted so far, then (once past a bound)
        # measured without converting, so that a refusal names the whole of it.
        self.size = Size()
        self.measuring = False
        self.measured_blocks = {}  # (name, depth): Size
        self.plain_blocks = {}  # name: whether explode_plainly() places its entities
        self.reach_scales = reach_scales(doc, modelspace)
        self.curve_scale = 1.0  # the scale of the block measured
        self.flattened_points = 0  # points along curves made so far, measuring included
        for layer in doc.layers:
            self.layer_of(layer.dxf.name, layer)

    def count_unmapped(self, what):
        if not self.measuring:
            self.unmapped[what] += 1

    def decoded(self, kind, text):
        """The text as written to the model, undecodable bytes replaced and counted."""
        if self.measuring:
            return text
        try:
            text.encode("utf-8")
            return text
        except UnicodeEncodeError:
            self.undecodable[kind] += 1
            return without_surrogates(text)

    def layer_of(self, name, layer=None):
        if name not in self.layers:
            # Names are unique in the host: one that its undecodable bytes (or the
            # host's own layer) already took is told apart by a number.
            shown = unique = self.decoded("LAYER", name)
            number = 2
            while unique in self.layer_names:
                unique, number = "%s (%d)" % (shown, number), number + 1
            self.layer_names.add(unique)
            record = {"index": len(self.layer_list) + 1, "name": unique}
            if layer is not None:
                if layer.is_off() or layer.is_frozen():
                    record["hidden"] = True
                if layer.is_locked():
                    record["locked"] = True
            self.layers[name] = record["index"]
            self.layer_list.append(record)
        return self.layers[name]

    def pt(self, v):
        return [round(v[0] * self.scale, 9), round(v[1] * self.scale, 9)]

    def add(self, kind, layer, **fields):
        if not finite(fields):
            raise Skip("not finite")
        size = self.size
        size.entities += 1
        contours = fields.get("contours")
        if contours is not None:
            size.points += sum(map(len, contours))
        content = fields.get("content")
        if content is not None:
            size.characters += len(content)
        if self.measuring:
            return
        if size.entities > MAX_ENTITIES or size.points > MAX_POINTS or size.characters > MAX_CHARACTERS:
            self.measuring = True  # the rest is only measured
            return
        element = {"type": kind, "layer": self.layers[layer] if layer in self.layers else self.layer_of(layer)}
        element.update(fields)
        self.elements.append(element)
        self.converted[kind] += 1

    def closed_ring(self, points):
        ring = [p for i, p in enumerate(points) if i == 0 or p[:2] != points[i - 1][:2]]
        if ring and ring[0][:2] != ring[-1][:2]:
            ring.append(ring[0][:2])
        return ring

    def polyline(self, layer, points, closed):
        if len(points) < 2:
            raise Skip("degenerate")
        self.add("polyline", layer, contours=[self.closed_ring(points) if closed else points])

    def fill(self, layer, outer, holes=()):
        if len(outer) < 4:
            raise Skip("degenerate")
        self.add("fill", layer, contours=[outer] + [h for h in holes if len(h) >= 4])

    def flattened(self, curve, size):
        """Points along a curve (an entity or a path) of the given size in drawing
        units: 1 mm from it at most, or CURVE_TOLERANCE of its size where that
        is more (a curve of over 1,000 km): tens of thousands of points at most.
        A curve of a block being measured is taken at the largest scale the
        block is drawn at."""
        points = [self.pt(v) for v in curve.flattening(max(0.001 / (self.scale * self.curve_scale), size * CURVE_TOLERANCE))]
        # Every point made here is in the model at least once (twice when a
        # block is measured, then exploded): past twice the bound, the drawing
        # is refused without making the rest.
        self.flattened_points += len(points)
        if self.flattened_points > 2 * MAX_POINTS:
            raise Refused("its polylines and fills would hold more than the %d points imported at most" % MAX_POINTS)
        return points

    def bulge_points(self, vertices, closed, ocs=None):
        """(x, y, bulge) vertices as [x, y, arc angle] with the arc of the edge to the next vertex."""
        out = []
        for i, (x, y, bulge) in enumerate(vertices):
            p = self.pt(ocs.to_wcs(Vec3(x, y, 0)) if ocs is not None else (x, y))
            last = i == len(vertices) - 1
            if bulge and (closed or not last):
                p.append(4.0 * math.atan(bulge))
            out.append(p)
        return out

    def text_anchor(self, entity):
        dxf = entity.dxf
        return text_anchor(dxf.get("halign", 0), dxf.get("valign", 0), dxf.insert, dxf.get("align_point", dxf.insert))

    def convert_plain(self, entity):
        """A plain entity read straight from the file, converted as convert() converts it."""
        self.guarded(entity.kind, self.convert_plain_entity, entity)

    def convert_plain_entity(self, entity):
        kind, values = entity.kind, entity.values
        layer = values.get(8, "0")
        if kind == "LINE":
            self.line(layer, values[10], values[11])
        elif kind == "ARC":
            self.arc(layer, True, values[10], values[40], values[50], values[51])
        elif kind == "CIRCLE":
            self.arc(layer, True, values[10], values[40])
        elif kind == "LWPOLYLINE":
            self.light_polyline(layer, True, entity.vertices, bool(values.get(70, 0) & 1))
        else:  # TEXT
            insert = values[10]
            anchor, position = text_anchor(values.get(72, 0), values.get(73, 0), insert, values.get(11, insert))
            rotation = math.radians(values.get(50, 0))
            self.add("text", layer, loc=self.pt(position), angle=math.atan2(math.sin(rotation), math.cos(rotation)),
                     size=values.get(40, 2.5) * self.scale * 1000, anchor=anchor,
                     content=self.decoded(kind, one_line_text(values.get(1, ""))))

    def convert(self, entity, layer_override=None, depth=0):
        kind = entity.dxftype()
        self.guarded(kind, self.convert_entity, entity, kind, layer_override, depth)

    def guarded(self, kind, convert, *args):
        """One entity's conversion: what cannot be mapped is counted, and one broken entity never stops the import."""
        try:
            convert(*args)
        except Skip as why:
            self.count_unmapped("%s (%s)" % (kind, why) if str(why) else kind)
        except Refused:
            raise
        except Exception as error:
            self.count_unmapped("%s (%s)" % (kind, type(error).__name__))

    def convert_entity(self, entity, kind, layer_override, depth):
        layer = entity.dxf.get("layer", "0")
        if layer == "0" and layer_override:
            layer = layer_override
        if kind == "INSERT":
            if depth >= MAX_BLOCK_DEPTH:
                raise Skip("nested too deep")
            # What the insert makes is measured first (each block once per
            # depth): past a bound it is not exploded.
            size = self.insert_size(entity, depth)
            if self.measuring or self.size.plus(size).refusal():
                self.size.add(size)
                self.measuring = True
                return
            # An array insert is walked, one insert at a time.
            for insert in entity.multi_insert() if entity.mcount > 1 else (entity,):
                if not self.explode_plainly(insert, layer):
                    for child in insert.virtual_entities():
                        self.convert(child, layer, depth + 1)
                for attrib in insert.attribs:
                    self.convert(attrib, layer, depth + 1)
            return
        if self.measuring and entity.dxf.hasattr("extrusion"):
            entity = entity.copy()  # a block's own entity is measured, not changed
        upright.upright(entity)
        plan = is_plan_ocs(entity)
        if kind == "LINE":
            self.line(layer, entity.dxf.start, entity.dxf.end)
        elif kind in ("ARC", "CIRCLE"):
            dxf = entity.dxf
            start, end = (dxf.start_angle, dxf.end_angle) if kind == "ARC" else (None, None)
            self.arc(layer, plan, dxf.center, dxf.radius, start, end)
        elif kind == "LWPOLYLINE":
            self.light_polyline(layer, plan, entity.get_points("xyb"), entity.closed)
        elif kind == "POLYLINE":
            if entity.is_2d_polyline:
                if not plan:
                    raise Skip("not in the plan")
                vertices = [(v.dxf.location[0], v.dxf.location[1], v.dxf.get("bulge", 0)) for v in entity.vertices]
                self.polyline(layer, self.bulge_points(vertices, entity.is_closed), entity.is_closed)
            elif entity.is_3d_polyline:
                self.polyline(layer, [self.pt(v.dxf.location) for v in entity.vertices], entity.is_closed)
            else:
                raise Skip("mesh")
        elif kind in ("ELLIPSE", "SPLINE"):
            if kind == "ELLIPSE":
                size = 2 * Vec3(entity.dxf.major_axis).magnitude
            else:
                size = BoundingBox(list(entity.control_points) + list(entity.fit_points)).size.magnitude
            self.polyline(layer, self.flattened(entity, size), False)
        elif kind == "HATCH":
            self.hatch(entity, layer)
        elif kind in ("SOLID", "TRACE"):
            if not plan:
                raise Skip("not in the plan")
            corners = [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.get("vtx3", entity.dxf.vtx2), entity.dxf.vtx2]
            self.fill(layer, self.closed_ring([self.pt(c) for c in corners]))
        elif kind in ("TEXT", "ATTRIB"):
            anchor, position = self.text_anchor(entity)
            ocs = entity.ocs()
            direction = ocs.to_wcs(Vec3.from_deg_angle(entity.dxf.get("rotation", 0))) - ocs.to_wcs(Vec3(0, 0, 0))
            self.add("text", layer, loc=self.pt(ocs.to_wcs(Vec3(position))), angle=math.atan2(direction.y, direction.x),
                     size=entity.dxf.get("height", 2.5) * self.scale * 1000, anchor=anchor,
                     content=self.decoded(kind, entity.plain_text()))
        elif kind == "MTEXT":
            self.add("text", layer, loc=self.pt(entity.dxf.insert), angle=math.radians(entity.get_rotation()),
                     size=entity.dxf.get("char_height", 2.5) * self.scale * 1000,
                     anchor=MTEXT_ANCHORS.get(entity.dxf.get("attachment_point", 1), 1),
                     content=self.decoded(kind, entity.plain_text()))
        else:
            raise Skip()  # dimensions, leaders, images, points, ...: counted by their type

    def line(self, layer, start, end):
        self.add("line", layer, begC=self.pt(start), endC=self.pt(end))

    def arc(self, layer, plan, center, radius, start=None, end=None):
        """An arc from the start to the end angle (degrees); a whole circle without them."""
        if not plan:
            raise Skip("not in the plan")
        centre, r = self.pt(center), radius * self.scale
        if start is None:
            self.add("arc", layer, origC=centre, r=r, begAng=0.0, endAng=2 * math.pi, whole=True)
        else:
            self.add("arc", layer, origC=centre, r=r, begAng=math.radians(start), endAng=math.radians(end))

    def light_polyline(self, layer, plan, points, closed):
        """A light polyline of (x, y, bulge) points (a sequence)."""
        if not plan:
            raise Skip("not in the plan")
        self.polyline(layer, self.bulge_points(points, closed), closed)

    def explode_plainly(self, insert, layer_override):
        """Converts what the insert's block makes where it is placed, as its
        exploded copies are converted (see convert_entity()), without making
        the copies: for a block of lines, arcs, circles and light polylines
        (and attribute definitions, never exploded), each placed by the
        reader's own transforms and turned upright as the reader turns it.
        False, with nothing converted, for any other block or where the
        insert scales them unevenly, the copies are made then."""
        try:
            block = insert.block()
            if block is None or not self.plainly_explodable(block):
                return False
            m = insert.matrix44()
            placed = []
            for entity in block:
                kind = entity.dxftype()
                if kind != "ATTDEF":
                    how = placed_plainly(kind, entity, m)
                    if how is None:
                        return False
                    layer = entity.dxf.get("layer", "0")
                    placed.append((kind, layer_override if layer == "0" and layer_override else layer, how))
        except Exception:  # left to the copies, which meet it as they are made
            return False
        for kind, layer, (convert, args) in placed:
            self.guarded(kind, getattr(self, convert), layer, *args)
        return True

    def plainly_explodable(self, block):
        """Whether the block holds only what explode_plainly() places, without
        heights or a line's own plane."""
        known = self.plain_blocks.get(block.name)
        if known is None:
            known = self.plain_blocks[block.name] = all(
                e.dxftype() in PLAINLY_EXPLODED and not e.dxf.hasattr("thickness")
                and not (e.dxftype() == "LINE" and e.dxf.hasattr("extrusion")) for e in block)
        return known

    def insert_size(self, insert, depth):
        """What an insert (at the given depth) makes, its array multiplied out."""
        block = insert.block()
        if block is None:
            return Size(1)
        key = (block.name, depth + 1)
        if key not in self.measured_blocks:
            self.measured_blocks[key] = self.measured(block, depth + 1, self.reach_scales.get(key, 1.0))
        one = self.measured_blocks[key].plus(self.measured(insert.attribs, depth + 1, self.curve_scale))
        return Size().plus(one, max(1, insert.mcount))

    def measured(self, entities, depth, curve_scale):
        """What the entities make, converted without keeping anything, their
        curves taken at the given scale."""
        saved = self.size, self.measuring, self.curve_scale
        self.size, self.measuring, self.curve_scale = Size(), True, curve_scale
        try:
            for entity in entities:
                self.convert(entity, None, depth)
            return self.size
        finally:
            self.size, self.measuring, self.curve_scale = saved

    def hatch_rings(self, entity):
        """The boundary paths as closed rings of [x, y(, arc)] in the plan."""
        ocs = entity.ocs()
        elevation = entity.dxf.elevation.z
        plan = is_plan_ocs(entity)
        rings = []
        for boundary in entity.paths:
            if hasattr(boundary, "vertices") and plan:
                vertices = [(v[0], v[1], v[2] if len(v) > 2 else 0) for v in boundary.vertices]
                points = self.bulge_points(vertices, True, None)
            elif plan and all(type(edge).__name__ == "LineEdge" for edge in boundary.edges):
                points = [self.pt(edge.start) for edge in boundary.edges]
            else:
                path = ezpath.from_hatch_boundary_path(boundary, ocs, elevation)
                points = self.flattened(path, BoundingBox(path.control_vertices()).size.magnitude)
            ring = self.closed_ring(points)
            if len(ring) >= 4:
                rings.append(ring)
            else:
                self.count_unmapped("HATCH boundary (degenerate)")
        return rings

    def hatch(self, entity, layer):
        """One fill per outer boundary, with the boundaries directly inside it as
        its holes: a boundary inside an even number of others is an outer one."""
        rings = self.hatch_rings(entity)
        if not rings:
            raise Skip("no boundary")
        parents = ring_parents(rings)
        depths, holes = [None] * len(rings), [[] for _ in rings]
        for r in range(len(rings)):
            chain = [r]  # r and the rings it lies in whose depth is not known yet
            while parents[chain[-1]] is not None and depths[parents[chain[-1]]] is None:
                chain.append(parents[chain[-1]])
            for k in reversed(chain):
                depths[k] = 0 if parents[k] is None else depths[parents[k]] + 1
            if parents[r] is not None:
                holes[parents[r]].append(rings[r])
        for j, ring in enumerate(rings):
            if depths[j] % 2 == 1:
                continue
            try:
                self.fill(layer, ring, holes[j])
            except Skip as why:
                self.count_unmapped("HATCH (%s)" % why)


# The entities of a block that Converter.explode_plainly() places.
PLAINLY_EXPLODED = frozenset(("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "ATTDEF"))


def placed_plainly(kind, entity, m):
    """How a block's line, arc, circle or light polyline (`kind`) converts
    where the transform `m` places it: (the Converter's method, its
    arguments after the layer), with the numbers the reader's transform of
    a copy and its turning upright give; None where the transform scales
    its plane unevenly."""
    dxf = entity.dxf
    if kind == "LINE":
        start, end = m.transform_vertices((dxf.start, dxf.end))
        return "line", (start, end)
    ocs = PlaneTransform(dxf.extrusion, m)
    if not ocs.scale_uniform:
        return None
    if kind == "LWPOLYLINE":
        elevation = dxf.get("elevation", 0.0)
        points = []
        for x, y, b in entity.get_points("xyb"):
            v = ocs.transform_vertex(Vec3(x, y, elevation))
            points.append((v.x, v.y, b))
    else:
        center = ocs.transform_vertex(dxf.center)
        radius = ocs.transform_length((dxf.radius, 0, 0))
        start, end = (dxf.start_angle, dxf.end_angle) if kind == "ARC" else (None, None)
        if kind == "ARC" and not math.isclose(arc_angle_span_deg(start, end), 360.0):
            start, end = ocs.transform_ccw_arc_angles_deg(start, end)
    extrusion = Vec3(ocs.new_extrusion).normalize()
    if extrusion.isclose(-Z_AXIS):  # turned upright
        plan = True
        if kind == "LWPOLYLINE":
            points = [(-x, y, -b) for x, y, b in points]
        else:
            center = Vec3(-center.x, center.y, -center.z)
            if kind == "ARC":
                start, end = flipped_angle(end), flipped_angle(start)
    else:
        plan = extrusion.isclose(Z_AXIS, abs_tol=1e-9)
    if kind == "LWPOLYLINE":
        return "light_polyline", (plan, points, entity.closed)
    return "arc", (plan, center, radius, start, end)


def flipped_angle(degrees):
    """An arc's angle as turning its plane upright makes it."""
    return (180.0 if degrees >= 0.0 else -180.0) - degrees


def model_text(layers, elements):
    """The model file's text, as UTF-8 pieces: what json.dumps() writes of
    {"comment", "layers", "elements"}, the elements encoded a slice at a time
    (never the whole text as one string)."""
    dumps = json.JSONEncoder(ensure_ascii=False, allow_nan=False).encode
    text = [('{"comment": "converted from a DXF drawing", "layers": %s, "elements": [' % dumps(layers)).encode("utf-8")]
    for at in range(0, len(elements), MODEL_SLICE):
        part = dumps(elements[at:at + MODEL_SLICE])[1:-1]
        text.append((", " + part if at else part).encode("utf-8"))
    text.append(b"]}")
    return text


# Elements encoded at a time.
MODEL_SLICE = 2000


def main():
    if importlib.util.find_spec("ezdxf") is None:
        report_missing_reader("No module named 'ezdxf'")
        return 3
    args = sys.argv[1:]
    readers = READERS
    if args and args[0].startswith("--readers="):
        readers = READER_CHOICES.get(args.pop(0)[len("--readers="):])
    if len(args) != 1 or readers is None:
        sys.stderr.write("usage: dxf_to_model.py [--readers=all|no-light|recovering] DRAWING.dxf\n")
        return 2
    logging.disable(logging.WARNING)  # the last line on standard error is ours
    # The converter makes many small objects and keeps most of them to the
    # end: the cycle collector runs less often (the cycles of exploded
    # entities are still collected).
    gc.set_threshold(100000, 20, 100)
    try:
        converter, auditor, reader = convert_drawing(args[0], readers)
        refusal = converter.size.refusal()
        if refusal:
            raise Refused(refusal)
        for kind, count in auditor.removed().items():
            converter.unmapped["%s (removed by the reader)" % kind] += count
        text = model_text(converter.layer_list, converter.elements)
    except Refused as refusal:
        sys.stderr.write(json.dumps({"error": str(refusal)}, ensure_ascii=False) + "\n")
        return 1
    except Exception as error:
        sys.stderr.write(json.dumps({"error": "%s: %s" % (type(error).__name__, error)}, ensure_ascii=False) + "\n")
        return 1
    finally:
        gc.unfreeze()  # what the reading kept out of the collector's sight (a caller may go on)
    sys.stdout.buffer.writelines(text)
    sys.stdout.flush()
    counts = {"converted": converter.converted, "unmapped": converter.unmapped, "undecodable": converter.undecodable,
              "units": converter.units, "scale": converter.scale}
    # The reader first, so that the driver can take it out of the counts it logs.
    summary = '{"reader": %s, %s' % (json.dumps(reader), json.dumps(counts, ensure_ascii=False, sort_keys=True)[1:])
    sys.stderr.write(summary + "\n")
    return 0

if __name__ == "__main__":
    status = main()
    # Freeing the drawing's objects one by one would take a good part of the
    # conversion's time again: the process ends with its outputs flushed,
    # without it.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(status)
