#!/usr/bin/python3
"""Converts a DXF drawing into the driver's model format, as the host imports
a 2D drawing: lines, arcs, circles (whole arcs), polylines (bulges as arc
angles), fills with their holes and texts with their anchors, on layers named
as in the drawing, in metres. Blocks are exploded with their transforms.

Usage: dxf_to_model.py DRAWING.dxf

The model goes to standard output (UTF-8). The last line on standard error is
a JSON object: on success the counts of the entities converted and of those
that could not be mapped, by type; on failure {"error": text}. Exit status 0
on success, 1 when the file is no readable drawing, 2 on a bad command line,
3 when python3-ezdxf is missing.
"""
import json
import logging
import math
import sys
from collections import Counter

try:
    import ezdxf
    from ezdxf import path as ezpath
    from ezdxf import recover, upright
    from ezdxf.math import OCS, Vec3
except ImportError as missing:  # reported, not a traceback
    sys.stderr.write(json.dumps({"error": "python3-ezdxf is not installed: " + str(missing)}) + "\n")
    sys.exit(3)

# $INSUNITS to metres; none given (0) or unknown: millimetres.
UNIT_SCALE = {1: 0.0254, 2: 0.3048, 4: 0.001, 5: 0.01, 6: 1.0, 7: 1000.0, 10: 0.9144, 14: 0.1}

# The host's text anchors: 1 left top, 2 middle top, 3 right top, 4 centre,
# 5 left middle, 6 right middle, 7 left bottom, 8 middle bottom, 9 right bottom.
ANCHORS = {("L", "T"): 1, ("M", "T"): 2, ("R", "T"): 3, ("M", "M"): 4, ("L", "M"): 5, ("R", "M"): 6,
           ("L", "B"): 7, ("M", "B"): 8, ("R", "B"): 9}
# MTEXT attachment points (1 top left ... 9 bottom right, row by row) to anchors.
MTEXT_ANCHORS = {1: 1, 2: 2, 3: 3, 4: 5, 5: 4, 6: 6, 7: 7, 8: 8, 9: 9}
# Nested blocks deeper than this are not exploded (and counted).
MAX_BLOCK_DEPTH = 32


class Skip(Exception):
    """An entity that cannot be mapped; the text names why, for the counts."""


def is_plan_ocs(entity):
    """True when the entity's OCS is the plan's (after turning it upright)."""
    if not entity.dxf.hasattr("extrusion"):
        return True
    return Vec3(entity.dxf.extrusion).normalize().isclose(Vec3(0, 0, 1), abs_tol=1e-9)


def finite(value):
    if isinstance(value, float):
        return math.isfinite(value)
    if isinstance(value, (list, tuple)):
        return all(finite(v) for v in value)
    if isinstance(value, dict):
        return all(finite(v) for v in value.values())
    return True


def ring_area(points):
    return 0.5 * sum(points[i][0] * points[i + 1][1] - points[i + 1][0] * points[i][1] for i in range(len(points) - 1))


def inside(point, ring):
    """Even-odd test of a point against a closed ring (arcs taken as chords)."""
    x, y = point[0], point[1]
    result = False
    for i in range(len(ring) - 1):
        (x1, y1), (x2, y2) = ring[i][:2], ring[i + 1][:2]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def box(ring):
    xs = [p[0] for p in ring]
    ys = [p[1] for p in ring]
    return min(xs), min(ys), max(xs), max(ys)


