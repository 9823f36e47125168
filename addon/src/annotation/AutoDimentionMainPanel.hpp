// The automatic-dimension palette, opened from the annotation palette.
#pragma once

#include "annotation/AnnotationItems.hpp"
#include "shell/ModulePalette.hpp"

class AutoDimentionMainPanel : public ModulePalette<AutoDimentionMainPanel> {
public:
    static constexpr short ResourceId = 32435;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E923E78DB3D9";

    ~AutoDimentionMainPanel() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { DisableItems(); }
    void OnHideEnd() { EnableItems(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

private:
    friend class PaletteConvention<AutoDimentionMainPanel>;
    AutoDimentionMainPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
