// Library containers and parts: loading good and bad files, searching,
// reading parameters and password-protected sections, and making parts in
// the embedded library.
#include "HostFixture.hpp"

#include <cstring>

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;

// Exercises the headless host's library: the standard library loaded at start, containers read
// from JSON files, part search and parameter reading, password-guarded script sections, and parts
// made in and deleted from the embedded library. Container builds a container text from parts and
// settings, Dispatcher is one protected part, and Named prepares a search record by name and type.
// Loaded parts take the next indices in load order, which the tests check against a count taken
// before loading. Each rejected file must leave that count unchanged.
std::string Container(const std::string& parts, const std::string& settings = "{}")
{
    // settings is spliced in unquoted, so it must already be a JSON object. parts is placed inside
    // the array as it stands, so several parts are joined with commas.
    return R"({"container": "ZARVO library container", "version": 1, "settings": )" + settings + R"(, "parts": [)" + parts + "]}";
}

// Its password field names a key in the container settings, not the password itself. The
// protected-sections test supplies the value under that key, and a part naming an absent key is
// rejected.
const char* const Dispatcher = R"({"name": "ProtectedPanel", "ownUnID": "{K}-{1}", "password": "panelPassword",
    "params": [{"name": "gs_ptype", "type": "string", "value": ""}],
    "sections": {"1DSC": "", "2DSC": "old 2D", "3DSC": "old 3D"}})";

// The default type 0 is used by the searches that find standard-library parts by name alone. The
// name copy is capped at 128 UniChars.
API_LibPart Named(const char16_t* name, API_LibTypeID type = API_LibTypeID(0))
{
    API_LibPart libPart{};
    libPart.typeID = type;
    GSUnicodeCopy(libPart.docu_UName, reinterpret_cast<const UniChar*>(name), 128);
    return libPart;
}

class Library : public HostTest {
protected:
    // Counts every part the host holds, so a load can be checked to add exactly what its container
    // names.
    std::size_t PartCount() const { return host->LibraryParts().size(); }
};

