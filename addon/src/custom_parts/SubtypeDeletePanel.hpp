// The custom-panel management dialog: lists the custom panels of one kind,
// lets the user remove entries, and on Save deletes the removed panels and
// rewrites the kind's dispatcher part.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"

class SubtypeDeletePanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32432;
    enum Items : short { SaveButton = 1, CancelButton = 2, NameList = 3, DeleteButton = 4 };

    SubtypeDeletePanel();
    ~SubtypeDeletePanel() override;

    // The kind of custom panel managed (141 to 145), kept as the caller gives it.
    void SetPanelKind(short kindNumber) { panelKind = kindNumber; }
    short GetPanelKind() const { return panelKind; }
    // The dispatcher part whose custom panels are managed.
    void SetDispatcherName(const GS::UniString& name) { dispatcherName = name; }
    const GS::UniString& GetDispatcherName() const { return dispatcherName; }

    // Shows these names, numbered from 1; forgets earlier removals.
    void SetSubtypeNames(GS::Array<GS::UniString> names);

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    void DeleteSelectedRow();
    void Save();
    void SetRow(short row);

    DG::Button saveButton;
    DG::Button cancelButton;
    DG::SingleSelListBox nameList;
    DG::Button deleteButton;
    GS::Array<GS::UniString> names;
    GS::UniString dispatcherName;
    GS::Array<GS::UniString> removedNames;
    bool changed = false;
    short panelKind = 0;
};
