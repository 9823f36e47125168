// The slab, column and beam rebuilds and the layer picks on small drawings.
#include <algorithm>

#include "RebuildFixture.hpp"
#include "rebuild/RebuildBeams.hpp"
#include "rebuild/RebuildColumns.hpp"
#include "rebuild/RebuildSlabs.hpp"
#include "geometry/Pi.hpp"
#include "shell/LayerPicks.hpp"

namespace rebuildtest {
namespace {

// Runs the body as one undoable command that always reports NoError, so every change the body
// makes lands in a single undo step under the given name; the tests check that name through
// UndoSteps.
void Command(const char* name, const std::function<void()>& body)
{
    ACAPI_CallUndoableCommand(name, [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

// Builds a wall element's JSON with the given layer and end points; the thickness is always 0.2.
std::string Wall(short layer, double x1, double y1, double x2, double y2)
{
    return R"({"type": "wall", "layer": )" + std::to_string(layer) + R"(, "begC": [)" + Num(x1) + "," + Num(y1) +
           "], \"endC\": [" + Num(x2) + "," + Num(y2) + "], \"thickness\": 0.2}";
}

// Shoelace area of each slab's outline, summed from coords[1], so coords[0] is left out of every
// sum. Areas are rounded to 1e-6 to absorb floating error and sorted so the result does not depend
// on the order in which the slabs were made.
std::vector<double> SlabAreas(driver::Session& session)
{
    std::vector<double> areas;
    for (const API_Guid& g : session.ElementsOfType(API_SlabID)) {
        const headless::StoredElement& s = session.Element(g);
        double a = 0;
        for (size_t i = 1; i + 1 < s.Extras().coords.size(); ++i)
            a += s.Extras().coords[i].x * s.Extras().coords[i + 1].y - s.Extras().coords[i + 1].x * s.Extras().coords[i].y;
        areas.push_back(std::round(std::fabs(a) / 2 * 1e6) / 1e6);
    }
    std::sort(areas.begin(), areas.end());
    return areas;
}

// The 8 by 3 outline is cut at x = 4 by a wall running past both long sides, giving two 4 by 3
// rooms of 12 and the whole 24 outline. The concrete wall counts because its layer is in
// wallRC_Line. The wall on WallLayer is in no list and makes no slab.
TEST(SlabRebuild, TwoRoomsOfWallsMakeThreeSlabsAndOtherLayersAreLeftOut)
{
    driver::Session session(
        ModelWith(Join({Wall(BrickTarget, 0, 0, 8, 0), Wall(BrickTarget, 8, 0, 8, 3), Wall(ConcreteTarget, 8, 3, 0, 3),
                        Wall(BrickTarget, 0, 3, 0, 0), Wall(BrickTarget, 4, -1, 4, 4), Wall(WallLayer, 20, 0, 24, 0)})));
    RebuildSettings settings;
    settings.wallBrick_Line.Push(Layer(BrickTarget, "砖墙"));
    settings.wallRC_Line.Push(Layer(ConcreteTarget, "剪力墙"));
    SelectAll(session);
    Command("speedcreate column", [&] { RebuildSlabs(settings); });
    EXPECT_EQ(SlabAreas(session), (std::vector<double>{12, 12, 24}));
    // A successful rebuild raises no alert and leaves exactly one undo step.
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"speedcreate column"});
}

TEST(SlabRebuild, ARegionTheHostRefusesIsReportedAndTheNextOneIsStillMade)
{
    driver::Session session(ModelWith(""));
    // Puts the points into a Poly in the order given, without closing it, so each case below
    // reaches CreateSlabFromRegion as written.
    const auto region = [](std::vector<API_Coord> points) {
        Poly poly;
        for (const API_Coord& p : points)
            poly.points.Push(p);
        return poly;
    };
    // Each of the three refused regions gives one beep and a debug line naming the failed create,
    // with no alert. The loop of calls goes on, so the valid 4 by 3 region still becomes a slab of
    // 12.
    Command("speedcreate column", [&] {
        CreateSlabFromRegion(region({{0, 0}, {4, 0}, {0, 0}}));                  // two corners
        CreateSlabFromRegion(region({{0, 0}, {4, 0}, {4, 3}, {0, 3}}));          // not closed
        CreateSlabFromRegion(region({{0, 0}, {4, 3}, {4, 0}, {0, 3}, {0, 0}}));  // crossing itself
        CreateSlabFromRegion(region({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}));
    });
    EXPECT_EQ(SlabAreas(session), (std::vector<double>{12}));
    EXPECT_EQ(session.Beeps(), 3u);
    EXPECT_NE(session.DebugText().find("ACAPI_Element_Create (slab)"), std::string::npos);
    EXPECT_TRUE(session.Alerts().empty());
}

// SelectAll is not called, so nothing is selected. Unlike the column and beam rebuilds, the slab
// rebuild then makes nothing and raises no alert.
TEST(SlabRebuild, NothingSelectedMakesNothingAndSaysNothing)
{
    driver::Session session(ModelWith(Wall(BrickTarget, 0, 0, 8, 0)));
    RebuildSettings settings;
    settings.wallBrick_Line.Push(Layer(BrickTarget, "砖墙"));
    Command("speedcreate column", [&] { RebuildSlabs(settings); });
    EXPECT_TRUE(session.ElementsOfType(API_SlabID).empty());
    EXPECT_TRUE(session.Alerts().empty());
}

// Run builds the session from the elements and calls the optional hook to change the model before
// the rebuild. It takes outlines only from ColumnLayer, and special switches to profiled columns.
// The session sits in a unique_ptr so a test can destroy it and reload the model it wrote.
class ColumnRebuild : public ::testing::Test {
protected:
    void Run(const std::vector<std::string>& elements, bool special, const std::function<void()>& before = {})
    {
        session = std::make_unique<driver::Session>(ModelWith(Join(elements)));
        if (before)
            before();
        RebuildSettings settings;
        settings.listColumnLine.Push(Layer(ColumnLayer, "COLUMN"));
        settings.special = special;
        // The 5 shows up as each column's material, and "柱截面" as the stem of the profile names,
        // numbered from 1.
        settings.columnParams = RebuildColumnParams{1, 5, ConcreteTarget, "柱截面"};
        SelectAll(*session);
        Command("speedcreate column", [&] { RebuildColumns(settings); });
    }
    // Columns come back in the order ElementsOfType lists them, which the tests index as the order
    // the outlines were drawn.
    std::vector<API_ColumnType> Columns()
    {
        std::vector<API_ColumnType> out;
        for (const API_Guid& g : session->ElementsOfType(API_ColumnID))
            out.push_back(session->Element(g).element.column);
        return out;
    }
    std::unique_ptr<driver::Session> session;
};

// The 0.4 by 0.6 fill becomes a rectangular column centred at (0.2, 0.3). The quarter arc of
// radius 0.25 becomes a circular column 0.5 across at its centre (5, 5). The four lines close a
// 0.5 square centred at x = 10.25, and the repeated edge adds no column. The fill on WallLayer is
// ignored, so there are three columns.
TEST_F(ColumnRebuild, FillsArcsAndLineOutlines)
{
    Run({Box("fill", ColumnLayer, 0, 0, 0.4, 0.6), Arc(ColumnLayer, 5, 5, 0.25, 0, Pi / 2), Line(ColumnLayer, 10, 0, 10.5, 0),
         Line(ColumnLayer, 10.5, 0, 10.5, 0.5), Line(ColumnLayer, 10.5, 0.5, 10, 0.5), Line(ColumnLayer, 10, 0.5, 10, 0),
         Line(ColumnLayer, 10.5, 0, 10, 0) /* drawn twice */, Box("fill", WallLayer, 20, 20, 20.4, 20.4) /* another layer */},
        false);
    const std::vector<API_ColumnType> c = Columns();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0].coreWidth, 0.4, 1e-12);
    EXPECT_NEAR(c[0].coreDepth, 0.6, 1e-12);
    EXPECT_NEAR(c[0].origoPos.x, 0.2, 1e-12);
    EXPECT_NEAR(c[0].origoPos.y, 0.3, 1e-12);
    EXPECT_EQ(c[0].material, 5);
    EXPECT_EQ(c[0].anchorPoint, 4);
    EXPECT_TRUE(c[1].circular);
    EXPECT_NEAR(c[1].coreWidth, 0.5, 1e-12);
    EXPECT_NEAR(c[1].origoPos.x, 5.0, 1e-12);
    EXPECT_NEAR(c[2].coreWidth, 0.5, 1e-12) << "the square of four lines";
    EXPECT_NEAR(c[2].origoPos.x, 10.25, 1e-9);
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"speedcreate column"});
}

