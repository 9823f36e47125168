// One level of a ceiling run as its steps see it: the working copies of the
// level's regions, its elevation and its row box; and what the keel layout
// hands on to the clips, hangers and links.
#pragma once

#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "ceiling_gypsum/CeilingPlan.hpp"

struct CeilingLevel {
    USize k = 0;                                            // level index
    USize count = 1;                                        // number of levels
    double zk = 0.0;                                        // elevation, metres
    FlatContourList keelRegion;                             // minor and cross rows
    FlatContourList boardRegion;                            // boards
    FlatContourList mainKeelRegion;                         // main rows
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;  // row box

    bool IsFirst() const { return k == 0; }
    bool HasNestedLevel() const { return k + 1 < count; }
};

// The keel rows of a level. A segment list holds one row's points; its
// consecutive pairs are the keel segments. The GUID lists keep one entry per
// main keel segment, in order, null where no keel was placed.
struct KeelRows {
    GS::Array<GS::Array<API_Coord>> minorKeelLines;
    GS::Array<GS::Array<API_Coord>> troughMinorKeelLines;
    GS::Array<GS::Array<API_Coord>> mainKeelLines;
    GS::Array<GS::Array<API_Coord>> troughMainKeelLines;
    GS::Array<API_Guid> mainKeelGuids;
    GS::Array<API_Guid> troughMainKeelGuids;
    KEELELEMENTINDEXANDVALUES mainRecord;
    KEELELEMENTINDEXANDVALUES minorRecord;
};

// The level's boards (faceOn is checked by the caller).
void LayLevelBoards(BoardCeilingJob& job, const CeilingPlan& plan, CeilingLevel& level, const Bone& settings);
// The level's side, trim, minor, cross and main keels.
KeelRows LayLevelKeels(BoardCeilingJob& job, const CeilingPlan& plan, const CeilingLevel& level, const Bone& settings);
// Clips, hangers, rods, drop-edge and trough parts, LED strips and lines, links.
void PlaceLevelParts(BoardCeilingJob& job, const CeilingPlan& plan, const CeilingLevel& level, const KeelRows& rows,
                     const Bone& settings);
