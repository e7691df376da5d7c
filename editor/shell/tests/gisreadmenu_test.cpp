// The GML, CityGML, GPX and warehouse-converter imports through Special > Import: their
// questions, the undo copy, and the converter found through its path setting.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/web/geomediadialog.h"
#include "platform/messages.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Runs each import from its menu action to the points it leaves in the global drawing. Input files
// are written to a temporary folder, and the answers to the dialogs are queued in the scripted
// presenter before the action is triggered, in the order the import asks for them. The GeoMedia
// case has a dialog of its own, which a timer operates while the action is still running. Results
// are read from the drawing's point list and from the messages the presenter has recorded.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Compares the whole title including its ampersand, so a moved mnemonic counts as a missing menu.
QMenu* childMenu(QWidget* parent, const QString& title) {
    for (QAction* a : parent->actions())
        if (a->menu() && a->text() == title) return a->menu();
    return nullptr;
}

QAction* importEntry(TMavMainForm& form, const char* text) {
    QMenu* import = childMenu(childMenu(form.menuBar(), QStringLiteral("&Special")), QStringLiteral("&Import"));
    if (!import) return nullptr;
    for (QAction* a : import->actions())
        if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
}

class GisReadMenu : public testing::Test {
  protected:
    // The drawing is global state shared by the tests, so it is emptied before and after each one;
    // the point counts below rely on that.
    void SetUp() override { resetDrawing(); }
    void TearDown() override { resetDrawing(); }
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller uses
    // the path.
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Searches everything recorded since the fixture was built, not just the latest message.
    bool shown(const QString& text) const {
        for (const auto& s : presenter.shown())
            if (s.text.contains(text)) return true;
        return false;
    }
    // The presenter is declared before its scope and the form, so it is destroyed after both of
    // them.
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    TMavMainForm form;
    QTemporaryDir dir;
};

TEST_F(GisReadMenu, GmlAsksThemesAndHeightsAndAnEmptyThemeStops) {
    const QString gml = file("in.gml", R"(<c xmlns:gml="g" xmlns:o="o"><o:Vej><gml:LineString><gml:posList>1 2 3 4 5 6</gml:posList></gml:LineString></o:Vej></c>)");
    QAction* entry = importEntry(form, "&GML-format");
    ASSERT_TRUE(entry);

    // A theme of one blank counts as empty: the import stops with a message and leaves no points.
    presenter.answerFiles(platform::FileChoice{{gml}, 1}).answerText(QStringLiteral(" "));
    entry->trigger();
    EXPECT_EQ(drawing().pointCount, 0);
    EXPECT_TRUE(shown(QStringLiteral("Brugerafbrydelse")));

    // Theme VEJ, no heights: three points of a line coded from the name.
    presenter.answerFiles(platform::FileChoice{{gml}, 1}).answerText(QStringLiteral("VEJ")).answer(platform::Button::No);
    entry->trigger();
    // Without heights the six numbers are read in pairs, (1 2), (3 4) and (5 6), which makes three
    // points.
    ASSERT_EQ(drawing().pointCount, 3);
    EXPECT_EQ(PktnrBase(drawing().pointTail->pkode), QStringLiteral("VEJ"));
    EXPECT_EQ(drawing().pointTail->gkod, 9);
    EXPECT_GE(drawing().undoLevels, 1);
    EXPECT_TRUE(drawing().drawingChanged);
}