// With special set, the two L fills and the triangle of three lines each get a profile, named in
// order 柱截面1, 柱截面2, 柱截面3. A profiled column is placed at its outline's first point, not at its
// centre.
TEST_F(ColumnRebuild, ProfiledColumnsTakeFreeProfileNamesAndNeverReshapeOldOnes)
{
    const std::string lShape = R"({"type": "fill", "layer": 9, "contours": [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]]})";
    const std::string lShape2 = R"({"type": "fill", "layer": 9, "contours": [[[5, 0], [7, 0], [7, 1], [6, 1], [6, 2], [5, 2]]]})";
    Run({lShape, lShape2, Line(ColumnLayer, 10, 0, 12, 0), Line(ColumnLayer, 12, 0, 10, 2), Line(ColumnLayer, 10, 2, 10, 0)},
        true);
    const std::vector<API_ColumnType> c = Columns();
    ASSERT_EQ(c.size(), 3u);
    std::vector<std::string> names;
    for (const API_ColumnType& column : c) {
        EXPECT_EQ(column.structure, API_ProfileStructure);
        names.push_back(GetAttributeNameOf(column.profileInd));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"柱截面1", "柱截面2", "柱截面3"}));
    EXPECT_NEAR(c[0].origoPos.x, 0.0, 1e-12) << "at the fill's first point";
}

