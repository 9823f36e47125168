// Parameters of placed objects: a new object keeps only what differs from its
// part's defaults; lists come back deep-copied; changes through the memo
// mask; A and B are the object's size.
#include "HostFixture.hpp"

#include <cstring>

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;

// A part that lists its sizes after its own parameters.
const char* const TestLibrary = R"({
  "container": "ZARVO library container", "version": 1, "settings": {},
  "parts": [ { "name": "ZARVO_测试", "ownUnID": "{1}-{2}", "a": 0.6, "b": 0.3,
    "params": [ { "name": "count", "type": "integer", "value": 7 },
                { "name": "mat_name", "type": "string", "value": "石材" },
                { "name": "xs", "type": "realnum", "rows": 2, "cols": 1, "value": [1.0, 2.0] },
                { "name": "names", "type": "string", "rows": 2, "cols": 3, "value": [["a", "b", "c"], ["d", "e", "f"]] },
                { "name": "switch", "type": "boolean", "value": true },
                { "name": "ZZYZX", "type": "length", "value": 1.0 },
                { "name": "B", "type": "length", "value": 1.0 },
                { "name": "A", "type": "length", "value": 1.0 } ] } ] })";

// Compares names with strcmp over all BMTypedCount entries and returns a pointer into the handle's
// own memory, or nullptr when no name matches; the callers here dereference it at once, so they
// rely on the name being one of the eight in TestLibrary, and the pointer is only good until that
// list is disposed.
API_AddParType* Find(API_AddParType** params, const char* name)
{
    for (GSSize i = 0; i < BMTypedCount(params); ++i)
        if (std::strcmp((*params)[i].name, name) == 0)
            return &(*params)[i];
    return nullptr;
}

// Replaces the array with a copy of `values` and sets dim1 to `rows`; dim2 is left as it was. For
// example, {5.0, 6.0, 7.0} with 3 rows gives a 24-byte handle, and xs keeps the dim2 of 1 it had
// from its single column.
void SetReals(API_AddParType& param, const std::vector<double>& values, Int32 rows)
{
    // The old array goes first, so the list still holds only live handles when the caller disposes
    // it.
    BMKillHandle(&param.value.array);
    param.value.array = BMAllocateHandle(GSSize(values.size() * sizeof(double)));
    std::memcpy(*param.value.array, values.data(), values.size() * sizeof(double));
    param.dim1 = rows;
}

// A string array holds dim1 * dim2 zero-ended UTF-16 texts one after another. Each step reads one
// text and then moves past it and its terminator: for "names" (2 x 3), after u"a" the pointer
// moves 2 units on to u"b", and six texts come back.
std::vector<std::u16string> Texts(const API_AddParType& param)
{
    std::vector<std::u16string> texts;
    const UniChar* p = reinterpret_cast<const UniChar*>(*param.value.array);
    for (Int32 i = 0; i < param.dim1 * param.dim2; ++i) {
        texts.emplace_back(p);
        p += texts.back().size() + 1;
    }
    return texts;
}

// Each test starts with a host that has loaded the one-part library, and the fixture holds that
// part's index.
class Params : public HostTest {
protected:
    Params()
    {
        // The library is written to a file and loaded from there, so the part is in place before
        // any test asks for it.
        EXPECT_EQ(host->LoadLibraryContainer(WriteFile("lib/test.lcf", TestLibrary)), NoError);
        // Looked up by its name, so the tests never depend on the order in which the host numbers
        // its parts.
        part = PartIndex(u"ZARVO_测试");
    }

    // Creates an object of the part from the object tool's defaults and the part's list, edited first.
    API_Guid Place(const std::function<void(API_Element&, API_AddParType**)>& edit)
    {
        API_Guid guid{};
        EXPECT_EQ(InCommand([&] {
                      API_Element element{};
                      element.header.typeID = API_ObjectID;
                      API_ElementMemo memo{};
                      // The tool's defaults are read first, so that libInd set on the next line
                      // overrides the default part, which is 0 when nothing was chosen.
                      ACAPI_Element_GetDefaults(&element, nullptr);
                      element.object.libInd = part;
                      double a = 0, b = 0;
                      Int32 count = 0;
                      // This allocates memo.params with the part's full list, sizes included. A, B
                      // and count are thrown away, because only the list matters here.
                      ACAPI_LibPart_GetParams(part, &a, &b, &count, &memo.params);
                      edit(element, memo.params);
                      const GSErrCode err = ACAPI_Element_Create(&element, &memo);
                      // The memo is disposed whether or not the create succeeded, which frees the
                      // list and any array SetReals put into it.
                      ACAPI_DisposeElemMemoHdls(&memo);
                      // The create fills header.guid. If the create fails, the GUID is still read
                      // but the EXPECT above reports the error.
                      guid = element.header.guid;
                      return err;
                  }),
                  NoError);
        return guid;
    }

    // Stays 0 until the constructor looks the part up.
    Int32 part = 0;
};

