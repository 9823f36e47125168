// The gypsum-board ceiling element list palette, opened from the ceiling palette.
#pragma once

#include "shell/ModulePalette.hpp"

class Ceil_ListDialogMain : public ModulePalette<Ceil_ListDialogMain> {
public:
    static constexpr short ResourceId = 32570;
    static constexpr const char* GuidText = "48E67109-D0EE-4179-8526-34B9EC3C75CD";

    ~Ceil_ListDialogMain() override;

    // The host's palette messages 2 to 5.
    void OnHideBegin() { Hide(); }
    void OnHideEnd() { Hide(); }
    void OnDisableBegin() { DisableItems(); }
    void OnDisableEnd() { EnableItems(); }

private:
    friend class PaletteConvention<Ceil_ListDialogMain>;
    Ceil_ListDialogMain();

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;
};
