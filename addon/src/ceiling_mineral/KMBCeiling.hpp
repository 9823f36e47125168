// The mineral-wool ceiling's settings: the values of one "ZARVO_矿棉板吊顶"
// object's setting parameters as the mineral-wool tab shows them, and the
// elevation and layer a new ceiling is placed at.
#pragma once

#include "ACAPinc.h"
#include "shell/LayerElevParams.hpp"
#include "shell/PlacedPart.hpp"

constexpr const char* KMBCeilingPartName = "ZARVO_矿棉板吊顶";

// Choices are the pop-ups' 1-based items (the object keeps them 0-based),
// lengths metres, switches 0 or 1.
struct KMBCeilingValues {
    Int32 dd_type = 1;     // carrying keels: 1 "有 ", 2 "无 "
    Int32 type_LG = 1;     // layout direction: 1 "横向", 2 "竖向"
    Int32 blg_type = 1;    // side keel kind, 1..5
    Int32 zlg_type = 1;    // main keel kind, 1..3
    Int32 clg_type = 1;    // minor keel kind, 1..3
    Int32 czlg_type = 1;   // carrying keel shape: 1 "U形 ", 2 "C形 "
    Int32 czlg_type1 = 1;  // carrying keel profile within the shape's list
    Int32 type_kmb = 1;    // panel type: 1 "平板", 2 "跌级", 3 "暗架"
    Int32 type_1 = 1;      // panel edge: 1 "直角", 2 "斜角"
    double dg_l = 0.0;
    double x_gap = 0.0;
    double y_gap = 0.0;
    double lg_gap = 0.0;
    double panel_th = 0.0;
    double panel_x = 0.0;
    Int32 sw_blg = 0;
    Int32 sw_zlg = 0;
    Int32 sw_clg = 0;
    Int32 sw_czlg = 0;
    Int32 sw_panel = 0;
    Int32 hotspot_switch = 0;
    double dj_gap = 0.0;
    double res = 0.0;
    GS::Array<GS::UniString> custom_panel_names;
};

class KMBCeiling : public KMBCeilingValues {
public:
    // Rebuilds the ceiling object's outline from the source's polygon: the
    // anchor moves to the source's first vertex and the contour parameters are
    // rewritten. A source or object that cannot be read, or a source with an
    // arc on a hole, leaves the ceiling as it is. Reads nothing of the record.
    void RefitToSource(const API_Guid& source, const API_Guid& object) const;

    LayerElevParams layerElev;  // empty title, layer 5, elevation 0
};

// The settings of a ceiling object from its parameters: a choice is the
// value cut to a whole number plus 1, a switch 1 when the cut value is not 0,
// a length as stored, the custom panel names the non-empty texts. A setting
// the list lacks keeps its value in `values`; an object with a choice or
// switch that no 32-bit whole number holds is unreadable and changes nothing.
void LoadKMBCeilingValues(const PartParams& params, KMBCeilingValues& values);
