// The edit codes on elements of several kinds: points move with the plan
// transformation, directions turn, a mirror reverses arcs, a resize scales
// sizes, a vertical move changes elevations.
#include "HostFixture.hpp"

#include <cmath>

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;
using hosttest::Numbered;

constexpr double Pi = 3.14159265358979323846;

// Builds one edit's parameters. withDelete makes the edit change the given elements in place
// rather than add moved copies; the copying test clears it to show the difference. end2 stays at
// the origin unless a resize passes its third point.
API_EditPars Edit(API_EditCmdID code, API_Coord3D orig, API_Coord3D beg, API_Coord3D end, API_Coord3D end2 = {})
{
    API_EditPars pars{};
    pars.typeID = code;
    pars.withDelete = true;
    pars.origC = orig, pars.begC = beg, pars.endC = end, pars.endC2 = end2;
    return pars;
}

// Puts three elements, numbered 1 to 3, that every edit here changes together: an object at (1, 1)
// turned by 0.3, a 2 by 1 slab from the origin with one arc on its first edge, and a quarter arc
// of radius 1 about (1, 0).
class Edits : public HostTest {
protected:
    Edits()
    {
        // The object's library part is looked up by its name.
        headless::StoredElement& object = PutObject(1, PartIndex(u"标准轴网标记"), {1, 1});
        object.element.object.angle = 0.3;
        headless::StoredElement& slab = PutSlab(2, 0, 0, 2, 1);
        // The record's arc count is set to match the one arc kept beside it; the mirror test
        // expects this 0.5 sweep to change sign.
        slab.MutableExtras().parcs = {API_PolyArc{1, 2, 0.5}};
        slab.element.slab.poly.nArcs = 1;
        headless::StoredElement& arc = Put(3, API_ArcID);
        arc.element.arc.origC = {1, 0};
        arc.element.arc.r = 1;
        arc.element.arc.begAng = 0;
        arc.element.arc.endAng = Pi / 2;
    }

    // Edits elements 1, 2 and 3 in one command, so each test's numbers must name elements the
    // fixture put.
    GSErrCode Apply(const API_EditPars& pars)
    {
        return InCommand([&] {
            GS::Array<API_Neig> neigs;
            for (UInt32 n : {1u, 2u, 3u})
                neigs.Push(API_Neig{0, 0, Numbered(n), APINeigElemPart_None, 0, 0});
            return ACAPI_Element_Edit(&neigs, pars);
        });
    }

    // Both dereference Find's result, so they only suit numbers that are in the model.
    const headless::StoredRecord& Record(UInt32 n) { return Model().Find(Numbered(n))->element; }
    const headless::StoredElement& Stored(UInt32 n) { return *Model().Find(Numbered(n)); }
};

TEST_F(Edits, ARotationTurnsPositionsAndDirections)
{
    // The turn is the angle from orig→beg to orig→end, here π/2 from the x axis to the y axis; the
    // length 2 of the second leg plays no part. So (1, 1) goes to (−1, 1), the slab corner (2, 0)
    // to (0, 2) and the arc's centre (1, 0) to (0, 1).
    ASSERT_EQ(Apply(Edit(APIEdit_Rotate, {0, 0, 0}, {1, 0, 0}, {0, 2, 0})), NoError);
    EXPECT_NEAR(Record(1).object.pos.x, -1, 1e-12);
    EXPECT_NEAR(Record(1).object.pos.y, 1, 1e-12);
    EXPECT_NEAR(Record(1).object.angle, 0.3 + Pi / 2, 1e-12);
    EXPECT_NEAR(Stored(2).Extras().coords[2].x, 0, 1e-12);
    EXPECT_NEAR(Stored(2).Extras().coords[2].y, 2, 1e-12);
    EXPECT_NEAR(Record(3).arc.origC.y, 1, 1e-12);
    EXPECT_NEAR(Record(3).arc.begAng, Pi / 2, 1e-12);
    EXPECT_NEAR(Record(3).arc.endAng, Pi, 1e-12);
}

