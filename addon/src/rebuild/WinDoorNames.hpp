// Door and window symbols and number texts read from a drawing, and their
// pairing into the openings the wall rebuild places. Codes and texts are the
// host's narrow text, compared byte for byte.
#pragma once

#include <string>

#include "ACAPinc.h"
#include "rebuild/RebuildSettings.hpp"

// One door or window symbol.
struct WinDoorShapeInfo {
    unsigned char kind = 0;  // 0 straight (a line or a two-point polyline), 1 leaf
    unsigned char twoLeaves = 0;
    unsigned char unequalLeaves = 0;
    API_Coord begin{};
    API_Coord end{};
    API_Coord anchor{};       // the point by which the symbol is found
    API_Coord secondPoint{};  // a point on the side the door swings to
    double size = 0.0;        // radius, length or width
    double beginAngle = 0.0;
    double endAngle = 0.0;
};

// One number text.
struct WinDoorNameInfo {
    API_Coord loc{};
    double angle = 0.0;
    std::string content;
    std::string code;  // empty until parsed
    double width = 0.0;
    double height = 0.0;
    bool sized = false;
};

// One door or window to place.
struct WinDoorInfo {
    std::string code;
    API_Coord position{};
    API_Coord secondPoint{};
    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;
    std::string text;
    bool twoLeaves = false;
    bool unequalLeaves = false;
};

// Symbols as each drawing element gives them.
WinDoorShapeInfo ShapeOfLine(const API_Coord& begin, const API_Coord& end);
WinDoorShapeInfo ShapeOfArc(const API_Coord& centre, double radius, double beginAngle, double endAngle);
// A polyline's first, second and last vertex; a two-point polyline is straight.
WinDoorShapeInfo ShapeOfPolyline(const GS::Array<API_Coord>& vertices);

// Keeps the texts whose code (the content before its first digit) is listed,
// with the code and the size filled: the two digits after the code are the
// width and the next two the height, in decimetres. A text without digits, or
// whose digits run short, is kept unsized (width 0, height 1.5).
void ParseWinDoorNames(const RebuildSettings& settings, GS::Array<WinDoorNameInfo>& texts);

// Joins leaf symbols that share an end into double-leaf symbols and rounds
// leaf sizes to 0.1; straight symbols pass through.
void JoinDoubleLeafArcs(GS::Array<WinDoorShapeInfo>& symbols);

// One opening per number text, at the symbol it labels; with no texts, one
// "DK" opening per symbol. Consumes both lists.
void MatchWinDoorNames(const RebuildSettings& settings, GS::Array<WinDoorInfo>& openings, GS::Array<WinDoorNameInfo>& texts,
                       GS::Array<WinDoorShapeInfo>& symbols);
