// The automatic dimensioning: the dimension settings of every tool (the
// layer it places its dimensions on, the layers it takes elements from, its
// switches and its distances), the tools themselves, and the plan and element
// geometry they share. The helpers read none of the settings.
#pragma once

#include "ACAPinc.h"
#include "annotation/LabelTag.hpp"
#include "annotation/WallMarks.hpp"

enum class LocatingVariant { LampCentres, LampEdges, Furniture, Ceiling };

class Auto_Marking {
public:
    Auto_Marking() = default;

    // ---- settings (millimetres for the distances) ----
    short m_OutsideDoorDimensionLayer = 3;
    short m_InsideDoorDimensionLayer = 3;
    short m_ObjectDimensionLayer = 3;
    short m_TopDimensionLayer = 3;
    short m_LightLocDimensionLayer = 3;
    short m_ElementionDimensionLayer = 3;
    short m_ListCodeDimensionLayer = 3;
    bool m_InsideFullDimension = false;
    bool m_ObjectFullDimension = false;  // never stored
    bool m_ElevFullDimension = false;    // never stored
    bool m_ObjectWithOpenings = false;   // never stored
    double m_DimlengthOne = 690.0;
    double m_DimlengthTwo = 1070.0;
    double m_ElelengthOne = 350.0;
    double m_ElelengthTwo = 600.0;
    GS::Array<short> OutSideDoorLayerArr;
    GS::Array<short> InsideSideDoorLayerArr;
    GS::Array<short> ObjectLayerArr;
    GS::Array<short> TopLayerArr;
    GS::Array<short> LightLayerArr;
    GS::Array<short> ElevLayerArr;
    GS::Array<short> ObjectMarkLayerArr;

    // ---- the dimension tools ----
    void MarkInsideWalls();
    void MarkObjects(bool edgeMode);
    void MarkTopShapes(bool edgeMode);
    void MarkLightsByCentre();
    void MarkLightsByEdge();
    // Inside the caller's undoable command.
    void MarkExteriorWalls();
    void MarkSectionElevation();
    // A chain through a clicked point in a section or elevation window, along
    // its horizontal axis or up its vertical one, over the selected elements.
    void PickElevationDimensions(bool horizontal);
    // Code tags on the selected furniture, one code per kind (digits or
    // letters), and the list tables of the selected code tags.
    void NumberFurniture(bool digits);
    void MakeGDLlist();

    // ---- plane geometry (tolerance 1e-5; boxes are maxX, minX, maxY, minY) ----
    static double GetDirectionAngle(const API_Coord& p, const API_Coord& q);
    static bool SegmentBoxesOverlap(const API_Coord& p1, const API_Coord& p2, const API_Coord& q1, const API_Coord& q2);
    static bool SegmentsStraddle(const API_Coord& p1, const API_Coord& p2, const API_Coord& q1, const API_Coord& q2);
    static bool GetSegmentCrossing(const API_Coord& p1, const API_Coord& p2, const API_Coord& q1, const API_Coord& q2,
                                   API_Coord& crossing);
    static bool CrossPerpendicularEdges(GS::Array<API_Coord> polygon, const API_Coord& a, const API_Coord& b,
                                        GS::Array<API_Coord>& crossings);
    static bool SegmentCrossesPolyline(const API_Coord& p1, const API_Coord& p2, GS::Array<API_Coord> polyline);
    static bool IsPointInBox(const API_Coord& p, double maxX, double minX, double maxY, double minY);
    static bool IsCloserThan(const API_Coord& p, const API_Coord& q, double limit);
    static void GetPointsCentroid(GS::Array<API_Coord> points, API_Coord& centroid);
    static void KeepDistinctCoordinates(bool byY, GS::Array<API_Coord>& points, GS::Array<API_Guid>& guids);