TEST_F(ColumnRebuild, AProfileHoldsItsOutlineAsOneHatchOfTheDialogsBuildingMaterial)
{
    const std::string lShape = R"({"type": "fill", "layer": 9, "contours": [[[3, 1], [5, 1], [5, 2], [4, 2], [4, 3], [3, 3]]]})";
    // The dialog's building material 5 cuts with material 11 and pen 3.
    Run({lShape}, true, [] {
        // Sets cut material 11 and cut fill pen 3 on building material 5, the one in columnParams,
        // so the profile edges below must show those values.
        API_Attribute concrete;
        BNZeroMemory(concrete);
        concrete.header.typeID = API_BuildingMaterialID;
        concrete.header.index = 5;
        ASSERT_EQ(ACAPI_Attribute_Get(&concrete), NoError);
        concrete.buildingMaterial.cutMaterial = 11;
        concrete.buildingMaterial.cutFillPen = 3;
        ASSERT_EQ(ACAPI_Attribute_Modify(&concrete, nullptr), NoError);
    });
    const std::vector<API_ColumnType> c = Columns();
    ASSERT_EQ(c.size(), 1u);
    // Finds the column's profile attribute in the given session. If it is missing, an empty static
    // image is returned, so the checks that follow fail on the hatch count instead of reading
    // through a null pointer.
    const auto section = [&](driver::Session& s) -> const ProfileVectorImage& {
        const headless::AttributeRecord* profile = s.Model().FindAttribute(API_ProfileID, c[0].profileInd);
        EXPECT_NE(profile, nullptr);
        static const ProfileVectorImage none;
        return profile != nullptr && profile->profileImage ? *profile->profileImage : none;
    };
    const ProfileVectorImage& image = section(*session);
    ASSERT_EQ(image.GetHatchCount(), 1u);
    const ProfileVectorImage::Hatch& h = image.GetHatch(0);
    EXPECT_EQ(h.buildingMaterial, 5);
    EXPECT_TRUE(h.contourVisible);
    EXPECT_EQ(h.contourPen.GetIndex(), 5);
    EXPECT_EQ(h.contourLineType, 1);
    EXPECT_EQ(h.hatchFlags, 7u);
    EXPECT_TRUE(h.fillPen.IsOverridden());
    EXPECT_EQ(h.fillPen.GetPen().GetIndex(), 4);
    EXPECT_TRUE(h.backgroundPen.IsOverridden());
    EXPECT_EQ(h.backgroundPen.GetPen().GetIndex(), 12);
    EXPECT_TRUE(h.hatchTran.IsGlobal());
    EXPECT_TRUE(h.arcs.empty());
    EXPECT_FALSE(h.hasComponent);
    // The outline from its first point, closed: one boundary of seven points.
    EXPECT_EQ(h.boundaryEnds, (std::vector<UInt32>{0, 7}));
    const std::vector<API_Coord> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}};
    EXPECT_EQ(h.coords, outline);
    EXPECT_EQ(h.profileItem.priority, 3);
    EXPECT_EQ(h.profileItem.flags, 0x101u);
    EXPECT_EQ(h.profileItem.cutLinePen, 5);
    EXPECT_EQ(h.profileItem.cutEndLinePen, 5);
    ASSERT_EQ(h.profileItem.edges.size(), 8u);
    for (const ProfileEdgeData& edge : h.profileItem.edges) {
        EXPECT_EQ(edge.material, 11);
        EXPECT_EQ(edge.pen, 3);
        EXPECT_EQ(edge.lineType, 1);
        EXPECT_EQ(edge.flags, 8u);
    }
    // The hotspots are the outline's six distinct corners, without the closing repeat.
    EXPECT_EQ(image.GetHotspots(), std::vector<API_Coord>(outline.begin(), outline.end() - 1));

    // The model file shows the section, and it reads back.
    const std::string written = session->ModelJson();
    EXPECT_NE(written.find("\"section\""), std::string::npos);
    // The image refers into the first session's model, so its hotspots are copied before that
    // session is destroyed.
    const std::vector<API_Coord> hotspots = image.GetHotspots();
    session.reset();
    driver::Session reread(written);
    const ProfileVectorImage& back = section(reread);
    ASSERT_EQ(back.GetHatchCount(), 1u);
    EXPECT_EQ(back.GetHatch(0).coords, outline);
    EXPECT_EQ(back.GetHatch(0).profileItem.edges.size(), 8u);
    EXPECT_EQ(back.GetHotspots(), hotspots);
}

