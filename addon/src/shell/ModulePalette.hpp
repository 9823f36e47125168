// The frame of a module palette: built from its layout with the add-on's
// resource module and its GUID, registered, its own panel observer.
#pragma once

#include "shell/CharCodes.hpp"
#include "shell/PaletteConvention.hpp"

template <typename T>
class ModulePalette : public DG::Palette, public PaletteConvention<T>, public DG::PanelObserver {
protected:
    explicit ModulePalette(short resourceId)
        : DG::Palette(ACAPI_GetOwnResModule(), resourceId, ACAPI_GetOwnResModule(), PaletteConvention<T>::GetGuid())
    {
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
