/*
 * Values edited on a floor tab are written into the selected floor objects. For each selected
 * element, the walk resolves it to an object, keeps the object only if its part name is one of the
 * wanted parts, and in its own undoable "change Floor" command reads the placed part's parameters,
 * runs the write body and writes them back. For pavings, WritePavingItem writes each table field
 * at the item whose reach covers that paving's kind. Lists, base layers and the refresh number are
 * written only when the page and paving kinds match. Array writes are checked against the object's
 * array sizes, and a list that does not fit raises an alert and writes nothing.
 */
#include "floor/FloorValueChanges.hpp"

#include <cmath>
#include <cstdlib>

#include "floor/ContourParams.hpp"
#include "floor/FloorElements.hpp"
#include "floor/PavingContourIO.hpp"
#include "shell/NumberCells.hpp"
#include "floor/PavingFields.hpp"
#include "shell/PlacedPart.hpp"
#include "geometry/ContourOffset.hpp"
#include "geometry/ContourOrientation.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "geometry/Pi.hpp"

namespace {

std::function<int()>& RefreshNumberSource()
{
    // The default source, rand() % 32768, gives 0 to 32767. The function object is static, so a
    // replacement lasts for every later refresh.
    static std::function<int()> source = [] { return std::rand() % 32768; };
    return source;
}

// Whether the paving's array holds the list; alerts when it does not.
bool ArrayHolds(const PartParams& o, const char* name, std::size_t count)
{
    // A parameter the object lacks counts as holding the list. Otherwise, e.g. an array of 10 and
    // a list of 12, it alerts with 10 and returns false.
    if (!o.Has(name) || count <= o.ArraySize(name))
        return true;
    AlertPrintf(ListTooLongFormat, int(o.ArraySize(name)));
    return false;
}

void WriteBaseLayers(const PartParams& o, const FloorPaving& v)
{
    const PavingList& layers = paving::BaseLayers;
    // Both arrays are checked before any write, so a list that is too long leaves all three
    // parameters as they were.
    if (!ArrayHolds(o, layers.valuesName, v.baseLayerThicknesses.GetSize()) ||
        !ArrayHolds(o, layers.secondName, v.baseLayerMaterials.GetSize()))
        return;
    o.SetNumbers(layers.valuesName, NumberCells(v.baseLayerThicknesses));
    o.SetNumbers(layers.secondName, NumberCells(v.baseLayerMaterials));
    // The count is the number of thicknesses; the materials list is not counted separately.
    o.SetReal(layers.countName, double(v.baseLayerThicknesses.GetSize()));
}

// The outline stored in the object set back by the record's joint.
void WriteSetBackOutline(const PartParams& o, double setBackJoint)
{
    ContourParamValues stored;
    // The stored contour arrays are read back and expanded into the full vertex list by
    // StoredFullList.
    stored.polyCoords = o.Numbers(ContourParam::PolyCoords);
    stored.angle = o.Numbers(ContourParam::Angle);
    stored.hole = o.Numbers(ContourParam::Hole);
    stored.totalPoint = o.Real(ContourParam::TotalPoint);
    ContourList list = StoredFullList(stored);
    // Only the first BacklineNum entries, the outer boundary, go into the outline. Each entry
    // pushes four values, x, y, 0 and the arc angle in degrees, e.g. π/2 radians becomes 90.
    const double outerCount = o.Real(ContourParam::BacklineNum);
    FlatContour outline;
    for (USize i = 0; i < list.GetSize() && double(i) < outerCount; ++i) {
        outline.Push(list[i].x);
        outline.Push(list[i].y);
        outline.Push(0.0);
        outline.Push(list[i].arcAngle * 360.0 / (2.0 * Pi));
    }
    // The outline is made clockwise, and every angle, the fourth value of each vertex, is negated
    // before the offset by the joint.
    MakeContourClockwise(outline);
    for (USize k = 0; k < FlatVertexCount(outline); ++k)
        outline[FlatVertexSize * k + 3] = -outline[FlatVertexSize * k + 3];
    OffsetContour(outline, setBackJoint);

    // The arc centres come from the stored list's outer tuples, ordered clockwise to match the
    // offset outline's vertices.
    std::vector<OuterTuple> tuples = OuterContourTuples(list);
    const bool clockwise = IsContourClockwise(list);
    OrderOuterTuplesClockwise(clockwise, tuples);
    std::vector<double> coords, angles;
    // Entries are paired up to the shorter of the tuples and the outline. Each pair writes the
    // offset x and y with the stored centre.
    for (std::size_t i = 0; i < tuples.size() && i < FlatVertexCount(outline); ++i) {
        coords.insert(coords.end(),
                      {outline[FlatVertexSize * i], outline[FlatVertexSize * i + 1], tuples[i].centreX, tuples[i].centreY});
        // The magnitude is the offset angle in radians. Its sign is positive when the stored arc
        // angle, flipped for a counter-clockwise contour, is above zero, e.g. a clockwise list
        // with 0.5 gives +, a counter-clockwise one gives −, and a straight edge (0) gives −0.
        const double magnitude = std::fabs(outline[FlatVertexSize * i + 3]) * 2.0 * Pi / 360.0;
        angles.push_back((clockwise ? 1.0 : -1.0) * tuples[i].arcAngle > 0.0 ? magnitude : -magnitude);
    }
    // The outline comes from the stored contour, which its arrays held; a
    // paving whose set-back arrays are smaller keeps its outline.
    if (coords.size() > o.ArraySize(ContourParam::BackPolyCoords) || angles.size() > o.ArraySize(ContourParam::BackAngle)) {
        ReportContourWrite(ContourWrite::TooLarge);
        return;
    }
    o.SetNumbers(ContourParam::BackPolyCoords, coords);
    o.SetNumbers(ContourParam::BackAngle, angles);
    // The joint is stored only after both set-back arrays were written.
    o.SetReal(ContourParam::BackLine, setBackJoint);
}

// A page's change of a field into one paving of that part.
template <typename T>
void WriteField(const PartParams& o, const FloorPaving& v, const PavingField<T>& field, FloorKind paving)
{
    switch (field.write) {
        // A set-back field writes the whole outline, not its own value.
        case PavingWrite::SetBackOutline: WriteSetBackOutline(o, v.setBackJoint); return;
        case PavingWrite::NeedsTwoMaterials:
            // Material cross is refused unless the object has a materials count above 1, e.g. a
            // count of 1 alerts and writes nothing. Otherwise it is written like a plain value.
            if (!o.Has(paving::Materials.countName) || o.Real(paving::Materials.countName) <= 1.0) {
                AlertPrintf("材料组合小于两种的时候不能开启材料交叉！如果面板已经有多种材料，请先应用到构件");
                return;
            }
            break;
        case PavingWrite::Plain: break;
    }
    double value = double(v.*field.member);
    // Stone pavings add the field's offset, e.g. an offset of 1 turns a page value of 2 into 3.
    if (paving == StoneKind && field.stoneOffset != 0)
        value += field.stoneOffset;
    o.SetReal(field.name, value);
}

// A list's "应用" into one paving of the page's part; a page that checks its
// lists writes only one of 1 to `most` entries.
template <typename T>
void WriteList(const PartParams& o, const PavingList& list, FloorKind page, const GS::Array<T>& values)
{
    // On a page that checks this list, an empty list or one longer than `most` is skipped without
    // an alert, e.g. six widths with a `most` of 5. A list that passes must still fit the object's
    // array.
    if (Includes(list.checked, page) && (values.IsEmpty() || values.GetSize() > list.most))
        return;
    if (!ArrayHolds(o, list.valuesName, values.GetSize()))
        return;
    o.SetNumbers(list.valuesName, NumberCells(values));
    o.SetReal(list.countName, double(values.GetSize()));
}

void WritePavingItem(const PartParams& o, const FloorPaving& v, FloorKind page, FloorKind paving, short item)
{
    paving::ForEachField([&](const auto& field) {
        // Reaches decides, field by field, whether a page's edit goes into a paving of the other
        // kind as well.
        if (ItemOn(field, page) == item && Reaches(field.reach, page, paving))
            WriteField(o, v, field, paving);
    });
    // Everything below is written only into pavings of the page's own kind.
    if (page != paving)
        return;
    if (item == ItemOn(paving::Widths, page))
        WriteList(o, paving::Widths, page, v.widths);
    if (item == ItemOn(paving::Materials, page))
        WriteList(o, paving::Materials, page, v.materials);
    if (item == ItemOn(paving::BaseLayers, page)) {
        const PavingList& layers = paving::BaseLayers;
        const std::size_t count = v.baseLayerThicknesses.GetSize();
        // A page that does not check base layers writes any count, including none. A page that
        // checks them needs 1 to `most`.
        if (!Includes(layers.checked, page) || (count > 0 && count <= layers.most))
            WriteBaseLayers(o, v);
    }
    if (item == ItemOn(paving::Refresh, page))
        o.SetReal(paving::Refresh.name, RefreshNumberSource()());
}

void WriteWaveLineItem(const PartParams& o, const FloorPaving& v, short item)
{
    waveline::ForEachField([&](const auto& field) {
        // Wave-line fields match by their item alone, with no kind or reach.
        if (field.item == item)
            o.SetReal(field.name, double(v.*field.member));
    });
    // The length item also fills LengthCells: in each row the first cell takes the wave length and
    // the rest are 0. E.g. 6 cells in 2 rows give 3 columns, so cells 0 and 3 get the length. With
    // no rows, every cell is 0.
    if (item != HeaderTabPageFloorWaveLine::Length)
        return;
    const std::size_t rows = o.ArrayRows(WaveLineParam::LengthCells);
    const std::size_t size = o.ArraySize(WaveLineParam::LengthCells);
    const std::size_t columns = rows > 0 ? size / rows : 0;
    std::vector<double> cells(size, 0.0);
    for (std::size_t r = 0; r < rows && columns > 0; ++r)
        cells[r * columns] = v.waveLength;
    o.SetNumbers(WaveLineParam::LengthCells, cells);
}

// Runs the body on every selected object (or object parent of a selected
// section element) of one of the parts, each in its own "change Floor" step.
template <typename Body>
void ForEachSelectedFloorObject(std::initializer_list<const char*> parts, const Body& body)
{
    std::vector<API_Guid> selected;
    const GSErrCode err = GetSelectedGuids(false, selected);
    // An empty selection returns quietly, and any other failure beeps first.
    if (err != NoError) {
        if (err != APIERR_NOSEL)
            BeepApiError("ACAPI_Selection_Get", err);
        return;
    }
    for (const API_Guid& guid : selected) {
        API_Element element, object;
        if (!ReadElement(guid, element))
            continue;
        bool stop = false;
        // ResolveObject may set stop, which ends the walk over the remaining selection; otherwise
        // only this element is skipped.
        if (!ResolveObject(element, object, stop)) {
            if (stop)
                break;
            continue;
        }
        const GS::UniString name = ObjectPartName(object);
        const char* matched = nullptr;
        // matched is the very pointer from parts, so the body may compare it with the part
        // constants by pointer.
        for (const char* part : parts) {
            if (name == GS::UniString(part))
                matched = part;
        }
        if (matched == nullptr)
            continue;
        // The guid is copied out before the command so the lambda reads it from this loop step. If
        // the read fails, the command returns its error and nothing is written back.
        const API_Guid target = object.header.guid;
        ACAPI_CallUndoableCommand(GS::UniString("change Floor"), [&]() -> GSErrCode {
            PlacedPart params;
            const GSErrCode readErr = params.Read(target);
            if (readErr != NoError)
                return readErr;
            body(params, matched);
            params.WriteBack();
            return NoError;
        });
    }
}

}  // namespace

// The new source serves every later refresh.
void SetRefreshNumberSource(std::function<int()> source) { RefreshNumberSource() = std::move(source); }

void ChangeFloorValue(const FloorPaving& values, FloorKind page, short itemId)
{
    ForEachSelectedFloorObject({FloorPart::Stone, FloorPart::Wood}, [&](PlacedPart& o, const char* part) {
        // A Stone match writes as StoneKind, and the other part, Wood, as WoodKind.
        WritePavingItem(o.Params(), values, page, part == FloorPart::Stone ? StoneKind : WoodKind, itemId);
    });
}

void ChangeWaveLineValue(const FloorPaving& values, short itemId)
{
    ForEachSelectedFloorObject({FloorPart::WaveLine},
                               [&](PlacedPart& o, const char*) { WriteWaveLineItem(o.Params(), values, itemId); });
}
