"""The converter's command line: the model to standard output, the summary
(or the error) as the last line of standard error."""
import gc
import importlib.util
import json
import logging
import sys

from .drawing import READER_CHOICES, READERS, convert_drawing, paper_space_entities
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
        converter, auditor, reader = convert_drawing(filename, readers, UNIT_OPTIONS.get(units))
        refusal = converter.size.refusal()
        if refusal:
            raise Refused(refusal)
        removed = auditor.removed()
        if not (converter.elements or converter.unmapped or converter.undecodable or removed):
            elsewhere = paper_space_entities(converter.doc)
            if elsewhere:
                raise Refused("nothing in the model space: the drawing's %d entities are all in paper space (its "
                              "layouts), which is not imported" % elsewhere)
        for kind, count in removed.items():
            converter.unmapped["%s (removed by the reader)" % kind] += count
        text = model_text(converter.layer_list, converter.elements)
    except Refused as refusal:
        sys.stderr.write(json.dumps({"error": str(refusal)}, ensure_ascii=False) + "\n")
        return 1
    except Exception as error:
        sys.stderr.write(json.dumps({"error": "%s: %s" % (type(error).__name__, error)}, ensure_ascii=False) + "\n")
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
