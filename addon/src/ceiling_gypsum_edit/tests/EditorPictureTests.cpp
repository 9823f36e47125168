// The plan picture of a ceiling laid with the editor's pages: every part a
// page places, and every kind the editor lists, is drawn and named in the
// legend with its count, and the keels
// that follow an outline are drawn on it, wherever the outline stands.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "EditorPaletteFixture.hpp"
#include "PlanLegend.hpp"
#include "PlanPaths.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"

namespace edittest {
namespace {

using zarvotest::PicturePoint;

class EditorPicture : public EditorPalette {
protected:
    std::vector<std::string> Refs(const char* part)
    {
        std::vector<std::string> refs;
        for (const API_Guid& guid : Objects(part))
            refs.push_back(GuidText(guid));
        return refs;
    }
    // The points of the paths of that style drawn for the element, arcs followed.
    std::vector<std::vector<PicturePoint>> Drawn(const std::string& svg, const API_Guid& guid, const char* style)
    {
        std::vector<std::vector<PicturePoint>> paths;
        for (const std::string& d : zarvotest::PathDataOf(zarvotest::PictureGroup(svg, GuidText(guid)), style))
            for (const zarvotest::PictureSubpath& subpath : zarvotest::SubpathsOf(d))
                paths.push_back(zarvotest::PointsOf(subpath));
        return paths;
    }
};

TEST_F(EditorPicture, EveryPartThePagesPlaceIsDrawnAndCountedInTheLegend)
{
    // A 3 x 2 m room away from the plan origin, with two main keels across it
    // and the connectors the user placed from the library.
    Open(ModelWith(R"({"type": "zone", "id": "zone", "contours": [[[2, 1], [5, 1], [5, 3], [2, 3]]]},)" +
                   Part("c1", EditorPart::Connector, 3, 1.5) + "," + Part("c2", EditorPart::CornerConnector, 2, 1.5) + "," +
                   Part("k1", CeilPart::MainKeel, 2, 1.5, R"("angle": -1.5707963267948966, "params": {"length": 3})") + "," +
                   Part("k2", CeilPart::MainKeel, 2, 2.5, R"("angle": -1.5707963267948966, "params": {"length": 3})")));
    GeometryPage("石膏板");
    Type(BoardPage, 13, "一层");
    SelectOnly({"zone"});
    Click(BoardPage, 16);

    GeometryPage("次龙骨");
    SelectOnly({"zone"});
    Click(MinorKeelPage, 1);
    Type(MinorKeelPage, 7, "一层");
    SetValue(MinorKeelPage, 13, 2300);  // the sweep starts on a line through the room
    SetValue(MinorKeelPage, 14, 1300);
    Click(MinorKeelPage, 15);

    GeometryPage("吊件");
    Type(HangerPage, 5, "一层");
    SelectOnly({"k1", "k2"});
    Click(HangerPage, 10);

    GeometryPage("挂件");
    Type(ClipPage, 5, "一层");
    std::vector<std::string> keels = Refs(CeilPart::MinorKeel);
    keels.insert(keels.end(), {"k1", "k2"});
    SelectOnly(keels);
    Click(ClipPage, 6);

    GeometryPage("吊杆");
    Type(RodPage, 8, "一层");
    SelectOnly(Refs(CeilPart::Hanger));
    Click(RodPage, 14);

    const API_Guid board = Objects(CeilPart::Board).at(0);
    GeometryPage("边龙骨");
    SelectOnly({GuidText(board)});
    Click(SideKeelPage, 1);
    Click(SideKeelPage, 10);

    GeometryPage("收边龙骨");
    Type(TrimKeelPage, 9, "一层");
    SelectOnly({"zone"});
    Click(TrimKeelPage, 1);
    Click(TrimKeelPage, 10);
    EXPECT_THAT(Alerts(), testing::IsEmpty());

    const std::string svg = session->Svg();
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(svg);
    const std::pair<const char*, const char*> families[] = {
        {"石膏板", CeilPart::Board},
        {"主龙骨", CeilPart::MainKeel},
        {"次龙骨", CeilPart::MinorKeel},
        {"横撑龙骨", CeilPart::CrossKeel},
        {"吊件", CeilPart::Hanger},
        {"挂件", CeilPart::Clip},
        {"吊杆", CeilPart::Rod},
        {"边龙骨", CeilPart::SideKeel},
        {"收边龙骨", CeilPart::TrimKeel},
        {"连接件", EditorPart::Connector},
        {"转角连接件", EditorPart::CornerConnector},
    };
    for (const auto& [family, part] : families) {
        SCOPED_TRACE(family);
        EXPECT_FALSE(Objects(part).empty());
        ASSERT_TRUE(legend.count(family));
        EXPECT_EQ(legend.at(family).count, Objects(part).size());
        for (const auto& [name, entry] : legend)
            EXPECT_NE(name.rfind("Ceil_", 0), 0u) << name << " is drawn as an unknown part";
    }

    // The side keel made from the board and the trim keel made from the room
    // run along the board's outline, which stands at the room's corner.
    const std::vector<std::vector<PicturePoint>> outline = Drawn(svg, board, "ceil-board");
    ASSERT_EQ(outline.size(), 1u);
    for (const auto& [part, style] :
         {std::pair{CeilPart::SideKeel, "ceil-keel-side"}, std::pair{CeilPart::TrimKeel, "ceil-keel-trim"}}) {
        const std::vector<std::vector<PicturePoint>> path = Drawn(svg, Objects(part).at(0), style);
        ASSERT_EQ(path.size(), 1u) << style;
        EXPECT_GE(path[0].size(), 5u);
        for (const PicturePoint& p : path[0])
            EXPECT_LT(zarvotest::DistanceToRing(p, outline[0]), 0.05) << style << " at (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace
}  // namespace edittest
