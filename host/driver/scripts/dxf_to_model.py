#!/usr/bin/python3
"""Converts a DXF drawing into the driver's model format, as the host imports
a 2D drawing: lines, arcs, circles (whole arcs), polylines (bulges as arc
angles), fills with their holes and texts with their anchors, on layers named
as in the drawing, in metres. Blocks are exploded with their transforms.

Usage: dxf_to_model.py DRAWING.dxf

The model goes to standard output (UTF-8). The last line on standard error is
a JSON object: on success the counts of the entities converted, of those that
could not be mapped (or that the reader removed), by type, and of the texts
and layer names whose undecodable bytes became U+FFFD; on failure
{"error": text}. Exit status 0 on success, 1 when the file is no readable
drawing or its blocks would explode into more than MAX_ENTITIES entities, 2 on
a bad command line, 3 when python3-ezdxf is missing.
"""
import bisect
import json
import logging
import math
import sys
from collections import Counter

try:
    import ezdxf
    from ezdxf import path as ezpath
    from ezdxf import recover, upright
    from ezdxf.audit import Auditor
    from ezdxf.entities import DXFGraphic
    from ezdxf.lldxf import const
    from ezdxf.math import OCS, BoundingBox, Vec3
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
# The most entities a drawing may explode into, inserts and array inserts
# multiplied out: the add-on's bound on the objects one run may place.
MAX_ENTITIES = 1000000
# The coarsest a curve is flattened, as a part of its size (where 1 mm is finer).
CURVE_TOLERANCE = 1e-9


class Skip(Exception):
    """An entity that cannot be mapped; the text names why, for the counts."""


class Refused(Exception):
    """A drawing that is not imported; the text says why."""


def drawing_encoding(tags):
    """The encoding of a drawing's texts, from its raw tags: UTF-8 for a
    drawing of 2007 or later whatever $DWGCODEPAGE says or omits, else the code
    page $DWGCODEPAGE names (1252 when it names none)."""
    codepage = version = wanted = None
    for code, value in tags:
        if code == 9:
            wanted = value
        elif code == 3 and wanted == b"$DWGCODEPAGE":
            codepage, wanted = value.decode(const.DEFAULT_ENCODING), None
        elif code == 1 and wanted == b"$ACADVER":
            version, wanted = value.decode(const.DEFAULT_ENCODING).strip(), None
        if version is not None and (version >= const.DXF2007 or codepage is not None):
            break
    if version is not None and version >= const.DXF2007:
        return "utf8"
    return ezdxf.tools.codepage.toencoding(codepage) if codepage else const.DEFAULT_ENCODING


class RemovalCounter(Auditor):
    """The reader's auditor, counting the drawing's entities it removes (an
    insert naming a missing block, a spline without points, ...) by type."""

    def __init__(self, doc):
        super().__init__(doc)
        self.removed_entities = {}

    def trash(self, entity):
        if entity is not None and entity.is_alive and isinstance(entity, DXFGraphic):
            self.removed_entities[id(entity)] = entity.dxftype()
        super().trash(entity)

    def removed(self):
        return Counter(self.removed_entities.values())


def read_drawing(filename):
    """The drawing and its reader's auditor; Refused when the file is empty."""
    with open(filename, "rb") as f:
        while True:
            chunk = f.read(1 << 16)
            if not chunk:
                raise Refused("no readable drawing: the file is empty")
            if chunk.strip():
                break
    # The reader's own choices are replaced: it reads a drawing of 2007 or later
    # without $DWGCODEPAGE in code page 1252, and drops removed entities unseen.
    recover.detect_encoding = drawing_encoding
    recover.Auditor = RemovalCounter
    return recover.readfile(filename)


def exploded_count(doc):
    """The number of entities the model space explodes into, inserts and array
    inserts multiplied out as convert() explodes them, counted without
    exploding anything (each block once per depth it is reached at)."""
    per_block = {}

    def count(entities, depth):
        total = 0
        for entity in entities:
            block = entity.block() if entity.dxftype() == "INSERT" and depth < MAX_BLOCK_DEPTH else None
            if block is None:
                total += 1
                continue
            key = (block.name, depth + 1)
            if key not in per_block:
                per_block[key] = count(block, depth + 1)
            total += max(1, entity.mcount) * (per_block[key] + len(entity.attribs))
        return total

    return count(doc.modelspace(), 0)


