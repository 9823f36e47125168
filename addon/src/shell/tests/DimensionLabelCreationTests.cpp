// Static dimensions and associative labels placed by the annotation
// module's commands, from points and a parent element.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "AddOnFixture.hpp"
#include "shell/AssociativeLabel.hpp"
#include "shell/StaticDimension.hpp"

using zarvotest::AddOnHost;
using zarvotest::RealParam;

namespace {

// Registers a label library part with one length parameter and loads a model of two walls, a slab
// and layers 1 and 3, then clears the log so each test sees only its own output.
class DimensionLabelCreation : public ::testing::Test {
protected:
    DimensionLabelCreation()
    {
        // The part's index is kept in labelPart, narrowed to short, which the label tests pass as
        // the library index. Its type is set to label first.
        headless::LibraryPart& label = env.AddLibraryPart("ZARVO_材料标注", {RealParam("A", 0.1, APIParT_Length)});
        label.type = APILib_LabelID;
        labelPart = short(label.index);
        // Wall w1 runs from x 0 to 2 and w2 from 2 to 5, so they meet the witness points at 0, 2
        // and 5. Layer 3 is where most elements below are placed.
        env.Session().LoadModel(R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "标注"}],
            "elements": [
                {"type": "wall", "id": "w1", "begC": [0, 0], "endC": [2, 0]},
                {"type": "wall", "id": "w2", "begC": [2, 0], "endC": [5, 0]},
                {"type": "slab", "id": "slab", "contours": [[[0, 0], [4, 0], [4, 3], [0, 3]]]}]})");
        // Loading the model may log; clearing here keeps the Debug and Beeps checks to what each
        // test does.
        env.Log().Clear();
    }

    // The annotation commands create inside their undoable command.
    GSErrCode InCommand(const std::function<GSErrCode()>& body)
    {
        // Outside this wrapper, element creation fails with APIERR_NEEDSUNDOSCOPE, as one test
        // below checks.
        return ACAPI_CallUndoableCommand(GS::UniString("create Dim"), body);
    }

    // GUIDs of every stored element of one type, used to count what a call created.
    std::vector<API_Guid> Elements(API_ElemTypeID type) { return env.Session().ElementsOfType(type); }

    AddOnHost env;
    short labelPart = 0;
    // Three witness points on the x axis at the wall ends 0, 2 and 5.
    const GS::Array<API_Coord> points{{0, 0}, {2, 0}, {5, 0}};
};

}  // namespace

