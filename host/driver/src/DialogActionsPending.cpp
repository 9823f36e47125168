// Until the palette and dialog actions (DialogActions.cpp) are part of the
// driver, the table has none of them. This weak definition gives way to that
// file's: it comes first in the library, so the linker takes its definition.
#include "ActionTable.hpp"

namespace driver {

__attribute__((weak)) void RegisterDialogActions() {}

}  // namespace driver
