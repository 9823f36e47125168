// What the side keel and trim keel pages of the ceiling editor share: a
// source picked from the selection; the selected keel reshaped to its
// outline, or a new keel placed along it.
#pragma once

#include "DGModule.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "shell/DialogObservers.hpp"

// The texts and part that tell the two pages apart.
struct SideKeelPageKind {
    short resourceId;
    const char* kind;            // the catalogue's kind label
    const char* part;            // the keel's library part
    const char* selectionError;  // alert: the update's selection cannot be read
    const char* missingPart;     // alert: the keel's part is not loaded
    const char* notKeel;         // alert: the selected element is no keel of the part
};

class SideKeelTabPage : public DG::TabPage, public DialogObservers {
public:
    enum Items : short {
        PickButton = 1,
        PickedText = 2,
        UpdateButton = 4,
        ModelPopUp = 6,
        LayerPopUp = 7,
        AreaNameEdit = 9,
        CreateButton = 10
    };

    SideKeelTabPage(const DG::TabControl& tabControl, short tabIndex, const SideKeelPageKind& kind);
    ~SideKeelTabPage() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void UpdateKeel();
    void CreateKeel();

    const SideKeelPageKind& kind;
    DG::Button pickButton;
    DG::LeftText pickedText;
    DG::Button updateButton;
    DG::PopUp modelPopUp;
    DG::PopUp layerPopUp;
    DG::TextEdit areaNameEdit;
    DG::Button createButton;
    PageLayers layers;
};
