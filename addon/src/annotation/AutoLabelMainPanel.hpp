// The automatic-label palette, opened from the annotation palette; it holds
// the label settings.
#pragma once

#include "annotation/AnnotationItems.hpp"
#include "annotation/LabelSettings.hpp"
#include "shell/ModulePalette.hpp"

class AutoLabelMainPanel : public ModulePalette<AutoLabelMainPanel> {
public:
    static constexpr short ResourceId = 32436;
    static constexpr const char* GuidText = "A367E038-07DF-4BEE-BBFF-E923E78D23D9";

    ~AutoLabelMainPanel() override;

    // The live label settings.
    LabelSettings& Settings() { return settings; }

    // The host's palette messages 2 to 5.
    void OnHideBegin() { DisableItems(); }
    void OnHideEnd() { EnableItems(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

private:
    friend class PaletteConvention<AutoLabelMainPanel>;
    AutoLabelMainPanel();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;

    LabelSettings settings;
};
