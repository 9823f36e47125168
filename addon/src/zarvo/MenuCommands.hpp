// The add-on's menus and their commands.
#pragma once

#include "ACAPinc.h"
#include "tools/AxisToolSettings.hpp"

// String lists of the menus.
constexpr short HubMenuResID = 32505;
constexpr short ManualMenuResID = 32507;
constexpr short UpdateMenuResID = 32510;
constexpr short LibraryMenuResID = 32511;
constexpr short AboutMenuResID = 32512;
constexpr short ToolsMenuResID = 32555;
constexpr short MenuPromptResID = 32520;

// The object library container, relative to the host program folder.
extern const char* const ObjectLibraryRelativePath;

GSErrCode ManualMenuCommand(const API_MenuParams* menuParams);
GSErrCode UpdateMenuCommand(const API_MenuParams* menuParams);
GSErrCode LibraryMenuCommand(const API_MenuParams* menuParams);
GSErrCode ToolsMenuCommand(const API_MenuParams* menuParams);

// Adds the library container at that path under the host program folder to
// the active libraries. False with a message when it was not added.
bool AddObjectLibrary(const GS::UniString& relativePath, GS::UniString& message);

// The grid commands of the tools menu, run as undo bodies: they need the
// host's group suspension on.
GSErrCode AlignGridsCommand(const AxisToolSettings& settings);
GSErrCode StretchGridsCommand(const AxisToolSettings& settings);
