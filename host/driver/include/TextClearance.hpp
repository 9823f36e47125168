// Texts kept off the round marks of other elements: a text that covers such
// a mark, with its halo, moves to the nearest of a few places near its own
// that is clear of every mark of the others and of every other text (with
// their halos), and stays where no such place is near, or where it is not
// known to cover a mark.
#pragma once

#include <cstddef>
#include <vector>

#include "BoxCells.hpp"
#include "HeadlessHost.hpp"

namespace driver {

// A text as placed, in its own frame about its anchor (along its direction
// dx, dy, and up across it).
struct TextPlace {
    API_Coord at{};  // its anchor: where it moves to, when it does
    double dx = 1.0, dy = 0.0;
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;  // its characters' box
    double font = 0.0;                                        // its characters' height
    double line = 0.0;                                        // one row to the next, across it
    double halo = 0.0;                                        // its halo round its characters
    double pad = 0.0;                                         // its halo and the air it keeps from a mark
    double room = 0.0;  // a segment's text: the segment's length, over which it stays on its side of the line
    bool movable = false;
    std::size_t of = 0;     // its element
    std::size_t index = 0;  // its place among its element's texts
};

// A round mark: a circle of the mark layer, its radius to its stroke's outer edge.
struct RoundMark {
    API_Coord at{};
    double radius = 0.0;
    std::size_t of = 0;
};

// How many places a text tries beside its own, the nearest first: steps of
// a quarter of an em along it (longer along a long one) and whole rows
// across it, up to four rows each way (a segment's text, up only).
constexpr std::size_t MaxTextPlaces = 64;

// Moves each movable text that covers a mark of another element (with its
// pad), as above; each text in turn, the texts moved before it where they
// moved to. Marks and texts are looked up in cells `cell` wide (about a
// text's height) over `area` (where they lie), each place within a bound
// (BoxCells): a place where more lies near than that bound is not clear,
// and a text whose own place is such a place, with no mark found under it,
// stays.
void KeepTextsOffMarks(std::vector<TextPlace>& texts, const std::vector<RoundMark>& marks, const CellBox& area, double cell);

}  // namespace driver
