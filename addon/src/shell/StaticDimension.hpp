// Static linear dimensions for the annotation module.
#pragma once

#include "ACAPinc.h"

// Places one static linear dimension through the points, from the dimension
// tool's defaults: reference point and direction as given, one witness point
// per point on the reference line. When `elementGuids` has one entry per
// point, each witness point is tied to that element. `createdGuid` (may be
// null) receives the new dimension's GUID. Runs inside the caller's undoable
// command. Fewer than two points give APIERR_BADPARS; a failed allocation
// gives APIERR_MEMFULL; nothing is created then.
GSErrCode CreateStaticDimension(GS::Array<API_Coord> points, const API_Coord& referencePoint, const API_Coord& direction,
                                GS::Array<API_Guid> elementGuids, short layer, API_Guid* createdGuid);

// How a static dimension differs from the dimension tool's defaults.
struct StaticDimensionStyle {
    short layer = 0;          // 0: the tool's default layer, made usable first
    bool setWitness = false;  // the witness form and value below for the dimension and each point
    Int32 witnessForm = 0;
    double witnessVal = 0.0;
    bool setSizes = false;  // the default note's text size and the marker's size below
    double noteSize = 0.0;
    double markerSize = 0.0;
    USize minimumPoints = 2;
};

// CreateStaticDimension with a style of its own.
GSErrCode CreateStyledStaticDimension(const GS::Array<API_Coord>& points, const API_Coord& referencePoint,
                                      const API_Coord& direction, const GS::Array<API_Guid>& elementGuids,
                                      const StaticDimensionStyle& style, API_Guid* createdGuid);
