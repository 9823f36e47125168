"""Block definitions the plain reading leaves out of what the recovering
reader reads, where the model is the same without them: those nothing names
(with their table records where nothing points at them), and the content of
those only dimensions name. Names are compared as the reader compares them
(see vouch.name_key() and vouch.naming_key()); a block is left out only where its name is plain
(vouch.plain_block_name()) and its tags are read by the reader as they are."""
import bisect
from collections import Counter
from itertools import compress, filterfalse

from . import vouch
from .entity_readers import PLAIN_TYPES
from .tags import BINARY_CODES, CASTS, POINT_CODES, sections_named, structure_end

# What a block definition that nothing names may hold to be left out of what
# the recovering reader reads: entities it reads as they come, whose audit
# removes none of them (an insert naming a block defined in the file): the
# plain ones and a few others.
UNUSED_BLOCK_CONTENT = PLAIN_TYPES | {b"MTEXT", b"SOLID", b"TRACE", b"POINT", b"ATTDEF"}
# Group codes of texts, where a name may be given.
TEXT_CODES = frozenset(list(range(10)) + [100, 102] + list(range(300, 310)) + list(range(410, 420)) +
                       list(range(430, 440)) + list(range(470, 480)) + list(range(1000, 1010)))
# Group codes of handles that point at another structure (its owner's among them).
POINTER_CODES = frozenset(list(range(320, 370)) + list(range(390, 400)) + [480, 481, 1005])


def plain_tags(codes, values, begin, end):
    """Whether the reader's loader takes the tags [begin, end) as they are: no
    repair that could refuse the file (a number to search for, a point out of
    order), no application data, extended data or attributes."""
    k = begin
    while k < end:
        code = codes[k]
        if code == 102 or code == 101 or code >= 1000 or code == vouch.ATTRIBUTES_FOLLOW or code in BINARY_CODES:
            return False
        try:
            if code in POINT_CODES:
                if k + 1 >= end or codes[k + 1] != code + 10:
                    return False
                float(values[k]), float(values[k + 1])
                k += 2
                if k < end and codes[k] == code + 20:
                    float(values[k])
                    k += 1
                continue
            cast = CASTS.get(code)
            if cast is not None:
                cast(values[k])
        except ValueError:
            return False
        k += 1
    return True


class NameCounter:
    """Counts the tags that may name each of some blocks (by their plain
    names' keys), as the reader compares names (see vouch.naming_key()): a
    plain ASCII value by its bytes, any other (non-ASCII, or with escapes
    the reader decodes) by its decoded and folded text; and tells the block
    a name gives, as the reader tells it (see vouch.name_key())."""

    def __init__(self, keys, encoding):
        self.keys = {key.encode("ascii"): key for key in keys}
        self.names = set(keys)
        self.encoding = encoding

    def key(self, raw):
        """The block key the name `raw` gives the reader, or None."""
        key = vouch.name_key(raw, self.encoding)
        return key if key in self.names else None

    def counted(self, raws, escapes):
        """How often each key may be named among `raws` (a one-pass iterable
        of raw values)."""
        raws = list(raws)
        keys = self.keys
        found = Counter(keys[name] for name in vouch.plain_naming_keys(raws) if name in keys)
        # The values a plain comparison of bytes may miss: non-ASCII ones, and
        # ASCII ones with escapes (no plain key holds a backslash).
        odd = list(filterfalse(bytes.isascii, raws))
        if escapes:
            odd += [raw for raw in raws if raw.isascii() and b"\\" in raw]
        for raw in odd:
            key = vouch.naming_key(raw, self.encoding)
            if key in self.names:
                found[key] += 1
        return found


