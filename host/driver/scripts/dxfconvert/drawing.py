"""Which reading reads a drawing: the light reading where it vouches for the
whole file, else the plain reading where it does, else the recovering
reader alone. Each gives the same model or the same refusal; what each
made is accounted for in one step (accounted())."""
import gc
import re

from . import light_reader, versions, vouch
from .converter import Converter
from .entity_readers import Plain
from .errors import Refused, Unvouched

# The readers a drawing may be read by, in the order they are tried, by the
# option --readers (for the tests): all of them, all but the light reading,
# or the recovering reader alone.
READERS = ("light", "plain", "recovering")
READER_CHOICES = {"all": READERS, "no-light": READERS[1:], "recovering": READERS[2:]}
# A structure's first tag (other than another end of the file), as the file writes it.
STRUCTURE = re.compile(rb"(?:^|\n)[ \t]*[+-]?0*0[ \t]*\r?\n(?!EOF\r?(?:\n|$))[A-Za-z_]")
# The header's version, written plainly: $ACADVER, then its value under code 1.
WRITTEN_VERSION = re.compile(rb"(?:^|\n) *9\r?\n\$ACADVER\r?\n *1\r?\n([^\r\n]*)")


def convert_drawing(filename, readers=READERS, scale=None):
    """The drawing converted, every entity of its model space accounted for
    (see accounted()): the Converter, and the name of the reader that read
    it. Refused when the file is empty, binary DXF, without lines, goes on
    after its end, holds what the readers would drop unseen (see
    recovering_reader.section_checker()), makes more than the bounds allow,
    or makes nothing though it holds entities, alike on every reading.
    `readers` names the readers that may be tried, in that order, the
    recovering reader always last (the tests compare them); `scale`: metres
    per drawing unit where the header's units are not taken."""
    with open(filename, "rb") as f:
        data = f.read()
    if not data or data.isspace():
        raise Refused("no readable drawing: the file is empty")
    if data.startswith(b"AutoCAD Binary DXF"):
        raise Refused("binary DXF is not read: save the drawing as text DXF (ASCII) and import that")
    if b"\n" not in data and b"\r" in data:
        raise Refused("no lines: the file's line ends are CR alone")
    end = file_end(data)
    if end is not None and STRUCTURE.search(data, end - 1) is not None:
        raise Refused("the file goes on after its end (EOF): what follows it would not be read")
    # A fast reading takes drawings of some versions only: one of another
    # version is left to the next reader before any of it is read.
    version = written_version(data)
    if "light" in readers and of_versions(version, versions.LIGHT_VERSIONS):
        try:
            doc, auditor, entities = light_reader.read(data)
            return accounted(converted(doc, entities, (), scale), auditor, "light"), "light"
        except Unvouched:  # found at any entity, or at the end: the conversion so far is dropped
            pass
    from . import recovering_reader

    recovering_reader.load()
    if "plain" in readers and of_versions(version, versions.PLAIN_VERSIONS):
        from . import plain_reader

        try:
            doc, auditor, entities = plain_reader.read(data)
        except Refused:  # what the reader would drop of the rest, it drops of the whole file
            raise
        except Exception:  # Unvouched, or anything the reader says of the rest, said of the whole file
            pass
        else:
            try:
                return accounted(converted(doc, entities, entities, scale), auditor, "plain"), "plain"
            except Unvouched:
                pass
    doc, auditor = recovering_reader.read(data)
    gc.collect(0)  # what reading the whole file left behind, before what it read is frozen (see converted())
    modelspace = doc.modelspace()
    return accounted(converted(doc, modelspace, modelspace, scale), auditor, "recovering"), "recovering"


def accounted(converter, auditor, reader):
    """The conversion by the reader named `reader`, once every entity of the
    model space, written there or reached through an inserted block, is
    converted or counted with a reason (the reader's removals, by the
    `auditor`, among them). Refused past the bounds; and, where nothing was
    converted or counted, where the drawing holds entities all the same,
    saying where they are (see unconverted()). The plain reading holds only
    the model space: it leaves such a drawing to the recovering reader
    (Unvouched). A drawing the light reading takes holds nothing but its
    model space: one that made nothing holds no entity."""
    refusal = converter.size.refusal()
    if refusal:
        raise Refused(refusal)
    for kind, count in auditor.removed().items():
        converter.unmapped["%s (removed by the reader)" % kind] += count
    if converter.elements or converter.unmapped:
        return converter
    if reader == "light":
        return converter
    if reader != "recovering":
        raise Unvouched()
    refusal = unconverted(converter.doc)
    if refusal:
        raise Refused(refusal)
    return converter


