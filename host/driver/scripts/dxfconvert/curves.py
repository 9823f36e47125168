"""Curves flattened as the reader flattens them, in less time: an ellipse's
points worked out with plain numbers in place of the reader's vectors, by
the same operations in the same order (so the same points, to the last
bit), several times faster."""
import math

# The most halvings of an ellipse's segment: far more than numbers can tell
# apart (its end points meet first); past it the distances are not numbers,
# and the flattening ends as the reader's recursion ends.
MAX_HALVINGS = 200


class FlatEllipse:
    """An ELLIPSE entity of the reader's, flattened as its flattening()
    flattens it: at least 8 segments over its span, each halved while the
    curve's point halfway along it is `distance` or more from the chord.
    Each segment's halving is bounded by the curve's own size: a point's
    distance from a chord is at most the segment's span squared times the
    major radius over 8, so that a segment stops at a span of
    sqrt(8 * distance / major radius): a distance of a fixed part of the
    size makes a fixed count of points at most, however large the curve."""

    __slots__ = ("entity",)

    def __init__(self, entity):
        self.entity = entity

    def flattening(self, distance, segments=8):
        tool = self.entity.construction_tool()
        x_axis, y_axis = tool.major_axis.normalize(), tool.minor_axis.normalize()
        radius_x = tool.major_axis.magnitude
        radius_y = radius_x * tool.ratio
        ax, ay, az = x_axis.x, x_axis.y, x_axis.z
        bx, by, bz = y_axis.x, y_axis.y, y_axis.z
        cx, cy, cz = tool.center.x, tool.center.y, tool.center.z
        cos, sin, isclose = math.cos, math.sin, math.isclose

        def vertex(param):
            a, b = cos(param) * radius_x, sin(param) * radius_y
            return (cx + ax * a) + bx * b, (cy + ay * a) + by * b, (cz + az * a) + bz * b

        def distance_from_chord(point, start, end):
            """The reader's distance_point_line_3d()."""
            sx, sy, sz = start
            ex, ey, ez = end
            if (isclose(sx, ex, rel_tol=1e-9, abs_tol=1e-12) and isclose(sy, ey, rel_tol=1e-9, abs_tol=1e-12)
                    and isclose(sz, ez, rel_tol=1e-9, abs_tol=1e-12)):
                raise ZeroDivisionError("Not a line.")
            v1x, v1y, v1z = point[0] - sx, point[1] - sy, point[2] - sz
            dx, dy, dz = ex - sx, ey - sy, ez - sz
            unit = 1.0 / (dx * dx + dy * dy + dz * dz) ** 0.5
            ux, uy, uz = dx * unit, dy * unit, dz * unit
            along = ux * v1x + uy * v1y + uz * v1z
            v2x, v2y, v2z = ux * along, uy * along, uz * along
            diff = (v1x * v1x + v1y * v1y + v1z * v1z) - (v2x * v2x + v2y * v2y + v2z * v2z)
            return 0.0 if diff <= 0.0 else math.sqrt(diff)

        delta = tool.param_span / segments
        if delta == 0.0:
            return
        param = tool.start_param % math.tau
        end_param = math.tau if isclose(tool.end_param, math.tau) else tool.end_param % math.tau
        if isclose(param, end_param):
            return
        if param > end_param:
            end_param += math.tau
        start_point = vertex(param)
        yield start_point
        while param < end_param:
            next_param = param + delta
            if isclose(next_param, end_param):
                next_param = end_param
            end_point = vertex(next_param)
            # The segment halved first half first, as the reader's recursion halves it.
            stack = [(start_point, end_point, param, next_param, 0)]
            while stack:
                start, end, start_at, end_at, halvings = stack.pop()
                mid_at = (start_at + end_at) * 0.5
                mid = vertex(mid_at)
                if distance_from_chord(mid, start, end) < distance:
                    yield end
                elif halvings >= MAX_HALVINGS:
                    raise RecursionError("the ellipse's flattening does not end")
                else:
                    stack.append((mid, end, mid_at, end_at, halvings + 1))
                    stack.append((start, mid, start_at, mid_at, halvings + 1))
            param = next_param
            start_point = end_point
