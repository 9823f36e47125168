// Geometric edits of whole elements: the nine edit codes as plan
// transformations, applied to every element type that has plan geometry.
// DRAG, ELEV, VSTR, PDST, PHST and STRE translate by end - begin (the z part
// moves the elevation); MIRR reflects across begin -> end; ROTZ turns about
// the origin from begin to end; RSIZ scales about begin by
// |endC2 - begin| / |end - begin|.
#include <cmath>

#include "HostInternals.hpp"

namespace headless {
namespace {

constexpr double Pi = 3.14159265358979323846;

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

bool IsTranslation(UInt32 code)
{
    // These six codes give the same plan translation in TransformOfEdit. They differ only in how
    // TranParsOfEdit fills the action parameters.
    return code == APIEdit_Drag || code == APIEdit_Elevate || code == APIEdit_VertStretch || code == APIEdit_PolyDrag ||
           code == APIEdit_PolyHeightStretch || code == APIEdit_Stretch;
}

double NormalAngle(double angle)
{
    // fmod keeps the sign of its input, so a negative remainder is raised by a full turn and the
    // result lies in [0, 2π). Example: -π/2 gives 3π/2.
    angle = std::fmod(angle, 2.0 * Pi);
    return angle < 0.0 ? angle + 2.0 * Pi : angle;
}

// A direction angle after the transformation.
double TurnedAngle(const PlanTransform& t, double angle) { return NormalAngle(t.mirror ? t.angle - angle : angle + t.angle); }

// Applies the matrix without tx and ty. It is used for vectors such as a dimension's direction,
// which must turn and scale but not shift.
API_Coord LinearPart(const PlanTransform& t, const API_Coord& v) { return {t.a * v.x + t.b * v.y, t.c * v.x + t.d * v.y}; }

void TransformPolygon(StoredElement& element, const PlanTransform& t)
{
    if (element.Extras().coords.empty())
        return;
    ElementExtras& extras = element.MutableExtras();
    // Index 0 is skipped and points are taken from index 1 on, the same range HasFiniteGeometry
    // checks.
    for (std::size_t i = 1; i < extras.coords.size(); ++i)
        extras.coords[i] = t.Apply(extras.coords[i]);
    // A reflection reverses the turning direction, so each arc segment's signed angle changes
    // sign.
    if (t.mirror)
        for (API_PolyArc& arc : extras.parcs)
            arc.arcAngle = -arc.arcAngle;
}

void TransformArc(API_ArcType& arc, const PlanTransform& t)
{
    // The centre moves like any point, and the radius scales by t.scale, which only a resize sets.
    arc.origC = t.Apply(arc.origC);
    arc.r *= t.scale;
    // A reflection reverses the arc's direction, so begin and end swap as well as reflect.
    // Example: an arc from 0 to π/2 mirrored across the x axis (t.angle 0) becomes 3π/2 to 0.
    if (t.mirror) {
        const double begAng = arc.begAng;
        arc.begAng = NormalAngle(t.angle - arc.endAng);
        arc.endAng = NormalAngle(t.angle - begAng);
    } else {
        arc.begAng = NormalAngle(arc.begAng + t.angle);
        arc.endAng = NormalAngle(arc.endAng + t.angle);
    }
}

// A door or a window sits in its wall: a translation slides it along the
// wall and lifts its sill; it follows its wall otherwise.
void TransformOpening(const Host& host, API_WindowType& opening, const PlanTransform& t)
{
    const StoredElement* wall = host.GetModel().Find(opening.owner);
    // The sill rises by dz for every edit, and only the translation codes set dz.
    opening.lower += t.dz;
    // Only a pure translation slides the opening. A rotation, mirror or resize leaves objLoc
    // alone, and an opening whose wall is missing gets only the sill change.
    if (wall == nullptr || t.a != 1.0 || t.d != 1.0 || t.b != 0.0 || t.c != 0.0)
        return;
    const API_Coord& b = wall->element.wall.begC;
    const API_Coord& e = wall->element.wall.endC;
    const double length = Length(e.x - b.x, e.y - b.y);
    // objLoc moves by the projection of the translation onto the wall's direction. Example: for a
    // wall from (0,0) to (4,0), a drag by (1,2) slides its opening by 1.
    if (length > 0.0)
        opening.objLoc += (t.tx * (e.x - b.x) + t.ty * (e.y - b.y)) / length;
}

}  // namespace

bool TransformOfEdit(const API_EditPars& pars, PlanTransform& t)
{
    // Reset so that fields this code does not set keep their defaults.
    t = PlanTransform{};
    const API_Coord3D& o = pars.origC;
    const API_Coord3D& b = pars.begC;
    const API_Coord3D& e = pars.endC;
    // Translations ignore origC. Only end minus begin matters, and its z part is kept apart in dz.
    if (IsTranslation(pars.typeID)) {
        t.tx = e.x - b.x;
        t.ty = e.y - b.y;
        t.dz = e.z - b.z;
        return true;
    }
    if (pars.typeID == APIEdit_Rotate) {
        const double v1x = b.x - o.x, v1y = b.y - o.y, v2x = e.x - o.x, v2y = e.y - o.y;
        // A begin or end point lying on the rotation origin gives no angle, so the edit is
        // rejected.
        if (Length(v1x, v1y) == 0.0 || Length(v2x, v2y) == 0.0)
            return false;
        // atan2 of the cross and dot products gives the signed turn from begin to end. Example:
        // origin (0,0), begin (1,0) and end (0,1) give π/2.
        t.angle = std::atan2(v1x * v2y - v1y * v2x, v1x * v2x + v1y * v2y);
        const double cs = std::cos(t.angle), sn = std::sin(t.angle);
        t.a = cs, t.b = -sn, t.c = sn, t.d = cs;
        // The translation maps o onto itself, so the rotation turns about the origin point.
        t.tx = o.x - (cs * o.x - sn * o.y);
        t.ty = o.y - (sn * o.x + cs * o.y);
        return true;
    }
    if (pars.typeID == APIEdit_Mirror) {
        const double length = Length(e.x - b.x, e.y - b.y);
        if (length == 0.0)
            return false;
        const double ux = (e.x - b.x) / length, uy = (e.y - b.y) / length;
        // This is the reflection across the line through begin with unit direction u. Example:
        // begin (0,0) and end (1,1) give a = d = 0 and b = c = 1, which swaps x and y.
        t.a = ux * ux - uy * uy, t.b = 2 * ux * uy, t.c = 2 * ux * uy, t.d = uy * uy - ux * ux;
        t.tx = b.x - (t.a * b.x + t.b * b.y);
        t.ty = b.y - (t.c * b.x + t.d * b.y);
        t.mirror = true;
        // Under the mirror an angle θ becomes t.angle − θ, so with the line at 45° the x axis
        // direction 0 maps to π/2.
        t.angle = 2.0 * std::atan2(uy, ux);
        return true;
    }
    if (pars.typeID == APIEdit_Resize) {
        const double length = Length(e.x - b.x, e.y - b.y);
        if (length == 0.0)
            return false;
        // Example: begin (0,0), end (2,0) and endC2 (3,0) give a scale of 1.5. The translation
        // keeps begin fixed.
        t.scale = Length(pars.endC2.x - b.x, pars.endC2.y - b.y) / length;
        t.a = t.d = t.scale;
        t.tx = b.x - t.scale * b.x;
        t.ty = b.y - t.scale * b.y;
        return true;
    }
    // Any other code yields no transform, and ACAPI_Element_Edit refuses the edit.
    return false;
}

API_ActTranPars TranParsOfEdit(const API_EditPars& pars)
{
    API_ActTranPars tran{};
    tran.typeID = UInt32(pars.typeID);
    tran.begC = {pars.begC.x, pars.begC.y};
    tran.endC = {pars.endC.x, pars.endC.y};
    tran.endC2 = {pars.endC2.x, pars.endC2.y};
    // Ratio and cosine start at 1, so codes that set neither describe no scaling and no turn.
    tran.theRatio = 1.0;
    tran.theCosA = 1.0;
    // The full 3D displacement. Only the translation codes and the mirror axis use it.
    const API_Vector3D disp = {pars.endC.x - pars.begC.x, pars.endC.y - pars.begC.y, pars.endC.z - pars.begC.z};
    PlanTransform t;
    const bool known = TransformOfEdit(pars, t);
    switch (pars.typeID) {
        case APIEdit_Drag:
        case APIEdit_Elevate:
        case APIEdit_VertStretch:
            tran.theDisp = disp;
            tran.theDispZ = disp.z;
            break;
        case APIEdit_PolyDrag:
        case APIEdit_PolyHeightStretch:
        case APIEdit_Stretch:
            tran.theOrigo = tran.begC;
            tran.theDisp = disp;
            tran.theDispZ = disp.z;
            break;
        case APIEdit_Mirror:
            tran.theOrigo = tran.begC;
            tran.theAxeBase = tran.begC;
            tran.theAxeVector = {disp.x, disp.y};
            break;
        case APIEdit_Rotate:
            tran.theOrigo = {pars.origC.x, pars.origC.y};
            // When the rotation cannot be derived, an identity turn is reported.
            tran.theCosA = known ? std::cos(t.angle) : 1.0;
            tran.theSinA = known ? std::sin(t.angle) : 0.0;
            break;
        case APIEdit_Resize:
            tran.theOrigo = tran.begC;
            tran.theRatio = known ? t.scale : 1.0;
            break;
    }
    return tran;
}

void TransformElement(Host& host, StoredElement& element, const PlanTransform& t)
{
    StoredRecord& e = element.element;
    switch (e.header.typeID) {
        case API_WallID:
            e.wall.begC = t.Apply(e.wall.begC);
            e.wall.endC = t.Apply(e.wall.endC);
            // Walls keep their elevation in bottomOffset, so dz raises them. Other types use
            // level, height or origin.z below.
            e.wall.bottomOffset += t.dz;
            if (t.mirror) {
                // A reflection negates wall.angle and toggles flipped, since it reverses
                // orientation.
                e.wall.angle = -e.wall.angle;
                e.wall.flipped = !e.wall.flipped;
            }
            break;
        case API_ColumnID:
            e.column.origoPos = t.Apply(e.column.origoPos);
            e.column.axisRotationAngle = TurnedAngle(t, e.column.axisRotationAngle);
            // The sizes scale by t.scale, which only a resize sets.
            e.column.coreWidth *= t.scale;
            e.column.coreDepth *= t.scale;
            e.column.bottomOffset += t.dz;
            break;
        case API_BeamID:
            e.beam.begC = t.Apply(e.beam.begC);
            e.beam.endC = t.Apply(e.beam.endC);
            e.beam.level += t.dz;
            break;
        case API_WindowID:
        case API_DoorID: TransformOpening(host, e.window, t); break;
        case API_ObjectID:
        case API_LampID:
            // A reflected object is mirrored across its local y axis: a
            // mirror turns it by half a turn more than its axis.
            e.object.pos = t.Apply(e.object.pos);
            // Example: a mirror across the x axis (t.angle 0) turns an object at angle 0 to π and
            // toggles reflected.
            e.object.angle = t.mirror ? NormalAngle(t.angle - e.object.angle + Pi) : TurnedAngle(t, e.object.angle);
            if (t.mirror)
                e.object.reflected = !e.object.reflected;
            e.object.xRatio *= t.scale;
            e.object.yRatio *= t.scale;
            e.object.level += t.dz;
            break;
        case API_SlabID:
            TransformPolygon(element, t);
            e.slab.level += t.dz;
            break;
        case API_RoofID:
            TransformPolygon(element, t);
            e.roof.level += t.dz;
            break;
        case API_ZoneID:
            TransformPolygon(element, t);
            e.zone.pos = t.Apply(e.zone.pos);
            break;
        case API_HatchID:
        case API_PolyLineID:
        // These types move only through their polygon points.
        case API_CurtainWallID: TransformPolygon(element, t); break;
        case API_LineID:
            e.line.begC = t.Apply(e.line.begC);
            e.line.endC = t.Apply(e.line.endC);
            break;
        case API_ArcID:
        case API_CircleID: TransformArc(e.arc, t); break;
        case API_HotspotID:
            e.hotspot.pos = t.Apply(e.hotspot.pos);
            e.hotspot.height += t.dz;
            break;
        case API_TextID:
            e.text.loc = t.Apply(e.text.loc);
            e.text.angle = TurnedAngle(t, e.text.angle);
            break;
        case API_DimensionID: {
            e.dimension.refC = t.Apply(e.dimension.refC);
            // The direction turns with the matrix but is not translated.
            const API_Coord direction = LinearPart(t, {e.dimension.direction.x, e.dimension.direction.y});
            e.dimension.direction.x = direction.x;
            e.dimension.direction.y = direction.y;
            for (API_DimElem& point : element.MutableExtras().dimElems) {
                point.loc = t.Apply(point.loc);
                point.pos = t.Apply(point.pos);
            }
            break;
        }
        case API_LabelID:
            e.label.begC = t.Apply(e.label.begC);
            e.label.midC = t.Apply(e.label.midC);
            e.label.endC = t.Apply(e.label.endC);
            break;
        case API_SectElemID: {
            e.sectElem.begC = t.Apply(e.sectElem.begC);
            e.sectElem.endC = t.Apply(e.sectElem.endC);
            const API_Coord origin = t.Apply({e.sectElem.origin.x, e.sectElem.origin.y});
            e.sectElem.origin = {origin.x, origin.y, e.sectElem.origin.z + t.dz};
            break;
        }
        default: break;
    }
    // Hotspots and outline corners in the extras move for every element type, and each hotspot's z
    // shifts by dz.
    if (!element.Extras().hotspots.empty() || !element.Extras().outline.empty()) {
        ElementExtras& extras = element.MutableExtras();
        for (auto& hotspot : extras.hotspots) {
            const API_Coord p = t.Apply({hotspot.second.x, hotspot.second.y});
            hotspot.second = {p.x, p.y, hotspot.second.z + t.dz};
        }
        for (API_Coord& corner : extras.outline)
            corner = t.Apply(corner);
    }
    // Each transformed element gets a new stamp from the host's increasing counter.
    e.header.modiStamp = ++host.Inner().modiStamp;
}

bool HasFiniteGeometry(const StoredElement& element)
{
    const StoredRecord& e = element.element;
    bool finite = true;
    // Each check folds into finite, so a single NaN or infinity anywhere makes the result false.
    const auto real = [&finite](double v) { finite = finite && std::isfinite(v); };
    const auto point = [&finite](const API_Coord& p) { finite = finite && std::isfinite(p.x) && std::isfinite(p.y); };
    for (std::size_t i = 1; i < element.Extras().coords.size(); ++i)
        point(element.Extras().coords[i]);
    for (const API_DimElem& dimElem : element.Extras().dimElems) {
        point(dimElem.loc);
        point(dimElem.pos);
    }
    // Each type checks its own position, size and elevation fields, in addition to the polygon and
    // dimension points above.
    switch (e.header.typeID) {
        case API_WallID:
            point(e.wall.begC);
            point(e.wall.endC);
            real(e.wall.bottomOffset);
            break;
        case API_ColumnID:
            point(e.column.origoPos);
            real(e.column.coreWidth);
            real(e.column.coreDepth);
            real(e.column.bottomOffset);
            break;
        case API_BeamID:
            point(e.beam.begC);
            point(e.beam.endC);
            real(e.beam.level);
            break;
        case API_WindowID:
        case API_DoorID:
            real(e.window.objLoc);
            real(e.window.lower);
            break;
        case API_ObjectID:
        case API_LampID:
            point(e.object.pos);
            real(e.object.xRatio);
            real(e.object.yRatio);
            real(e.object.level);
            break;
        case API_SlabID: real(e.slab.level); break;
        case API_RoofID: real(e.roof.level); break;
        case API_ZoneID: point(e.zone.pos); break;
        case API_LineID:
            point(e.line.begC);
            point(e.line.endC);
            break;
        case API_ArcID:
        case API_CircleID:
            point(e.arc.origC);
            real(e.arc.r);
            break;
        case API_HotspotID:
            point(e.hotspot.pos);
            real(e.hotspot.height);
            break;
        case API_TextID: point(e.text.loc); break;
        case API_DimensionID: point(e.dimension.refC); break;
        case API_LabelID:
            point(e.label.begC);
            point(e.label.midC);
            point(e.label.endC);
            break;
        case API_SectElemID:
            point(e.sectElem.begC);
            point(e.sectElem.endC);
            real(e.sectElem.origin.x);
            real(e.sectElem.origin.y);
            real(e.sectElem.origin.z);
            break;
        default: break;
    }
    return finite;
}

StoredElement& AddTransformedCopy(Host& host, const StoredElement& original, const PlanTransform& transform)
{
    StoredElement copy = original;
    // The copy gets a new guid and no group, and keeps the original's other fields and extras.
    copy.element.header.guid = NewGuid(host);
    copy.element.header.groupGuid = APINULLGuid;
    // The copy is added through the journal before it is transformed, and the transform is applied
    // to the stored element through the returned reference.
    StoredElement& added = AddJournalled(host, std::move(copy));
    TransformElement(host, added, transform);
    return added;
}

}  // namespace headless

