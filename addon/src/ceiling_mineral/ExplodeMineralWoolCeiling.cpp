/*
 * Explodes one selected mineral-wool ceiling object into separate placed parts and groups them.
 * ExplodeMineralWoolCeiling first asks for the layers in a modal dialog. It then reads the
 * object's numbers through the ExplodeReals table into KMBExplodeValues and its outline counts
 * into KMBContourParams, refuses values that fail the check, and stops if the estimated generation
 * is too large. Keels come from the contour records and panels from LayPanelGrid, which cuts each
 * grid cell's rectangle with the outline polygon. All placements are collected first, checked by
 * KMBPlacer for loaded parts, then placed and grouped.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "GeometryPolygon2DDataIntersect.hpp"
#include "ceiling_mineral/KMBAppartAllElemLayerPanel.hpp"
#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "ceiling_mineral/KMBCellContours.hpp"
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBExplodeLayout.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "ceiling_mineral/KMBOutlinePolygon.hpp"
#include "ceiling_mineral/KMBPlacer.hpp"
#include "shell/GenerationBound.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/WholeNumber.hpp"

namespace {

using E = KMBExplodeValues;

// The object's numbers the explode reads, as stored.
struct ExplodeReal {
    // The parameter name, read with PartParams::Real.
    const char* name;
    // The KMBExplodeValues member the read value goes into, so one loop fills every listed field.
    double E::*member;
};
// ReadExplodeValues reads each row on its own, so a name may appear twice to fill two members with
// the same value, as zlg_mat does.
const ExplodeReal ExplodeReals[] = {
    {kmbparam::DefaultMinX, &E::defaultMinX},
    {kmbparam::DefaultMinY, &E::defaultMinY},
    {kmbparam::XLgMax, &E::xLgMax},
    {kmbparam::YLgMax, &E::yLgMax},
    {kmbparam::MMinX, &E::mMinX},
    {kmbparam::MMinY, &E::mMinY},
    {kmbfield::XGap.name, &E::xGap},
    {kmbfield::YGap.name, &E::yGap},
    {kmbfield::TypeKmb.name, &E::typeKmb},
    {kmbfield::Type1.name, &E::type1},
    {"panel_mat", &E::panelMat},
    {"c_mat", &E::cMat},
    {"s_mat", &E::sMat},
    {"panel_gap", &E::panelGap},
    {"hfk_th", &E::hfkTh},
    {"cfk_th", &E::cfkTh},
    {"cf_h", &E::cfH},
    {"cf_g", &E::cfG},
    {kmbfield::TypeLG.name, &E::typeLG},
    {kmbfield::DdType.name, &E::ddType},
    {kmbfield::LgGap.name, &E::lgGap},
    {kmbfield::DgL.name, &E::dgL},
    {"lg_h", &E::lgH},
    {kmbfield::DjGap.name, &E::djGap},
    {kmbfield::CzlgType.name, &E::czlgType},
    {kmbfield::CzlgType1.name, &E::czlgType1},
    {kmbfield::ZlgType.name, &E::zlgType},
    {kmbfield::ClgType.name, &E::clgType},
    {kmbfield::BlgType.name, &E::blgType},
    {"zlg_mat", &E::zlgMat},
    {"blg_mat", &E::blgMat},
    {"clg_mat", &E::clgMat},
    {"czlg_mat", &E::czlgMat},
    {"zlg_mat", &E::hangerMat},  // the hangers take the main keels' material
};
// The panel kind table; its numbers and its two dimensions are read separately.
constexpr const char* PanelKinds = "type_panel";

KMBExplodeValues ReadExplodeValues(const API_Element& element, const PartParams& p)
{
    KMBExplodeValues v;
    v.position = element.object.pos;
    v.level = element.object.level;
    for (const ExplodeReal& real : ExplodeReals)
        v.*real.member = p.Real(real.name);
    v.typePanel = p.Numbers(PanelKinds);
    if (const API_AddParType* kinds = p.Find(PanelKinds)) {
        // The table's dimensions become the grid size, and a dimension of zero or less gives 0.
        // For example, dim1 4 and dim2 -1 give 4 columns and 0 rows.
        v.panelColumns = kinds->dim1 > 0 ? kinds->dim1 : 0;
        v.panelRows = kinds->dim2 > 0 ? kinds->dim2 : 0;
    }
    v.customNames = p.Texts(kmbparam::CustomPanelNames);
    return v;
}

// The stored outline; none when a count is no whole number an integer holds.
std::optional<KMBContourParams> ReadContourParams(const API_Element& element, const PartParams& p)
{
    KMBContourParams c;
    c.position = element.object.pos;
    c.point = p.Numbers(kmbparam::Point);
    c.holePoint = p.Numbers(kmbparam::HolePoint);
    c.holeP = p.Numbers(kmbparam::HoleP);
    c.polyAngle = p.Numbers(kmbparam::PolyAngle);
    c.arcP = p.Numbers(kmbparam::ArcP);
    // Counts are stored as reals. If any one of the three is not a whole number that fits an
    // Int32, for example 12.5, the whole outline is refused.
    const std::optional<Int32> totalPoint = WholeNumberOf<Int32>(p.Real(kmbparam::TotalPoint));
    const std::optional<Int32> pends = WholeNumberOf<Int32>(p.Real(kmbparam::Pends));
    const std::optional<Int32> totalArcp = WholeNumberOf<Int32>(p.Real(kmbparam::TotalArcp));
    if (!totalPoint || !pends || !totalArcp)
        return std::nullopt;
    c.totalPoint = *totalPoint;
    c.pends = *pends;
    c.totalArcp = *totalArcp;
    return c;
}

// One cell's rectangle, reused from cell to cell.
class CellRectangle {
public:
    // Allocates five vertices (four corners plus the repeat of the first that closes the ring) and
    // one contour ending at vertex 5; the tables are 1-based, so the end sits at index 1. If
    // either allocation fails, the counts stay unset and Set returns null.
    CellRectangle()
    {
        Geometry::InitPolygon2DData(&polygon);
        polygon.vertices = KMBPolygonTable<Geometry::Point2<double>>(5);
        polygon.contourEnds = KMBPolygonTable<Int32>(1);
        if (polygon.vertices == nullptr || polygon.contourEnds == nullptr)
            return;
        polygon.nVertices = 5;
        polygon.nContours = 1;
        (*polygon.contourEnds)[1] = 5;
    }
    // Frees the tables made in the constructor; copying is deleted so that they are freed only
    // once.
    ~CellRectangle() { Geometry::FreePolygon2DData(&polygon); }
    CellRectangle(const CellRectangle&) = delete;
    CellRectangle& operator=(const CellRectangle&) = delete;

    // Overwrites the same polygon's corners in place, so the returned pointer is valid only until
    // the next Set. For example, Set(0, 0, 600, 600) gives (0,0), (600,0), (600,600), (0,600),
    // (0,0).
    const Geometry::Polygon2DData* Set(double x, double y, double w, double h)
    {
        if (polygon.vertices == nullptr)
            return nullptr;
        const Geometry::Point2<double> corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
        // The vertex table is 1-based, hence i + 1.
        for (int i = 0; i < 5; ++i)
            (*polygon.vertices)[i + 1] = corners[i];
        return &polygon;
    }

private:
    Geometry::Polygon2DData polygon;
};

// Copies a 1-based polygon's vertices and arcs into a KMBCellPiece; the arc starts stay as the
// polygon's 1-based vertex indices.
KMBCellPiece PieceOf(const Geometry::Polygon2DData& piece)
{
    KMBCellPiece out;
    for (USize i = 1; i <= piece.nVertices; ++i)
        out.vertices.push_back(API_Coord{(*piece.vertices)[i].x, (*piece.vertices)[i].y});
    for (USize a = 1; a <= piece.nArcs; ++a) {
        out.arcStarts.push_back((*piece.arcs)[a].begIndex);
        out.arcAngles.push_back((*piece.arcs)[a].arcAngle);
    }
    return out;
}

// The panels, lamps, outlets and custom panels of the grid: one for each
// piece of a cell inside the outline (a custom panel once per cell). A cell
// is cut with the contours near it (KMBCellContours): the pieces are those of
// the whole outline.
void LayPanelGrid(const KMBOutline& outline, const KMBExplodeValues& values, std::vector<KMBPlacement>& out)
{
    // Freed at the end of the function and on the early return below.
    Geometry::Polygon2DData polygon;
    if (outline.contours.empty() || !MakeKMBOutlinePolygon(outline, polygon))
        return;
    // The larger of the two gaps is the distance KMBCellContours is built with.
    const KMBCellContours near(outline, std::max(values.xGap, values.yGap));
    // The polygon of the contours every cell is cut with; the whole outline when that is all of them.
    const std::vector<std::size_t>& always = near.Always();
    Geometry::Polygon2DData common;
    // When the always set holds every contour, the full outline polygon serves every cell and no
    // second polygon is built.
    const bool whole = always.size() == outline.contours.size();
    if (!whole && !MakeKMBOutlinePolygon(outline, always, common)) {
        Geometry::FreePolygon2DData(&polygon);
        return;
    }
    CellRectangle rectangle;
    for (const KMBPanelCell& cell : KMBPanelCells(values)) {
        // A cell of kind 0 gets no part.
        if (cell.kind == 0)
            continue;
        const Geometry::Polygon2DData* clip = rectangle.Set(cell.x, cell.y, cell.width, cell.height);
        // A rectangle whose tables could not be allocated stops the whole grid.
        if (clip == nullptr)
            break;
        const std::vector<std::size_t> cut =
            whole ? always : near.For(KMBBox{cell.x, cell.y, cell.x + cell.width, cell.y + cell.height});
        Geometry::Polygon2DData own;
        // A cell whose contour set has the same size as the always set reuses common. Any other
        // set needs a polygon of its own, which is built and freed within this cell.
        const bool ownPolygon = cut.size() != always.size();
        if (ownPolygon && !MakeKMBOutlinePolygon(outline, cut, own))
            break;
        // Picks the polygon in that order: the whole outline, the cell's own polygon, or the
        // shared one.
        const Geometry::Polygon2DData& cutWith = whole ? polygon : ownPolygon ? own : common;
        GS::VAArray<Geometry::Polygon2DData> pieces;
        // Intersects with a closed boundary and a 1e-5 tolerance; each resulting piece is a
        // separate polygon that the loop below frees.
        Geometry::IntersectPolygon2DData(cutWith, *clip, &pieces, Geometry::Boundary_Closed, 1e-5);
        if (ownPolygon)
            Geometry::FreePolygon2DData(&own);
        for (USize i = 1; i <= pieces.GetSize(); ++i) {
            const KMBCellPiece piece = PieceOf(pieces[i]);
            // Kinds 6 and above are custom panels, placed only for the first piece, so a cell cut
            // into three pieces still gives one custom panel. Lower kinds place one part for each
            // piece.
            if (cell.kind >= 6) {
                if (i == 1)
                    out.push_back(KMBCustomPanelPlacement(cell, piece, values));
            } else {
                out.push_back(KMBPanelPlacement(cell, piece, values));
            }
            Geometry::FreePolygon2DData(&pieces[i]);
        }
    }
    if (!whole)
        Geometry::FreePolygon2DData(&common);
    Geometry::FreePolygon2DData(&polygon);
}

}  // namespace

void ExplodeMineralWoolCeiling(KMBCeiling&)
{
    GS::Array<API_Neig> selection;
    // Exactly one element must be selected; an error or any other count shows the alert.
    const GSErrCode err = GetSelectionNeigs(selection, true, true);
    if (err != NoError || selection.GetSize() != 1) {
        AlertPrintf("请只选中一个未炸开的矿棉板吊顶构件！");
        return;
    }
    PlacedPart object(selection[0].guid);
    // The layer dialog opens before the object is checked; cancelling it ends the command with
    // nothing changed.
    KMBAppartAllElemLayerPanel dialog{KMBExplodeLayers()};
    if (!dialog.Invoke())
        return;
    const KMBExplodeLayers layers = dialog.GetResult();
    if (KMBCeilingPartIndex() < 0) {
        AlertPrintf("没有加载图库!");
        return;
    }
    if (!object.IsRead() || !IsKMBCeilingObject(object.Element())) {
        AlertPrintf("请选择ZARVO_矿棉板吊顶!");
        return;
    }
    const PartParams& params = object.Params();
    const KMBExplodeValues values = ReadExplodeValues(object.Element(), params);
    const std::optional<KMBContourParams> contour = ReadContourParams(object.Element(), params);
    // A failed contour read is refused at once, without checking the values; an empty string means
    // the values pass.
    const std::string refusal = contour ? CheckKMBExplodeValues(values) : "矿棉板吊顶的参数无效！";
    if (!refusal.empty()) {
        AlertPrintf("%s", refusal.c_str());
        return;
    }
    // The grid's box and the stored outline's (whose runs the keels follow).
    const KMBContourRecords records = BuildKMBContourRecords(*contour);
    // The points cover the grid's corners, offset by the object's position, and the outline's box;
    // the steps are the four spacings. A failed bound check ends the command before anything is
    // placed.
    GenerationEstimate estimate;
    estimate.Point({values.position.x + values.defaultMinX, values.position.y + values.defaultMinY});
    estimate.Point({values.position.x + values.xLgMax, values.position.y + values.yLgMax});
    API_Coord outlineMin, outlineMax;
    if (KMBRecordsBox(records, outlineMin, outlineMax)) {
        estimate.Point(outlineMin);
        estimate.Point(outlineMax);
    }
    estimate.Steps({values.xGap, values.yGap, values.lgGap, values.djGap});
    estimate.AddObjects(KMBExplodeObjectEstimate(values, records));
    if (!CheckGenerationBound(estimate))
        return;

    std::vector<KMBPlacement> placements;
    // Keels are added before panels, so they come first in the placements.
    LayKMBKeels(records, values, placements);
    LayPanelGrid(MakeOutline(records), values, placements);

    KMBPlacer placer(layers);
    // Every part is checked before any is placed, so a missing library part leaves the drawing
    // unchanged.
    if (!placer.AllPartsLoaded(placements)) {
        AlertPrintf("没有加载图库!");
        return;
    }
    GS::Array<API_Guid> placed;
    for (const KMBPlacement& placement : placements)
        placer.Place(placement, placed);
    // The placed parts are grouped; nothing is grouped when no part was placed.
    if (!placed.IsEmpty())
        ACAPI_Element_Tool(placed, APITool_Group, nullptr);
}
