/*
 * Moves the dimension and label settings between the two per-user settings files and one combined
 * file in a folder the user picks. Export runs LoadUserSettings and then WriteConfigFile. Import
 * runs ReadConfigFile and then ApplyConfig, which also puts the values into the live palettes. The
 * dimension and label members are the shared record: the first step of each pair fills them and
 * the second drains them. ChooseConfigFile records the picked folder in ConfigFolderPath.
 */
#include "annotation/AnnotationConfig.hpp"

#include "DGModule.hpp"
#include "annotation/AutoDimentionMainPanel.hpp"
#include "annotation/AutoLabelMainPanel.hpp"
#include "annotation/DimensionSettings.hpp"
#include "shell/JsonSettingsFiles.hpp"
#include "shell/Reports.hpp"

namespace {

// Shared alert for every failed write; it names the path so the user can check that folder.
void AlertNotWritten(const std::string& path) { AlertPrintf("配置文件写入失败，请检查目录是否存在且可写: %s", path.c_str()); }

}  // namespace

AnnotationConfig::AnnotationConfig()
    : DimensionFilePath(UserSettingsPath(DimensionFileName)), LabelFilePath(UserSettingsPath(LabelFileName))
{
}

bool AnnotationConfig::LoadUserSettings()
{
    // Both paths must be non-empty and both files readable before either is parsed, so a
    // half-present pair loads nothing and leaves the record at its defaults.
    if (DimensionFilePath.empty() || LabelFilePath.empty() || !ReadSettingsFile(DimensionFilePath) ||
        !ReadSettingsFile(LabelFilePath)) {
        AlertPrintf("%s", "插件目录下不存在配置文件!暂不可导出，请先打开设置面板设置相关数据并保存为配置文件再进行导出！");
        return false;
    }
    // One table set per file, because each per-user file holds only its own part of the settings.
    SettingsTables dimensionTables, labelTables;
    dimensionTables.Read(DimensionFilePath, false);
    TakeDimensionSettings(dimensionTables, dimension, false);
    labelTables.Read(LabelFilePath, false);
    TakeLabelSettings(labelTables, label);
    return true;
}

std::string AnnotationConfig::ChooseConfigFile(const char* title)
{
    IO::Location folder;
    // A cancelled folder choice gives the empty string, which each caller takes as a silent stop.
    if (!DGBrowseForFolder(&folder, title))
        return std::string();
    ConfigFolderPath = folder.GetPath();
    return std::string(ConfigFolderPath.ToCStr().Get()) + "\\" + ConfigFileName;
}

bool AnnotationConfig::WriteConfigFile()
{
    const std::string path = ChooseConfigFile("导出配置文件到指定目录，文件名称为：'ZARVO_configFile.json'");
    if (path.empty())
        return false;
    // Both parts go into one table set, so the exported file carries the dimension and label
    // settings together.
    SettingsTables tables;
    PutDimensionSettings(tables, dimension, false);
    PutLabelSettings(tables, label);
    if (!tables.Write(path)) {
        AlertNotWritten(path);
        return false;
    }
    AlertPrintf("%s", "成功导出配置文件到指定目录，文件名称为：'ZARVO_configFile.json'");
    return true;
}

bool AnnotationConfig::ReadConfigFile()
{
    const std::string path = ChooseConfigFile("导入指定目录下的配置文件:ZARVO_configFile.json");
    if (path.empty())
        return false;
    // Checks the file first, so a missing file gets its own message before any parsing.
    if (!ReadSettingsFile(path)) {
        AlertPrintf("%s", "当前目录下不存在配置文件!请确认配置文件是否存在，且名称为:ZARVO_configFile.json");
        return false;
    }
    SettingsTables tables;
    // A failed parse returns before anything is taken, so dimension and label keep their previous
    // values.
    if (!tables.Read(path, true)) {
        AlertPrintf("%s", "配置文件不是有效的JSON对象，未导入任何设置!");
        return false;
    }
    TakeDimensionSettings(tables, dimension, false);
    TakeLabelSettings(tables, label);
    return true;
}

void AnnotationConfig::ApplyConfig()
{
    SettingsTables dimensionTables, labelTables;
    PutDimensionSettings(dimensionTables, dimension, false);
    PutLabelSettings(labelTables, label);
    // Both writes are tried before any alert. The palettes below get the values whatever the
    // writes returned, and the success message appears only when both files were written.
    const bool dimensionWritten = dimensionTables.Write(DimensionFilePath);
    const bool labelWritten = labelTables.Write(LabelFilePath);
    AutoDimentionMainPanel::GetInstance().Settings() = dimension;
    AutoLabelMainPanel::GetInstance().Settings() = label;
    if (!dimensionWritten)
        AlertNotWritten(DimensionFilePath);
    if (!labelWritten)
        AlertNotWritten(LabelFilePath);
    if (dimensionWritten && labelWritten)
        AlertPrintf("%s", "配置文件导入成功");
}
