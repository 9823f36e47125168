#!/usr/bin/python3
"""The converter's readers agree: each drawing of drawings/reader_drawings.py
is converted three ways, as the converter chooses (the light reading, the
plain reading, the recovering reader, the first that vouches for the
drawing), without the light reading (the file's tags then split a few lines
at a time, as a large file's are a part at a time), and by the recovering
reader alone (the oracle). All three give the same model and the same
counts, or all refuse the drawing; no refusal names an exception (its
name and text), and a drawing whose name ends in reader_drawings.REFUSED
is refused by all three; those of drawings/damaged_cases.py give what it
says they must (a refusal with its message, elements, or the reader and
counts it names). A drawing that holds an entity anywhere (in its model
space, its layouts or its blocks, as its tags show) never becomes an empty
model without a word: nothing converted and nothing counted.
The conversions share one import of the converter, as a process
converting drawing after drawing would; each keeps its own state.

Usage: readers_agree.py CONVERTER [NAME-PART]: only the drawings whose name
holds NAME-PART, when given. Exit status 0 when they agree, 1 otherwise.
"""
import collections
import io
import json
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "drawings"))
import damaged_cases  # noqa: E402
import reader_drawings  # noqa: E402


def converted(converter, path, readers):
    """(exit status, model, summary as a dict) of the converter (its command
    line's main function) run on the drawing with --readers=`readers`."""
    saved = sys.stdout, sys.stderr
    out, err = io.TextIOWrapper(io.BytesIO(), encoding="utf-8"), io.StringIO()
    sys.stdout, sys.stderr = out, err
    try:
        status = converter(["--readers=" + readers, path])
    finally:
        sys.stdout, sys.stderr = saved
    out.flush()
    lines = err.getvalue().splitlines()
    return status, out.detach().getvalue(), json.loads(lines[-1]) if lines else None


def converter_of(script):
    """The main function of the converter whose entry point is `script` (its
    package beside it)."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(script)))
    from dxfconvert.cli import main

    return main


# A refusal that names an exception (the converter's last resort), not the drawing's fault.
EXCEPTION_NAMED = re.compile(r"^[A-Z]\w*(Error|Exception|Warning): ")


def disagreement(results, refused=False):
    """What the three conversions (all readers, no light reading, the recovering reader) disagree on, or None;
    `refused`: whether all must refuse it in the converter's own words."""
    oracle = results[-1]
    said = [r[2].get("error", "") if r[2] else "" for r in results]
    if any(EXCEPTION_NAMED.match(s) for s in said):
        return "refused in an exception's words: %s" % said
    if refused:
        if any(r[0] == 0 for r in results) or not all(said):
            return "not refused by all in the converter's own words: exit %s, %s" % ([r[0] for r in results], said)
    if oracle[0] != 0:
        if any(r[0] != oracle[0] for r in results):
            return "refused by the recovering reader (%s), not by all: exit %s" % (
                oracle[2], [r[0] for r in results])
        return None
    if oracle[2].get("reader") != "recovering":
        return "the recovering reader alone was not used: %s" % oracle[2]
    if results[1][2] and results[1][2].get("reader") == "light":
        return "the light reading was used without it"
    for name, (status, model, summary) in zip(("as chosen", "without the light reading"), results[:2]):
        if status != 0:
            return "%s: refused (%s), where the recovering reader converts it" % (name, summary)
        if model != oracle[1]:
            return "%s (%s): another model" % (name, summary.get("reader"))
        counts = dict(summary, reader=None), dict(oracle[2], reader=None)
        if counts[0] != counts[1]:
            return "%s (%s): other counts %s, not %s" % (name, summary.get("reader"), counts[0], counts[1])
    return None


def casts_disagree():
    """Whether the converter's table of how the reader casts values (which
    the fast readings read without it) is other than the reader's own."""
    from dxfconvert import tags
    from ezdxf.lldxf.types import BINARY_DATA, POINT_CODES, TYPE_TABLE

    return (tags.CASTS != {code: cast for code, cast in TYPE_TABLE.items() if code >= 0}
            or tags.POINT_CODES != POINT_CODES or tags.BINARY_CODES != BINARY_DATA)


