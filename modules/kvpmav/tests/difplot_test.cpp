// The difference plot: the arrow tips, the flags, the differences option on a repeated
// number, the height arrow, and a plot file that a failed run leaves without an old tail.
#include "modules/kvpmav/tests/plot_test_support.h"

namespace kvp::mav {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

class DifplotTest : public PlotTest {
  protected:
    void difplot(const std::string& plane, const std::string& copy, const std::string& height,
                 const std::string& differences, const std::string& fxy = "100", const std::string& fz = "1000") {
        write_file(list, path("fix.pkt") + "\r\n");
        const int32_t count = 1;
        const std::string cat = path("cat.pkt");
        // The texts go in as pointers without an end mark, so their lengths follow after all the
        // pointers, in the same order; a text added to one row must be added to the other.
        kvpdifplot(&count, plane.data(), copy.data(), height.data(), differences.data(), fxy.data(), fz.data(),
                   project.data(), cat.data(), list.data(), plot.data(), len(plane), len(copy), len(height),
                   len(differences), len(fxy), len(fz), len(project), len(cat), len(list), len(plot));
    }
    Strings numbers_and_codes() {
        Strings out;
        for (const PointRecord& p : plot_points())
            out.push_back(p.number + " " + p.code);
        return out;
    }
};

TEST_F(DifplotTest, PlaneArrowTipAndHead) {
    write_file(path("fix.pkt"), point_line("P1", "SKEL", "100.0 200.0 10.0"));
    // Q has no fixed point of its number, so it must give no record at all.
    write_file(path("cat.pkt"), point_line("P1", "K", "100.01 199.98 10.005") + point_line("Q", "K", "1 1"));
    difplot("J", "N", "N", "N");
    const auto p = plot_points();
    ASSERT_EQ(p.size(), 6u);
    // After the point itself come the shaft, from P to its tip (DIF1, DIF9), and the head as one
    // line of three points: side, tip, side.
    EXPECT_EQ(numbers_and_codes(), (Strings{"P1 NYT0", "- DIF1", "- DIF9", "- DIF1", "- DIF1", "- DIF9"}));
    // T = P + fxy·(R − P)
    const double tx = 100.01 + 100 * (100.0 - 100.01), ty = 199.98 + 100 * (200.0 - 199.98);
    // With fxy 100 the differences -0.01 and 0.02 put the tip at 99.01, 201.98.
    EXPECT_NEAR(p[2].first, tx, 1e-6);
    EXPECT_NEAR(p[2].second, ty, 1e-6);
    EXPECT_NEAR(p[4].first, tx, 1e-6);
    // The tip has the fixed point's height, 10.0, not the 10.005 of the catalogue.
    EXPECT_NEAR(p[2].height, 10.0, 1e-9);
    // The head's two points lie symmetrically about the shaft, 0.8 of it from P.
    const double mx = (p[3].first + p[5].first) / 2, my = (p[3].second + p[5].second) / 2;
    EXPECT_NEAR(mx, 100.01 + 0.8 * (tx - 100.01), 1e-6);
    EXPECT_NEAR(my, 199.98 + 0.8 * (ty - 199.98), 1e-6);

    // The code copied from the fixed point (one outside the code system as it is); "JA" counts as no: the point alone.
    difplot("J", "J", "N", "N");
    EXPECT_EQ(numbers_and_codes().at(1), "- SKEL1");
    difplot("JA", "N", "JA", "N");
    EXPECT_EQ(numbers_and_codes(), (Strings{"P1 NYT0"}));
}

TEST_F(DifplotTest, DifferencesAreAddedToACopy) {
    write_file(path("fix.pkt"), point_line("P1", "K", "0.01 0.02 0.003"));
    // P1 stands twice, so the single difference record is used twice; a sum written back into it
    // would move the second arrow.
    write_file(path("cat.pkt"), point_line("P1", "K", "100.0 200.0 10.0") + point_line("P1", "K", "100.0 200.0 10.0"));
    difplot("J", "N", "J", "J", "10", "100");
    std::vector<PointRecord> tips, height_tips;
    const auto p = plot_points();
    // A DIF9 followed by DIF1 ends a shaft, since the head starts straight after it; the head's
    // own DIF9 is followed by another code or by nothing. The height arrow's DIZ codes are sorted
    // out the same way.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].code == "DIF9" && i + 1 < p.size() && p[i + 1].code == "DIF1") tips.push_back(p[i]);
        else if (p[i].code == "DIZ9" && i + 1 < p.size() && p[i + 1].code == "DIZ1") height_tips.push_back(p[i]);
    ASSERT_EQ(tips.size(), 2u);
    ASSERT_EQ(height_tips.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        // The plane tips lie at 100.1, 200.2; the height arrow runs along the second axis to 200 +
        // 100 · 0.003 = 200.3.
        EXPECT_NEAR(tips[k].first, 100.0 + 10 * 0.01, 1e-6) << k;
        EXPECT_NEAR(tips[k].second, 200.0 + 10 * 0.02, 1e-6) << k;
        EXPECT_NEAR(height_tips[k].second, 200.0 + 100 * 0.003, 1e-6) << k;
    }
}

TEST_F(DifplotTest, AFailedRunLeavesNoOldTail) {
    write_file(path("fix.pkt"), point_line("P1", "K", "1 1"));
    std::string old;
    // Fifty old records make the file long enough to show a tail if a run only overwrote its
    // start.
    for (int i = 0; i < 50; ++i)
        old += point_line("OLD" + std::to_string(i), "K", "1 1");
    write_file(plot, old);
    std::filesystem::remove(path("cat.pkt"));
    difplot("J", "N", "N", "N");
    EXPECT_EQ(trimmed(log.errors), (Strings{"Fejl i format af input fil !"}));
    EXPECT_TRUE(plot_points().empty());

    log.errors.clear();
    const std::string none = path("none.tmp"), cat = path("cat.pkt"), j = "J";
    const int32_t one = 1;
    kvpdifplot(&one, j.data(), j.data(), j.data(), j.data(), j.data(), j.data(), project.data(), cat.data(),
               none.data(), plot.data(), 1, 1, 1, 1, 1, 1, len(project), len(cat), len(none), len(plot));
    EXPECT_EQ(trimmed(log.errors), (Strings{"TMP fil kan ikke findes !"}));
}

} // namespace
} // namespace kvp::mav
