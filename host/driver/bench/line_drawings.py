"""Writes drawings of lines alone, on which the converter's fast path must
cost no more than the recovering reader alone (see compare_readers.sh):

- version-12: N lines (50,000 by default) in a drawing of version 12
  (AC1009) as a CAD program saves it, which the fast readings leave to the
  recovering reader;
- over-the-bound: a drawing of 2010 as a CAD program saves it (CR LF line
  ends) holding N lines (1,600,000 by default, about 250 MB), more than the
  converter imports at most: refused once it has read them. Written a line
  at a time, its lines never all held.

The same arguments write the same bytes.

Usage: line_drawings.py [--lines=N] version-12|over-the-bound DRAWING.dxf
(prints the model space's entities)
"""
import io
import sys

import ezdxf

LINES = {"version-12": 50000, "over-the-bound": 1600000}
ezdxf.options.write_fixed_meta_data_for_testing = True


def version_12(count, filename):
    doc = ezdxf.new("R12")
    doc.header["$INSUNITS"] = 4
    doc.layers.add("WALL")
    msp = doc.modelspace()
    for k in range(count):
        x, y = 1000.0 * (k % 300), 1000.0 * (k // 300)
        msp.add_line((x, y), (x + 900.0, y + 300.0), dxfattribs={"layer": "WALL"})
    with open(filename, "wb") as out:
        text = io.StringIO()
        doc.write(text)
        out.write(text.getvalue().encode("cp1252"))


def over_the_bound(count, filename):
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 4
    doc.layers.add("WALL")
    msp = doc.modelspace()
    msp.add_line((0, 0), (1, 1), dxfattribs={"layer": "WALL"})  # the form of each line, as the drawing writes it
    text = io.StringIO()
    doc.write(text)
    text = text.getvalue()
    line = text.index("  0\nLINE\n")
    end = text.index("  0\nENDSEC\n", line)
    head, form, tail = text[:line], text[line:end], text[end:]
    handle = msp[0].dxf.handle
    # Handles above any the drawing holds, and the seed above them.
    first = int(doc.header["$HANDSEED"], 16) + 16
    seed = "%X" % (first + count)
    head = head.replace("$HANDSEED\n  5\n%s\n" % doc.header["$HANDSEED"], "$HANDSEED\n  5\n%s\n" % seed)
    form = form.replace("  5\n%s\n" % handle, "  5\n%X\n", 1)
    form = form.replace(" 10\n0.0\n 20\n0.0\n", " 10\n%.1f\n 20\n%.1f\n", 1)
    form = form.replace(" 11\n1.0\n 21\n1.0\n", " 11\n%.1f\n 21\n%.1f\n", 1)
    with open(filename, "wb") as out:
        out.write(head.replace("\n", "\r\n").encode("utf-8"))
        for k in range(count):
            x, y = 1000.0 * (k % 1000), 1000.0 * (k // 1000)
            out.write((form % (first + k, x, y, x + 900.0, y + 300.0)).replace("\n", "\r\n").encode("ascii"))
        out.write(tail.replace("\n", "\r\n").encode("utf-8"))


def main():
    args = sys.argv[1:]
    count = None
    if args and args[0].startswith("--lines="):
        count = int(args.pop(0)[len("--lines="):])
    if len(args) != 2 or args[0] not in LINES:
        sys.stderr.write("usage: line_drawings.py [--lines=N] version-12|over-the-bound DRAWING.dxf\n")
        return 2
    kind, filename = args
    count = LINES[kind] if count is None else count
    (version_12 if kind == "version-12" else over_the_bound)(count, filename)
    print(count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
