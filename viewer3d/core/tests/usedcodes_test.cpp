// The used-code sort agrees with a standard sort on many random tables and keeps each code's
// switches with it; point numbers join by the point-number mode; placed points count.
#include "viewer3d/core/usedcodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace kvp;
using namespace kvp::viewer3d;

TEST(QuickSortUsedCodes, AgreesWithAStandardSort) {
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        const int n = int(random() % 40) + 1;
        std::vector<UsedCode> codes;
        for (int i = 0; i < n; ++i) {
            // Few distinct codes, so equal codes are common.
            const QString code = QString::number(random() % 12 * 7) + (random() % 3 ? QString() : QStringLiteral("A"));
            codes.push_back({code, i % 2 == 0, i % 3 == 0, i});
        }
        std::vector<UsedCode> expected = codes;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const UsedCode& a, const UsedCode& b) { return QString::compare(a.code, b.code) < 0; });
        QuickSortUsedCodes(codes, 0, n - 1);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(codes[std::size_t(i)].code, expected[std::size_t(i)].code) << round << " " << i;
            // The switches stay with their code.
            EXPECT_EQ(codes[std::size_t(i)].vis, codes[std::size_t(i)].codeIdx % 2 == 0);
        }
    }
    // Part of a table, and ranges out of bounds left alone.
    std::vector<UsedCode> codes = {{QStringLiteral("C")}, {QStringLiteral("B")}, {QStringLiteral("A")}, {QStringLiteral("0")}};
    QuickSortUsedCodes(codes, 0, 2);
    EXPECT_EQ(codes[0].code + codes[1].code + codes[2].code + codes[3].code, u"ABC0");
    QuickSortUsedCodes(codes, 0, 9);
    EXPECT_EQ(codes[3].code, u"0");
}

TEST(JoinCodeDigit, ByPointNumberMode) {
    SuiteTables s;
    const std::vector<std::pair<int, QString>> cases = {{1, "12345"}, {2, "12345"}, {3, "12.345"}, {4, ""}, {0, ""}};
    for (const auto& [mode, joined] : cases) {
        s.codeSystemType = mode;
        EXPECT_EQ(JoinCodeDigit(QStringLiteral("12"), QStringLiteral("345"), s), joined) << mode;
    }
}

TEST(PlacedPoints, AddedAndCounted) {
    PlacedPoints p;
    AddPlacedPoint(p, 1, 2, 3);
    AddPlacedPoint(p, 4, 5, 6);
    EXPECT_EQ(p.count, 2);
    EXPECT_EQ(p.z.back(), 6);
    p.clear();
    EXPECT_EQ(p.count, 0);
    EXPECT_TRUE(p.x.empty());
}