    // ---- element geometry (reads elements through the host) ----
    // The wall's plan outline corners (none when the host gives no outline).
    static GS::Array<API_Coord> GetOutlinePoints(const API_Guid& guid);
    // Appends a mark for each wall, numbered in its order, with its outline; its side and crossings are left to fill.
    static void ReadWallMarks(const GS::Array<API_Element>& walls, GS::Array<WallMark>& marks);
    // The elements' outlines, each read from the host: the box of all their
    // corners (false when none has one, the box then untouched); the X range
    // of the walls along Y and the Y range of those along X (false unless both
    // kinds have a corner); a wall's side of such a box (1 top, 2 right,
    // 3 bottom, 4 left, 5 none); the mean of an element's corners (the point
    // untouched when it has none).
    static bool GetOutlineBoundingBox(GS::Array<API_Element> elements, double& maxX, double& minX, double& maxY, double& minY);
    static bool GetWallExtentsByDirection(GS::Array<API_Element> walls, double& maxX, double& minX, double& maxY, double& minY);
    static void GetWallSideInBox(const API_Element& wall, double maxX, double minX, double maxY, double minY, Int32& side);
    static void GetOutlineCentroid(const API_Element& element, API_Coord& centroid);
    // The same from outlines already read, for the tools that read each
    // wall's outline once and use it several times: the box of all the
    // outlines (false when none has a corner).
    static bool GetOutlinesBoundingBox(const GS::Array<GS::Array<API_Coord>>& outlines, double& maxX, double& minX, double& maxY,
                                       double& minY);
    // From walls' directions and outlines already read: the X range of the
    // outlines of the walls along Y and the Y range of those along X (false
    // unless both kinds have one), and a wall's side of that box.
    static bool GetOutlineExtentsByDirection(const GS::Array<WallMark>& marks, double& maxX, double& minX, double& maxY,
                                             double& minY);
    static bool GetOutlineExtentsByDirection(const GS::Array<double>& angles, const GS::Array<GS::Array<API_Coord>>& outlines,
                                             double& maxX, double& minX, double& maxY, double& minY);
    static void GetOutlineSideInBox(double angle, const GS::Array<API_Coord>& outline, double maxX, double minX, double maxY,
                                    double minY, Int32& side);
    static void GetColumnCorners(const API_Element& column, GS::Array<API_Coord>& corners, API_Coord& centre);
    static bool IsColumnInBox(API_Element column, double maxX, double minX, double maxY, double minY);
    static bool GetHotspotsOnBox(const API_Element& element, GS::Array<API_Coord>& points, API_Coord& centre);
    static bool GetHotspotBoxCorners(const API_Element& element, GS::Array<API_Coord>& corners, API_Coord& centre);
    static bool IsHotspotBoxInBox(API_Element element, double maxX, double minX, double maxY, double minY);
    static bool GetOpeningEnds(API_Element opening, API_Coord& end1, API_Coord& end2);
    static void GetOpeningEndsOnWall(const API_Element& wall, const API_Element& opening, API_Coord& end1, API_Coord& end2);

    // ---- exterior walls ----
    static void GetWallInnerOutlinePoints(const WallMark& wall, GS::Array<API_Coord>& points, GS::Array<API_Guid>& guids,
                                          double& farEnd, double& nearEnd);
    static bool FindColumnsOnWallOutline(const WallMark& wall, const GS::Array<API_Element>& columns, GS::Array<Int32>& indices);
    static bool SegmentCrossesOutline(const API_Coord& a, const API_Coord& b, const GS::Array<API_Coord>& outline);
    static bool IsPointInOutline(const API_Coord& p, GS::Array<API_Coord> outline);

    // ---- furniture list and labels ----
    static GS::UniString GetElementLibPartName(const API_Guid& guid);
    static void GroupObjectsBySizeAndPart(GS::Array<API_Element>& objects, GS::Array<API_Guid>& guids,
                                          GS::Array<API_Coord>& sizes, GS::Array<int>& counts, GS::Array<GS::UniString>& names);
    static GSErrCode AddElementToSelection(const API_Guid& guid);
    static void ReverseLabelTags(GS::Array<LabelTag>& tags);
};