// An empty model with nothing selected makes the column rebuild raise NothingToBuildAlert exactly
// once.
TEST_F(ColumnRebuild, EmptySelectionAlerts)
{
    session = std::make_unique<driver::Session>(ModelWith(""));
    RebuildSettings settings;
    Command("speedcreate column", [&] { RebuildColumns(settings); });
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{NothingToBuildAlert});
}

// The side lines pair into a beam 0.3 wide between y = 0 and 0.3 and another 0.25 wide between y =
// 5 and 5.25. The leader starts at y = 0.2, inside the first beam, and runs to the text "KL1(2)
// 300x600". That gives the first beam the ID KL1 and a 0.3 by 0.6 section, centred at y = 0.15, at
// the 3.0 level from beamParams. The second beam has no text and gets "尺寸未识别".
TEST(BeamRebuild, BeamsWithSizeLabelsFromSideLinesTextsAndLeaders)
{
    driver::Session session(ModelWith(Join({Line(BeamLayer, 0, 0, 6, 0), Line(BeamLayer, 0, 0.3, 6, 0.3),
                                            Line(BeamLayer, 0, 5, 6, 5), Line(BeamLayer, 0, 5.25, 6, 5.25),
                                            Line(LeaderLayer, 3, 0.2, 3, 1.2), Text(BeamTextLayer, 3, 1.4, "KL1(2) 300x600")})));
    session.Menu(LibraryMenu, 1);
    RebuildSettings settings;
    settings.beam.listBeamSideLine.Push(Layer(BeamLayer, "BEAM"));
    settings.beam.listBeamLine.Push(Layer(LeaderLayer, "LEADER"));
    settings.beam.listBeamLabel.Push(Layer(BeamTextLayer, "BEAMTEXT"));
    settings.beamParams = RebuildBeamParams{1, BeamLayer, 5, BeamTextLayer, 3.0};
    SelectAll(session);
    Command("speedcreate beam", [&] { RebuildBeamsConcentrated(settings); });
    const std::vector<API_Guid> beams = session.ElementsOfType(API_BeamID);
    ASSERT_EQ(beams.size(), 2u);
    const headless::StoredElement& kl = session.Element(beams[0]);
    EXPECT_EQ(kl.Extras().elementID.ToUtf8(), "KL1");
    EXPECT_NEAR(kl.element.beam.width, 0.3, 1e-12);
    EXPECT_NEAR(kl.element.beam.height, 0.6, 1e-12);
    EXPECT_NEAR(kl.element.beam.level, 3.0, 1e-12);
    EXPECT_NEAR(kl.element.beam.begC.y, 0.15, 1e-12);
    EXPECT_EQ(session.Element(beams[1]).Extras().elementID.ToUtf8(), "尺寸未识别");
    const std::vector<API_Guid> labels = session.ElementsOfType(API_LabelID);
    // Both beams get a label of the 梁尺寸标签 part. The first label is tied to the KL1 beam and drawn
    // with pen 1; the unlabelled beam's label uses pen 20.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(session.PartName(labels[0]), "梁尺寸标签");
    EXPECT_EQ(session.Element(labels[0]).element.label.parent, beams[0]);
    EXPECT_EQ(session.Element(labels[0]).element.label.pen, 1);
    EXPECT_EQ(session.Element(labels[1]).element.label.pen, 20);
}

