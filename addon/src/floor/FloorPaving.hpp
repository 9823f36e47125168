// The floor module's one record: the values a floor tab shows and a paving
// object holds besides its contour, the elevation and layer for new objects,
// and the wood-keel values. The paving commands run as its methods.
#pragma once

#include "ACAPinc.h"
#include "shell/LayerElevParams.hpp"

// One vertex of a paving contour list: every sub-contour of a source polygon
// one after another, outer boundary first, each closed by a repeat of its
// first vertex.
struct Coord_Index {
    double endFlag = 0.0;  // 1.0 on the closing vertex of each sub-contour
    double x = 0.0, y = 0.0;
    double centreX = 0.0, centreY = 0.0;  // of the arc that starts here; 0, 0 for a straight edge
    double arcStartX = 0.0, arcStartY = 0.0;
    double arcEndX = 0.0, arcEndY = 0.0;
    double arcAngle = 0.0;  // radians, counter-clockwise positive
    Int32 flag1 = 1, flag2 = 1;
    Int32 index = 1;  // 1-based position in the source polygon's coordinates
    double radius = 0.0;

    API_Coord Vertex() const { return API_Coord{x, y}; }
    bool IsArc() const;
};
using ContourList = GS::Array<Coord_Index>;

// The kinds a tab sets before a command.
enum FloorKind : short { StoneKind = 1, TileKind = 2, WoodKind = 3, WaveLineKind = 4 };

struct FloorPavingValues {
    short kind = 0;
    double length = 0.0;
    double width = 0.0;
    double thick = 0.0;
    double jointGap = 0.0;
    double staggerDistance = 0.0;
    short staggerCount = 0;
    short patternType = 0;
    double arcPrecision = 0.0;
    short widthCount = 0;
    double setBackJoint = 0.0;
    short materialCount = 0;
    short baseLayerCount = 0;
    GS::Array<double> widths;
    GS::Array<int> materials;
    GS::Array<double> baseLayerThicknesses;
    GS::Array<int> baseLayerMaterials;
    bool snap2D = false;
    bool materialCross = false;
    bool unitSplitOff = false;
    double unitSplit = 0.0;
    bool customPanelOn = false;
    double waveLength = 0.0, waveWidth = 0.0, waveThick = 0.0, waveGap = 0.0;
    short waveDirection = 0, waveMaterial = 0, waveCornerJoin = 0;
    short customPanel = 0;
    GS::Array<GS::UniString> customPanelNames;
    bool elevationSimplified = false;
    short material = 24;
};

// The values of the wood-keel dialog.
struct WoodKeelValues {
    double floorElevation = 0.0;
    short floorLayer = 4;
    double keelElevation = 0.0;
    short keelLayer = 5;
    double keelWidth = 0.03;
    double keelHeight = 0.03;
    double keelSpacing = 0.4;
};

class FloorPaving : public FloorPavingValues {
public:
    FloorPaving();

    LayerElevParams layerElev;
    WoodKeelValues keel;

    // The leading values, taken from an object; the rest stays.
    void SetValues(const FloorPavingValues& values) { static_cast<FloorPavingValues&>(*this) = values; }
    const FloorPavingValues& Values() const { return *this; }

    // Creation (one object per zone, slab or fill; one from an outline polyline with holes).
    void CreateFromSources();
    void CreateFromPolylines();
    // Refits a linked paving to its source's new outline; the link manager's entry.
    static void RefitToSource(const API_Guid& source, const API_Guid& object);
    // "更新轮廓": the selected paving takes the other selected element's outline.
    void UpdateContour();
    void UpdateContourFrom(short sourceType);
    void SetStartPoint(Int32 anchor);
    void SetDirection();
    // "同步规格": the selected pavings of the clicked paving's part take its laying values.
    void SyncLayingValues();
    void CreateFloorKeels();
};

// Hands the link manager the paving's refit for linked stone and wood floor
// objects (FloorPaving::RefitToSource).
void RegisterFloorPavingRefits();
