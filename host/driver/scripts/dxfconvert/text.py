"""Texts as the host takes them: anchors, plain contents, characters that are
no Unicode scalars."""
import re

from .bounds import MAX_CHARACTERS, Size
from .errors import Refused

# The host's text anchors: 1 left top, 2 middle top, 3 right top, 4 centre,
# 5 left middle, 6 right middle, 7 left bottom, 8 middle bottom, 9 right bottom.
ANCHORS = {("L", "T"): 1, ("M", "T"): 2, ("R", "T"): 3, ("M", "M"): 4, ("L", "M"): 5, ("R", "M"): 6,
           ("L", "B"): 7, ("M", "B"): 8, ("R", "B"): 9}
# MTEXT attachment points (1 top left ... 9 bottom right, row by row) to anchors.
MTEXT_ANCHORS = {1: 1, 2: 2, 3: 3, 4: 5, 5: 4, 6: 6, 7: 7, 8: 8, 9: 9}
# The height of a text (or MTEXT) that gives none, in drawing units.
DEFAULT_HEIGHT = 2.5


# A \U+XXXX escape (upper-case hex digits only, as the reader finds them).
UNICODE_ESCAPE = re.compile(r"(\\U\+[A-F0-9]{4})")
# A caret and the character after it (any but a line feed).
CARET = re.compile(r"\^(.)")
# A special character of a TEXT: %% and a letter of these (either case; the
# Kelvin sign is a K in lower case), or %% at the end of the text.
SPECIAL = re.compile("%%([cdpkouCDPKOU\u212a]|\\Z)")
# What each special character shows, by its letter: a symbol, or nothing
# (underline, overline and strike-through, not drawn; %% at the end).
SPECIAL_SHOWN = {"c": "\u00d8", "C": "\u00d8", "d": "\u00b0", "D": "\u00b0", "p": "\u00b1", "P": "\u00b1",
                 "k": "", "K": "", "\u212a": "", "o": "", "O": "", "u": "", "U": "", "": ""}


class CaretDecoded(dict):
    """The character a caret and the character after it stand for (^I a
    tab, ^J a line feed, ^ and a space a caret, ...), by the character after
    it, each worked out once."""

    def __missing__(self, after):
        decoded = self[after] = chr((ord(after) - 64) % 126)
        return decoded


CARET_DECODED = CaretDecoded()


def unescaped(text):
    """A text with its \\U+XXXX escapes decoded, as the recovering reader
    decodes them: once it holds one, each piece after an escape that starts
    with \\U+ is taken as an escape too (with hex digits of either case, an
    error where they are no code point)."""
    if UNICODE_ESCAPE.search(text) is None:
        return text
    return "".join(chr(int(part[3:], 16)) if part.startswith("\\U+") else part
                   for part in UNICODE_ESCAPE.split(text))


def one_line_text(text):
    """A TEXT's (or ATTRIB's) content as the reader shows it: its caret
    notation decoded (^I a tab, ^J a line feed, ^ and a space a caret, ...),
    line breaks and the carets at its end dropped, then its special
    characters (%%d, %%c, %%p) as their symbols, the codes of strokes
    (%%k, %%o, %%u) dropped, read from the start (%%%d: a percent sign and
    a degree sign). What the reader's own plain-text step gives, in a time
    that grows with the text's length only (the reader's own builds its
    result a character at a time, which may copy it at each one)."""
    if "^" in text:
        text = decoded(text, CARET, CARET_DECODED)
    text = text.replace("\n", "").replace("\r", "").rstrip("^")
    if "%%" in text:
        text = decoded(text, SPECIAL, SPECIAL_SHOWN)
    return text


# What an MTEXT's plain text sets apart: a backslash (an inline command or an
# escaped character), a brace (a group, dropped) and a percent sign (%%d, ...).
MTEXT_MARKS = re.compile(r"[\\{}%]")
# Inline commands of one letter, and what each shows (\P a new paragraph, \N
# a new column as a space, strokes and \X nothing); any other letter starts
# a command that runs up to a semicolon.
MTEXT_ONE_LETTER = {"P": "\n", "N": " ", "L": "", "l": "", "O": "", "o": "", "K": "", "k": "", "X": ""}
# What %% and a letter of these show in an MTEXT (either case).
MTEXT_SPECIAL = {"c": "\u00d8", "d": "\u00b0", "p": "\u00b1"}


def plain_mtext(text):
    """An MTEXT's content as the reader's plain-text step shows it (its fast
    one, as one string): its caret notation decoded, then read from the
    start: \\P a line feed, \\N a space, \\\\, \\{ and \\} the character,
    the other one-letter commands and the braces of groups dropped; any
    other command (\\H2.5x;, \\C1;, \\fArial|b0;, ...) dropped up to its
    semicolon, a stacking's (\\Sa^b;) keeping what lies between; %%c, %%d
    and %%p as their symbols, %% and another character kept. As the reader
    does, a command that no semicolon ends is kept as a backslash and its
    letter, a stacking's adding first all the text after it as written (so
    that stackings no semicolon ends may add more than the text holds: past
    the bound on characters, the drawing is refused at once). In a time
    that grows with the text's length only (the reader's own copies the rest
    of the text at each command)."""
    if "^" in text:
        text = decoded(text, CARET, CARET_DECODED)
    pieces = []
    end = len(text)
    added = 0  # characters added by stackings that no semicolon ends
    # The first semicolon at or after the last place sought from (-1: none
    # there, so none later either; -2: not sought yet), each part of the
    # text searched once.
    semicolon = -2
    at = 0
    mark = MTEXT_MARKS.search(text)
    while mark is not None:
        start = mark.start()
        pieces.append(text[at:start])
        char = text[start]
        at = start + 1
        if char == "\\":
            if at == end:
                break  # a backslash at the end is dropped
            char = text[at]
            at += 1
            if char in "\\{}":
                pieces.append(char)
            elif char in MTEXT_ONE_LETTER:
                pieces.append(MTEXT_ONE_LETTER[char])
            elif char != ";":  # a command up to its semicolon ("\\;" is nothing)
                if semicolon < at and semicolon != -1:
                    semicolon = text.find(";", at)
                if semicolon >= 0:
                    if char == "S":
                        pieces.append(text[at:semicolon])
                    at = semicolon + 1
                else:
                    if char == "S":
                        added += end - at
                        if added > MAX_CHARACTERS:
                            raise Refused(Size(characters=added).refusal(so_far=True))
                        pieces.append(text[at:])
                    pieces.append("\\" + char)
        elif char == "%":
            if at < end and text[at] == "%":
                at += 1
                if at < end:
                    code = text[at]
                    at += 1
                    pieces.append(MTEXT_SPECIAL.get(code.lower()) or "%%" + code)
            else:
                pieces.append("%")
        # a brace of a group: dropped
        mark = MTEXT_MARKS.search(text, at)
    pieces.append(text[at:])
    return "".join(pieces)


def decoded(text, codes, meanings):
    """The text with each of its codes (matches of the pattern `codes`,
    read from the start) as what its one group means (`meanings`)."""
    return codes.sub(lambda code: meanings[code.group(1)], text)


def escaped_one_line_text(text):
    """one_line_text() of a TEXT's content that may hold \\U+XXXX escapes,
    decoded first as the reader decodes them."""
    return one_line_text(unescaped(text))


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
