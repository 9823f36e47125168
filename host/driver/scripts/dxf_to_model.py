#!/usr/bin/python3
"""Converts a DXF drawing into the driver's model format, as the host imports
a 2D drawing: lines, arcs, circles (whole arcs), polylines (bulges as arc
angles), fills with their holes and texts with their anchors, on layers named
as in the drawing, in metres. Blocks are exploded with their transforms.

Usage: dxf_to_model.py [--readers=all|no-light|recovering] [--units=mm|cm|m|in|ft] [--] DRAWING.dxf

The model goes to standard output (UTF-8). The last line on standard error is
a JSON object: on success the reader that read the drawing ("reader" first:
"light", "plain" or "recovering"), the drawing's units and extent
("drawing": {"units", "from", "extent"}), the counts of the entities
converted, of those that could not be mapped (or that the reader removed),
by type, and of the texts and layer names whose undecodable bytes became
U+FFFD; on failure {"error": text}. Exit status 0 on success, 1 when the
file is no readable drawing or would make more than the bounds allow (see
dxfconvert/bounds.py), 2 on a bad command line, 3 when python3-ezdxf is
missing. --readers (for the tests) narrows the readers tried: all of them
(the default), all but the light reading, or the recovering reader alone;
each gives the same model or the same refusal. --units takes the drawing's
units as given, whatever its header says. After --, an argument is the
drawing's file, whatever it looks like (a file named --units=m.dxf).

The converter itself is the package dxfconvert beside this file.
"""
import os
import sys

# Run as `python3 -I`, which leaves this file's folder off the import path.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dxfconvert.cli import main  # noqa: E402

if __name__ == "__main__":
    status = main()
    # Freeing the drawing's objects one by one would take a good part of the
    # conversion's time again: the process ends with its outputs flushed,
    # without it.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(status)
