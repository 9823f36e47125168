// A beam size label's texts: the beam's ID over its width x height in
// millimetres, above the label's base line. The legend shows it by its rows:
// a label that has no beam to size shows none, and is not named.
#include "rebuild/plan/RebuildPlanDrawers.hpp"

#include <cmath>
#include <cstdio>

#include "PartDrawing.hpp"
#include "rebuild/BeamLabels.hpp"

using namespace driver;

namespace {

void DrawBeamSizeLabel(PlanCanvas& canvas, const PlanLabel& label)
{
    API_Element parent{};
    std::string id;
    if (!label.Parent(parent, id) || parent.header.typeID != API_BeamID)
        return;
    const API_LabelType& l = label.element.label;
    char size[64];
    std::snprintf(size, sizeof size, "%.0fx%.0f", parent.beam.width * 1000.0, parent.beam.height * 1000.0);
    const bool sized = std::isfinite(parent.beam.width) && std::isfinite(parent.beam.height);
    if (sized || !id.empty())
        canvas.Family("梁尺寸标签", "label-text");
    int line = 0;
    if (sized)
        canvas.TextLine(l.begC, size, "label-text", 0.0, line++);
    if (!id.empty())
        canvas.TextLine(l.begC, id, "label-text", 0.0, line);
}

}  // namespace

void RegisterRebuildPlanDrawers() { RegisterLabelDrawer(BeamLabelPart, DrawBeamSizeLabel); }
