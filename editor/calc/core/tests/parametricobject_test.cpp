// Parametric objects: the grid walk by type, the parameter file's round trip, and the
// evaluator's reports.
#include "editor/calc/core/calcexpress.h"
#include "editor/calc/core/parametricobject.h"

#include "editor/procedures/tests/drawingfixture.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace kvp {
namespace {

// Fixture for the grid tests. The base SetUp runs first, so the active code set here is written on
// top of whatever the base prepares.
class Parametric : public test::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        d.activeCode = QStringLiteral("7000");
    }
    // Builds settings where u and v each take 0, 0.5 and 1, so the walk has 3 x 3 = 9 grid
    // positions. With z = u*v the far corner (1, 1) is raised by 1, which lets a test see that all
    // three expressions are evaluated.
    static ParametricSettings unitGrid(ParametricType type) {
        ParametricSettings s;
        s.xExpr = QStringLiteral("u");
        s.yExpr = QStringLiteral("v");
        s.zExpr = QStringLiteral("u*v");
        s.mins = {QStringLiteral("0"), QStringLiteral("0")};
        s.maxs = {QStringLiteral("1"), QStringLiteral("1")};
        s.deltas = {QStringLiteral("0.5"), QStringLiteral("0.5")};
        s.type = type;
        return s;
    }
    // Joins the gkod of the points in list order. While each gkod is a single digit, the string
    // length equals the number of points, so one comparison checks both count and sequence.
    QString digits() const {
        QString out;
        for (const punkttype* p = d.pointHead; p; p = p->next)
            out += QString::number(p->gkod);
        return out;
    }
};

TEST_F(Parametric, GridByType) {
    struct Case {
        ParametricType type;
        const char* digits;
    };
    // The nine grid positions give nine points for Points and for Line, where the last point
    // carries 9 instead of 1. Surface makes a closed five-point object, 11118, at each position,
    // including those at the maximum, so 9 x 5 = 45 digits.
    const Case cases[] = {
        {ParametricType::Points, "000000000"},
        {ParametricType::Line, "111111119"},
        {ParametricType::Surface, "111181111811118111181111811118111181111811118"},
    };
    for (const Case& c : cases) {
        resetDrawing();
        d.activeCode = QStringLiteral("7000");
        const ParametricOutcome r = addParametricObject(d, unitGrid(c.type), 100, 200, 10);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(digits(), QString::fromLatin1(c.digits));
        EXPECT_EQ(r.added, int(std::strlen(c.digits)));
    }
    // The line's last point is (u, v) = (1, 1), placed from the origin given.
    const punkttype* last = d.pointTail;
    // The drawing is not reset here, so this line is appended after the last surface. Its final
    // point has u = v = 1, giving x = 100 + 1, y = 200 + 1 and z = 10 + 1*1. The final comparison
    // with the old tail proves that these values come from a new point.
    addParametricObject(d, unitGrid(ParametricType::Line), 100, 200, 10);
    EXPECT_DOUBLE_EQ(d.pointTail->xp, 101);
    EXPECT_DOUBLE_EQ(d.pointTail->yp, 201);
    EXPECT_DOUBLE_EQ(d.pointTail->zp, 11);
    EXPECT_NE(d.pointTail, last);
}

TEST_F(Parametric, DefaultSurfaceStartsAtHalfAndTakesEveryStepUpToMax) {
    const ParametricOutcome r = addParametricObject(d, ParametricSettings{}, 0, 0, 0);
    // This has to stop the test on failure, because a refused call adds no points and pointHead
    // would then be null in the lines below.
    ASSERT_TRUE(r.error.isEmpty());
    EXPECT_NEAR(d.pointHead->xp, 0.5, 1e-12);
    EXPECT_NEAR(d.pointHead->yp, 0, 1e-12);
    EXPECT_NEAR(d.pointHead->zp, 0, 1e-12);
    // u and v each take 0, 0.314, ..., 6.28 (21 values; the walk is held in extended precision).
    EXPECT_EQ(r.added, 21 * 21 * 5);
}

