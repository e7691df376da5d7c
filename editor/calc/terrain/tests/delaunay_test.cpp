// The front on degenerate point sets, in shuffled list orders: lattices and exactly cocircular
// points (ties everywhere), two points closer than the insertion order's grid resolves, and an
// exact duplicate. Each must give a tiling of the hull by counter-clockwise triangles.
#include "editor/calc/terrain/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace kvp {
namespace {

double twiceArea(const FrontPoint& a, const FrontPoint& b, const FrontPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The nearest other point of point i (the command's first edge).
int32_t nearest(const std::vector<FrontPoint>& p, int32_t i) {
    int32_t best = -1;
    double bestSq = 0;
    for (int32_t j = 0; j < int32_t(p.size()); ++j) {
        const double dx = p[std::size_t(j)].x - p[std::size_t(i)].x, dy = p[std::size_t(j)].y - p[std::size_t(i)].y;
        if (j != i && (best < 0 || dx * dx + dy * dy < bestSq)) {
            best = j;
            bestSq = dx * dx + dy * dy;
        }
    }
    return best;
}

TEST(TriangulateFront, DegenerateSetsTileTheirHullInAnyListOrder) {
    struct Case {
        const char* name;
        std::vector<FrontPoint> points;
        int triangles;
        double area;
    };
    std::vector<FrontPoint> lattice;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 5; ++j)
            lattice.push_back({6.5e5 + i * 2.0, 6.1e6 + j * 2.0});
    // The twelve integer points on the circle of radius 5: all exactly cocircular.
    std::vector<FrontPoint> circle;
    for (const auto& [x, y] : {std::pair{5, 0}, {4, 3}, {3, 4}, {0, 5}, {-3, 4}, {-4, 3}, {-5, 0}, {-4, -3},
                               {-3, -4}, {0, -5}, {3, -4}, {4, -3}})
        circle.push_back({double(x), double(y)});
    double circleArea = 0;
    for (std::size_t i = 0; i < circle.size(); ++i)
        circleArea += twiceArea({0, 0}, circle[i], circle[(i + 1) % circle.size()]) / 2;
    // Two points half a metre apart on a box of 100 km: one cell of a 2^16 grid.
    const std::vector<FrontPoint> close = {{0, 0}, {1e5, 0}, {1e5, 1e5}, {0, 1e5}, {5e4, 5e4}, {5e4 + 0.5, 5e4 + 0.3}};
    const Case cases[] = {{"lattice", lattice, 2 * 6 * 4, 12 * 8},
                          {"circle", circle, 10, circleArea},
                          {"close", close, 6, 1e10}};
    for (const Case& c : cases) {
        std::mt19937 random(3);
        for (int round = 0; round < 4; ++round) {
            std::vector<FrontPoint> p = c.points;
            std::shuffle(p.begin(), p.end(), random);
            const int32_t first = int32_t(round % p.size());
            const auto tris = triangulateFront(p, {}, first, nearest(p, first), 1e12);
            ASSERT_EQ(int(tris.size()), c.triangles) << c.name << " " << round;
            double area = 0;
            std::set<int32_t> used;
            std::set<std::pair<int32_t, int32_t>> sides;
            for (const FrontTriangle& t : tris) {
                const double a2 = twiceArea(p[std::size_t(t[0])], p[std::size_t(t[1])], p[std::size_t(t[2])]);
                EXPECT_GT(a2, 0) << c.name;
                area += a2 / 2;
                for (int k = 0; k < 3; ++k) {
                    used.insert(t[std::size_t(k)]);
                    // A directed side belongs to one triangle only: no overlaps.
                    EXPECT_TRUE(sides.insert({t[std::size_t(k)], t[std::size_t((k + 1) % 3)]}).second) << c.name;
                }
            }
            EXPECT_NEAR(area, c.area, 1e-9 * c.area) << c.name;
            EXPECT_EQ(used.size(), p.size()) << c.name;
        }
    }
}

TEST(TriangulateFront, OfTwoPointsAtOnePlaceTheLowerIndexIsUsed) {
    std::vector<FrontPoint> p;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.push_back({i * 10.0, j * 10.0 + i * 0.5});
    p.insert(p.begin() + 1, p[6]); // point 7 is at the place of point 1
    const auto tris = triangulateFront(p, {}, 0, 2, 1e12);
    ASSERT_EQ(tris.size(), 8u);
    for (const FrontTriangle& t : tris)
        EXPECT_EQ(std::count(t.begin(), t.end(), 7), 0);
    EXPECT_TRUE(std::any_of(tris.begin(), tris.end(), [](const FrontTriangle& t) {
        return std::count(t.begin(), t.end(), 1) > 0;
    }));
}

} // namespace
} // namespace kvp
