"""The most one drawing may make, and what a part of it makes."""

# Nested blocks deeper than this are not exploded (and counted).
MAX_BLOCK_DEPTH = 32
# The most a drawing may make, inserts and array inserts multiplied out, each
# entity counted as what it becomes: elements (a hatch as its fills; the
# add-on's bound on the objects one run may place), the points of their
# polylines and fills (vertices and points along curves), and the characters
# of their texts.
MAX_ENTITIES = 1000000
MAX_POINTS = 5000000
MAX_CHARACTERS = 20000000
# The coarsest a curve is flattened, as a part of its size, where 1 mm is
# finer (a curve of over 1 km): its points then stop growing with its size.
CURVE_TOLERANCE = 1e-6


class Size:
    """What a part of a drawing becomes: elements, points of their polylines and
    fills, characters of their texts; and the inserts the reader makes on the
    way (one for each place of an array it walks, at every depth), each an
    entity too, which a block of nothing the import takes makes no fewer."""

    __slots__ = ("entities", "points", "characters", "inserts")

    def __init__(self, entities=0, points=0, characters=0, inserts=0):
        self.entities, self.points, self.characters, self.inserts = entities, points, characters, inserts

    def add(self, other, times=1):
        self.entities += times * other.entities
        self.points += times * other.points
        self.characters += times * other.characters
        self.inserts += times * other.inserts

    def plus(self, other, times=1):
        total = Size(self.entities, self.points, self.characters, self.inserts)
        total.add(other, times)
        return total

    def refusal(self, so_far=False):
        """Why a drawing of this size is not imported, or None; `so_far`: the
        size is of what was counted before the conversion was stopped, a part
        of the drawing's."""
        more = "at least " if so_far else ""
        for entities in (self.entities, self.inserts):
            if entities > MAX_ENTITIES:
                return "its blocks and array inserts would explode into %s%d entities, more than the %d imported at most" % (
                    more, entities, MAX_ENTITIES)
        if self.points > MAX_POINTS:
            return "its polylines and fills would hold %s%d points, more than the %d imported at most" % (
                more, self.points, MAX_POINTS)
        if self.characters > MAX_CHARACTERS:
            return "its texts would hold %s%d characters, more than the %d imported at most" % (
                more, self.characters, MAX_CHARACTERS)
        return None
