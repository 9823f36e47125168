#include "ceiling_gypsum_edit/Ceil_EditDialog.hpp"

Ceil_EditDialog::Ceil_EditDialog() : ModulePalette<Ceil_EditDialog>(ResourceId) {}

Ceil_EditDialog::~Ceil_EditDialog() = default;

void Ceil_EditDialog::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*) { Hide(); }
