// The paged result listing: page breaks by the page-header setting, the width-72 indent, and
// the column builders' fields.
#include "shell/geodesy/resultlisting.h"

#include "common/data/suitestate.h"
#include "common/data/undef.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kvp::geodesy {
namespace {

int Count(const QStringList& lines, const QString& part) {
    int n = 0;
    for (const QString& l : lines)
        n += l.contains(part);
    return n;
}

TEST(ResultListing, PageHeadersFollowTheSetting) {
    const struct {
        const char* headers;
        int pages; // page headers written for 100 lines of a 63-line page, one forced break
    } cases[] = {{"JA", 3}, {"S1", 1}, {"NEJ", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers);
        resetSuite();
        suite().tovrPar[35].value = QString::fromLatin1(c.headers);
        ResultListing L;
        L.title = QStringLiteral("Polær detailmåling");
        L.Start(false);
        for (int i = 0; i < 100; ++i)
            L.Line(QStringLiteral(" linje %1").arg(i), i == 10, L.pageLength());
        EXPECT_EQ(Count(L.lines(), QStringLiteral("Polær detailmåling (2026.06.01)")), c.pages);
        EXPECT_EQ(Count(L.lines(), QStringLiteral(" Koordinatsystem : ")), c.pages > 0 ? 1 : 0);
        EXPECT_EQ(L.lines().last(), QStringLiteral(" linje 99"));
    }
}

TEST(ResultListing, ColumnsAndFormats) {
    resetSuite();
    suite().tovrPar[9].value = QStringLiteral("72");
    suite().tovrPar[35].value = QStringLiteral("NEJ");
    ResultListing L;
    L.Start(false);
    L.Line(L.CoordLine(QStringLiteral("123456789012345"), QStringLiteral("K"), 10.5, undefReal, 3));
    // Number cut to 12 at column 4, code at 17, the undefined second coordinate as 12 blanks.
    const QString indent(7, u' ');
    EXPECT_EQ(L.lines().at(0).toStdString(),
              (indent + "   123456789012 K" + QString(16, u' ') + "10.500" + QString(23, u' ') + "3.000")
                  .toStdString());
    suite().tovrPar[42].value = QStringLiteral("JA");
    L.Start(true);
    L.Line(L.CoordLine(QStringLiteral("123456789012345"), QStringLiteral("K"), 1, 2, 3));
    EXPECT_EQ(L.lines().at(1).left(36).toStdString(), "          123456789012345          K");
    QTemporaryDir dir;
    EXPECT_TRUE(L.Save(dir.filePath("res.res")));
    EXPECT_FALSE(L.started());
}

} // namespace
} // namespace kvp::geodesy
