// Element memos: the polygon, parameters, dimension points and text content
// that go with an element record, handed out as new handles and taken back.
#include <cstring>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Copies the vector's bytes into a new handle, so T must be copyable as raw bytes. An empty vector
// and a failed allocation both give null rather than a handle. The caller owns the result and
// frees it through ACAPI_DisposeElemMemoHdls.
template <typename T>
T** HandleOf(const std::vector<T>& items)
{
    HandedOver handedOver("an element memo");
    if (items.empty())
        return nullptr;
    GSHandle handle = BMAllocateHandle(GSSize(items.size() * sizeof(T)));
    if (handle == nullptr)
        return nullptr;
    std::memcpy(*handle, items.data(), items.size() * sizeof(T));
    return reinterpret_cast<T**>(handle);
}

// Copies the first count records out of the handle. The caller must make sure the handle holds at
// least count records.
template <typename T>
std::vector<T> ItemsOf(T** handle, std::size_t count)
{
    if (handle == nullptr || count == 0)
        return {};
    return std::vector<T>(*handle, *handle + count);
}

// Frees the handle and sets the caller's pointer to null, so a later disposal sees null.
template <typename T>
void Kill(T**& handle)
{
    GSHandle h = reinterpret_cast<GSHandle>(handle);
    BMKillHandle(&h);
    handle = nullptr;
}

bool HasTextContent(Int32 type) { return type == API_TextID || type == API_LabelID; }

// The number of records the caller's count names, or all the handle holds
// when the count is missing or larger.
std::size_t Counted(Int32 given, std::size_t held) { return given > 0 && std::size_t(given) <= held ? std::size_t(given) : held; }

// The coords handle is indexed from 1 and slot 0 is unused, so n points need n + 1 records. A
// handle with fewer than two records holds no point.
GSErrCode StorePolygon(StoredElement& element, const API_ElementMemo& memo)
{
    const API_Polygon* poly = PolygonOf(element.element);
    const std::size_t held = std::size_t(BMTypedCount(memo.coords));
    if (held < 2)
        return APIERR_BADPOLY;
    // The caller's nCoords is used when it fits, otherwise all points the handle holds. For
    // example, a handle of 6 records gives n = 5 when nCoords is 0 or 9, and n = 3 when nCoords is
    // 3.
    const std::size_t n = Counted(poly->nCoords, held - 1);
    // Both rejections come before any change, so a bad polygon leaves the element as it was.
    if (n < 2)
        return APIERR_BADPOLY;
    ElementExtras& extras = element.MutableExtras();
    extras.coords = ItemsOf(memo.coords, n + 1);
    // Slot 0 is zeroed so the stored coords do not carry whatever the caller left there.
    extras.coords[0] = API_Coord{0.0, 0.0};

    extras.pends.clear();
    if (memo.pends != nullptr) {
        const std::size_t pendsHeld = std::size_t(BMTypedCount(memo.pends));
        if (pendsHeld >= 2)
            extras.pends = ItemsOf(memo.pends, Counted(poly->nSubPolys, pendsHeld - 1) + 1);
    }
    // Pends are kept only when they start at 0, end at n and strictly increase; otherwise one
    // contour {0, n} replaces them. For example, with n = 5, {0, 3, 5} is kept but {0, 3, 4}
    // becomes {0, 5}.
    bool pendsValid = !extras.pends.empty() && extras.pends.front() == 0 && extras.pends.back() == Int32(n);
    for (std::size_t i = 1; pendsValid && i < extras.pends.size(); ++i)
        pendsValid = extras.pends[i] > extras.pends[i - 1];
    if (!pendsValid)
        extras.pends = {0, Int32(n)};

    extras.parcs.clear();
    if (memo.parcs != nullptr) {
        const std::size_t arcsHeld = std::size_t(BMTypedCount(memo.parcs));
        // Unlike Counted, an nArcs of 0 here means no arcs at all; only a negative or too large
        // count falls back to everything held.
        const std::size_t count = poly->nArcs >= 0 && std::size_t(poly->nArcs) <= arcsHeld ? std::size_t(poly->nArcs) : arcsHeld;
        for (const API_PolyArc& arc : ItemsOf(memo.parcs, count))
            if (arc.begIndex >= 1 && arc.endIndex >= 1 && arc.begIndex <= Int32(n) && arc.endIndex <= Int32(n))
                extras.parcs.push_back(arc);
    }
    // The polygon's counts are rewritten from what was actually stored, not from the caller's
    // values.
    SyncPolygonCounts(element);
    return NoError;
}

}  // namespace

