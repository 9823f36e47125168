// The hub and about commands until their palettes land: they do nothing.
#include "shell/AboutMenuCommand.hpp"
#include "shell/HubMenuCommand.hpp"

GSErrCode HubMenuCommand(const API_MenuParams*)
{
    return NoError;
}

GSErrCode AboutMenuCommand(const API_MenuParams*)
{
    return NoError;
}
