// The small modal dialogs that ask one question before a tool runs: two
// buttons, each closing the dialog with its choice. The caller reads the
// choice after a true Invoke; closed otherwise, nothing was chosen.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

class ChoiceDialog : public DG::ModalDialog, public DialogObservers {
public:
    Int32 GetChoice() const { return choice; }

protected:
    // `first` and `second`: the choices of buttons 1 and 2.
    ChoiceDialog(short resourceId, Int32 first, Int32 second);
    ~ChoiceDialog() override;

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button firstButton;
    DG::Button secondButton;
    Int32 choices[2];
    Int32 choice;
};

// "请选择标注方式": "中心点" gives 0, "边缘线" 1.
class ModalDialogTest : public ChoiceDialog {
public:
    static constexpr short ResourceId = 32524;
    ModalDialogTest() : ChoiceDialog(ResourceId, 0, 1) {}
};

// "请选择点选标注的方方向": "横向" gives 1, "竖向" 0.
class ModalDialogDir : public ChoiceDialog {
public:
    static constexpr short ResourceId = 32525;
    ModalDialogDir() : ChoiceDialog(ResourceId, 1, 0) {}
};

// "请选择编码方式": "数字" gives 1, "字母" 0.
class ModalDialogType : public ChoiceDialog {
public:
    static constexpr short ResourceId = 32526;
    ModalDialogType() : ChoiceDialog(ResourceId, 1, 0) {}
};

// "导入/导出配置文件": "导入" gives 1 (import), "导出" 2 (export); 0 before a choice.
class ModalDialogCon : public ChoiceDialog {
public:
    static constexpr short ResourceId = 32527;
    ModalDialogCon() : ChoiceDialog(ResourceId, 1, 2) {}
};
