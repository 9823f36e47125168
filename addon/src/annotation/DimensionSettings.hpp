// The dimension settings as the settings files hold them: the member names are
// the fields' names; the three switches besides m_InsideFullDimension are
// never stored.
#pragma once

#include "annotation/Auto_Marking.hpp"
#include "annotation/SettingsFiles.hpp"

// With `elevationLengths` the two elevation distances too ("DimensionLayer.json"
// as the settings dialog writes it; the combined file and the import leave them out).
void PutDimensionSettings(SettingsTables& tables, const Auto_Marking& settings, bool elevationLengths);
void TakeDimensionSettings(const SettingsTables& tables, Auto_Marking& settings, bool elevationLengths);

// The user's "DimensionLayer.json" into the settings (missing members keep
// their values); false when there is no path or the file cannot be opened.
bool ReadDimensionSettingsFile(Auto_Marking& settings);
// Replaces the user's "DimensionLayer.json"; false when it cannot be written.
bool WriteDimensionSettingsFile(const Auto_Marking& settings, bool elevationLengths);
