/*
 * Stores named rebuild configurations as JSON files in the host program's folder. Each kind has
 * one list file holding the names, and one file per name holding that kind's settings. TablesOf
 * splits a configuration into typed tables keyed by field name for writing. ApplyTables copies
 * tables read back onto a configuration, keeping fields whose keys are absent, except layer and
 * keyword lists, which are emptied first. Layer lists are stored as indices only and named again
 * from the current layers when read. Names pass IsSafeConfigurationName before any path is built
 * from them.
 */
#include "rebuild/RebuildConfigurations.hpp"

#include "rebuild/ConfigurationNames.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/JsonSettings.hpp"
#include "shell/JsonSettingsFiles.hpp"
#include "shell/HostProgramFolder.hpp"

namespace {

constexpr const char* ListKey = "m_ConfigurationList";
// Cap on the entries kept from any stored list.
constexpr USize LongestList = 1000;

const char* ListFileOf(ConfigKind kind)
{
    switch (kind) {
        case ConfigKind::Beam: return "\\Add-Ons\\listBeam.JSON";
        case ConfigKind::Column: return "\\Add-Ons\\listColumn.JSON";
        case ConfigKind::Wall: return "\\Add-Ons\\listWall.JSON";
        case ConfigKind::Slab: return "\\Add-Ons\\listSlab.JSON";
    }
    // An unknown kind gives an empty string, so the path would be the bare folder.
    return "";
}

const char* PrefixOf(ConfigKind kind)
{
    switch (kind) {
        case ConfigKind::Beam: return "\\Add-Ons\\beam-";
        case ConfigKind::Column: return "\\Add-Ons\\column-";
        case ConfigKind::Wall: return "\\Add-Ons\\wall-";
        case ConfigKind::Slab: return "\\Add-Ons\\slab-";
    }
    return "";
}

// The paths appended after this begin with a backslash, so the folder must not end with one.
std::string Folder() { return GetHostProgramFolder().ToCStr().Get(); }

GS::Array<short> IndicesOf(const LayerList& list)
{
    GS::Array<short> indices;
    for (const Lineinfo_geted& entry : list)
        indices.Push(entry.layerIndex);
    return indices;
}

// Layer entries from stored indices, named as the layers are now; indices
// that cannot be a layer are passed over.
LayerList LayersOf(const GS::Array<short>& indices)
{
    LayerList list;
    for (short index : indices) {
        // Indices below 1 are skipped. The list stops growing at 1000 entries.
        if (index < 1)
            continue;
        if (list.GetSize() >= LongestList)
            break;
        // The name is looked up now, so a renamed layer gets its current name.
        list.Push(Lineinfo_geted{index, GetAttributeName(index, API_LayerID)});
    }
    return list;
}

template <typename T>
GS::Array<T> Capped(const GS::Array<T>& values)
{
    GS::Array<T> capped;
    for (const T& v : values) {
        if (capped.GetSize() >= LongestList)
            break;
        capped.Push(v);
    }
    return capped;
}

struct Tables {
    JsonIntTable ints;
    JsonDoubleTable doubles;
    JsonBoolTable bools;
    JsonShortArrayTable shortArrays;
    JsonDoubleArrayTable doubleArrays;
    JsonTextArrayTable textArrays;
};

// Only the indices are stored; the names are rebuilt on reading.
void PutLayers(Tables& t, const char* key, const LayerList& list) { t.shortArrays.Add(key, IndicesOf(list)); }

Tables TablesOf(ConfigKind kind, const RebuildConfiguration& v)
{
    Tables t;
    switch (kind) {
        case ConfigKind::Wall:
            PutLayers(t, "listTongValue", v.wall.listTongValue);
            PutLayers(t, "listWallValue", v.wall.listWallValue);
            PutLayers(t, "listDoorValue", v.wall.listDoorValue);
            PutLayers(t, "listWindowValue", v.wall.listWindowValue);
            PutLayers(t, "listWindowTextValue", v.wall.listWindowTextValue);
            t.textArrays.Add("listWindoorKeyword", v.wall.listWindoorKeyword);
            t.doubleArrays.Add("listWallThicks", v.wall.listWallThicks);
            t.doubles.Add("maxWallthick", v.wall.maxWallthick);
            // m_HideSelect is stored for walls, beams and columns but not for slabs.
            t.bools.Add("m_HideSelect", v.hideSelect);
            break;
        case ConfigKind::Beam:
            PutLayers(t, "listBeamSideLine", v.beam.listBeamSideLine);
            PutLayers(t, "listBeamLine", v.beam.listBeamLine);
            PutLayers(t, "listBeamLabel", v.beam.listBeamLabel);
            t.textArrays.Add("listBeamKeyword", v.beam.listBeamKeyword);
            t.doubleArrays.Add("listBeamThicks", v.beam.listBeamThicks);
            t.doubles.Add("maxBeamthick", v.beam.maxBeamthick);
            t.bools.Add("m_HideSelect", v.hideSelect);
            t.ints.Add("spread", v.beam.spread);
            break;
        case ConfigKind::Column:
            PutLayers(t, "listColumnLine", v.columnLayers);
            t.bools.Add("m_HideSelect", v.hideSelect);
            t.bools.Add("special", v.special);
            break;
        case ConfigKind::Slab:
            PutLayers(t, "wallBrick_Line", v.slabBrick);
            PutLayers(t, "wallRC_Line", v.slabRC);
            PutLayers(t, "beamRC_Line", v.slabBeam);
            break;
    }
    return t;
}

// A stored layer list: emptied, then filled from the file when it holds the key.
void TakeLayers(const Tables& t, const char* key, LayerList& list)
{
    // The list is cleared even when the key is absent, so a missing key gives an empty layer list.
    list.Clear();
    if (const GS::Array<short>* indices = t.shortArrays.GetPtr(key))
        list = LayersOf(*indices);
}

template <typename V>
void TakeValue(const GS::HashTable<GS::UniString, V>& table, const char* key, V& value)
{
    // A missing key leaves the value as it was.
    if (const V* found = table.GetPtr(key))
        value = *found;
}

template <typename T>
void TakeList(const GS::HashTable<GS::UniString, GS::Array<T>>& table, const char* key, GS::Array<T>& list)
{
    if (const GS::Array<T>* found = table.GetPtr(key))
        list = Capped(*found);
}

void ApplyTables(ConfigKind kind, const Tables& t, RebuildConfiguration& v)
{
    switch (kind) {
        case ConfigKind::Wall:
            TakeLayers(t, "listTongValue", v.wall.listTongValue);
            TakeLayers(t, "listWallValue", v.wall.listWallValue);
            TakeLayers(t, "listDoorValue", v.wall.listDoorValue);
            TakeLayers(t, "listWindowValue", v.wall.listWindowValue);
            TakeLayers(t, "listWindowTextValue", v.wall.listWindowTextValue);
            v.wall.listWindoorKeyword.Clear();
            TakeList(t.textArrays, "listWindoorKeyword", v.wall.listWindoorKeyword);
            TakeList(t.doubleArrays, "listWallThicks", v.wall.listWallThicks);
            TakeValue(t.doubles, "maxWallthick", v.wall.maxWallthick);
            TakeValue(t.bools, "m_HideSelect", v.hideSelect);
            break;
        case ConfigKind::Beam: {
            TakeLayers(t, "listBeamSideLine", v.beam.listBeamSideLine);
            TakeLayers(t, "listBeamLine", v.beam.listBeamLine);
            TakeLayers(t, "listBeamLabel", v.beam.listBeamLabel);
            v.beam.listBeamKeyword.Clear();
            TakeList(t.textArrays, "listBeamKeyword", v.beam.listBeamKeyword);
            TakeList(t.doubleArrays, "listBeamThicks", v.beam.listBeamThicks);
            TakeValue(t.doubles, "maxBeamthick", v.beam.maxBeamthick);
            TakeValue(t.bools, "m_HideSelect", v.hideSelect);
            // Only 1 or 2 is taken. A stored 3 leaves the previous spread in place.
            Int32 spread = v.beam.spread;
            TakeValue(t.ints, "spread", spread);
            if (spread == 1 || spread == 2)
                v.beam.spread = short(spread);
            break;
        }
        case ConfigKind::Column:
            TakeLayers(t, "listColumnLine", v.columnLayers);
            TakeValue(t.bools, "m_HideSelect", v.hideSelect);
            TakeValue(t.bools, "special", v.special);
            break;
        case ConfigKind::Slab:
            TakeLayers(t, "wallBrick_Line", v.slabBrick);
            TakeLayers(t, "wallRC_Line", v.slabRC);
            TakeLayers(t, "beamRC_Line", v.slabBeam);
            break;
    }
}

}  // namespace

