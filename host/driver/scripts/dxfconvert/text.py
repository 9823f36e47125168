"""Texts as the host takes them: anchors, plain contents, characters that are
no Unicode scalars."""

# The host's text anchors: 1 left top, 2 middle top, 3 right top, 4 centre,
# 5 left middle, 6 right middle, 7 left bottom, 8 middle bottom, 9 right bottom.
ANCHORS = {("L", "T"): 1, ("M", "T"): 2, ("R", "T"): 3, ("M", "M"): 4, ("L", "M"): 5, ("R", "M"): 6,
           ("L", "B"): 7, ("M", "B"): 8, ("R", "B"): 9}
# MTEXT attachment points (1 top left ... 9 bottom right, row by row) to anchors.
MTEXT_ANCHORS = {1: 1, 2: 2, 3: 3, 4: 5, 5: 4, 6: 6, 7: 7, 8: 8, 9: 9}
# The height of a text (or MTEXT) that gives none, in drawing units.
DEFAULT_HEIGHT = 2.5


def unescaped(text):
    """A text with its \\U+XXXX escapes decoded, as the recovering reader decodes them."""
    from ezdxf.lldxf.encoding import decode_dxf_unicode, has_dxf_unicode

    return decode_dxf_unicode(text) if has_dxf_unicode(text) else text


def one_line_text(text):
    """A TEXT's content as the reader shows it: the reader's own plain-text
    step (special characters such as %%d and ^I decoded, line breaks
    dropped), loaded only for a text it may change (one holding a "%", a "^"
    or a character that is not printable)."""
    if text.isprintable() and "%" not in text and "^" not in text:
        return text
    from . import recovering_reader

    recovering_reader.load()
    from ezdxf.tools.text import plain_text

    return plain_text(text)


def escaped_one_line_text(text):
    """one_line_text() of a TEXT's content that may hold escapes: decoded
    as the reader decodes them; one that held any is given to the reader's
    plain-text step whatever they decode to."""
    decoded = unescaped(text)
    if decoded is text:
        return one_line_text(text)
    from ezdxf.tools.text import plain_text

    return plain_text(decoded)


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