TEST_F(Library, TheStandardLibraryIsLoadedAtStart)
{
    for (const char16_t* name :
         {u"门 24", u"双扇门 24", u"双扇门，不对称 24", u"滑动门 24", u"窗 24", u"双层窗 24", u"标准轴网标记"}) {
        SCOPED_TRACE(GS::UniString(std::u16string(name)).ToUtf8());
        API_LibPart libPart = Named(name);
        ASSERT_EQ(ACAPI_LibPart_Search(&libPart, false), NoError);
        EXPECT_GE(libPart.index, 1);
        // The search returns a location the caller must delete.
        delete libPart.location;
    }
    const headless::LibraryPart* grid = host->FindPartByName(GS::UniString("标准轴网标记"));
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> names;
    for (const headless::ParamDef& def : grid->params)
        names.push_back(def.name);
    for (const char* name : {"AC_Length", "AC_MarkerText_1", "AC_Angle", "AC_Radius", "AC_Extension", "AC_StaggerDist",
                             "AC_LineVisibility_i", "AC_Type_i", "AC_Staggering", "AC_MarkerStart", "AC_MarkerEnd"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST_F(Library, AlibLoadsAContainerAtAWindowsPath)
{
    // WriteFile takes a sandbox path whose first folder stands for drive C, so the Windows path
    // below reaches this file.
    WriteFile("C/Host/Add-Ons/ZARVO图库.lcf", Container(R"({"name": "VersionCheck", "ownUnID": "{A}-{B}",
                  "params": [{"name": "ZARVOversion", "type": "string", "value": "Release 24.3.5.1.33"},
                             {"name": "B", "type": "length", "value": 0.5}]})"));
    const std::size_t before = PartCount();
    // The doubled separator still reaches the file, and the location the part reports keeps it as
    // given.
    IO::Location location(GS::UniString("C:\\Host\\\\Add-Ons\\ZARVO图库.lcf"));
    ASSERT_EQ(ACAPI_Environment(APIEnv_AddLibrariesID, &location), NoError);
    ASSERT_EQ(PartCount(), before + 1);
    ASSERT_EQ(ACAPI_Environment(APIEnv_AddLibrariesID, &location), NoError);  // once only
    EXPECT_EQ(PartCount(), before + 1);

    API_LibPart libPart = Named(u"VersionCheck", APILib_ObjectID);
    ASSERT_EQ(ACAPI_LibPart_Search(&libPart, false), NoError);
    // The new part takes the first index after all existing ones.
    EXPECT_EQ(libPart.index, Int32(before + 1));
    ASSERT_NE(libPart.location, nullptr);
    EXPECT_EQ(libPart.location->GetPath().ToUtf8(), "C:\\Host\\\\Add-Ons\\ZARVO图库.lcf\\VersionCheck.gsm");
    delete libPart.location;

    // a, b and count are outputs. count becomes the number of parameters, and b takes the part's B
    // value of 0.5.
    double a = 0, b = 0;
    Int32 count = 10;
    API_AddParType** params = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetParams(libPart.index, &a, &b, &count, &params), NoError);
    // The part has what the container names, no more: "B", listed after
    // the part's own parameter, leads the list; there is no "A" or "ZZYZX".
    ASSERT_EQ(count, 2);
    EXPECT_STREQ((*params)[0].name, "B");
    EXPECT_EQ(b, 0.5);
    EXPECT_STREQ((*params)[1].name, "ZARVOversion");
    EXPECT_EQ((*params)[1].index, 1);
    // Frees the parameter handle that GetParams allocated.
    ACAPI_DisposeAddParHdl(&params);

    Int32 total = 0;
    ASSERT_EQ(ACAPI_LibPart_GetNum(&total), NoError);
    EXPECT_EQ(total, Int32(before + 1));
}

TEST_F(Library, AFileThatIsNoValidContainerLoadsNothing)
{
    // Each case rejects the whole file: bad JSON, the wrong tag or version, an empty part name
    // beside a good one, an unknown type, three values for a 2 by 2 array, numbers for a string
    // array, a name outside ASCII, a password key missing from settings, a string where a flag
    // belongs, an unknown section key, and counts that are fractional or too large for an integer.
    const std::string cases[] = {
        "not json",
        R"({"container": "something else", "version": 1, "parts": []})",
        R"({"container": "ZARVO library container", "version": 2, "parts": []})",
        Container(R"({"name": "ok"}, {"name": ""})"),
        Container(R"({"name": "p", "params": [{"name": "x", "type": "colour", "value": 1}]})"),
        Container(R"({"name": "p", "params": [{"name": "xs", "type": "realnum", "rows": 2, "cols": 2, "value": [1, 2, 3]}]})"),
        Container(R"({"name": "p", "params": [{"name": "t", "type": "string", "rows": 1, "value": [1]}]})"),
        Container(R"({"name": "p", "params": [{"name": "名字", "type": "realnum", "value": 1}]})"),
        Container(R"({"name": "p", "password": "missing"})"),
        Container(R"({"name": "p", "placeable": "yes"})"),
        Container(R"({"name": "p", "sections": {"2D": "x"}})"),
        // Counts too large for an integer, or not whole.
        Container(R"({"name": "p", "params": [{"name": "xs", "type": "realnum", "rows": 1e20, "value": [1]}]})"),
        Container(R"({"name": "p", "params": [{"name": "xs", "type": "realnum", "cols": -1e20, "value": [1]}]})"),
        Container(R"({"name": "p", "params": [{"name": "xs", "type": "realnum", "rows": 1.5, "value": [1]}]})"),
        Container(R"({"name": "p", "params": [{"name": "x", "type": "realnum", "flags": 1e20, "value": 1}]})"),
    };
    const std::size_t before = PartCount();
    int n = 0;
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        // Each case gets its own file, so a failing case points at one content.
        const std::string path = WriteFile("bad" + std::to_string(n++) + ".lcf", content);
        EXPECT_EQ(host->LoadLibraryContainer(path), APIERR_BADPARS);
        // Nothing survives a rejection, not even the good first part of the empty-name case.
        EXPECT_EQ(PartCount(), before);
    }
    IO::Location missing(GS::UniString("C:\\nowhere.lcf"));
    EXPECT_EQ(ACAPI_Environment(APIEnv_AddLibrariesID, &missing), APIERR_BADPARS);
    // One note for each rejected file, plus one for the missing path.
    EXPECT_EQ(Log().Count("note"), std::size(cases) + 1);
}

TEST_F(Library, AContainerIncludesFilesOfItsFolderInOrder)
{
    WriteFile("lib/ceiling.lcf", Container(R"({"name": "c1"}, {"name": "c2"})"));
    WriteFile("lib/floor.lcf", Container(R"({"name": "f1"})"));
    std::string main = Container(R"({"name": "m1"})");
    // The include list goes right after the opening brace, so it becomes the container's first
    // key.
    main.insert(main.find('{') + 1, R"("include": ["ceiling.lcf", "floor.lcf"], )");
    const std::size_t before = PartCount();
    ASSERT_EQ(host->LoadLibraryContainer(WriteFile("lib/main.lcf", main)), NoError);
    ASSERT_EQ(PartCount(), before + 4);
    // The including file's own parts come first, then each included file's parts in include order:
    // m1, then c1 and c2, then f1.
    int expected = int(before) + 1;
    for (const char16_t* name : {u"m1", u"c1", u"c2", u"f1"})
        EXPECT_EQ(PartIndex(name), expected++);

    // An include may not leave the folder, enter a subfolder, name a missing file, or be a string
    // instead of an array. Each of these loads nothing, so the count stays four above the start.
    for (const char* include : {R"(["../floor.lcf"])", R"(["sub/floor.lcf"])", R"(["missing.lcf"])", R"("floor.lcf")"}) {
        SCOPED_TRACE(include);
        std::string bad = Container(R"({"name": "b1"})");
        bad.insert(bad.find('{') + 1, std::string(R"("include": )") + include + ", ");
        EXPECT_EQ(host->LoadLibraryContainer(WriteFile("lib/bad.lcf", bad)), APIERR_BADPARS);
        EXPECT_EQ(PartCount(), before + 4);
    }
}

TEST_F(Library, ProtectedSectionsNeedTheirPassword)
{
    ASSERT_EQ(host->LoadLibraryContainer(WriteFile("panels.lcf", Container(Dispatcher, R"({"panelPassword": "20210917"})"))),
              NoError);
    const Int32 index = PartIndex(u"ProtectedPanel");
    API_LibPartSection section{};
    section.sectType = API_Sect3DScript;
    GS::UniString text;
    GS::UniString wrong("12345678");
    GS::UniString right("20210917");
    // Both a missing and a wrong password are refused, and the text is left empty instead of
    // filled.
    EXPECT_EQ(ACAPI_LibPart_GetSection(index, &section, nullptr, &text, nullptr), APIERR_NOACCESSRIGHT);
    EXPECT_EQ(ACAPI_LibPart_GetSection(index, &section, nullptr, &text, &wrong), APIERR_NOACCESSRIGHT);
    EXPECT_TRUE(text.IsEmpty());
    GSHandle handle = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetSection(index, &section, &handle, &text, &right), NoError);
    EXPECT_EQ(text.ToUtf8(), "old 3D");
    // The handle has exactly the script's bytes with no terminator, so the string is built from
    // the handle size.
    EXPECT_EQ(std::string(*handle, std::size_t(BMGetHandleSize(handle))), "old 3D");
    BMKillHandle(&handle);

    GS::UniString script("\nif gs_ptype= 'a' then\n");
    // An update needs the same password, and reading the section back returns the new text
    // unchanged.
    EXPECT_EQ(ACAPI_LibPart_UpdateSection(index, &section, nullptr, &script, &wrong), APIERR_NOACCESSRIGHT);
    ASSERT_EQ(ACAPI_LibPart_UpdateSection(index, &section, nullptr, &script, &right), NoError);
    ASSERT_EQ(ACAPI_LibPart_GetSection(index, &section, nullptr, &text, &right), NoError);
    EXPECT_EQ(text, script);
    section.sectType = API_SectVLScript;
    // Dispatcher has no VL script, so this read fails as a missing section rather than for access.
    EXPECT_EQ(ACAPI_LibPart_GetSection(index, &section, nullptr, &text, &right), APIERR_NOLIBSECT);
    // No log entry may carry the password.
    for (const headless::LogEntry& entry : Log().Entries())
        EXPECT_EQ(entry.text.find("20210917"), std::string::npos);
}