std::string ConfigurationListPath(ConfigKind kind) { return Folder() + ListFileOf(kind); }

std::string ConfigurationFilePath(ConfigKind kind, const GS::UniString& name)
{
    // Name "A" for beams gives the folder followed by "\Add-Ons\beam-A.json".
    return Folder() + PrefixOf(kind) + name.ToCStr().Get() + ".json";
}

bool ReadConfigurationList(ConfigKind kind, GS::Array<GS::UniString>& names)
{
    JsonTextArrayTable lists;
    // Only the text-array table is read from the list file.
    if (!ReadJsonSettings(ConfigurationListPath(kind), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &lists,
                          GS::UniString()))
        return false;
    const GS::Array<GS::UniString>* stored = lists.GetPtr(ListKey);
    // A file without the key returns false and leaves names untouched.
    if (stored == nullptr)
        return false;
    // The unnamed entry always comes first. A stored copy of it is dropped as a duplicate, as are
    // unsafe names. The cap check before each push allows up to 1001 entries in all.
    names.Clear();
    names.Push(UnnamedConfiguration);
    for (const GS::UniString& name : *stored) {
        if (names.GetSize() > LongestList)
            break;
        if (IsSafeConfigurationName(name) && !names.Contains(name))
            names.Push(name);
    }
    return true;
}

