// What the explode of a mineral-wool ceiling places, computed from the
// object's values alone: the side, carrying, minor and main keels with their
// hangers, and the panel grid's cells. The explode command places the result.
#pragma once

#include <string>
#include <vector>

#include "ACAPinc.h"
#include "ceiling_mineral/KMBCellContours.hpp"
#include "ceiling_mineral/KMBContourRecords.hpp"

// The object's values that the explode reads (lengths metres, angles radians,
// "numbers" kept as stored reals).
struct KMBExplodeValues {
    API_Coord position{0.0, 0.0};
    double level = 0.0;
    double defaultMinX = 0.0, defaultMinY = 0.0, xLgMax = 0.0, yLgMax = 0.0, mMinX = 0.0, mMinY = 0.0;
    double xGap = 0.0, yGap = 0.0;
    std::vector<double> typePanel;  // cell kinds, column c and row r at c x panelRows + r
    Int32 panelColumns = 0, panelRows = 0;
    std::vector<GS::UniString> customNames;  // in storage order, empty ones included
    double typeKmb = 0.0, type1 = 0.0;
    double panelMat = 0.0, cMat = 0.0, sMat = 0.0;
    double panelGap = 0.0, hfkTh = 0.0, cfkTh = 0.0, cfH = 0.0, cfG = 0.0;
    double typeLG = 0.0, ddType = 0.0, lgGap = 0.0, dgL = 0.0, lgH = 0.0, djGap = 0.0;
    double czlgType = 0.0, czlgType1 = 0.0, zlgType = 0.0, clgType = 0.0, blgType = 0.0;
    double zlgMat = 0.0, blgMat = 0.0, clgMat = 0.0, czlgMat = 0.0, hangerMat = 0.0;
};

// The entries of the explode's layer dialog.
enum class KMBLayerKind { MainKeel, CarryingKeel, MinorKeel, SideKeel, Panel, Hanger, DTHanger };

namespace KMBExplodePart {
constexpr const char* Panel = "矿棉板面板(API)";
constexpr const char* Lamp = "面灯(API)";
constexpr const char* SupplyOutlet = "出风口(API)";
constexpr const char* ReturnOutlet = "回风口(API)";
constexpr const char* OuterSideKeel = "外边龙骨";
constexpr const char* InnerSideKeel = "内边龙骨";
constexpr const char* CarryingKeel = "承载龙骨(API)";
constexpr const char* CarryingKeelAcross = "承载龙骨1(API)";
constexpr const char* Hanger = "吊件(API)";
constexpr const char* DTHanger = "DT-吊件(API)";
constexpr const char* MinorKeel = "次龙骨(API)";
constexpr const char* MainKeel = "主龙骨(API)";
}  // namespace KMBExplodePart

// The explode parts' shape parameters, which the plan picture reads back.
namespace KMBExplodeParam {
// A panel cell's outline: its points and their count, its arcs' start points
// and angles and their count.
constexpr const char* CellX = "dx";
constexpr const char* CellY = "dy";
constexpr const char* CellCount = "pnum";
constexpr const char* ArcStarts = "parc";
constexpr const char* ArcAngles = "alpha";
constexpr const char* ArcCount = "narc";
// A main or minor keel from its start to its end along its own y axis; a
// carrying keel's length.
constexpr const char* KeelStart = "x_1";
constexpr const char* KeelEnd = "x_2";
constexpr const char* Length = "length";
// A side keel's path from element 1: its points, each edge's bend, and the
// count of its edges.
constexpr const char* PathX = "x";
constexpr const char* PathY = "y";
constexpr const char* PathAngles = "angle";
constexpr const char* PathCount = "numbersofpoint";
}  // namespace KMBExplodeParam

// One object to place.
struct KMBPlacement {
    GS::UniString part;
    API_Coord pos{0.0, 0.0};
    double angle = 0.0;
    KMBLayerKind layer = KMBLayerKind::Panel;
    double level = 0.0;  // absolute: the source level plus the kind's lift
    bool sized = false;  // custom panels: the A and B sizes below
    double a = 0.0, b = 0.0;
    API_AttributeIndex material = 0;  // the object's material override; 0 keeps the default
    std::vector<std::pair<const char*, double>> reals;
    std::vector<std::pair<const char*, std::vector<double>>> arrays;
};

