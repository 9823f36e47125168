"""The drawing's units, as its header gives them or the user chooses them,
and the extent of what it became, in metres."""

# $INSUNITS codes: the unit's name and metres per unit (none given, 0, or
# unknown: millimetres); and the units the user may choose (--units).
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
    when there are none)."""
    if option is not None:
        name, source = option, "option"
    elif converter.units in HEADER_UNITS:
        name, source = HEADER_UNITS[converter.units][0], "header"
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
