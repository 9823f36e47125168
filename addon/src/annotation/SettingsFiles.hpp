// The annotation settings files: "DimensionLayer.json" and "labelLayer.json"
// per Windows user in "D:\ZARVO-Add-Ons\", and the values they hold.
#pragma once

#include <string>

#include "shell/JsonSettings.hpp"

constexpr const char* SettingsFolder = "D:\\ZARVO-Add-Ons\\";
constexpr const char* DimensionFileName = "DimensionLayer.json";
constexpr const char* LabelFileName = "labelLayer.json";

// Values taken from a settings file: layers 1 to 32767, lengths finite and
// within the settings dialogs' 0 to 999999999 mm, lists of such layers with at
// most 1,000 entries. A member outside these is not taken.
constexpr Int32 MaxLayerIndex = 32767;
constexpr double MaxSettingLength = 999999999.0;
constexpr USize MaxLayerListSize = 1000;

// The settings folder + the user name + the file name, with no separator after
// the user name. A user name that holds a separator, "..", a drive colon, a
// quote or a control character becomes no path: it is alerted and the result
// is empty.
std::string UserSettingsPath(const char* fileName);

// Creates the folders of the file's path that are missing; false when one cannot be made.
bool EnsureSettingsFolder(const std::string& filePath);

// The tables a settings file is read into and written from.
struct SettingsTables {
    JsonIntTable ints;
    JsonDoubleTable reals;
    JsonBoolTable bools;
    JsonShortArrayTable lists;

    // Reads the file; false when it cannot be opened. With `strict`, a file
    // that is not a JSON object also gives false and no values.
    bool Read(const std::string& path, bool strict);
    // Replaces the file (its folders made first); false when it cannot be written.
    bool Write(const std::string& path) const;

    // The values that pass the checks above, into the field when present.
    void TakeLayer(const char* key, short& field) const;
    void TakeBool(const char* key, bool& field) const;
    void TakeLength(const char* key, double& field) const;
    void TakeList(const char* key, GS::Array<short>& field) const;
    void PutLayer(const char* key, short value) { ints.Add(key, value); }
    void PutBool(const char* key, bool value) { bools.Add(key, value); }
    void PutLength(const char* key, double value) { reals.Add(key, value); }
    void PutList(const char* key, const GS::Array<short>& value) { lists.Add(key, value); }

    // List members whose integers lie outside the layer range, found in the
    // file's text before the reader cuts them to 16 bits: not taken.
    GS::Array<GS::UniString> badLists;
};
