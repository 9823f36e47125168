"""Hatch boundaries: which ring lies directly inside which."""
import bisect
import math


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


