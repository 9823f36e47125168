"""Entities of the recovering reader's (and of its blocks') converted:
inserts exploded (see inserts), the rest turned upright as the reader turns
them and made by the Converter's steps; hatches as fills with their holes."""
import math

from ezdxf import path as ezpath
from ezdxf import upright
from ezdxf.math import BoundingBox, Vec3

from .curves import FlatEllipse
from .errors import Skip
from .inserts import explode
from .rings import ring_parents
from .text import MTEXT_ANCHORS, one_line_text, plain_mtext


def convert_entity(converter, entity, kind, layer_override, depth):
    layer = entity.dxf.get("layer", "0")
    if layer == "0" and layer_override:
        layer = layer_override
    if kind == "INSERT":
        explode(converter, entity, layer, depth)
        return
    if converter.measuring and entity.dxf.hasattr("extrusion"):
        entity = entity.copy()  # a block's own entity is measured, not changed
    upright.upright(entity)
    plan = is_plan_ocs(entity)
    if kind == "LINE":
        converter.line(layer, entity.dxf.start, entity.dxf.end)
    elif kind in ("ARC", "CIRCLE"):
        dxf = entity.dxf
        start, end = (dxf.start_angle, dxf.end_angle) if kind == "ARC" else (None, None)
        converter.arc(layer, plan, dxf.center, dxf.radius, start, end)
    elif kind == "LWPOLYLINE":
        converter.light_polyline(layer, plan, entity.get_points("xyb"), entity.closed)
    elif kind == "POLYLINE":
        if entity.is_2d_polyline:
            if not plan:
                raise Skip("not in the plan")
            vertices = [(v.dxf.location[0], v.dxf.location[1], v.dxf.get("bulge", 0)) for v in entity.vertices]
            converter.polyline(layer, converter.bulge_points(vertices, entity.is_closed), entity.is_closed)
        elif entity.is_3d_polyline:
            converter.polyline(layer, [converter.pt(v.dxf.location) for v in entity.vertices], entity.is_closed)
        else:
            raise Skip("mesh")
    elif kind in ("ELLIPSE", "SPLINE"):
        if kind == "ELLIPSE":
            curve, size = FlatEllipse(entity), 2 * Vec3(entity.dxf.major_axis).magnitude
        else:
            curve, size = entity, BoundingBox(list(entity.control_points) + list(entity.fit_points)).size.magnitude
        converter.polyline(layer, converter.flattened(curve, size), False)
    elif kind == "HATCH":
        hatch(converter, entity, layer)
    elif kind in ("SOLID", "TRACE"):
        if not plan:
            raise Skip("not in the plan")
        corners = [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.get("vtx3", entity.dxf.vtx2), entity.dxf.vtx2]
        converter.fill(layer, converter.closed_ring([converter.pt(c) for c in corners]))
    elif kind in ("TEXT", "ATTRIB"):
        dxf = entity.dxf
        ocs = entity.ocs()
        # Its content as the reader shows it, by the plain-text step every reading takes.
        converter.aligned_text(kind, layer, one_line_text(dxf.text), dxf.get("height"), dxf.get("rotation", 0),
                               dxf.get("halign", 0), dxf.get("valign", 0), dxf.insert,
                               dxf.get("align_point", dxf.insert), placed_in(ocs) if ocs.transform else None)
    elif kind == "MTEXT":
        dxf = entity.dxf
        converter.text(kind, layer, plain_mtext(entity.text), dxf.get("char_height"), dxf.insert,
                       math.radians(entity.get_rotation()), MTEXT_ANCHORS.get(dxf.get("attachment_point", 1), 1),
                       dxf.get("width"))
    else:
        raise Skip()  # dimensions, leaders, images, points, ...: counted by their type


def placed_in(ocs):
    """The plan's point and angle of a text's position and rotation (degrees) in the plane `ocs`."""
    def placed(position, rotation):
        direction = ocs.to_wcs(Vec3.from_deg_angle(rotation)) - ocs.to_wcs(Vec3(0, 0, 0))
        return ocs.to_wcs(Vec3(position)), math.atan2(direction.y, direction.x)
    return placed


def is_plan_ocs(entity):
    """True when the entity's OCS is the plan's (after turning it upright)."""
    if not entity.dxf.hasattr("extrusion"):
        return True
    return Vec3(entity.dxf.extrusion).normalize().isclose(Vec3(0, 0, 1), abs_tol=1e-9)


def hatch_rings(converter, entity):
    """The boundary paths as closed rings of [x, y(, arc)] in the plan."""
    ocs = entity.ocs()
    elevation = entity.dxf.elevation.z
    plan = is_plan_ocs(entity)
    rings = []
    for boundary in entity.paths:
        if hasattr(boundary, "vertices") and plan:
            vertices = [(v[0], v[1], v[2] if len(v) > 2 else 0) for v in boundary.vertices]
            points = converter.bulge_points(vertices, True)
        elif plan and all(type(edge).__name__ == "LineEdge" for edge in boundary.edges):
            points = [converter.pt(edge.start) for edge in boundary.edges]
        else:
            path = ezpath.from_hatch_boundary_path(boundary, ocs, elevation)
            points = converter.flattened(path, BoundingBox(path.control_vertices()).size.magnitude)
        ring = converter.closed_ring(points)
        if len(ring) >= 4:
            rings.append(ring)
        else:
            converter.count_unmapped("HATCH boundary (degenerate)")
    return rings


def hatch(converter, entity, layer):
    """One fill per outer boundary, with the boundaries directly inside it as
    its holes: a boundary inside an even number of others is an outer one."""
    rings = hatch_rings(converter, entity)
    if not rings:
        raise Skip("no boundary")
    parents = ring_parents(rings)
    depths, holes = [None] * len(rings), [[] for _ in rings]
    for r in range(len(rings)):
        chain = [r]  # r and the rings it lies in whose depth is not known yet
        while parents[chain[-1]] is not None and depths[parents[chain[-1]]] is None:
            chain.append(parents[chain[-1]])
        for k in reversed(chain):
            depths[k] = 0 if parents[k] is None else depths[parents[k]] + 1
        if parents[r] is not None:
            holes[parents[r]].append(rings[r])
    for j, ring in enumerate(rings):
        if depths[j] % 2 == 1:
            continue
        try:
            converter.fill(layer, ring, holes[j])
        except Skip as why:
            converter.count_unmapped("HATCH (%s)" % why)
