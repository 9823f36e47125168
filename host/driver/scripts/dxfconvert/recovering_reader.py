"""The recovering reader (ezdxf's), which reads whatever the fast readings
cannot: imported only for a drawing that needs it, so that one that needs
none of it is converted without the import's start-up. Its own choices are
replaced where the host reads a drawing otherwise: the text encoding (see
versions.drawing_encoding()), the entities its audit removes (counted, never
dropped unseen), the transform of an entity's plane, shared between the
inserts that place it alike, the sections and blocks it would drop unseen
(the drawing is refused, saying what was found), and the handle 0, which
it refuses (the entity is given a new handle, as one without a handle is)."""
import contextlib
import gc
import io
import json
import struct
import sys
from collections import Counter
from itertools import chain

from .errors import Refused
from .versions import drawing_encoding


def load():
    """Imports ezdxf and puts the converter's choices in place of the
    reader's own, once; exit status 3 when it cannot be imported."""
    global recover, RemovalCounter
    if "RemovalCounter" in globals():
        return
    try:
        from ezdxf import recover
        from ezdxf.audit import Auditor
    except ImportError as missing:  # reported, not a traceback
        report_missing_reader(missing)
        sys.exit(3)

    RemovalCounter = removal_counter(Auditor)
    share_plane_transforms()
    # The reader's own choices are replaced: it reads a drawing of 2007 or later
    # without $DWGCODEPAGE in code page 1252, drops removed entities unseen,
    # drops unseen a section left open at the end of the file or named as no
    # DXF section is and a block left open, and stops at an entity of the
    # handle 0.
    recover.detect_encoding = drawing_encoding
    recover.Auditor = RemovalCounter
    recover.Recover = section_checker(recover.Recover)


def report_missing_reader(missing):
    """Says on standard error that ezdxf cannot be imported, and why."""
    sys.stderr.write(json.dumps({"error": "python3-ezdxf is not installed: " + str(missing)}) + "\n")


def read(data):
    """The drawing of the file's bytes, as the recovering reader reads it, and
    its auditor (which counts what it removed); Refused where the reader
    stops at bytes that are no text in the drawing's encoding (in a value
    it cannot read, which it quotes)."""
    load()
    try:
        return recover.read(io.BytesIO(data))
    except UnicodeError as error:
        found = error.object[error.start:error.end] if isinstance(error, UnicodeDecodeError) else b""
        raise Refused("no readable drawing: a value it cannot read holds bytes that are no text in its encoding (%s)"
                      % " ".join("0x%02X" % byte for byte in found))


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


def removal_counter(auditor):
    """The reader's auditor (the class `auditor`), counting the drawing's
    entities it removes (an insert naming a missing block, a spline without
    points, ...) by type."""
    from ezdxf.entities import DXFGraphic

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


# The sections of a DXF file: those the reader keeps, and the preview image,
# which holds nothing of the drawing.
DXF_SECTIONS = frozenset(("HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS", "ACDSDATA", "THUMBNAILIMAGE"))
# What a refusal of a file cut short tells the user to do.
GET_IT_WHOLE = ": get the whole file again, or save it again from the CAD program"


