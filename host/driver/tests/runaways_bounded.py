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
  bound, and so are curves that together pass twice the bound.

Usage: runaways_bounded.py CONVERTER. Exit status 0 when all hold.
"""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "drawings"))
sys.path.insert(0, HERE)
import cad_saved_cases  # noqa: E402
import curve_cases  # noqa: E402
from readers_agree import converted, converter_of  # noqa: E402

READINGS = ("all", "no-light", "recovering")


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
    import ezdxf
    from dxfconvert import converter as conversion
    from dxfconvert.errors import Refused

    bound = 1000
    conversion.MAX_POINTS = bound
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
    return failures


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: runaways_bounded.py CONVERTER\n")
        return 2
    converter = converter_of(sys.argv[1])
    return reported(drawing_failures(converter) + flattening_failures())


def reported(failures):
    """Prints the failures; the exit status."""
    for failure in failures:
        print("FAILED " + failure)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