def without_surrogates(text):
    """The text with each character that is no Unicode scalar (an undecodable
    byte kept by the reader, a lone surrogate) as U+FFFD."""
    return "".join("\ufffd" if 0xD800 <= ord(c) <= 0xDFFF else c for c in text)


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


def ring_parents(rings):
    """The ring each closed ring lies directly inside (None for one inside no
    other), for rings that do not cross, in O(n log n) of their edges.

    A vertical line swept from left to right holds the edges it crosses
    (x1 <= x < x2; upright edges are never crossed), ordered by their height at
    the line. For each ring, the first edge of another ring above its lowest
    leftmost vertex tells where it lies: inside that ring when the edge is on
    its upper side (its inside below the edge), else beside it, in that ring's
    parent. Crossing rings give some answer, never a loop."""
    x1, y1, x2, y2, slope, owner, upper = [], [], [], [], [], [], []
    events = []  # (x, 0 remove / 1 insert edge / 2 ring's query, edge or ring)
    lows = [min(ring, key=lambda p: (p[0], p[1])) for ring in rings]  # each ring's lowest leftmost vertex
    for r, ring in enumerate(rings):
        area = ring_area(ring)
        for a, b in zip(ring, ring[1:]):
            if a[0] == b[0]:
                continue
            left, right = (a, b) if a[0] < b[0] else (b, a)
            e = len(x1)
            x1.append(left[0]), y1.append(left[1]), x2.append(right[0]), y2.append(right[1])
            slope.append((right[1] - left[1]) / (right[0] - left[0]))
            owner.append(r)
            # Inside on the left of each edge of a counter-clockwise ring: below one that runs leftwards.
            upper.append(area != 0 and (area > 0) == (b[0] < a[0]))
            events.append((left[0], 1, e))
            events.append((right[0], 0, e))
        events.append((lows[r][0], 2, r))
    events.sort(key=lambda event: (event[0], event[1]))

    at = 0.0  # the sweep line's x

    def height(e):
        if at == x1[e]:
            return y1[e]
        if at == x2[e]:
            return y2[e]
        return y1[e] + (at - x1[e]) * slope[e]

    def key(e):
        return height(e), slope[e]

    crossed = []  # edges, lowest first
    above = [None] * len(rings)  # (the edge above each ring's query point)
    for at, kind, item in events:
        if kind == 1:
            bisect.insort(crossed, item, key=key)
        elif kind == 0:
            y = y2[item]
            tolerance = 1e-9 * (1.0 + abs(y))
            i = bisect.bisect_left(crossed, (y - tolerance, -math.inf), key=key)
            while i < len(crossed) and crossed[i] != item and height(crossed[i]) <= y + tolerance:
                i += 1
            if i < len(crossed) and crossed[i] == item:
                del crossed[i]
            else:  # out of order where rings cross
                crossed.remove(item)
        else:
            i = bisect.bisect_right(crossed, (lows[item][1], math.inf), key=key)
            while i < len(crossed) and owner[crossed[i]] == item:
                i += 1
            if i < len(crossed):
                above[item] = crossed[i]

    # A ring beside another lies in that one's parent; rings that cross may
    # point at each other in a loop, which is cut.
    parents = [None] * len(rings)
    resolved = [False] * len(rings)
    for r in range(len(rings)):
        path, on_path = [], set()
        while not resolved[r] and r not in on_path:
            e = above[r]
            if e is None or upper[e]:
                parents[r], resolved[r] = (None if e is None else owner[e]), True
            else:
                path.append(r)
                on_path.add(r)
                r = owner[e]
        for k in reversed(path):
            if not resolved[k]:
                parents[k], resolved[k] = (parents[owner[above[k]]] if resolved[owner[above[k]]] else None), True
    done = [False] * len(rings)
    for r in range(len(rings)):  # a ring never lies in itself, however far up
        path, on_path = [], set()
        while r is not None and not done[r]:
            path.append(r)
            on_path.add(r)
            if parents[r] in on_path:
                parents[r] = None
            r = parents[r]
        for k in path:
            done[k] = True
    return parents