bool IsValidElementType(Int32 type)
{
    // Accepts the type IDs from API_WallID through API_LastElemType, except API_CamSetID and
    // API_GroupID.
    return type >= API_WallID && type <= API_LastElemType && type != API_CamSetID && type != API_GroupID;
}

namespace {

template <typename Record>
bool HasLibraryPartIn(const Record& element)
{
    switch (element.header.typeID) {
        case API_ObjectID:
        case API_LampID:
        case API_WindowID:
        case API_DoorID: return true;
        case API_LabelID:
            // A label carries a library part only when its class is a symbol class, under either
            // of the two constants.
            return element.label.labelClass == API_LabelClass_Symbol || element.label.labelClass == APILblClass_Symbol;
        default: return false;
    }
}

template <typename Record>
Int32 LibraryPartIndexIn(const Record& element)
{
    switch (element.header.typeID) {
        case API_ObjectID: return element.object.libInd;
        case API_LampID: return element.lamp.libInd;
        case API_WindowID: return element.window.openingBase.libInd;
        case API_DoorID: return element.door.openingBase.libInd;
        case API_LabelID: return element.label.libInd;
        // The result is 0 for types without a library part.
        default: return 0;
    }
}

template <typename Record>
API_Polygon* PolygonIn(Record& element)
{
    switch (element.header.typeID) {
        case API_SlabID: return &element.slab.poly;
        case API_RoofID: return &element.roof.poly;
        case API_ZoneID: return &element.zone.poly;
        case API_HatchID: return &element.hatch.poly;
        case API_PolyLineID: return &element.polyLine.poly;
        case API_CurtainWallID: return &element.curtainWall.polygon;
        // Callers rely on the null result to skip polygon work for other types.
        default: return nullptr;
    }
}

}  // namespace

bool HasLibraryPart(const API_Element& element) { return HasLibraryPartIn(element); }
bool HasLibraryPart(const StoredRecord& element) { return HasLibraryPartIn(element); }
Int32 LibraryPartIndexOf(const API_Element& element) { return LibraryPartIndexIn(element); }
Int32 LibraryPartIndexOf(const StoredRecord& element) { return LibraryPartIndexIn(element); }
API_Polygon* PolygonOf(API_Element& element) { return PolygonIn(element); }
// The const overloads cast away const so one template serves both, and they hand the result back
// as const.
const API_Polygon* PolygonOf(const API_Element& element) { return PolygonIn(const_cast<API_Element&>(element)); }
API_Polygon* PolygonOf(StoredRecord& element) { return PolygonIn(element); }
const API_Polygon* PolygonOf(const StoredRecord& element) { return PolygonIn(const_cast<StoredRecord&>(element)); }

void SyncPolygonCounts(StoredElement& element)
{
    API_Polygon* poly = PolygonOf(element.element);
    if (poly == nullptr)
        return;
    // nCoords leaves out the unused slot 0, and nSubPolys leaves out the leading 0 of pends. For
    // example, 6 coords and pends {0, 3, 5} give 5 points in 2 contours.
    poly->nCoords = element.Extras().coords.empty() ? 0 : Int32(element.Extras().coords.size() - 1);
    poly->nSubPolys = element.Extras().pends.empty() ? 0 : Int32(element.Extras().pends.size() - 1);
    poly->nArcs = Int32(element.Extras().parcs.size());
}

