// The network point table's sort and group exchange: the orders of the cases, fields moving
// with their entries, and counts past the table refused.
#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;
using Strings = std::vector<std::string>;

class PointArraysTest : public LibraryTest {
  protected:
    // Entries 1.. with these numbers; each carries its index in every other field.
    void fill(const Strings& numbers, int32_t first_group) {
        LibState& s = lib();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const double v = static_cast<double>(i + 1);
            s.ref2.ref_number[i].set(numbers[i]);
            s.ref2.ref_code[i].set("C" + numbers[i]);
            s.ref2.ref_origin[i].set("O" + numbers[i]);
            s.ref1.ref_y[i] = v;
            s.ref1.ref_x[i] = 10 * v;
            s.ref1.ref_h[i] = 100 * v;
            s.ph1.point_x[i] = -v;
            s.netr8.net_value_3[i] = 0.5 * v;
            s.neti1.move_to_end[i] = 0;
        }
        s.neti1.first_group_count = first_group;
        s.neti2.entry_count = static_cast<int32_t>(numbers.size());
    }
    Strings order(int32_t count) const {
        Strings out;
        for (int32_t i = 0; i < count; ++i)
            out.emplace_back(lib().ref2.ref_number[static_cast<std::size_t>(i)].trimmed());
        return out;
    }
    // Every field still belongs to its number.
    void expect_entries_whole(int32_t count) const {
        const LibState& s = lib();
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            const std::string n(s.ref2.ref_number[i].trimmed());
            EXPECT_EQ(s.ref2.ref_code[i].trimmed(), "C" + n);
            EXPECT_EQ(s.ref2.ref_origin[i].trimmed(), "O" + n);
            EXPECT_EQ(s.ref1.ref_x[i], 10 * s.ref1.ref_y[i]);
            EXPECT_EQ(s.ref1.ref_h[i], 100 * s.ref1.ref_y[i]);
            EXPECT_EQ(s.ph1.point_x[i], -s.ref1.ref_y[i]);
            EXPECT_EQ(s.netr8.net_value_3[i], 0.5 * s.ref1.ref_y[i]);
        }
    }
    int32_t unused = 0;
};

TEST_F(PointArraysTest, SortCases) {
    struct Case {
        Strings numbers;
        int32_t first_group;
        Strings sorted;
    };
    const std::vector<Case> cases = {
        {{"10", "9", "100", "2A", "1"}, 5, {"1", "9", "10", "2A", "100"}},
        {{"B", "", "A"}, 3, {"", "A", "B"}}, // a blank number has length 1 and sorts first
        // N = 0 sorts only the second group; M = N only the first; no entry changes group.
        {{"Z", "B", "A"}, 0, {"A", "B", "Z"}},
        {{"Z", "B", "Y", "A"}, 2, {"B", "Z", "A", "Y"}},
    };
    for (const Case& c : cases) {
        fill(c.numbers, c.first_group);
        sortp_(unused);
        EXPECT_EQ(order(static_cast<int32_t>(c.numbers.size())), c.sorted);
        expect_entries_whole(static_cast<int32_t>(c.numbers.size()));
    }
    EXPECT_EQ(lib().neti1.number_length[0], 1);
}

TEST_F(PointArraysTest, FlaggedEntriesGoToTheEndOfTheFirstGroup) {
    fill({"A", "B", "C", "D", "E"}, 4);
    lib().neti1.move_to_end[0] = 1;
    lib().neti1.move_to_end[2] = 1;
    sortp_(unused);
    EXPECT_EQ(order(5), (Strings{"B", "D", "A", "C", "E"}));
    EXPECT_EQ(lib().neti1.move_to_end[2], 2);
    EXPECT_EQ(lib().neti1.move_to_end[3], 2);
    EXPECT_EQ(lib().neti2.first_group_kept, 2);
    expect_entries_whole(5);
}

TEST_F(PointArraysTest, ExchangeGroupsAndCopy) {
    fill({"P1", "P2", "Q1", "Q2", "Q3"}, 2);
    int32_t a = 2, b = 3;
    ofasny_(a, b);
    EXPECT_EQ(order(5), (Strings{"Q1", "Q2", "Q3", "P1", "P2"}));
    expect_entries_whole(5);
    a = 0;
    ofasny_(a, b);
    EXPECT_EQ(order(5), (Strings{"Q1", "Q2", "Q3", "P1", "P2"}));
    int32_t to = 2, from = 2;
    movpkt_(to, from, unused);
    to = 5;
    from = 1;
    movpkt_(to, from, unused);
    EXPECT_EQ(order(5), (Strings{"Q1", "Q2", "Q3", "P1", "Q1"}));
    expect_entries_whole(5);
}

TEST_F(PointArraysTest, CountsPastTheTableAreRefused) {
    fill({"B", "A"}, 2);
    lib().neti2.entry_count = 5000; // no room for the scratch slot
    sortp_(unused);
    lib().neti2.entry_count = 2;
    lib().neti1.first_group_count = 3; // more than in use
    sortp_(unused);
    EXPECT_EQ(order(2), (Strings{"B", "A"}));
    int32_t a = 4000, b = 1001;
    ofasny_(a, b);
    EXPECT_EQ(order(2), (Strings{"B", "A"}));
    EXPECT_EQ(log.errors.size(), 3u);
    lib().neti1.first_group_count = 2;
    lib().neti2.entry_count = 4999; // the largest that fits
    sortp_(unused);
    EXPECT_EQ(log.errors.size(), 3u);
}

} // namespace
} // namespace kvp::modlib
