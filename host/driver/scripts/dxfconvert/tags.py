"""A DXF file's tags as group codes and raw values, and where its structures
(sections, entities, table records, ...) start and end."""
from itertools import chain

# How the recovering reader casts a tag's value, by its group code: a real
# or an integer (the values of other codes are texts); the group codes of
# points' x (y under code + 10, maybe z under code + 20), and of binary data.
CASTS = dict.fromkeys(chain(range(10, 60), range(110, 150), range(210, 240), range(460, 470), range(1010, 1060)),
                      float)
CASTS.update(dict.fromkeys(chain(range(60, 80), range(90, 100), range(160, 180), range(270, 300), range(370, 390),
                                 range(400, 410), range(420, 430), range(440, 460), range(1060, 1072)), int))
POINT_CODES = frozenset(chain(range(10, 19), range(110, 113), range(210, 214), range(1010, 1014)))
BINARY_CODES = frozenset(chain(range(310, 320), (1004,)))


def hexadecimal(value):
    """A handle's value as the reader reads it where it wants one: a hexadecimal number."""
    return int(value, 16)


# The bytes of a file split into lines at a time: the lines of group codes
# become numbers a part at a time, never all held at once.
PART = 1 << 22


def file_tags(data):
    """The group codes and raw values of the file's tags, as the recovering
    reader's loader yields them: comments dropped, up to EOF."""
    # CR LF line ends throughout: split at them (each value's one CR goes),
    # without a copy of the file.
    crlf = b"\r" in data and b"\r\r" not in data and data.count(b"\n") == data.count(b"\r\n")
    end = b"\r\n" if crlf else b"\n"
    codes, values, code = [], [], None  # code: the line of a code whose value is in the next part
    at = 0
    while at < len(data):
        to = data.find(end, at + PART)
        to = len(data) if to < 0 else to + len(end)
        lines = data[at:to].split(end)
        at = to
        if lines[-1] == b"":
            lines.pop()
        if code is not None:
            lines.insert(0, code)
        code = lines.pop() if len(lines) % 2 else None
        codes += map(int, lines[0::2])
        values += lines[1::2]
        del lines  # the code lines, as bytes
    if code is not None:  # a group code without a value ends the tags
        int(code)
    if crlf:
        if values and values[-1].endswith(b"\r"):  # the last line, without a line end
            values[-1] = values[-1].rstrip(b"\r")
    elif b"\r" in data:
        values = [v.rstrip(b"\r") for v in values]
    if 999 in codes:
        kept = [k for k, code in enumerate(codes) if code != 999]
        codes, values = [codes[k] for k in kept], [values[k] for k in kept]
    end = 0
    while True:
        try:
            end = values.index(b"EOF", end) + 1
        except ValueError:
            break
        if codes[end - 1] == 0:
            del codes[end:], values[end:]
            break
    return codes, values


def tag_lines(codes, values, begin, end):
    """Tags as the file's lines."""
    if begin >= end:
        return b""
    lines = [b""] * (2 * (end - begin) + 1)
    lines[0:-1:2] = map(b"%d".__mod__, codes[begin:end])
    lines[1::2] = values[begin:end]
    return b"\n".join(lines)


def sections_named(codes, values, starts, sections, name, exactly=False):
    """The sections (by their structures' numbers, of `sections`) whose name
    is `name`: written in any case and with spaces around it, or `exactly`
    as `name`."""
    def named(value):
        return value == name if exactly else value.strip().upper() == name

    return [i for i in sections if starts[i] + 1 < len(codes) and codes[starts[i] + 1] == 2
            and named(values[starts[i] + 1])]


def structure_end(codes, starts, i):
    """Where the tags of structure i (starting at starts[i]) end."""
    return starts[i + 1] if i + 1 < len(starts) else len(codes)