def section_checker(recovery):
    """The reader's recovery (the class `recovery`), its sections gathered
    as its own rebuild gathers them, but Refused, saying what was found,
    where the reader would drop what the file holds without a word: a file
    of no section; a section left open at the end of the file, one without
    a name, or one holding anything under a name no DXF section has; a
    structure (an entity, a table, ...) outside any section; a block left
    open, or an entity outside any block of the blocks (see
    checked_blocks()). (It keeps a header variable found outside any
    section.) Its tags come without the handles 0 (see without_handles_0())."""
    from ezdxf.audit import AuditError
    from ezdxf.recover import bytes_loader

    def checked(section):
        """The section's tags, Refused where the reader would drop them."""
        if len(section) < 2 or section[1][0] != 2:
            raise Refused("a section has no name")
        name = section[1][1]
        if name not in DXF_SECTIONS and len(section) > 2:
            raise Refused("a section named '%s' is not a DXF section" % name)
        return section

    class CheckedRecovery(recovery):
        def __init__(self, loader=None):
            super().__init__(without_handles_0(loader or bytes_loader))

        def rebuild_sections(self, tags):
            """The tags between SECTION and ENDSEC (or the next SECTION, or EOF)
            of each section, then those outside any section, as the reader's
            own rebuild gathers them, with its fixes."""
            fixes = self.fixes
            sections, orphans, collector = [], [], None
            for tag in tags:
                code, value = tag
                if code == 0 and (value == "SECTION" or value == "ENDSEC" or value == "EOF"):
                    if collector is not None:
                        if value != "ENDSEC":
                            fixes.append((AuditError.MISSING_ENDSEC_TAG, "DXF structure error: missing ENDSEC tag."))
                        sections.append(checked(collector))
                        collector = None
                    elif value == "ENDSEC":
                        fixes.append((AuditError.MISSING_SECTION_TAG, "DXF structure error: missing SECTION tag."))
                    if value == "SECTION":
                        collector = [tag]
                elif collector is not None:
                    collector.append(tag)
                elif code == 0:  # an entity, a table, ...: dropped with its tags
                    raise Refused("a %s outside any section" % value)
                else:
                    fixes.append((AuditError.FOUND_TAG_OUTSIDE_SECTION,
                                  "DXF structure error: found tag outside section: (%s, %s)" % (code, value)))
                    orphans.append(tag)
            if collector is not None:
                name = collector[1][1] if len(collector) > 1 and collector[1][0] == 2 else None
                raise Refused(("the file ends inside its %s section" % name if name else
                               "the file ends inside a section") + GET_IT_WHOLE)
            if not sections:
                raise Refused("no readable drawing: the file holds no DXF section")
            checked_blocks(section for section in sections if section[1][1] == "BLOCKS")
            sections.append(orphans)
            return sections

    return CheckedRecovery


def checked_blocks(sections):
    """Refused where the reader would drop a part of the blocks sections
    (their tags, merged in order as the reader merges them) without a word:
    a block not closed by its ENDBLK before the next block or the end of the
    blocks (the reader drops the whole block, and an insert of it draws
    nothing), or an entity outside any block (which the reader drops)."""
    name = None  # the open block's name ("" for one of none), None outside any block
    naming = False  # whether the open block's name may still come
    for code, value in chain.from_iterable(section[2:] for section in sections):
        if code == 0:
            naming = False
            if value == "BLOCK":
                if name is not None:
                    break
                name, naming = "", True
            elif value == "ENDBLK":
                name = None
            elif name is None:
                raise Refused("a %s in the BLOCKS section outside any block" % value)
        elif code == 2 and naming:
            name, naming = value, False
    if name is not None:
        raise Refused(("block '%s' has no ENDBLK" % name if name else "a block has no ENDBLK") + GET_IT_WHOLE)


def without_handles_0(loader):
    """The tag loader `loader` (a function of a stream), less each structure's
    handle of 0, which the reader's database refuses as its "none": the
    entity (a table, a record, ...) is then given a new handle, as one
    written without a handle is. A structure's handle is a tag of code 5
    (105 for a dimension style, as the reader takes it) before its first
    subclass marker, outside application data; the header's values are no
    handles."""
    def loaded(stream):
        handle_code = None  # None where no handle may come
        appdata = False
        for tag in loader(stream):
            code = tag[0]
            if code == 0:
                kind = tag[1].strip().upper()
                handle_code = None if kind == b"SECTION" else 105 if kind == b"DIMSTYLE" else 5
                appdata = False
            elif code == handle_code and not appdata and tag[1] == b"0":
                continue
            elif code == 102:
                appdata = tag[1].startswith(b"{")
            elif code == 100:
                handle_code = None
            yield tag
    return loaded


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