void FillMemo(const Host& host, const StoredElement& element, API_ElementMemo* memo, UInt64 mask)
{
    // The memo is zeroed first, so every part the mask or the element does not supply stays null.
    BNZeroMemory(*memo);
    const StoredRecord& record = element.element;
    if ((mask & APIMemoMask_Polygon) && PolygonOf(record) != nullptr && element.Extras().coords.size() > 1) {
        memo->coords = HandleOf(element.Extras().coords);
        // An element without stored pends is handed out as a single contour over all its points.
        const std::vector<Int32> pends = element.Extras().pends.empty()
                                             ? std::vector<Int32>{0, Int32(element.Extras().coords.size() - 1)}
                                             : element.Extras().pends;
        memo->pends = HandleOf(pends);
        memo->parcs = HandleOf(element.Extras().parcs);
    }
    if ((mask & APIMemoMask_AddPars) && HasLibraryPart(record)) {
        // Parameters are built only when the library part is found; otherwise memo->params stays
        // null.
        if (const LibraryPart* part = PartOf(host, record))
            memo->params = BuildParamList(*part, &element);
    }
    if ((mask & APIMemoMask_DimElems) && !element.Extras().dimElems.empty())
        memo->dimElems = HandleOf(element.Extras().dimElems);
    if ((mask & APIMemoMask_TextContent) && HasTextContent(record.header.typeID))
        memo->textContent = new GS::UniString(element.Extras().textContent);
    if ((mask & APIMemoMask_SectionSegments) && IsViewMarkerType(record.header.typeID) && element.Extras().coords.size() > 1) {
        // The first contour is the cut line, the second the depth line.
        const std::vector<Int32> ends = element.Extras().pends.size() >= 2
                                            ? element.Extras().pends
                                            : std::vector<Int32>{0, Int32(element.Extras().coords.size() - 1)};
        auto contour = [&](std::size_t k) {
            std::vector<API_Coord> points;
            for (Int32 i = ends[k - 1] + 1; i <= ends[k] && std::size_t(i) < element.Extras().coords.size(); ++i)
                points.push_back(element.Extras().coords[std::size_t(i)]);
            return points;
        };
        memo->sectionSegmentMainCoords = HandleOf(contour(1));
        // The depth line is handed out only when pends name a second contour.
        if (ends.size() >= 3)
            memo->sectionSegmentDepthCoords = HandleOf(contour(2));
    }
}

GSErrCode StoreMemo(Host& host, StoredElement& element, const API_ElementMemo& memo, UInt64 mask)
{
    // A polygon failure returns before the other parts are stored, so parameters and text given in
    // the same call are not applied.
    if ((mask & APIMemoMask_Polygon) && PolygonOf(element.element) != nullptr && memo.coords != nullptr) {
        const GSErrCode err = StorePolygon(element, memo);
        if (err != NoError)
            return err;
    }
    if ((mask & APIMemoMask_AddPars) && memo.params != nullptr && HasLibraryPart(element.element)) {
        if (const LibraryPart* part = PartOf(host, element.element))
            StoreParamList(*part, element, memo.params, SizePolicy::FromParams);
    }
    if ((mask & APIMemoMask_DimElems) && memo.dimElems != nullptr) {
        // The whole handle is taken, because the memo has no count for dimension elements.
        element.MutableExtras().dimElems = ItemsOf(memo.dimElems, std::size_t(BMTypedCount(memo.dimElems)));
        if (element.element.header.typeID == API_DimensionID)
            element.element.dimension.nDimElem = Int32(element.Extras().dimElems.size());
    }
    if ((mask & APIMemoMask_TextContent) && memo.textContent != nullptr && HasTextContent(element.element.header.typeID))
        element.MutableExtras().textContent = *memo.textContent;
    // hasMemo is set even when the mask stored nothing.
    element.element.header.hasMemo = true;
    return NoError;
}

}  // namespace headless

GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo)
{
    // A null memo counts as nothing to dispose.
    if (memo == nullptr)
        return NoError;
    headless::Kill(memo->coords);
    headless::Kill(memo->pends);
    headless::Kill(memo->parcs);
    headless::Kill(memo->vertexIDs);
    headless::Kill(memo->edgeIDs);
    // The parameter list goes through DisposeParamList so its array value handles are freed too.
    headless::DisposeParamList(&memo->params);
    headless::Kill(memo->dimElems);
    headless::Kill(memo->beamSegments);
    headless::Kill(memo->sectionSegmentMainCoords);
    headless::Kill(memo->sectionSegmentDepthCoords);
    delete memo->textContent;
    // The pointers are set to null after delete, so disposing the same memo again deletes nothing
    // twice.
    memo->textContent = nullptr;
    delete memo->linkedCoords;
    memo->linkedCoords = nullptr;
    return NoError;
}
