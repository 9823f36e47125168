#!/usr/bin/python3
"""Drawings with curves whose flattening would run away, for the readers to
agree on (see readers_agree.py) and for their outcome (see
runaways_bounded.py): splines, ellipses and hatch boundaries of arcs,
ellipses and splines whose size (measured by its square) is past the range
of numbers, in the model space and in blocks. Each drawing also holds one line.

drawings(): {name: the drawing's bytes}; outcomes(): {name: the curves'
unmapped counts every reading gives}.
"""
import ezdxf

from cad_saved_drawings import saved


def spline_drawing(points):
    """A drawing of one line and a cubic spline of the four control points
    `points` (the numbers as written), clamped, as a CAD program writes it."""
    tags = ["  0", "SPLINE", "  5", "101", "100", "AcDbEntity", "  8", "0", "100", "AcDbSpline", " 70", "8", " 71",
            "3", " 72", "8", " 73", "4", " 74", "0"]
    for knot in ("0", "0", "0", "0", "1", "1", "1", "1"):
        tags += [" 40", knot]
    for x, y in points:
        tags += [" 10", x, " 20", y, " 30", "0"]
    entities = "\n".join(tags) + "\n"
    return ("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  9\n$INSUNITS\n 70\n     6\n  0\nENDSEC\n"
            "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\n100\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
            " 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n" + entities + "  0\nENDSEC\n  0\nEOF\n").encode()


def written(add):
    """A drawing of one line and what add(doc, msp) adds, as ezdxf writes it."""
    ezdxf.options.write_fixed_meta_data_for_testing = True
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6
    msp = doc.modelspace()
    msp.add_line((0, 0), (1, 0))
    add(doc, msp)
    return saved(doc, crlf=False)


def hatch_of(edges):
    """add(doc, msp) of a hatch whose one boundary edges(path) draws."""
    def add(doc, msp):
        edges(msp.add_hatch().paths.add_edge_path())
    return add


def arc_edges(radius):
    def edges(path):
        path.add_line((0, 0), (1, 0))
        path.add_arc((1, radius), radius, -90, 90)
        path.add_line((1, 2 * radius), (0, 0))
    return edges


def ellipse_edge(major):
    return lambda path: path.add_ellipse((0, 0), (major, 0), 0.5)


def spline_edge(far):
    return lambda path: path.add_spline(control_points=[(0, 0), (far, 1), (2, far), (0, 0)],
                                        knot_values=[0, 0, 0, 0, 1, 1, 1, 1], degree=3)


def spline_in_block(far, scale, times):
    """A block of a spline reaching `far`, inserted `times` at `scale`."""
    def add(doc, msp):
        doc.blocks.new("CURVE").add_open_spline([(far, far), (1, 2), (3, 1), (4, 4)])
        for k in range(times):
            msp.add_blockref("CURVE", (10 * k, 0), dxfattribs={"xscale": scale, "yscale": scale, "zscale": scale})
    return add


def cases():
    """{name: (the drawing's bytes, the curves' unmapped counts)}."""
    spline, ellipse, hatch = "SPLINE (size not finite)", "ELLIPSE (size not finite)", "HATCH (size not finite)"
    return {
        "curve, a spline reaching 1e300": (spline_drawing((("1e300", "1e300"), ("1", "2"), ("3", "1"), ("4", "4"))),
                                           {spline: 1}),
        "curve, a spline reaching 1e160": (spline_drawing((("1e160", "1e160"), ("1", "2"), ("3", "1"), ("4", "4"))),
                                           {spline: 1}),
        "curve, a spline reaching 1e308 in y": (spline_drawing((("1", "1e308"), ("1", "2"), ("3", "1"), ("4", "4"))),
                                                {spline: 1}),
        "curve, an ellipse of major axis 1e200": (written(lambda doc, msp: msp.add_ellipse((0, 0), (1e200, 0), 0.5)),
                                                  {ellipse: 1}),
        # Its axis is of numbers, its length is not.
        "curve, an ellipse of major axis (1e154, 1e154)": (
            written(lambda doc, msp: msp.add_ellipse((0, 0), (1e154, 1e154), 0.5)), {ellipse: 1}),
        "curve, a hatch edge of an arc of radius 1e300": (written(hatch_of(arc_edges(1e300))), {hatch: 1}),
        "curve, a hatch edge of an ellipse of major axis 1e200": (written(hatch_of(ellipse_edge(1e200))), {hatch: 1}),
        "curve, a hatch edge of a spline reaching 1e160": (written(hatch_of(spline_edge(1e160))), {hatch: 1}),
        "curve, a block of a spline reaching 1e160, inserted twice": (written(spline_in_block(1e160, 1, 2)),
                                                                      {spline: 2}),
        "curve, a block of a spline reaching 1e150, inserted at a scale of 1e10": (
            written(spline_in_block(1e150, 1e10, 1)), {spline: 1}),
    }


def drawings():
    return {name: data for name, (data, _) in cases().items()}


def outcomes():
    return {name: unmapped for name, (_, unmapped) in cases().items()}