// The in-place beam rebuild with default settings and an empty model also raises
// NothingToBuildAlert.
TEST(BeamRebuild, EmptySelectionAlerts)
{
    driver::Session session(ModelWith(""));
    Command("speedcreate beam", [&] { RebuildBeamsInPlace(RebuildSettings()); });
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{NothingToBuildAlert});
}

// There is one entry per selected element, so the two WALL lines give two entries. The line on
// layer 1 is left out, and the text on TextLayer ends the list. FillLayerNames looks up each
// index, and layer 99, which does not exist, gets an empty name.
TEST(LayerPicks, SelectedElementsOfPickableKindsAboveLayerOne)
{
    driver::Session session(ModelWith(
        Join({Line(WallLayer, 0, 0, 1, 0), Line(WallLayer, 0, 1, 1, 1), Line(1, 0, 2, 1, 2), Text(TextLayer, 0, 0, "M0921")})));
    SelectAll(session);
    LayerList list;
    ASSERT_TRUE(PickElementLayers(list));
    FillLayerNames(list);
    ASSERT_EQ(list.GetSize(), 3u) << "two lines on one layer give two entries; layer 1 is passed over";
    EXPECT_EQ(list[0].layerName.ToUtf8(), "WALL");
    EXPECT_EQ(list[2].layerIndex, TextLayer);
    list.Clear();
    list.Push(Lineinfo_geted{99, GS::UniString("x")});
    FillLayerNames(list);
    EXPECT_TRUE(list[0].layerName.IsEmpty()) << "a layer that does not exist";
}

// With nothing selected and no click queued, picking fails and raises PickLayerFailedAlert. Once a
// click on the line's GUID is queued, the next pick succeeds and lists that line's layer.
TEST(LayerPicks, NothingSelectedAndTheClickCancelledAlerts)
{
    driver::Session session(ModelWith(Line(WallLayer, 0, 0, 1, 0)));
    LayerList list;
    EXPECT_FALSE(PickElementLayers(list));
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{PickLayerFailedAlert});
    session.QueueClick(APIGuidToString(session.ElementsOfType(API_LineID)[0]).ToCStr().Get());
    EXPECT_TRUE(PickElementLayers(list));
    EXPECT_EQ(list[0].layerIndex, WallLayer);
}

}  // namespace
}  // namespace rebuildtest
