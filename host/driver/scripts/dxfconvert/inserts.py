"""Inserts exploded: what an insert makes measured before it is exploded
(each block once per depth, its curves at the largest scale it is drawn
at), array inserts walked one insert at a time, and blocks of lines, arcs,
circles and light polylines placed without the reader's exploded copies,
with the numbers the copies give."""
import math

import ezdxf.entities
from ezdxf.math import Z_AXIS, Vec3, arc_angle_span_deg

from .bounds import MAX_BLOCK_DEPTH, Size
from .entity_readers import Plain
from .errors import Skip

# The transform of a plane that an arc's own transform takes (shared between
# inserts, see recovering_reader.share_plane_transforms()).
PlaneTransform = ezdxf.entities.arc.OCSTransform


def explode(converter, entity, layer, depth):
    """Converts what the insert (at the given depth) makes, its array
    multiplied out; past a bound, only measures it."""
    if depth >= MAX_BLOCK_DEPTH:
        raise Skip("nested too deep")
    # What the insert makes is measured first (each block once per
    # depth): past a bound it is not exploded.
    size = insert_size(converter, entity, depth)
    if converter.measuring or converter.size.plus(size).refusal():
        converter.size.add(size)
        converter.measuring = True
        return
    # An array insert is walked, one insert at a time.
    for insert in entity.multi_insert() if entity.mcount > 1 else (entity,):
        if not explode_plainly(converter, insert, layer):
            for child in insert.virtual_entities():
                converter.convert(child, layer, depth + 1)
        for attrib in insert.attribs:
            converter.convert(attrib, layer, depth + 1)


def insert_size(converter, insert, depth):
    """What an insert (at the given depth) makes, its array multiplied out."""
    block = insert.block()
    if block is None:
        return Size(1)
    key = (block.name, depth + 1)
    if key not in converter.measured_blocks:
        converter.measured_blocks[key] = measured(converter, block, depth + 1, reach(converter).get(key, 1.0))
    one = converter.measured_blocks[key].plus(measured(converter, insert.attribs, depth + 1, converter.curve_scale))
    return Size().plus(one, max(1, insert.mcount))


def measured(converter, entities, depth, curve_scale):
    """What the entities make, converted without keeping anything, their
    curves taken at the given scale."""
    saved = converter.size, converter.measuring, converter.curve_scale
    converter.size, converter.measuring, converter.curve_scale = Size(), True, curve_scale
    try:
        for entity in entities:
            converter.convert(entity, None, depth)
        return converter.size
    finally:
        converter.size, converter.measuring, converter.curve_scale = saved


def insert_scale(insert):
    """The most an insert enlarges its block along any axis."""
    dxf = insert.dxf
    return max(abs(dxf.get("xscale", 1.0)), abs(dxf.get("yscale", 1.0)), abs(dxf.get("zscale", 1.0)))


def reach(converter):
    """The largest scale each block is drawn at (see reach_scales()), worked out once."""
    if converter.reach_scales is None:
        converter.reach_scales = reach_scales(converter.doc, converter.modelspace)
    return converter.reach_scales


def reach_scales(doc, modelspace):
    """The largest scale each block is drawn at in the model space (its
    entities `modelspace`), by (name, depth), inserts multiplied out as
    convert() explodes them: the points along its curves are counted at
    that scale."""
    inserts = {}

    def inserts_of(name, entities):
        if name not in inserts:
            inserts[name] = [e for e in entities if not isinstance(e, Plain) and e.dxftype() == "INSERT"]
        return inserts[name]

    scales = {}
    level = {(None, 0): 1.0}
    for depth in range(MAX_BLOCK_DEPTH):
        reached = {}
        for (name, _), scale in level.items():
            entities = modelspace if name is None else doc.blocks.get(name)
            if entities is None:
                continue
            for insert in inserts_of(name, entities):
                key = (insert.dxf.name, depth + 1)
                reached[key] = max(reached.get(key, 0.0), scale * insert_scale(insert))
        scales.update(reached)
        level = reached
        if not level:
            break
    return scales


