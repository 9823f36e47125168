// The gypsum-board ceiling editor palette, opened from the ceiling palette.
#pragma once

#include "shell/ModulePalette.hpp"

class Ceil_EditDialog : public ModulePalette<Ceil_EditDialog> {
public:
    static constexpr short ResourceId = 32561;
    static constexpr const char* GuidText = "D1F8AC1A-5DEF-47BD-916A-968EAA2070FA";

    ~Ceil_EditDialog() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Hide(); }
    void OnHideEnd() { Hide(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

private:
    friend class PaletteConvention<Ceil_EditDialog>;
    Ceil_EditDialog();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
