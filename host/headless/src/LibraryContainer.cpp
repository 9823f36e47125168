// Library containers: our own JSON format for a library of parts with their
// unique IDs, parameters and script sections (see host/library/README.md).
// A container loads whole or not at all.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <json/json.h>

#include "HostInternals.hpp"

namespace headless {
namespace {

// ReadContainerFile refuses a file unless its "container" text equals this mark exactly and its
// integral "version" equals ContainerVersion. WriteLibraryContainer writes both values.
const char* const ContainerMark = "ZARVO library container";
constexpr int ContainerVersion = 1;

// Every reason to refuse input while reading is thrown as this type. LoadLibraryContainer catches
// it, along with any std::exception, logs the reason, and adds no part. ParamsFromText turns it
// into false.
struct BadContainer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Maps JSON type names to API parameter types, built once on first use. TypeNameOf searches this
// map in reverse, so each API type must appear under a single name for a read and write to
// round-trip.
const std::map<std::string, API_AddParID>& ParamTypes()
{
    static const std::map<std::string, API_AddParID> types = {
        {"integer", APIParT_Integer},     {"length", APIParT_Length},
        {"angle", APIParT_Angle},         {"realnum", APIParT_RealNum},
        {"lightswitch", APIParT_LightSw}, {"rgb", APIParT_ColRGB},
        {"intensity", APIParT_Intens},    {"linetype", APIParT_LineTyp},
        {"material", APIParT_Mater},      {"fillpattern", APIParT_FillPat},
        {"pencolor", APIParT_PenCol},     {"string", APIParT_CString},
        {"boolean", APIParT_Boolean},     {"separator", APIParT_Separator},
        {"title", APIParT_Title},         {"buildingmaterial", APIParT_BuildingMaterial},
        {"profile", APIParT_Profile},
    };
    return types;
}

// Maps JSON part type names to library types. ReadPart uses "object" when a part names no type,
// and PartTypeNameOf writes "object" for any type not listed here.
const std::map<std::string, API_LibTypeID>& PartTypes()
{
    static const std::map<std::string, API_LibTypeID> types = {
        {"object", APILib_ObjectID}, {"door", APILib_DoorID},   {"window", APILib_WindowID},
        {"lamp", APILib_LampID},     {"label", APILib_LabelID}, {"macro", APILib_MacroID},
    };
    return types;
}

// Text types keep their value in text or texts; every other type keeps it in real or reals.
bool IsTextType(API_AddParID type) { return type == APIParT_CString || type == APIParT_Title; }

// An absent (null) key gives empty text only when the key is optional. A key that is present but
// not a string is always refused, even when it is optional.
std::string Text(const Json::Value& value, const char* key, const std::string& context, bool required)
{
    const Json::Value& item = value[key];
    if (item.isNull() && !required)
        return std::string();
    if (!item.isString())
        throw BadContainer(context + ": \"" + key + "\" must be a text");
    return item.asString();
}

// Booleans are accepted as 1 and 0; anything else that is not numeric is refused.
double Number(const Json::Value& item, const std::string& context)
{
    if (item.isBool())
        return item.asBool() ? 1.0 : 0.0;
    if (!item.isNumeric())
        throw BadContainer(context + ": a number is expected");
    return item.asDouble();
}

// A whole number within [min, max]; a container holding anything else is refused.
Int64 WholeNumber(const Json::Value& item, Int64 min, Int64 max, const std::string& context)
{
    const double d = Number(item, context);
    // The range is checked in double before the cast, so the cast never overflows. NaN fails both
    // comparisons and is refused. A fraction such as 2.5 fails the floor test.
    if (!(d >= double(min) && d <= double(max)) || d != std::floor(d))
        throw BadContainer(context + ": a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                           " is expected");
    return Int64(d);
}

// The cells of an array value: a flat list of rows x columns values, or a
// list of rows.
std::vector<Json::Value> Cells(const Json::Value& value, Int32 rows, Int32 columns, const std::string& context)
{
    // Each top-level item is either a row list, which is flattened, or a single cell, and the two
    // forms may mix. Only the total is checked, so with rows 2 and cols 3, both [[1,2,3],[4,5,6]]
    // and [1,2,3,4,5,6] give 6 cells, and rows of uneven length pass if the total matches.
    std::vector<Json::Value> cells;
    for (const Json::Value& item : value) {
        if (item.isArray()) {
            for (const Json::Value& cell : item)
                cells.push_back(cell);
        } else {
            cells.push_back(item);
        }
    }
    if (cells.size() != std::size_t(rows) * std::size_t(columns))
        throw BadContainer(context + ": " + std::to_string(cells.size()) + " values for " + std::to_string(rows) + " x " +
                           std::to_string(columns));
    return cells;
}

ParamDef ReadParam(const Json::Value& json, const std::string& partContext)
{
    if (!json.isObject())
        throw BadContainer(partContext + ": a parameter must be an object");
    ParamDef def;
    def.name = Text(json, "name", partContext, true);
    // The context is built once the name is known, so every later error names the parameter.
    const std::string context = partContext + ", parameter \"" + def.name + "\"";
    // The name must be at least 1 byte and shorter than API_NameLen bytes.
    if (def.name.empty() || def.name.size() >= API_NameLen)
        throw BadContainer(context + ": the name must have 1 to 31 characters");
    // Only printable ASCII without spaces is accepted.
    for (unsigned char c : def.name)
        if (c < 0x21 || c > 0x7E)
            throw BadContainer(context + ": the name must be ASCII");
    const std::string typeName = Text(json, "type", context, true);
    auto type = ParamTypes().find(typeName);
    if (type == ParamTypes().end())
        throw BadContainer(context + ": unknown type \"" + typeName + "\"");
    def.type = type->second;
    def.description = GSText::Utf8ToUtf16(Text(json, "description", context, false));
    // Flags are optional, but when present they must be whole numbers that fit in 32 bits.
    if (json.isMember("flags"))
        def.flags = UInt32(WholeNumber(json["flags"], 0, UINT32_MAX, context));

    const Json::Value& value = json["value"];
    // A parameter is an array when rows or cols is given or the value is a list. A scalar value
    // given together with rows or cols is then refused at the list check below.
    def.isArray = json.isMember("rows") || json.isMember("cols") || value.isArray();
    if (!def.isArray) {
        // An absent text value gives empty text. A present value that is not a string is refused
        // through Text. An absent number keeps the default real.
        if (IsTextType(def.type))
            def.value.text = value.isNull() ? std::u16string() : GSText::Utf8ToUtf16(Text(json, "value", context, true));
        else if (!value.isNull())
            def.value.real = Number(value, context);
        return def;
    }
    // An array holds at most a million cells; counts beyond are refused before they are used.
    constexpr Int64 MaxCells = 1000000;
    // Without "rows", the row count is the number of top-level items and the column count defaults
    // to 1. So [[1,2],[3,4]] with no "cols" gives rows 2, columns 1 and 4 cells, and is refused;
    // it must say "cols": 2.
    const Int32 rows = json.isMember("rows") ? Int32(WholeNumber(json["rows"], 1, MaxCells, context)) : Int32(value.size());
    const Int32 columns = json.isMember("cols") ? Int32(WholeNumber(json["cols"], 1, MaxCells, context)) : 1;
    // An empty value list with no "rows" gives 0 rows, which is caught here.
    if (rows < 1 || columns < 1)
        throw BadContainer(context + ": an array needs at least one row and one column");
    if (!value.isArray())
        throw BadContainer(context + ": an array value must be a list");
    // dim1 holds the rows and dim2 the columns, and the cells are stored row by row, matching the
    // layout ParamToJson writes.
    def.value.dim1 = rows;
    def.value.dim2 = columns;
    for (const Json::Value& cell : Cells(value, rows, columns, context)) {
        if (IsTextType(def.type)) {
            if (!cell.isString())
                throw BadContainer(context + ": a text array holds texts");
            def.value.texts.push_back(GSText::Utf8ToUtf16(cell.asString()));
        } else {
            def.value.reals.push_back(Number(cell, context));
        }
    }
    return def;
}

// A scalar length parameter with no description and no flags, used to add a missing A, B or ZZYZX.
ParamDef LengthParam(const char* name, double value)
{
    ParamDef def;
    def.name = name;
    def.type = APIParT_Length;
    def.value.real = value;
    return def;
}

// A, B and ZZYZX, where the list names them, lead it in that order, so that
// a part's own parameters follow them; A and B hold the part's sizes. With
// `addMissing` (a part the host makes) those the list leaves out are added;
// a container's part has only the parameters the container names.
void PutSizeParamsFirst(LibraryPart& part, std::vector<ParamDef> listed, bool addMissing)
{
    // The defaults come from the part, so A and B must be set on the part before this is called.
    const char* const sizeNames[] = {"A", "B", "ZZYZX"};
    const double defaults[] = {part.a, part.b, 1.0};
    std::vector<ParamDef> params;
    for (int i = 0; i < 3; ++i) {
        auto it = std::find_if(listed.begin(), listed.end(), [&](const ParamDef& d) { return d.name == sizeNames[i]; });
        if (it != listed.end()) {
            params.push_back(*it);
            listed.erase(it);
        } else if (addMissing) {
            params.push_back(LengthParam(sizeNames[i], defaults[i]));
        } else {
            continue;
        }
        // A and B always take the part's sizes, even over a value the list gave them; ZZYZX keeps
        // its listed value. For example, the list [X, B=3, A=2] with part sizes 5 and 4, without
        // addMissing, becomes [A=5, B=4, X].
        if (i < 2)
            params.back().value.real = defaults[i];
    }
    params.insert(params.end(), listed.begin(), listed.end());
    part.params = std::move(params);
}

// A section key must be exactly four bytes; GS_FOURCC packs them into the section type.
UInt32 SectionType(const std::string& key, const std::string& context)
{
    if (key.size() != 4)
        throw BadContainer(context + ": a section name has four characters, not \"" + key + "\"");
    return GS_FOURCC(key[0], key[1], key[2], key[3]);
}

// number is the part's 1-based position across all files of the container. It names the part in
// errors raised before its name is read.
LibraryPart ReadPart(const Json::Value& json, const Json::Value& settings, std::size_t number)
{
    if (!json.isObject())
        throw BadContainer("part " + std::to_string(number) + ": must be an object");
    LibraryPart part;
    const std::string name = Text(json, "name", "part " + std::to_string(number), true);
    const std::string context = "part \"" + name + "\"";
    if (name.empty())
        throw BadContainer("part " + std::to_string(number) + ": the name is empty");
    part.name = GS::UniString(name);
    // A part that names no type is an object.
    const std::string typeName = json.isMember("type") ? Text(json, "type", context, true) : std::string("object");
    auto type = PartTypes().find(typeName);
    if (type == PartTypes().end())
        throw BadContainer(context + ": unknown type \"" + typeName + "\"");
    part.type = type->second;
    part.ownUnID = Text(json, "ownUnID", context, false);
    part.parentUnID = Text(json, "parentUnID", context, false);
    // Unique IDs are capped at 127 bytes.
    if (part.ownUnID.size() > 127 || part.parentUnID.size() > 127)
        throw BadContainer(context + ": a unique ID has at most 127 characters");
    if (json.isMember("placeable") && !json["placeable"].isBool())
        throw BadContainer(context + ": \"placeable\" must be true or false");
    // A part is placeable unless it says otherwise.
    part.placeable = !json.isMember("placeable") || json["placeable"].asBool();

    std::vector<ParamDef> listed;
    const Json::Value& params = json["params"];
    if (!params.isNull() && !params.isArray())
        throw BadContainer(context + ": \"params\" must be a list");
    for (const Json::Value& param : params)
        listed.push_back(ReadParam(param, context));
    // Finds the first scalar listed parameter with the given name. The part's own "a" and "b" keys
    // take precedence, then the A and B parameters, then 1.0. For example, no "a" with params A =
    // 0.6 gives part.a = 0.6.
    auto listedValue = [&](const char* n, double fallback) {
        for (const ParamDef& d : listed)
            if (d.name == n && !d.isArray)
                return d.value.real;
        return fallback;
    };
    part.a = json.isMember("a") ? Number(json["a"], context) : listedValue("A", 1.0);
    part.b = json.isMember("b") ? Number(json["b"], context) : listedValue("B", 1.0);
    // The last argument is false here, so a container's part gets only the size parameters its
    // list names.
    PutSizeParamsFirst(part, std::move(listed), false);

    const Json::Value& sections = json["sections"];
    if (!sections.isNull() && !sections.isObject())
        throw BadContainer(context + ": \"sections\" must be an object");
    // Each section is a four-character key with a text body.
    for (const std::string& key : sections.getMemberNames()) {
        if (!sections[key].isString())
            throw BadContainer(context + ": section " + key + " must be a text");
        part.sections[SectionType(key, context)] = sections[key].asString();
    }

    // The password is named by a setting of the container, never given here.
    const std::string passwordKey = Text(json, "password", context, false);
    if (!passwordKey.empty()) {
        // The named setting must exist in the main container's settings and be text, or the whole
        // container is refused.
        if (!settings.isMember(passwordKey) || !settings[passwordKey].isString())
            throw BadContainer(context + ": its password setting is missing");
        part.password = settings[passwordKey].asString();
    }
    return part;
}

Json::Value ReadContainerFile(const std::string& path, const std::string& context)
{
    // The checks run in order: the file is readable, it is JSON, it carries the mark, it has the
    // version, and "parts" is a list. context names the file in each message.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw BadContainer(context + ": the file cannot be read");
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!Json::parseFromStream(builder, file, &root, &errors))
        throw BadContainer(context + ": not JSON: " + errors);
    if (!root.isObject() || !root["container"].isString() || root["container"].asString() != ContainerMark)
        throw BadContainer(context + ": not a library container");
    if (!root["version"].isIntegral() || root["version"].asInt() != ContainerVersion)
        throw BadContainer(context + ": unknown container version");
    if (!root["parts"].isArray())
        throw BadContainer(context + ": \"parts\" must be a list");
    return root;
}

// An included file is named by a plain file name in the container's own folder.
bool IsPlainFileName(const std::string& name)
{
    // Separators and colons are refused, as are "." and "..", so an include can only name a file
    // in the container's own folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

std::vector<LibraryPart> ReadContainer(const std::string& path)
{
    const Json::Value root = ReadContainerFile(path, "the container");
    // Only the main file's settings are read; they supply passwords for parts in included files
    // too.
    const Json::Value& settings = root["settings"];
    if (!settings.isNull() && !settings.isObject())
        throw BadContainer("\"settings\" must be an object");
    // Every file is read and checked before any part is read, so a bad include refuses the whole
    // container.
    std::vector<Json::Value> files{root};
    const Json::Value& include = root["include"];
    if (!include.isNull() && !include.isArray())
        throw BadContainer("\"include\" must be a list");
    // Only '/' splits the folder off. A path without '/' gives an empty folder, so includes are
    // then opened by their bare names.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    // Only the main file's include list is followed; include lists inside included files are not
    // read.
    for (const Json::Value& name : include) {
        if (!name.isString() || !IsPlainFileName(name.asString()))
            throw BadContainer("\"include\" lists file names in the container's folder");
        files.push_back(ReadContainerFile(folder + name.asString(), name.asString()));
    }
    std::vector<LibraryPart> result;
    // Parts come from the main file first, then from the includes in the order listed, with
    // numbering that continues across files.
    for (const Json::Value& file : files)
        for (const Json::Value& part : file["parts"])
            result.push_back(ReadPart(part, settings, result.size() + 1));
    return result;
}

// Any type not in ParamTypes is written as "realnum".
std::string TypeNameOf(API_AddParID type)
{
    for (const auto& entry : ParamTypes())
        if (entry.second == type)
            return entry.first;
    return "realnum";
}

// Writes the same form ReadParam reads. Flags are left out when 0 and the description when empty.
Json::Value ParamToJson(const ParamDef& def)
{
    Json::Value json(Json::objectValue);
    json["name"] = def.name;
    json["type"] = TypeNameOf(def.type);
    if (!def.description.empty())
        json["description"] = GSText::Utf16ToUtf8(def.description);
    if (def.flags != 0)
        json["flags"] = Json::UInt(def.flags);
    if (!def.isArray) {
        if (IsTextType(def.type))
            json["value"] = GSText::Utf16ToUtf8(def.value.text);
        else
            json["value"] = def.value.real;
        return json;
    }
    // Arrays are written as a flat cell list with explicit rows and cols. Missing cells are padded
    // with empty text or 0, so reading the parameter back always finds dim1 × dim2 cells.
    json["rows"] = def.value.dim1;
    json["cols"] = def.value.dim2;
    Json::Value cells(Json::arrayValue);
    const std::size_t count = std::size_t(def.value.dim1) * std::size_t(def.value.dim2);
    for (std::size_t i = 0; i < count; ++i) {
        if (IsTextType(def.type))
            cells.append(i < def.value.texts.size() ? GSText::Utf16ToUtf8(def.value.texts[i]) : std::string());
        else
            cells.append(i < def.value.reals.size() ? def.value.reals[i] : 0.0);
    }
    json["value"] = cells;
    return json;
}

// Any part type not in PartTypes is written as "object".
std::string PartTypeNameOf(API_LibTypeID type)
{
    for (const auto& entry : PartTypes())
        if (entry.second == type)
            return entry.first;
    return "object";
}

// A part as the container lists it; a password is never written out.
Json::Value PartToJson(const LibraryPart& part)
{
    Json::Value json(Json::objectValue);
    json["name"] = part.name.ToUtf8();
    json["type"] = PartTypeNameOf(part.type);
    json["ownUnID"] = part.ownUnID;
    json["parentUnID"] = part.parentUnID;
    json["placeable"] = part.placeable;
    json["a"] = part.a;
    json["b"] = part.b;
    Json::Value params(Json::arrayValue);
    for (const ParamDef& def : part.params)
        params.append(ParamToJson(def));
    json["params"] = params;
    Json::Value sections(Json::objectValue);
    for (const auto& section : part.sections) {
        const UInt32 t = section.first;
        // The section type is unpacked high byte first into a four-character key.
        const std::string key = {char(t >> 24), char(t >> 16), char(t >> 8), char(t)};
        sections[key] = section.second;
    }
    json["sections"] = sections;
    return json;
}

// An empty indentation gives compact single-line text, as ParamsToText uses; "  " gives readable
// files. emitUTF8 writes non-ASCII characters as UTF-8 rather than as escapes.
std::string JsonText(const Json::Value& root, const char* indentation)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root);
}

std::string PartLocation(const std::string& container, const GS::UniString& name)
{
    // The separator follows the container path: any backslash in it selects backslash. For
    // example, "/lib/a.json" and a part named "Chair" give "/lib/a.json/Chair.gsm".
    const bool windows = container.find('\\') != std::string::npos;
    return container + (windows ? "\\" : "/") + name.ToUtf8() + ".gsm";
}

}  // namespace

