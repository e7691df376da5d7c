/*
 * Checks the plot data, a catalogue text made from the drawing's visible texts and points. Each
 * test builds the same small drawing and turns it into lines for a scope, either everything
 * visible or only the selection. The lines are compared literally, parsed back by the catalogue
 * reader, or written to a file. Positions are stored with x negative towards the east and are
 * turned into the axis order in force on the way out, so axes() has to be called before lines with
 * fixed coordinates are compared.
 */
#include "drawingfixture.h"

#include "common/data/cataloguelines.h"
#include "editor/procedures/plotdata.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

class PlotDataTest : public DrawingTest {
  protected:
    // A drawing of a text, a point with and one without height, a hidden point, a deleted
    // point and an orthogonal point; the second point and the text selected.
    void build() {
        // The trailing blanks must be gone in the output line.
        txt_type* t = text("Skel  ", "410", -575000.25, 6200000.5);
        t->rot = 180;
        t->size = 250;
        t->just = 3;
        t->selected = true;
        punkttype* a = point("17", "100.1", -575010.125, 6200010.5, 12.345);
        a->oprind = QStringLiteral("GPS");
        punkttype* b = point("18", "100.9", -575020, 6200020);
        b->oprind = QStringLiteral("-");
        b->selected = true;
        point("19", "100", -1, 1)->vis = false;
        point("20", "100", -2, 2)->slettet = 1;
        punkttype* o = point("21", "100", 3, 4); // 3 right of the line 17-18, 4 along it
        o->orto = true;
        // The relation names its base points by number, so the position of 21 can be computed only
        // while 17 and 18 are found.
        addOrthoRelation(d, *o, *a, *b);
    }
};

// Of six objects four remain, as the hidden and the deleted point drop out. Code 10 starts a text
// and 6 a point; an undefined height is written as dashes, and the orthogonal point gets "-" for
// its number.
TEST_F(PlotDataTest, LinesInTheCatalogueLayout) {
    axes("NE");
    build();
    const QStringList lines = plotDataLines(d, plotAllVisible);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "10        410  6200000.500   575000.250 180   250  3 Skel");
    EXPECT_EQ(lines[1], " 6 17           100.1       6200010.500    575010.125        12.345 GPS       ");
    EXPECT_EQ(lines[2], " 6 18           100.9       6200020.000    575020.000  ------------ -         ");
    EXPECT_TRUE(lines[3].startsWith(" 6 -            100       "));
}

// The plot program reads the file as a catalogue: every position comes back where it was, in
// each axis order, and the orthogonal point at its computed place.
TEST_F(PlotDataTest, ReadsBackAsACatalogue) {
    for (const char* order : {"NE", "EN", "NW"}) {
        // build() adds to the drawing, so without a reset the objects of the previous round would
        // be counted too.
        resetDrawing();
        axes(order);
        build();
        double ox = 0, oy = 0;
        ASSERT_TRUE(getOrthoPoint(d, QStringLiteral("21"), 3, 4, ox, oy));
        // The view passed to the parser points into these bytes, so they need a name that outlives
        // the call.
        const QByteArray bytes = platform::joinTextLines(plotDataLines(d, plotAllVisible));
        CatalogueLists back;
        CatalogueParseState state;
        ParseCatalogueText(std::string_view(bytes.constData(), std::size_t(bytes.size())), false, back,
                           state);
        ASSERT_EQ(back.pointCount, 3) << order;
        ASSERT_EQ(back.textCount, 1) << order;
        EXPECT_NEAR(back.textHead->xp, -575000.25, 1e-6) << order;
        EXPECT_NEAR(back.textHead->yp, 6200000.5, 1e-6) << order;
        EXPECT_EQ(back.textHead->txt, "Skel");
        // Points come back in drawing order: 17, 18, then the orthogonal point.
        const punkttype* p = back.pointHead;
        EXPECT_NEAR(p->xp, -575010.125, 1e-6) << order;
        EXPECT_NEAR(p->yp, 6200010.5, 1e-6) << order;
        EXPECT_NEAR(p->zp, 12.345, 1e-6) << order;
        EXPECT_TRUE(IsUndef(p->next->zp));
        const punkttype* o = p->next->next;
        EXPECT_EQ(o->pktnr, "-");
        // The file has three decimals. The computed position is rounded by them, unlike the other
        // coordinates, which fit exactly.
        EXPECT_NEAR(o->xp, ox, 1e-3) << order;
        EXPECT_NEAR(o->yp, oy, 1e-3) << order;
    }
}

TEST_F(PlotDataTest, SelectedScopeAndOrthogonalPointWithoutPosition) {
    build();
    d.pointTail->orto = true;
    // With a base point that does not exist the position cannot be computed.
    d.ortoHead->pnr1 = QStringLiteral("gone");
    const QStringList lines = plotDataLines(d, plotSelectedVisible);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("10 "));
    EXPECT_TRUE(lines[1].startsWith(" 6 18 "));
    // The text and points 17 and 18 remain.
    EXPECT_EQ(plotDataLines(d, plotAllVisible).size(), 3); // the orthogonal point is left out
}

TEST_F(PlotDataTest, WritesTheFileWholeOrReportsTheFailure) {
    build();
    QTemporaryDir dir;
    const QString file = dir.filePath(plotDataFileName);
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Far longer than the new content and of a letter that does not occur in it, so any remainder
    // of the old file would show.
    old.write(QByteArray(5000, 'x'));
    old.close();
    ASSERT_TRUE(writePlotData(d, file, plotSelectedVisible));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // Two selected objects give two lines, the last one ended by CR LF as well.
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains('x'));
    EXPECT_TRUE(fake.errors.isEmpty());

    // The folder does not exist, so the file cannot be opened.
    const QString bad = dir.filePath(QStringLiteral("missing/") + plotDataFileName);
    EXPECT_FALSE(writePlotData(d, bad, plotAllVisible));
    EXPECT_EQ(fake.errors, QStringList{"Fejl ved filen: " + bad});
}

} // namespace
} // namespace kvp::test
