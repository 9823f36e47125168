"""The drawing's units, as its header gives them or the user chooses them,
and the extent of what it became, in metres."""

from .converter import UNIT_SCALE

# $INSUNITS codes by name, and the names the user may choose (--units) with
# their metres per unit.
UNIT_NAMES = {1: "in", 2: "ft", 4: "mm", 5: "cm", 6: "m", 7: "km", 10: "yd", 14: "dm"}
UNIT_OPTIONS = {"mm": 0.001, "cm": 0.01, "m": 1.0, "in": 0.0254, "ft": 0.3048}


def drawing_units(converter, option):
    """{"units", "from", "extent"}: the unit taken (its name), where from
    ("option" for the user's `option`, "header" for $INSUNITS, "default" for
    millimetres where the header names none the converter knows), and
    [min x, min y, max x, max y] of the model's elements in metres (None
    when there are none)."""
    if option is not None:
        name, source = option, "option"
    elif converter.units in UNIT_SCALE:
        name, source = UNIT_NAMES[converter.units], "header"
    else:
        name, source = "mm", "default"
    return {"units": name, "from": source, "extent": extent(converter.elements)}


def extent(elements):
    """[min x, min y, max x, max y] of the elements' points (an arc's whole
    circle, a text's anchor point), or None for no elements."""
    xs, ys = [], []
    for element in elements:
        kind = element["type"]
        if kind == "line":
            xs += (element["begC"][0], element["endC"][0])
            ys += (element["begC"][1], element["endC"][1])
        elif kind == "arc":
            (x, y), r = element["origC"], element["r"]
            xs += (x - r, x + r)
            ys += (y - r, y + r)
        elif kind == "text":
            xs.append(element["loc"][0])
            ys.append(element["loc"][1])
        else:  # polylines and fills
            for contour in element["contours"]:
                xs += (point[0] for point in contour)
                ys += (point[1] for point in contour)
    if not xs:
        return None
    return [min(xs), min(ys), max(xs), max(ys)]