def file_end(data):
    """Where the line after the file's first end (the tag 0 EOF, where every
    reader stops) starts; None where it has none."""
    at = data.find(b"\nEOF")
    while at >= 0:
        after = at + 4
        if data.startswith(b"\r\n", after) or data.startswith(b"\n", after) or after == len(data):
            code = data[data.rfind(b"\n", 0, at) + 1:at]
            try:
                if int(code) == 0:
                    return data.find(b"\n", after) + 1 or len(data)
            except ValueError:
                pass
        at = data.find(b"\nEOF", at + 1)
    return None


def written_version(data):
    """The version the file's header writes (the value of its first
    $ACADVER, without spaces at its ends), or None where it is not written
    plainly there."""
    at = data.find(b"$ACADVER")
    found = WRITTEN_VERSION.search(data, max(0, at - 16), at + 64) if at >= 0 else None
    return None if found is None else found.group(1).strip().decode("ascii", "replace")


def of_versions(version, wanted):
    """Whether a drawing whose header writes `version` (None: not found) may
    be of one of the versions `wanted` (a fast reading that reads it still
    checks the version as the reader finds it)."""
    try:
        if version is not None:
            vouch.version(version, wanted)
    except Unvouched:
        return False
    return True


def converted(doc, entities, modelspace, scale):
    """The Converter of the drawing, its model space's `entities` (some of
    them Plain) converted in order; `modelspace`: all of them."""
    # What was read is kept to the end: the cycle collector looks only at
    # what the conversion makes (exploded copies of block entities hold cycles).
    gc.freeze()
    converter = Converter(doc, modelspace, scale)
    for entity in entities:
        if isinstance(entity, Plain):
            converter.convert_plain(entity)
        else:
            converter.convert(entity)
    return converter


# Where the entities of a drawing that made nothing may be, as a refusal
# names them, and what the user can do there.
PAPER_SPACE = "in paper space (its layouts)"
UNUSED_BLOCKS = "in blocks that nothing inserts"
EMPTY_INSERTS = "inserts in the model space of blocks that draw nothing"
WHAT_TO_DO = {PAPER_SPACE: "move the drawing into the model space, or export the layout's content",
              UNUSED_BLOCKS: "insert the blocks in the model space"}


def unconverted(doc):
    """Why a drawing (as the recovering reader read it) whose model space
    made nothing is refused, saying where its entities are: in the model
    space (inserts of blocks that draw nothing), in paper space (its
    layouts, their viewports apart: frames onto the model space, not
    drawing), in blocks that nothing inserts; None for a drawing of no
    entities."""
    from ezdxf.sections.blocks import is_special_block

    found = {}
    spaces = [(doc.modelspace(), EMPTY_INSERTS)]
    spaces += [(layout, PAPER_SPACE) for layout in doc.layouts if not layout.is_modelspace]
    for space, where in spaces:
        for entity in space:
            if entity.dxftype() != "VIEWPORT":
                found[where] = found.get(where, 0) + 1
    # The blocks that an insert names anywhere: in a layout or in a block (the layouts' own among them).
    inserted = {entity.dxf.get("name", "").lower() for block in doc.blocks for entity in block
                if entity.dxftype() == "INSERT"}
    for block in doc.blocks:
        # A layout's block is its entities; an anonymous block (a dimension's,
        # a hatch's, ...) and an arrow's are drawn without an insert.
        if block.is_any_layout or is_special_block(block.name):
            continue
        if block.name.lower() not in inserted and len(block):
            found[UNUSED_BLOCKS] = found.get(UNUSED_BLOCKS, 0) + len(block)
    total = sum(found.values())
    if not total:
        return None
    advice = "; ".join(WHAT_TO_DO[where] for where in found if where in WHAT_TO_DO)
    advice = ": " + advice if advice else ""
    if list(found) == [PAPER_SPACE]:
        return ("nothing in the model space: the drawing's %d entities are all in paper space (its layouts), which "
                "is not imported" % total) + advice
    if list(found) == [UNUSED_BLOCKS]:
        return ("nothing in the model space: the drawing's %d entities are all %s, which are not imported"
                % (total, UNUSED_BLOCKS)) + advice
    if list(found) == [EMPTY_INSERTS]:
        return "nothing drawn in the model space: its %d entities are all inserts of blocks that draw nothing" % total
    return ("nothing drawn in the model space: of the drawing's %d entities, %s, which are not imported"
            % (total, ", ".join("%d are %s" % (count, where) for where, count in found.items()))) + advice
