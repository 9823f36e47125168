"""The DXF converter: a drawing as the host imports it, as the driver's
model file (see cli for the command line).

A drawing is read by the first of three readings that vouches for it
(drawing), each giving what the recovering reader gives:
- light_reader: the whole file read without the recovering reader, where it
  is a header, layer tables and plain entities (entity_readers) only;
- plain_reader: the model space's plain entities read straight from the
  tags, the rest through the recovering reader, less the blocks nothing
  names (unused_blocks);
- recovering_reader: ezdxf's recovering reader alone.
vouch holds every rule by which a fast reading may take a drawing, versions
the rule of a drawing's version and text encoding that all share. The
Converter (converter) makes the elements, one step per kind; the recovering
reader's entities are converted by reader_entities and inserts exploded by
inserts, within the bounds (bounds).
"""
