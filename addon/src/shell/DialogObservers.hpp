// Every observer a palette, modal dialog or tab page is to its own panel and
// items: the panel observer, one observer of each item kind and the compound
// observer that AttachToAllItems registers for all the panel's items. A
// window class names its window kind and this base, and overrides the
// handlers it needs; an event it does not override is ignored, and an
// observer it never attaches is never called.
#pragma once

#include "DGModule.hpp"

class DialogObservers : public DG::PanelObserver,
                        public DG::CompoundItemObserver,
                        public DG::ButtonItemObserver,
                        public DG::CheckItemObserver,
                        public DG::RadioItemObserver,
                        public DG::PopUpObserver,
                        public DG::RealEditObserver,
                        public DG::IntEditObserver,
                        public DG::TextEditBaseObserver,
                        public DG::StaticTextObserver,
                        public DG::ListBoxObserver,
                        public DG::ListViewObserver,
                        public DG::TreeViewObserver,
                        public DG::NormalTabObserver,
                        public DG::SimpleTabObserver,
                        public DG::UserControlObserver,
                        public DG::UserItemObserver {};
