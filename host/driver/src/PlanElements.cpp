// Each element type drawn in plan.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ElementFields.hpp"
#include "ElementTypes.hpp"
#include "ParamValues.hpp"
#include "PickedPoints.hpp"
#include "PlanPicture.hpp"
#include "WallOutlines.hpp"

namespace driver {

namespace {

// The SDK's whole record of a stored element, made before the object that refers to it.
struct WholeRecord {
    API_Element record;
};

// A placed part's parameters as the element keeps them, else the part's
// defaults: an object or a lamp (PlanObject), or a label (PlanLabel).
template <typename Seen>
class StoredPart : private WholeRecord, public Seen {
public:
    StoredPart(const headless::StoredElement& stored, const headless::LibraryPart* part, const headless::Host* host = nullptr)
        : WholeRecord{stored.Record()},
          Seen(record, part != nullptr ? part->name.ToUtf8() : std::string()),
          stored(stored),
          part(part),
          host(host)
    {
    }

    PartValue Param(const std::string& name) const override
    {
        const headless::ParamValue* value = Find(name);
        if (value == nullptr)
            return {};
        return PartValue{value->real, value->text, value->reals, value->texts};
    }

    std::vector<API_Coord> PickedPoints() const override
    {
        return host != nullptr ? headless::PickedPoints(*host) : std::vector<API_Coord>();
    }

protected:
    const headless::StoredElement& stored;

private:
    const headless::ParamValue* Find(const std::string& name) const
    {
        if (part == nullptr)
            return nullptr;
        const Int32 position = FindParam(part->params, name);
        if (position < 0)
            return nullptr;
        for (const auto& entry : stored.Extras().paramOverrides) {
            if (entry.first == position)
                return &entry.second;
        }
        return &part->params[std::size_t(position)].value;
    }

    const headless::LibraryPart* part;  // null when the part is not loaded
    const headless::Host* host;         // null: no session's picks
};
using StoredObject = StoredPart<PlanObject>;

// A label with the building materials of the element it is attached to.
class StoredLabel final : public StoredPart<PlanLabel> {
public:
    StoredLabel(const headless::StoredElement& stored, const headless::LibraryPart* part, const headless::Model& model)
        : StoredPart(stored, part), model(model)
    {
    }

    std::vector<std::string> ParentMaterials() const override
    {
        const headless::StoredElement* parent = ParentElement();
        if (parent == nullptr)
            return {};
        const headless::StoredRecord& e = parent->element;
        API_AttributeIndex index = 0;
        switch (e.header.typeID) {
            case API_WallID: index = e.wall.material; break;
            case API_ColumnID: index = e.column.material; break;
            case API_BeamID: index = e.beam.material; break;
            case API_ObjectID:
            case API_LampID: index = e.object.useObjMaterials ? 0 : e.object.mat; break;
            default: break;
        }
        const headless::AttributeRecord* material = model.FindAttribute(API_BuildingMaterialID, index);
        if (material == nullptr || material->name.IsEmpty())
            return {};
        return {material->name.ToUtf8()};
    }

    bool Parent(API_Element& parent, std::string& id) const override
    {
        const headless::StoredElement* found = ParentElement();
        if (found == nullptr)
            return false;
        parent = found->Record();
        id = found->Extras().elementID.ToUtf8();
        return true;
    }

private:
    // The element labelled; the one a section element shows.
    const headless::StoredElement* ParentElement() const
    {
        const headless::StoredElement* parent = model.Find(stored.element.label.parent);
        if (parent != nullptr && parent->element.header.typeID == API_SectElemID)
            parent = model.Find(parent->element.sectElem.parentGuid);
        return parent;
    }

    const headless::Model& model;
};

API_Coord Along(const API_Coord& p, const API_Coord& unit, double distance)
{
    return API_Coord{p.x + unit.x * distance, p.y + unit.y * distance};
}

// A band on one side of the straight line a-b, between the offsets from and to
// (positive to the left of a-b).
PlanPath Band(const API_Coord& a, const API_Coord& b, double from, double to)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1e-12)
        return {};
    const API_Coord left{-(b.y - a.y) / length, (b.x - a.x) / length};
    return {Along(a, left, from), Along(b, left, from), Along(b, left, to), Along(a, left, to)};
}

