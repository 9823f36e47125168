// Where main keels cross minor keels: the same crossings, in the same order,
// as comparing every main keel with every minor keel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "ceiling_gypsum_edit/KeelCrossings.hpp"
#include "geometry/SegmentTests.hpp"

namespace {

std::vector<KeelCrossing> EveryPair(const std::vector<KeelAxis>& mains, const std::vector<KeelAxis>& minors)
{
    std::vector<KeelCrossing> crossings;
    for (USize m = 0; m < mains.size(); ++m)
        for (USize k = 0; k < minors.size(); ++k) {
            double t = 0.0, u = 0.0;
            API_Coord at{};
            if (ClassifySegmentIntersection(mains[m].start, mains[m].end, minors[k].start, minors[k].end, t, u, at) == 1)
                crossings.push_back({m, k, at});
        }
    return crossings;
}

void ExpectSameCrossings(const std::vector<KeelCrossing>& found, const std::vector<KeelCrossing>& expected)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[i].main, expected[i].main) << i;
        EXPECT_EQ(found[i].minor, expected[i].minor) << i;
        EXPECT_EQ(std::memcmp(&found[i].at, &expected[i].at, sizeof(API_Coord)), 0) << i;
    }
}

TEST(KeelCrossings, AreWhatComparingEveryMainWithEveryMinorKeelFinds)
{
    // A ceiling's grid: main keels along y every 1.2 m, cut in 4 m pieces,
    // minor keels along x every 0.4 m in 3 m pieces whose ends fall on main
    // keels or stop a hair short of or past them.
    std::vector<KeelAxis> mains, minors;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 4; ++j)
            mains.push_back({{1.2 * i, 4.0 * j}, {1.2 * i, 4.0 * j + 4.0}});
    const double hairs[] = {0.0, 1e-7, -1e-7, 3.6e-6, -3.6e-6, 1e-3};
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 4; ++i) {
            const double x0 = 3.6 * i, hair = hairs[(i + j) % 6];
            minors.push_back({{x0 - hair, 0.4 * j}, {x0 + 3.6 + hair, 0.4 * j}});
        }
    // Scattered keels at any angle, long and short; a keel lying on another, a point.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(-2.0, 16.0), angle(0.0, 6.3), length(0.0, 9.0);
    for (int k = 0; k < 60; ++k) {
        std::vector<KeelAxis>& to = k % 2 ? mains : minors;
        const API_Coord start{along(random), along(random)};
        const double a = angle(random), l = length(random);
        to.push_back({start, {start.x + l * std::cos(a), start.y + l * std::sin(a)}});
    }
    mains.push_back({{0, 0.4}, {6, 0.4}});
    minors.push_back({{2.4, 2}, {2.4, 2}});
    // Coordinates beyond any grid: endless, undefined, at the end of the doubles.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<KeelAxis> odd{
        {{-inf, 1.3}, {inf, 1.3}}, {{nan, 0}, {4, 4}}, {{2, -1.7e308}, {2, 1.7e308}}, {{1e15, 1e15}, {1e15, 1e15 + 5}}};
    for (bool withOdd : {false, true}) {
        SCOPED_TRACE(withOdd);
        std::vector<KeelAxis> m = mains, n = minors;
        if (withOdd) {
            m.insert(m.begin() + 5, odd.begin(), odd.end());
            n.insert(n.end(), odd.begin(), odd.end());
        }
        const std::vector<KeelCrossing> expected = EveryPair(m, n);
        EXPECT_GT(expected.size(), 500u);
        ExpectSameCrossings(CrossMainAndMinorAxes(m, n), expected);
        ExpectSameCrossings(CrossMainAndMinorAxes(n, m), EveryPair(n, m));
    }
    EXPECT_TRUE(CrossMainAndMinorAxes({}, minors).empty());
    EXPECT_TRUE(CrossMainAndMinorAxes(mains, {}).empty());
}

}  // namespace
