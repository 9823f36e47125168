// The drawing rebuild's values: which drawing layers hold which lines and
// texts, the presets and limits that help read sizes and codes, and the model
// values the user enters before a run. Lengths in metres; layers and building
// materials are attribute indices.
#pragma once

#include "ACAPinc.h"
#include "shell/Lineinfo_geted.hpp"

// The wall tab's live values.
struct RebuildWallSettings {
    LayerList listTongValue;        // load-bearing (shear) wall layers
    LayerList listWallValue;        // non-load-bearing (brick) wall layers
    LayerList listDoorValue;        // door and window symbol layers
    LayerList listWindowValue;      // only a loaded configuration fills it; no run reads it
    LayerList listWindowTextValue;  // door and window number text layers
    double maxWallthick = 0.3;
    GS::Array<GS::UniString> listWindoorKeyword{"C", "M", "GC", "TLM", "FM乙", "FM甲", "MLC", "FM", "TLC", "TDC", "DM"};
    GS::Array<double> listWallThicks{0.1, 0.15, 0.2, 0.25, 0.3};
};

// The beam tab's live values.
struct RebuildBeamSettings {
    LayerList listBeamSideLine;
    LayerList listBeamLine;
    LayerList listBeamLabel;
    short spread = 1;  // 1 "集中标注", 2 "原位标注"
    double maxBeamthick = 0.8;
    GS::Array<GS::UniString> listBeamKeyword{"KL", "XL", "LL", "L", "WL", "WKL", "XXL"};
    GS::Array<double> listBeamThicks{0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5};
};

// The wall dialog's values.
struct RebuildWallParams {
    short storey = 1;
    short tongLayer = 3;
    short tongMaterial = 2;
    short wallLayer = 3;
    short wallMaterial = 2;
};

// The beam dialog's values.
struct RebuildBeamParams {
    short storey = 1;
    short beamLayer = 3;
    short beamMaterial = 2;
    short labelLayer = 2;
    double elevation = 3.0;
};

// The column dialog's values; the material comes before the layer here.
struct RebuildColumnParams {
    short storey = 1;
    short material = 2;
    short layer = 3;
    GS::UniString prefix = "柱截面";
};

// What a rebuild command receives.
struct RebuildSettings {
    RebuildWallSettings wall;
    RebuildBeamSettings beam;
    LayerList listColumnLine;
    bool special = true;
    LayerList wallRC_Line;     // slab: load-bearing wall layers
    LayerList wallBrick_Line;  // slab: non-load-bearing wall layers
    LayerList beamRC_Line;     // slab: beam layers
    RebuildWallParams wallParams;
    RebuildBeamParams beamParams;
    RebuildColumnParams columnParams;
};

// True when a list entry has that layer index.
bool IsLayerInList(short layerIndex, const LayerList& list);
// True when a list entry has that layer index and that name.
bool IsLayerAndNameInList(short layerIndex, const GS::UniString& name, const LayerList& list);
