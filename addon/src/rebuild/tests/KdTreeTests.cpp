// The point index: range queries and the order of their hits.
#include <gtest/gtest.h>

#include <vector>

#include "rebuild/KdTree.hpp"

namespace {

std::vector<int> Hits(KdTree* tree, double x, double y, double range, bool ordered = false)
{
    const double q[2] = {x, y};
    KdResult* r = ordered ? KdTreeInRangeOrdered(tree, q, range) : KdTreeInRange(tree, q, range);
    std::vector<int> hits;
    for (; !KdResultEnd(r); KdResultNext(r))
        hits.push_back(*static_cast<int*>(KdResultItem(r, nullptr)));
    EXPECT_EQ(KdResultSize(r), int(hits.size()));
    KdResultFree(r);
    return hits;
}

struct Points {
    std::vector<int> ids;
    KdTree* tree = KdTreeCreate(2);
    explicit Points(const std::vector<std::vector<double>>& pts) : ids(pts.size())
    {
        for (size_t i = 0; i < pts.size(); ++i) {
            ids[i] = int(i);
            EXPECT_EQ(KdTreeInsert(tree, pts[i].data(), &ids[i]), 0);
        }
    }
    ~Points() { KdTreeFree(tree); }
};

TEST(KdTree, EmptyTreeQueryEndsAtOnce)
{
    Points p({});
    const double q[2] = {0, 0};
    KdResult* r = KdTreeInRange(p.tree, q, 5.0);
    EXPECT_TRUE(KdResultEnd(r));
    EXPECT_EQ(KdResultItem(r, nullptr), nullptr);
    KdResultFree(r);
}

TEST(KdTree, RangeIsInclusiveAndHitsComeInReverseOfFinding)
{
    // Root (0,0) splits x; (1,0) goes right; (0,-1) goes right too (equal x), then splits y.
    Points p({{0, 0}, {1, 0}, {0.5, 5}, {3, 0}});
    EXPECT_EQ(Hits(p.tree, 0, 0, 1.0), (std::vector<int>{1, 0})) << "(1,0) lies on the circle; found after the root";
    EXPECT_EQ(Hits(p.tree, 0, 0, 0.99), (std::vector<int>{0}));
    EXPECT_EQ(Hits(p.tree, 2, 0, 1.0, true), (std::vector<int>{3, 1})) << "ordered: a later hit goes before an equal one";
}

TEST(KdTree, SamePointTwiceGoesRightAndIsListedFirst)
{
    Points p({{2, 2}, {2, 2}});
    double point[2] = {0, 0};
    const double q[2] = {2, 2};
    KdResult* r = KdTreeInRange(p.tree, q, 0.5);
    EXPECT_EQ(*static_cast<int*>(KdResultItem(r, point)), 1);
    EXPECT_EQ(point[0], 2.0);
    KdResultFree(r);
}

TEST(KdTree, FarSideAtExactlyTheRangeIsNotSearched)
{
    // The root splits x at 1; a query at x = 0 with range 1 reaches the plane
    // exactly, so the right side, holding (1, 0) on the circle, is not searched.
    Points p({{1, 5}, {1, 0}});
    EXPECT_EQ(Hits(p.tree, 0, 0, 1.0), std::vector<int>{});
}

TEST(KdTree, LongSortedChainsAreQueriedAndFreed)
{
    std::vector<std::vector<double>> pts;
    for (int i = 0; i < 20000; ++i)
        pts.push_back({double(i), double(i)});
    Points p(pts);
    EXPECT_EQ(Hits(p.tree, 1000, 1000, 1.5).size(), 3u);
}

}  // namespace
