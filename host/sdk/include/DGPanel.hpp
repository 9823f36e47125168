// Panels of the dialog manager: modal dialogs, palettes and tab pages, their
// observer and its events. A panel's items come from its layout resource.
#pragma once

#include <memory>

#include "DGDefs.hpp"

namespace DG {

struct PanelImpl;  // the dialog manager's own state of one panel
class Panel;
class TabControl;
class CompoundItemObserver;

enum class PanelKind { ModalDialog, Palette, TabPage };

class PanelEvent {
public:
    explicit PanelEvent(Panel* source) : source(source) {}
    Panel* GetSource() const { return source; }

private:
    Panel* source;
};

class PanelOpenEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class PanelCloseRequestEvent : public PanelEvent {
public:
    using PanelEvent::PanelEvent;
};

class PanelCloseEvent : public PanelEvent {
public:
    PanelCloseEvent(Panel* source, bool accepted) : PanelEvent(source), accepted(accepted) {}
    bool IsAccepted() const { return accepted; }
    bool IsCancelled() const { return !accepted; }

private:
    bool accepted;
};

class PanelObserver {
public:
    virtual ~PanelObserver();
    virtual void PanelOpened(const PanelOpenEvent& ev);
    // `accepted` comes in true; an observer that clears it keeps the panel open.
    virtual void PanelCloseRequested(const PanelCloseRequestEvent& ev, bool* accepted);
    virtual void PanelClosed(const PanelCloseEvent& ev);
};

class Panel {
public:
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    short GetResourceId() const;
    bool IsValid() const;  // its layout was found

    void SetTitle(const GS::UniString& title);
    GS::UniString GetTitle() const;
    virtual bool IsVisible() const;

    short GetItemCount() const;  // items of the layout
    void EnableItems();          // every item
    void DisableItems();

    void SetClientWidth(short width, FixPoint fix = TopLeft, bool keepOld = false);
    void SetClientHeight(short height, FixPoint fix = TopLeft, bool keepOld = false);
    void SetClientSize(short width, short height, FixPoint fix = TopLeft, bool keepOld = false);
    short GetClientWidth() const;
    short GetClientHeight() const;

    void Attach(PanelObserver& observer);
    void Detach(PanelObserver& observer);
    void BeginEventProcessing();
    void EndEventProcessing();

    PanelImpl& Impl() const { return *impl; }

protected:
    Panel(PanelKind kind, GSResModule module, short resourceId);

private:
    std::unique_ptr<PanelImpl> impl;
};

class Dialog : public Panel {
public:
    void Show(Int32 position = DG_DEFAULT_POSITION);
    void Hide();
    // The close box: the panel observers are asked, and an accepted request
    // closes the dialog (a palette is hidden, a modal dialog is cancelled).
    void SendCloseRequest();

protected:
    using Panel::Panel;
};

class ModalDialog : public Dialog {
public:
    ModalDialog(GSResModule module, short resourceId, GSResModule iconModule = 0);
    // Runs the dialog; true when it was closed with Accept.
    bool Invoke();
    void PostCloseRequest(DialogResponse response);
};

class Palette : public Dialog {
public:
    Palette(GSResModule module, short resourceId, GSResModule iconModule, const GS::Guid& guid);
    const GS::Guid& GetPaletteGuid() const { return guid; }

private:
    GS::Guid guid;
};

// A page of a tab control; shown while its tab is selected in a shown panel.
class TabPage : public Panel {
public:
    TabPage(const TabControl& tabControl, short tabIndex, GSResModule module, short resourceId, GSResModule iconModule = 0);
    bool IsVisible() const override;
    short GetTabIndex() const { return tabIndex; }

private:
    Panel* owner;
    short tabControlId;
    short tabIndex;
};

}  // namespace DG