def unused_blocks(codes, values, starts, structure, sections, entities, encoding, escapes):
    """The tag ranges [first, last) of the block definitions of the file's
    one blocks section that nothing names: a block of one plain name that no
    text of the file's other tags names (its own definition and table record
    apart), that is no special one (*Model_Space, anonymous, external), and
    that holds only UNUSED_BLOCK_CONTENT without application or extended
    data. The reader gives a block table record without its definition an
    empty one, which nothing inserts: the model is the same without them
    (and without their records where nothing points at them, see
    unused_records()). The same goes for the content of a block (anonymous
    ones included) named besides only by dimensions of the entities section,
    as its geometry: its head and end are kept, so that the dimensions keep a
    block to name, and nothing reads what a dimension draws. No ranges where
    the section is written in any other way. `encoding`: the drawing's;
    `escapes`: whether its texts may hold escapes."""
    blocks = sections_named(codes, values, starts, sections, b"BLOCKS")
    if len(blocks) != 1:
        return []

    def end(i):
        return structure_end(codes, starts, i)

    definitions = []  # (first and last structure, name's key or None, whether it may be left out, anonymous)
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
        key = vouch.plain_block_name(head[2]) if named_as == 1 else None
        try:
            flags = int(head.get(70, b"0"))
        except ValueError:
            flags = -1
        plain = others == j and key is not None and flags >= 0 and not flags & ~3 and not head.get(1, b"").strip()
        definitions.append((i, j, key, plain, plain and key.startswith("*")))
        i = j + 1
    if i == len(structure) or structure[i] != b"ENDSEC":
        return []
    defined = NameCounter([key for _, _, key, _, _ in definitions if key is not None], encoding)

    def plain_content(i, j):
        """Whether the definition's tags are read as they are and its inserts
        name blocks the file defines (which the reader's audit keeps)."""
        if not plain_tags(codes, values, starts[i], end(j)):
            return False
        for m in range(i + 1, j):
            if structure[m] == b"INSERT":
                name = [values[k] for k in range(starts[m], end(m)) if codes[k] == 2]
                if len(name) != 1 or defined.key(name[0]) is None:
                    return False
        return True

    candidates = NameCounter([key for i, j, key, plain, _ in definitions if plain and plain_content(i, j)], encoding)
    if not candidates.keys:
        return []
    taken = set(candidates.keys.values())
    # Each candidate's name as the geometry of a dimension of the entities
    # section, then as a text of the file's tags, then as one of its own
    # definition's and table record's.
    drawn = candidates.counted((values[k] for i in range(*entities) if structure[i] == b"DIMENSION"
                                for k in range(starts[i], end(i)) if codes[k] == 2), True)
    named = candidates.counted(compress(values, map(TEXT_CODES.__contains__, codes)), escapes)
    own = candidates.counted((values[k] for i, kind in enumerate(structure) if kind == b"BLOCK" or kind == b"BLOCK_RECORD"
                              for k in range(starts[i], end(i)) if codes[k] == 2 or (codes[k] == 3 and kind == b"BLOCK")),
                             True)
    unused, left_out = [], {}
    for i, j, key, plain, anonymous in definitions:
        if key not in taken:
            continue
        if named[key] == own[key] and not anonymous:
            unused.append((starts[i], end(j)))
            left_out[key] = (starts[i], end(j))
        elif named[key] == own[key] + drawn[key] and drawn[key] and j > i + 1:
            unused.append((end(i), starts[j]))
    return unused + unused_records(codes, values, starts, structure, sections, left_out, candidates)


def unused_records(codes, values, starts, structure, sections, left_out, names):
    """The tag ranges of the block table records of the block definitions
    left out (`left_out`, by key: the range of each; `names` tells a tag's
    key), where nothing else points at one and the reader reads it as it is
    written: the one record of its name in the tables section, of one handle
    that no tag outside the record and the definition points at, of tags
    read as they are. The reader then knows no such block at all, which
    nothing names."""
    tables = sections_named(codes, values, starts, sections, b"TABLES")

    def end(i):
        return structure_end(codes, starts, i)

    records = {}  # key: [(record's structure, its handle or None)]
    for i, kind in enumerate(structure):
        if kind != b"BLOCK_RECORD":
            continue
        at = bisect.bisect(sections, i) - 1
        keys = [names.key(values[k]) for k in range(starts[i], end(i)) if codes[k] == 2]
        handles = [vouch.handle_key(values[k]) for k in range(starts[i], end(i)) if codes[k] == 5]
        for key in keys:
            if key in left_out:
                plain = at >= 0 and sections[at] in tables and len(handles) == 1 and plain_tags(
                    codes, values, starts[i], end(i))
                records.setdefault(key, []).append((i, handles[0] if plain else None))
    wanted = {handle for found in records.values() if len(found) == 1 for _, handle in found if handle is not None}
    if not wanted:
        return []
    pointed = Counter(handle for handle in vouch.handle_keys(compress(
        values, map(POINTER_CODES.__contains__, codes))) if handle in wanted)
    ranges = []
    for key, found in records.items():
        if len(found) != 1 or found[0][1] is None:
            continue
        i, handle = found[0]
        inside = 0
        for a, b in ((starts[i], end(i)), left_out[key]):
            inside += sum(1 for k in range(a, b) if codes[k] in POINTER_CODES and vouch.handle_key(values[k]) == handle)
        if pointed[handle] == inside:
            ranges.append((starts[i], end(i)))
    return ranges
