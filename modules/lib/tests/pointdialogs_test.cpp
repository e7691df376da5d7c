// The construction dialogues with this library's console (every read ENTER) and with scripted
// answers: each returns, and the point store keeps the constructed point's height.
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class PointDialogsTest : public LibraryTest {
  protected:
    void answer(const std::string& text, int32_t key = 0) { lib().console.answers.push_back({text, key}); }
    void add_point(const char* number, double y, double x, double h) {
        LibState& s = lib();
        const std::size_t i = static_cast<std::size_t>(s.geo3.point_count++);
        s.ph3.point_number[i].set(number);
        s.ph1.point_y[i] = y;
        s.ph1.point_x[i] = x;
        s.ph1.point_h[i] = h;
    }
    const std::string dashes12 = std::string(12, '-'), dashes10 = std::string(10, '-');
};

TEST_F(PointDialogsTest, InertConsoleEndsEveryDialogue) {
    double value = 7, y = 1, x = 2, y2 = 3, x2 = 4, r = 5, h = 6;
    int32_t key = 0;
    askreal_("Radius", value, key);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(key, 4);
    char n1[12], n2[12], code[10];
    askpkt_(n1, y, x, "Punkt", key);
    EXPECT_EQ(key, 4);
    asklin_(n1, n2, y, x, y2, x2, "linie", key);
    EXPECT_EQ(key, 4);
    askcir_(n1, y, x, r, "cirkel", key);
    EXPECT_EQ(key, 4);
    std::memcpy(n1, "P1          ", 12);
    putpkt_(n1, code, y, x, h, key);
    EXPECT_EQ(key, 4);
    EXPECT_EQ(std::string(n1, 12), dashes12);
    EXPECT_EQ(std::string(code, 10), dashes10);
    EXPECT_EQ(lib().geo3.point_count, 0);
    EXPECT_EQ(lib().geo2.last_point_code.view(), dashes10);
}

TEST_F(PointDialogsTest, PointAnswers) {
    double y = 1, x = 2;
    int32_t key = 0;
    char number[12];
    std::memcpy(number, "KEEP        ", 12);
    answer("-");
    askpkt_(number, y, x, "Punkt", key);
    EXPECT_EQ(key, 5);
    EXPECT_EQ(std::string(number, 12), "KEEP        ");
    EXPECT_EQ(y, 1);
    // Three numbers are one too many: asked again, then a pair.
    answer("1 2 3");
    answer("100.5 200.25");
    askpkt_(number, y, x, "Punkt", key);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].substr(0, 21), " Svar ikke forst\xe5" "et: ");
    EXPECT_NEAR(y, 100.5, 1e-9);
    EXPECT_NEAR(x, 200.25, 1e-9);
    EXPECT_EQ(std::string(number, 12), dashes12);
    // A number standing twice: the first; an unknown one is said and asked again.
    lib().geo4.catalogue_open = 1;
    add_point("P7", 10, 20, 0);
    add_point("P7", 30, 40, 0);
    answer("Q9");
    answer("P7");
    askpkt_(number, y, x, "Punkt", key);
    EXPECT_EQ(std::string(number, 12), "P7          ");
    EXPECT_EQ(y, 10);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(log.errors.back().substr(0, 34), " Kan ikke finde pkt.: Q9          ");
    // A line whose points coincide asks for point 2 again.
    double y2 = 0, x2 = 0;
    char second[12];
    answer("0 0");
    answer("0.0005 0");
    answer("0.002 0");
    asklin_(number, second, y, x, y2, x2, "linien", key);
    EXPECT_EQ(log.errors.back().substr(0, 30), " Punkterne er sammenfaldende !");
    EXPECT_NEAR(y2, 0.002, 1e-12);
}

TEST_F(PointDialogsTest, StoredPointKeepsItsHeight) {
    LibState& s = lib();
    s.geo4.catalogue_open = 1;
    s.geo2.last_point_number.set("100");
    s.geo2.last_point_code.set("K1");
    char number[12], code[10];
    double y = 5, x = 6, h = 7.5;
    int32_t key = 0;
    answer("", 4); // the proposal 101
    answer("", 4); // the proposed code
    putpkt_(number, code, y, x, h, key);
    ASSERT_EQ(s.geo3.point_count, 1);
    EXPECT_EQ(s.ph3.point_number[0].trimmed(), "101");
    EXPECT_EQ(s.ph3.point_code[0].trimmed(), "K1");
    EXPECT_EQ(s.ph1.point_h[0], 7.5);
    EXPECT_EQ(s.geo2.last_point_number.trimmed(), "101");

    // Averaging with the one entry of that number: one entry at the means, heights too.
    s.geo3.point_count = 0;
    add_point("P5", 10, 20, 5);
    y = 12, x = 22, h = 7;
    answer("P5");
    answer("4");
    answer("", 4);
    putpkt_(number, code, y, x, h, key);
    ASSERT_EQ(s.geo3.point_count, 1);
    EXPECT_EQ(s.ph1.point_y[0], 11);
    EXPECT_EQ(s.ph1.point_x[0], 21);
    EXPECT_EQ(s.ph1.point_h[0], 6);
    EXPECT_EQ(h, 6);

    // A new number asked for and not given leaves the dialogue and stores nothing.
    answer("P5");
    answer("1");
    putpkt_(number, code, y, x, h, key);
    EXPECT_EQ(s.geo3.point_count, 1);

    // A full list.
    s.geo3.point_count = kPointListSize;
    answer("NEW");
    putpkt_(number, code, y, x, h, key);
    EXPECT_EQ(s.geo3.point_count, kPointListSize);
    EXPECT_EQ(log.errors.back().substr(0, 38), " Der er ikke plads til flere punkter !");
}

} // namespace
} // namespace kvp::modlib