bool WriteConfigurationList(ConfigKind kind, const GS::Array<GS::UniString>& names)
{
    JsonTextArrayTable lists;
    // The names are written as given, with no filtering.
    lists.Add(ListKey, names);
    return WriteJsonSettings(ConfigurationListPath(kind), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &lists,
                             false);
}

bool WriteConfiguration(ConfigKind kind, const GS::UniString& name, const RebuildConfiguration& values)
{
    // An unsafe name writes nothing.
    if (!IsSafeConfigurationName(name))
        return false;
    const Tables t = TablesOf(kind, values);
    return WriteJsonSettings(ConfigurationFilePath(kind, name), nullptr, &t.ints, nullptr, &t.doubles, &t.bools, &t.shortArrays,
                             &t.doubleArrays, &t.textArrays, false);
}

ConfigLoad ReadConfiguration(ConfigKind kind, const GS::UniString& name, RebuildConfiguration& values)
{
    if (!IsSafeConfigurationName(name))
        return ConfigLoad::Missing;
    const std::string path = ConfigurationFilePath(kind, name);
    // A missing file gives Missing. Unparseable text or a non-object root gives Invalid. In both
    // cases values are untouched.
    const std::optional<std::string> text = ReadSettingsFile(path);
    if (!text)
        return ConfigLoad::Missing;
    const std::optional<Json::Value> root = ParseSettingsText(*text);
    if (!root || !root->isObject())
        return ConfigLoad::Invalid;
    Tables t;
    // The file is read a second time to fill the tables. A failure here is reported as Missing.
    if (!ReadJsonSettings(path, &t.ints, nullptr, &t.doubles, &t.bools, &t.shortArrays, &t.doubleArrays, &t.textArrays,
                          GS::UniString()))
        return ConfigLoad::Missing;
    ApplyTables(kind, t, values);
    return ConfigLoad::Loaded;
}

bool DeleteConfigurationFile(ConfigKind kind, const GS::UniString& name)
{
    if (!IsSafeConfigurationName(name))
        return false;
    // DeleteFileA returns nonzero on success.
    return DeleteFileA(ConfigurationFilePath(kind, name).c_str()) != 0;
}
