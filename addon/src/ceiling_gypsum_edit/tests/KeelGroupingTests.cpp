// Keels grouped by axis line: the same groups, with the same members in the
// same order, as comparing each keel with every group's first keel.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "ceiling_gypsum_edit/KeelCutting.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/Pi.hpp"

namespace {

constexpr Int32 KeelPart = 7;
constexpr double Tolerance = 0.001;

double Reduced(double angle) { return angle > Pi + Tolerance ? angle - Pi : angle; }

// Each keel joins the first group whose first keel is turned alike and lies
// straight along its axis, in the order of the groups.
GS::Array<KeelGroup> EveryGroup(const GS::Array<API_Element>& keels)
{
    GS::Array<KeelGroup> groups;
    std::vector<const API_Element*> keys;
    for (const API_Element& keel : keels) {
        if (keel.object.libInd != KeelPart)
            continue;
        const double angle = Reduced(keel.object.angle);
        bool joined = false;
        for (USize g = 0; g < keys.size() && !joined; ++g) {
            const double keyAngle = Reduced(keys[g]->object.angle);
            if (std::fabs(angle - keyAngle) >= Tolerance)
                continue;
            const double d = Reduced(DirectionAngle2Pi(keel.object.pos, keys[g]->object.pos));
            if (std::fabs(std::fabs(d - keyAngle) - Pi / 2.0) < Tolerance) {
                groups[g].members.Push(keel.header.guid);
                joined = true;
            }
        }
        if (!joined) {
            keys.push_back(&keel);
            groups.Push(KeelGroup{keel.header.guid, {keel.header.guid}});
        }
    }
    return groups;
}

class Keels {
public:
    void Add(double x, double y, double angle, Int32 part = KeelPart)
    {
        API_Element keel{};
        keel.header.typeID = API_ObjectID;
        keel.header.guid.time_low = UInt32(list.GetSize() + 1);
        keel.object.libInd = part;
        keel.object.pos = API_Coord{x, y};
        keel.object.angle = angle;
        list.Push(keel);
    }
    const GS::Array<API_Element>& List() const { return list; }

private:
    GS::Array<API_Element> list;
};

void ExpectSameGroups(const GS::Array<API_Element>& keels, const char* what)
{
    SCOPED_TRACE(what);
    const GS::Array<KeelGroup> expected = EveryGroup(keels);
    GS::Array<KeelGroup> groups;
    GroupParallelKeels(KeelPart, keels, groups);
    ASSERT_EQ(groups.GetSize(), expected.GetSize());
    for (USize g = 0; g < groups.GetSize(); ++g) {
        EXPECT_EQ(groups[g].key, expected[g].key) << "group " << g;
        EXPECT_EQ(groups[g].members.Std(), expected[g].members.Std()) << "group " << g;
    }
}

TEST(KeelGrouping, IsWhatComparingEachKeelWithEveryGroupFinds)
{
    std::mt19937 random(27);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // A 200 x 100 m hall's keel rows cut into pieces round columns, run both
    // ways as the generator places them: rows 0.4 m apart stay apart, rows
    // 0.1 m apart join where a piece is far enough along.
    Keels hall;
    for (double spacing : {0.4, 0.1}) {
        for (double x = 0.3; x < 200.0; x += spacing * 25.0)
            for (double y = 0.0; y < 100.0; y += 4.0 + unit(random))
                hall.Add(x + (unit(random) < 0.1 ? spacing : 0.0), y, unit(random) < 0.5 ? 0.0 : -Pi);
        for (double y = 0.2; y < 100.0; y += spacing * 30.0)
            for (double x = 0.0; x < 200.0; x += 5.0 + unit(random))
                hall.Add(x, y, unit(random) < 0.5 ? -Pi / 2.0 : Pi / 2.0, unit(random) < 0.2 ? KeelPart + 1 : KeelPart);
    }
    ExpectSameGroups(hall.List(), "a hall's rows");

    // Keels off a key's axis line by a hair less or more than the tolerance
    // allows at their distance, turned a hair less or more than it, on the
    // turn cells' edges, and at the key's own place.
    Keels edges;
    for (double key : {0.0, 0.3, Pi / 2.0, 2.0 * Tolerance * 700.0, Pi, Pi + Tolerance, 3.0, 5.9, -Pi, -0.4}) {
        edges.Add(10.0, 20.0, key);
        const API_Coord axis{std::cos(key - Pi / 2.0), std::sin(key - Pi / 2.0)};
        const API_Coord normal{std::cos(key), std::sin(key)};
        for (double distance : {-150.0, -3.0, 0.0, 0.5, 40.0}) {
            for (double off : {0.0, 0.999, 1.001, -0.999, -1.001}) {
                const double o = off * std::tan(Tolerance) * std::fabs(distance);
                for (double turn : {0.0, 0.999 * Tolerance, -1.001 * Tolerance, 1e-12})
                    edges.Add(10.0 + distance * axis.x + o * normal.x, 20.0 + distance * axis.y + o * normal.y, key + turn);
            }
        }
    }
    for (int k = -3; k <= 3; ++k)
        for (double hair : {-1e-13, 0.0, 1e-13})
            edges.Add(5.0, 5.0 + k, 2.0 * Tolerance * 100.0 + k * Tolerance + hair);
    ExpectSameGroups(edges.List(), "boundaries");

    // Keels anywhere at any turn, some a half turn or a whole turn round.
    Keels anywhere;
    for (int i = 0; i < 600; ++i) {
        const double angle = unit(random) < 0.3 ? std::floor(unit(random) * 4.0) * Pi / 2.0 : unit(random) * 2.0 * Pi;
        anywhere.Add(std::floor(unit(random) * 20.0), unit(random) * 30.0, angle + (unit(random) < 0.2 ? 2.0 * Pi : 0.0));
    }
    ExpectSameGroups(anywhere.List(), "anywhere");

    // Values that are not numbers, infinite or out of any cell's reach.
    Keels odd;
    for (double angle : {0.0, double(NAN), double(INFINITY), -double(INFINITY), 1e7, -1e7, 1e300, Pi / 2.0})
        for (API_Coord p : {API_Coord{1.0, 2.0}, API_Coord{1.0, 50.0}, API_Coord{NAN, 2.0}, API_Coord{1.0, INFINITY},
                            API_Coord{1e300, 2.0}, API_Coord{-1e300, 2.0}, API_Coord{1e-300, 0.0}})
            odd.Add(p.x, p.y, angle);
    ExpectSameGroups(odd.List(), "not numbers");
    Keels huge;
    for (double x : {1e300, -1e300, 0.0, 5e299})
        for (double angle : {0.0, Pi / 2.0})
            huge.Add(x, 3.0, angle);
    ExpectSameGroups(huge.List(), "beyond the doubles' range");
}

}  // namespace
