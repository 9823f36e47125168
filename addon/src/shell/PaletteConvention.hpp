// What every palette of the add-on shares: one instance per class, built on
// first use and never shown by its accessor; a fixed GUID and the reference
// id derived from it; the registration as a modeless window; and the control
// callback that answers the host's palette messages.
//
//     class FloorModelPanel : public DG::Palette, public PaletteConvention<FloorModelPanel> {
//     public:
//         static constexpr const char* GuidText = "A367E038-...";
//         void OnHideBegin();   // hides the convention's answer to message 2
//         ...
//     };
//
// Message 1 destroys the palette and unregisters it; the next GetInstance
// builds a new one. The instance outlives no message 1: nothing holds it
// but the accessor.
#pragma once

#include <algorithm>
#include <vector>

#include "ACAPinc.h"
#include "DGModule.hpp"
#include "shell/PaletteRefId.hpp"

// The flags every palette of the add-on registers with.
constexpr GSFlags PaletteControlFlags = 1015;
// The argument of Show for every palette.
constexpr Int32 PaletteShowPosition = 0x8000;

// The palettes built so far, each by the function that destroys it. On the
// host the run time destroys them with the add-on's statics when it unloads
// the add-on; linked into the stand-in, the add-on destroys those still built
// when it frees its data.
inline std::vector<void (*)()>& PaletteDestroyers()
{
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

inline void DestroyPalettesLeftAtUnload()
{
    auto& destroyers = PaletteDestroyers();
    for (std::size_t i = 0; i < destroyers.size(); ++i)
        destroyers[i]();
}

template <typename T>
class PaletteConvention {
public:
    static T& GetInstance()
    {
        T*& instance = Slot();
        if (instance == nullptr) {
            instance = new T();
            auto& destroyers = PaletteDestroyers();
            if (std::find(destroyers.begin(), destroyers.end(), &DestroyInstance) == destroyers.end())
                destroyers.push_back(&DestroyInstance);
        }
        return *instance;
    }
    static bool IsBuilt() { return Slot() != nullptr; }

    static const GS::Guid& GetGuid()
    {
        static const GS::Guid guid(T::GuidText);
        return guid;
    }

    static Int32 GetRefId()
    {
        static const Int32 refId = PaletteRefId(GetGuid());
        return refId;
    }

    static GSErrCode ControlCallback(Int32 referenceID, API_PaletteMessageID messageID, GS::IntPtr param)
    {
        if (referenceID != GetRefId())
            return NoError;
        T& palette = GetInstance();
        switch (messageID) {
            case APIPalMsg_ClosePalette: palette.OnClosePalette(); break;
            case APIPalMsg_HidePalette_Begin: palette.OnHideBegin(); break;
            case APIPalMsg_HidePalette_End: palette.OnHideEnd(); break;
            case APIPalMsg_DisableItems_Begin: palette.OnDisableBegin(); break;
            case APIPalMsg_DisableItems_End: palette.OnDisableEnd(); break;
            case APIPalMsg_OpenPalette: palette.Show(PaletteShowPosition); break;
            case APIPalMsg_IsPaletteVisible:
                if (param != 0)
                    *reinterpret_cast<bool*>(param) = palette.IsVisible();
                break;
        }
        if (messageID != APIPalMsg_ClosePalette && IsBuilt())
            GetInstance().AfterPaletteMessage();
        return NoError;
    }

    // The convention's answers to messages 1 to 5; a palette hides those it answers otherwise.
    void OnClosePalette() { DestroyInstance(); }
    void OnHideBegin() {}
    void OnHideEnd() {}
    void OnDisableBegin() {}
    void OnDisableEnd() {}
    void AfterPaletteMessage() {}

protected:
    PaletteConvention() = default;
    ~PaletteConvention() = default;

    // Called by the palette's constructor once its DG base is built.
    static void RegisterPalette()
    {
        ACAPI_RegisterModelessWindow(GetRefId(), ControlCallback, PaletteControlFlags, GSGuid2APIGuid(GetGuid()));
    }

    // Unregisters the palette and destroys the instance.
    static void DestroyInstance()
    {
        T*& instance = Slot();
        if (instance == nullptr)
            return;
        T* doomed = instance;
        instance = nullptr;
        ACAPI_UnregisterModelessWindow(GetRefId());
        delete doomed;
    }

private:
    static T*& Slot()
    {
        static T* instance = nullptr;
        return instance;
    }
};
