// The automatic-label palette, opened from the annotation palette: the label
// settings, the material-label tools of plans and of sections and
// elevations (enabled by the kind of the current window), the label placing
// tools and the settings dialog.
#pragma once

#include "annotation/AnnotationItems.hpp"
#include "annotation/LabelSettings.hpp"
#include "shell/ModulePalette.hpp"

class AutoLabelMainPanel : public ModulePalette<AutoLabelMainPanel> {
public:
    static constexpr short ResourceId = 32436;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E923E78D23D9";
    enum Items : short {
        WallLabelsButton = 3,
        CeilingLabelsButton = 4,
        FloorLabelsButton = 5,
        InteriorElevationButton = 8,
        ExteriorElevationButton = 9,
        PickPlaceButton = 11,
        AlignButton = 12,
        MoveButton = 13,
        SettingsButton = 15,
    };
    // Plan tools, section and elevation tools, none.
    enum Mode : short { PlanMode = 1, ElevationMode = 2, NoToolMode = 3 };

    ~AutoLabelMainPanel() override;

    // The live label settings every tool reads when its button is pressed.
    LabelSettings& Settings() { return settings; }

    void SetMode(short mode);

    // The host's palette messages 2 to 5, and the mode after every message.
    void OnHideBegin() { DisableItems(); }
    void OnHideEnd() { EnableItems(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd();
    void AfterPaletteMessage();

private:
    friend class PaletteConvention<AutoLabelMainPanel>;
    AutoLabelMainPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void EditSettings();
    // The mode for the current window: plan tools in a floor plan, section
    // tools in sections and elevations, none elsewhere or when not enabling.
    short ModeForWindow(bool enabling) const;

    DG::Button wallButton, ceilingButton, floorButton, interiorButton, exteriorButton;
    DG::Button pickPlaceButton, alignButton, moveButton, settingsButton;
    LabelSettings settings;
    bool endOfDisabling = false;
};