TEST_F(Params, AListStartsWithTheSizesAndCopiesItsArrays)
{
    double a = 0, b = 0;
    Int32 count = 0;
    API_AddParType** params = nullptr;
    // The part's own sizes come back through a and b, and the list through params.
    ASSERT_EQ(ACAPI_LibPart_GetParams(part, &a, &b, &count, &params), NoError);
    EXPECT_EQ(a, 0.6);
    EXPECT_EQ(b, 0.3);
    // This is an ASSERT because the loop below indexes the eight-entry names[] up to count.
    ASSERT_EQ(count, 8);
    // A, B and ZZYZX come first even though the library lists them last, in reverse order; the
    // other entries follow in library order.
    const char* names[] = {"A", "B", "ZZYZX", "count", "mat_name", "xs", "names", "switch"};
    for (Int32 i = 0; i < count; ++i) {
        EXPECT_STREQ((*params)[i].name, names[i]);
        EXPECT_EQ((*params)[i].index, i);
    }
    // A takes the part's a (0.6), not the 1.0 written for it in the library.
    EXPECT_EQ((*params)[0].value.real, 0.6);
    EXPECT_EQ((*params)[3].typeID, APIParT_Integer);
    EXPECT_EQ(GS::UniString((*params)[4].value.uStr).ToUtf8(), "石材");
    EXPECT_EQ((*params)[5].typeMod, API_ParArray);
    EXPECT_EQ(Texts((*params)[6]), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e", u"f"}));
    // The boolean is held in value.real, so true reads as 1.0.
    EXPECT_EQ((*params)[7].value.real, 1.0);

    // The caller's list is its own: changing it changes no part.
    reinterpret_cast<double*>(*(*params)[5].value.array)[0] = 99.0;
    // The count is taken just before disposing, so the difference counts only what this list
    // owned.
    const Int64 live = headless::LiveHandleCount();
    ACAPI_DisposeAddParHdl(&params);
    EXPECT_EQ(params, nullptr);
    // The string value mat_name sits inside the list record, so the list owns only the handles of
    // xs and names.
    EXPECT_EQ(headless::LiveHandleCount(), live - 3);  // the list and its two arrays
    ASSERT_EQ(ACAPI_LibPart_GetParams(part, &a, &b, &count, &params), NoError);
    // A fresh list still holds 1.0 after the 99.0 write, so each list holds its own copy of the
    // arrays.
    EXPECT_EQ(reinterpret_cast<double*>(*(*params)[5].value.array)[0], 1.0);
    ACAPI_DisposeAddParHdl(&params);
}

TEST_F(Params, ANewObjectKeepsOnlyWhatDiffersFromTheDefaults)
{
    const API_Guid plain = Place([](API_Element&, API_AddParType**) {});
    const API_Guid edited = Place([](API_Element&, API_AddParType** params) {
        // Integer parameters are also kept in value.real.
        Find(params, "count")->value.real = 12;
        // xs grows from 2 rows to 3, so the array override changes its size as well as its values.
        SetReals(*Find(params, "xs"), {5.0, 6.0, 7.0}, 3);
    });
    // Every value equals the part's, so the object stores no overrides.
    EXPECT_TRUE(Model().Find(plain)->Extras().paramOverrides.empty());
    EXPECT_EQ(Model().Find(plain)->element.object.xRatio, 0.6);  // A and B from the part
    // Only count and xs differ from the part; mat_name and the other entries are not kept.
    ASSERT_EQ(Model().Find(edited)->Extras().paramOverrides.size(), 2u);

    API_ElementMemo memo{};
    // With the parameter mask the memo gets the full list, with the overrides laid over the part's
    // defaults.
    ASSERT_EQ(ACAPI_Element_GetMemo(edited, &memo, APIMemoMask_AddPars), NoError);
    EXPECT_EQ(Find(memo.params, "count")->value.real, 12.0);
    API_AddParType& xs = *Find(memo.params, "xs");
    ASSERT_EQ(xs.dim1, 3);
    EXPECT_EQ(reinterpret_cast<double*>(*xs.value.array)[2], 7.0);
    // An entry that was not overridden comes back with the part's value.
    EXPECT_EQ(GS::UniString(Find(memo.params, "mat_name")->value.uStr).ToUtf8(), "石材");
    ACAPI_DisposeElemMemoHdls(&memo);

    // The host's own view lists the same eight entries in the same order, so index 3 is count and
    // index 5 is xs.
    const std::vector<headless::ParamDef> values = host->ElementParams(edited);
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[3].value.real, 12.0);
    EXPECT_EQ(values[5].value.reals, (std::vector<double>{5.0, 6.0, 7.0}));
}