TEST_F(Library, ANewPartGoesToTheEmbeddedLibraryAndCanBeDeletedThere)
{
    GS::Array<API_LibraryInfo> libraries;
    Int32 embedded = -1;
    // embedded receives the array index of the embedded library.
    ASSERT_EQ(ACAPI_Environment(APIEnv_GetLibrariesID, &libraries, &embedded), NoError);
    ASSERT_GE(embedded, 0);
    ASSERT_TRUE(libraries[USize(embedded)].embedded);

    API_LibPart libPart = Named(u"自定义矿棉板面板01", APILib_ObjectID);
    std::strcpy(libPart.parentUnID, "{K}-{1}");
    libPart.location = new IO::Location(libraries[USize(embedded)].location);
    // Overwrite is switched on with a non-null parameter for this Create only and switched off
    // right after, so the second Create below is refused.
    ASSERT_EQ(ACAPI_Environment(APIEnv_OverwriteLibPartID, reinterpret_cast<void*>(1)), NoError);
    ASSERT_EQ(ACAPI_LibPart_Create(&libPart), NoError);
    ASSERT_EQ(ACAPI_Environment(APIEnv_OverwriteLibPartID), NoError);
    API_LibPartSection section{};
    section.sectType = API_Sect3DScript;
    ASSERT_EQ(ACAPI_LibPart_NewSection(&section), NoError);
    // The first argument is each chunk's byte count, 7 and 11. The chunks are appended, so the
    // script reads as one text.
    ASSERT_EQ(ACAPI_LibPart_WriteSection(7, "block 1"), NoError);
    ASSERT_EQ(ACAPI_LibPart_WriteSection(11, ", 1, 1\n del"), NoError);
    ASSERT_EQ(ACAPI_LibPart_EndSection(), NoError);

    // A cleared one-entry handle that holds the single extra boolean parameter.
    API_AddParType** params = reinterpret_cast<API_AddParType**>(BMAllocateHandle(sizeof(API_AddParType), ALLOCATE_CLEAR));
    (*params)[0].typeID = APIParT_Boolean;
    std::strcpy((*params)[0].name, "use_stored_environment");
    GSUnicodeCopy((*params)[0].uDescname, GS::UniString("使用保存默认材料").ToUStr(), API_UAddParDescLen);
    double a = 1.2, b = 0.6;
    GSHandle sectionHdl = nullptr;
    // The a and b given here become the part's size, and the call builds the parameter section
    // into sectionHdl for the details and AddSection calls.
    ASSERT_EQ(ACAPI_LibPart_GetSect_ParamDef(&libPart, params, &a, &b, nullptr, &sectionHdl), NoError);
    API_LibPartDetails details{};
    ASSERT_EQ(ACAPI_LibPart_SetDetails_ParamDef(&libPart, sectionHdl, &details), NoError);
    section.sectType = API_SectParamDef;
    ASSERT_EQ(ACAPI_LibPart_AddSection(&section, sectionHdl, nullptr), NoError);
    BMKillHandle(&sectionHdl);
    ACAPI_DisposeAddParHdl(&params);
    // The location is freed and nulled before Save, and the part is still written to the embedded
    // library, as the existence check shows.
    delete libPart.location;
    libPart.location = nullptr;
    ASSERT_EQ(ACAPI_LibPart_Save(&libPart), NoError);

    const headless::LibraryPart* made = host->FindPartByName(GS::UniString("自定义矿棉板面板01"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->index, libPart.index);
    EXPECT_EQ(made->parentUnID, "{K}-{1}");
    EXPECT_EQ(made->a, 1.2);
    EXPECT_EQ(made->sections.at(API_Sect3DScript), "block 1, 1, 1\n del");
    // The passed parameter ends up fourth, after the three the new part already has.
    ASSERT_EQ(made->params.size(), 4u);
    EXPECT_EQ(made->params[3].name, "use_stored_environment");
    EXPECT_EQ(made->params[3].description, u"使用保存默认材料");
    EXPECT_TRUE(std::filesystem::exists(host->MapPath(made->location.ToUtf8())));

    // Without overwriting a second part of that name is refused.
    EXPECT_EQ(ACAPI_LibPart_Create(&libPart), APIERR_NAMEALREADYUSED);

    // Deletion takes only parts of the embedded library.
    API_LibPart found = Named(u"自定义矿棉板面板01");
    ASSERT_EQ(ACAPI_LibPart_Search(&found, false), NoError);
    ASSERT_EQ(ACAPI_Environment(APIEnv_DeleteEmbeddedLibItemID, found.location), NoError);
    delete found.location;
    EXPECT_EQ(host->FindPartByName(GS::UniString("自定义矿棉板面板01")), nullptr);
    API_LibPart deleted{};
    deleted.index = libPart.index;
    // Reading by the old index reports the part as deleted, not as unknown.
    EXPECT_EQ(ACAPI_LibPart_Get(&deleted), APIERR_DELETED);
    API_LibPart door = Named(u"门 24");
    ASSERT_EQ(ACAPI_LibPart_Search(&door, false), NoError);
    // Parts outside the embedded library cannot be deleted this way.
    EXPECT_EQ(ACAPI_Environment(APIEnv_DeleteEmbeddedLibItemID, door.location), APIERR_READONLY);
    delete door.location;
}

TEST_F(Library, SavingTheViewLeavesALoadedPartNamedAfterTheFile)
{
    PutSlab(1, 0, 0, 2, 1);
    IO::Location location(GS::UniString("C:\\Panels\\自定义石材面板01.gsm"));
    API_FileSavePars file{};
    file.fileTypeID = APIFType_Object;
    file.file = &location;
    API_SavePars_Object options{1, true, true, true, false};
    // Saving the view as an object makes a part named after the file's stem. Its a and b come from
    // the 2 by 1 slab, and it gets both 2D and 3D scripts.
    ASSERT_EQ(ACAPI_Automate(APIDo_SaveID, &file, &options), NoError);
    const headless::LibraryPart* saved = host->FindPartByName(GS::UniString("自定义石材面板01"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->a, 2.0);
    EXPECT_EQ(saved->b, 1.0);
    EXPECT_TRUE(saved->sections.count(API_Sect2DScript) && saved->sections.count(API_Sect3DScript));
    EXPECT_TRUE(std::filesystem::exists(sandbox / "C" / "Panels" / "自定义石材面板01.gsm"));
    char unId[128] = {};
    // The part index travels in the pointer argument itself, not in memory it points to.
    ASSERT_EQ(ACAPI_Goodies(APIAny_GetLibPartUnIDStrID, reinterpret_cast<void*>(GS::IntPtr(saved->index)), unId), NoError);
    EXPECT_EQ(std::string(unId), saved->ownUnID);
}

}  // namespace
