// The item observer interfaces: every event is ignored unless overridden.
#include "DGState.hpp"

namespace DG {

ItemObserver::~ItemObserver() = default;
// Every handler here has an empty body, so an observer overrides only the events it cares about
// and any other event does nothing.
void ButtonItemObserver::ButtonClicked(const ButtonClickEvent&) {}
void CheckItemObserver::CheckItemChanged(const CheckItemChangeEvent&) {}
void RadioItemObserver::RadioItemChanged(const RadioItemChangeEvent&) {}
void PopUpObserver::PopUpChanged(const PopUpChangeEvent&) {}
void RealEditObserver::RealEditChanged(const RealEditChangeEvent&) {}
void IntEditObserver::IntEditChanged(const IntEditChangeEvent&) {}
void TextEditBaseObserver::TextEditChanged(const TextEditChangeEvent&) {}
void StaticTextObserver::StaticTextClicked(const StaticTextClickEvent&) {}
// List box observers get selection changes, single clicks and double clicks as three separate
// events, each ignored unless overridden.
void ListBoxObserver::ListBoxSelectionChanged(const ListBoxSelectionEvent&) {}
void ListBoxObserver::ListBoxClicked(const ListBoxClickEvent&) {}
void ListBoxObserver::ListBoxDoubleClicked(const ListBoxDoubleClickEvent&) {}
// List views have no single-click event here, only selection changes and double clicks.
void ListViewObserver::ListViewSelectionChanged(const ListViewSelectionEvent&) {}
void ListViewObserver::ListViewDoubleClicked(const ListViewDoubleClickEvent&) {}
void TreeViewObserver::TreeViewSelectionChanged(const TreeViewSelectionEvent&) {}
void TreeViewObserver::TreeViewDoubleClicked(const TreeViewDoubleClickEvent&) {}
// Tab observers tell a click on a tab apart from a change of the current tab, and both kinds of
// tab have the same pair.
void NormalTabObserver::NormalTabClicked(const TabControlClickEvent&) {}
void NormalTabObserver::NormalTabChanged(const TabControlChangeEvent&) {}
void SimpleTabObserver::SimpleTabClicked(const TabControlClickEvent&) {}
void SimpleTabObserver::SimpleTabChanged(const TabControlChangeEvent&) {}
void UserControlObserver::UserControlChanged(const UserControlChangeEvent&) {}
void UserItemObserver::UserItemClicked(const UserItemClickEvent&) {}

}  // namespace DG
