// The gypsum-board ceiling editor palette, opened from the ceiling palette:
// the part type page, and the geometry page of each part kind chosen with the
// kind pop-up. A board picked on the plasterboard page is handed to the other
// geometry pages at the next change of the kind.
#pragma once

#include <memory>

#include "ceiling_gypsum_edit/Ceil_EditGeoTab_CollectSideKeel.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MainKeel.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MainKeelSuspension.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MinorKeel.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MinorKeelPendant.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_Plasterboard.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_SideKeel.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_Suspender.hpp"
#include "ceiling_gypsum_edit/Ceil_EditTabDialog.hpp"
#include "shell/ModulePalette.hpp"

class Ceil_EditDialog : public ModulePalette<Ceil_EditDialog> {
public:
    static constexpr short ResourceId = 32561;
    static constexpr const char* GuidText = "D1F8AC1A-5DEF-47BD-916A-968EAA2070FA";
    enum Items : short { TypeTabs = 1, TypeRadio = 4, KindGroup = 5, GeometryRadio = 6, KindPopUp = 7, GeometryTabs = 8 };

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
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override;

    void HandOverBoardPick();

    DG::SimpleTab typeTabs;
    DG::RadioButton typeRadio;
    DG::GroupBox kindGroup;
    DG::RadioButton geometryRadio;
    DG::PopUp kindPopUp;
    DG::SimpleTab geometryTabs;
    Ceil_EditTabDialog typePage;
    Ceil_EditGeoTab_Plasterboard boardPage;
    Ceil_EditGeoTab_MainKeel mainKeelPage;
    Ceil_EditGeoTab_MainKeelSuspension hangerPage;
    Ceil_EditGeoTab_MinorKeel minorKeelPage;
    Ceil_EditGeoTab_MinorKeelPendant clipPage;
    Ceil_EditGeoTab_Suspender rodPage;
    Ceil_EditGeoTab_SideKeel sideKeelPage;
    Ceil_EditGeoTab_CollectSideKeel trimKeelPage;
    GS::Array<GS::UniString> kindNames;
};
