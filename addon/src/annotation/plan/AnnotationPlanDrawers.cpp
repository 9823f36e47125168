// Plan drawers of the furniture list's parts: a code tag as a ring with its
// code; a list table as a grid of its rows, each with its name, size and
// count. A material label's texts: its rows above its base line.
#include "annotation/plan/AnnotationPlanDrawers.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "annotation/FurnitureList.hpp"
#include "annotation/MaterialLabels.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

constexpr std::size_t MaxTableRows = 500;

std::string Utf8(const std::u16string& text) { return GS::UniString(text).ToUtf8(); }

void DrawCodeTag(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const double radius = std::max(0.05, object.Param("A").real / 2.0);
    canvas.Circle(o.pos, radius, style);
    canvas.Text(o.pos, Utf8(object.Param("objectnum").text), "label-text");
}

std::string RowText(const PartValue& values, std::size_t row)
{
    return row < values.texts.size() ? Utf8(values.texts[row]) : std::string();
}

void DrawListTable(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const double listnum = object.Param("listnum").real;
    const std::size_t rows = CountValue(listnum, MaxTableRows);
    const double height = object.Param("distY").real > 1e-3 ? object.Param("distY").real : 0.5;
    const double width = object.Param("A").real > 1e-3 ? object.Param("A").real : 3.0;
    const PartValue names = object.Param("names");
    const PartValue sizes = object.Param("sizeall");
    const PartValue counts = object.Param("numbers");
    const bool letters = object.Param("numtype").real == 1.0;
    canvas.Path({o.pos,
                 {o.pos.x + width, o.pos.y},
                 {o.pos.x + width, o.pos.y - height * double(rows)},
                 {o.pos.x, o.pos.y - height * double(rows)},
                 o.pos},
                style);
    for (std::size_t i = 0; i < rows; ++i) {
        const double top = o.pos.y - height * double(i);
        canvas.Line({o.pos.x, top - height}, {o.pos.x + width, top - height}, style);
        const std::string code = letters && i < 26 ? std::string(1, char('a' + i)) : std::to_string(i + 1);
        const long count = i < counts.reals.size() ? WholeValue<long>(counts.reals[i]) : 0;
        canvas.Text({o.pos.x + 0.05, top - height * 0.7},
                    code + "  " + RowText(names, i) + "  " + RowText(sizes, i) + "  x" + std::to_string(count), "label-text");
    }
}

// A material label shows the building materials of the element it labels,
// a row each, read from the first; the part's own word for it when that
// element has none, and nothing when the label hides it ("ShowMat" off).
// The rows stand above the base line, from its left end.
void DrawMaterialLabel(PlanCanvas& canvas, const PlanLabel& label)
{
    canvas.Family("材料标签", "label");
    if (label.Param("ShowMat").real == 0.0)
        return;
    std::vector<std::string> rows = label.ParentMaterials();
    if (rows.empty())
        rows.push_back("材料");
    const API_LabelType& l = label.element.label;
    const API_Coord& start = l.endC.x < l.midC.x ? l.endC : l.midC;
    for (std::size_t i = 0; i < rows.size(); ++i)
        canvas.TextLine(start, rows[i], "label-text", l.angle, int(rows.size() - 1 - i));
}

}  // namespace

void RegisterAnnotationPlanDrawers()
{
    using L = PlanLayer;
    // A code tag is a mark on its piece, drawn over the lines: texts keep clear of it.
    RegisterPlanStyle("furniture-tag", Look(L::Marker, "#ffffff", "#8e44ad", 1));
    RegisterPlanStyle("furniture-table", Look(L::Line, "none", "#8e44ad", 0.8));
    RegisterPartDrawer(FurnitureCodeTagPart, InFamily("道具清单编码", "furniture-tag", DrawCodeTag));
    RegisterPartDrawer(FurnitureListTablePart, InFamily("道具清单列表", "furniture-table", DrawListTable));
    RegisterLabelDrawer(MaterialLabelPartName, DrawMaterialLabel);
}
