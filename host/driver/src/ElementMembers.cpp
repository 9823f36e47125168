// One element as the model file writes it.
#include "ElementMembers.hpp"

#include <map>

#include "ElementFields.hpp"
#include "ElementTypes.hpp"
#include "ModelFile.hpp"
#include "ParamValues.hpp"

namespace driver {

namespace {

// Matches a layer record by its index when the value is a number and by its UTF-8 name otherwise.
// Only the attribute records of type API_LayerID are searched.
API_AttributeIndex ReadLayer(const JsonValue& value, const headless::Model& model)
{
    for (const headless::AttributeRecord& a : model.attributes) {
        if (a.attr.header.typeID != API_LayerID)
            continue;
        if (value.IsNumber() ? a.attr.header.index == value.Short() : a.name.ToUtf8() == value.String())
            return a.attr.header.index;
    }
    if (value.IsNumber() && value.Short() == 1)
        return 1;  // the host's default layer exists without a record
    value.Fail(value.IsNumber() ? "no layer has the index " + std::to_string(value.Short())
                                : "no layer is named \"" + value.String() + "\"");
}

// A story index is accepted only if one of the model's effective stories carries it, so a file
// cannot place an element on a story that does not exist.
short ReadStory(const JsonValue& value, const headless::Model& model)
{
    const short index = value.Short();
    for (const headless::Story& s : model.EffectiveStories()) {
        if (s.index == index)
            return index;
    }
    value.Fail("no story has the index " + std::to_string(index));
}

// Accepts either the raw code as a number from 0 to UINT32_MAX, or exactly four characters that
// GS_FOURCC packs into one UInt32. Any other text length fails.
UInt32 ReadFourCC(const JsonValue& value)
{
    if (value.IsNumber())
        return UInt32(value.Integer(0, UINT32_MAX));
    const std::string text = value.String();
    if (text.size() != 4)
        value.Fail("expected a four-character code such as \"GREL\"");
    return GS_FOURCC(text[0], text[1], text[2], text[3]);
}

// Builds the polygon memo in the host's one-based layout. coords[0] and pends[0] are placeholders,
// and each ring's end index is pushed to pends. For example, a closed ring (0,0),(1,0),(1,1) gives
// coords [dummy,(0,0),(1,0),(1,1),(0,0)], pends [0,4], nCoords 4 and nSubPolys 1.
void ReadContours(const JsonValue& value, headless::StoredElement& element)
{
    const bool closed = HasClosedContours(element.element.header.typeID);
    std::vector<API_Coord> coords{API_Coord{0.0, 0.0}};
    std::vector<Int32> pends{0};
    std::vector<API_PolyArc> parcs;
    for (const JsonValue& contour : value.Items()) {
        const std::vector<JsonValue> points = contour.Items();
        // Closed types need three points before the repeated first vertex is added. Open types
        // need two.
        if (points.size() < (closed ? 3u : 2u))
            contour.Fail(closed ? "a contour needs at least 3 points" : "a contour needs at least 2 points");
        const std::size_t first = coords.size();
        for (const JsonValue& point : points) {
            const std::vector<JsonValue> n = point.Numbers(2, 3);
            coords.push_back(API_Coord{n[0].Number(), n[1].Number()});
            // A third number that is not zero is the arc angle of the edge that starts at this
            // point, so the arc runs from this index to the next one.
            if (n.size() == 3 && n[2].Number() != 0.0) {
                const Int32 index = Int32(coords.size() - 1);
                parcs.push_back(API_PolyArc{index, index + 1, n[2].Number()});
            }
        }
        // Closure is added only when the file left it out. A ring that already repeats its first
        // point is kept as given.
        if (closed && coords.back() != coords[first])
            coords.push_back(coords[first]);
        pends.push_back(Int32(coords.size() - 1));
    }
    headless::ElementExtras& extras = element.MutableExtras();
    extras.coords = std::move(coords);
    extras.pends = std::move(pends);
    extras.parcs = std::move(parcs);
    // The counts mirror the memo sizes without their placeholders. Types that have no API_Polygon
    // in their record get only the memo.
    if (API_Polygon* counts = headless::PolygonOf(element.element)) {
        counts->nCoords = Int32(extras.coords.size() - 1);
        counts->nSubPolys = Int32(extras.pends.size() - 1);
        counts->nArcs = Int32(extras.parcs.size());
    }
}

// Reverses ReadContours. Index 0 is skipped, and each ring runs from the index after the previous
// end up to its own pends entry. For example, pends [0,4,8] gives rings 1..4 and 5..8. An arc is
// written as a third number on the point that begins it, which is where ReadContours looks for it.
JsonOut WriteContours(const headless::StoredElement& element)
{
    const headless::ElementExtras& extras = element.Extras();
    // Only the placeholder or nothing is stored, so there are no contours to write.
    if (extras.coords.size() <= 1)
        return {};
    // The leading placeholder is dropped from pends. When pends holds no rings, all coordinates
    // form a single ring.
    std::vector<Int32> ends(extras.pends.begin() + (extras.pends.empty() ? 0 : 1), extras.pends.end());
    if (ends.empty())
        ends.push_back(Int32(extras.coords.size() - 1));
    std::map<Int32, double> arcs;
    // Arcs are keyed by their first vertex. If two arcs begin at the same vertex, the later one
    // wins.
    for (const API_PolyArc& arc : extras.parcs)
        arcs[arc.begIndex] = arc.arcAngle;
    JsonOut contours = JsonOut::Array();
    Int32 from = 1;
    for (Int32 end : ends) {
        JsonOut ring = JsonOut::Array();
        // The size check keeps a pends entry past the end of coords from reading out of range.
        for (Int32 i = from; i <= end && std::size_t(i) < extras.coords.size(); ++i) {
            JsonOut point = JsonOut::Point(extras.coords[std::size_t(i)]);
            auto arc = arcs.find(i);
            if (arc != arcs.end() && arc->second != 0.0)
                point.Push(arc->second);
            ring.Push(std::move(point));
        }
        contours.Push(std::move(ring));
        from = end + 1;
    }
    return contours;
}

// Replaces the dimension's points with the file's list. Each point starts from a zeroed
// API_DimElem, so a field the item leaves out stays zero. nDimElem is then set to the new count.
void ReadDimElems(const JsonValue& value, headless::StoredElement& element, FieldContext& context)
{
    std::vector<API_DimElem>& dimElems = element.MutableExtras().dimElems;
    dimElems.clear();
    for (const JsonValue& item : value.Items()) {
        JsonObject members = item.Object();
        API_DimElem dimElem{};
        for (const FieldSpec& field : DimElemFields()) {
            if (std::optional<JsonValue> v = members.Get(field.key))
                ReadField(field, *v, &dimElem, context);
        }
        members.Finish();
        dimElems.push_back(dimElem);
    }
    element.element.dimension.nDimElem = Int32(dimElems.size());
}

// The model file's hotspot list: {"neig", "inIndex" (default: the count of that neig id so far), "at": [x, y(, z)]}.
void ReadHotspots(const JsonValue& value, headless::StoredElement& element)
{
    auto& hotspots = element.MutableExtras().hotspots;
    hotspots.clear();
    for (const JsonValue& item : value.Items()) {
        JsonObject members = item.Object();
        members.Skip("comment");
        API_Neig neig{};
        neig.neigID = members.Need("neig").Int();
        // The default inIndex is one more than the number of earlier hotspots with the same neig
        // id, whether those set inIndex themselves or not. For example, two hotspots with neig 5
        // and no inIndex get 1 and 2.
        UInt32 count = 1;
        for (const auto& h : hotspots)
            if (h.first.neigID == neig.neigID)
                ++count;
        neig.inIndex = members.Has("inIndex") ? UInt32(members.Need("inIndex").Integer(0, UINT32_MAX)) : count;
        const std::vector<JsonValue> n = members.Need("at").Numbers(2, 3);
        // A point given with two numbers gets a z of 0.
        hotspots.push_back({neig, API_Coord3D{n[0].Number(), n[1].Number(), n.size() == 3 ? n[2].Number() : 0.0}});
        members.Finish();
    }
}

// Every stored hotspot is written with an explicit inIndex, so reading the list back does not
// depend on the default count.
JsonOut WriteHotspots(const headless::StoredElement& element)
{
    JsonOut list = JsonOut::Array();
    for (const auto& h : element.Extras().hotspots) {
        JsonOut item = JsonOut::Object();
        item.Set("neig", h.first.neigID).Set("inIndex", h.first.inIndex).Set("at", JsonOut::Point(h.second));
        list.Push(std::move(item));
    }
    return list;
}

// Takes 2D corners. A last point that repeats the first is dropped, and at least three corners
// must remain. For example, four points whose last equals the first give three corners.
void ReadOutline(const JsonValue& value, headless::StoredElement& element)
{
    std::vector<API_Coord> outline;
    for (const JsonValue& point : value.Items()) {
        const std::vector<JsonValue> n = point.Numbers(2, 2);
        outline.push_back(API_Coord{n[0].Number(), n[1].Number()});
    }
    if (outline.size() >= 2 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        value.Fail("an outline needs at least 3 corners");
    element.MutableExtras().outline = std::move(outline);
}

// Writes each field that is not zero. A field the reader would otherwise default to a value other
// than zero is written as false or 0.0. The default type API_ZombieElemID is passed for records
// that are not elements, such as dimension points.
JsonOut WriteRecordFields(JsonOut out, const std::vector<FieldSpec>& fields, const void* record, FieldContext& context,
                          API_ElemTypeID type = API_ZombieElemID)
{
    for (const FieldSpec& field : fields) {
        JsonOut value = WriteField(field, record, context);
        if (value.IsNull() && ZeroIsWritten(type, field))
            value = field.kind == FieldKind::Bool ? JsonOut(false) : JsonOut(0.0);
        if (!value.IsNull())
            out.Set(field.key, std::move(value));
    }
    return out;
}

// Two lowercase digits per byte, high nibble first. For example, the byte 0xA5 gives "a5".
std::string HexText(const std::vector<char>& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (char c : bytes) {
        text += digits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        text += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return text;
}

// Version, platform and flags default to 0. "text" is stored as its bytes plus one ending zero
// byte, while "hex" is stored as the exact bytes. With neither given, the data is emptied. For
// example, "text": "ab" gives the bytes 'a','b',0, and "hex": "0aff" gives 0x0A, 0xFF.
void ReadUserData(const JsonValue& value, headless::StoredElement& element)
{
    JsonObject members = value.Object();
    headless::ElementExtras& extras = element.MutableExtras();
    extras.userDataVersion = members.Has("version") ? members.Need("version").Int() : 0;
    extras.userDataPlatform = members.Has("platform") ? members.Need("platform").Int() : 0;
    extras.userDataFlags = members.Has("flags") ? GSFlags(members.Need("flags").Integer(0, 0xFFFFFFFFll)) : 0;
    std::optional<JsonValue> text = members.Get("text");
    std::optional<JsonValue> hex = members.Get("hex");
    if (text && hex)
        value.Fail("give either \"text\" or \"hex\"");
    extras.userData.clear();
    if (text) {
        const std::string s = text->String();
        extras.userData.assign(s.begin(), s.end());
        extras.userData.push_back('\0');
    } else if (hex) {
        const std::string h = hex->String();
        if (h.size() % 2 != 0 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            hex->Fail("expected an even number of hexadecimal digits");
        for (std::size_t i = 0; i < h.size(); i += 2)
            extras.userData.push_back(char(std::stoi(h.substr(i, 2), nullptr, 16)));
    }
    members.Finish();
}

// Returns null when there is no data and version, platform and flags are all zero. Version and
// platform are always written otherwise, and flags only when they are not zero.
JsonOut WriteUserData(const headless::StoredElement& element)
{
    const headless::ElementExtras& extras = element.Extras();
    if (extras.userData.empty() && extras.userDataVersion == 0 && extras.userDataPlatform == 0 && extras.userDataFlags == 0)
        return {};
    JsonOut out = JsonOut::Object();
    out.Set("version", extras.userDataVersion).Set("platform", extras.userDataPlatform);
    if (extras.userDataFlags != 0)
        out.Set("flags", static_cast<unsigned long>(extras.userDataFlags));
    const std::vector<char>& data = extras.userData;
    // A text ended by one zero byte, with no other control characters, reads best as text.
    bool isText = !data.empty() && data.back() == '\0';
    // The loop stops before the last byte, which is the ending zero. Bytes of 0x80 and above pass,
    // so UTF-8 text counts as text.
    for (std::size_t i = 0; isText && i + 1 < data.size(); ++i)
        isText = static_cast<unsigned char>(data[i]) >= 0x20;
    std::string text(data.begin(), data.end() - (isText ? 1 : 0));
    // Text that does not survive a UTF-8 to UTF-16 and back round trip is written as hex, so the
    // bytes read back unchanged. A lone zero byte is written as "text": "", which reads back as
    // that same single byte.
    if (isText && GSText::Utf16ToUtf8(GSText::Utf8ToUtf16(text)) != text)
        isText = false;
    if (isText)
        out.Set("text", text);
    else if (!data.empty())
        out.Set("hex", HexText(data));
    return out;
}

// The marker whose view's database the element lives in.
API_Guid ReadView(const JsonValue& value, const headless::Model& model, const ElementRefs& refs)
{
    const API_Guid marker = refs.Read(value);
    const headless::StoredElement* element = model.Find(marker);
    if (element == nullptr || !headless::IsViewMarkerType(element->element.header.typeID))
        value.Fail("\"" + value.String() + "\" is no section, elevation or interior-elevation marker");
    return headless::ViewDatabaseOf(marker);
}

}  // namespace

// Reads the header members first, then the record's fields through the field table for the
// element's type, then the memo-based members. The record is stored before contours, dimension
// points and parameters are read, because those read or change the stored element itself.
void ApplyElementMembers(JsonObject& members, headless::StoredElement& element, headless::Host& host, const ElementRefs& refs)
{
    headless::Model& model = host.GetModel();
    // The fields are read into the SDK's whole record, where the field table points.
    API_Element record = element.Record();
    API_Elem_Head& header = record.header;
    FieldContext context{host, refs};
    members.Skip("comment");
    if (std::optional<JsonValue> v = members.Get("layer"))
        header.layer = ReadLayer(*v, model);
    if (std::optional<JsonValue> v = members.Get("story"))
        header.floorInd = ReadStory(*v, model);
    if (std::optional<JsonValue> v = members.Get("variation"))
        header.variationID = ReadFourCC(*v);
    if (std::optional<JsonValue> v = members.Get("locked"))
        header.locked = v->Bool();
    if (std::optional<JsonValue> v = members.Get("view"))
        element.MutableExtras().database = ReadView(*v, model, refs);
    // Header fields are not in this table, which is why layer, story, variation, locked and view
    // are read separately above.
    for (const FieldSpec& field : RecordFields(header.typeID)) {
        if (std::optional<JsonValue> v = members.Get(field.key))
            ReadField(field, *v, &record, context);
    }
    // This must come before ReadContours and ReadDimElems. Both set counts on element.element, and
    // the copy taken above still holds the old counts.
    element.SetRecord(record);
    if (HasContours(header.typeID)) {
        if (std::optional<JsonValue> v = members.Get("contours"))
            ReadContours(*v, element);
    }
    if (header.typeID == API_TextID || header.typeID == API_LabelID) {
        if (std::optional<JsonValue> v = members.Get("content"))
            element.MutableExtras().textContent = GS::UniString(v->Text(1u << 20));
    }
    if (header.typeID == API_DimensionID) {
        if (std::optional<JsonValue> v = members.Get("dimElems"))
            ReadDimElems(*v, element, context);
    }
    // The part is looked up on the stored element, so a "part" given in this same object has
    // already taken effect through SetRecord. Each key must name one of the part's parameters, and
    // its value is converted against that parameter's definition.
    if (std::optional<JsonValue> v = members.Get("params")) {
        const headless::LibraryPart* part = host.FindPart(headless::LibraryPartIndexOf(element.element));
        if (part == nullptr)
            v->Fail("parameters need the element's library part (\"part\")");
        JsonObject params = v->Object();
        for (const std::string& name : params.Keys()) {
            const Int32 position = FindParam(part->params, name);
            if (position < 0)
                params.Fail("the part \"" + part->name.ToUtf8() + "\" has no parameter \"" + name + "\"");
            const headless::ParamDef& def = part->params[std::size_t(position)];
            host.SetElementParam(element, def.name, ReadParamValue(params.Need(name), def));
        }
    }
    if (std::optional<JsonValue> v = members.Get("userData"))
        ReadUserData(*v, element);
    if (std::optional<JsonValue> v = members.Get("hotspots"))
        ReadHotspots(*v, element);
    if (header.typeID == API_WallID) {
        if (std::optional<JsonValue> v = members.Get("outline"))
            ReadOutline(*v, element);
    }
    if (std::optional<JsonValue> v = members.Get("elementID"))
        element.MutableExtras().elementID = GS::UniString(v->Text(1024));
    if (header.typeID == API_DoorID || header.typeID == API_WindowID) {
        if (std::optional<JsonValue> v = members.Get("marker")) {
            // The marker is found by the name of a loaded library part, and only that part's index
            // is stored.
            const headless::LibraryPart* marker = host.FindPartByName(GS::UniString(v->String().c_str()));
            if (marker == nullptr)
                v->Fail("no loaded library part is named \"" + v->String() + "\"");
            element.MutableExtras().markerLibInd = marker->index;
        }
    }
}

// Writes "type", then "id" when the element has a label, then "guid", layer and story. After those
// come the non-zero record fields and the memo-based members, each only when it holds something,
// in the same set ApplyElementMembers reads.
JsonOut WriteElementMembers(const headless::StoredElement& element, headless::Host& host, const ElementRefs& refs)
{
    const headless::ElementExtras& extras = element.Extras();
    const API_Elem_Head& header = element.element.header;
    FieldContext context{host, refs};
    JsonOut out = JsonOut::Object();
    out.Set("type", ElementTypeName(header.typeID));
    if (const std::string* label = refs.LabelOf(header.guid))
        out.Set("id", *label);
    out.Set("guid", GuidToText(header.guid));
    out.Set("layer", header.layer).Set("story", header.floorInd);
    if (header.variationID != 0) {
        // A one-off field spec over the header lets the variation be written as four-character
        // text through the same code the record fields use.
        FieldSpec variation{"variation", FieldKind::FourCC, offsetof(API_Elem_Head, variationID), sizeof(header.variationID)};
        out.Set("variation", WriteField(variation, &header, context));
    }
    if (header.locked)
        out.Set("locked", true);
    // Written only when the element's database belongs to a marker in the model. The marker is
    // named by its label when it has one, otherwise by its GUID text.
    if (const headless::StoredElement* marker = headless::MarkerOfDatabase(host.GetModel(), extras.database))
        out.Set("view", refs.RefOf(marker->element.header.guid));
    const API_Element record = element.Record();
    out = WriteRecordFields(std::move(out), RecordFields(header.typeID), &record, context, header.typeID);
    if (HasContours(header.typeID)) {
        JsonOut contours = WriteContours(element);
        if (!contours.IsNull())
            out.Set("contours", std::move(contours));
    }
    if ((header.typeID == API_TextID || header.typeID == API_LabelID) && !extras.textContent.IsEmpty())
        out.Set("content", extras.textContent.ToUtf8());
    if (header.typeID == API_DimensionID && !extras.dimElems.empty()) {
        JsonOut dimElems = JsonOut::Array();
        for (const API_DimElem& dimElem : extras.dimElems)
            dimElems.Push(WriteRecordFields(JsonOut::Object(), DimElemFields(), &dimElem, context));
        out.Set("dimElems", std::move(dimElems));
    }
    const headless::LibraryPart* part = host.FindPart(headless::LibraryPartIndexOf(element.element));
    if (part != nullptr && !extras.paramOverrides.empty()) {
        // Only the values that differ from the part's defaults.
        JsonOut params = JsonOut::Object();
        for (const auto& entry : extras.paramOverrides) {
            // Overrides whose index falls outside the part's parameter list are skipped, and so
            // are those equal to the default.
            if (entry.first < 0 || std::size_t(entry.first) >= part->params.size())
                continue;
            const headless::ParamDef& def = part->params[std::size_t(entry.first)];
            if (!(entry.second == def.value))
                params.Set(def.name, WriteParamValue(entry.second, def));
        }
        if (!params.IsEmpty())
            out.Set("params", std::move(params));
    }
    JsonOut userData = WriteUserData(element);
    if (!userData.IsNull())
        out.Set("userData", std::move(userData));
    if (!extras.hotspots.empty())
        out.Set("hotspots", WriteHotspots(element));
    if (!extras.outline.empty()) {
        JsonOut outline = JsonOut::Array();
        for (const API_Coord& c : extras.outline)
            outline.Push(JsonOut::Point(c));
        out.Set("outline", std::move(outline));
    }
    if (!extras.elementID.IsEmpty())
        out.Set("elementID", extras.elementID.ToUtf8());
    // A marker index of 0 means the door or window has no marker of its own, so nothing is
    // written.
    if (extras.markerLibInd != 0) {
        if (const headless::LibraryPart* marker = host.FindPart(extras.markerLibInd))
            out.Set("marker", marker->name.ToUtf8());
    }
    return out;
}

}  // namespace driver