bool WriteLibraryContainer(const std::string& path, const std::vector<const LibraryPart*>& parts)
{
    Json::Value root(Json::objectValue);
    root["container"] = ContainerMark;
    root["version"] = ContainerVersion;
    // The settings are always written empty and PartToJson writes no password key, so a part
    // written out carries no password.
    root["settings"] = Json::Value(Json::objectValue);
    Json::Value list(Json::arrayValue);
    for (const LibraryPart* part : parts)
        list.append(PartToJson(*part));
    root["parts"] = list;
    // An existing file is truncated. The result reflects the stream after writing, so a failed
    // write also gives false.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << JsonText(root, "  ") << "\n";
    return bool(file);
}

// The 'PARD' section text is compact JSON holding the sizes and the parameter list, the form
// ParamsFromText reads back.
std::string ParamsToText(const std::vector<ParamDef>& params, double a, double b)
{
    Json::Value root(Json::objectValue);
    root["a"] = a;
    root["b"] = b;
    Json::Value list(Json::arrayValue);
    for (const ParamDef& def : params)
        list.append(ParamToJson(def));
    root["params"] = list;
    return JsonText(root, "");
}

bool ParamsFromText(const std::string& text, LibraryPart& part)
{
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text);
    // The result is false when the text is not an object with a "params" list.
    if (!Json::parseFromStream(builder, stream, &root, &errors) || !root.isObject() || !root["params"].isArray())
        return false;
    try {
        std::vector<ParamDef> listed;
        for (const Json::Value& param : root["params"])
            listed.push_back(ReadParam(param, "parameter section"));
        part.a = root.isMember("a") ? Number(root["a"], "parameter section") : part.a;
        part.b = root.isMember("b") ? Number(root["b"], "parameter section") : part.b;
        // The last argument is true here, so after a successful read A, B and ZZYZX always lead
        // the part's parameters.
        PutSizeParamsFirst(part, std::move(listed), true);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

GSErrCode Host::LoadLibraryContainer(const std::string& sandboxPath, const std::string& location)
{
    // Paths are compared as exact strings; a container already loaded by the same path is not
    // loaded again and reports NoError.
    for (const std::string& loaded : libraries)
        if (loaded == sandboxPath)
            return NoError;
    std::vector<LibraryPart> loadedParts;
    try {
        // ReadContainer finishes before any part is added, so a refused container leaves the
        // host's parts and libraries unchanged.
        loadedParts = ReadContainer(sandboxPath);
    } catch (const std::exception& error) {
        LogEntryOf(*this, "note", "library container " + sandboxPath + " not loaded: " + error.what());
        return APIERR_BADPARS;
    }
    const std::string where = location.empty() ? sandboxPath : location;
    for (LibraryPart& part : loadedParts) {
        // Indices are 1-based and continue across containers. For example, with 3 parts already
        // loaded, the next container's first part gets index 4.
        part.index = Int32(parts.size() + 1);
        part.location = GS::UniString(PartLocation(where, part.name));
        parts.push_back(std::move(part));
    }
    libraries.push_back(sandboxPath);
    inner->libraryLocations.push_back(where);
    // The name index is rebuilt after the new parts are added, so lookups by name find them.
    ReindexParts(*this);
    return NoError;
}

}  // namespace headless
