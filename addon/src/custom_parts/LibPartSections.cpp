// Reading a saved part back into the tables a custom panel is made from.
#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/Reports.hpp"

namespace {

GS::UniString ScriptText(Int32 index, API_LibPartSectionType type)
{
    API_LibPartSection section;
    BNZeroMemory(section);
    section.sectType = type;
    GS::UniString text;
    if (ACAPI_LibPart_GetSection(index, &section, nullptr, &text) != NoError)
        return GS::UniString();
    return text;
}

}  // namespace

GSErrCode ReadLibPartSections(GS::UniString name, LibPartSectionTable& sections, LibPartSizeTable& sizes)
{
    API_LibPart part;
    const GSErrCode found = SearchLibPart(name, APILib_ObjectID, part);
    if (found != NoError) {
        AlertPrintf("%s", "构件不存在");
        return found;
    }
    sections.Put("name", name);
    // The saved scripts end the custom panel's own drawing.
    const GS::UniString endOfDrawing("\n del top");
    sections.Put("3D", ScriptText(part.index, API_Sect3DScript) + endOfDrawing);
    sections.Put("2D", ScriptText(part.index, API_Sect2DScript) + endOfDrawing);

    double a = 0.0, b = 0.0;
    Int32 count = 0;
    HeldAddPars params;  // read for the sizes alone
    const GSErrCode err = ACAPI_LibPart_GetParams(part.index, &a, &b, &count, params.Fill());
    if (err != NoError)
        return err;
    sections.Put("copyright", GS::UniString("ZARVO"));
    sections.Put("keywords", GS::UniString("本GDL由ZARVO保存制作"));
    sizes.Put("a", a);
    sizes.Put("b", b);
    return NoError;
}
