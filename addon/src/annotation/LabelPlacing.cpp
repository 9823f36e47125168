// Labels placed on clicked elements with their corners on a drawn line, and
// the selected labels' lines aligned on a drawn line or moved by one.
#include <cmath>
#include <functional>

#include "annotation/MaterialLabels.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"

namespace {

// Coordinates that differ by at most this much count as equal when deciding whether a line is
// horizontal or vertical.
constexpr double Tolerance = 1e-5;
// In the vertical case, the label's end reaches this far past the drawn line, on the side away
// from the anchor.
constexpr double VerticalLineTail = 0.05;

// A clicked element: its type, its GUID, and the clicked point with its z dropped.
struct Pick {
    API_ElemTypeID type;
    API_Guid guid;
    API_Coord at;
};

enum class LineKind { Horizontal, Vertical, Neither };

// Vertical first, so a line of zero length counts as vertical.
LineKind KindOfLine(const API_Coord& a, const API_Coord& b)
{
    if (std::fabs(a.x - b.x) <= Tolerance)
        return LineKind::Vertical;
    if (std::fabs(a.y - b.y) <= Tolerance)
        return LineKind::Horizontal;
    return LineKind::Neither;
}

// The user's two-click line; false when cancelled (silently) or neither
// horizontal nor vertical (alerted).
bool InputLabelLine(API_Coord& first, API_Coord& second, bool& horizontal)
{
    API_GetLineType line;
    if (!InputTwoPoints(&line))
        return false;
    // The point of the first click becomes first and the point of the second becomes second. Only
    // first places labels; MoveLabels also uses second.
    first = {line.startCoord.x, line.startCoord.y};
    second = {line.pos.x, line.pos.y};
    const LineKind kind = KindOfLine(first, second);
    if (kind == LineKind::Neither) {
        AlertPrintf("%s", "请输入水平或竖直线！");
        return false;
    }
    horizontal = kind == LineKind::Horizontal;
    return true;
}

// Reads false when the query itself fails.
bool AutoTextFlag()
{
    bool on = false;
    return ACAPI_Goodies(APIAny_GetAutoTextFlagID, &on) == NoError && on;
}

void SetAutoTextFlag(bool on) { ACAPI_Goodies(APIAny_ChangeAutoTextFlagID, &on); }

// The selected labels with leader lines, after the line is drawn; false when
// the tool ends first.
bool SelectedLabelsAndLine(GS::Array<API_Element>& labels, API_Coord& first, API_Coord& second, bool& horizontal)
{
    GS::Array<API_Neig> neigs;
    // APIERR_NOSEL is treated as an empty selection, so it gets the "no labels" alert instead of
    // the error beep.
    const GSErrCode err = GetSelectionNeigs(neigs, true);
    if (err != NoError && err != APIERR_NOSEL) {
        BeepApiError("ACAPI_Selection_GetInfo", err);
        return false;
    }
    if (neigs.IsEmpty()) {
        AlertPrintf("%s", "没有选中标签！");
        return false;
    }
    // The line is asked for before the labels are filtered. A selection with no labels that have
    // leader lines still asks for the line and returns true with labels empty.
    if (!InputLabelLine(first, second, horizontal))
        return false;
    for (const API_Neig& neig : neigs) {
        API_Element element;
        if (!ReadElement(neig.guid, element) || element.header.typeID != API_LabelID || !element.label.hasLeaderLine)
            continue;
        labels.Push(element);
    }
    return true;
}

// Only midC and endC are in the mask, so the anchor begC and every other label field stay as they
// are.
void ChangeLabelLine(API_Element& label)
{
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_LabelType, midC);
    ACAPI_ELEMENT_MASK_SET(mask, API_LabelType, endC);
    ACAPI_Element_Change(&label, &mask, nullptr, 0, true);
}

}  // namespace

