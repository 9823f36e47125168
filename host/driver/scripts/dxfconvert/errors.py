"""What a conversion may say of an entity or of the whole drawing."""


class Skip(Exception):
    """An entity that cannot be mapped; the text names why, for the counts."""


class Refused(Exception):
    """A drawing that is not imported; the text says why."""


class Unvouched(Exception):
    """A drawing that a fast reading cannot read as the recovering reader
    would: it is left to the next reader."""
