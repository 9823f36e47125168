#!/usr/bin/python3
"""What would run away is counted or refused, alike on every reading (all
readers as the converter chooses, without the light reading, the recovering
reader alone):
- each curve of drawings/curve_cases.py whose size is past the range of
  numbers is counted as unmapped, with its reason, and the drawing's line
  converted;
- three array inserts that walk 400,000 inserts each, within the bound one by
  one but not together, are refused with the bound's message;
- a flattening that never ends is refused as soon as it passes the point
  bound, and so are curves that together pass twice the bound;
- a drawing past a bound is refused at its next curve, without flattening it;
- what took minutes is converted, in what the reading of the file takes
  (held by the test's time limit, not timed here): a text of 1,048,576
  characters, one of 512 KiB starting with %%d, MTEXTs of 1 MiB of inline
  commands (\\Cx without a semicolon, \\H1;x), 152 ellipses of a major axis
  of 1e120 and 50 hatches of spline edges 1e100 to 1e149 large, each curve
  in no more points than one of a few kilometres; an MTEXT whose stackings
  without a semicolon would add more than the bound on characters is
  refused at once;
- the converter's plain-text steps (of TEXTs and of MTEXTs) and its decoding
  of \\U+XXXX escapes give what the reader's own give, and its ellipses the
  reader's own points, on many short texts and ellipses.

Usage: runaways_bounded.py CONVERTER. Exit status 0 when all hold.
"""
import json
import math
import os
import random
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "drawings"))
sys.path.insert(0, HERE)
import cad_saved_cases  # noqa: E402
import curve_cases  # noqa: E402
from readers_agree import converted, converter_of  # noqa: E402

READINGS = ("all", "no-light", "recovering")


# The most points a curve over 1 km is flattened into, however large it is:
# flattened to a millionth of its size, an ellipse makes about 2,000
# (flattened to a billionth, it made 65,537).
MOST_CURVE_POINTS = 5000


def text_drawing(content):
    """A drawing of one TEXT whose content is `content`, as CAD programs write it."""
    return ("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
            "  0\nTEXT\n  5\n101\n100\nAcDbEntity\n  8\n0\n100\nAcDbText\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\n"
            + content + "\n100\nAcDbText\n  0\nENDSEC\n  0\nEOF\n").encode("utf-8")


def mtext_drawing(content):
    """A drawing of one MTEXT whose content is `content`, in pieces of 250
    characters as CAD programs write it."""
    pieces = [content[at:at + 250] for at in range(0, len(content), 250)] or [""]
    written = "".join("  3\n%s\n" % piece for piece in pieces[:-1]) + "  1\n%s\n" % pieces[-1]
    return ("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
            "  0\nMTEXT\n  5\n101\n100\nAcDbEntity\n  8\n0\n100\nAcDbMText\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n"
            " 41\n0\n 71\n1\n" + written + "  0\nENDSEC\n  0\nEOF\n").encode("utf-8")


def repeated_mtext(unit, length):
    """(an MTEXT's content of `unit` repeated to `length` characters, its
    plain text as the reader's own step gives it): the step is taken on a
    short prefix only (it takes minutes on the whole), once it is seen to
    give the unit's plain text repeated there."""
    from ezdxf.tools.text import fast_plain_mtext

    times = length // len(unit)
    if fast_plain_mtext(unit * 100) != fast_plain_mtext(unit) * 100:
        raise AssertionError("the plain text of %r repeated is not its own repeated" % unit)
    return unit * times, fast_plain_mtext(unit) * times


def ellipses_drawing(count, major):
    """A drawing of `count` whole ellipses of the major axis `major` (as written) and a ratio of 0.5."""
    ellipse = ("  0\nELLIPSE\n 10\n0\n 20\n0\n 30\n0\n 11\n%s\n 21\n0\n 31\n0\n 40\n0.5\n 41\n0\n"
               " 42\n6.283185307179586\n" % major)
    return ("  0\nSECTION\n  2\nENTITIES\n" + ellipse * count + "  0\nENDSEC\n  0\nEOF\n").encode("ascii")


def spline_hatches():
    """add(doc, msp) of 50 hatches, each of one spline edge reaching 1e100 to 1e149."""
    def add(doc, msp):
        for k in range(50):
            curve_cases.spline_edge(10.0 ** (100 + k))(msp.add_hatch().paths.add_edge_path())
    return add


