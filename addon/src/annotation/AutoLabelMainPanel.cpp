#include "annotation/AutoLabelMainPanel.hpp"

AutoLabelMainPanel::AutoLabelMainPanel() : ModulePalette<AutoLabelMainPanel>(ResourceId) { ReadLabelSettingsFile(settings); }

AutoLabelMainPanel::~AutoLabelMainPanel() = default;

void AutoLabelMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    DGSetItemValLong(AnnotationResourceId, AnnotationLabelItem, 0);
    Hide();
}
