// Names of custom panels. A name becomes a file name and a quoted text of the
// dispatcher's GDL scripts, so a name that could leave either is refused.
#include "custom_parts/CustomLibraryParts.hpp"

namespace {

constexpr USize ExtensionLength = 4;

bool IsRefusedCharacter(UniChar c)
{
    switch (c) {
        case u'/':
        case u'\\':
        case u':':
        case u'\'':
        case u'"':
        case u'`':
        case u'\u00B4':  // GDL also quotes texts with the acute accent
            return true;
        default: return c < 0x20 || c == 0x7F;
    }
}

}  // namespace

bool IsValidCustomPanelName(const GS::UniString& name)
{
    if (name.IsEmpty() || name.Contains(GS::UniString("..")))
        return false;
    for (USize i = 0; i < name.GetLength(); ++i) {
        if (IsRefusedCharacter(name[i]))
            return false;
    }
    return true;
}

GS::UniString PartNameOfLocation(const IO::Location& location)
{
    IO::Name fileName;
    if (location.GetLastLocalName(&fileName) != NoError)
        return GS::UniString();
    const GS::UniString text = fileName.ToString();
    // Only a name that ends in an extension (".gsm" or another ".xxx") loses it.
    if (text.GetLength() < ExtensionLength || text[text.GetLength() - ExtensionLength] != '.')
        return text;
    return text.GetPrefix(text.GetLength() - ExtensionLength);
}