class Converter:
    def __init__(self, doc):
        self.doc = doc
        self.units = doc.header.get("$INSUNITS", 0)
        self.scale = UNIT_SCALE.get(self.units, 0.001)
        self.elements = []
        self.converted = Counter()
        self.unmapped = Counter()
        self.undecodable = Counter()
        self.layers = {}
        self.layer_list = [{"index": 1, "name": "ARCHICAD 图层"}]
        self.layer_names = {"ARCHICAD 图层"}
        for layer in doc.layers:
            self.layer_of(layer.dxf.name, layer)

    def decoded(self, kind, text):
        """The text as written to the model, undecodable bytes replaced and counted."""
        try:
            text.encode("utf-8")
            return text
        except UnicodeEncodeError:
            self.undecodable[kind] += 1
            return without_surrogates(text)

    def layer_of(self, name, layer=None):
        if name not in self.layers:
            # Names are unique in the host: one that its undecodable bytes (or the
            # host's own layer) already took is told apart by a number.
            shown = unique = self.decoded("LAYER", name)
            number = 2
            while unique in self.layer_names:
                unique, number = "%s (%d)" % (shown, number), number + 1
            self.layer_names.add(unique)
            record = {"index": len(self.layer_list) + 1, "name": unique}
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

    def flattened(self, curve, size):
        """Points along a curve (an entity or a path) of the given size in drawing
        units: 1 mm from it at most, or CURVE_TOLERANCE of its size where that
        is more (a curve of over 1,000 km): tens of thousands of points at most."""
        return [self.pt(v) for v in curve.flattening(max(0.001 / self.scale, size * CURVE_TOLERANCE))]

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
            # An array insert is walked, one insert at a time.
            for insert in entity.multi_insert() if entity.mcount > 1 else (entity,):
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
            if kind == "ELLIPSE":
                size = 2 * Vec3(entity.dxf.major_axis).magnitude
            else:
                size = BoundingBox(list(entity.control_points) + list(entity.fit_points)).size.magnitude
            self.polyline(layer, self.flattened(entity, size), False)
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
                     size=entity.dxf.get("height", 2.5) * self.scale * 1000, anchor=anchor,
                     content=self.decoded(kind, entity.plain_text()))
        elif kind == "MTEXT":
            self.add("text", layer, loc=self.pt(entity.dxf.insert), angle=math.radians(entity.get_rotation()),
                     size=entity.dxf.get("char_height", 2.5) * self.scale * 1000,
                     anchor=MTEXT_ANCHORS.get(entity.dxf.get("attachment_point", 1), 1),
                     content=self.decoded(kind, entity.plain_text()))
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
                points = self.flattened(path, BoundingBox(path.control_vertices()).size.magnitude)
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
                self.fill(layer, ring, holes[j])
            except Skip as why:
                self.unmapped["HATCH (%s)" % why] += 1


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: dxf_to_model.py DRAWING.dxf\n")
        return 2
    logging.disable(logging.WARNING)  # the last line on standard error is ours
    try:
        doc, auditor = read_drawing(sys.argv[1])
        entities = exploded_count(doc)
        if entities > MAX_ENTITIES:
            raise Refused("its blocks and array inserts would explode into %d entities, more than the %d imported at most"
                          % (entities, MAX_ENTITIES))
        converter = Converter(doc)
        for entity in doc.modelspace():
            converter.convert(entity)
        for kind, count in auditor.removed().items():
            converter.unmapped["%s (removed by the reader)" % kind] += count
        model = {"comment": "converted from a DXF drawing", "layers": converter.layer_list,
                 "elements": converter.elements}
        text = json.dumps(model, ensure_ascii=False, allow_nan=False).encode("utf-8")
    except Refused as refusal:
        sys.stderr.write(json.dumps({"error": str(refusal)}, ensure_ascii=False) + "\n")
        return 1
    except Exception as error:
        sys.stderr.write(json.dumps({"error": "%s: %s" % (type(error).__name__, error)}, ensure_ascii=False) + "\n")
        return 1
    sys.stdout.buffer.write(text)
    sys.stdout.flush()
    counts = {"converted": converter.converted, "unmapped": converter.unmapped, "undecodable": converter.undecodable,
              "units": converter.units, "scale": converter.scale}
    sys.stderr.write(json.dumps(counts, ensure_ascii=False, sort_keys=True) + "\n")
    return 0

if __name__ == "__main__":
    sys.exit(main())