// The values the keel stage works with.
struct KMBKeelSettings {
    bool vertical = false;  // "type_LG" 1: carrying lines x = const
    double module = 0.0;
    double hangerHeight = 0.0;
    double carryingAngle = 0.0;
    double hangerSpacing = 0.0;
    Int32 carryingShape = 0, carryingProfile = 0;
    double lineSpacing = 0.0;
    double hangerAngle = 0.0;
    double keelHeight = 0.0;
    Int32 hangerType = 0, dtHangerType = 0;
    double hangerLift = 0.0;
    double minorType = 0.0, mainType = 0.0, sideType = 0.0;
};
KMBKeelSettings MakeKMBKeelSettings(const KMBExplodeValues& values);

// The message that refuses values the explode cannot lay (a module, carrying
// or hanger spacing of 0 or less, or values that are not finite); empty when
// they are sound.
std::string CheckKMBExplodeValues(const KMBExplodeValues& values);

// The number of panel grid cells, the end columns and rows included.
double KMBPanelCellCount(const KMBExplodeValues& values);

// The side keels, carrying keels with their hangers and DT hangers, minor and
// main keels, in placing order. Keel pieces of no length, and pieces whose
// middle lies outside the outline, are left out; a piece along an edge of the
// outline belongs to it.
void LayKMBKeels(const KMBContourRecords& records, const KMBExplodeValues& values, std::vector<KMBPlacement>& out);

// One cell of the panel grid.
struct KMBPanelCell {
    Int32 column = 0, row = 0;
    double x = 0.0, y = 0.0;  // lower-left corner, with the 0.004 shift
    double width = 0.0, height = 0.0;
    Int32 kind = 0;      // 1..4 the parts, 6 and above a custom panel; 0 nothing
    GS::UniString part;  // the part it places; empty for nothing
};
// The cells row by row from the bottom, each row from the left, with what
// they place. A cell beyond the stored kinds holds a plain panel; a kind
// that names no part (0, negative, 5, a custom index past the names) holds nothing.
std::vector<KMBPanelCell> KMBPanelCells(const KMBExplodeValues& values);

// The panel, lamp or outlet for one piece of a cell: its outline (vertices,
// and arcs as start index, angle and centre), the ceiling's panel values.
struct KMBCellPiece {
    std::vector<API_Coord> vertices;
    std::vector<Int32> arcStarts;   // 1-based
    std::vector<double> arcAngles;  // radians
};
KMBPlacement KMBPanelPlacement(const KMBPanelCell& cell, const KMBCellPiece& piece, const KMBExplodeValues& values);
// A custom panel for a cell, standing at the piece's first vertex.
KMBPlacement KMBCustomPanelPlacement(const KMBPanelCell& cell, const KMBCellPiece& piece, const KMBExplodeValues& values);

// Whether the point lies inside the outline (even-odd over its contours, arcs
// included) or on one of its edges, within the point tolerance on every side.
bool IsInsideKMBOutline(const KMBOutline& outline, const API_Coord& point);

// The same test for many points: the contours as rings of points (an arc in
// 32 chords) with their extents, built once; a point on an edge is inside.
class KMBOutlineRings {
public:
    explicit KMBOutlineRings(const KMBOutline& outline);
    bool Contains(const API_Coord& point) const;

private:
    struct Ring {
        std::vector<API_Coord> contour;
        std::vector<double> sweeps;
        KMBBox edges;  // where a point on the contour's edges can be
        std::vector<API_Coord> points;
        double yMin = 0.0, yMax = 0.0, xMax = 0.0;
    };
    std::vector<Ring> rings;
};

// A bound of the objects the explode would place: the grid's cells twice,
// and the keels and hangers along every carrying, minor and main line, each
// line as long as the grid or the stored outline, whichever reaches farther.
double KMBExplodeObjectEstimate(const KMBExplodeValues& values, const KMBContourRecords& records);
// A box around the stored outline, arcs included; false when it has no records.
bool KMBRecordsBox(const KMBContourRecords& records, API_Coord& min, API_Coord& max);
