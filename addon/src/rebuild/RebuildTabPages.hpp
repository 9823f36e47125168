// The four tabs of the rebuild palette: walls, beams, columns, slabs.
#pragma once

#include "rebuild/RebuildTabPage.hpp"

class HeaderTabPageWall : public RebuildTabPage {
public:
    static constexpr short ResourceId = 32402;
    enum Items : short {
        ClearButton = 2,
        GenerateButton = 3,
        HideBox = 4,
        ShowButton = 5,
        MaxEdit = 6,
        ConfigPopUp = 9,
        SaveButton = 10,
        DeleteButton = 12,
        HideAllButton = 32
    };
    HeaderTabPageWall(const DG::TabControl& tabs, short tabIndex);
    ~HeaderTabPageWall() override;
    const RebuildSettings& Settings() const { return settings; }
    const RebuildWallSettings& Values() const { return values; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;
    RebuildConfiguration CurrentValues() override;
    void RestoreValues(const RebuildConfiguration& loaded) override;
    void Generate();

    RebuildSettings settings;
    RebuildWallParams params;
    RebuildWallSettings values;
    DG::LengthEdit maxEdit;
    ThicknessList thicknesses;
    CodeList codes;
    PresetListPair presets{thicknesses, codes};
};

class HeaderTabPageBeam : public RebuildTabPage {
public:
    static constexpr short ResourceId = 32403;
    enum Items : short {
        ClearButton = 2,
        ModePopUp = 3,
        GenerateButton = 4,
        HideBox = 5,
        ShowButton = 6,
        MaxEdit = 7,
        ConfigPopUp = 10,
        SaveButton = 11,
        DeleteButton = 13,
        HideAllButton = 27
    };
    HeaderTabPageBeam(const DG::TabControl& tabs, short tabIndex);
    ~HeaderTabPageBeam() override;
    const RebuildSettings& Settings() const { return settings; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;
    RebuildConfiguration CurrentValues() override;
    void RestoreValues(const RebuildConfiguration& loaded) override;
    void Generate();

    RebuildSettings settings;
    RebuildBeamParams params;
    RebuildBeamSettings values;
    DG::PopUp modePopUp;
    DG::LengthEdit maxEdit;
    CodeList keywords;
    ThicknessList widths;
    PresetListPair presets{widths, keywords};
};

class HeaderTabPageColumn : public RebuildTabPage {
public:
    static constexpr short ResourceId = 32404;
    enum Items : short {
        ClearButton = 2,
        SpecialBox = 3,
        GenerateButton = 4,
        HideBox = 5,
        ShowButton = 6,
        ConfigPopUp = 8,
        SaveButton = 9,
        DeleteButton = 11,
        HideAllButton = 15
    };
    HeaderTabPageColumn(const DG::TabControl& tabs, short tabIndex);
    ~HeaderTabPageColumn() override;
    const RebuildSettings& Settings() const { return settings; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    RebuildConfiguration CurrentValues() override;
    void RestoreValues(const RebuildConfiguration& loaded) override;
    void Generate();

    RebuildSettings settings;
    RebuildColumnParams params;
    LayerList columnLayers;
    bool special = true;
    DG::PushCheck specialBox;
};

class HeaderTabPageSlab : public RebuildTabPage {
public:
    static constexpr short ResourceId = 32405;
    enum Items : short {
        ClearButton = 2,
        GenerateButton = 3,
        HideBox = 4,
        ShowButton = 5,
        ConfigPopUp = 7,
        SaveButton = 8,
        DeleteButton = 10,
        HideAllButton = 20
    };
    HeaderTabPageSlab(const DG::TabControl& tabs, short tabIndex);
    ~HeaderTabPageSlab() override;
    const RebuildSettings& Settings() const { return settings; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    RebuildConfiguration CurrentValues() override;
    void RestoreValues(const RebuildConfiguration& loaded) override;

    RebuildSettings settings;
    LayerList brickLayers, concreteLayers, beamLayers;
};
