/*
 * Stores every LabelSettings field in SettingsTables under a key named after the field, and reads
 * or writes the user's label file through those tables. PutLabelSettings and TakeLabelSettings
 * walk the same two key tables and the two length keys in the same order, so a value written under
 * a key is read back from the same key. Reading returns false without touching the settings when
 * the path is empty or the tables cannot be read. Writing builds fresh tables, so the file holds
 * only these keys.
 */
#include "annotation/LabelSettings.hpp"

namespace {

// Pairs a file key with the short layer field it stands for, so one loop serves all five layers in
// both directions.
struct LayerKey {
    const char* key;
    short LabelSettings::*field;
};
struct ListKey {
    const char* key;
    GS::Array<short> LabelSettings::*field;
};

// The key strings are the names in the file; a renamed key would no longer find a value written
// under the old name.
const LayerKey layerKeys[] = {
    {"m_WallMatLayer", &LabelSettings::m_WallMatLayer},
    {"m_TopMatLayer", &LabelSettings::m_TopMatLayer},
    {"m_FloorMatLayer", &LabelSettings::m_FloorMatLayer},
    {"m_InsideElementionLayer", &LabelSettings::m_InsideElementionLayer},
    {"m_OutsideElementionLayer", &LabelSettings::m_OutsideElementionLayer},
};

// The same pairing for the five layer lists, written with PutList and read with TakeList.
const ListKey listKeys[] = {
    {"WallMat", &LabelSettings::WallMat},         {"TopMat", &LabelSettings::TopMat},
    {"FloorMat", &LabelSettings::FloorMat},       {"InsideElev", &LabelSettings::InsideElev},
    {"OutSideElve", &LabelSettings::OutSideElve},
};

}  // namespace

void PutLabelSettings(SettingsTables& tables, const LabelSettings& settings)
{
    for (const LayerKey& k : layerKeys)
        tables.PutLayer(k.key, settings.*k.field);
    tables.PutLength("m_LengthofLabel", settings.m_LengthofLabel);
    tables.PutLength("m_LengthofLabelFirst", settings.m_LengthofLabelFirst);
    for (const ListKey& k : listKeys)
        tables.PutList(k.key, settings.*k.field);
}

void TakeLabelSettings(const SettingsTables& tables, LabelSettings& settings)
{
    for (const LayerKey& k : layerKeys)
        tables.TakeLayer(k.key, settings.*k.field);
    tables.TakeLength("m_LengthofLabel", settings.m_LengthofLabel);
    tables.TakeLength("m_LengthofLabelFirst", settings.m_LengthofLabelFirst);
    for (const ListKey& k : listKeys)
        tables.TakeList(k.key, settings.*k.field);
}

bool ReadLabelSettingsFile(LabelSettings& settings)
{
    const std::string path = UserSettingsPath(LabelFileName);
    // With no path nothing is read, and the settings keep the values the caller gave.
    if (path.empty())
        return false;
    SettingsTables tables;
    if (!tables.Read(path, false))
        return false;
    // Runs only after a successful Read, so a failed read leaves every field as it was.
    TakeLabelSettings(tables, settings);
    return true;
}

bool WriteLabelSettingsFile(const LabelSettings& settings)
{
    // Fresh tables hold only the label keys, so anything else in an existing file is not carried
    // over.
    SettingsTables tables;
    PutLabelSettings(tables, settings);
    return tables.Write(UserSettingsPath(LabelFileName));
}
