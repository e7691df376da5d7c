// The photo import window and the photo viewer, offscreen: photos chosen, read in as points,
// their metadata and preview (turned for "Rotate 90"), the marker, the large view, and photo
// list files kept and fetched.
#include "editor/dialogs/photoimportdialog.h"
#include "editor/dialogs/photoviewwindow.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/tests/phototestfiles.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// Static initialisation registers the environment before main runs the tests; GoogleTest then owns
// the object, so nothing here may delete it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Each test gets a new fixture, with its own folder of three photos and a scripted presenter in
// place of real dialogs. Photo a has a position and a quarter turn, b has no tags, and c has a
// position and normal orientation.
class PhotoWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so
        // TearDown must not rely on the photos.
        if (!test::photoToolsPresent()) GTEST_SKIP() << "exiftool or cs2cs is not installed";
        resetSuite();
        resetDrawing();
        // The expected coordinates come from utm32OfCs2cs, so the suite has to be set to the same
        // zone.
        suite().coordSystem = QStringLiteral("UTM");
        suite().utmZone = QStringLiteral("32");
        ASSERT_TRUE(dir.isValid());
        a = dir.filePath(QStringLiteral("a.jpg")), b = dir.filePath(QStringLiteral("b.jpg")),
        c = dir.filePath(QStringLiteral("c.jpg"));
        for (const QString& f : {a, b, c}) ASSERT_TRUE(test::writeTestPhoto(f, 40, 20));
        // The "#" makes exiftool take the number itself: 6 is the EXIF code for a clockwise
        // quarter turn, 1 for an upright picture.
        ASSERT_TRUE(test::tagPhoto(a, test::gpsTags(56.1572, 10.2107, 31.25) << QStringLiteral("-Orientation#=6")
                                                                                << QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09")));
        // This longitude lies more than ten degrees west of zone 32's central meridian (9° E), so
        // the easting is negative and the import's sign handling is tested too.
        ASSERT_TRUE(test::tagPhoto(c, test::gpsTags(55.6761, -1.5683, 4.5) << QStringLiteral("-Orientation#=1")));
    }
    void TearDown() override { resetDrawing(); }
    QStringList metadata(const TFotoImportF& w) const {
        QStringList out;
        for (int i = 0; i < w.ListBox2->count(); ++i) out << w.ListBox2->item(i)->text();
        return out;
    }
    void select(TFotoImportF& w, int row) {
        w.ListBox1->setCurrentRow(row);
        w.showSelected();
    }
    QTemporaryDir dir;
    QString a, b, c;
    platform::ScriptedPresenter presenter;
    // Declared after the presenter it refers to, so it is destroyed first.
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(PhotoWindows, ChosenPhotosAreReadInAsTwoPoints) {
    TImage32ViewF viewer;
    TFotoImportF w(&viewer);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Foto Import"));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("PIC"));
    // The answer is queued before the click, because click() runs the handler at once.
    presenter.answerFiles(platform::FileChoice{{a, b, c}, 1});
    w.OpenButton->click();
    ASSERT_EQ(w.files(), (QStringList{a, b, c}));
    EXPECT_EQ(presenter.lastFileRequest()->caption, QStringLiteral("Åbn Foto(s)"));
    w.IndlsButton->click();
    DrawingState& d = drawing();
    ASSERT_EQ(d.pointCount, 2);
    // Points carry the photo's place in the list, counted from 0: b gives no point, yet c keeps
    // number 2.
    EXPECT_EQ(d.pointHead->oprind.trimmed(), QStringLiteral("0"));
    EXPECT_EQ(d.pointTail->oprind.trimmed(), QStringLiteral("2"));
    const QPointF utm = test::utm32OfCs2cs(55.6761, -1.5683);
    // xp holds the easting with its sign reversed.
    EXPECT_NEAR(-d.pointTail->xp, utm.x(), 0.01);
    EXPECT_NEAR(d.pointTail->yp, utm.y(), 0.01);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().last().text, QStringLiteral("Indlæsning afsluttet..."));
}

TEST_F(PhotoWindows, MetadataPreviewMarkerAndViewer) {
    TImage32ViewF viewer;
    TFotoImportF w(&viewer);
    QStringList markers;
    QPointF markedAt;
    w.showMarker = [&](double x, double y, const QString& hint) {
        markers << hint;
        markedAt = QPointF(x, y);
    };
    int hidden = 0;
    w.hideMarker = [&] { ++hidden; };
    w.ListBox1->addItems({a, b, c, dir.filePath(QStringLiteral("gone.jpg"))});

    select(w, 1);
    EXPECT_EQ(metadata(w), QStringList{QStringLiteral("Ingen Exif metadata")});
    EXPECT_EQ(w.preview.size(), QSize(40, 20));
    select(w, 0); // "Rotate 90": the preview turned
    const QStringList m = metadata(w);
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m[0], QStringLiteral("2024:05:06 07:08:09"));
    EXPECT_NEAR(m[2].toDouble(), test::utm32OfCs2cs(56.1572, 10.2107).x(), 0.01);
    EXPECT_EQ(m[3].toDouble(), 31.25);
    EXPECT_EQ(m[4], QStringLiteral("Rotate 90"));
    EXPECT_EQ(w.preview.size(), QSize(20, 40));
    // The black quarter was on the left: after a clockwise turn it is at the top.
    EXPECT_LT(QColor(w.preview.pixel(10, 2)).lightness(), 60);
    // The turn takes stored column x to row x, so row 37 shows column 37, outside the black
    // quarter. JPEG is lossy, hence limits instead of exact colours.
    EXPECT_GT(QColor(w.preview.pixel(10, 37)).lightness(), 100);
    // One entry in all: b, without a position, set no marker.
    EXPECT_EQ(markers, QStringList{QStringLiteral("a.jpg")});
    const QPointF utm = test::utm32OfCs2cs(56.1572, 10.2107);
    EXPECT_NEAR(-markedAt.x(), utm.x(), 0.01);
    EXPECT_NEAR(markedAt.y(), utm.y(), 0.01);
    select(w, 2); // "Normal": as stored
    EXPECT_EQ(w.preview.size(), QSize(40, 20));

    select(w, 0);
    w.showInViewer();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), a);
    EXPECT_EQ(viewer.photo.size(), QSize(20, 40));

    // A missing file: the error, the preview as it was.
    presenter.clear();
    select(w, 3);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().last().text, QStringLiteral("Filen findes ikke"));
    // Still a's turned size; an unturned photo would give 40 x 20.
    EXPECT_EQ(w.preview.size(), QSize(20, 40));
    viewer.close();
    w.LukButton->click();
    // Counted over the whole test, so neither a new selection nor the missing file hid the marker.
    EXPECT_EQ(hidden, 1);
}

TEST_F(PhotoWindows, ListFilesAreKeptAndFetched) {
    TFotoImportF w(nullptr);
    w.ListBox1->addItems({a, c});
    const QString fli = dir.filePath(QStringLiteral("tur.fli"));
    presenter.answerFiles(platform::FileChoice{{fli}, 1});
    w.GemButton->click();
    EXPECT_EQ(presenter.lastFileRequest()->filter, QStringLiteral("Foto lister (*.fli)|*.fli|Alle filer|*.*"));
    // With b in the list, a fetch that appended would give b, a, c and fail.
    w.ListBox1->clear();
    w.ListBox1->addItem(b);
    presenter.answerFiles(platform::FileChoice{{fli}, 1});
    w.HentButton->click();
    EXPECT_EQ(w.files(), (QStringList{a, c}));
}

} // namespace
} // namespace kvp
