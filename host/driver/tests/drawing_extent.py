#!/usr/bin/python3
"""The extent the converter gives a drawing (units.extent()) bounds each arc
and each curved edge of a polyline by its sweep, not by its whole circle: for
arcs of any centre, radius (negative too), start and sweep, either way round,
and the same arcs as edges between two vertices, the extent is the bounds of
many points along the arc (found within a millionth of the radius).

Usage: drawing_extent.py CONVERTER. Exit status 0 when all hold.
"""
import math
import random
import sys

from readers_agree import converter_of
from runaways_bounded import reported

SAMPLES = 4000


def sampled(x, y, r, start, sweep):
    """The bounds of SAMPLES + 1 points along the arc from `start` through `sweep` (radians)."""
    xs, ys = [], []
    for k in range(SAMPLES + 1):
        t = start + sweep * k / SAMPLES
        xs.append(x + r * math.cos(t))
        ys.append(y + r * math.sin(t))
    return [min(xs), min(ys), max(xs), max(ys)]


def arcs(rng):
    """(what, centre x, y, radius, start, sweep), sweep counter-clockwise positive."""
    quarter = math.pi / 2
    cases = [("a quarter from 0", 1.0, 2.0, 3.0, 0.0, quarter), ("across 0", 0.0, 0.0, 1.0, -0.3, 0.6),
             ("across 90 and 180", 0.0, 0.0, 1.0, 1.0, 2.5), ("all but a little", 5.0, 5.0, 2.0, 0.5, 6.2),
             ("clockwise across 270", 0.0, 0.0, 1.0, -1.0, -1.5), ("6 km over 0.1 degrees", 5.0, -5992.0, 6000.0,
                                                                     math.radians(89.95), math.radians(0.1)),
             ("angles past a turn", 0.0, 0.0, 1.0, 20.0, 1.0), ("negative angles", 0.0, 0.0, 1.0, -20.0, 3.0)]
    for k in range(300):
        sweep = rng.choice((1, -1)) * rng.uniform(1e-6, 2 * math.pi - 1e-6)
        cases.append(("random %d" % k, rng.uniform(-100, 100), rng.uniform(-100, 100), rng.uniform(0.01, 50),
                      rng.uniform(-10, 10), sweep))
    return cases


def failures():
    from dxfconvert.units import extent

    rng = random.Random(7)
    found = []

    def check(what, elements, want, r):
        got = extent(elements)
        if any(abs(a - b) > 1e-6 * abs(r) + 1e-9 for a, b in zip(got, want)):
            found.append("%s: %s, not %s" % (what, got, want))

    for what, x, y, r, start, sweep in arcs(rng):
        want = sampled(x, y, r, start, sweep)
        # An arc element runs counter-clockwise from begAng to endAng.
        begin, end = (start, start + sweep) if sweep > 0 else (start + sweep, start)
        check("arc, " + what, [{"type": "arc", "origC": [x, y], "r": r, "begAng": begin, "endAng": end}], want, r)
        check("arc of the radius negated, " + what,
              [{"type": "arc", "origC": [x, y], "r": -r, "begAng": begin + math.pi, "endAng": end + math.pi}], want, r)
        # The same arc as the edge between two vertices, either way round, in
        # an open polyline and in a closed fill.
        first = [x + r * math.cos(start), y + r * math.sin(start)]
        last = [x + r * math.cos(start + sweep), y + r * math.sin(start + sweep)]
        check("edge, " + what, [{"type": "polyline", "contours": [[first + [sweep], last]]}], want, r)
        check("edge reversed, " + what, [{"type": "polyline", "contours": [[last + [-sweep], first]]}], want, r)
        check("edge of a fill, " + what,
              [{"type": "fill", "contours": [[first + [sweep], last, first]]}], want, r)
    # An angle whose float steps are longer than a turn: the arc from it taken
    # as the number it is.
    check("an arc from the angle 1e17", [{"type": "arc", "origC": [0.0, 0.0], "r": 1.0, "begAng": 1e17,
                                          "endAng": 1e17 + 32.0}],
          sampled(0.0, 0.0, 1.0, math.fmod(1e17, 2 * math.pi), math.fmod(32.0, 2 * math.pi)), 1.0)
    whole = [{"type": "arc", "origC": [1.0, 2.0], "r": 3.0, "begAng": 0.0, "endAng": 2 * math.pi, "whole": True}]
    check("a whole circle", whole, [-2.0, -1.0, 4.0, 5.0], 3.0)
    check("an arc of no sweep, drawn whole", [dict(whole[0], endAng=1.0, begAng=1.0, whole=False)],
          [-2.0, -1.0, 4.0, 5.0], 3.0)
    check("the arc angle of a polyline's last vertex, no edge",
          [{"type": "polyline", "contours": [[[0.0, 0.0], [1.0, 0.0, 3.0]]]}], [0.0, 0.0, 1.0, 0.0], 1.0)
    return found


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: drawing_extent.py CONVERTER\n")
        return 2
    converter_of(sys.argv[1])  # its package importable
    return reported(failures())


if __name__ == "__main__":
    sys.exit(main())