TEST_F(Parametric, RefusalsAddNothing) {
    // Each change is a lambda without captures, so it converts to a plain function pointer. An
    // empty errorStart matches any text, which leaves such a case with the check that some message
    // was given.
    struct Case {
        const char* what;
        void (*change)(ParametricSettings&);
        const char* errorStart;
    };
    const Case cases[] = {
        {"three variables", [](ParametricSettings& s) { s.vars << QStringLiteral("w"); }, "Fejl."},
        {"zero delta", [](ParametricSettings& s) { s.deltas[1] = QStringLiteral("0"); }, "Variabel delta"},
        {"negative delta", [](ParametricSettings& s) { s.deltas[0] = QStringLiteral("-0.1"); },
         "Variabel delta"},
        {"min not a number", [](ParametricSettings& s) { s.mins[0] = QStringLiteral("x1"); }, "'x1'"},
        {"unknown name", [](ParametricSettings& s) { s.zExpr = QStringLiteral("w * 2"); }, ""},
        {"syntax", [](ParametricSettings& s) { s.xExpr = QStringLiteral("(u +"); }, ""},
        {"grid too large",
         [](ParametricSettings& s) {
             // With a range of 1 in both variables this asks for about a million steps each, or
             // some 10^12 points, so the size has to be refused before the walk begins to add
             // points.
             s.deltas = {QStringLiteral("1e-6"), QStringLiteral("1e-6")};
         },
         "For mange"},
    };
    for (const Case& c : cases) {
        // A fresh copy of valid settings is altered in one respect, so the refusal can be traced
        // to that change. The drawing is not reset between cases: a case that left points behind
        // would also make the later pointHead checks fail.
        ParametricSettings s = unitGrid(ParametricType::Points);
        c.change(s);
        const ParametricOutcome r = addParametricObject(d, s, 0, 0, 0);
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.errorStart)))
            << c.what << ": " << r.error.toStdString();
        EXPECT_EQ(r.added, 0) << c.what;
        EXPECT_EQ(d.pointHead, nullptr) << c.what;
    }
}

TEST_F(Parametric, ParameterFileRoundTrip) {
    ParametricSettings s = unitGrid(ParametricType::Line);
    // The Danish letters make the round trip depend on the text encoding: if writing and reading
    // disagreed, back.lines would differ from lines.
    s.description = QStringLiteral("Skrå flade æøå");
    const QStringList lines = parametricFileLines(s);
    // Asserted rather than expected, because the fixed indexes up to 12 below need all 13 lines.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[4], QStringLiteral("u"));
    EXPECT_EQ(lines[12], QStringLiteral("1"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flade.frm"));
    ASSERT_EQ(platform::writeTextFile(path, lines), platform::FileError::None);
    const platform::ReadLinesResult back = platform::readTextFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.lines, lines);
    const std::optional<ParametricSettings> read = parametricFromLines(back.lines);
    ASSERT_TRUE(read);
    // The settings are compared through their written form, so a field that parametricFileLines
    // leaves out would not be noticed here.
    EXPECT_EQ(parametricFileLines(*read), lines);

    QString error;
    // Dropping the thirteenth line removes the type, and the reader must refuse the short list
    // instead of falling back to a default.
    EXPECT_FALSE(parametricFromLines(lines.mid(0, 12), &error));
    EXPECT_FALSE(error.isEmpty());
    QStringList badType = lines;
    // The last line holds the type as a number, 1 for Line, so a word in its place is refused. The
    // error text is still filled from the call above, which is why the return value alone is
    // checked.
    badType[12] = QStringLiteral("Flade");
    EXPECT_FALSE(parametricFromLines(badType, &error));
}

TEST(CalcExpressTest, VariablesByNameAndErrorsReported) {
    CalcExpress e;
    e.setFormula(QStringLiteral("2*alpha + sqrt(beta) - sin(_pi/2)"));
    e.setVariables({QStringLiteral("alpha"), QStringLiteral("beta")});
    // Values are matched to the variables by position: alpha = 3 and beta = 16 give 2*3 + 4 - 1 =
    // 9. The second set, -1 and 4, gives -2 + 2 - 1 = -1 without setting the formula again.
    const double values[] = {3, 16};
    EXPECT_DOUBLE_EQ(e.calculate(values).value(), 9);
    const double more[] = {-1, 4};
    EXPECT_DOUBLE_EQ(e.calculate(more).value(), -1);
    QString error;
    e.setFormula(QStringLiteral("gamma + 1"));
    EXPECT_FALSE(e.calculate(values, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("gamma"))) << error.toStdString();
    // The variable names survive a change of formula, so alpha is still the first value. A
    // successful calculation must also clear the message left by the unknown name gamma.
    e.setFormula(QStringLiteral("alpha"));
    EXPECT_DOUBLE_EQ(e.calculate(values, &error).value(), 3);
    EXPECT_TRUE(error.isEmpty());
    // Two variables are declared, so a single value is refused even though the formula uses just
    // the first of them.
    const double one[] = {1};
    EXPECT_FALSE(e.calculate(one, &error));
}

} // namespace
} // namespace kvp
