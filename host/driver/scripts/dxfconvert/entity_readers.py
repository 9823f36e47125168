"""Entities of the model space read straight from their tags, as the
recovering reader would read them: lines, arcs, circles, texts, light
polylines and inserts without attributes, written as CAD programs write
them (each value once, no paper space, application or extended data, in the
plan's frame). Each shape of tags is planned and compiled into a reader
once."""
from array import array
from itertools import repeat

from .tags import CASTS
from .text import escaped_one_line_text, one_line_text, unescaped


class Plain:
    """A model-space entity read straight from its tags: its type and its
    values by group code (points as tuples, texts decoded, a text's content
    as the reader shows it), a light polyline's Vertices."""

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
# makes it once the reader has read the blocks (see plain_reader.read()).
INSERT_CODES = COMMON_CODES | {2, 10, 41, 42, 43, 44, 45, 50, 70, 71, 210}
ENTITY_CODES = dict(PLAIN_CODES)
ENTITY_CODES[b"INSERT"] = INSERT_CODES
PLAIN_REQUIRED[b"INSERT"] = (2, 10)
# The types of the entities read straight.
PLAIN_TYPES = frozenset(ENTITY_CODES) | {b"LWPOLYLINE"}


# A light polyline's codes after its AcDbPolyline marker, besides its vertices' (10, 40, 41, 42).
LWPOLYLINE_CODES = frozenset((90, 70, 43, 38, 39, 210))


# The codes of these entities' points (x, y and maybe z); the reader casts
# the other codes' values as tags.CASTS says.
PLAIN_POINT_CODES = frozenset((10, 11, 210))


# How a compiled reader reads a tag besides a light polyline's vertices: a point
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


def tag_plan(kind, shape):
    """How to read an entity of the given type whose tags have the group codes
    `shape` (the first its type's): the steps (how, position, code, caster or
    whether a z follows), the positions of its subclass markers, and a light
    polyline's VertexPlan (else None); None when such an entity is not written
    plainly. Most files write each type in a few shapes, so each is planned
    once."""
    lwpolyline = kind == b"LWPOLYLINE"
    allowed = COMMON_CODES if lwpolyline else ENTITY_CODES[kind]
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
            steps.append((VALUE, k, code, CASTS.get(code, str)))
            k += 1
    if lwpolyline:
        if len(markers) != 2 or len(vertices.xs) < 2:
            return None
    elif any(code not in seen for code in PLAIN_REQUIRED[kind]):
        return None
    return steps, markers, vertices


# Entity shapes compiled into readers at most (entities of other shapes
# past these are left to the reader), and light polylines of more tags than
# this are compiled each time, not kept.
MAX_SHAPES = 1000
MAX_KEPT_TAGS = 200


# Values the import reads; the others are only checked to be numbers where
# they should be (a reader that has to search for the number may refuse the file).
READ_CODES = frozenset((1, 2, 8, 10, 11, 40, 41, 42, 43, 44, 45, 50, 51, 70, 71, 72, 73, 210, 330))


def compiled_reader(kind, shape, encoding, escapes):
    """A function (values, begin) -> (values by group code, vertices or None)
    reading an entity of the given type whose tags have the group codes
    `shape`, compiled from its plan (a light polyline's vertices read by its
    VertexPlan): only numbers (positions and group codes) go into its text.
    None when such an entity is not written plainly."""
    plan = tag_plan(kind, shape)
    if plan is None:
        return None
    steps, markers, vertices = plan

    def text(k, code):
        decoded = "v[a + %d].decode(E, 'surrogateescape')" % k
        if code == 1 and kind == b"TEXT":  # its content, as the reader shows it
            return "T(%s)" % decoded
        return "U(%s)" % decoded if escapes else decoded

    fields, checks = [], []
    for how, k, code, extra in steps:
        if how == VALUE:
            if extra is str:
                if code in READ_CODES:
                    fields.append("%d: %s" % (code, text(k, code)))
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
    scope = {"E": encoding, "U": unescaped, "T": escaped_one_line_text if escapes else one_line_text,
             "float": float, "int": int,
             "V": vertices.reader() if vertices is not None else None}
    exec(compile(source, "<plain %s>" % kind.decode("ascii"), "exec"), scope)
    return scope["read"]


class EntityReaders:
    """The readers of one drawing's plain entities, compiled once for each
    shape of tags (a type and its group codes): most files write each type
    in a few shapes. The drawing's text encoding, and whether its texts may
    hold escapes, are the same for all."""

    def __init__(self, encoding, escapes):
        self.encoding, self.escapes = encoding, escapes
        self.compiled = {}  # (type, shape): a reader, None for a shape not read plainly

    def reader(self, kind, shape):
        """compiled_reader() of the shape, kept (None past MAX_SHAPES shapes)."""
        key = (kind, shape)
        read = self.compiled.get(key, False)
        if read is False:
            if len(shape) > MAX_KEPT_TAGS and kind == b"LWPOLYLINE":
                return compiled_reader(kind, shape, self.encoding, self.escapes)
            if len(self.compiled) >= MAX_SHAPES:
                return None
            read = self.compiled[key] = compiled_reader(kind, shape, self.encoding, self.escapes)
        return read

    def entity(self, kind, codes, values, begin, end):
        """The Plain entity of the tags [begin, end), or None when it is not written plainly."""
        read = self.reader(kind, tuple(codes[begin:end]))
        return None if read is None else read_entity(read, kind, values, begin)


def read_entity(read, kind, values, begin):
    """The Plain entity whose tags start at `begin`, read by the reader
    compiled for its shape, or None when it is not written plainly after all."""
    try:
        fields, vertices = read(values, begin)
    except ValueError:  # a number the recovering reader would have to search for
        return None
    extrusion = fields.get(210)
    if extrusion is not None and extrusion not in ((0.0, 0.0, 1.0), (0.0, 0.0)):
        return None
    return Plain("LWPOLYLINE" if vertices is not None else kind.decode("ascii"), fields, vertices)
