/*
 * Keeps the dimension settings in settings tables under fixed keys and reads them back. Two arrays
 * pair each stored key with a member pointer into Auto_Marking, so Put and Take walk the same
 * seven layers and seven layer lists. Between them sit the one stored switch and the dimension
 * distances, and the two elevation distances only when asked. The file functions build a fresh
 * table set, fill it or read it, and go through the user settings path.
 */
#include "annotation/DimensionSettings.hpp"

namespace {

struct LayerKey {
    const char* key;
    short Auto_Marking::*field;
};
struct ListKey {
    const char* key;
    GS::Array<short> Auto_Marking::*field;
};

// The strings are the names the files store. Renaming one leaves that value unread in existing
// files, so the field keeps whatever it held.
const LayerKey layerKeys[] = {
    {"m_OutsideDoorDimensionLayer", &Auto_Marking::m_OutsideDoorDimensionLayer},
    {"m_InsideDoorDimensionLayer", &Auto_Marking::m_InsideDoorDimensionLayer},
    {"m_ObjectDimensionLayer", &Auto_Marking::m_ObjectDimensionLayer},
    {"m_TopDimensionLayer", &Auto_Marking::m_TopDimensionLayer},
    {"m_LightLocDimensionLayer", &Auto_Marking::m_LightLocDimensionLayer},
    {"m_ElementionDimensionLayer", &Auto_Marking::m_ElementionDimensionLayer},
    {"m_ListCodeDimensionLayer", &Auto_Marking::m_ListCodeDimensionLayer},
};

// Index k here and in layerKeys names the same tool, e.g. entry 0 pairs the outside door layer
// with its layer list.
const ListKey listKeys[] = {
    {"OutSideDoorLayerArr", &Auto_Marking::OutSideDoorLayerArr},
    {"InsideSideDoorLayerArr", &Auto_Marking::InsideSideDoorLayerArr},
    {"ObjectLayerArr", &Auto_Marking::ObjectLayerArr},
    {"TopLayerArr", &Auto_Marking::TopLayerArr},
    {"LightLayerArr", &Auto_Marking::LightLayerArr},
    {"ElevLayerArr", &Auto_Marking::ElevLayerArr},
    {"ObjectMarkLayerArr", &Auto_Marking::ObjectMarkLayerArr},
};

}  // namespace

void PutDimensionSettings(SettingsTables& tables, const Auto_Marking& settings, bool elevationLengths)
{
    for (const LayerKey& k : layerKeys)
        tables.PutLayer(k.key, settings.*k.field);
    tables.PutBool("m_InsideFullDimension", settings.m_InsideFullDimension);
    for (const ListKey& k : listKeys)
        tables.PutList(k.key, settings.*k.field);
    tables.PutLength("m_DimlengthOne", settings.m_DimlengthOne);
    tables.PutLength("m_DimlengthTwo", settings.m_DimlengthTwo);
    // Without the flag the elevation distances are neither written nor cleared, so a table filled
    // here holds no such members.
    if (elevationLengths) {
        tables.PutLength("m_ElelengthOne", settings.m_ElelengthOne);
        tables.PutLength("m_ElelengthTwo", settings.m_ElelengthTwo);
    }
}

void TakeDimensionSettings(const SettingsTables& tables, Auto_Marking& settings, bool elevationLengths)
{
    for (const LayerKey& k : layerKeys)
        tables.TakeLayer(k.key, settings.*k.field);
    tables.TakeBool("m_InsideFullDimension", settings.m_InsideFullDimension);
    for (const ListKey& k : listKeys)
        tables.TakeList(k.key, settings.*k.field);
    tables.TakeLength("m_DimlengthOne", settings.m_DimlengthOne);
    tables.TakeLength("m_DimlengthTwo", settings.m_DimlengthTwo);
    if (elevationLengths) {
        tables.TakeLength("m_ElelengthOne", settings.m_ElelengthOne);
        tables.TakeLength("m_ElelengthTwo", settings.m_ElelengthTwo);
    }
}

bool ReadDimensionSettingsFile(Auto_Marking& settings)
{
    // An empty path means there is no user settings location, and that is reported as false before
    // any read is tried.
    const std::string path = UserSettingsPath(DimensionFileName);
    if (path.empty())
        return false;
    SettingsTables tables;
    if (!tables.Read(path, false))
        return false;
    // Reading always asks for the elevation distances; a file written without them leaves those
    // two fields as they were.
    TakeDimensionSettings(tables, settings, true);
    return true;
}

bool WriteDimensionSettingsFile(const Auto_Marking& settings, bool elevationLengths)
{
    // A new table holds only what PutDimensionSettings puts, so members not written here are
    // absent from the replaced file.
    SettingsTables tables;
    PutDimensionSettings(tables, settings, elevationLengths);
    return tables.Write(UserSettingsPath(DimensionFileName));
}