class Converter:
    def __init__(self, doc):
        self.doc = doc
        self.units = doc.header.get("$INSUNITS", 0)
        self.scale = UNIT_SCALE.get(self.units, 0.001)
        self.layers = {}
        self.layer_list = [{"index": 1, "name": "ARCHICAD 图层"}]
        for layer in doc.layers:
            self.layer_of(layer.dxf.name, layer)
        self.elements = []
        self.converted = Counter()
        self.unmapped = Counter()

    def layer_of(self, name, layer=None):
        if name not in self.layers:
            record = {"index": len(self.layer_list) + 1, "name": name}
            if layer is not None:
                if layer.is_off() or layer.is_frozen():
                    record["hidden"] = True
                if layer.is_locked():
                    record["locked"] = True
            self.layers[name] = record["index"]
            self.layer_list.append(record)
        return self.layers[name]

    def pt(self, v):
        return [round(v[0] * self.scale, 9), round(v[1] * self.scale, 9)]

    def add(self, kind, layer, **fields):
        if not finite(fields):
            raise Skip("not finite")
        element = {"type": kind, "layer": self.layer_of(layer)}
        element.update(fields)
        self.elements.append(element)
        self.converted[kind] += 1

    def closed_ring(self, points):
        ring = [p for i, p in enumerate(points) if i == 0 or p[:2] != points[i - 1][:2]]
        if ring and ring[0][:2] != ring[-1][:2]:
            ring.append(ring[0][:2])
        return ring

    def polyline(self, layer, points, closed):
        if len(points) < 2:
            raise Skip("degenerate")
        self.add("polyline", layer, contours=[self.closed_ring(points) if closed else points])

    def fill(self, layer, outer, holes=()):
        if len(outer) < 4:
            raise Skip("degenerate")
        self.add("fill", layer, contours=[outer] + [h for h in holes if len(h) >= 4])

    def bulge_points(self, vertices, closed, ocs=None):
        """(x, y, bulge) vertices as [x, y, arc angle] with the arc of the edge to the next vertex."""
        out = []
        for i, (x, y, bulge) in enumerate(vertices):
            p = self.pt(ocs.to_wcs(Vec3(x, y, 0)) if ocs is not None else (x, y))
            last = i == len(vertices) - 1
            if bulge and (closed or not last):
                p.append(4.0 * math.atan(bulge))
            out.append(p)
        return out

    def text_anchor(self, entity):
        halign = entity.dxf.get("halign", 0)
        valign = entity.dxf.get("valign", 0)
        if halign == 4:  # "MIDDLE": the centre of the text
            return 4, entity.dxf.get("align_point", entity.dxf.insert)
        h = {0: "L", 1: "M", 2: "R", 3: "L", 5: "L"}.get(halign, "L")
        v = {0: "B", 1: "B", 2: "M", 3: "T"}.get(valign, "B")
        at_insert = halign in (0, 3, 5) and valign == 0
        return ANCHORS[(h, v)], entity.dxf.insert if at_insert else entity.dxf.get("align_point", entity.dxf.insert)

    def convert(self, entity, layer_override=None, depth=0):
        kind = entity.dxftype()
        try:
            self.convert_entity(entity, kind, layer_override, depth)
        except Skip as why:
            self.unmapped["%s (%s)" % (kind, why) if str(why) else kind] += 1
        except Exception as error:  # one broken entity never stops the import
            self.unmapped["%s (%s)" % (kind, type(error).__name__)] += 1

    def convert_entity(self, entity, kind, layer_override, depth):
        layer = entity.dxf.get("layer", "0")
        if layer == "0" and layer_override:
            layer = layer_override
        if kind == "INSERT":
            if depth >= MAX_BLOCK_DEPTH:
                raise Skip("nested too deep")
            inserts = list(entity.multi_insert()) if entity.mcount > 1 else [entity]
            for insert in inserts:
                for child in insert.virtual_entities():
                    self.convert(child, layer, depth + 1)
                for attrib in insert.attribs:
                    self.convert(attrib, layer, depth + 1)
            return
        upright.upright(entity)
        plan = is_plan_ocs(entity)
        if kind == "LINE":
            self.add("line", layer, begC=self.pt(entity.dxf.start), endC=self.pt(entity.dxf.end))
        elif kind in ("ARC", "CIRCLE"):
            if not plan:
                raise Skip("not in the plan")
            centre, r = self.pt(entity.dxf.center), entity.dxf.radius * self.scale
            if kind == "ARC":
                self.add("arc", layer, origC=centre, r=r, begAng=math.radians(entity.dxf.start_angle),
                         endAng=math.radians(entity.dxf.end_angle))
            else:
                self.add("arc", layer, origC=centre, r=r, begAng=0.0, endAng=2 * math.pi, whole=True)
        elif kind == "LWPOLYLINE":
            if not plan:
                raise Skip("not in the plan")
            vertices = [(x, y, b) for x, y, b in entity.get_points("xyb")]
            self.polyline(layer, self.bulge_points(vertices, entity.closed), entity.closed)
        elif kind == "POLYLINE":
            if entity.is_2d_polyline:
                if not plan:
                    raise Skip("not in the plan")
                vertices = [(v.dxf.location[0], v.dxf.location[1], v.dxf.get("bulge", 0)) for v in entity.vertices]
                self.polyline(layer, self.bulge_points(vertices, entity.is_closed), entity.is_closed)
            elif entity.is_3d_polyline:
                self.polyline(layer, [self.pt(v.dxf.location) for v in entity.vertices], entity.is_closed)
            else:
                raise Skip("mesh")
        elif kind in ("ELLIPSE", "SPLINE"):
            self.polyline(layer, [self.pt(v) for v in entity.flattening(0.001 / self.scale)], False)
        elif kind == "HATCH":
            self.hatch(entity, layer)
        elif kind in ("SOLID", "TRACE"):
            if not plan:
                raise Skip("not in the plan")
            corners = [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.get("vtx3", entity.dxf.vtx2), entity.dxf.vtx2]
            self.fill(layer, self.closed_ring([self.pt(c) for c in corners]))
        elif kind in ("TEXT", "ATTRIB"):
            anchor, position = self.text_anchor(entity)
            ocs = entity.ocs()
            direction = ocs.to_wcs(Vec3.from_deg_angle(entity.dxf.get("rotation", 0))) - ocs.to_wcs(Vec3(0, 0, 0))
            self.add("text", layer, loc=self.pt(ocs.to_wcs(Vec3(position))), angle=math.atan2(direction.y, direction.x),
                     size=entity.dxf.get("height", 2.5) * self.scale * 1000, anchor=anchor, content=entity.plain_text())
        elif kind == "MTEXT":
            self.add("text", layer, loc=self.pt(entity.dxf.insert), angle=math.radians(entity.get_rotation()),
                     size=entity.dxf.get("char_height", 2.5) * self.scale * 1000,
                     anchor=MTEXT_ANCHORS.get(entity.dxf.get("attachment_point", 1), 1), content=entity.plain_text())
        else:
            raise Skip()  # dimensions, leaders, images, points, ...: counted by their type

    def hatch_rings(self, entity):
        """The boundary paths as closed rings of [x, y(, arc)] in the plan."""
        ocs = entity.ocs()
        elevation = entity.dxf.elevation.z
        plan = is_plan_ocs(entity)
        rings = []
        for boundary in entity.paths:
            if hasattr(boundary, "vertices") and plan:
                vertices = [(v[0], v[1], v[2] if len(v) > 2 else 0) for v in boundary.vertices]
                points = self.bulge_points(vertices, True, None)
            elif plan and all(type(edge).__name__ == "LineEdge" for edge in boundary.edges):
                points = [self.pt(edge.start) for edge in boundary.edges]
            else:
                path = ezpath.from_hatch_boundary_path(boundary, ocs, elevation)
                points = [self.pt(v) for v in path.flattening(0.001 / self.scale)]
            ring = self.closed_ring(points)
            if len(ring) >= 4:
                rings.append(ring)
            else:
                self.unmapped["HATCH boundary (degenerate)"] += 1
        return rings

    def hatch(self, entity, layer):
        """One fill per outer boundary, with the boundaries directly inside it as
        its holes: a boundary inside an even number of others is an outer one."""
        rings = self.hatch_rings(entity)
        if not rings:
            raise Skip("no boundary")
        boxes = [box(r) for r in rings]

        def contains(i, j):  # ring i holds ring j
            bi, bj = boxes[i], boxes[j]
            if not (bi[0] <= bj[0] and bi[1] <= bj[1] and bj[2] <= bi[2] and bj[3] <= bi[3]):
                return False
            return inside(rings[j][0], rings[i]) or inside(
                [(rings[j][0][0] + rings[j][1][0]) / 2, (rings[j][0][1] + rings[j][1][1]) / 2], rings[i])

        holders = [[i for i in range(len(rings)) if i != j and contains(i, j)] for j in range(len(rings))]
        for j, ring in enumerate(rings):
            if len(holders[j]) % 2 == 1:
                continue
            holes = [rings[k] for k in range(len(rings))
                     if len(holders[k]) == len(holders[j]) + 1 and j in holders[k]]
            try:
                self.fill(layer, ring, holes)
            except Skip as why:
                self.unmapped["HATCH (%s)" % why] += 1


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: dxf_to_model.py DRAWING.dxf\n")
        return 2
    logging.disable(logging.WARNING)  # the last line on standard error is ours
    try:
        doc, _ = recover.readfile(sys.argv[1])
        converter = Converter(doc)
        for entity in doc.modelspace():
            converter.convert(entity)
    except Exception as error:
        sys.stderr.write(json.dumps({"error": "%s: %s" % (type(error).__name__, error)}, ensure_ascii=False) + "\n")
        return 1
    model = {"comment": "converted from a DXF drawing", "layers": converter.layer_list, "elements": converter.elements}
    sys.stdout.buffer.write(json.dumps(model, ensure_ascii=False, allow_nan=False).encode("utf-8"))
    sys.stdout.flush()
    counts = {"converted": converter.converted, "unmapped": converter.unmapped, "units": converter.units,
              "scale": converter.scale}
    sys.stderr.write(json.dumps(counts, ensure_ascii=False, sort_keys=True) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
