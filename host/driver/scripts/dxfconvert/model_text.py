"""The model file the driver reads, written from a conversion's layers and elements."""
import json

# Elements encoded at a time.
MODEL_SLICE = 2000


def model_text(layers, elements):
    """The model file's text, as UTF-8 pieces: what json.dumps() writes of
    {"comment", "layers", "elements"}, the elements encoded a slice at a time
    (never the whole text as one string)."""
    dumps = json.JSONEncoder(ensure_ascii=False, allow_nan=False).encode
    text = [('{"comment": "converted from a DXF drawing", "layers": %s, "elements": [' % dumps(layers)).encode("utf-8")]
    for at in range(0, len(elements), MODEL_SLICE):
        part = dumps(elements[at:at + MODEL_SLICE])[1:-1]
        text.append((", " + part if at else part).encode("utf-8"))
    text.append(b"]}")
    return text
