// The label settings of the automatic-label palette, as "labelLayer.json"
// holds them under the fields' names.
#pragma once

#include "annotation/SettingsFiles.hpp"

struct LabelSettings {
    short m_WallMatLayer = 3;
    short m_TopMatLayer = 3;
    short m_FloorMatLayer = 3;
    short m_InsideElementionLayer = 3;
    short m_OutsideElementionLayer = 3;
    double m_LengthofLabel = 500.0;        // base line, millimetres
    double m_LengthofLabelFirst = 2000.0;  // leader, millimetres
    GS::Array<short> WallMat;
    GS::Array<short> TopMat;
    GS::Array<short> FloorMat;
    GS::Array<short> InsideElev;
    GS::Array<short> OutSideElve;
};

void PutLabelSettings(SettingsTables& tables, const LabelSettings& settings);
void TakeLabelSettings(const SettingsTables& tables, LabelSettings& settings);

// The user's "labelLayer.json" into the settings; false when there is no path
// or the file cannot be opened.
bool ReadLabelSettingsFile(LabelSettings& settings);
// Replaces the user's "labelLayer.json"; false when it cannot be written.
bool WriteLabelSettingsFile(const LabelSettings& settings);
