// User controls of the host's attribute pickers (UC).
#pragma once

#include "DGUserControl.hpp"

namespace UC {

// The attribute pop-up control: its value is the picked attribute's index.
class UC257 : public DG::UserControl {
public:
    using DG::UserControl::UserControl;
};

}  // namespace UC
