"""The drawing's units, as its header gives them or the user chooses them,
and the extent of what it became, in metres."""
import math

# $INSUNITS codes: the unit's name and metres per unit (none given, 0, or
# one not here, such as 21 for US survey feet: millimetres); and the units the user may choose (--units).
HEADER_UNITS = {1: ("in", 0.0254), 2: ("ft", 0.3048), 4: ("mm", 0.001), 5: ("cm", 0.01), 6: ("m", 1.0),
                7: ("km", 1000.0), 10: ("yd", 0.9144), 14: ("dm", 0.1)}
UNIT_OPTIONS = {name: scale for name, scale in HEADER_UNITS.values() if name in ("mm", "cm", "m", "in", "ft")}


def header_scale(units):
    """Metres per drawing unit, for the header's $INSUNITS code."""
    return HEADER_UNITS.get(units, HEADER_UNITS[4])[1]


def drawing_units(converter, option):
    """{"units", "from", "extent"}: the unit taken (its name), where from
    ("option" for the user's `option`, "header" for $INSUNITS, "default" for
    millimetres where the header names none the converter knows), and
    [min x, min y, max x, max y] of the model's elements in metres (None
    when there are none); and "code", the header's $INSUNITS, where it names
    units the converter does not take (not 0, "unitless") and no `option`
    stands over it."""
    code = converter.units
    if option is not None:
        name, source = option, "option"
    elif code in HEADER_UNITS:
        name, source = HEADER_UNITS[code][0], "header"
    else:
        name, source = "mm", "default"
    summary = {"units": name, "from": source, "extent": extent(converter.elements)}
    if source == "default" and isinstance(code, int) and not isinstance(code, bool) and code != 0:
        summary["code"] = code
    return summary


def extent(elements):
    """[min x, min y, max x, max y] of the elements' points (an arc's and a
    curved edge's sweep, a text's anchor point), or None for no elements."""
    xs, ys = [], []
    for element in elements:
        kind = element["type"]
        if kind == "line":
            xs += (element["begC"][0], element["endC"][0])
            ys += (element["begC"][1], element["endC"][1])
        elif kind == "arc":
            (x, y), r = element["origC"], element["r"]
            sweep = TURN if element.get("whole") else math.fmod(element["endAng"] - element["begAng"], TURN)
            if sweep <= 0.0:  # as the host draws it: an arc of no sweep is the whole circle
                sweep += TURN
            if sweep >= TURN:
                xs += (x - r, x + r)
                ys += (y - r, y + r)
            else:
                arc_bounds(xs, ys, x, y, r, element["begAng"], sweep)
        elif kind == "text":
            xs.append(element["loc"][0])
            ys.append(element["loc"][1])
        else:  # polylines and fills
            for contour in element["contours"]:
                xs += (point[0] for point in contour)
                ys += (point[1] for point in contour)
                if contour and max(map(len, contour)) > 2:
                    for start, end in zip(contour, contour[1:]):
                        if len(start) > 2:
                            edge_bounds(xs, ys, start, end, start[2])
    if not xs:
        return None
    return [min(xs), min(ys), max(xs), max(ys)]


TURN = 2.0 * math.pi
QUARTER = 0.5 * math.pi
# Where a circle of radius 1 is farthest along each axis, at the angles 0,
# 90, 180 and 270 degrees.
QUARTERS = ((1.0, 0.0), (0.0, 1.0), (-1.0, 0.0), (0.0, -1.0))


def arc_bounds(xs, ys, x, y, r, start, sweep):
    """Adds to xs and ys the points that bound an arc of centre (x, y) and
    radius r from the angle `start` through `sweep` (radians, counter-clockwise
    positive, less than a whole turn): its ends, and where it is farthest
    along each axis."""
    if r < 0.0:  # its points are those of the radius -r half a turn on
        r, start = -r, start + math.pi
    if sweep < 0.0:
        start, sweep = start + sweep, -sweep
    start %= TURN
    end = start + sweep
    xs += (x + r * math.cos(start), x + r * math.cos(end))
    ys += (y + r * math.sin(start), y + r * math.sin(end))
    for quarter in range(math.floor(start / QUARTER) + 1, math.floor(end / QUARTER) + 1):
        dx, dy = QUARTERS[quarter % 4]
        xs.append(x + r * dx)
        ys.append(y + r * dy)


def edge_bounds(xs, ys, start, end, arc):
    """Adds to xs and ys the points that bound the curved edge from `start`
    to `end` of the arc angle `arc` (radians, counter-clockwise positive), as
    the host draws it: an arc angle under 1e-9 or of a whole turn and more, or
    an edge under 1e-12 long, is a straight edge."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    chord = math.hypot(dx, dy)
    if not (chord >= 1e-12 and 1e-9 <= abs(arc) < TURN):
        return
    to_centre = chord / 2.0 / math.tan(arc / 2.0)
    x = start[0] + dx / 2.0 - dy / chord * to_centre
    y = start[1] + dy / 2.0 + dx / chord * to_centre
    arc_bounds(xs, ys, x, y, math.hypot(start[0] - x, start[1] - y), math.atan2(start[1] - y, start[0] - x), arc)
