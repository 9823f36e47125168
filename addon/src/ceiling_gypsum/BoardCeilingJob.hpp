// The job of one generate click of the BoardCeiling palette: the library parts
// that must be loaded before the command starts, and every element the run
// creates. Its operations place the ceiling's library-part objects and 2D
// outlines; the board and section creators take it as their first argument.
#pragma once

#include "ACAPinc.h"
#include "ceiling_gypsum/Bone.hpp"
#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"
#include "ceiling_gypsum/NamedParamValues.hpp"
#include "geometry/FlatContour.hpp"

class BoardCeilingJob {
public:
    // Lists the board part and the keel parts as required, so that a run
    // without the object library is refused with an alert.
    BoardCeilingJob();

    GS::Array<GS::UniString> requiredParts;
    GS::Array<API_Guid> createdElements;

    // Checks the required parts and the spacings, then runs the undoable
    // command "Create" with a copy of the settings.
    void Generate(Bone settings);

    // -- 2D outlines --
    bool PlacePolyline(FlatContour contour, Int32 layer);

    // -- side and edge-trim keels along a path --
    bool PlaceSideKeel(FlatContour path, API_Coord3D origin, KEELELEMENTINDEXANDVALUES record, Bone settings);
    bool PlaceTrimKeel(FlatContour path, API_Coord3D origin, KEELELEMENTINDEXANDVALUES record, Bone settings);

    // -- straight keel members, clips, hangers and rods --
    bool PlaceMainKeel(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record, Bone settings,
                       GS::Array<API_Guid>& mainKeels);
    bool PlaceMinorKeel(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record, Bone settings);
    bool PlaceClip(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record, Bone settings,
                   API_Guid& guid);
    bool PlaceHanger(API_Coord3D position, double angle, bool mirrored, KEELELEMENTINDEXANDVALUES record, Bone settings,
                     API_Guid& guid);
    bool PlaceCrossKeels(GS::Array<API_Coord> points, double z, KEELELEMENTINDEXANDVALUES record, double minorWidth,
                         Bone settings);
    bool PlaceCrossKeelEndPieces(GS::Array<API_Coord> points, double z, KEELELEMENTINDEXANDVALUES record,
                                 GS::Array<double> lengths, Bone settings);
    bool PlaceRod(API_Coord3D position, const PartParamLayout& rod, const NamedNumbers& numbers, const NamedTexts& texts,
                  Bone settings, API_Guid& guid);

    // -- drop-edge and light-trough parts --
    bool PlaceDropEdgeHanger(API_Coord3D position, double rotation, Bone settings, API_Guid& guid);
    bool PlaceDropEdgeOuterBoard(FlatContourList contours, API_Coord3D position, double d, Bone settings);
    bool PlaceLedStrip(API_Coord planPosition, double rotation, Bone settings, double z);
    bool PlaceTroughBoard(FlatContourList contours, API_Coord3D position, double height, Int32 side,
                          KEELELEMENTINDEXANDVALUES record, Bone settings);

private:
    bool PlacePathKeel(const FlatContour& path, const API_Coord3D& origin, const KEELELEMENTINDEXANDVALUES& record, Int32 layer);
    bool PlaceKeelMember(const API_Coord3D& position, double angle, bool mirrored, const KEELELEMENTINDEXANDVALUES& record,
                         Int32 layer, API_Guid* guid);
    bool PlaceCrossPieces(const GS::Array<API_Coord>& starts, const GS::Array<double>& angles, const GS::Array<double>& lengths,
                          double z, const KEELELEMENTINDEXANDVALUES& record, Int32 layer);
};