def past_bound_then_ellipses(doc, msp):
    """A 300 x 300 array insert of a polyline of 100 points (9,000,000 points,
    past the bound), then 152 ellipses of a major axis of 1e120."""
    doc.blocks.new("P").add_lwpolyline([(k, k % 2) for k in range(100)])
    msp.add_blockref("P", (0, 0), dxfattribs={"row_count": 300, "column_count": 300, "row_spacing": 2,
                                                "column_spacing": 200})
    for _ in range(152):
        msp.add_ellipse((0, 0), (1e120, 0), 0.5)


def large_failures(converter):
    """What the readings of the drawings that took minutes give that they
    should not: each converted (or refused) as the task says, its texts'
    contents as given, its curves in few points."""
    degree = "\u00b0"
    colours, colours_shown = repeated_mtext("\\Cx", 1048576)
    heights, heights_shown = repeated_mtext("\\H1;x", 1048576)
    cases = {
        "an MTEXT of \\Cx repeated to 1 MiB": (mtext_drawing(colours), {"text": 1}, colours_shown),
        "an MTEXT of \\H1;x repeated to 1 MiB": (mtext_drawing(heights), {"text": 1}, heights_shown),
        # The 10,000 stackings would add about 100,000,000 characters: refused once they pass the bound.
        "an MTEXT of 10,000 stackings without a semicolon": (
            mtext_drawing("\\S" * 10000), re.compile(r"its texts would hold at least (\d+) characters, more than "
                                                        r"the 20000000 imported at most\Z"), None),
        "a text of 1,048,576 characters": (text_drawing("x" * 1048576), {"text": 1}, "x" * 1048576),
        "a text of 512 KiB starting with %%d": (text_drawing("%%d" + "x" * (524288 - 3)), {"text": 1},
                                                degree + "x" * (524288 - 3)),
        "152 ellipses of a major axis of 1e120": (ellipses_drawing(152, "1e120"), {"polyline": 152}, None),
        "50 hatches of spline edges 1e100 to 1e149 large": (curve_cases.written(spline_hatches()),
                                                            {"fill": 50, "line": 1}, None),
        # Refused at the first ellipse, with what was counted so far.
        "past the point bound, then 152 ellipses of 1e120": (
            curve_cases.written(past_bound_then_ellipses),
            "its polylines and fills would hold at least 9000000 points, more than the 5000000 imported at most",
            None),
    }
    failures = []
    with tempfile.TemporaryDirectory(prefix="zarvo-runaways-") as folder:
        path = os.path.join(folder, "drawing.dxf")
        for name, (data, want, content) in cases.items():
            with open(path, "wb") as f:
                f.write(data)
            for readers in READINGS:
                status, model, summary = converted(converter, path, readers)
                if isinstance(want, re.Pattern):
                    said = re.match(want, (summary or {}).get("error", ""))
                    if status != 1 or not said or int(said.group(1)) <= 20000000:
                        failures.append("%s, --readers=%s: exit %s, %s; not refused as %r" % (
                            name, readers, status, summary, want.pattern))
                    continue
                if isinstance(want, str):
                    if (status, summary) != (1, {"error": want}):
                        failures.append("%s, --readers=%s: exit %s, %s; not refused with %r" % (
                            name, readers, status, summary, want))
                    continue
                if status != 0 or summary.get("converted") != want:
                    failures.append("%s, --readers=%s: exit %s, %s; not %s" % (name, readers, status, summary, want))
                    continue
                elements = json.loads(model)["elements"]
                if content is not None and [e.get("content") for e in elements] != [content]:
                    failures.append("%s, --readers=%s: another content" % (name, readers))
                most = max((len(c) for e in elements for c in e.get("contours", ())), default=0)
                if most > MOST_CURVE_POINTS:
                    failures.append("%s, --readers=%s: a curve of %d points" % (name, readers, most))
    return failures


def drawing_failures(converter):
    """What the readings of the runaway drawings give that they should not."""
    expected = {name: (0, {"converted": {"line": 1}, "unmapped": unmapped})
                for name, unmapped in curve_cases.outcomes().items()}
    drawings = curve_cases.drawings()
    arrays = "runaway, " + cad_saved_cases.THREE_ARRAYS
    drawings[arrays] = cad_saved_cases.runaway_cases()[arrays]
    # 3 x 400,000 walked inserts and the floor's 8 inserts.
    expected[arrays] = (1, {"error": "its blocks and array inserts would explode into 1200008 entities, more than "
                                     "the 1000000 imported at most"})
    failures = []
    with tempfile.TemporaryDirectory(prefix="zarvo-runaways-") as folder:
        path = os.path.join(folder, "drawing.dxf")
        for name, data in sorted(drawings.items()):
            with open(path, "wb") as f:
                f.write(data)
            status, want = expected[name]
            for readers in READINGS:
                got_status, _, summary = converted(converter, path, readers)
                got = {key: summary.get(key) for key in want} if summary else None
                if (got_status, got) != (status, want):
                    failures.append("%s, --readers=%s: exit %s, %s; not exit %s, %s" % (
                        name, readers, got_status, got, status, want))
    return failures


