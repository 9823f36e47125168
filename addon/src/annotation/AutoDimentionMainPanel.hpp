// The automatic-dimension palette: the dimension settings, the plan and
// section/elevation tools, and the settings dialog; its buttons are enabled
// by the kind of the current window.
#pragma once

#include "annotation/AnnotationItems.hpp"
#include "annotation/Auto_Marking.hpp"
#include "shell/ModulePalette.hpp"

class AutoDimentionMainPanel : public ModulePalette<AutoDimentionMainPanel> {
public:
    static constexpr short ResourceId = 32435;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E923E78DB3D9";
    enum Items : short {
        ExteriorWallsButton = 3,
        PartitionWallsButton = 4,
        FurnitureButton = 5,
        CeilingButton = 6,
        LampsButton = 7,
        SectionButton = 10,
        OutsideElevationButton = 11,
        ListCodesButton = 14,
        ListTableButton = 15,
        SettingsButton = 17,
        ElevationPickButton = 19,
    };
    // Plan tools, section and elevation tools, none.
    enum Mode : short { PlanMode = 1, ElevationMode = 2, NoToolMode = 3 };

    ~AutoDimentionMainPanel() override;

    // The live settings every tool reads when its button is pressed.
    Auto_Marking& Settings() { return settings; }

    void SetMode(short mode);

    // The host's palette messages 2 to 5, and the mode after every message.
    void OnHideBegin() { DisableItems(); }
    void OnHideEnd() { EnableItems(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd();
    void AfterPaletteMessage();

private:
    friend class PaletteConvention<AutoDimentionMainPanel>;
    AutoDimentionMainPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void EditSettings();
    // The mode for the current window: plan tools in a floor plan, section
    // tools in sections and elevations, else none.
    short ModeForWindow(bool enabling) const;

    Auto_Marking settings;
    bool endOfDisabling = false;
};
