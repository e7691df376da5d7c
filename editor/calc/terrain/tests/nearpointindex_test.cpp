// The spatial hash of the duplicate test against a scan of every point, on points placed
// around cell bounds and at the distance itself, far from the origin and below zero.
#include "editor/calc/terrain/nearpointindex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kvp {
namespace {

int32_t scan(const std::vector<std::pair<double, double>>& pts, double x, double y, double distance) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const double dx = pts[i].first - x, dy = pts[i].second - y;
        if (dx * dx + dy * dy < distance * distance) return int32_t(i);
    }
    return -1;
}

TEST(NearPointIndex, findsTheLowestIdWithinTheDistanceAsAScanDoes) {
    struct Case {
        double originX, originY, cell, distance;
    };
    const Case cases[] = {{0, 0, 0.01, 0.01}, {-3.0, -7.0, 0.01, 0.004}, {6.5e5, 6.1e6, 0.01, 0.01}, {0, 0, 1, 0.7}};
    for (const Case& c : cases) {
        std::mt19937 random(7);
        // Positions on a lattice of 0.4 × the distance, jittered: many pairs near the distance
        // and near the index's cell bounds.
        std::uniform_int_distribution<int> lattice(-40, 40);
        std::uniform_real_distribution<double> jitter(-0.05, 0.05);
        std::vector<std::pair<double, double>> kept;
        NearPointIndex index(c.cell, 16); // grows past its first size
        int duplicates = 0;
        for (int n = 0; n < 4000; ++n) {
            const double x = c.originX + (lattice(random) + jitter(random)) * 0.4 * c.distance;
            const double y = c.originY + (lattice(random) + jitter(random)) * 0.4 * c.distance;
            const int32_t expected = scan(kept, x, y, c.distance);
            ASSERT_EQ(index.findWithin(x, y, c.distance), expected) << c.originX << " " << n;
            if (expected >= 0) {
                ++duplicates;
                continue;
            }
            index.add(x, y, int32_t(kept.size()));
            kept.emplace_back(x, y);
        }
        EXPECT_GT(duplicates, 100);
        EXPECT_GT(kept.size(), 500u);
    }
}

// The whole-list merge against a scan of the kept positions, in list order: near pairs at
// cell bounds, a far origin, one place measured many times (the sweep gives way to the index),
// a span too wide for cell keys.
TEST(NearPointIndex, mergingAListGivesTheKeptNumbersOfAScan) {
    struct Case {
        const char* name;
        double originX, originY, distance;
        int repeats;  // copies of the first position appended
        double far;   // a last position this far off
        int sites = 40; // lattice sites each side of the origin
    };
    const Case cases[] = {{"lattice", 0, 0, 0.01, 0, 0},           {"far origin", 6.5e5, -6.1e6, 0.01, 0, 0},
                          {"repeated", -3, 7, 0.004, 90000, 0},       {"wide", 0, 0, 0.01, 0, 1e15},
                          {"coarse", 0, 0, 0.7, 0, 0},                {"sparse", 0, 0, 0.01, 0, 0, 150},
                          {"sparse far", -6.5e5, 6.1e6, 0.01, 0, 0, 150}};
    for (const Case& c : cases) {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> lattice(-c.sites, c.sites);
        std::uniform_real_distribution<double> jitter(-0.05, 0.05);
        std::vector<double> x, y;
        for (int n = 0; n < 3000; ++n) {
            x.push_back(c.originX + (lattice(random) + jitter(random)) * 0.4 * c.distance);
            y.push_back(c.originY + (lattice(random) + jitter(random)) * 0.4 * c.distance);
        }
        for (int r = 0; r < c.repeats; ++r) {
            x.push_back(x[0]);
            y.push_back(y[0]);
        }
        if (c.far != 0) {
            x.push_back(c.far);
            y.push_back(-c.far);
        }
        std::vector<std::pair<double, double>> kept;
        std::vector<int32_t> expected;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const int32_t found = scan(kept, x[i], y[i], c.distance);
            if (found >= 0) {
                expected.push_back(found);
                continue;
            }
            expected.push_back(int32_t(kept.size()));
            kept.emplace_back(x[i], y[i]);
        }
        EXPECT_EQ(mergeNearPositions(x, y, c.distance), expected) << c.name;
        EXPECT_GT(kept.size(), 500u) << c.name;
        EXPECT_LT(kept.size(), 3000u) << c.name;
    }
}

} // namespace
} // namespace kvp
