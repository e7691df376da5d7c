// The exchange-format entries: which are enabled, the GPF export through the menu (a target
// that cannot be written is reported and no "saved" prompt follows), the web map link of the
// current view with its host from the settings, and the KML import.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/web/core/maplink.h"
#include "editor/web/kmlexportdialog.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace {
// Triggers the real menu entries of a main window and checks what reaches the outside: files
// written, links opened, messages shown and points added. File choices are answered in advance by
// a scripted presenter, and links go to a recording opener instead of a browser. Both must be in
// place before an entry is triggered. The drawing and the suite settings are shared state, so the
// fixture resets the drawing around each test, and tests set the suite values they depend on.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Compares the full title including its "&", so a changed shortcut letter also counts as not
// found. Gives null when no entry with that title has a submenu; parent itself must not be null.
QMenu* childMenu(QWidget* parent, const QString& title) {
    for (QAction* a : parent->actions())
        if (a->menu() && a->text() == title) return a->menu();
    return nullptr;
}

// Takes a null menu, so a missing submenu shows up as a failed check on the action and not as a
// crash.
QAction* action(QMenu* menu, const QString& text) {
    if (!menu) return nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Reports success without opening anything, so a command carries on as if the link had been shown.
class RecordingOpener final : public UrlOpener {
  public:
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

class ExchangeMenu : public testing::Test {
  protected:
    void SetUp() override {
        resetDrawing();
        // The opener is a global setting and this one dies with the fixture, so the previous one
        // is kept and put back in TearDown.
        previous = setUrlOpener(&opener);
    }
    void TearDown() override {
        setUrlOpener(previous);
        resetDrawing();
    }
    QMenu* special() { return childMenu(form.menuBar(), QStringLiteral("&Special")); }
    // Appends a selected, visible point after the current tail. newPoint() takes its values from
    // the cur fields, so these must be filled first. The selected flag and selCount are set by
    // hand and must be kept in step; a test that clears one has to correct the other.
    punkttype* add(const char* number, const char* code, double x, double y) {
        DrawingState& d = drawing();
        d.curPktnr = QString::fromLatin1(number);
        d.curPkode = QString::fromLatin1(code);
        d.curX = x;
        d.curY = y;
        d.curZ = 1;
        punkttype* after = d.pointTail;
        punkttype* p = newPoint(d, after);
        p->selected = p->vis = true;
        ++d.selCount;
        return p;
    }
    RecordingOpener opener;
    UrlOpener* previous = nullptr;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    // Declared after the opener and the presenter, so the form is destroyed before them.
    TMavMainForm form;
    QTemporaryDir dir;
};

TEST_F(ExchangeMenu, EntriesWithAWorkerAreEnabledTheRestDisabled) {
    QMenu* import = childMenu(special(), QStringLiteral("&Import"));
    QMenu* exportMenu = childMenu(special(), QStringLiteral("&Eksport"));
    const struct {
        QMenu* menu;
        const char* text;
        bool enabled;
    } cases[] = {
        {exportMenu, "&SK-format", true},
        {exportMenu, "G&PF-format", true},
        {exportMenu, "&KMS-format", true},
        {import, "&KML", true},
        {special(), "Google Maps", true},
        {childMenu(form.menuBar(), QStringLiteral("&Valgte")), "Vis i Google Earth", true},
        {import, "&SK-format", false},
        {import, "G&PF-format", false},
        {import, "&CityGML", true},
        {import, "&GML-format", true},
        {import, "GP&X-format", true},
        {import, "GeoMedia", true},
        {import, "Mapinfo MIF/MID", false},
        {childMenu(special(), QStringLiteral("G&IS")), "&GIS/CAD", true},
        {special(), "Opsætning FTP", false},
        {special(), "&Transformation", true}, // the reference-system dialog
    };
    for (const auto& c : cases) {
        QAction* a = action(c.menu, QString::fromUtf8(c.text));
        // Disabled entries must exist too: a missing one fails here and is not taken for a
        // disabled one.
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(a->isEnabled(), c.enabled) << c.text;
    }
    EXPECT_EQ(action(special(), QStringLiteral("Google Maps"))->statusTip(),
              QStringLiteral("Åbn Google Maps i samme område"));
}

TEST_F(ExchangeMenu, GpfExportSaysSavedOnlyWhenTheFileWasWritten) {
    suite().codeSystemType = 1;
    for (int line = 0; line < 2; ++line)
        for (int i = 0; i < 3; ++i)
            add(QByteArray::number(line * 3 + i + 1).constData(), i == 2 ? "1009" : "1001", line * 10 + i, i);
    // The points above form two lines of three, (0, 0) to (2, 2) and (10, 0) to (12, 2), each
    // ended by the code 1009.
    QAction* gpf = action(childMenu(special(), QStringLiteral("&Eksport")), QStringLiteral("G&PF-format"));
    ASSERT_TRUE(gpf);

    const QString target = dir.filePath(QStringLiteral("ud.gpf"));
    presenter.answerFiles(platform::FileChoice{{target}, 1});
    gpf->trigger();
    const QStringList lines = platform::readTextFile(target).lines;
    // The file starts with the number of lines, followed by five text lines for each: 1 + 2 * 5 =
    // 11. The point count of the first block is at index 1, that of the second at 1 + 5 = 6.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("2"));
    EXPECT_EQ(lines[1], QStringLiteral("3"));
    EXPECT_EQ(lines[6], QStringLiteral("3"));
    EXPECT_EQ(form.panelText(1), QStringLiteral("GPF-fil gemt ..."));

    // Clears the message left by the successful export; otherwise the check below would find the
    // old text and fail.
    form.machine.wr_prompt(QStringLiteral(" "));
    // The directory no/such does not exist, so the file cannot be created.
    presenter.answerFiles(platform::FileChoice{{dir.filePath(QStringLiteral("no/such/ud.gpf"))}, 1});
    gpf->trigger();
    EXPECT_NE(form.panelText(1), QStringLiteral("GPF-fil gemt ..."));
    bool reported = false;
    for (const auto& s : presenter.shown())
        reported = reported || s.text.contains(QStringLiteral("kan ikke gemmes"));
    EXPECT_TRUE(reported);
}

TEST_F(ExchangeMenu, MapLinkOpensTheViewAtTheSettingsHost) {
    suite().coordSystem = QStringLiteral("UTM");
    suite().utmZone = QStringLiteral("32");
    suite().axisOrder = QStringLiteral("NE");
    QAction* maps = action(special(), QStringLiteral("Google Maps"));
    ASSERT_TRUE(maps);

    // Without a host the command says so and opens nothing.
    platform::Registry::user().writeText(QStringLiteral("Software\\Kvp\\Web"), QStringLiteral("MapHost"), QString());
    // Triggering the same form before and after the host is written also shows that the setting is
    // read for each command and not kept from the start.
    maps->trigger();
    EXPECT_TRUE(opener.opened.isEmpty());

    platform::Registry::user().writeText(QStringLiteral("Software\\Kvp\\Web"), QStringLiteral("MapHost"),
                                         QStringLiteral("https://maps.example.org/"));
    DrawingState& d = drawing();
    form.Image1->Bitmap = QImage(1000, 1000, QImage::Format_RGB32);
    // A square with this side, about 707.1, has a diagonal of 1000.
    const double side = 1000 / std::sqrt(2.0);
    d.viewIdx = 1;
    d.viewTable[1] = view_type{-512000 - side, 6125000, -512000, 6125000 + side, 0};
    d.canvasWidth = d.canvasHeight = 1000;
    // Must come after the view and the canvas size are set, since the transform is worked out from
    // them.
    setupViewTransform(d);
    maps->trigger();
    ASSERT_EQ(opener.opened.size(), 1);
    const QString url = opener.opened[0].toString();
    // A northing of 6125000 in UTM lies a little above 55 degrees north. The test stops at the
    // whole degree and so does not depend on the decimals. The host was stored with a closing
    // slash, yet just one may stand before "maps".
    EXPECT_TRUE(url.startsWith(QStringLiteral("https://maps.example.org/maps?ll=55."))) << url.toStdString();
    EXPECT_TRUE(url.endsWith(QStringLiteral("&t=k&z=17"))) << url.toStdString();
}

TEST_F(ExchangeMenu, KmlImportAddsThePointsWithAnUndoCopy) {
    suite().coordSystem = QStringLiteral("UTM");
    suite().utmZone = QStringLiteral("32");
    const QString kml = dir.filePath(QStringLiteral("in.kml"));
    QFile f(kml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // KML gives longitude before latitude. The two pairs, near 9.2 east and 55.3 north, lie in
    // zone 32 and should give two points.
    f.write("<kml><Placemark><LineString><coordinates>9.2,55.3 9.21,55.31</coordinates></LineString></Placemark></kml>");
    // The content must be on disk before the import opens the file by name.
    f.close();
    presenter.answerFiles(platform::FileChoice{{kml}, 1});
    action(childMenu(special(), QStringLiteral("&Import")), QStringLiteral("&KML"))->trigger();
    EXPECT_EQ(drawing().pointCount, 2);
    EXPECT_TRUE(drawing().drawingChanged);
    EXPECT_GE(drawing().undoLevels, 1);
}

TEST_F(ExchangeMenu, ViewerExportWritesTheChosenFileAndOpensIt) {
    suite().coordSystem = QStringLiteral("UTM");
    suite().utmZone = QStringLiteral("32");
    suite().axisOrder = QStringLiteral("NE");
    DrawingState& d = drawing();
    d.drawingFileName = dir.filePath(QStringLiteral("sag.pkt"));
    // The point is left unselected and the count put back to 0, so the export has a point to write
    // just if the dialog's own choice includes it.
    add("1", "100", -512000, 6125000)->selected = false;
    d.selCount = 0;
    // The space and the "&" check that such a name survives both the writing and the link.
    const QString file = dir.filePath(QStringLiteral("ud & co.kml"));
    QString preset;
    // Queued before the trigger, which blocks while the dialog is open; the dialog's own event
    // loop then runs this. If no such dialog is active, preset stays empty and the check on it
    // fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Tkml1Frm*>(QApplication::activeModalWidget());
        if (!dialog) return;
        preset = dialog->Edit1->text();
        dialog->Edit1->setText(file);
        dialog->OKButton->click();
    });
    action(childMenu(form.menuBar(), QStringLiteral("&Valgte")), QStringLiteral("Vis i Google Earth"))->trigger();
    // The proposed name is the drawing's, in the same directory, with its ending changed to kml.
    EXPECT_EQ(preset, dir.filePath(QStringLiteral("sag.kml")));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // "Vælg alle punkter" took in the point that was not selected.
    EXPECT_EQ(written.readAll().count("<Placemark>"), 1);
}

} // namespace
} // namespace kvp
