// Plot-frame templates: a small frame catalogue laid onto the print area, moved with it, and
// removed again under one deletion number.
#include "editor/procedures/plotframetemplate.h"

#include "editor/procedures/picturelist.h"

#include "editor/procedures/tests/drawingfixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace kvp::test {
namespace {

class PlotFrameTemplate : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        axes("NE");
        file = dir.filePath(QStringLiteral("ramme.pkt"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A frame 100 east by 50 north (northing first), its map window (PLR) inside, a title.
        f.write("6,1,R,0,0\r\n6,2,R,0,100\r\n6,3,R,50,100\r\n6,4,R,50,0\r\n"
                "6,5,PLR,10,10\r\n6,6,PLR,40,90\r\n10 T 5 5 0 100 1 titel\r\n");
        f.close();
        p.StandardFrame = false;
        p.ExportCentre = {1000, 2000};
        p.ExportHalfSize = {100, 50}; // 200 x 100 map units: twice the template
        recomputeCorners(p, 0);
        p.PlotBoxShown = true;
        // One point of the drawing itself.
        d.curPktnr = QStringLiteral("99");
        d.curPkode = QStringLiteral("K");
        d.curX = 5;
        d.curY = 5;
        punkttype* after = d.pointTail;
        newPoint(d, after);
    }
    QTemporaryDir dir;
    QString file;
    PrintState p;
};

TEST_F(PlotFrameTemplate, LaidOntoTheAreaMovedAndRemoved) {
    ASSERT_TRUE(loadPlotFrame(d, p, file, 0));
    EXPECT_TRUE(p.FrameTemplateLoaded);
    EXPECT_TRUE(p.TemplateWindow);
    // The window's part of the page: 10..90 of the 100 across, 10..40 of the 50 up.
    EXPECT_NEAR(p.TemplateXMin, 0.1, 1e-9);
    EXPECT_NEAR(p.TemplateXMax, 0.9, 1e-9);
    EXPECT_NEAR(p.TemplateYMin, 0.2, 1e-9);
    EXPECT_NEAR(p.TemplateYMax, 0.8, 1e-9);
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    int frame = 0;
    for (const punkttype* q = d.pointHead; q; q = q->next) {
        if (!q->plotramme) continue;
        ++frame;
        xmin = std::min(xmin, q->xp);
        xmax = std::max(xmax, q->xp);
        ymin = std::min(ymin, q->yp);
        ymax = std::max(ymax, q->yp);
    }
    EXPECT_EQ(frame, 6);
    EXPECT_NEAR(xmax - xmin, 200, 1e-9); // the template's extent is the area's
    EXPECT_NEAR(ymax - ymin, 100, 1e-9);
    ASSERT_TRUE(d.textHead);
    EXPECT_TRUE(d.textHead->plotramme);
    EXPECT_EQ(d.textHead->size, 200);
    EXPECT_EQ(d.pointCount, 7);

    offsetSelected(d, 10, -5);
    double movedXmin = 1e300;
    for (const punkttype* q = d.pointHead; q; q = q->next)
        if (q->plotramme) movedXmin = std::min(movedXmin, q->xp);
    EXPECT_NEAR(movedXmin - xmin, 10, 1e-9);
    EXPECT_DOUBLE_EQ(d.pointHead->xp, 5); // the drawing's own point stays

    // A second load while the window is active does nothing.
    EXPECT_FALSE(loadPlotFrame(d, p, file, 0));
    const int32_t generation = d.deleteGeneration;
    removePlotFrame(d, p);
    EXPECT_FALSE(p.FrameTemplateLoaded);
    EXPECT_FALSE(p.TemplateWindow);
    EXPECT_EQ(d.pointCount, 1);
    EXPECT_EQ(d.textCount, 0);
    for (const punkttype* q = d.pointHead; q; q = q->next)
        EXPECT_EQ(q->slettet, q->plotramme ? generation + 1 : 0);
}

TEST_F(PlotFrameTemplate, OnlyAnExistingFileForTheUserFrame) {
    EXPECT_FALSE(loadPlotFrame(d, p, dir.filePath(QStringLiteral("mangler.pkt")), 0));
    p.StandardFrame = true;
    EXPECT_FALSE(loadPlotFrame(d, p, file, 0));
    EXPECT_EQ(d.pointCount, 1);
}

// The picture list beside a template comes with it: its pictures are laid onto the area as the
// template's points are, and leave with the frame; a picture of the drawing itself stays.
TEST_F(PlotFrameTemplate, ThePicturesOfItsListComeAndGoWithIt) {
    fake.onOpenPicture = [](DrawingState& st, const QString& name) {
        const int32_t slot = allocatePictureSlot(st);
        if (slot == 0) return 2;
        st.pictures[std::size_t(slot)] = Picture_type{};
        st.pictures[std::size_t(slot)].FileName = name;
        st.pictures[std::size_t(slot)].Used = true;
        st.curPicture = slot;
        return 0;
    };
    const auto touch = [&](const char* name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    Picture_type& own = d.pictures[1];
    own.FileName = touch("kort.png");
    own.Used = true;
    own.Rect = own.RectOrig = view_type{-5, 5, 5, 15, 0};
    d.pictureCount = 1;
    // The template's logo: 20 across and 10 up, centred on a template point at east 50,
    // north 25 (internal axes: xp -50, yp 25). The list's name differs in case.
    QFile frame(file);
    ASSERT_TRUE(frame.open(QIODevice::Append));
    frame.write("6,7,LOGO,25,50\r\n");
    frame.close();
    Picture_type logo;
    logo.FileName = touch("logo.png");
    logo.Vis = true;
    logo.RectOrig = view_type{-60, 20, -40, 30, 0};
    QFile list(dir.filePath(QStringLiteral("RAMME.LIS")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write((pictureListLine(logo) + QStringLiteral("\r\n")).toUtf8());
    list.close();

    ASSERT_TRUE(loadPlotFrame(d, p, file, 0));
    const punkttype* centre = nullptr;
    for (const punkttype* q = d.pointHead; q; q = q->next)
        if (q->pkode.trimmed() == QLatin1String("LOGO")) centre = q;
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(d.pictureCount, 2);
    const Picture_type& placed = d.pictures[2];
    ASSERT_TRUE(placed.Used);
    EXPECT_TRUE(placed.plotramme);
    for (const view_type& r : {placed.Rect, placed.RectOrig}) {
        EXPECT_NEAR((r.xmin + r.xmax) / 2, centre->xp, 1e-9);
        EXPECT_NEAR((r.ymin + r.ymax) / 2, centre->yp, 1e-9);
        EXPECT_NEAR(r.xmax - r.xmin, 40, 1e-9); // twice the template, as the frame
        EXPECT_NEAR(r.ymax - r.ymin, 20, 1e-9);
    }
    EXPECT_FALSE(own.plotramme);
    EXPECT_DOUBLE_EQ(own.Rect.xmin, -5);

    offsetSelected(d, 10, -5);
    EXPECT_NEAR((placed.Rect.xmin + placed.Rect.xmax) / 2, centre->xp, 1e-9);
    EXPECT_DOUBLE_EQ(own.Rect.xmin, -5);

    removePlotFrame(d, p);
    EXPECT_FALSE(d.pictures[2].Used);
    EXPECT_TRUE(own.Used);
    EXPECT_EQ(usedPictureCount(d), 1);
}

} // namespace
} // namespace kvp::test
