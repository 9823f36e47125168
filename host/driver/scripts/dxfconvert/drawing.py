"""Which reading reads a drawing: the light reading where it vouches for the
whole file, else the plain reading where it does, else the recovering
reader alone. Each gives the same model or the same refusal."""
import gc
import re

from . import light_reader, vouch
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
    """The drawing converted (a Converter), its reader's auditor and the name
    of the reader that read it; Refused when the file is empty, binary DXF,
    without lines, goes on after its end, or holds what the readers would
    drop unseen (see recovering_reader.section_checker()), alike on every
    reading. `readers`
    names the readers that may be tried, in that order, the recovering reader
    always last (the tests compare them); `scale`: metres per drawing unit
    where the header's units are not taken."""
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
    if "light" in readers and of_versions(version, vouch.LIGHT_VERSIONS):
        try:
            doc, auditor, entities = light_reader.read(data)
            return converted(doc, entities, (), scale), auditor, "light"
        except Unvouched:  # found at any entity: the conversion so far is dropped
            pass
    from . import recovering_reader

    recovering_reader.load()
    if "plain" in readers and of_versions(version, vouch.PLAIN_VERSIONS):
        from . import plain_reader

        try:
            doc, auditor, entities = plain_reader.read(data)
        except Refused:  # what the reader would drop of the rest, it drops of the whole file
            raise
        except Exception:  # Unvouched, or anything the reader says of the rest, said of the whole file
            pass
        else:
            return converted(doc, entities, entities, scale), auditor, "plain"
    doc, auditor = recovering_reader.read(data)
    gc.collect(0)  # what reading the whole file left behind, before what it read is frozen (see converted())
    modelspace = doc.modelspace()
    return converted(doc, modelspace, modelspace, scale), auditor, "recovering"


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


def of_versions(version, versions):
    """Whether a drawing whose header writes `version` (None: not found) may
    be of one of `versions` (a fast reading that reads it still checks the
    version as the reader finds it)."""
    try:
        if version is not None:
            vouch.version(version, versions)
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


def paper_space_entities(doc):
    """How many entities the drawing's paper space layouts hold, which the
    host does not import (a light drawing has none: the light reading takes
    only drawings of a model space alone)."""
    layouts = getattr(doc, "layouts", None)
    if layouts is None:
        return 0
    # A layout's viewports are its frames onto the model space, not drawing.
    return sum(entity.dxftype() != "VIEWPORT" for layout in layouts if not layout.is_modelspace for entity in layout)