def unexpected(expected, results):
    """How the three conversions part from what the drawing must give: a
    refusal with the `expected` message from each, (None) elements, or (a
    dict) a conversion as chosen whose summary holds the values `expected`
    (the reader that read it, the counts); None where they do not."""
    if expected is None:
        status, model, summary = results[-1]
        return None if status == 0 and summary["converted"] else "converted into no elements: %s" % summary
    if isinstance(expected, dict):
        status, model, summary = results[0]
        if status != 0:
            return "refused (%s), not read as %s" % (summary, expected)
        found = {key: summary.get(key) for key in expected}
        return None if found == expected else "read as %s, not %s" % (found, expected)
    errors = [summary.get("error") if summary else None for status, model, summary in results]
    return None if errors == [expected] * 3 else "refused with %s, not %r" % (errors, expected)


# The structures of a drawing's entities sections and blocks sections that
# are no entity: a block's head and end, and the parts of one that the
# reader links to the entity before them; and a layout's viewport, its
# frame onto the model space (no drawing).
NOT_ENTITIES = frozenset((b"BLOCK", b"ENDBLK", b"VERTEX", b"ATTRIB", b"SEQEND", b"VIEWPORT"))


def entities_held(data):
    """How many entities the file's tags hold in its entities and blocks
    sections (wherever they are: model space, layouts, blocks), counted
    from its lines without the converter or the reader; None for a file
    whose lines are not plainly pairs of a group code and a value."""
    lines = data.replace(b"\r\n", b"\n").split(b"\n")
    count, section = 0, None
    for k in range(0, len(lines) - 1, 2):
        try:
            code = int(lines[k])
        except ValueError:
            return None
        value = lines[k + 1].strip().upper()
        if code == 0 and value in (b"SECTION", b"ENDSEC", b"EOF"):
            section = value == b"SECTION" and k + 3 < len(lines) and lines[k + 3].strip().upper()
        elif code == 0 and section in (b"ENTITIES", b"BLOCKS") and value not in NOT_ENTITIES:
            count += 1
    return count


def empty_without_a_word(results, data):
    """Where a conversion made an empty model of a drawing that holds
    entities (see entities_held()), and counted nothing: what it said."""
    for status, model, summary in results:
        if status == 0 and not summary["converted"] and not summary["unmapped"] and entities_held(data):
            return "converted into an empty model without a word, of %d entities: %s" % (entities_held(data), summary)
    return None


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write("usage: readers_agree.py CONVERTER [NAME-PART]\n")
        return 2
    converter = converter_of(sys.argv[1])
    if casts_disagree():
        print("DISAGREE the converter's casts of values are not the reader's")
        return 1
    from dxfconvert import tags
    wanted = sys.argv[2] if len(sys.argv) == 3 else ""
    drawings = {name: data for name, data in reader_drawings.drawings().items() if wanted in name}
    failures, readers = [], collections.Counter()
    # The drawings that must be refused with a given message, or converted.
    expected = damaged_cases.expected()
    with tempfile.TemporaryDirectory(prefix="zarvo-readers-") as folder:
        path = os.path.join(folder, "drawing.dxf")
        for name, data in sorted(drawings.items()):
            with open(path, "wb") as f:
                f.write(data)
            results = [converted(converter, path, "all")]
            # Without the light reading, the file is split into its tags a
            # few lines at a time, as a large file is a part at a time.
            whole, tags.PART = tags.PART, 64
            results.append(converted(converter, path, "no-light"))
            tags.PART = whole
            results.append(converted(converter, path, "recovering"))
            readers[results[0][2].get("reader", "refused") if results[0][2] else "stopped"] += 1
            why = disagreement(results, name.endswith(reader_drawings.REFUSED))
            if why is None and results[0][2].get("reader") == "plain" and results[1][2].get("reader") != "plain":
                why = "split a few lines at a time, the plain reading left it to the recovering reader"
            if why is None and name in expected:
                why = unexpected(expected[name], results)
            if why is None:
                why = empty_without_a_word(results, data)
            if why is not None:
                failures.append("%s: %s" % (name, why))
    for failure in failures:
        print("DISAGREE " + failure)
    print("%d drawings, read by %s; %d disagree" % (len(drawings), dict(sorted(readers.items())), len(failures)))
    # The fast readers are tried on every family: a test where they never vouch would compare nothing.
    if not wanted and (readers["light"] < 20 or readers["plain"] < 20):
        print("too few drawings read by the fast readers")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