GSErrCode ACAPI_Element_Edit(GS::Array<API_Neig>* elemNeigs, const API_EditPars& pars)
{
    headless::Host* host = headless::CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, elemNeigs); err != NoError)
        return err;
    headless::PlanTransform transform;
    // An edit code or degenerate points that give no transform fail before anything is checked or
    // changed.
    if (!headless::TransformOfEdit(pars, transform))
        return APIERR_BADPARS;
    headless::Model& model = host->GetModel();
    // In the first pass every element must exist and be changeable, so one bad entry fails the
    // call with no element touched.
    for (const API_Neig& neig : *elemNeigs) {
        const headless::StoredElement* element = model.Find(neig.guid);
        if (element == nullptr)
            return APIERR_BADID;
        const GSErrCode err = headless::CheckElementChange(*host, *element);
        if (err != NoError)
            return err;
    }
    // An edit that would move a coordinate out of the finite range changes nothing.
    for (const API_Neig& neig : *elemNeigs) {
        // The second pass runs the transform on a scratch copy, and the model is not changed here.
        headless::StoredElement moved = *model.Find(neig.guid);
        headless::TransformElement(*host, moved, transform);
        if (!headless::HasFiniteGeometry(moved))
            return APIERR_BADPARS;
    }
    for (API_Neig& neig : *elemNeigs) {
        headless::StoredElement* element = model.Find(neig.guid);
        // With withDelete the element is journalled and then moved in place, keeping its guid.
        if (pars.withDelete) {
            headless::JournalElement(*host, neig.guid);
            headless::TransformElement(*host, *element, transform);
            continue;
        }
        // Otherwise the original stays put and the neig entry is rewritten to the copy's guid, so
        // the caller's array ends up naming the new elements.
        neig.guid = headless::AddTransformedCopy(*host, *element, transform).element.header.guid;
    }
    return NoError;
}
