#include "ceiling_gypsum_edit/Ceil_ListDialogMain.hpp"

Ceil_ListDialogMain::Ceil_ListDialogMain() : ModulePalette<Ceil_ListDialogMain>(ResourceId) {}

Ceil_ListDialogMain::~Ceil_ListDialogMain() = default;

void Ceil_ListDialogMain::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*) { Hide(); }
