// The fields of the host's element records.
#include "ElementFields.hpp"

#include <cstring>
#include <string>
#include <map>

#include "ElementTypes.hpp"

namespace driver {

namespace {

// Builds a FieldSpec whose key is the member's own name as text. Offset and size come from the
// record type, and the size later bounds the byte check in AllZero and the text buffer in
// ReadField and WriteField.
#define FIELD(Record, member, kind) \
    FieldSpec { #member, FieldKind::kind, offsetof(Record, member), sizeof(Record::member) }
// For members inside a nested struct, where #member would give the dotted path such as
// "openingBase.width". The key is given instead, so the script sees "width" while offset and size
// still reach the nested member.
#define NAMED(key, Record, member, kind) \
    FieldSpec { key, FieldKind::kind, offsetof(Record, member), sizeof(Record::member) }

// Returned by reference when a type has no table, so it must live as long as the tables do.
const std::vector<FieldSpec> NoFields;

// The map is built once, on the first call; C++ makes that static's initialisation happen only
// once even when threads race to it.
const std::map<API_ElemTypeID, std::vector<FieldSpec>>& Tables()
{
    // Some entries are copies of others, so the copied entry must be filled in first.
    static const std::map<API_ElemTypeID, std::vector<FieldSpec>> tables = [] {
        std::map<API_ElemTypeID, std::vector<FieldSpec>> t;
        // Each entry's key is the name a script uses for that field, and its kind decides how
        // ReadField parses the JSON value and how WriteField prints it.
        t[API_WallID] = {FIELD(API_WallType, begC, Coord),
                         FIELD(API_WallType, endC, Coord),
                         FIELD(API_WallType, angle, Real),
                         FIELD(API_WallType, thickness, Real),
                         FIELD(API_WallType, thickness1, Real),
                         FIELD(API_WallType, height, Real),
                         FIELD(API_WallType, bottomOffset, Real),
                         FIELD(API_WallType, offset, Real),
                         FIELD(API_WallType, relativeTopStory, Short),
                         FIELD(API_WallType, material, Short),
                         FIELD(API_WallType, flipped, Bool),
                         FIELD(API_WallType, kind, Int),
                         FIELD(API_WallType, structure, Int),
                         FIELD(API_WallType, profileInd, Short)};
        t[API_ColumnID] = {FIELD(API_ColumnType, origoPos, Coord),
                           FIELD(API_ColumnType, axisRotationAngle, Real),
                           FIELD(API_ColumnType, height, Real),
                           FIELD(API_ColumnType, bottomOffset, Real),
                           FIELD(API_ColumnType, coreWidth, Real),
                           FIELD(API_ColumnType, coreDepth, Real),
                           FIELD(API_ColumnType, circular, Bool),
                           FIELD(API_ColumnType, material, Short),
                           FIELD(API_ColumnType, relativeTopStory, Short),
                           FIELD(API_ColumnType, structure, Int),
                           FIELD(API_ColumnType, profileInd, Short),
                           FIELD(API_ColumnType, anchorPoint, Int)};
        t[API_BeamID] = {FIELD(API_BeamType, begC, Coord),    FIELD(API_BeamType, endC, Coord),
                         FIELD(API_BeamType, level, Real),    FIELD(API_BeamType, width, Real),
                         FIELD(API_BeamType, height, Real),   FIELD(API_BeamType, offset, Real),
                         FIELD(API_BeamType, material, Short)};
        // The size and side fields sit in openingBase, so they are renamed with NAMED. "part" with
        // kind Part lets a script name the library part by its name instead of its index.
        t[API_WindowID] = {NAMED("part", API_WindowType, openingBase.libInd, Part),
                           NAMED("width", API_WindowType, openingBase.width, Real),
                           NAMED("height", API_WindowType, openingBase.height, Real),
                           NAMED("reflected", API_WindowType, openingBase.reflected, Bool),
                           NAMED("oSide", API_WindowType, openingBase.oSide, Bool),
                           FIELD(API_WindowType, owner, ElemRef),
                           FIELD(API_WindowType, objLoc, Real),
                           FIELD(API_WindowType, lower, Real)};
        // Doors get a copy of the window's list, with the keys, offsets and sizes all taken from
        // API_WindowType, so a door record is read and written through that layout.
        t[API_DoorID] = t[API_WindowID];
        t[API_ObjectID] = {NAMED("part", API_ObjectType, libInd, Part), FIELD(API_ObjectType, pos, Coord),
                           FIELD(API_ObjectType, level, Real),          FIELD(API_ObjectType, angle, Real),
                           FIELD(API_ObjectType, xRatio, Real),         FIELD(API_ObjectType, yRatio, Real),
                           FIELD(API_ObjectType, reflected, Bool),      FIELD(API_ObjectType, useObjMaterials, Bool),
                           FIELD(API_ObjectType, mat, Short),           FIELD(API_ObjectType, ownerGuid, ElemRef)};
        // Lamps take the object's list, with offsets taken from API_ObjectType.
        t[API_LampID] = t[API_ObjectID];
        t[API_SlabID] = {FIELD(API_SlabType, level, Real),         FIELD(API_SlabType, thickness, Real),
                         FIELD(API_SlabType, offsetFromTop, Real), FIELD(API_SlabType, topMat, Short),
                         FIELD(API_SlabType, botMat, Short),       FIELD(API_SlabType, sideMat, Short)};
        t[API_RoofID] = {FIELD(API_RoofType, level, Real), FIELD(API_RoofType, thickness, Real)};
        t[API_ZoneID] = {FIELD(API_ZoneType, pos, Coord), FIELD(API_ZoneType, roomName, UniText),
                         FIELD(API_ZoneType, roomNoStr, UniText), FIELD(API_ZoneType, roomBaseLev, Real),
                         FIELD(API_ZoneType, roomHeight, Real)};
        t[API_HatchID] = {FIELD(API_HatchType, fillInd, Short), FIELD(API_HatchType, fillPen, Short),
                          FIELD(API_HatchType, bkgPen, Short), FIELD(API_HatchType, contPen, Short)};
        t[API_LineID] = {FIELD(API_LineType, begC, Coord), FIELD(API_LineType, endC, Coord), FIELD(API_LineType, linePen, Short),
                         FIELD(API_LineType, ltypeInd, Short)};
        t[API_PolyLineID] = {FIELD(API_PolyLineType, linePen, Short), FIELD(API_PolyLineType, ltypeInd, Short)};
        // Arcs hold an ellipse ratio and a whole flag; ZeroIsWritten treats "ratio" for arcs, and
        // "ratio" and "whole" for circles, apart from the other fields.
        t[API_ArcID] = {
            FIELD(API_ArcType, origC, Coord),    FIELD(API_ArcType, r, Real),        FIELD(API_ArcType, begAng, Real),
            FIELD(API_ArcType, endAng, Real),    FIELD(API_ArcType, ratio, Real),    FIELD(API_ArcType, whole, Bool),
            FIELD(API_ArcType, reflected, Bool), FIELD(API_ArcType, linePen, Short), FIELD(API_ArcType, ltypeInd, Short)};
        // Circles share the arc's list, so a circle is described by origin, radius, angles and
        // ratio like an arc.
        t[API_CircleID] = t[API_ArcID];
        t[API_HotspotID] = {FIELD(API_HotspotType, pos, Coord), FIELD(API_HotspotType, height, Real)};
        t[API_TextID] = {FIELD(API_TextType, loc, Coord),  FIELD(API_TextType, angle, Real),
                         FIELD(API_TextType, size, Real),  FIELD(API_TextType, width, Real),
                         FIELD(API_TextType, pen, Short),  FIELD(API_TextType, font, Short),
                         FIELD(API_TextType, anchor, Int), FIELD(API_TextType, nonBreaking, Bool)};
        // "direction" is kind Vector3D, so it is parsed and printed as a 3D point and copied into
        // the vector's x, y and z.
        t[API_DimensionID] = {FIELD(API_DimensionType, refC, Coord),          FIELD(API_DimensionType, direction, Vector3D),
                              FIELD(API_DimensionType, dimAppear, Int),       FIELD(API_DimensionType, textPos, Int),
                              FIELD(API_DimensionType, textWay, Int),         FIELD(API_DimensionType, defStaticDim, Bool),
                              FIELD(API_DimensionType, usedIn3D, Bool),       FIELD(API_DimensionType, horizontalText, Bool),
                              FIELD(API_DimensionType, detailedMarker, Bool), FIELD(API_DimensionType, witnessForm, Int),
                              FIELD(API_DimensionType, witnessVal, Real),     FIELD(API_DimensionType, defNote, UniText),
                              FIELD(API_DimensionType, noteSize, Real),       FIELD(API_DimensionType, markerSize, Real)};
        // "parentType" goes through the element type names, and "labelClass" is a four-character
        // code that may also be given as a number. "pen" is read as a 32-bit Int here, while the
        // other element pens are Short.
        t[API_LabelID] = {FIELD(API_LabelType, parentType, ElemType),
                          FIELD(API_LabelType, parent, ElemRef),
                          FIELD(API_LabelType, labelClass, FourCC),
                          NAMED("part", API_LabelType, libInd, Part),
                          FIELD(API_LabelType, begC, Coord),
                          FIELD(API_LabelType, midC, Coord),
                          FIELD(API_LabelType, endC, Coord),
                          FIELD(API_LabelType, angle, Real),
                          FIELD(API_LabelType, createAtDefaultPosition, Bool),
                          FIELD(API_LabelType, framed, Bool),
                          FIELD(API_LabelType, hasLeaderLine, Bool),
                          FIELD(API_LabelType, independentAnchor, Bool),
                          FIELD(API_LabelType, fixedAngle, Bool),
                          FIELD(API_LabelType, anchorPoint, Int),
                          FIELD(API_LabelType, pen, Int)};
        t[API_SectElemID] = {FIELD(API_SectElemType, parentType, ElemType), FIELD(API_SectElemType, parentGuid, ElemRef),
                             FIELD(API_SectElemType, begC, Coord),          FIELD(API_SectElemType, endC, Coord),
                             FIELD(API_SectElemType, origin, Coord3D),      FIELD(API_SectElemType, angle, Real)};
        // Only the height is a plain field; HasContours answers true for curtain walls.
        t[API_CurtainWallID] = {FIELD(API_CurtainWallType, height, Real)};
        return t;
    }();
    return tables;
}

// Reads the field by its byte offset as a T; the caller must pick the T that matches the field's
// kind, because nothing checks T against field.size.
template <typename T>
T& At(void* record, const FieldSpec& field)
{
    return *reinterpret_cast<T*>(static_cast<char*>(record) + field.offset);
}

template <typename T>
const T& At(const void* record, const FieldSpec& field)
{
    return *reinterpret_cast<const T*>(static_cast<const char*>(record) + field.offset);
}

// Compares every byte of the field to zero, so 0, false, an all-zero coordinate and empty text all
// count as zero. -0.0 has its sign bit set, so it does not.
bool AllZero(const void* record, const FieldSpec& field)
{
    const char* p = static_cast<const char*>(record) + field.offset;
    for (std::size_t i = 0; i < field.size; ++i) {
        if (p[i] != 0)
            return false;
    }
    return true;
}

// Takes the four bytes from the highest one down. Any byte outside printable ASCII gives an empty
// text; where char is signed, bytes of 0x80 and above are negative and fail the first test.
std::string FourCCText(UInt32 code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((code >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E)
            return {};
        text += c;
    }
    return text;
}

}  // namespace

// A type with no table gets the empty list rather than an error, so its record has no plain fields
// to read or write.
const std::vector<FieldSpec>& RecordFields(API_ElemTypeID type)
{
    auto it = Tables().find(type);
    return it == Tables().end() ? NoFields : it->second;
}

// Kept apart from Tables because these are the fields of one dimension item, a record keyed by no
// element type. The "base" members are nested, so they are renamed with NAMED.
const std::vector<FieldSpec>& DimElemFields()
{
    static const std::vector<FieldSpec> fields = {FIELD(API_DimElem, loc, Coord),
                                                  FIELD(API_DimElem, pos, Coord),
                                                  FIELD(API_DimElem, elemGuid, ElemRef),
                                                  FIELD(API_DimElem, witnessVal, Real),
                                                  FIELD(API_DimElem, witnessForm, Int),
                                                  FIELD(API_DimElem, fixedPos, Bool),
                                                  FIELD(API_DimElem, note, UniText),
                                                  NAMED("neigID", API_DimElem, base.neigID, Int),
                                                  NAMED("inIndex", API_DimElem, base.inIndex, UInt),
                                                  NAMED("baseGuid", API_DimElem, base.guid, ElemRef)};
    return fields;
}

// Writes the parsed value straight into the record's bytes at the field's offset. A value of the
// wrong kind or range fails through the JsonValue calls, and the record is left unchanged for that
// field.
void ReadField(const FieldSpec& field, const JsonValue& value, void* record, FieldContext& context)
{
    switch (field.kind) {
        case FieldKind::Real: At<double>(record, field) = value.Number(); break;
        case FieldKind::Coord: At<API_Coord>(record, field) = value.Coord(); break;
        case FieldKind::Coord3D: At<API_Coord3D>(record, field) = value.Coord3D(); break;
        case FieldKind::Vector3D: {
            const API_Coord3D c = value.Coord3D();
            At<API_Vector3D>(record, field) = API_Vector3D{c.x, c.y, c.z};
            break;
        }
        case FieldKind::Short: At<short>(record, field) = value.Short(); break;
        case FieldKind::Int: At<Int32>(record, field) = value.Int(); break;
        // Integer checks the range 0 to UINT32_MAX before the cast, so a negative number is
        // refused rather than wrapped.
        case FieldKind::UInt: At<UInt32>(record, field) = UInt32(value.Integer(0, UINT32_MAX)); break;
        case FieldKind::Bool: At<bool>(record, field) = value.Bool(); break;
        // context.refs turns the script's reference into the element's guid.
        case FieldKind::ElemRef: At<API_Guid>(record, field) = context.refs.Read(value); break;
        case FieldKind::ElemType: {
            std::optional<API_ElemTypeID> type = ElementTypeFromName(value.String());
            if (!type)
                value.Fail("unknown element type \"" + value.String() + "\"");
            At<API_ElemTypeID>(record, field) = *type;
            break;
        }
        case FieldKind::FourCC: {
            // A number is taken as the raw code. A text must be exactly four bytes, so a non-ASCII
            // character, which takes several bytes in UTF-8, makes a valid-looking four-letter
            // code fail.
            if (value.IsNumber()) {
                At<UInt32>(record, field) = UInt32(value.Integer(0, UINT32_MAX));
                break;
            }
            const std::string text = value.String();
            if (text.size() != 4)
                value.Fail("expected a four-character code such as \"SYMB\"");
            At<UInt32>(record, field) = GS_FOURCC(text[0], text[1], text[2], text[3]);
            break;
        }
        case FieldKind::UniText: {
            // Text is limited to one unit less than the buffer, and the whole buffer is cleared
            // first, so a terminating zero always follows. For example, a 32-unit buffer takes at
            // most 31 characters and keeps the 32nd at 0.
            const std::size_t units = field.size / sizeof(UniChar);
            const std::u16string text = value.Text(units - 1);
            UniChar* buffer = &At<UniChar>(record, field);
            std::memset(buffer, 0, field.size);
            std::copy(text.begin(), text.end(), buffer);
            break;
        }
        case FieldKind::Part: {
            // A number is stored as the part index as it stands, unchecked. A name must match a
            // part the host has loaded.
            if (value.IsNumber()) {
                At<Int32>(record, field) = value.Int();
                break;
            }
            const headless::LibraryPart* part = context.host.FindPartByName(GS::UniString(value.String()));
            if (part == nullptr)
                value.Fail("the library part \"" + value.String() + "\" is not loaded");
            At<Int32>(record, field) = part->index;
            break;
        }
    }
}

// Gives an empty JsonOut for an all-zero field, before any kind is looked at, so a false flag or a
// zero length yields nothing. ZeroIsWritten names the fields that ask for zero to be treated
// otherwise.
JsonOut WriteField(const FieldSpec& field, const void* record, FieldContext& context)
{
    if (AllZero(record, field))
        return {};
    switch (field.kind) {
        case FieldKind::Real: return JsonOut(At<double>(record, field));
        case FieldKind::Coord: return JsonOut::Point(At<API_Coord>(record, field));
        case FieldKind::Coord3D: return JsonOut::Point(At<API_Coord3D>(record, field));
        case FieldKind::Vector3D: {
            const API_Vector3D& v = At<API_Vector3D>(record, field);
            return JsonOut::Point(API_Coord3D{v.x, v.y, v.z});
        }
        case FieldKind::Short: return JsonOut(At<short>(record, field));
        case FieldKind::Int: return JsonOut(At<Int32>(record, field));
        case FieldKind::UInt: return JsonOut(At<UInt32>(record, field));
        case FieldKind::Bool: return JsonOut(At<bool>(record, field));
        case FieldKind::ElemRef: return JsonOut(context.refs.RefOf(At<API_Guid>(record, field)));
        case FieldKind::ElemType: return JsonOut(ElementTypeName(At<API_ElemTypeID>(record, field)));
        case FieldKind::FourCC: {
            const UInt32 code = At<UInt32>(record, field);
            const std::string text = FourCCText(code);
            // A code that is not four printable characters is shown as its number, which ReadField
            // accepts back.
            return text.empty() ? JsonOut(code) : JsonOut(text);
        }
        case FieldKind::UniText: {
            const UniChar* buffer = &At<UniChar>(record, field);
            std::size_t n = 0;
            // Stops at the first zero or at the buffer's end, so a buffer filled without a
            // terminator is still read within its bounds.
            while (n < field.size / sizeof(UniChar) && buffer[n] != 0)
                ++n;
            return JsonOut(GSText::Utf16ToUtf8(std::u16string(buffer, n)));
        }
        case FieldKind::Part: {
            const Int32 index = At<Int32>(record, field);
            const headless::LibraryPart* part = context.host.FindPart(index);
            // An index the host does not know is shown as the number, which ReadField takes back
            // unchanged.
            return part != nullptr ? JsonOut(part->name.ToUtf8()) : JsonOut(index);
        }
    }
    // Reached only for a kind the switch does not list.
    return {};
}

// Answers true only for the listed keys of these types: "xRatio" and "yRatio" of objects and
// lamps, "ratio" of arcs, and "ratio" and "whole" of circles. Every other type and key answers
// false.
bool ZeroIsWritten(API_ElemTypeID type, const FieldSpec& field)
{
    const std::string_view key = field.key;
    switch (type) {
        case API_ObjectID:
        case API_LampID: return key == "xRatio" || key == "yRatio";
        case API_ArcID: return key == "ratio";
        case API_CircleID: return key == "ratio" || key == "whole";
        default: return false;
    }
}

// Types whose records carry polygon or polyline contours beside their plain fields.
bool HasContours(API_ElemTypeID type)
{
    switch (type) {
        case API_SlabID:
        case API_RoofID:
        case API_MeshID:
        case API_ZoneID:
        case API_HatchID:
        case API_PolyLineID:
        case API_SplineID:
        case API_CutPlaneID:
        case API_DetailID:
        case API_ElevationID:
        case API_InteriorElevationID:
        case API_WorksheetID:
        case API_CurtainWallID:
        case API_ShellID:
        case API_MorphID: return true;
        default: return false;
    }
}

// A subset of HasContours (slab, roof, mesh, zone, hatch), so any type answering true here also
// answers true there.
bool HasClosedContours(API_ElemTypeID type)
{
    switch (type) {
        case API_SlabID:
        case API_RoofID:
        case API_MeshID:
        case API_ZoneID:
        case API_HatchID: return true;
        default: return false;
    }
}

}  // namespace driver