TEST_F(Params, AChangeWritesTheMemoPartsItsMaskNames)
{
    const API_Guid guid = Place([](API_Element&, API_AddParType**) {});
    API_Element element{};
    element.header.guid = guid;
    ASSERT_EQ(ACAPI_Element_Get(&element), NoError);
    API_ElementMemo memo{};
    // The params are read here so they can be edited and passed back below.
    ASSERT_EQ(ACAPI_Element_GetMemo(guid, &memo), NoError);
    // The copy is bounded by the record's fixed string length.
    GSUnicodeCopy(Find(memo.params, "mat_name")->value.uStr, u"木地板", API_UAddParStrLen);
    Find(memo.params, "A")->value.real = 2.5;
    // The position changes only in the local copy of the record; the mask decides whether it is
    // taken.
    element.object.pos = {9, 9};
    API_Element mask;
    // With a cleared mask, no field of the record is taken.
    ACAPI_ELEMENT_MASK_CLEAR(mask);

    // Without the parameter mask nothing of the memo is taken.
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Change(&element, &mask, &memo, 0, true); }), NoError);
    EXPECT_TRUE(Model().Find(guid)->Extras().paramOverrides.empty());
    EXPECT_EQ(Model().Find(guid)->element.object.pos, (API_Coord{0, 0}));
    // The same call with APIMemoMask_AddPars takes the parameter list but, with the mask still
    // clear, not the position.
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Change(&element, &mask, &memo, APIMemoMask_AddPars, true); }), NoError);
    ACAPI_DisposeElemMemoHdls(&memo);
    EXPECT_EQ(Model().Find(guid)->element.object.xRatio, 2.5);  // A is the object's size
    const std::vector<headless::ParamDef> values = host->ElementParams(guid);
    EXPECT_EQ(values[4].value.text, u"木地板");
    EXPECT_EQ(values[0].value.real, 2.5);

    // The record's own fields take their mask.
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, pos);
    // With no memo and only pos in the mask, the position is taken and the size set through A
    // stays at 2.5.
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Change(&element, &mask, nullptr, 0, true); }), NoError);
    EXPECT_EQ(Model().Find(guid)->element.object.pos, (API_Coord{9, 9}));
    EXPECT_EQ(Model().Find(guid)->element.object.xRatio, 2.5);
}

TEST_F(Params, TheObjectToolsDefaultsKeepAPartAndItsValues)
{
    API_Element element{};
    element.header.typeID = API_ObjectID;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
    // A fresh tool starts on layer 1 with no part chosen.
    EXPECT_EQ(element.header.layer, 1);
    EXPECT_EQ(element.object.libInd, 0);
    element.object.libInd = part;
    API_ElementMemo memo{};
    double a, b;
    Int32 count;
    // a, b and count are left uninitialised because GetParams writes all three.
    ACAPI_LibPart_GetParams(part, &a, &b, &count, &memo.params);
    Find(memo.params, "count")->value.real = 3;
    // The part and its edited list are stored together as the tool's defaults.
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&element, &memo, nullptr), NoError);
    ACAPI_DisposeElemMemoHdls(&memo);

    API_Element defaults{};
    defaults.header.typeID = API_ObjectID;
    // Reading with a memo returns the stored list, so count comes back as 3 rather than the part's
    // 7.
    ASSERT_EQ(ACAPI_Element_GetDefaults(&defaults, &memo), NoError);
    EXPECT_EQ(defaults.object.libInd, part);
    EXPECT_EQ(Find(memo.params, "count")->value.real, 3.0);
    ACAPI_DisposeElemMemoHdls(&memo);

    API_Element grid{};
    grid.header.typeID = API_ObjectID;
    // The grid variation of the object tool keeps a default part of its own.
    grid.header.variationID = APIVarId_GridElement;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&grid, nullptr), NoError);
    EXPECT_EQ(grid.object.libInd, PartIndex(u"标准轴网标记"));
}

TEST_F(Params, CreationChecksWhatTheRecordNeeds)
{
    EXPECT_EQ(InCommand([&] {
                  API_Element element{};
                  element.header.typeID = API_ObjectID;
                  // No part has index 999.
                  element.object.libInd = 999;
                  return ACAPI_Element_Create(&element, nullptr);
              }),
              APIERR_BADINDEX);
    EXPECT_EQ(InCommand([&] {
                  API_Element element{};
                  // A slab record with no polygon at all is refused as a bad polygon.
                  element.header.typeID = API_SlabID;
                  return ACAPI_Element_Create(&element, nullptr);
              }),
              APIERR_BADPOLY);
    EXPECT_EQ(InCommand([&] {
                  API_Element element{};
                  // A type number the host does not create as an element is refused.
                  element.header.typeID = API_ElemTypeID(27);
                  return ACAPI_Element_Create(&element, nullptr);
              }),
              APIERR_BADELEMENTTYPE);
    // A new element has a GUID of its own, whatever the record held.
    API_Guid first{}, second{};
    ASSERT_EQ(InCommand([&] {
                  API_Element element{};
                  element.header.typeID = API_LineID;
                  // The same record is passed both times, so the second create starts with the
                  // first create's GUID in its header.
                  ACAPI_Element_Create(&element, nullptr);
                  first = element.header.guid;
                  ACAPI_Element_Create(&element, nullptr);
                  second = element.header.guid;
                  return NoError;
              }),
              NoError);
    EXPECT_NE(first, second);
    EXPECT_FALSE(IsNullGuid(first));
}

}  // namespace
