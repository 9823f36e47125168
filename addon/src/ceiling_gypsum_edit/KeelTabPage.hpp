// What the main and minor keel pages of the ceiling editor share: the source
// picked from the selection, the cut of selected keels by its outline, the
// start point, and the sweep's settings. Each page adds its generation.
#pragma once

#include "DGModule.hpp"
#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "geometry/FlatContour.hpp"
#include "shell/DialogObservers.hpp"

// The texts and parts that tell the two pages apart.
struct KeelPageKind {
    short resourceId;
    const char* kind;            // the catalogue's kind label
    const char* part;            // the keels' library part
    const char* notSource;       // alert: the picked element is no board, zone or polyline
    const char* selectionError;  // alert: the cut's selection cannot be read
    const char* missingPart;     // alert: the keels' part is not loaded
    const char* notKeel;         // alert: a selected element is no keel of the part
};

class KeelTabPage : public DG::TabPage, public DialogObservers {
public:
    enum Items : short {
        PickButton = 1,
        PickedText = 2,
        CutButton = 5,
        AreaNameEdit = 7,
        ModelPopUp = 8,
        LayerPopUp = 9,
        AngleEdit = 11,
        StartPointButton = 12,
        StartXEdit = 13,
        StartYEdit = 14,
        GenerateButton = 15,
        SpacingEdit = 17
    };

    KeelTabPage(const DG::TabControl& tabControl, short tabIndex, const KeelPageKind& kind);
    ~KeelTabPage() override;

protected:
    // The sweep's settings as the page holds them, in metres and radians.
    struct Sweep {
        API_Coord start;
        double spacing, angle;
        FlatContourList outline;
        double boardLevel = 0.0;
        bool fromBoard = false;
    };

    // The generation's checks up to the outline; false, after any alert, when
    // the generation does not run.
    bool PrepareSweep(Sweep& sweep, Int32& keelPart);
    KEELELEMENTINDEXANDVALUES KeelRecord(Int32 partIndex, const char* kind) const;
    LayerChoice Layer() const { return layers.Choice(layerPopUp); }
    virtual void Generate() = 0;

    const KeelPageKind& kind;
    DG::Button pickButton;
    DG::LeftText pickedText;
    DG::Button cutButton;
    DG::TextEdit areaNameEdit;
    DG::PopUp modelPopUp;
    DG::PopUp layerPopUp;
    DG::AngleEdit angleEdit;
    DG::Button startPointButton;
    DG::MMPointEdit startXEdit;
    DG::MMPointEdit startYEdit;
    DG::Button generateButton;
    DG::MMPointEdit spacingEdit;
    PageLayers layers;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void CutKeels();
    void ClickStartPoint();
};
