// Generalisation of a traced run by its arrow height: only the points that stand out of the
// chord by more than the height come back.
#include "editor/procedures/generalise.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kvp {
namespace {

struct TracedRun {
    DrawingState d;
    std::vector<punkttype*> points;
    // Points at the positions, all deleted but the ends.
    explicit TracedRun(const std::vector<std::pair<double, double>>& at) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            auto p = std::make_unique<punkttype>();
            p->xp = at[i].first;
            p->yp = at[i].second;
            const bool end = i == 0 || i + 1 == at.size();
            p->slettet = end ? 0 : 3;
            p->vis = end;
            points.push_back(d.appendPoint(std::move(p)));
        }
        d.pointCount = 2;
    }
    std::vector<std::size_t> restored() const {
        std::vector<std::size_t> r;
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            if (points[i]->slettet == 0 && points[i]->vis) r.push_back(i);
        return r;
    }
};

// An L: ten metres east in 1 m steps, then ten north; the corner is index 10.
std::vector<std::pair<double, double>> ell(double wobble) {
    std::vector<std::pair<double, double>> at;
    for (int i = 0; i <= 10; ++i) at.emplace_back(i, i == 5 ? wobble : 0.0);
    for (int i = 1; i <= 10; ++i) at.emplace_back(10, i);
    return at;
}

TEST(GeneraliseRun, RestoresWhatStandsOutOfTheChord) {
    struct Case {
        const char* name;
        double wobble, arrowHeight;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"only the corner of a straight L", 0.0, 0.5, {10}},
        {"a bump below the arrow height stays away", 0.3, 0.6, {10}},
        // Its neighbours stand 0.55 m out of the new chords: below the height.
        {"a bump above it comes back", 0.7, 0.6, {5, 10}},
        {"a height above the corner's distance restores nothing", 0.0, 8.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TracedRun run(ell(c.wobble));
        const int n = generaliseRun(run.d, run.points.front(), run.points.back(), c.arrowHeight);
        EXPECT_EQ(run.restored(), c.expected);
        EXPECT_EQ(n, int(c.expected.size()));
        EXPECT_EQ(run.d.pointCount, 2 + n);
    }
}

TEST(GeneraliseRun, ClosedRingMeasuresFromItsStart) {
    // A square ring whose ends meet: the far corner is farthest from the start, then the two
    // others from their halves.
    TracedRun run({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}, {0, 0}});
    generaliseRun(run.d, run.points.front(), run.points.back(), 1.0);
    EXPECT_EQ(run.restored(), (std::vector<std::size_t>{2, 4, 6}));
}

TEST(GeneraliseRun, LastNotAfterFirstChangesNothing) {
    TracedRun run(ell(0));
    EXPECT_EQ(generaliseRun(run.d, run.points.back(), run.points.front(), 0.5), 0);
    EXPECT_TRUE(run.restored().empty());
}

} // namespace
} // namespace kvp
