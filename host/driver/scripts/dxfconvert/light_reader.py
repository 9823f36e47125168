"""The light reading: a drawing read without the recovering reader (and
without its start-up), when all of it is written plainly: a header, layer
tables, and an entities section of plain entities owned by no one named,
then the end of the file, in a version of 2007 or later with LF line ends.
Its entities are read one at a time, so that their tags are never all held
at once."""
import re
from collections import Counter

from . import versions, vouch
from .entity_readers import (COMMON_CODES, LWPOLYLINE_CODES, MAX_KEPT_TAGS, MAX_SHAPES, PLAIN_CODES,
                             PLAIN_POINT_CODES, PLAIN_TYPES, EntityReaders, read_entity)
from .errors import Unvouched
from .tags import CASTS, hexadecimal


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
    """What the converter reads of a drawing that the light reading read without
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


# What may come before the model space's entities: sections (code 2 names
# them) and, in the tables section, layer tables and their records.
LIGHT_HEADER = (b"$ACADVER", b"$INSUNITS", b"$DWGCODEPAGE")
LAYER_CODES = frozenset((5, 100, 2, 70, 62, 6, 370, 390, 290, 347, 348, 420))




# The types of the entities read lightly: the plain ones but inserts (the
# light reading reads no blocks).
LIGHT_TYPES = PLAIN_TYPES - {b"INSERT"}
# The first tag of code 0 after the entities section's heading that starts no
# entity of LIGHT_TYPES (in a well-formed file; light_entities() checks every tag).
OTHER_THAN_PLAIN = re.compile(rb"\n *0\n(?!(?:%s)\n)[A-Z]" % b"|".join(sorted(LIGHT_TYPES)))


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


def read(data):
    """The drawing read without the recovering reader, when all of it is
    written plainly: a header, layer tables, and an entities section of plain
    entities (see entity_readers) owned by no one named, then the end of the
    file, in a version of 2007 or later with LF line ends. Unvouched for any
    other file, read by the plain reading or the recovering reader instead. The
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
    found = header.get(b"$ACADVER")
    if found is None or found[0] != 1:
        raise Unvouched()
    vouch.version(versions.header_text(found[1]), versions.LIGHT_VERSIONS)
    encoding = versions.drawing_encoding(zip(codes, values))
    units = header.get(b"$INSUNITS", (70, b"0"))
    if units[0] != 70:
        raise Unvouched()
    units = int(units[1])  # an integer, as light_header() found
    if vouch.has_escapes(data):
        raise Unvouched()
    for layer in layers:
        layer.dxf.name = layer.dxf.name.decode(encoding, "surrogateescape")
    names = vouch.layer_names([layer.dxf.name for layer in layers])
    for name in ("0", "Defpoints"):
        if vouch.text_key(name) not in names:
            layers.append(LightLayer(name))

    # The reader refuses the handle 0 (its database's "none"): taken already, for light_entities().
    unique = vouch.handles(handles)
    unique.add(b"0")
    # A drawing with other entities is left to the other readers before any is converted.
    other = OTHER_THAN_PLAIN.search(data, at)
    if other is None or not data.startswith(b"ENDSEC\n", other.end() - 1):
        raise Unvouched()
    entities = light_entities(data, at + len(b"\nENTITIES\n"), unique, encoding)
    return LightDrawing({"$INSUNITS": units}, layers), NothingRemoved(), entities


def light_entities(data, at, handles, encoding):
    """The plain entities of the entities section starting at `at`, read one
    at a time, up to its end and the end of the file; Unvouched (when it
    comes to it) for anything else, or a handle of `handles` or one taken
    before (by vouch.handle_key()), which it takes."""
    match, next_type = ENTITY_TAGS.match, TYPE_TAG.match
    readers = EntityReaders(encoding, False)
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
            shape = light_shape(readers, *key)
            if len(shapes) < MAX_SHAPES and len(key[2]) <= MAX_KEPT_TAGS:  # a long polyline's is not kept
                shapes[key] = shape
        del key
        read, handle = shape
        if kind == b"ENDSEC":
            break
        values = [kind]
        values += body[1::2]
        del body
        plain = read_entity(read, kind, values, 0)
        if plain is None:
            raise Unvouched()
        if handle is not None:
            handle = vouch.handle_key(values[handle])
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


def light_shape(readers, first, kind, lines):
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
    # An entity that names an owner is left to the other readers: this reads
    # no block records, which would tell whether it is the model space.
    if kind not in LIGHT_TYPES or 330 in codes:
        raise Unvouched()
    read = readers.reader(kind, tuple(codes))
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
    header, layers, handles = {}, [], list(vouch.handle_keys(values[k] for k, code in enumerate(codes) if code == 5))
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


# The group codes of the header values read without the recovering reader
# (cast as tags.CASTS says, a handle as a hexadecimal number): texts, a
# handle, integers, reals; and the group codes of points' x (y under
# code + 10, maybe z under code + 20). Other codes are not read without it.
LIGHT_VALUE_TYPES = {code: CASTS.get(code, bytes) for code in (
    1, 2, 3, 6, 7, 8, 345, 346, 349, 390, *range(60, 80), *range(90, 100), *range(170, 180), *range(270, 300),
    *range(370, 390), *range(40, 60), *range(140, 150))}
LIGHT_VALUE_TYPES[5] = hexadecimal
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
TABLE_HEAD_TYPES = {5: hexadecimal, 100: bytes, 330: bytes, 70: CASTS[70]}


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
        color, flags = CASTS[62](seen.get(62, 7)), CASTS[70](seen.get(70, 0))
        for code in (290, 370, 420):  # numbers to the reader too
            CASTS[code](seen.get(code, 0))
    except ValueError:
        raise Unvouched()
    if 2 not in seen or not (-256 < color < 256) or color == 0:
        raise Unvouched()
    return LightLayer(seen[2], color, flags)