class Endless:
    """A curve whose flattening never ends (as one whose distances are not
    numbers), or ends after `points` points; one taken far past the bound
    stops with an error."""

    def __init__(self, points=None, far=None):
        self.points, self.far, self.made = points, far, 0

    def flattening(self, tolerance):
        while self.points is None or self.made < self.points:
            if self.made == self.far:
                raise RuntimeError("flattened on far past the bound")
            self.made += 1
            yield (float(self.made), 0.0, 0.0)


def flattening_failures():
    """What Converter.flattened() does past the point bound (taken as 1,000
    here) that it should not."""
    from dxfconvert import bounds
    from dxfconvert import converter as conversion

    whole = bounds.MAX_POINTS
    bounds.MAX_POINTS = conversion.MAX_POINTS = 1000
    try:
        return bounded_flattening_failures(1000)
    finally:
        bounds.MAX_POINTS = conversion.MAX_POINTS = whole


def bounded_flattening_failures(bound):
    """flattening_failures() with the point bound taken as `bound`."""
    import ezdxf
    from dxfconvert import converter as conversion
    from dxfconvert.errors import Refused

    doc = ezdxf.new()
    failures = []

    def flattened(curve, already=0):
        """(the points made or the refusal, how many the curve made)."""
        converter = conversion.Converter(doc, [])
        converter.flattened_points = already
        try:
            return len(converter.flattened(curve, 1.0)), curve.made
        except (Refused, RuntimeError) as refusal:
            return str(refusal), curve.made

    refusal = "its polylines and fills would hold more than the 1000 points imported at most"
    for what, curve, already, want in (
            ("a flattening that never ends", Endless(far=100 * bound), 0, (refusal, bound + 1)),
            ("a curve of as many points as the bound", Endless(bound), 0, (bound, bound)),
            ("a curve of a point more than the bound", Endless(bound + 1), 0, (refusal, bound + 1)),
            ("a curve past twice the bound with the curves before it", Endless(bound), 2 * bound - 10,
             (refusal, 11)),
            ("a curve up to twice the bound with the curves before it", Endless(10), 2 * bound - 10, (10, 10))):
        got = flattened(curve, already)
        if got != want:
            failures.append("%s: %s, not %s" % (what, got, want))
    past = conversion.Converter(doc, [])
    past.drawing_size.points = bound + 1
    block = conversion.Converter(doc, [])
    block.size = conversion.Size(entities=conversion.MAX_ENTITIES + 1)  # a block measured
    for what, converter, want in (
            ("a curve after the drawing passed the bound", past,
             "its polylines and fills would hold at least 1001 points, more than the 1000 imported at most"),
            ("a curve of a block measured past the bound", block,
             "its blocks and array inserts would explode into at least 1000001 entities, more than the 1000000 "
             "imported at most")):
        curve = Endless(far=0)
        try:
            got = converter.flattened(curve, 1.0)
        except (Refused, RuntimeError) as refusal:
            got = str(refusal)
        if got != want:
            failures.append("%s: %s, not %s" % (what, got, want))
    return failures


def outcome(step, *args):
    """What step(*args) gives, or the type of the error it raises."""
    try:
        return step(*args)
    except Exception as error:
        return type(error)


