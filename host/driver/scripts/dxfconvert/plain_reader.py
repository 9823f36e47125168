"""The plain reading: a drawing's plain entities of the model space (see
entity_readers) read straight from the file's tags, the rest of the file
through the recovering reader, without the block definitions nothing names
(and their table records, where nothing points at them) and without the
content of those only dimensions name (see unused_blocks). The model space
is the two merged in file order."""
import gc
import io
from itertools import compress

from ezdxf import recover
from ezdxf.entities import Insert

from . import versions, vouch
from .entity_readers import PLAIN_TYPES, EntityReaders, Plain
from .errors import Unvouched
from .recovering_reader import collector_paused
from .tags import file_tags, sections_named, tag_lines
from .unused_blocks import unused_blocks


# An insert's values by group code, as the reader names them.
INSERT_ATTRIBUTES = {8: "layer", 2: "name", 10: "insert", 41: "xscale", 42: "yscale", 43: "zscale", 50: "rotation",
                     70: "column_count", 71: "row_count", 44: "column_spacing", 45: "row_spacing", 210: "extrusion"}


# Entities that the reader links to the entity before them, up to a SEQEND.
LINKED = (b"VERTEX", b"ATTRIB", b"SEQEND")



def read(data):
    """The drawing read with its plain entities taken straight from the file's
    tags: lines, arcs, circles, texts, light polylines and inserts without
    attributes of the model space written as CAD programs write them (each
    value once, no paper space, no application or extended data, in the
    plan's frame; an insert made as the reader makes it once the blocks are
    read, see made_insert()). The rest of the file, a small part of most
    drawings, goes through the recovering reader, and the model space is the
    two merged in file order. Unvouched for a file whose every entity this
    cannot place as the recovering reader would, and for one with a plain
    entity owned by anything but the model space (see model_space_owner())."""
    # The tags make no cycles, but lists of a million items that the cycle
    # collector would look through each time it runs; what is read of them
    # is kept to the end, out of its sight.
    with collector_paused():
        order, rest, records = plain_split(data)
        gc.freeze()
    doc, auditor = recover.read(io.BytesIO(rest))
    vouch.version(doc.loaded_dxfversion, versions.PLAIN_VERSIONS)

    owner = model_space_owner(doc, records)
    others = []
    merged = []
    for item in order:
        if isinstance(item, Plain):
            if item.values.get(330, owner) != owner:
                raise Unvouched()
            merged.append(item if item.kind != "INSERT" else made_insert(doc, item.values))
            continue
        entity = doc.entitydb.get(item)
        if entity is not None and entity.is_alive and entity.dxf.owner == doc.modelspace().block_record_handle:
            merged.append(entity)
            others.append(entity)
    if others != list(doc.modelspace()):
        raise Unvouched()
    return doc, auditor, merged


def model_space_owner(doc, records):
    """The owner a plain entity may name (besides none): the model space's
    block record, where the reader read it from the file (its handle among
    the handles written first in its block records, `records`). The reader
    puts an entity owned by it in the model space; one owned by the paper
    space's record in paper space (with no other sign of it); one owned by
    anything else where its paper space flag says, and a record it makes
    anew may take a handle the file gives another structure: the plain
    reading vouches for none of these."""
    record = doc.block_records.get("*Model_Space")
    handle = record.dxf.handle if record is not None else None
    return handle if handle is not None and handle.encode("ascii", "replace") in records else None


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
    (Plain), the others by their handles; the rest of the file, for the
    recovering reader (see read()); and the handles of its block records (as
    written first in each). Unvouched where that cannot be."""
    vouch.worth_splitting(data)
    try:
        codes, values = file_tags(data)
    except ValueError:  # a group code that is no plain number
        raise Unvouched()
    encoding = versions.drawing_encoding(zip(codes, values))
    escapes = vouch.has_escapes(data)
    readers = EntityReaders(encoding, escapes)
    starts = list(compress(range(len(codes)), map((0).__eq__, codes)))
    # Each structure's type as the reader reads it, one object for each way it is written.
    types = {}
    structure = [types.get(v) or types.setdefault(v, v.strip().upper()) for v in map(values.__getitem__, starts)]
    del types
    sections = [i for i, name in enumerate(structure) if name == b"SECTION"]
    entities = sections_named(codes, values, starts, sections, b"ENTITIES", exactly=True)
    if len(entities) != 1:
        raise Unvouched()
    first = entities[0] + 1
    last = first
    while last < len(structure) and structure[last] not in (b"ENDSEC", b"SECTION", b"EOF"):
        last += 1
    if last == len(structure) or structure[last] != b"ENDSEC":
        raise Unvouched()
    vouch.plain_share(codes, values, starts, structure, first, last, len(data))

    vouch.handles(vouch.structure_handles(codes, values, starts, structure))

    unused = unused_blocks(codes, values, starts, structure, sections, (first, last), encoding, escapes)
    order = []  # Plain entities and the handles of the others, in file order
    dropped = []  # (first, last) tag ranges of the plain entities, those side by side as one
    linking = False
    for i in range(first, last):
        a, b = starts[i], starts[i + 1]
        kind = structure[i]
        plain = None
        if not linking and kind in PLAIN_TYPES:
            plain = readers.entity(kind, codes, values, a, b)
            if plain is not None and kind == b"INSERT" and not plain_insert(plain.values):
                plain = None
        if plain is not None:
            order.append(plain)
            if dropped and dropped[-1][1] == a:
                dropped[-1] = (dropped[-1][0], b)
            else:
                dropped.append((a, b))
            values[a:b] = [None] * (b - a)  # read: its tags are not held any longer
            continue
        if linking:
            linking = kind != b"SEQEND"
            continue
        handle = [values[k] for k in range(a, b) if codes[k] == 5]
        if kind in LINKED or len(handle) != 1:
            raise Unvouched()
        order.append(vouch.entity_handle(handle[0]))
        linking = kind == b"POLYLINE" or (kind == b"INSERT" and vouch.attributes_follow(codes, values, a, b))
    if linking:
        raise Unvouched()

    # The rest of the file, lines of the plain entities and of the block
    # definitions nothing names (and their records) left out.
    dropped = sorted(unused + dropped)
    kept, at = [], 0
    for a, b in dropped:
        if at < a:
            kept.append(tag_lines(codes, values, at, a))
        at = b
    kept.append(tag_lines(codes, values, at, len(codes)))
    rest = b"".join(kept)
    return order, rest, record_handles(codes, values, starts, structure)


def record_handles(codes, values, starts, structure):
    """The handles of the file's block records, as written first in each."""
    handles, i = set(), -1
    while True:
        try:
            i = structure.index(b"BLOCK_RECORD", i + 1)
        except ValueError:
            return handles
        if codes[starts[i] + 1:starts[i] + 2] == [5]:
            handles.add(values[starts[i] + 1])