// The wall's body between two offsets from its reference line, on the side
// its flip says; a curved wall's faces are arcs about its reference arc's
// centre (edge arcs in `arcs`).
PlanPath WallBand(const API_WallType& wall, double from, double to, PlanArcs* arcs = nullptr)
{
    const double side = wall.flipped ? -1.0 : 1.0;
    const double dx = wall.endC.x - wall.begC.x, dy = wall.endC.y - wall.begC.y, chord = std::hypot(dx, dy);
    const double a = wall.angle;
    if (a == 0.0 || !std::isfinite(a) || !(std::fabs(a) >= 1e-9 && std::fabs(a) < 2.0 * M_PI) || chord < 1e-12)
        return Band(wall.begC, wall.endC, side * from, side * to);
    // The reference arc's centre and radius; a point's offset to the left
    // of a counter-clockwise arc moves it toward the centre.
    const double toCentre = chord / 2.0 / std::tan(a / 2.0);
    const API_Coord centre{wall.begC.x + dx / 2.0 - dy / chord * toCentre, wall.begC.y + dy / 2.0 + dx / chord * toCentre};
    const double radius = std::hypot(wall.begC.x - centre.x, wall.begC.y - centre.y);
    const double turn = a > 0.0 ? -1.0 : 1.0;
    if (radius + turn * side * from <= 0.0 || radius + turn * side * to <= 0.0)
        return Band(wall.begC, wall.endC, side * from, side * to);  // thicker than its arc is wide
    auto offset = [&](const API_Coord& p, double by) {
        const double k = (radius + turn * side * by) / radius;
        return API_Coord{centre.x + (p.x - centre.x) * k, centre.y + (p.y - centre.y) * k};
    };
    if (arcs != nullptr)
        *arcs = {a, 0.0, -a, 0.0};
    return {offset(wall.begC, from), offset(wall.endC, from), offset(wall.endC, to), offset(wall.begC, to)};
}

// The host's name for a kind of element, as the legend shows it: "Wall",
// "Curtain wall".
std::string KindName(API_ElemTypeID type)
{
    std::string name = ElementTypeName(type);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = char(name[0] - 'a' + 'A');
    return name;
}

// What the legend calls an element no drawer names a family for, in every
// picture: an object or a lamp by its part's name, anything else (a door or
// a window made from a part too) by the host's kind.
std::string FamilyName(API_ElemTypeID type, const headless::LibraryPart* part)
{
    if ((type == API_ObjectID || type == API_LampID) && part != nullptr && !part->name.IsEmpty())
        return part->name.ToUtf8();
    return KindName(type);
}

// The style an element is recognised by: its first shape of the lowest layer
// (a zone's area rather than its holes' outlines).
std::string MainStyle(const PlanCanvas& canvas)
{
    const PlanShape* main = nullptr;
    for (const PlanShape& shape : canvas.Shapes()) {
        if (main == nullptr || LayerOf(shape.style, shape.kind) < LayerOf(main->style, main->kind))
            main = &shape;
    }
    return main != nullptr ? main->style : std::string();
}

