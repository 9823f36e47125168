#!/usr/bin/python3
"""Exploding inserts gives the model that the reader's own exploded copies
give: the converter places a block's lines, arcs, circles and light
polylines without copies and shares the transforms of their planes between
inserts, and each is compared with the converter doing neither (the
oracle). The drawing holds blocks of those (bulges, widths, elevations,
whole-circle arcs, attribute definitions) and of texts and lines with their
own planes, in the plan's plane, upturned and tilted, inserted at many turns
(signed zeros included), mirrored, scaled unevenly (heights too), upturned,
tilted, in arrays and nested. Each conversion runs in a fresh process, as
the driver runs it.

Usage: exploded_inserts_agree.py CONVERTER. Exit status 0 when the two
models and their counts are the same, 1 otherwise.
"""
import os
import subprocess
import sys
import tempfile

import ezdxf

# The converter, exploding every insert into the reader's copies with the
# reader's own transforms when asked.
RUN = """
import os, sys
converter, drawing, plainly = sys.argv[1], sys.argv[2], sys.argv[3] == "plainly"
sys.path.insert(0, os.path.dirname(os.path.abspath(converter)))
from dxfconvert import cli, inserts, recovering_reader
if not plainly:
    recovering_reader.share_plane_transforms = lambda: None
    inserts.explode_plainly = lambda converter, insert, layer: False
sys.exit(cli.main([drawing]))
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
    chair = doc.blocks.new("CHAIR")
    chair.add_lwpolyline([(-250, -250, 5, 8, 0), (250, -250, 0, 0, 0.4), (250, 250, 0, 0, 0), (-250, 250, 0, 0, -0.3)],
                         format="xyseb", close=True, dxfattribs={"layer": "FURN", "elevation": 30})
    chair.add_arc((0, 0), 250, 0, 180)
    chair.add_arc((0, 0), 120, -30, 330)  # a whole circle's span
    chair.add_arc((0, 0), 100, 300, 60, dxfattribs={"extrusion": (0, 0, -1)})
    chair.add_circle((0, 0), 30, dxfattribs={"layer": "FURN"})
    chair.add_line((0, 0), (0, 100), dxfattribs={"layer": "FURN"})
    chair.add_attdef("SEAT", (0, 0), dxfattribs={"height": 50})
    upturned = doc.blocks.new("UPTURNED")
    upturned.add_lwpolyline([(0, 0), (100, 0), (100, 50)], dxfattribs={"extrusion": (0, 0, -1)})
    upturned.add_line((0, 0), (10, 10), dxfattribs={"extrusion": (0, 0, -1)})
    upturned.add_arc((5, 5), 20, 10, 80)
    nested = doc.blocks.new("PAIR")
    nested.add_blockref("DOOR", (0, 0))
    nested.add_blockref("DOOR", (2000, 0), dxfattribs={"rotation": 180, "xscale": -1})
    nested.add_arc((1000, 0), 100, 200, 340)
    msp = doc.modelspace()
    x = 0
    for rotation in (0.0, -0.0, 90, 180, 270, -90, 30, 45.5, 359.99, 720):
        for xscale, yscale in ((1, 1), (-1, 1), (1, -1), (-1, -1), (2.5, 2.5), (2, 1), (1e-3, 1e-3)):
            for name in ("DOOR", "CHAIR", "UPTURNED"):
                msp.add_blockref(name, (x, 1000), dxfattribs={"rotation": rotation, "xscale": xscale, "yscale": yscale,
                                                              "layer": "ROOM"})
                msp.add_blockref(name, (x, 5000), dxfattribs={"rotation": rotation, "xscale": xscale, "yscale": yscale})
            x += 3000
    for extrusion in ((0, 0, -1), (0, 1, 0), (0.6, 0, 0.8)):
        for rotation in (0, 90, 33):
            for zscale in (1, 3):
                for name in ("DOOR", "CHAIR"):
                    msp.add_blockref(name, (x, 0), dxfattribs={"rotation": rotation, "extrusion": extrusion,
                                                               "zscale": zscale})
                x += 3000
    chairs = msp.add_blockref("CHAIR", (0, 60000), dxfattribs={"rotation": 45})
    chairs.grid(size=(2, 5), spacing=(800, 900))
    msp.add_blockref("CHAIR", (0, 70000)).add_auto_attribs({"SEAT": "12"})
    array = msp.add_blockref("PAIR", (0, 20000), dxfattribs={"rotation": 90})
    array.grid(size=(3, 4), spacing=(2500, 4500))
    msp.add_blockref("PAIR", (0, 40000), dxfattribs={"rotation": 0.0, "xscale": -1})
    msp.add_blockref("PAIR", (9000, 40000), dxfattribs={"rotation": -0.0, "xscale": -1})
    return doc


def converted(converter, path, plainly):
    run = subprocess.run([sys.executable, "-I", "-c", RUN, converter, path, "plainly" if plainly else "copies"],
                         capture_output=True)
    return run.returncode, run.stdout, run.stderr.decode("utf-8", "replace").strip().splitlines()[-1:]


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: exploded_inserts_agree.py CONVERTER\n")
        return 2
    converter = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="zarvo-inserts-") as folder:
        path = os.path.join(folder, "inserts.dxf")
        drawing().saveas(path)
        plainly, copies = converted(converter, path, True), converted(converter, path, False)
    print("plainly: exit %d, %s" % (plainly[0], plainly[2]))
    print("copies:  exit %d, %s" % (copies[0], copies[2]))
    if plainly[0] != 0 or b'"arc"' not in plainly[1]:
        print("the drawing was not converted")
        return 1
    if plainly != copies:
        print("DISAGREE: the models or counts differ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
