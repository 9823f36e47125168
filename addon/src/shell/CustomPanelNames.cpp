/*
 * Keeps the custom panel name texts of an object that are at least ShortestName units long.
 */
#include "shell/CustomPanelNames.hpp"

namespace {

constexpr USize ShortestName = 2;

}  // namespace

void AppendCustomPanelNames(GS::Array<GS::UniString>& names, const PartParams& params)
{
    for (const GS::UniString& text : params.Texts("custom_panel_names"))
        if (text.GetLength() >= ShortestName)
            names.Push(text);
}
