"""The one place that says whether a fast reading may read a drawing as the
recovering reader reads it: its version (one of versions' sets), its
handles, its text encoding (by versions' rule) and escapes, its names
(compared and checked as the reader compares and checks them) and its
flags. Each check applies the reader's own rule, or raises Unvouched so
that the drawing goes to the next reader."""
import bisect
import re
from itertools import compress

from .entity_readers import PLAIN_TYPES
from .errors import Unvouched
from .tags import CASTS, hexadecimal, structure_end
from .text import unescaped
from .versions import DEFAULT_ENCODING

# Characters the reader refuses in a table name (a layer's, a block's), and
# in a layer name also control characters (and spaces at its ends, which it
# may trim).
INVALID_NAME_CHARACTERS = frozenset('<>/\\":;?*=`')
UNSAFE_LAYER_NAME = INVALID_NAME_CHARACTERS | frozenset(map(chr, range(32)))


# The part of a file that the plain reading must read itself (its plain
# entities) to cost less than the recovering reader alone: the reading of
# the whole file's tags is paid for by what the recovering reader is spared.
PLAIN_SHARE = 0.5
# Files smaller than this are split whatever their share: the split costs
# less there than the start of the process varies.
SMALL_FILE = 128 * 1024
# The entities section's heading, as the file writes it.
ENTITIES_HEADING = re.compile(rb"(?:^|\n) *0\r?\nSECTION\r?\n *2\r?\nENTITIES\r?\n")
# The group code by which an insert says whether attributes follow it, which
# the reader reads as attributes_follow() does: an entity that has one is
# never read as a plain one.
ATTRIBUTES_FOLLOW = 66
# The group codes that leave an entity of a type the plain reading reads
# (PLAIN_TYPES) to the recovering reader: attributes following, application
# data, extended data, and a plane of its own.
NOT_PLAIN_CODES = frozenset([ATTRIBUTES_FOLLOW, 102, 210] + list(range(1000, 1072)))
# The same as CAD programs write them: an entity's type, and its plane
# written out and the plan's (attributes and extended data show in the
# entities that follow, and in the tags: see plain_share()).
WRITTEN_TYPES = re.compile(rb"\n  0\r?\n([A-Z][A-Z0-9_]*)\r?\n")
WRITTEN_PLANE = b"\n210"
WRITTEN_IN_PLAN = b"\n210%s0.0%s220%s0.0%s230%s1.0"


def worth_splitting(data):
    """Whether the plain reading may pay for itself, seen in the file's bytes
    before any of its tags are read, where the file is of SMALL_FILE bytes
    or more: its entities section holds plain entities of PLAIN_SHARE of the
    file at least, estimated from its entities' types and planes as CAD
    programs write them; Unvouched otherwise, and for a binary file or one
    that names no version. (The tags, once split, tell exactly: see
    plain_share().)"""
    if data.startswith(b"AutoCAD Binary DXF") or b"$ACADVER" not in data:
        raise Unvouched()
    if len(data) < SMALL_FILE:
        return
    at = data.find(b"ENTITIES")
    while at >= 0:
        heading = ENTITIES_HEADING.search(data, max(0, at - 40), at + 10)
        if heading is not None:
            break
        at = data.find(b"ENTITIES", at + 1)
    if at < 0:
        return
    a = heading.end()
    b = data.find(b"ENDSEC", a)
    b = len(data) if b < 0 else b
    kinds = WRITTEN_TYPES.findall(data, a - 1, b)
    if not kinds:  # written otherwise: the tags tell
        return
    end = b"\r\n" if data.find(b"\r\n", 0, a) >= 0 else b"\n"
    plain = sum(map(kinds.count, PLAIN_TYPES))
    plain -= data.count(WRITTEN_PLANE + end, a, b) - data.count(WRITTEN_IN_PLAN % ((end,) * 5), a, b)
    written = len(kinds)
    if (b - a) * plain < PLAIN_SHARE * len(data) * written:
        raise Unvouched()


def plain_share(codes, values, starts, structure, first, last, size):
    """Whether the plain entities among the entities [first, last) of the
    entities section (by their tags) make up PLAIN_SHARE of the file's tags
    (in a file of SMALL_FILE bytes or more, `size`), told from their types
    and codes before any is read; Unvouched otherwise, before the rest of
    the split is paid for."""
    if size < SMALL_FILE:
        return
    a, b = starts[first], starts[last]
    kinds = structure[first:last]
    plain = sum(starts[i + 1] - starts[i] for i, kind in zip(range(first, last), kinds) if kind in PLAIN_TYPES)
    if plain < PLAIN_SHARE * len(codes):
        raise Unvouched()
    left = set()
    for k in compress(range(a, b), map(NOT_PLAIN_CODES.__contains__, codes[a:b])):
        i = bisect.bisect_right(starts, k) - 1
        if i in left or structure[i] not in PLAIN_TYPES or (codes[k] == 210 and in_plan(codes, values, k)):
            continue
        left.add(i)
        plain -= starts[i + 1] - starts[i]
    if plain < PLAIN_SHARE * len(codes):
        raise Unvouched()


