// The settings transfer: both per-user settings files carried to another user
// or machine through one "ZARVO_configFile.json" in a folder the user picks.
#pragma once

#include <string>

#include "annotation/Auto_Marking.hpp"
#include "annotation/LabelSettings.hpp"

constexpr const char* ConfigFileName = "ZARVO_configFile.json";

class AnnotationConfig {
public:
    // Default settings and the two per-user paths.
    AnnotationConfig();

    // Export, first step: both per-user files into the record; false (alerted)
    // when one of them cannot be opened.
    bool LoadUserSettings();
    // Export, second step: asks for a folder and writes the combined file
    // there; false when the folder choice was cancelled or the file could not
    // be written (alerted).
    bool WriteConfigFile();
    // Import, first step: asks for a folder and reads the combined file from
    // it; false when cancelled, and (alerted) when the file is missing or is
    // not a JSON object.
    bool ReadConfigFile();
    // Import, second step: rewrites both per-user files and puts the values
    // into the live dimension and label palettes.
    void ApplyConfig();

    Auto_Marking dimension;
    LabelSettings label;
    std::string DimensionFilePath;
    std::string LabelFilePath;
    GS::UniString ConfigFolderPath;

private:
    // The chosen folder's combined file; empty when the choice was cancelled.
    std::string ChooseConfigFile(const char* title);
};
