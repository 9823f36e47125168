#!/usr/bin/python3
"""Converts a DXF drawing into the driver's model format, as the host imports
a 2D drawing: lines, arcs, circles, polylines (bulges as arc angles), fills
with their holes and texts with their anchors, on layers named as in the
drawing, in metres. Blocks are exploded with their transforms.

Usage: dxf_to_model.py DRAWING.dxf  (the model on standard output; a JSON line
of counts on standard error: the entities converted and those it could not
map, by type).
"""
import json
import math
import sys
from collections import Counter

import ezdxf
from ezdxf import recover
from ezdxf.math import Vec3

UNIT_SCALE = {0: 0.001, 1: 0.0254, 2: 0.3048, 4: 0.001, 5: 0.01, 6: 1.0, 14: 0.1}

# The host's text anchors: 1 left top, 2 middle top, 3 right top, 4 centre,
# 5 left middle, 6 right middle, 7 left bottom, 8 middle bottom, 9 right bottom.
ANCHORS = {("L", "T"): 1, ("M", "T"): 2, ("R", "T"): 3, ("M", "M"): 4, ("L", "M"): 5, ("R", "M"): 6,
           ("L", "B"): 7, ("M", "B"): 8, ("R", "B"): 9}
MTEXT_ANCHORS = {1: 1, 2: 2, 3: 3, 4: 5, 5: 4, 6: 6, 7: 7, 8: 8, 9: 9}


