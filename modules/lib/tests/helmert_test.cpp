// The plane Helmert transformation: PROJ's affine transformation with the parameters found
// reproduces the system coordinates within the residuals, the cases of exact fits, and too
// few points giving mode 1 and missing values.
#include <cmath>
#include <sstream>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

// y comes first, so every braced pair in these tests reads (y, x).
struct Pair {
    double y, x;
};

// Fills the shared point tables directly and calls planh_ on them. The tables hold local
// coordinates, system coordinates and, after a run, the residuals that the tests read back.
class HelmertTest : public LibraryTest {
  protected:
    // Points are counted from 1 as in the library, while the arrays start at 0. Entries stay until
    // overwritten, so a test that runs twice must put every point it wants changed.
    void put(int32_t i, const char* number, Pair local, Pair system) {
        LibState& s = lib();
        const std::size_t k = static_cast<std::size_t>(i - 1);
        s.ph3.point_number[k].set(number);
        s.ph2.local_y[k] = local.y;
        s.ph2.local_x[k] = local.x;
        s.ph1.point_y[k] = system.y;
        s.ph1.point_x[k] = system.x;
    }
    struct Result {
        double a = 0, b = 0, sx = 0, sy = 0, third = 0, rotation = 0, mean_error = 0, scale = 0;
        int32_t n = 0, mode = 0;
    };
    // Both n and mode go in and come back changed. Going in, mode 0 opens the dialogue on the
    // console and 5 does not; coming back, mode 0 means a solution and 1 none. The dialogue can
    // alter n.
    Result run(int32_t n, int32_t mode) {
        Result r;
        r.n = n;
        r.mode = mode;
        planh_(r.n, r.a, r.b, r.sx, r.sy, r.third, r.rotation, r.mean_error, r.scale, r.mode);
        return r;
    }
};

TEST_F(HelmertTest, NoisyPointsAgainstProjAffine) {
    const std::string cct = testing::find_program("cct");
    if (cct.empty()) GTEST_SKIP() << "cct (PROJ) is not installed";
    // System = rotation of 30 degrees, scale 1.0002, shifts, and a few millimetres of noise.
    const double angle = 30.0 * M_PI / 180.0, k = 1.0002, tx = 6100000.0, ty = 520000.0;
    const Pair local[5] = {{0, 0}, {100, 0}, {0, 100}, {130, 80}, {-40, 60}};
    // The first column disturbs x and the second y, the reverse of the order in Pair.
    const double noise[5][2] = {{0.003, -0.002}, {-0.004, 0.001}, {0.002, 0.004}, {0.0, -0.003}, {-0.001, 0.0}};
    std::string input;
    for (int i = 0; i < 5; ++i) {
        const double x = tx + k * (std::cos(angle) * local[i].x - std::sin(angle) * local[i].y) + noise[i][0];
        const double y = ty + k * (std::sin(angle) * local[i].x + std::cos(angle) * local[i].y) + noise[i][1];
        put(i + 1, ("P" + std::to_string(i + 1)).c_str(), local[i], {y, x});
        std::ostringstream line;
        // Seventeen digits carry a double through text without loss, so PROJ starts from the same
        // local coordinates as planh_.
        line.precision(17);
        line << local[i].x << " " << local[i].y << " 0 0\n";
        input += line.str();
    }
    const Result r = run(5, 5);
    ASSERT_EQ(r.mode, 0);
    // A few millimetres of noise over distances of about 100 can shift scale and rotation only by
    // some 1e-5, so 1e-4 leaves room.
    EXPECT_NEAR(r.scale, k, 1e-4);
    EXPECT_NEAR(r.rotation, angle, 1e-4);
    write_file(path("local.txt"), input);
    std::ostringstream args;
    args.precision(17);
    // PROJ computes x' = xoff + s11*x + s12*y and y' = yoff + s21*x + s22*y, so a goes on the
    // diagonal and b off it, negative in the x row. The shifts go through std::to_string, which
    // keeps six decimals.
    const auto out = testing::run_program(
        {cct, "-d", "6", "+proj=affine", "+xoff=" + std::to_string(r.sx), "+yoff=" + std::to_string(r.sy),
         [&] { std::ostringstream o; o.precision(17); o << "+s11=" << r.a; return o.str(); }(),
         [&] { std::ostringstream o; o.precision(17); o << "+s12=" << -r.b; return o.str(); }(),
         [&] { std::ostringstream o; o.precision(17); o << "+s21=" << r.b; return o.str(); }(),
         [&] { std::ostringstream o; o.precision(17); o << "+s22=" << r.a; return o.str(); }(),
         path("local.txt")});
    ASSERT_TRUE(out);
    std::istringstream lines(*out);
    double sum = 0;
    for (int i = 0; i < 5; ++i) {
        double x = 0, y = 0, z = 0, t = 0;
        ASSERT_TRUE(lines >> x >> y >> z >> t);
        const std::size_t j = static_cast<std::size_t>(i);
        const LibState& s = lib();
        // A residual is the system coordinate minus the transformed one. The shift and the printed
        // output are each rounded to six decimals, which together can be off by 1e-6, so the limit
        // is 2e-6.
        EXPECT_NEAR(s.ph1.point_x[j] - x, s.ph2.residual_x[j], 2e-6) << i;
        EXPECT_NEAR(s.ph1.point_y[j] - y, s.ph2.residual_y[j], 2e-6) << i;
        sum += s.ph2.residual_x[j] * s.ph2.residual_x[j] + s.ph2.residual_y[j] * s.ph2.residual_y[j];
    }
    // Five points give ten equations for four unknowns, a, b and two shifts, which leaves 10 - 4 =
    // 6 to divide by.
    EXPECT_NEAR(r.mean_error, std::sqrt(sum / 6.0), 1e-12);
}

