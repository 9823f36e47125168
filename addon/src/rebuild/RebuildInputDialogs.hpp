// The model dialogs of the rebuild tabs (storey, layers, building materials,
// elevation, section name prefix) and the name dialog of configuration saves.
// Each works on a copy of its values; the caller reads it after OK.
#pragma once

#include "DGModule.hpp"
#include "rebuild/RebuildSettings.hpp"
#include "shell/DialogObservers.hpp"

enum RebuildDialogItems : short { DialogOk = 1, DialogCancel = 2, DialogStorey = 3 };

class InputPanelRebuildWall : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32424;
    explicit InputPanelRebuildWall(const RebuildWallParams& params);
    ~InputPanelRebuildWall() override;
    const RebuildWallParams& Values() const { return values; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    RebuildWallParams values;
    DG::Button ok, cancel;
    DG::IntEdit storey;
    DG::UserControl tongLayer, tongMaterial, wallLayer, wallMaterial;
};

class InputPanelRebuildBeam : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32425;
    explicit InputPanelRebuildBeam(const RebuildBeamParams& params);
    ~InputPanelRebuildBeam() override;
    const RebuildBeamParams& Values() const { return values; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    RebuildBeamParams values;
    DG::Button ok, cancel;
    DG::IntEdit storey;
    DG::UserControl beamLayer, beamMaterial, labelLayer;
    DG::LengthEdit elevation;
};

class InputPanelRebuildColumn : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32426;
    explicit InputPanelRebuildColumn(const RebuildColumnParams& params);
    ~InputPanelRebuildColumn() override;
    const RebuildColumnParams& Values() const { return values; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    RebuildColumnParams values;
    DG::Button ok, cancel;
    DG::IntEdit storey;
    DG::UserControl layer, material;
    DG::TextEdit prefix;
};

// The name of a configuration to save. OK stays disabled while the name is
// empty; a name that cannot be a configuration's is refused with an alert
// and the dialog stays open.
class InputPanelString : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32429;
    explicit InputPanelString(const GS::UniString& defaultName);
    ~InputPanelString() override;
    const GS::UniString& Name() const { return name; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;
    GS::UniString name;
    DG::Button ok, cancel;
    DG::TextEdit nameEdit;
};

constexpr const char* UnsafeNameAlert = "名称不能含有 \\ / : * ? \" < > | 等字符，不能以空格或句点开头结尾，也不能是设备名！";
constexpr const char* LongNameAlert = "名称不能超过64个字符！";
constexpr const char* UnnamedNameAlert = "“未命名”不能作为配置名称！";
