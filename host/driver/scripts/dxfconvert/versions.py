"""A drawing's version and the encoding of its texts, as the recovering
reader takes them: the rule every reading shares (the reader is given it
too, see recovering_reader), below all of them, importing none."""

# The reader's encoding of a drawing before 2007 that names no code page (in
# which it also reads the names of a version and of a code page); the
# encoding of the texts of a drawing of 2007 (DXF2007) or later, whatever its
# code page.
DEFAULT_ENCODING = "cp1252"
UTF8 = "utf8"
DXF2007 = "AC1021"


def header_text(raw):
    """A version's or a code page's name as text: in DEFAULT_ENCODING, a byte
    it cannot decode as U+FFFD (a name the reader does not know, for which it
    falls back to its default)."""
    return raw.decode(DEFAULT_ENCODING, "replace")


def texts_are_utf8(version):
    """Whether the texts of a drawing of the version (as text) are UTF-8, whatever its code page."""
    return version >= DXF2007


# The versions whose entities the plain reading reads as the recovering
# reader does: 2000 and later (the reader reads those of other versions, and
# of a drawing whose version it cannot make out, as those of 1992 and
# before, or upgrades them); the light reading takes those whose texts are
# UTF-8.
PLAIN_VERSIONS = frozenset(("AC1015", "AC1018", "AC1021", "AC1024", "AC1027", "AC1032"))
LIGHT_VERSIONS = frozenset(filter(texts_are_utf8, PLAIN_VERSIONS))


def drawing_encoding(tags):
    """The encoding of a drawing's texts, from its raw tags: UTF-8 for a
    drawing of 2007 or later whatever $DWGCODEPAGE says or omits, else the code
    page $DWGCODEPAGE names (1252 when it names none, or one the reader does
    not know). The recovering reader is given the same rule."""
    codepage = found = wanted = None
    for code, value in tags:
        if code == 9:
            wanted = value
        elif code == 3 and wanted == b"$DWGCODEPAGE":
            codepage, wanted = header_text(value), None
        elif code == 1 and wanted == b"$ACADVER":
            found, wanted = header_text(value).strip(), None
        if found is not None and (texts_are_utf8(found) or codepage is not None):
            break
    if found is not None and texts_are_utf8(found):
        return UTF8
    if not codepage:
        return DEFAULT_ENCODING
    from ezdxf.tools.codepage import toencoding

    return toencoding(codepage)