TEST_F(GisReadMenu, CityGmlWritesTheChosenCodeTableAndSaysSoOrThatItCannot) {
    const QString gml = file("city.gml", R"(<c xmlns:gml="g" xmlns:bldg="b" xmlns:app="a">
 <bldg:Building><gml:Polygon gml:id="P1"><gml:exterior><gml:LinearRing><gml:posList>0 0 1 1 0 1 1 1 1</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></bldg:Building>
 <app:ParameterizedTexture><app:imageURI>t.jpg</app:imageURI><app:target uri="#P1"/></app:ParameterizedTexture></c>)");
    const QString table = dir.filePath(QStringLiteral("city.kod"));
    // The second target lies in a folder that does not exist, so writing the table fails there;
    // the points must be imported all the same.
    for (const QString& target : {table, dir.filePath(QStringLiteral("no/such/city.kod"))}) {
        SCOPED_TRACE(target.toStdString());
        // Without this the second round would add its three points to those of the first.
        resetDrawing();
        presenter.answerFiles(platform::FileChoice{{gml}, 1})
            .answerText(QStringLiteral("BUILDING"))
            .answer(platform::Button::Yes)
            .answerFiles(platform::FileChoice{{target}, 1});
        importEntry(form, "&CityGML")->trigger();
        // The nine numbers are three points with heights: (0, 0, 1), (1, 0, 1) and (1, 1, 1).
        EXPECT_EQ(drawing().pointCount, 3);
        EXPECT_EQ(PktnrBase(drawing().pointHead->pkode), QStringLiteral("100"));
        if (target == table) {
            EXPECT_TRUE(shown(QLatin1Char('"') + table + QStringLiteral("\" gemt !")));
            EXPECT_TRUE(QFile::exists(table));
        } else {
            EXPECT_TRUE(shown(QStringLiteral("Filen ") + target + QStringLiteral(" kan ikke gemmes !")));
        }
    }
}

TEST_F(GisReadMenu, GpxReadsInTheProjectsSystem) {
    suite().coordSystem = QStringLiteral("UTM");
    suite().utmZone = QStringLiteral("32");
    const QString gpx = file("in.gpx", R"(<gpx><wpt lat="55.5" lon="9.5"><name>P17</name></wpt></gpx>)");
    presenter.answerFiles(platform::FileChoice{{gpx}, 1});
    importEntry(form, "GP&X-format")->trigger();
    ASSERT_EQ(drawing().pointCount, 1);
    EXPECT_EQ(drawing().pointHead->pktnr, QStringLiteral("P17"));
    // The easting is stored negated in xp, so the sign is turned before comparing. Longitude 9.5
    // lies half a degree east of zone 32's central meridian at 9, which puts the easting a little
    // above 500000.
    EXPECT_NEAR(-drawing().pointHead->xp, 531585.16, 0.01);
    EXPECT_NEAR(drawing().pointHead->yp, 6150546.80, 0.01);
}

TEST_F(GisReadMenu, GeoMediaRunsTheConverterOfTheSetting) {
    const QString converter = file("conv.sh", "#!/bin/sh\nprintf '6,G1,K1.0,1.0,2.0,3.0,GM\\r\\n' > \"$(dirname \"$1\")/Gmwctemp.pkt\"\n");
    QFile::setPermissions(converter, QFile::permissions(converter) | QFileDevice::ExeOwner);
    platform::Registry::user().writeText(QStringLiteral("Software\\kvp\\mav"), QLatin1String(geoMediaConverterValue),
                                         converter);
    QString used;
    // Triggering the entry blocks in the modal dialog, so the timer is set beforehand and fires
    // inside the dialog's own event loop. If no such dialog is active, used stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TgmwcF*>(QApplication::activeModalWidget());
        if (!dialog) return;
        used = dialog->converterPath;
        dialog->temporaryFolder = dir.path();
        dialog->OKButton->click();
    });
    importEntry(form, "GeoMedia")->trigger();
    // The setting is emptied again, since the script it names disappears with the temporary
    // folder.
    platform::Registry::user().writeText(QStringLiteral("Software\\kvp\\mav"), QLatin1String(geoMediaConverterValue),
                                         QString());
    EXPECT_EQ(used, converter);
    ASSERT_EQ(drawing().pointCount, 1);
    EXPECT_EQ(drawing().pointHead->pktnr, QStringLiteral("G1"));
    EXPECT_GE(drawing().undoLevels, 1);
}

} // namespace
} // namespace kvp