def explode_plainly(converter, insert, layer_override):
    """Converts what the insert's block makes where it is placed, as its
    exploded copies are converted (see reader_entities.convert_entity()), without making
    the copies: for a block of lines, arcs, circles and light polylines
    (and attribute definitions, never exploded), each placed by the
    reader's own transforms and turned upright as the reader turns it.
    False, with nothing converted, for any other block or where the
    insert scales them unevenly, the copies are made then."""
    try:
        block = insert.block()
        if block is None or not plainly_explodable(converter, block):
            return False
        m = insert.matrix44()
        placed = []
        for entity in block:
            kind = entity.dxftype()
            if kind != "ATTDEF":
                how = placed_plainly(kind, entity, m)
                if how is None:
                    return False
                layer = entity.dxf.get("layer", "0")
                placed.append((kind, layer_override if layer == "0" and layer_override else layer, how))
    except Exception:  # left to the copies, which meet it as they are made
        return False
    for kind, layer, (convert, args) in placed:
        converter.guarded(kind, getattr(converter, convert), layer, *args)
    return True


def plainly_explodable(converter, block):
    """Whether the block holds only what explode_plainly() places, without
    heights or a line's own plane."""
    known = converter.plain_blocks.get(block.name)
    if known is None:
        known = converter.plain_blocks[block.name] = all(
            e.dxftype() in PLAINLY_EXPLODED and not e.dxf.hasattr("thickness")
            and not (e.dxftype() == "LINE" and e.dxf.hasattr("extrusion")) for e in block)
    return known


# The entities of a block that Converter.explode_plainly() places.
PLAINLY_EXPLODED = frozenset(("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "ATTDEF"))


def placed_plainly(kind, entity, m):
    """How a block's line, arc, circle or light polyline (`kind`) converts
    where the transform `m` places it: (the Converter's method, its
    arguments after the layer), with the numbers the reader's transform of
    a copy and its turning upright give; None where the transform scales
    its plane unevenly."""
    dxf = entity.dxf
    if kind == "LINE":
        start, end = m.transform_vertices((dxf.start, dxf.end))
        return "line", (start, end)
    ocs = PlaneTransform(dxf.extrusion, m)
    if not ocs.scale_uniform:
        return None
    if kind == "LWPOLYLINE":
        elevation = dxf.get("elevation", 0.0)
        points = []
        for x, y, b in entity.get_points("xyb"):
            v = ocs.transform_vertex(Vec3(x, y, elevation))
            points.append((v.x, v.y, b))
    else:
        center = ocs.transform_vertex(dxf.center)
        radius = ocs.transform_length((dxf.radius, 0, 0))
        start, end = (dxf.start_angle, dxf.end_angle) if kind == "ARC" else (None, None)
        if kind == "ARC" and not math.isclose(arc_angle_span_deg(start, end), 360.0):
            start, end = ocs.transform_ccw_arc_angles_deg(start, end)
    extrusion = Vec3(ocs.new_extrusion).normalize()
    if extrusion.isclose(-Z_AXIS):  # turned upright
        plan = True
        if kind == "LWPOLYLINE":
            points = [(-x, y, -b) for x, y, b in points]
        else:
            center = Vec3(-center.x, center.y, -center.z)
            if kind == "ARC":
                start, end = flipped_angle(end), flipped_angle(start)
    else:
        plan = extrusion.isclose(Z_AXIS, abs_tol=1e-9)
    if kind == "LWPOLYLINE":
        return "light_polyline", (plan, points, entity.closed)
    return "arc", (plan, center, radius, start, end)


def flipped_angle(degrees):
    """An arc's angle as turning its plane upright makes it."""
    return (180.0 if degrees >= 0.0 else -180.0) - degrees
