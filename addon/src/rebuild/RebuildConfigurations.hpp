// Named configurations of the rebuild tabs: JSON files in the host's "Add-Ons"
// folder, one list file per kind with the names ("未命名" first) and one file
// per configuration. Layer lists are stored as their layer indices.
#pragma once

#include <string>

#include "rebuild/RebuildSettings.hpp"

enum class ConfigKind { Beam, Column, Wall, Slab };

// Every value any kind stores; each kind reads and writes its own members.
struct RebuildConfiguration {
    RebuildWallSettings wall;
    RebuildBeamSettings beam;
    LayerList columnLayers;
    bool special = true;
    LayerList slabRC;        // "wallRC_Line"
    LayerList slabBrick;     // "wallBrick_Line"
    LayerList slabBeam;      // "beamRC_Line"
    bool hideSelect = true;  // the tab's "拾取后隐藏  " box
};

std::string ConfigurationListPath(ConfigKind kind);
// The file of a name; the name must be safe (ConfigurationNames.hpp).
std::string ConfigurationFilePath(ConfigKind kind, const GS::UniString& name);

// The names of the list file, "未命名" first; names unsafe for a file name are
// left out. False when the file cannot be opened or holds no list.
bool ReadConfigurationList(ConfigKind kind, GS::Array<GS::UniString>& names);
// False when the file could not be written.
bool WriteConfigurationList(ConfigKind kind, const GS::Array<GS::UniString>& names);

// Writes the kind's values under a safe name; false when refused or not written.
bool WriteConfiguration(ConfigKind kind, const GS::UniString& name, const RebuildConfiguration& values);

enum class ConfigLoad { Loaded, Missing, Invalid };
// Reads the kind's values into `values` (lists replaced, members absent from
// the file keep their values; layer names as the layers are named now). On
// Missing or Invalid `values` is unchanged.
ConfigLoad ReadConfiguration(ConfigKind kind, const GS::UniString& name, RebuildConfiguration& values);

// Deletes the file of a safe name; false when refused or not deleted.
bool DeleteConfigurationFile(ConfigKind kind, const GS::UniString& name);
