// The catalogue sort: the five orders, the lines around the points, and the numeric order
// checked against GNU sort's general numeric order.
#include "shell/core/cataloguesort.h"

#include "common/data/suitestate.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Point("12", "30", 1, 2) gives " 6 12 30 1.000 2.000 10.000". The last number is the same for all
// points, so it cannot decide an order.
QString Point(const char* number, const char* code, double y, double x) {
    return QStringLiteral(" 6 %1 %2 %3 %4 10.000")
        .arg(QString::fromLatin1(number), QString::fromLatin1(code))
        .arg(y, 0, 'f', 3)
        .arg(x, 0, 'f', 3);
}

// The point numbers of the point lines, in order.
QStringList Numbers(const QStringList& lines) {
    QStringList out;
    // With empty parts skipped, the leading blank adds no field: "6" is at 0 and the point number
    // at 1.
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral(" 6 "))) out << l.split(u' ', Qt::SkipEmptyParts).value(1);
    return out;
}

class CatalogueSortTest : public testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
};

TEST_F(CatalogueSortTest, EachMethodOrdersThePointsStably) {
    // A7 and B have no numeric value and stay in input order behind the numbers. The normal number
    // order puts the shorter ones first: "3" and "B", then "12" and "A7", then "1.5". The
    // coordinate order takes y, then x: "1.5" at (3, 1) comes before "3" at (3, 2).
    const QStringList in = {Point("A7", "100", 5, 1), Point("12", "2.1", 1, 9),    Point("3", "-", 3, 2),
                            Point("12", "30", 1, 2),  Point("1.5", "100.2", 3, 1), Point("B", "1000", 9, 9)};
    const struct {
        CatalogueSortMethod method;
        QStringList numbers;
    } cases[] = {
        {CatalogueSortMethod::NumberNumeric, {"1.5", "3", "12", "12", "A7", "B"}},
        {CatalogueSortMethod::NumberNormal, {"3", "B", "12", "12", "A7", "1.5"}},
        // Code system 3, key second digit and base: "100.2" -> " 100", "2.1" -> " 2",
        // "100" -> "0100", "1000" -> "01000", "30" -> "030"; "-" last.
        {CatalogueSortMethod::CodeSystem, {"1.5", "12", "A7", "B", "12", "3"}},
        {CatalogueSortMethod::CodeNormal, {"3", "12", "12", "A7", "1.5", "B"}},
        {CatalogueSortMethod::Coordinates, {"12", "12", "1.5", "3", "A7", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.method));
        const QStringList out = SortCatalogueLines(in, c.method);
        EXPECT_EQ(out.size(), in.size());
        EXPECT_EQ(Numbers(out), c.numbers);
    }
    // Equal numbers keep their input order: the point with code "2.1" stays first.
    const QStringList numeric = SortCatalogueLines(in, CatalogueSortMethod::NumberNumeric);
    // The number lists above show "12" twice and cannot tell the two apart, so whole lines are
    // compared here.
    EXPECT_EQ(numeric[2], in[1]);
    EXPECT_EQ(numeric[3], in[3]);
}

TEST_F(CatalogueSortTest, InfoLinesStayWithTheirPointAndTextsFollowThePoints) {
    const QStringList in = {
        QStringLiteral(" 8 Header"),
        QStringLiteral(" 8 info om 20"),
        Point("20", "100", 1, 1),
        QStringLiteral(" 8 info om 10 a"),
        QStringLiteral(" 8 info om 10 b"),
        Point("10", "100", 2, 2),
        QStringLiteral(" 8 info om teksten"),
        QStringLiteral("10 900 5.000 5.000 0.0000 100 1 En tekst"),
        QStringLiteral(" 6 15 100 ikke koordinater"),
        Point("5", "100", 3, 3),
        QStringLiteral(" 8 sidste linie"),
    };
    // The lines ahead of the first point stay on top, " 8 info om 20" among them, though 20 itself
    // moves behind 5 and 10. The two info lines of 10 travel with it, and the text record follows
    // the points together with its own info line.
    const QStringList expected = {
        QStringLiteral(" 8 Header"),
        QStringLiteral(" 8 info om 20"),
        // The unreadable point line goes with the record after it.
        QStringLiteral(" 6 15 100 ikke koordinater"),
        Point("5", "100", 3, 3),
        QStringLiteral(" 8 info om 10 a"),
        QStringLiteral(" 8 info om 10 b"),
        Point("10", "100", 2, 2),
        Point("20", "100", 1, 1),
        QStringLiteral(" 8 info om teksten"),
        QStringLiteral("10 900 5.000 5.000 0.0000 100 1 En tekst"),
        QStringLiteral(" 8 sidste linie"),
    };
    EXPECT_EQ(SortCatalogueLines(in, CatalogueSortMethod::NumberNumeric), expected);
}

TEST_F(CatalogueSortTest, CatalogueWithoutPointsComesBackWhole) {
    // The empty last line must come back too, as the whole list is compared.
    const QStringList in = {QStringLiteral(" 8 Header"), QStringLiteral("10 900 5 5 0 100 1 tekst"),
                            QString()};
    EXPECT_EQ(SortCatalogueLines(in, CatalogueSortMethod::Coordinates), in);
    EXPECT_TRUE(SortCatalogueLines({}, CatalogueSortMethod::NumberNormal).isEmpty());
}

TEST_F(CatalogueSortTest, NumericOrderAgreesWithGnuSortGeneralNumeric) {
    // "20" and "20.0", like "007" and "7", are equal in value, so the result also depends on ties
    // keeping their input order.
    const QStringList numbers = {"100",  "20",      "3.5",  "-4", "007", "7",
                                 "0.25", "1000000", "20.0", "12", "-0.5"};
    QStringList in;
    for (const QString& n : numbers)
        in << Point(n.toLatin1().constData(), "100", 1, 1);
    QProcess sort;
    // -s keeps ties in input order, as the catalogue sort does; without it sort would decide
    // between "007" and "7" by comparing the lines themselves.
    sort.start(QStringLiteral("sort"), {QStringLiteral("-s"), QStringLiteral("-g")});
    ASSERT_TRUE(sort.waitForStarted());
    sort.write((numbers.join(u'\n') + u'\n').toLatin1());
    // sort gives its output after the end of its input, so the channel must be closed before the
    // wait.
    sort.closeWriteChannel();
    ASSERT_TRUE(sort.waitForFinished());
    const QStringList gnu =
        QString::fromLatin1(sort.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(Numbers(SortCatalogueLines(in, CatalogueSortMethod::NumberNumeric)), gnu);
    // Text that is not a number as a whole gets this key and so sorts after smaller numbers; "1 2"
    // is not read as 1.
    EXPECT_EQ(NumericPointKey(QStringLiteral("A7")), 999999999.0);
    EXPECT_EQ(NumericPointKey(QStringLiteral("1 2")), 999999999.0);
}

} // namespace
