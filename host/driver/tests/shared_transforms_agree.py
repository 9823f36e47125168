#!/usr/bin/python3
"""Exploding inserts gives the same model whether the converter shares the
transforms of the entities' planes between inserts or not (the reader's own
transforms, worked out for every entity, are the oracle): a drawing of
blocks of arcs, circles, lines, light polylines and texts in the plan's
plane, upturned and tilted, inserted at many turns (signed zeros included),
mirrored, scaled unevenly (heights too), upturned, tilted, in arrays and
nested. Each
conversion runs in a fresh process, as the driver runs it.

Usage: shared_transforms_agree.py CONVERTER. Exit status 0 when the two
models and their counts are the same, 1 otherwise.
"""
import os
import subprocess
import sys
import tempfile

import ezdxf

# The converter, with its sharing of plane transforms left out when asked.
RUN = """
import runpy, sys
converter, drawing, shared = sys.argv[1], sys.argv[2], sys.argv[3] == "shared"
module = runpy.run_path(converter, run_name="dxf_to_model")
if not shared:
    module["share_plane_transforms"].__code__ = (lambda: None).__code__
sys.argv = [converter, drawing]
sys.exit(module["main"]())
"""


def drawing():
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    door = doc.blocks.new("DOOR")
    door.add_line((0, 0), (0, 900))
    door.add_arc((0, 0), 900, 0, 90)
    door.add_arc((450, 0), 450, 0, 180)  # a half circle: its angles worked out another way
    door.add_circle((100, 100), 50)
    door.add_arc((0, 0), 300, 10, 100, dxfattribs={"extrusion": (0, 0, -1)})
    door.add_circle((200, 0), 40, dxfattribs={"extrusion": (0, 0, -1)})
    door.add_lwpolyline([(0, 0, 0, 0, 0.5), (300, 0, 0, 0, 0), (300, 200, 0, 0, -1)], format="xyseb",
                        dxfattribs={"const_width": 10})
    door.add_text("D", dxfattribs={"height": 100, "rotation": 15}).set_placement((50, 50))
    door.add_text("T", dxfattribs={"height": 100, "extrusion": (0.6, 0, 0.8)}).set_placement((500, 50, 20))
    nested = doc.blocks.new("PAIR")
    nested.add_blockref("DOOR", (0, 0))
    nested.add_blockref("DOOR", (2000, 0), dxfattribs={"rotation": 180, "xscale": -1})
    nested.add_arc((1000, 0), 100, 200, 340)
    msp = doc.modelspace()
    x = 0
    for rotation in (0.0, -0.0, 90, 180, 270, -90, 30, 45.5, 359.99, 720):
        for xscale, yscale in ((1, 1), (-1, 1), (1, -1), (-1, -1), (2.5, 2.5), (2, 1), (1e-3, 1e-3)):
            msp.add_blockref("DOOR", (x, 1000), dxfattribs={"rotation": rotation, "xscale": xscale, "yscale": yscale})
            msp.add_blockref("DOOR", (x, 5000), dxfattribs={"rotation": rotation, "xscale": xscale, "yscale": yscale})
            x += 3000
    for extrusion in ((0, 0, -1), (0, 1, 0), (0.6, 0, 0.8)):
        for rotation in (0, 90, 33):
            for zscale in (1, 3):
                msp.add_blockref("DOOR", (x, 0), dxfattribs={"rotation": rotation, "extrusion": extrusion,
                                                             "zscale": zscale})
                x += 3000
    array = msp.add_blockref("PAIR", (0, 20000), dxfattribs={"rotation": 90})
    array.grid(size=(3, 4), spacing=(2500, 4500))
    msp.add_blockref("PAIR", (0, 40000), dxfattribs={"rotation": 0.0, "xscale": -1})
    msp.add_blockref("PAIR", (9000, 40000), dxfattribs={"rotation": -0.0, "xscale": -1})
    return doc


def converted(converter, path, shared):
    run = subprocess.run([sys.executable, "-I", "-c", RUN, converter, path, "shared" if shared else "own"],
                         capture_output=True)
    return run.returncode, run.stdout, run.stderr.decode("utf-8", "replace").strip().splitlines()[-1:]


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: shared_transforms_agree.py CONVERTER\n")
        return 2
    converter = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="zarvo-transforms-") as folder:
        path = os.path.join(folder, "inserts.dxf")
        drawing().saveas(path)
        shared, own = converted(converter, path, True), converted(converter, path, False)
    print("shared: exit %d, %s" % (shared[0], shared[2]))
    print("own:    exit %d, %s" % (own[0], own[2]))
    if shared[0] != 0 or b'"arc"' not in shared[1]:
        print("the drawing was not converted")
        return 1
    if shared != own:
        print("DISAGREE: the models or counts differ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
