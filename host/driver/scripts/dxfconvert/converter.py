"""The conversion of one drawing: its entities converted in order into the
host's elements on its layers, in metres, with the counts of what was
converted and of what could not be mapped, and what the drawing makes
measured against the bounds. Each kind of element is made by one step here,
whichever reading read its entity."""
import math
from collections import Counter
from itertools import islice

from .bounds import MAX_CHARACTERS, MAX_ENTITIES, MAX_POINTS, CURVE_TOLERANCE, Size
from .errors import Refused, Skip
from .text import DEFAULT_HEIGHT, text_anchor, without_surrogates
from .units import header_scale

# Numbers from this one on are whole numbers (2**52).
WHOLE = 4503599627370496.0


def finite(fields):
    """Whether every number of an element's fields (numbers, points, contours
    of points) is finite: each times 0 is 0, or NaN for one that is not."""
    total = 0.0
    for value in fields.values():
        kind = type(value)
        if kind is float:
            total += value * 0.0
        elif kind is list:
            for item in value:
                if type(item) is list:
                    for point in item:
                        if type(point) is list:
                            for number in point:
                                total += number * 0.0
                        else:
                            total += point * 0.0
                else:
                    total += item * 0.0
    return total == 0.0


class Converter:
    """One conversion's state: the elements made so far, the layers, the
    counts, and what the drawing makes (converted so far, then, once past a
    bound, measured without converting, so that a refusal names the whole
    of it). `doc`: the drawing as read (its header, layers and blocks);
    `modelspace`: all of its model space's entities; `scale`: metres per
    drawing unit where the header's units are not taken."""

    def __init__(self, doc, modelspace, scale=None):
        self.doc = doc
        self.modelspace = modelspace
        self.units = doc.header.get("$INSUNITS", 0)
        self.scale = header_scale(self.units) if scale is None else scale
        self.elements = []
        self.converted = Counter()
        self.unmapped = Counter()
        self.undecodable = Counter()
        self.layers = {}
        self.layer_list = [{"index": 1, "name": "ARCHICAD 图层"}]
        self.layer_names = {"ARCHICAD 图层"}
        self.size = self.drawing_size = Size()  # what is measured: the drawing's, or a block's (see inserts)
        self.measuring = False
        self.measured_blocks = {}  # (name, depth): Size
        self.plain_blocks = {}  # name: whether its inserts are exploded without copies
        self.reach_scales = None  # (name, depth): the largest scale a block is drawn at, once an insert asks
        self.curve_scale = 1.0  # the scale of the block measured
        self.flattened_points = 0  # points along curves made so far, measuring included
        for layer in doc.layers:
            self.layer_of(layer.dxf.name, layer)

    def count_unmapped(self, what):
        if not self.measuring:
            self.unmapped[what] += 1

    def decoded(self, kind, text):
        """The text as written to the model, undecodable bytes replaced and counted."""
        if self.measuring:
            return text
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
        # In metres to the nanometre: a number past 2**52 is a whole number
        # already, given back as it is (as round() gives it, without working
        # out its hundred digits).
        x, y = v[0] * self.scale, v[1] * self.scale
        return [round(x, 9) if -WHOLE < x < WHOLE else x, round(y, 9) if -WHOLE < y < WHOLE else y]

    def add(self, kind, layer, **fields):
        if not finite(fields):
            raise Skip("not finite")
        size = self.size
        size.entities += 1
        contours = fields.get("contours")
        if contours is not None:
            size.points += sum(map(len, contours))
        content = fields.get("content")
        if content is not None:
            size.characters += len(content)
        if self.measuring:
            return
        if size.entities > MAX_ENTITIES or size.points > MAX_POINTS or size.characters > MAX_CHARACTERS:
            self.measuring = True  # the rest is only measured
            return
        element = {"type": kind, "layer": self.layers[layer] if layer in self.layers else self.layer_of(layer)}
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
        is more (a curve of over 1 km), which bounds its points whatever its
        size (an ellipse: a few thousand at most, see curves.FlatEllipse). A
        curve of a block being measured is taken at the largest scale the
        block is drawn at. A curve whose size or tolerance is not finite (a
        size measured by its square, as the flattening measures distances,
        past the range of numbers) is not flattened, and counted."""
        if not math.isfinite(size):
            raise Skip("size not finite")
        tolerance = max(0.001 / (self.scale * self.curve_scale), size * CURVE_TOLERANCE)
        if not math.isfinite(tolerance):
            raise Skip("tolerance not finite")
        # Once the drawing (or the block measured, which it draws at least
        # once) is past a bound, its refusal is certain: it is refused then,
        # saying what was counted so far, without flattening the rest.
        for measured in (self.drawing_size, self.size):
            refusal = measured.refusal(so_far=True)
            if refusal:
                raise Refused(refusal)
        # Every point made here is in the model at least once (twice when a
        # block is measured, then exploded): a curve past the bound, or all of
        # them past twice the bound, is refused as soon as it gets there,
        # without making the rest.
        limit = min(MAX_POINTS, 2 * MAX_POINTS - self.flattened_points)
        points = [self.pt(v) for v in islice(curve.flattening(tolerance), limit + 1)]
        self.flattened_points += len(points)
        if len(points) > limit:
            raise Refused("its polylines and fills would hold more than the %d points imported at most" % MAX_POINTS)
        return points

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

    def line(self, layer, start, end):
        self.add("line", layer, begC=self.pt(start), endC=self.pt(end))

    def arc(self, layer, plan, center, radius, start=None, end=None):
        """An arc from the start to the end angle (degrees); a whole circle without them."""
        if not plan:
            raise Skip("not in the plan")
        centre, r = self.pt(center), radius * self.scale
        if start is None:
            self.add("arc", layer, origC=centre, r=r, begAng=0.0, endAng=2 * math.pi, whole=True)
        else:
            self.add("arc", layer, origC=centre, r=r, begAng=math.radians(start), endAng=math.radians(end))

    def light_polyline(self, layer, plan, points, closed):
        """A light polyline of (x, y, bulge) points (a sequence)."""
        if not plan:
            raise Skip("not in the plan")
        self.polyline(layer, self.bulge_points(points, closed), closed)

    def text(self, kind, layer, content, height, at, angle, anchor, width=None):
        """A text (of any kind: TEXT, ATTRIB, MTEXT) of its plain content, at
        the point `at`, turned by `angle` (radians), of the given height
        (drawing units; None: DEFAULT_HEIGHT) and anchor. `width`: an MTEXT's
        reference width (drawing units), at which the picture wraps its
        lines; one not above 0 (or none) wraps nothing and is not written."""
        if height is None:
            height = DEFAULT_HEIGHT
        fields = {"loc": self.pt(at), "angle": angle, "size": height * self.scale * 1000}
        # In millimetres, as the size (a millimetre drawing's width as written).
        wrap = width * (self.scale * 1000) if width is not None and width > 0 else None
        if wrap is not None and math.isfinite(wrap):
            fields["width"] = wrap
        fields.update(anchor=anchor, content=self.decoded(kind, content))
        self.add("text", layer, **fields)

    def aligned_text(self, kind, layer, content, height, rotation, halign, valign, insert, align_point, placed=None):
        """A one-line text of the given alignment (see text_anchor()) and
        rotation (degrees; see text()). `placed(position, rotation)`: the
        plan's point and angle (radians) of a text in a frame of its own; None
        for a text in the plan's."""
        anchor, position = text_anchor(halign, valign, insert, align_point)
        if placed is None:
            turn = math.radians(rotation)
            at, angle = position, math.atan2(math.sin(turn), math.cos(turn))
        else:
            at, angle = placed(position, rotation)
        self.text(kind, layer, content, height, at, angle, anchor)

    def convert_plain(self, entity):
        """A Plain entity read straight from the file, converted as convert() converts it."""
        self.guarded(entity.kind, self.convert_plain_entity, entity)

    def convert_plain_entity(self, entity):
        kind, values = entity.kind, entity.values
        layer = values.get(8, "0")
        if kind == "LINE":
            self.line(layer, values[10], values[11])
        elif kind == "ARC":
            self.arc(layer, True, values[10], values[40], values[50], values[51])
        elif kind == "CIRCLE":
            self.arc(layer, True, values[10], values[40])
        elif kind == "LWPOLYLINE":
            self.light_polyline(layer, True, entity.vertices, bool(values.get(70, 0) & 1))
        else:  # TEXT, its content as the reader shows it
            insert = values[10]
            self.aligned_text(kind, layer, values.get(1, ""), values.get(40), values.get(50, 0), values.get(72, 0),
                              values.get(73, 0), insert, values.get(11, insert))

    def convert(self, entity, layer_override=None, depth=0):
        """An entity of the recovering reader's (or one of its blocks'), converted."""
        from .reader_entities import convert_entity

        kind = entity.dxftype()
        self.guarded(kind, convert_entity, self, entity, kind, layer_override, depth)

    def guarded(self, kind, convert, *args):
        """One entity's conversion: what cannot be mapped is counted, and one broken entity never stops the import."""
        try:
            convert(*args)
        except Skip as why:
            self.count_unmapped("%s (%s)" % (kind, why) if str(why) else kind)
        except Refused:
            raise
        except Exception as error:
            self.count_unmapped("%s (%s)" % (kind, type(error).__name__))
