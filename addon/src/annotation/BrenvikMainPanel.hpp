// The annotation palette, opened from the hub's item 5: it shows and hides the
// automatic-dimension and automatic-label palettes and exports or imports
// their settings.
#pragma once

#include "annotation/AnnotationItems.hpp"
#include "shell/HubItems.hpp"
#include "shell/ModulePalette.hpp"

class BrenvikMainPanel : public ModulePalette<BrenvikMainPanel> {
public:
    static constexpr short ResourceId = AnnotationResourceId;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E923E784B3D9";
    static constexpr short ConfigButton = 3;

    ~BrenvikMainPanel() override;

    // The host's palette messages 2 and 3: it hides, and shows again each
    // sub-palette whose item is checked.
    void OnHideBegin() { Hide(); }
    void OnHideEnd();

private:
    friend class PaletteConvention<BrenvikMainPanel>;
    BrenvikMainPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void TransferSettings();

    DG::PushCheck dimensionItem;
    DG::PushCheck labelItem;
    DG::Button configButton;
};