// Reference point (0,-1) and direction (1,0) put the dimension line at y = -1. Each witness point
// keeps its own x: loc stays on y = 0 and pos moves to the line, so the third point gives loc
// (5,0) and pos (5,-1). The three are tied to w1, w2 and slab in list order.
TEST_F(DimensionLabelCreation, AStaticDimensionThroughThePointsTiedToOneElementEach)
{
    const API_Guid w1 = env.Session().Guid("w1"), w2 = env.Session().Guid("w2"), slab = env.Session().Guid("slab");
    // The user's dimension tool carries a default note: every witness point starts with it.
    API_Element defaults;
    // The struct is zeroed and only the type is set, so the defaults call is asked for nothing but
    // dimension defaults.
    BNZeroMemory(defaults);
    defaults.header.typeID = API_DimensionID;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&defaults, nullptr), NoError);
    const std::u16string note = u"净尺寸";
    // The note is written into the tool defaults and saved, so the creation code must take it from
    // there for every witness point to carry it.
    std::copy(note.begin(), note.end(), defaults.dimension.defNote);
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&defaults, nullptr, nullptr), NoError);

    API_Guid created = APINULLGuid;
    ASSERT_EQ(InCommand([&] { return CreateStaticDimension(points, {0, -1}, {1, 0}, {w1, w2, slab}, 3, &created); }), NoError);

    // Exactly one dimension exists, and it is the one whose GUID came back through the out
    // parameter.
    ASSERT_EQ(Elements(API_DimensionID), std::vector<API_Guid>{created});
    const headless::StoredElement& stored = env.Session().Element(created);
    const headless::StoredDimensionType& dimension = stored.element.dimension;
    EXPECT_EQ(dimension.head.layer, 3);
    EXPECT_EQ(dimension.refC.x, 0.0);
    EXPECT_EQ(dimension.refC.y, -1.0);
    EXPECT_EQ(dimension.direction.x, 1.0);
    EXPECT_EQ(dimension.direction.y, 0.0);
    EXPECT_EQ(dimension.nDimElem, 3);
    EXPECT_TRUE(dimension.defStaticDim);
    ASSERT_EQ(stored.Extras().dimElems.size(), 3u);
    const API_Guid tied[] = {w1, w2, slab};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const API_DimElem& dimElem = stored.Extras().dimElems[k];
        EXPECT_EQ(dimElem.loc.x, points[USize(k)].x);
        EXPECT_EQ(dimElem.loc.y, 0.0);
        EXPECT_EQ(dimElem.pos.x, points[USize(k)].x);
        EXPECT_EQ(dimElem.pos.y, -1.0);
        EXPECT_EQ(dimElem.elemGuid, tied[k]);
        EXPECT_TRUE(dimElem.fixedPos);
        // Each witness point takes its form and value from the dimension itself.
        EXPECT_EQ(dimElem.witnessForm, dimension.witnessForm);
        EXPECT_EQ(dimElem.witnessVal, dimension.witnessVal);
        EXPECT_EQ(std::u16string(dimElem.note), note);
    }
    // No beep means the creation reported nothing to the user.
    EXPECT_EQ(env.Session().Beeps(), 0u);
}

// With three points, a list of 2, 4 or 0 GUIDs ties no witness point, yet all three points are
// still made. A null out parameter is accepted, and the three passes leave three dimensions.
TEST_F(DimensionLabelCreation, AGuidListOfAnotherLengthTiesNoWitnessPointAndTheOutGuidMayBeNull)
{
    const API_Guid w1 = env.Session().Guid("w1"), w2 = env.Session().Guid("w2");
    for (const GS::Array<API_Guid>& guids :
         {GS::Array<API_Guid>{w1, w2}, GS::Array<API_Guid>{w1, w2, w1, w2}, GS::Array<API_Guid>{}}) {
        ASSERT_EQ(InCommand([&] { return CreateStaticDimension(points, {0, 1}, {1, 0}, guids, 1, nullptr); }), NoError);
        // The last GUID of the type is read as the dimension this pass just made.
        const headless::StoredElement& stored = env.Session().Element(Elements(API_DimensionID).back());
        ASSERT_EQ(stored.Extras().dimElems.size(), 3u);
        for (const API_DimElem& dimElem : stored.Extras().dimElems)
            EXPECT_TRUE(IsNullGuid(dimElem.elemGuid));
    }
    EXPECT_EQ(Elements(API_DimensionID).size(), 3u);
}

// One point or none is refused with APIERR_BADPARS before any creation. Three valid points outside
// a command reach element creation and fail there, and the debug log names that call.
TEST_F(DimensionLabelCreation, ADimensionOfFewerThanTwoPointsOrOutsideACommandCreatesNothing)
{
    EXPECT_EQ(InCommand([&] { return CreateStaticDimension({{1, 1}}, {0, 0}, {1, 0}, {}, 1, nullptr); }), APIERR_BADPARS);
    EXPECT_EQ(InCommand([&] { return CreateStaticDimension({}, {0, 0}, {1, 0}, {}, 1, nullptr); }), APIERR_BADPARS);
    EXPECT_EQ(CreateStaticDimension(points, {0, 0}, {1, 0}, {}, 1, nullptr), APIERR_NEEDSUNDOSCOPE);
    EXPECT_EQ(env.Debug(), "ACAPI_Element_Create (Static Dimension): APIERR_NEEDSUNDOSCOPE");
    EXPECT_TRUE(Elements(API_DimensionID).empty());
}