void DrawOpening(PlanCanvas& canvas, headless::Host& host, const API_WindowType& opening, const std::string& style)
{
    const headless::StoredElement* owner = host.GetModel().Find(opening.owner);
    if (owner == nullptr || owner->element.header.typeID != API_WallID)
        return;  // an opening needs its wall
    const API_WallType& wall = owner->element.wall;
    const double length = std::hypot(wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
    if (length < 1e-12)
        return;
    const API_Coord unit{(wall.endC.x - wall.begC.x) / length, (wall.endC.y - wall.begC.y) / length};
    const double half = opening.openingBase.width / 2.0;
    API_WallType piece = wall;
    piece.angle = 0.0;
    piece.begC = Along(wall.begC, unit, opening.objLoc - half);
    piece.endC = Along(wall.begC, unit, opening.objLoc + half);
    canvas.Area({WallBand(piece, wall.offset, wall.offset + wall.thickness)}, style);
}

void DrawObject(PlanCanvas& canvas, headless::Host& host, const headless::StoredElement& element)
{
    const API_ObjectType& object = element.element.object;
    const headless::LibraryPart* part = host.FindPart(object.libInd);
    const StoredObject view(element, part, &host);
    // An object whose drawer names no family is counted under its part's name.
    const std::string family = FamilyName(element.element.header.typeID, part);
    if (const PartDrawer* drawer = FindPartDrawer(view.partName)) {
        try {
            PlanCanvas details;
            (*drawer)(details, view);
            canvas.Append(details);
            if (canvas.Families().empty() && !canvas.Shapes().empty())
                canvas.Family(family, MainStyle(canvas));
            return;
        } catch (const UnreadableValue&) {
            // A stored value no whole number holds: the outline alone.
        }
    }
    canvas.Family(family, "object");
    const double a = object.xRatio, b = object.yRatio;
    if (a > 0.0 && b > 0.0)
        canvas.Area(
            {{ObjectPoint(object, 0, 0), ObjectPoint(object, a, 0), ObjectPoint(object, a, b), ObjectPoint(object, 0, b)}},
            "object");
    canvas.Circle(object.pos, 0.0, "marker");
}

// The texts of a label of a part that has a label drawer, by that drawer;
// false when there is none, or it met a value it cannot read.
bool DrawLabelTexts(PlanCanvas& canvas, headless::Host& host, const headless::StoredElement& element)
{
    const headless::LibraryPart* part = host.FindPart(element.element.label.libInd);
    const LabelDrawer* drawer = part != nullptr ? FindLabelDrawer(part->name.ToUtf8()) : nullptr;
    if (drawer == nullptr)
        return false;
    try {
        const StoredLabel label(element, part, host.GetModel());
        PlanCanvas texts;
        (*drawer)(texts, label);
        canvas.Append(texts);
        return true;
    } catch (const UnreadableValue&) {
        return false;
    }
}

// The family an object's part is counted under and its symbol: the one its
// plan drawer names, as the plan's legend shows it, else the part's name
// with no symbol.
PlanFamily PartFamily(const headless::StoredElement& element, const headless::LibraryPart& part)
{
    const std::string name = part.name.ToUtf8();
    if (const PartDrawer* drawer = FindPartDrawer(name)) {
        PlanCanvas named;
        try {
            (*drawer)(named, StoredObject(element, &part));
        } catch (const UnreadableValue&) {
            // The family is named before anything is read.
        }
        if (!named.Families().empty())
            return named.Families().front();
    }
    return PlanFamily{FamilyName(element.element.header.typeID, &part), ""};
}

// A box in a view, lower left to upper right; counter-clockwise unless `hole`.
PlanPath ViewBox(const API_Coord& lowerLeft, const API_Coord& upperRight, bool hole = false)
{
    if (hole)
        return {lowerLeft, {lowerLeft.x, upperRight.y}, upperRight, {upperRight.x, lowerLeft.y}};
    return {lowerLeft, {upperRight.x, lowerLeft.y}, upperRight, {lowerLeft.x, upperRight.y}};
}

// Where an object based at a height lies in a view.
ViewPlacement PlacementOf(const API_ObjectType& object, double base, const headless::ViewFrame& frame)
{
    ViewPlacement placement;
    placement.x = frame.ToView(object.pos, 0.0).x;
    placement.base = base;
    placement.alongX = frame.ToView(ObjectPoint(object, 1.0, 0.0), 0.0).x - placement.x;
    placement.acrossX = frame.ToView(ObjectPoint(object, 0.0, 1.0), 0.0).x - placement.x;
    return placement;
}

// An object in a view by its part's view drawer; false when it has none, it
// drew nothing or it met a value it cannot read.
bool DrawObjectInView(PlanCanvas& canvas, const headless::StoredElement& section, const headless::StoredElement& shown,
                      const headless::LibraryPart* part, const PictureView& view)
{
    const PartViewDrawer* drawer = part != nullptr ? FindPartViewDrawer(part->name.ToUtf8()) : nullptr;
    if (drawer == nullptr)
        return false;
    const StoredObject object(shown, part);
    PlanCanvas details;
    try {
        (*drawer)(details, object, PlacementOf(shown.element.object, section.element.sectElem.origin.z, view.frame));
    } catch (const UnreadableValue&) {
        return false;
    }
    if (details.Shapes().empty())
        return false;
    canvas.Append(details);
    return true;
}

// A section element in a view, in the view's coordinates and the family of
// the element it shows: a wall that faces the view with its doors and
// windows cut out of it, a door or a window as its opening, an object by its
// part's view drawer, anything else as its extent.
void DrawInView(PlanCanvas& canvas, headless::Host& host, const headless::StoredElement& element, const PictureView* view)
{
    const API_SectElemType& s = element.element.sectElem;
    // An extent of no width or no height (a plan symbol's, which has no
    // body) shows nothing, and is not counted.
    const bool flat = !(std::fabs(s.endC.x - s.begC.x) > 1e-6 && std::fabs(s.endC.y - s.begC.y) > 1e-6);
    const headless::StoredElement* shown = host.GetModel().Find(s.parentGuid);
    if (shown == nullptr) {
        if (!flat)
            canvas.Area({ViewBox(s.begC, s.endC)}, "section-element");
        return;
    }
    const headless::LibraryPart* part = host.FindPart(headless::LibraryPartIndexOf(shown->element));
    const API_ElemTypeID type = shown->element.header.typeID;
    PlanFamily named{FamilyName(type, part), ""};
    if (part != nullptr && (type == API_ObjectID || type == API_LampID))
        named = PartFamily(*shown, *part);
    const std::string& family = named.name;
    // An object cut by the view looks as its family does on the plan, a slab
    // as a slab, anything else as a section element.
    std::string style = !named.symbol.empty() ? named.symbol : type == API_SlabID ? "slab" : "section-element";
    std::vector<PlanPath> rings{ViewBox(s.begC, s.endC)};
    switch (shown->element.header.typeID) {
        case API_WallID: {
            style = "view-wall";
            const double along =
                view != nullptr ? std::cos(s.angle) * view->frame.right.x + std::sin(s.angle) * view->frame.right.y : 0.0;
            if (std::fabs(along) < 1.0 - 1e-6)
                break;  // seen end on: its openings do not show
            auto [from, to] = view->openings.equal_range(shown->element.header.guid);
            std::vector<const headless::StoredElement*> openings;
            for (auto it = from; it != to; ++it)
                openings.push_back(it->second);
            // The multimap keeps no order: the openings in the view's.
            std::sort(openings.begin(), openings.end(),
                      [](const auto* a, const auto* b) { return a->element.sectElem.begC.x < b->element.sectElem.begC.x; });
            for (const headless::StoredElement* opening : openings)
                rings.push_back(ViewBox(opening->element.sectElem.begC, opening->element.sectElem.endC, true));
            break;
        }
        case API_WindowID: style = "view-window"; break;
        case API_DoorID: style = "view-door"; break;
        case API_ObjectID:
        case API_LampID:
            if (view != nullptr && DrawObjectInView(canvas, element, *shown, part, *view)) {
                if (canvas.Families().empty())
                    canvas.Family(family, MainStyle(canvas));
                return;
            }
            break;
        default: break;
    }
    if (flat)
        return;
    canvas.Family(family, style);
    canvas.Area(std::move(rings), style);
}

void DrawArc(PlanCanvas& canvas, const API_ArcType& arc, bool circle)
{
    if (circle || arc.whole) {
        canvas.Circle(arc.origC, arc.r, "arc");
        return;
    }
    // The sweep within one turn, so that any angles (1e20 as well) are drawn
    // at once; an arc whose angles are not numbers is left out.
    double sweep = std::fmod(arc.endAng - arc.begAng, 2.0 * M_PI);
    if (!std::isfinite(sweep))
        return;
    if (sweep <= 0.0)
        sweep += 2.0 * M_PI;
    const int steps = std::max(2, int(std::ceil(sweep / (M_PI / 36.0))));
    PlanPath points;
    for (int k = 0; k <= steps; ++k) {
        const double t = arc.begAng + sweep * k / steps;
        points.push_back(API_Coord{arc.origC.x + arc.r * std::cos(t), arc.origC.y + arc.r * std::sin(t)});
    }
    canvas.Path(std::move(points), "arc");
}

void DrawContours(PlanCanvas& canvas, const headless::StoredElement& element, const std::string& areaStyle,
                  const std::string& lineStyle)
{
    PlanRings rings = MemoRings(element);
    if (rings.rings.empty())
        return;
    if (!areaStyle.empty()) {
        for (std::size_t i = 1; i < rings.rings.size(); ++i)
            canvas.Path(rings.rings[i], rings.arcs[i], "hole");
        canvas.Area(std::move(rings.rings), std::move(rings.arcs), areaStyle);
        return;
    }
    for (std::size_t i = 0; i < rings.rings.size(); ++i)
        canvas.Path(std::move(rings.rings[i]), std::move(rings.arcs[i]), lineStyle);
}

// A linear dimension: a witness line from each point to the dimension line
// through the reference point along the direction, the line between the
// outermost feet, and each segment's length in millimetres at its middle.
void DrawDimension(PlanCanvas& canvas, const headless::StoredElement& element)
{
    const headless::StoredDimensionType& dim = element.element.dimension;
    const double length = std::hypot(dim.direction.x, dim.direction.y);
    if (element.Extras().dimElems.empty() || length < 1e-12) {
        canvas.Circle(dim.refC, 0.0, "marker");
        return;
    }
    const API_Coord unit{dim.direction.x / length, dim.direction.y / length};
    std::vector<double> along;
    for (const API_DimElem& d : element.Extras().dimElems) {
        const double t = (d.loc.x - dim.refC.x) * unit.x + (d.loc.y - dim.refC.y) * unit.y;
        const API_Coord foot = Along(dim.refC, unit, t);
        canvas.Line(d.loc, foot, "dimension-witness");
        canvas.Circle(foot, 0.0, "marker");
        along.push_back(t);
    }
    std::sort(along.begin(), along.end());
    canvas.Line(Along(dim.refC, unit, along.front()), Along(dim.refC, unit, along.back()), "dimension");
    // The legend shows the dimension line, not the faint witness lines drawn first.
    canvas.Family(KindName(API_DimensionID), "dimension");
    // The texts read from below or from the right, as drafting has them,
    // whichever way the dimension runs.
    double angle = std::atan2(unit.y, unit.x);
    if (angle > M_PI / 2.0 + 1e-9)
        angle -= M_PI;
    else if (angle <= -M_PI / 2.0 + 1e-9)
        angle += M_PI;
    for (std::size_t i = 1; i < along.size(); ++i) {
        const double span = along[i] - along[i - 1];
        if (span < 1e-9)
            continue;
        char text[32];
        std::snprintf(text, sizeof(text), "%.0f", span * 1000.0);
        canvas.FittedText(Along(dim.refC, unit, (along[i] + along[i - 1]) / 2.0), text, "dimension-text", angle, span);
    }
}

}  // namespace