class Converter:
    def __init__(self, doc):
        self.doc = doc
        units = doc.header.get("$INSUNITS", 0)
        self.scale = UNIT_SCALE.get(units, 0.001)
        self.layers = {}
        self.layer_list = [{"index": 1, "name": "ARCHICAD 图层"}]
        for layer in doc.layers:
            self.layer_of(layer.dxf.name, layer)
        self.elements = []
        self.converted = Counter()
        self.unmapped = Counter()

    def layer_of(self, name, layer=None):
        if name not in self.layers:
            index = len(self.layer_list) + 1
            self.layers[name] = index
            record = {"index": index, "name": name}
            if layer is not None:
                if layer.is_off() or layer.is_frozen():
                    record["hidden"] = True
                if layer.is_locked():
                    record["locked"] = True
            self.layer_list.append(record)
        return self.layers[name]

    def pt(self, v):
        return [round(v[0] * self.scale, 9), round(v[1] * self.scale, 9)]

    def add(self, kind, layer, **fields):
        element = {"type": kind, "layer": self.layer_of(layer)}
        element.update(fields)
        self.elements.append(element)
        self.converted[kind] += 1

    def polyline(self, layer, points, closed, kind="polyline"):
        if len(points) < 2:
            self.unmapped["degenerate " + kind] += 1
            return
        contour = [p for p in points]
        if closed and contour[0][:2] != contour[-1][:2]:
            contour.append(contour[0][:2])
        if kind == "fill" and len(contour) < 4:
            self.unmapped["degenerate fill"] += 1
            return
        self.add(kind, layer, contours=[contour])

    def bulge_points(self, vertices, closed):
        """(x, y, bulge) vertices as [x, y, arc angle] with the arc of the edge to the next vertex."""
        out = []
        for i, (x, y, bulge) in enumerate(vertices):
            p = self.pt((x, y))
            last = i == len(vertices) - 1
            if bulge and (closed or not last):
                p.append(4.0 * math.atan(bulge))
            out.append(p)
        return out

    def text_anchor(self, entity):
        halign = entity.dxf.get("halign", 0)
        valign = entity.dxf.get("valign", 0)
        if halign == 4:
            return 4, entity.dxf.get("align_point", entity.dxf.insert)
        h = {0: "L", 1: "M", 2: "R", 3: "L", 5: "L"}.get(halign, "L")
        v = {0: "B", 1: "B", 2: "M", 3: "T"}.get(valign, "B")
        position = entity.dxf.insert if halign in (0, 3, 5) and valign == 0 else entity.dxf.get("align_point", entity.dxf.insert)
        return ANCHORS[(h, v)], position

    def convert(self, entity, layer_override=None):
        kind = entity.dxftype()
        layer = entity.dxf.get("layer", "0")
        if layer == "0" and layer_override:
            layer = layer_override
        if kind == "INSERT":
            try:
                for child in entity.virtual_entities():
                    self.convert(child, layer)
            except Exception:
                self.unmapped["INSERT (not exploded)"] += 1
            for attrib in entity.attribs:
                self.convert(attrib, layer)
            return
        if entity.dxf.hasattr("extrusion") and Vec3(entity.dxf.extrusion).z < 0 and kind in ("ARC", "CIRCLE"):
            from ezdxf import upright
            upright.upright(entity)
        if kind == "LINE":
            self.add("line", layer, begC=self.pt(entity.dxf.start), endC=self.pt(entity.dxf.end))
        elif kind == "ARC":
            self.add("arc", layer, origC=self.pt(entity.dxf.center), r=entity.dxf.radius * self.scale,
                     begAng=math.radians(entity.dxf.start_angle), endAng=math.radians(entity.dxf.end_angle))
        elif kind == "CIRCLE":
            self.add("circle", layer, origC=self.pt(entity.dxf.center), r=entity.dxf.radius * self.scale,
                     begAng=0.0, endAng=2 * math.pi, whole=True)
        elif kind == "LWPOLYLINE":
            vertices = [(x, y, b) for x, y, _, _, b in entity.get_points("xyseb")]
            self.polyline(layer, self.bulge_points(vertices, entity.closed), entity.closed)
        elif kind == "POLYLINE" and entity.is_2d_polyline:
            vertices = [(v.dxf.location[0], v.dxf.location[1], v.dxf.get("bulge", 0)) for v in entity.vertices]
            self.polyline(layer, self.bulge_points(vertices, entity.is_closed), entity.is_closed)
        elif kind in ("ELLIPSE", "SPLINE") or (kind == "POLYLINE"):
            try:
                points = [self.pt(v) for v in entity.flattening(0.001 / self.scale)] if kind != "POLYLINE" else \
                    [self.pt(v.dxf.location) for v in entity.vertices]
                self.polyline(layer, points, False)
            except Exception:
                self.unmapped[kind] += 1
        elif kind == "HATCH":
            self.hatch(entity, layer)
        elif kind == "SOLID":
            corners = [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.vtx3, entity.dxf.vtx2]
            self.polyline(layer, [self.pt(c) for c in corners], True, "fill")
        elif kind in ("TEXT", "ATTRIB"):
            anchor, position = self.text_anchor(entity)
            self.add("text", layer, loc=self.pt(position), angle=math.radians(entity.dxf.get("rotation", 0)),
                     size=entity.dxf.get("height", 2.5) * self.scale * 1000, anchor=anchor, content=entity.plain_text())
        elif kind == "MTEXT":
            self.add("text", layer, loc=self.pt(entity.dxf.insert), angle=math.radians(entity.dxf.get("rotation", 0)),
                     size=entity.dxf.get("char_height", 2.5) * self.scale * 1000,
                     anchor=MTEXT_ANCHORS.get(entity.dxf.get("attachment_point", 1), 1), content=entity.plain_text())
        else:
            self.unmapped[kind] += 1

    def hatch(self, entity, layer):
        contours = []
        for path in entity.paths:
            points = []
            if path.type == 1 or hasattr(path, "vertices"):  # a polyline path
                vertices = [(v[0], v[1], v[2] if len(v) > 2 else 0) for v in path.vertices]
                points = self.bulge_points(vertices, True)
            else:
                for edge in path.edges:
                    if edge.type == "LineEdge":
                        points.append(self.pt(edge.start))
                    else:
                        try:
                            from ezdxf import path as ezpath
                            approximated = list(ezpath.from_hatch_edge_path(path).flattening(0.001 / self.scale))
                            points = [self.pt(v) for v in approximated]
                            break
                        except Exception:
                            self.unmapped["hatch edge " + str(edge.type)] += 1
            if len(points) >= 3:
                if points[0][:2] != points[-1][:2]:
                    points.append(points[0][:2])
                outer = bool(path.path_type_flags & 1) or bool(path.path_type_flags & 16)
                contours.append((not outer, points))
        if not contours:
            self.unmapped["empty HATCH"] += 1
            return
        contours.sort(key=lambda c: c[0])
        self.add("fill", layer, contours=[c[1] for c in contours])


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: dxf_to_model.py DRAWING.dxf\n")
        return 2
    try:
        doc, auditor = recover.readfile(sys.argv[1])
    except (IOError, ezdxf.DXFStructureError) as error:
        sys.stderr.write(json.dumps({"error": str(error)}) + "\n")
        return 1
    converter = Converter(doc)
    for entity in doc.modelspace():
        converter.convert(entity)
    model = {"comment": "converted from a DXF drawing", "layers": converter.layer_list, "elements": converter.elements}
    sys.stdout.write(json.dumps(model, ensure_ascii=False))
    sys.stderr.write(json.dumps({"converted": converter.converted, "unmapped": converter.unmapped,
                                 "scale": converter.scale}, ensure_ascii=False) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