TEST_F(DimensionLabelCreation, AFailedAllocationOfTheWitnessPointsIsAnErrorAndCreatesNothing)
{
    const Int64 handlesBefore = headless::LiveHandleCount();
    // Fails only the allocation of exactly points.GetSize() × sizeof(API_DimElem) bytes, that is
    // three witness records, so the dimension's own creation is hit and nothing else.
    headless::FailNextHandleAllocation(GSSize(points.GetSize() * sizeof(API_DimElem)));
    EXPECT_EQ(InCommand([&] { return CreateStaticDimension(points, {0, 0}, {1, 0}, {}, 1, nullptr); }), APIERR_MEMFULL);
    EXPECT_TRUE(Elements(API_DimensionID).empty());
    // Equal live-handle counts show the failed path freed whatever it had allocated.
    EXPECT_EQ(headless::LiveHandleCount(), handlesBefore);
    // The next call, with allocation working again, succeeds, so the failure left no state that
    // blocks later creation.
    EXPECT_EQ(InCommand([&] { return CreateStaticDimension(points, {0, 0}, {1, 0}, {}, 1, nullptr); }), NoError);
    EXPECT_EQ(Elements(API_DimensionID).size(), 1u);
}

// Begin (1,1), middle (2,2) and end (3,2) become the label's three points. It is a symbol label
// tied to the slab, with a leader line, not at the default position, on layer 3, and made from the
// registered part.
TEST_F(DimensionLabelCreation, ASymbolLabelOnTheParentElementThroughTheThreePoints)
{
    const API_Guid slab = env.Session().Guid("slab");
    ASSERT_EQ(InCommand([&] { return CreateAssociativeLabel(labelPart, {1, 1}, {2, 2}, {3, 2}, API_SlabID, slab, 3); }), NoError);

    ASSERT_EQ(Elements(API_LabelID).size(), 1u);
    const API_LabelType& label = env.Session().Element(Elements(API_LabelID).front()).element.label;
    EXPECT_EQ(label.parent, slab);
    EXPECT_EQ(label.parentType, API_SlabID);
    EXPECT_EQ(label.labelClass, API_LabelClass_Symbol);
    EXPECT_EQ(label.libInd, labelPart);
    EXPECT_EQ(label.head.layer, 3);
    EXPECT_EQ(label.begC.x, 1.0);
    EXPECT_EQ(label.midC.y, 2.0);
    EXPECT_EQ(label.endC.x, 3.0);
    EXPECT_FALSE(label.createAtDefaultPosition);
    EXPECT_TRUE(label.hasLeaderLine);
    EXPECT_EQ(env.Session().PartName(Elements(API_LabelID).front()), "ZARVO_材料标注");
}

// For both values of the auto-text flag, the flag holds its prior value after a successful label
// and after one refused with APIERR_BADINDEX for library index 9999. Two labels result in total,
// one per successful pass.
TEST_F(DimensionLabelCreation, TheAutoTextFlagIsRestoredWhetherTheLabelIsMadeOrRefused)
{
    const API_Guid slab = env.Session().Guid("slab");
    for (const bool autoText : {true, false}) {
        SCOPED_TRACE(autoText);
        env.Model().autoTextFlag = autoText;
        EXPECT_EQ(InCommand([&] {
                      return CreateAssociativeLabel(labelPart, {1, 1}, {2, 2}, {3, 2}, API_SlabID, slab, 1);
                  }),
                  NoError);
        EXPECT_EQ(env.Model().autoTextFlag, autoText);
        // Cleared before the refused call, so Debug holds only its message.
        env.Log().Clear();
        EXPECT_EQ(InCommand([&] {
                      return CreateAssociativeLabel(9999, {1, 1}, {2, 2}, {3, 2}, API_SlabID, slab, 1);
                  }),
                  APIERR_BADINDEX);
        EXPECT_EQ(env.Model().autoTextFlag, autoText);
        EXPECT_EQ(env.Debug(), "ACAPI_Element_Create (Associative Label): APIERR_BADINDEX");
    }
    EXPECT_EQ(Elements(API_LabelID).size(), 2u);
}