TEST_F(HelmertTest, ExactFits) {
    // A quarter turn: local (y, x) (0, 0) and (0, 100) onto (1000, 2000) and (1100, 2000).
    put(1, "A", {0, 0}, {1000, 2000});
    // Moving 100 along local x moves the system point 100 along y and not along x, so a = 0 and b
    // = 1, and the shifts are the system coordinates of A.
    put(2, "B", {0, 100}, {1100, 2000});
    Result r = run(2, 5);
    EXPECT_EQ(r.mode, 0);
    EXPECT_NEAR(r.a, 0, 1e-12);
    EXPECT_NEAR(r.b, 1, 1e-12);
    EXPECT_NEAR(r.sx, 2000, 1e-9);
    EXPECT_NEAR(r.sy, 1000, 1e-9);
    EXPECT_NEAR(r.rotation, lib().siv1.half_pi, 1e-12);
    // A shift only, listed through this library's console: the dialogue ends at once.
    put(1, "A", {10, 20}, {110, 220});
    put(2, "B", {30, 50}, {130, 250});
    put(3, "C", {-999.999, 5}, {1, 2}); // incomplete: no part, residuals 0
    // A leftover value, so that the 0 expected below must have been written by the run.
    lib().ph2.residual_x[2] = 7;
    r = run(3, 0);
    EXPECT_EQ(r.mode, 0);
    // The incomplete point still counts in n although it takes no part in the fit.
    EXPECT_EQ(r.n, 3);
    EXPECT_NEAR(r.a, 1, 1e-12);
    EXPECT_NEAR(r.b, 0, 1e-12);
    EXPECT_NEAR(r.sx, 200, 1e-9);
    EXPECT_NEAR(r.sy, 100, 1e-9);
    EXPECT_NEAR(r.mean_error, 0, 1e-18);
    EXPECT_EQ(lib().ph2.residual_x[2], 0);
    // Scale 2 held at 1: a^2 + b^2 = 1 while the free scale is reported.
    put(1, "A", {0, 0}, {0, 0});
    put(2, "B", {0, 10}, {0, 20});
    lib().res5.fixed_unit_scale.set("JA ");
    r = run(2, 5);
    // The reported scale is the one measured, 20 / 10 = 2, not the 1 that was applied.
    EXPECT_NEAR(r.scale, 2, 1e-12);
    EXPECT_NEAR(r.a * r.a + r.b * r.b, 1, 1e-12);
    // At scale 1 the local length 10 is centred on the system length 20, which leaves 5 too little
    // at each end.
    EXPECT_NEAR(std::fabs(lib().ph2.residual_x[1]), 5, 1e-9);
}

TEST_F(HelmertTest, TooFewPointsGiveModeOneAndMissingValues) {
    const double missing = lib().siv1.missing_value;
    put(1, "A", {0, 0}, {1000, 2000});
    put(2, "B", {-999.999, 100}, {1100, 2000}); // incomplete
    put(3, "C", {0, 0}, {1200, 2000});          // the same local position as A
    struct Case {
        int32_t n, mode;
    };
    // One point is too few in any mode. With n = 2 only A is complete, and with n = 3 the complete
    // points A and C share one local position, so there is no length to take scale or rotation
    // from. A count of 501 must also come back as mode 1.
    for (const Case c : {Case{1, 5}, Case{1, 6}, Case{1, 0}, Case{2, 5}, Case{2, 0}, Case{3, 5}, Case{501, 5}}) {
        const Result r = run(c.n, c.mode);
        EXPECT_EQ(r.mode, 1) << c.n << " " << c.mode;
        for (double v : {r.a, r.b, r.sx, r.sy, r.scale, r.rotation}) {
            // Coinciding points give a zero spread, and dividing by it would leave infinity or NaN
            // in the results.
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_EQ(v, missing) << c.n << " " << c.mode;
        }
    }
}

TEST_F(HelmertTest, DialogueRemovesAndAddsPoints) {
    put(1, "A", {0, 0}, {1000, 2000});
    put(2, "B", {0, 100}, {1100, 2000});
    put(3, "C", {100, 0}, {1000, 1900});
    // This point fits nothing: the quarter turn of the other three would put it at (1050, 1950).
    put(4, "BAD", {50, 50}, {0, 0});
    auto& answers = lib().console.answers;
    // "FP BAD" takes that point out, then "N" asks for a new one: its number, its local pair and
    // its system pair, y before x. The empty answer with 4 ends the dialogue.
    answers.push_back({"FP BAD", 0});
    answers.push_back({"N", 0});
    answers.push_back({"D", 0});
    answers.push_back({"100,100", 0});
    answers.push_back({"1100,1900", 0});
    answers.push_back({"", 4});
    Result r = run(4, 0);
    EXPECT_EQ(r.mode, 0);
    // One point out and one in leaves four. D was chosen to fit the quarter turn exactly: y = 1000
    // + 100 and x = 2000 - 100.
    ASSERT_EQ(r.n, 4);
    EXPECT_EQ(lib().ph3.point_number[3].trimmed(), "D");
    EXPECT_EQ(lib().ph3.point_number[4].trimmed(), "BAD"); // parked behind those in use
    EXPECT_NEAR(r.a, 0, 1e-9);
    EXPECT_NEAR(r.b, 1, 1e-9);
    EXPECT_NEAR(r.mean_error, 0, 1e-9);
    // An unanswered question leaves the addition; nothing loops.
    answers.push_back({"N", 0});
    // The answers run out after the number, so E never gets coordinates and must not be counted.
    answers.push_back({"E", 0});
    r = run(4, 0);
    EXPECT_EQ(r.n, 4);
    EXPECT_EQ(r.mode, 0);
}

} // namespace
} // namespace kvp::modlib
