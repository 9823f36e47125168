// The about dialog's menu command.
#pragma once

#include "ACAPinc.h"

GSErrCode AboutMenuCommand(const API_MenuParams* menuParams);