def in_plan(codes, values, k):
    """Whether the plane written at tag k (code 210) is the plan's, (0, 0, 1)."""
    try:
        return (codes[k + 1:k + 3] == [220, 230]
                and (float(values[k]), float(values[k + 1]), float(values[k + 2])) == (0.0, 0.0, 1.0))
    except (ValueError, IndexError):
        return False


def version(text, versions):
    """Unvouched unless the drawing's version is one of `versions` as
    written (a version written with spaces is left to the reader)."""
    if text not in versions:
        raise Unvouched()


def has_escapes(data):
    """Whether the file may hold \\U+XXXX escapes, which the reader decodes in its texts."""
    return b"\\U+" in data or b"\\u+" in data


def structure_handles(codes, values, starts, structure):
    """The handles of the file's structures (entities, objects, table records,
    blocks: what the reader keeps by handle), as the reader finds each: the
    first tag of code 5 or 105 before its first subclass marker; other tags of
    code 5 (the sort handles of a sort table, data) are none; each by its
    handle_key(). Unvouched for a handle inside application data."""
    handles = []
    n = len(codes)
    for i, a in enumerate(starts):
        k = a + 1
        if k < n and (codes[k] == 5 or codes[k] == 105):
            handles.append(handle_key(values[k]))
            continue
        if structure[i] == b"SECTION":  # the header's values are no structures
            continue
        for k in range(k, structure_end(codes, starts, i)):
            code = codes[k]
            if code == 5 or code == 105:
                handles.append(handle_key(values[k]))
                break
            if code == 102:
                raise Unvouched()
            if code == 100 or code == 101 or code >= 1000:
                break
    return handles


def handle_key(raw):
    """The key by which handles are compared: written alike but for case and
    spaces at the ends, which the reader may not tell apart."""
    return raw.strip().upper()


def handle_keys(raws):
    """handle_key() of each of `raws`."""
    return map(handle_key, raws)


def handles(found):
    """The set of the handles `found` (by handle_key()), where the reader
    keeps each as it is written: none given twice (which the reader mends)
    and none 0 (its database's "none"); Unvouched otherwise."""
    unique = set(found)
    if len(unique) != len(found) or b"0" in unique:
        raise Unvouched()
    return unique


def entity_handle(value):
    """An entity's handle, as text, where the reader reads it as a number; Unvouched otherwise."""
    try:
        hexadecimal(value)
    except ValueError:
        raise Unvouched()
    return value.decode("ascii")


def attributes_follow(codes, values, begin, end):
    """Whether the group 66 (ATTRIBUTES_FOLLOW) among an insert's tags
    [begin, end) makes the reader link the entities after it (ATTRIB ...
    SEQEND) to it: one of any value other than 0; Unvouched for one that is
    no whole number, or for more than one."""
    found = [values[k] for k in range(begin, end) if codes[k] == ATTRIBUTES_FOLLOW]
    if not found:
        return False
    if len(found) > 1:
        raise Unvouched()
    try:
        return CASTS[ATTRIBUTES_FOLLOW](found[0]) != 0
    except ValueError:
        raise Unvouched()


def reader_name(raw, encoding):
    """A name as the reader reads it: decoded, its \\U+XXXX escapes too."""
    return unescaped(raw.decode(encoding, "surrogateescape"))


def name_key(raw, encoding):
    """The key by which the reader tells names apart: the name as it reads
    it (reader_name()), its case folded (the whole Unicode name's, not only
    ASCII letters), spaces and tabs at its ends kept."""
    if raw.isascii() and b"\\" not in raw:
        return raw.lower().decode("ascii")
    return text_key(reader_name(raw, encoding))


def text_key(name):
    """name_key() of a name already decoded as the reader reads it."""
    return name.lower()


def naming_key(raw, encoding):
    """The key of the name a value may give: name_key() of the value without
    spaces and tabs at its ends (before and after its escapes are decoded),
    so that a value naming a block with them counts as naming it (which only
    keeps more blocks)."""
    if raw.isascii() and b"\\" not in raw:
        return raw.strip().lower().decode("ascii")
    return name_key(raw.strip(), encoding).strip()


def plain_naming_keys(raws):
    """naming_key() of each of `raws` that is plain ASCII without escapes, as
    bytes, at once (any other's is not told by it)."""
    return map(bytes.lower, map(bytes.strip, raws))


def plain_block_name(raw):
    """The key of a block's name where the reader takes the name as it is
    written and every spelling the reader takes for it is told by name_key():
    plain ASCII without escapes, which the reader accepts (no character it
    refuses, after a leading "*"); None for any other name."""
    name = raw.strip()
    if not name or not raw.isascii() or name != raw:
        return None
    text = name.decode("ascii")
    if not INVALID_NAME_CHARACTERS.isdisjoint(text[1:] if text.startswith("*") else text):
        return None
    if any(ord(c) < 32 for c in text):
        return None
    return name_key(raw, DEFAULT_ENCODING)


def layer_names(names):
    """Layer names (decoded) as the reader takes them: none empty, none with
    spaces at its ends or characters it refuses, none twice in any case;
    Unvouched otherwise."""
    seen = set()
    for name in names:
        key = text_key(name)
        if not name or name != name.strip() or not UNSAFE_LAYER_NAME.isdisjoint(name) or key in seen:
            raise Unvouched()
        seen.add(key)
    return seen
