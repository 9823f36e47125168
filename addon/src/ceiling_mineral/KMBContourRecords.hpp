// The outline of a ceiling object read back from its contour parameters for
// the explode: one record per vertex of the outline and of every hole, with
// the arc of the edge that starts there, and the outline as a polygon whose
// holes run opposite to it.
#pragma once

#include <vector>

#include "ACAPinc.h"

// The contour parameters as the object holds them (lengths relative to its position).
struct KMBContourParams {
    API_Coord position{0.0, 0.0};
    std::vector<double> point;  // x, y pairs
    Int32 totalPoint = 0;
    std::vector<double> holePoint;  // x, y pairs, each hole closed
    std::vector<double> holeP;      // 1, then the running count after each hole
    Int32 pends = 0;                // holes
    std::vector<double> polyAngle;  // radians
    std::vector<double> arcP;       // 1-based record positions
    Int32 totalArcp = 0;
};

struct KMBCoord_Index {
    double closing = 0.0;     // 1 on the last record of a contour
    double x = 0.0, y = 0.0;  // the vertex, plan coordinates
    double centreX = 0.0, centreY = 0.0;
    double startX = 0.0, startY = 0.0;
    double endX = 0.0, endY = 0.0;  // the next vertex; after a closing record the next contour's first, or (0, 0)
    double angle = 0.0;             // radians, signed; 0 straight
    double radius = 0.0;
};

// An arc of the records: the edge from record `begin` to the next (1-based).
struct KMBRecordArc {
    Int32 begin;
    double angle;
};

struct KMBContourRecords {
    std::vector<KMBCoord_Index> records;
    std::vector<Int32> closings;     // 1-based positions of the closing records
    std::vector<KMBRecordArc> arcs;  // the arcs that name a record
};

// The records of the outline and its holes. Counts are clamped to what the
// arrays hold: a missing row after the outline reads (0, 0); holes whose ends
// do not lie within the hole points, and arcs naming no record, are left out.
KMBContourRecords BuildKMBContourRecords(const KMBContourParams& params);

// The outline as contours: the outer one as recorded, each hole reversed when
// it runs the same way as the outer one (its arcs negated and moved along).
// Every contour ends by repeating its first vertex.
struct KMBOutline {
    std::vector<std::vector<API_Coord>> contours;
    // Per contour, the angle of the edge that starts at each vertex (radians, 0 straight).
    std::vector<std::vector<double>> sweeps;
};
KMBOutline MakeOutline(const KMBContourRecords& records);

// Whether the points run counter-clockwise (the closing edge included).
bool IsCounterClockwise(const std::vector<API_Coord>& points);