def step_failures():
    """Where the converter's own plain-text step and ellipses part from the
    reader's plain_text() and its ellipses' flattening(): on random short
    texts of the characters that mean something to it (special characters,
    carets, line breaks, control characters, surrogates, a Kelvin sign, ...)
    and on random ellipses, whole and partial, in and out of the plan."""
    import ezdxf
    from ezdxf.tools.text import fast_plain_mtext, plain_text
    from dxfconvert.curves import FlatEllipse
    from ezdxf.lldxf.encoding import decode_dxf_unicode, has_dxf_unicode
    from dxfconvert.text import one_line_text, plain_mtext, unescaped

    rng = random.Random(61)
    failures = []
    pieces = ["%", "%", "%%", "^", "^", "d", "D", "c", "C", "p", "P", "k", "K", "o", "O", "u", "U", "\u212a", "x",
              "I", "J", "M", "@", "?", " ", "\n", "\r", "\t", "\x00", "\x1f", "\x7f", "\ud800", "\udcff", "\u623f",
              "\u0130", "\U0001f600"]
    texts = ["", "%%", "a%%", "%%%", "%%%%", "%%%d", "%%D%%C%%P", "%%k%%o%%u", "^", "a^", "^ ", "a^ ", "^^", "^I",
             "^J", "^Jb", "a^\nb", "^\u623f", "%\u212a", "%%\u212a"]
    texts += ["".join(rng.choice(pieces) for _ in range(rng.randint(1, 12))) for _ in range(20000)]
    for text in texts:
        if one_line_text(text) != plain_text(text):
            failures.append("the plain text of %r: %r, not %r" % (text, one_line_text(text), plain_text(text)))
    # MTEXTs: every inline command, with and without its semicolon, at the
    # end, escaped, in braces, among special characters, carets and
    # characters that are no Unicode scalars.
    pieces = ["\\", "\\", "\\P", "\\N", "\\L", "\\l", "\\O", "\\o", "\\K", "\\k", "\\X", "\\~", "\\\\", "\\{",
              "\\}", "{", "}", "\\A1;", "\\H2.5x;", "\\H", "\\W0.8;", "\\Q30;", "\\T2;", "\\C1;", "\\C", "\\c255;",
              "\\Fgdt;", "\\fArial|b0|i0;", "\\pi1,l2;", "\\S", "\\Sa^b;", "\\Sa/b;", "\\S1# 4;", "\\U+00E9", "\\;",
              "\\%", "\\^", ";", ";", "%", "%%", "%%c", "%%D", "%%p", "%%k", "%%\u212a", "^", "^I", "^J", "^ ", "x", "ab",
              " ", "\n", "\r", "\x00", "\x7f", "\ud800", "\udcff", "\u623f", "\U0001f600"]
    texts = ["", "\\", "a\\", "\\S", "\\Sab", "\\S;", "\\S\\S\\S", "\\Sa;\\Sb", "\\C1", "\\C1red", "\\;", "%", "%%",
             "%%%", "%%%d", "{\\H1;{x}}", "\\P\\P", "^\\P", "\\^P"]
    mtext_rng = random.Random(6161)
    texts += ["".join(mtext_rng.choice(pieces) for _ in range(mtext_rng.randint(1, 14))) for _ in range(30000)]
    for text in texts:
        got, want = outcome(plain_mtext, text), outcome(fast_plain_mtext, text)
        if got != want:
            failures.append("the plain text of the MTEXT %r: %r, not %r" % (text, got, want))
    # \U+XXXX escapes, as the reader decodes them (or the error it meets).
    pieces = ["\\U+", "\\U+", "00E9", "00e9", "623F", "D800", "12", "G", "\\", "U", "+", "x", "1234567890"]
    for text in ["".join(rng.choice(pieces) for _ in range(rng.randint(1, 6))) for _ in range(5000)]:
        got, want = outcome(unescaped, text), outcome(
            lambda text: decode_dxf_unicode(text) if has_dxf_unicode(text) else text, text)
        if got != want:
            failures.append("the escapes of %r decoded: %r, not %r" % (text, got, want))
    msp = ezdxf.new().modelspace()
    for _ in range(300):
        size = 10 ** rng.uniform(-2, 12)
        turn = rng.uniform(0, math.tau)
        start = rng.choice([0.0, rng.uniform(-7, 7)])
        ellipse = msp.add_ellipse(
            (rng.uniform(-1e4, 1e4), rng.uniform(-1e4, 1e4), rng.choice([0.0, rng.uniform(-9, 9)])),
            (size * math.cos(turn), size * math.sin(turn), 0), rng.choice([1.0, 0.5, rng.uniform(1e-6, 1)]), start,
            rng.choice([math.tau, rng.uniform(-7, 7), start]),
            dxfattribs={"extrusion": rng.choice([(0, 0, 1), (0, 0, -1), (rng.uniform(-1, 1), 0.3, 0.8)])})
        tolerance = max(0.001, 2 * size * rng.choice([1e-6, 1e-4]))
        want = outcome(lambda: [tuple(v) for v in ellipse.flattening(tolerance)])
        got = outcome(lambda: list(FlatEllipse(ellipse).flattening(tolerance)))
        if got != want:
            failures.append("the points of the ellipse %s at %g: not the reader's" % (ellipse.dxfattribs(), tolerance))
    return failures


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: runaways_bounded.py CONVERTER\n")
        return 2
    converter = converter_of(sys.argv[1])
    return reported(drawing_failures(converter) + flattening_failures() + step_failures()
                    + large_failures(converter))


def reported(failures):
    """Prints the failures; the exit status."""
    for failure in failures:
        print("FAILED " + failure)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
