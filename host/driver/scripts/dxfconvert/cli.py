"""The converter's command line: the model to standard output, the summary
(or the error) as the last line of standard error."""
import gc
import importlib.util
import json
import logging
import re
import sys

from .drawing import READER_CHOICES, READERS, convert_drawing
from .errors import Refused
from .model_text import model_text
from .recovering_reader import report_missing_reader
from .units import UNIT_OPTIONS, drawing_units

USAGE = "usage: dxf_to_model.py [--readers=all|no-light|recovering] [--units=mm|cm|m|in|ft] [--] DRAWING.dxf\n"


def options(args):
    """(readers, units option or None, the drawing's file) of the command
    line's arguments; None for a bad command line. Every argument after
    "--" is a file, whatever it looks like."""
    readers, units, files = READERS, None, []
    for k, arg in enumerate(args):
        if arg == "--":
            files += args[k + 1:]
            break
        if arg.startswith("--readers="):
            readers = READER_CHOICES.get(arg[len("--readers="):])
        elif arg.startswith("--units="):
            units = arg[len("--units="):]
            if units not in UNIT_OPTIONS:
                return None
        else:
            files.append(arg)
    if len(files) != 1 or readers is None:
        return None
    return readers, units, files[0]


# Where an error of the reader's says it stopped: the line, the entity's type.
ERROR_LINE = re.compile(r"\bline:? (\d+)")
ERROR_ENTITY = re.compile(r"\bin entity ([A-Z][A-Z0-9_]*)\(")


def refusal_of(error):
    """Why a drawing is refused where the reader (or the conversion)
    stopped at an error the converter does not foresee, in the converter's
    words: what the reader found (a structure it cannot mend, a value it
    does not take), where it tells the line or the entity's type; never the
    error's own words."""
    from ezdxf.lldxf import const

    said = str(error)
    line, entity = ERROR_LINE.search(said), ERROR_ENTITY.search(said)
    where = (" (a %s)" % entity.group(1) if entity else "") + (" near line %s" % line.group(1) if line else "")
    if isinstance(error, (const.DXFAppDataError, const.DXFXDataError)):
        return "no readable drawing: application or extended data%s is not well formed" % where
    if isinstance(error, const.DXFStructureError):
        return "no readable drawing: its tags%s are not well formed, and the reader cannot mend them" % where
    if isinstance(error, (const.DXFValueError, const.DXFTypeError)):
        return "no readable drawing: it holds a name or value%s that the reader does not take" % where
    return "no readable drawing: the reader stopped at a part of it%s that it cannot read" % where


def main(args=None):
    if importlib.util.find_spec("ezdxf") is None:
        report_missing_reader("No module named 'ezdxf'")
        return 3
    chosen = options(sys.argv[1:] if args is None else args)
    if chosen is None:
        sys.stderr.write(USAGE)
        return 2
    readers, units, filename = chosen
    logging.disable(logging.WARNING)  # the last line on standard error is ours
    # The converter makes many small objects and keeps most of them to the
    # end: the cycle collector runs less often (the cycles of exploded
    # entities are still collected).
    gc.set_threshold(100000, 20, 100)
    try:
        converter, reader = convert_drawing(filename, readers, UNIT_OPTIONS.get(units))
        text = model_text(converter.layer_list, converter.elements)
    except Refused as refusal:
        sys.stderr.write(json.dumps({"error": str(refusal)}, ensure_ascii=False) + "\n")
        return 1
    except Exception as error:  # said in the converter's words, never in the exception's
        sys.stderr.write(json.dumps({"error": refusal_of(error)}, ensure_ascii=False) + "\n")
        return 1
    finally:
        gc.unfreeze()  # what the reading kept out of the collector's sight (a caller may go on)
    sys.stdout.buffer.writelines(text)
    sys.stdout.flush()
    counts = {"converted": converter.converted, "unmapped": converter.unmapped, "undecodable": converter.undecodable,
              "units": converter.units, "scale": converter.scale}
    # The reader and the drawing's units and extent first, so that the driver
    # can take them out of the counts it logs.
    summary = '{"reader": %s, "drawing": %s, %s' % (
        json.dumps(reader), json.dumps(drawing_units(converter, units)),
        json.dumps(counts, ensure_ascii=False, sort_keys=True)[1:])
    sys.stderr.write(summary + "\n")
    return 0