TEST_F(Edits, AMirrorReflectsAndReversesOrientation)
{
    // The axis is the x axis, so each y changes sign; the arc's mirrored ends, 0 and −π/2, swap to
    // keep it counter-clockwise, and −π/2 is given as 3π/2.
    ASSERT_EQ(Apply(Edit(APIEdit_Mirror, {}, {0, 0, 0}, {5, 0, 0})), NoError);
    EXPECT_NEAR(Record(1).object.pos.y, -1, 1e-12);
    EXPECT_TRUE(Record(1).object.reflected);
    EXPECT_NEAR(Record(1).object.angle, Pi - 0.3, 1e-12);
    EXPECT_NEAR(Stored(2).Extras().coords[3].y, -1, 1e-12);
    EXPECT_EQ(Stored(2).Extras().parcs[0].arcAngle, -0.5);
    EXPECT_NEAR(Record(3).arc.begAng, 3 * Pi / 2, 1e-12);
    EXPECT_NEAR(Record(3).arc.endAng, 0, 1e-12);
}

TEST_F(Edits, AResizeScalesAboutItsBeginPoint)
{
    // The factor is |end2 − beg| / |end − beg| = 3 / 1 = 3 about (1, 0): (1, 1) goes to (1, 3),
    // the corner (2, 0) to (4, 0), and the arc's centre, being the begin point itself, stays.
    ASSERT_EQ(Apply(Edit(APIEdit_Resize, {}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0})), NoError);
    EXPECT_EQ(Record(1).object.pos, (API_Coord{1, 3}));
    EXPECT_EQ(Record(1).object.xRatio, 3.0);
    EXPECT_EQ(Stored(2).Extras().coords[2], (API_Coord{4, 0}));
    EXPECT_EQ(Record(3).arc.r, 3.0);
    EXPECT_EQ(Record(3).arc.origC, (API_Coord{1, 0}));
}

TEST_F(Edits, TranslationsMoveInPlanAndInHeight)
{
    // Each of the four codes moves the plan by (1, 2), so the object ends at (1, 1) + 4 × (1, 2) =
    // (5, 9).
    for (API_EditCmdID code : {APIEdit_Drag, APIEdit_Stretch, APIEdit_PolyDrag, APIEdit_PolyHeightStretch})
        ASSERT_EQ(Apply(Edit(code, {}, {1, 1, 0}, {2, 3, 0})), NoError);
    EXPECT_EQ(Record(1).object.pos, (API_Coord{5, 9}));
    // Each vertical code raises levels by end.z − beg.z = 0.25, bringing them to 0.5 while the
    // plan position stays.
    ASSERT_EQ(Apply(Edit(APIEdit_Elevate, {}, {0, 0, 0}, {0, 0, 0.25})), NoError);
    ASSERT_EQ(Apply(Edit(APIEdit_VertStretch, {}, {0, 0, 0}, {0, 0, 0.25})), NoError);
    EXPECT_EQ(Record(1).object.level, 0.5);
    EXPECT_EQ(Record(2).slab.level, 0.5);
    EXPECT_EQ(Record(1).object.pos, (API_Coord{5, 9}));
}

TEST_F(Edits, ACopyingEditLeavesTheOriginalsAndHandsBackTheCopies)
{
    GS::Array<API_Neig> neigs{API_Neig{0, 0, Numbered(3), APINeigElemPart_None, 0, 0}};
    API_EditPars pars = Edit(APIEdit_Drag, {}, {0, 0, 0}, {0, 5, 0});
    // Without delete, element 3 stays where it was and the copy's guid is written back into the
    // neig.
    pars.withDelete = false;
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Edit(&neigs, pars); }), NoError);
    EXPECT_EQ(Record(3).arc.origC, (API_Coord{1, 0}));
    ASSERT_NE(neigs[0].guid, Numbered(3));
    EXPECT_EQ(Model().Find(neigs[0].guid)->element.arc.origC, (API_Coord{1, 5}));
    // Zero names no edit code, so the call is refused.
    EXPECT_EQ(Apply(Edit(API_EditCmdID(0), {}, {}, {})), APIERR_BADPARS);
}

}  // namespace