std::unique_ptr<PictureView> PictureViewOf(const headless::Model& model, const API_Guid& database)
{
    const headless::StoredElement* marker = headless::MarkerOfDatabase(model, database);
    auto view = std::make_unique<PictureView>();
    if (marker == nullptr || !headless::ViewFrameOf(*marker, view->frame))
        return nullptr;
    for (const API_Guid& guid : model.ElementsInOrder()) {
        const headless::StoredElement* element = model.Find(guid);
        if (element->Extras().database != database || element->element.header.typeID != API_SectElemID)
            continue;
        const headless::StoredElement* shown = model.Find(element->element.sectElem.parentGuid);
        if (shown != nullptr && (shown->element.header.typeID == API_WindowID || shown->element.header.typeID == API_DoorID))
            view->openings.emplace(shown->element.window.owner, element);
    }
    return view;
}

void DrawElement(PlanCanvas& canvas, headless::Host& host, const headless::StoredElement& element, const PictureView* view)
{
    const headless::StoredRecord& e = element.element;
    switch (e.header.typeID) {
        case API_WallID: {
            // A straight wall as the host joins it to the others (its corners
            // mitred, its end cut at the face of a wall it runs into); a
            // curved one with its faces as arcs.
            PlanArcs arcs;
            PlanPath band = !element.Extras().outline.empty() || e.wall.angle == 0.0
                                ? headless::WallOutline(host.GetModel(), element)
                                : WallBand(e.wall, e.wall.offset, e.wall.offset + e.wall.thickness, &arcs);
            if (band.empty())
                band = WallBand(e.wall, e.wall.offset, e.wall.offset + e.wall.thickness, &arcs);
            canvas.Area({std::move(band)}, {std::move(arcs)}, "wall");
            break;
        }
        case API_ColumnID: {
            if (e.column.circular) {
                canvas.Circle(e.column.origoPos, e.column.coreWidth / 2.0, "column");
                break;
            }
            API_ObjectType frame{};
            frame.pos = e.column.origoPos;
            frame.angle = e.column.axisRotationAngle;
            const double w = e.column.coreWidth / 2.0, d = e.column.coreDepth / 2.0;
            canvas.Area(
                {{ObjectPoint(frame, -w, -d), ObjectPoint(frame, w, -d), ObjectPoint(frame, w, d), ObjectPoint(frame, -w, d)}},
                "column");
            break;
        }
        case API_BeamID: canvas.Area({Band(e.beam.begC, e.beam.endC, -e.beam.width / 2.0, e.beam.width / 2.0)}, "beam"); break;
        case API_WindowID: DrawOpening(canvas, host, e.window, "window"); break;
        case API_DoorID: DrawOpening(canvas, host, e.door, "door"); break;
        case API_ObjectID:
        case API_LampID: DrawObject(canvas, host, element); break;
        case API_SlabID: DrawContours(canvas, element, "slab", ""); break;
        case API_RoofID: DrawContours(canvas, element, "roof", ""); break;
        case API_MeshID: DrawContours(canvas, element, "mesh", ""); break;
        case API_ZoneID:
            DrawContours(canvas, element, "zone", "");
            canvas.Text(e.zone.pos, GSText::Utf16ToUtf8(element.Record().zone.roomName), "zone-name");
            break;
        case API_HatchID: DrawContours(canvas, element, "fill", ""); break;
        case API_PolyLineID: DrawContours(canvas, element, "", "polyline"); break;
        case API_CurtainWallID: DrawContours(canvas, element, "", "curtain-wall"); break;
        case API_LineID: canvas.Line(e.line.begC, e.line.endC, "line"); break;
        case API_ArcID: DrawArc(canvas, e.arc, false); break;
        case API_CircleID: DrawArc(canvas, e.circle, true); break;
        case API_TextID:
            // Its size (its characters' height) and width are in millimetres, as a drawing's import gives them.
            canvas.AnchoredText(e.text.loc, element.Extras().textContent.ToUtf8(), "text", e.text.angle, e.text.size / 1000.0,
                                e.text.anchor, e.text.width / 1000.0);
            break;
        case API_HotspotID: canvas.Circle(e.hotspot.pos, 0.0, "marker"); break;
        case API_DimensionID: DrawDimension(canvas, element); break;
        case API_LabelID: {
            // Its leader and base line, where they have a length.
            if (std::hypot(e.label.midC.x - e.label.begC.x, e.label.midC.y - e.label.begC.y) +
                    std::hypot(e.label.endC.x - e.label.midC.x, e.label.endC.y - e.label.midC.y) >
                1e-9)
                canvas.Path({e.label.begC, e.label.midC, e.label.endC}, "label");
            if (DrawLabelTexts(canvas, host, element))
                break;
            std::string text = element.Extras().textContent.ToUtf8();
            if (text.empty()) {
                const headless::LibraryPart* part = host.FindPart(e.label.libInd);
                if (part != nullptr)
                    text = part->name.ToUtf8();
            }
            canvas.Text(e.label.endC, text, "label-text");
            break;
        }
        case API_SectElemID:
            if (IsNullGuid(element.Extras().database)) {
                canvas.Family("Section", "section");
                canvas.Line(e.sectElem.begC, e.sectElem.endC, "section");
                break;
            }
            DrawInView(canvas, host, element, view);
            break;
        case API_CutPlaneID:
        case API_ElevationID:
        case API_InteriorElevationID: DrawContours(canvas, element, "", "section"); break;
        default:
            if (HasContours(e.header.typeID))
                DrawContours(canvas, element, "", "outline");
            break;
    }
    if (canvas.Families().empty() && !canvas.Shapes().empty())
        canvas.Family(KindName(e.header.typeID), MainStyle(canvas));
}

}  // namespace driver
