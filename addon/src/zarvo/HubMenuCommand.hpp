// The hub palette's menu command.
#pragma once

#include "ACAPinc.h"

GSErrCode HubMenuCommand(const API_MenuParams* menuParams);
