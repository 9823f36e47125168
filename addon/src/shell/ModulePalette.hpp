// The frame of a module palette: built from its layout with the add-on's
// resource module and its GUID, registered, its own panel observer, and an
// observer of every item kind for the palette to attach where it needs one.
// Most palettes switch to the add-on's character code when they are built;
// one that leaves the code as it is says so.
#pragma once

#include "shell/CharCodes.hpp"
#include "shell/DialogObservers.hpp"
#include "shell/PaletteConvention.hpp"

enum class PaletteCharCode { AddOn, Unchanged };

template <typename T>
class ModulePalette : public DG::Palette, public PaletteConvention<T>, public DialogObservers {
protected:
    explicit ModulePalette(short resourceId, PaletteCharCode charCode = PaletteCharCode::AddOn)
        : DG::Palette(ACAPI_GetOwnResModule(), resourceId, ACAPI_GetOwnResModule(), PaletteConvention<T>::GetGuid())
    {
        if (charCode == PaletteCharCode::AddOn)
            CHSetDefaultCharCode(AddOnCharCode);
        PaletteConvention<T>::RegisterPalette();
        Attach(*this);
        BeginEventProcessing();
    }

    ~ModulePalette() override
    {
        EndEventProcessing();
        Detach(*this);
    }
};