void CreateLineLabel(bool horizontal, const API_Coord& anchor, const API_Coord& linePoint, double baseLength,
                     API_ElemTypeID parentType, const API_Guid& parent, short layer)
{
    const Int32 part = GetLibPartIndexByName(MaterialLabelPartName);
    if (part < 0)
        return;
    // Auto text is switched off while the part's parameters and the label defaults are read. Every
    // path past this point switches it back on when it was on before.
    const bool autoText = AutoTextFlag();
    if (autoText)
        SetAutoTextFlag(false);

    double a = 0.0, b = 0.0;
    Int32 count = 0;
    if (HeldAddPars params; ACAPI_LibPart_GetParams(part, &a, &b, &count, params.Fill()) != NoError) {
        if (autoText)
            SetAutoTextFlag(true);
        return;
    }

    API_Element element;
    BNZeroMemory(element);
    HeldMemo memo;
    element.header.typeID = API_LabelID;
    element.label.parentType = parentType;
    // parentType is set before reading the defaults, so the defaults are the ones for a label on
    // that kind of element.
    const GSErrCode defaults = ACAPI_Element_GetDefaults(&element, memo.Get());
    // The flag is restored before the error check, so it comes back on whether or not reading the
    // defaults succeeded.
    if (autoText)
        SetAutoTextFlag(true);
    if (defaults != NoError) {
        BeepApiError("ACAPI_Element_GetDefaults", defaults);
        return;
    }

    API_LabelType& label = element.label;
    label.labelClass = API_LabelClass_Symbol;
    label.libInd = part;
    label.parentType = parentType;
    label.parent = parent;
    label.head.layer = layer;
    label.hasLeaderLine = true;
    label.createAtDefaultPosition = false;
    label.begC = anchor;
    // The leader runs from the anchor to the corner on the line, then the base line follows.
    // Horizontal: anchor (2, 3), a line at y = 5 and a base length of 0.6 give midC (2, 5) and
    // endC (2.6, 5). Vertical: anchor x = 2 and a line at x = 4 give midC (4, y) and endC (4.05,
    // y).
    if (horizontal) {
        label.midC = {anchor.x, linePoint.y};
        label.endC = {anchor.x + baseLength, linePoint.y};
    } else {
        label.midC = {linePoint.x, anchor.y};
        label.endC = {anchor.x > linePoint.x ? linePoint.x - VerticalLineTail : linePoint.x + VerticalLineTail, anchor.y};
    }
    if (const GSErrCode err = ACAPI_Element_Create(&element, memo.Get()); err != NoError)
        BeepApiError("ACAPI_Element_Create (Associative Label)", err);
}

void PlaceLabelsOnClickedElements(const LabelSettings& settings)
{
    // FindMaterialLabelPart returning a negative value ends the command before any click.
    if (FindMaterialLabelPart() < 0)
        return;
    GS::Array<Pick> picks;
    // Elements are clicked one after another until ClickElement returns false. Only then is the
    // line asked for, and each pick gets its own label on that one line.
    for (;;) {
        API_ElemTypeID type = API_ZombieElemID;
        API_Guid guid{};
        API_Coord3D clicked{};
        if (!ClickElement("请点击需要标注标签的元素！", API_ZombieElemID, nullptr, &type, &guid, &clicked, true))
            break;
        picks.Push(Pick{type, guid, API_Coord{clicked.x, clicked.y}});
    }
    if (picks.IsEmpty()) {
        AlertPrintf("%s", "未选择任何构件");
        return;
    }
    AlertPrintf("%s", "选择标签位置！");
    API_Coord first{}, second{};
    bool horizontal = false;
    if (!InputLabelLine(first, second, horizontal))
        return;
    for (const Pick& pick : picks)
        CreateLineLabel(horizontal, pick.at, first, settings.m_LengthofLabel / 1000.0, pick.type, pick.guid,
                        settings.m_WallMatLayer);
}

namespace {

// Changes the line of each selected label with a leader line after the user
// drew the line; the anchors on the elements never move.
void ChangeSelectedLabelLines(const std::function<void(API_LabelType&, const API_Coord&, const API_Coord&, bool)>& change)
{
    GS::Array<API_Element> labels;
    API_Coord first{}, second{};
    bool horizontal = false;
    if (!SelectedLabelsAndLine(labels, first, second, horizontal))
        return;
    for (API_Element& element : labels) {
        change(element.label, first, second, horizontal);
        ChangeLabelLine(element);
    }
}

}  // namespace

void AlignLabels(const LabelSettings&)
{
    // For a horizontal line, the corner and the end move to the line's y. For a vertical line, the
    // end goes to the line's x and the corner shifts by the same amount. For example, endC.x 5,
    // midC.x 4.95 and a line at x = 7 give endC.x 7 and midC.x 6.95.
    ChangeSelectedLabelLines([](API_LabelType& label, const API_Coord& first, const API_Coord&, bool horizontal) {
        if (horizontal) {
            label.midC.y = first.y;
            label.endC.y = first.y;
            return;
        }
        // The end on the line, the base line as long as before.
        label.midC.x += first.x - label.endC.x;
        label.endC.x = first.x;
    });
}

void MoveLabels(const LabelSettings&)
{
    ChangeSelectedLabelLines([](API_LabelType& label, const API_Coord& first, const API_Coord& second, bool horizontal) {
        // Labels move only along the line's own axis, by the distance from its first point to its
        // second. A horizontal line from (1, 0) to (4, 2) moves every corner and end 3 in x.
        const API_Coord d = horizontal ? API_Coord{second.x - first.x, 0.0} : API_Coord{0.0, second.y - first.y};
        label.midC = {label.midC.x + d.x, label.midC.y + d.y};
        label.endC = {label.endC.x + d.x, label.endC.y + d.y};
    });
}
