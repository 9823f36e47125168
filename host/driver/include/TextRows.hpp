// How wide a text is drawn, and the rows it is drawn in: the one rule the
// plan picture measures texts by, for their boxes and for wrapping them.
#pragma once

#include <string_view>
#include <vector>

namespace driver {

// A text's width in ems: a wide (CJK) character one em, any other 0.6.
double TextEms(std::string_view text);

// The rows a text is drawn in: its lines, split at its line breaks (\n,
// \r\n or \r). With a width (`ems` above 0), each line is wrapped as a CAD
// program wraps a text block's lines, into rows no wider than `ems` (by
// TextEms): at a run of spaces, or before or after a wide character; a word
// wider than the width is broken inside it. Spaces where a row is broken,
// or at a wrapped row's end, are left out of the rows; a row holds at
// least one character, so one wider than the width stands alone.
std::vector<std::string_view> TextRows(std::string_view text, double ems = 0.0);

}  // namespace driver
