// The transformation program's start-up and window, driven through its controls (offscreen),
// and under a real X server for its pictures.
#include "transform/app/kmsform.h"
#include "transform/app/transstart.h"

#include "common/data/projectfolder.h"
#include "common/data/startupparameters.h"
#include "common/data/suitestate.h"
#include "common/dialogs/regcombobox.h"
#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/tests/xwindowcheck.h"
#include "platform/textfile.h"
#include "transform/core/systemlayout.h"

#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

using namespace kvp;
using platform::ScriptedPresenter;

namespace {

// Gives each test its own temporary project folder, a reset suite state and a presenter that
// records messages and answers dialogs from a script. The window reads its parameters from the
// project folder, so a test calls makeProject before creating a TKMSFrm.
class KmsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(project.isValid());
        previous = QDir::currentPath();
        resetSuite();
        resetStartUpState();
        // A project left in the registry could answer a start without arguments, and
        // StartUpStopsWithItsMessages needs that start to reach the chooser.
        platform::Registry::user().deleteValue(KvpRegistryKey(), "Defproj");
        platform::Registry::user().deleteValue(KvpRegistryKey(), "Lastproj");
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time project removes it.
    void TearDown() override {
        QDir::setCurrent(previous);
        resetSuite();
    }
    // Writes the two parameter files and makes the folder the current project. Each string in
    // extra becomes a line of tovr.par, a code and its value: 242 is the input system, 243 the
    // output system, 138 the angle format. A failed ASSERT leaves only this helper, so the calling
    // test goes on.
    void makeProject(const QStringList& extra = {}) {
        QStringList par = {QStringLiteral(" 2 UTM")};
        par << extra;
        ASSERT_EQ(platform::writeTextFile(project.filePath("tovr.par"), par), platform::FileError::None);
        ASSERT_EQ(platform::writeTextFile(project.filePath("tovr.adm"),
                                          {" 1 -", " 2 -", " 3 -", " 4 -", " 5 -", " 6 DEMO", " 7 J1", " 8 AB"}),
                  platform::FileError::None);
        suite().settingsFolder = project.path();
        QDir::setCurrent(project.path());
    }
    // The errors since the last script.clear(), in the order shown. Comparing the whole list also
    // catches an error that was not expected.
    QStringList errors() const {
        QStringList r;
        for (const auto& s : script.shown())
            if (s.kind == ScriptedPresenter::Kind::Error) r << s.text;
        return r;
    }
    QStringList infos() const {
        QStringList r;
        for (const auto& s : script.shown())
            if (s.kind == ScriptedPresenter::Kind::Message) r << s.text;
        return r;
    }
    QTemporaryDir project;
    QString previous;
    ScriptedPresenter script;
    // Built from script, so it must be declared after it: members are created in this order and
    // destroyed in reverse.
    platform::ScopedPresenter scope{script};
};

// The text of field after it lost the focus: the check runs once the focus has moved.
void leave(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setFocus();
    // The loss of focus is sent by hand, which needs no second field to take the focus. The window
    // only posts its check at this event; processEvents then runs it before the caller looks at
    // the result.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field, &out);
    QCoreApplication::processEvents();
}

} // namespace

// Goes from the earliest stop to the start that succeeds. The order matters, as project has no
// parameter files until makeProject is called.
TEST_F(KmsTest, StartUpStopsWithItsMessages) {
    // Two arguments, the folder missing.
    TransStart s = PrepareTransStart({project.filePath("mangler"), QStringLiteral("a.pkt")});
    EXPECT_FALSE(s.run);
    EXPECT_EQ(errors().value(0), QStringLiteral("Mappe %1 findes ikke!").arg(project.filePath("mangler")));
    // A folder without parameter files.
    script.clear();
    s = PrepareTransStart({project.path()});
    EXPECT_FALSE(s.run);
    EXPECT_EQ(errors().value(0), QStringLiteral("Parameterfiler findes ikke i ") + project.path());
    // No argument, no default project, the dialog cancelled: the usage text.
    script.clear();
    // The chooser stands in for the dialog and returns an empty optional, as on Cancel; asked
    // shows that neither the arguments nor the registry gave a project.
    bool asked = false;
    s = PrepareTransStart({}, suite(), [&](const QString&) {
        asked = true;
        return std::optional<QString>();
    });
    EXPECT_TRUE(asked);
    EXPECT_FALSE(s.run);
    ASSERT_EQ(infos().size(), 1);
    EXPECT_TRUE(infos()[0].startsWith(QStringLiteral("Kvp System transformationer startes med: ")));
    EXPECT_TRUE(infos()[0].contains(QStringLiteral("KvpKMS <KVPDIR> <Punktkatalog> eller")));
    // With the files in place the window may open, the catalogue in hand.
    makeProject();
    // ind.pkt is not written anywhere: the start only makes its path absolute and leaves it to the
    // window to find out whether it exists.
    s = PrepareTransStart({project.path(), project.filePath("ind.pkt")});
    EXPECT_TRUE(s.run);
    EXPECT_EQ(s.startFile, project.filePath("ind.pkt"));
}

TEST_F(KmsTest, WindowShowsItsCaptionVersionAndSideLayouts) {
    makeProject({QStringLiteral("138 GMS"), QStringLiteral("242 UTM32N"), QStringLiteral("243 GEO")});
    TKMSFrm w(project.filePath("findes-ikke.pkt"));
    ASSERT_TRUE(w.parametersRead());
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kvp System transformationer"));
    EXPECT_EQ(w.ProjVersion->text(), trans::ProjVersionLabel());
    EXPECT_TRUE(w.InputList->currentText().isEmpty()); // the start catalogue does not exist
    EXPECT_EQ(w.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(w.Pages->tabText(1), QStringLiteral("Enkeltpunkter"));
    EXPECT_EQ(w.Pages->tabText(2), QStringLiteral("Parametre"));
    EXPECT_EQ(w.In.System->currentText(), QStringLiteral("UTM32N"));
    EXPECT_EQ(w.In.First->text(), QStringLiteral("6232728.280"));
    EXPECT_EQ(w.In.FirstLabel->text(), QStringLiteral("Northing"));
    // isVisible is true only when the parents are shown too, so the page must be the current one
    // before its fields are checked.
    w.Pages->setCurrentWidget(w.PointsPage);
    // "GEO" in "GMS": three fields per coordinate, no paste button.
    w.In.System->setCurrentText(QStringLiteral("GEO"));
    EXPECT_TRUE(w.In.DmsBox->isVisible());
    EXPECT_FALSE(w.In.PlainBox->isVisible());
    EXPECT_FALSE(w.In.Clipboard->isVisible());
    EXPECT_TRUE(w.Out.DmsBox->isVisible());
    // "G" brings back the plain pair with the sample.
    w.AngleFormatList->setCurrentText(QStringLiteral("G"));
    EXPECT_TRUE(w.In.PlainBox->isVisible());
    EXPECT_TRUE(w.In.Clipboard->isVisible());
    // The sample in decimal degrees: 56 13 47.604 is 56 + 13/60 + 47.604/3600 = 56.22989, and 10
    // 32 11.4 is 10.53650.
    EXPECT_EQ(w.In.First->text(), QStringLiteral("56.22989"));
    EXPECT_EQ(w.In.Second->text(), QStringLiteral("10.53650"));
    EXPECT_EQ(w.In.FirstLabel->text(), QStringLiteral("Bredde"));
    // "KP2000B" keeps the sample; "CRT" shows its "Z" in plan mode and disables its heights.
    w.In.System->setCurrentText(QStringLiteral("KP2000B"));
    EXPECT_EQ(w.In.First->text(), QStringLiteral("56.22989"));
    EXPECT_FALSE(w.In.Z->isVisible());
    w.In.System->setCurrentText(QStringLiteral("CRT"));
    EXPECT_TRUE(w.In.Z->isVisible());
    EXPECT_FALSE(w.In.Height->isEnabled());
    // "Højde" shows the heights.
    w.In.System->setCurrentText(QStringLiteral("UTM32N"));
    // setChecked sends toggled but not clicked, so the window has to follow the change of state
    // for this to work.
    w.HeightButton->setChecked(true);
    EXPECT_TRUE(w.In.Z->isVisible());
    EXPECT_TRUE(w.In.Height->isVisible());
    // The parameters page disables "&Transformér".
    w.Pages->setCurrentWidget(w.ParamsPage);
    EXPECT_FALSE(w.TransformButton->isEnabled());
    w.Pages->setCurrentWidget(w.FilesPage);
    EXPECT_TRUE(w.TransformButton->isEnabled());
}

TEST_F(KmsTest, EntryFieldsAreChecked) {
    makeProject({QStringLiteral("242 GEO"), QStringLiteral("138 GMS")});
    TKMSFrm w;
    w.show();
    w.Pages->setCurrentWidget(w.PointsPage);
    QLineEdit* z = w.In.Z;
    // The height mode makes Z visible; a hidden field could not take the focus.
    w.HeightButton->setChecked(true);
    z->clear();
    z->setFocus();
    QTest::keyClicks(z, QStringLiteral("12,5"));
    EXPECT_EQ(z->text(), QStringLiteral("12.5"));
    leave(z, QStringLiteral("12 5"));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Fejl i input")});
    EXPECT_TRUE(z->hasFocus()); // the field gets the focus back
    // The bad text is replaced before the focus moves on, or leaving Z could report it a second
    // time.
    z->setText(QStringLiteral("12.5"));
    script.clear();
    // Degrees must be a whole number here: 1.5 is refused, with another message than Z gives,
    // although Z takes 12.5.
    leave(w.In.DmsFields[0][0], QStringLiteral("1.5"));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Fejl i input, Indtast tal")});
    w.In.DmsFields[0][0]->setText(QStringLiteral("1"));
    script.clear();
    // Blanks alone are no error; the field is set to 0 and so still holds a number.
    leave(w.In.DmsFields[0][2], QStringLiteral("  "));
    EXPECT_EQ(w.In.DmsFields[0][2]->text(), QStringLiteral("0"));
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(KmsTest, SinglePointsShowTheirResult) {
    makeProject({QStringLiteral("242 UTM32N"), QStringLiteral("243 GEO"), QStringLiteral("138 G")});
    TKMSFrm w;
    w.show();
    w.Pages->setCurrentWidget(w.PointsPage);
    const QString result = project.filePath("punkter.res");
    w.ResultFileField->setText(result);
    // The input is still the sample point in UTM32N, whose result in GEO is 56.22989 and 10.53650.
    w.PointButton->click();
    EXPECT_TRUE(errors().isEmpty()) << errors().join(u'|').toStdString();
    EXPECT_EQ(w.Out.First->text(), QStringLiteral("56.22989"));
    EXPECT_EQ(w.Out.Second->text(), QStringLiteral("10.53650"));
    EXPECT_EQ(w.In.Epsg->text(), QStringLiteral("EPSG:25832"));
    EXPECT_EQ(w.Out.Epsg->text(), QStringLiteral("EPSG:4326"));
    EXPECT_TRUE(QFile::exists(result)); // a missing result file is created
    // "GEO" to "GEO" in "GMS" keeps 56 13 47.604.
    w.AngleFormatList->setCurrentText(QStringLiteral("GMS"));
    w.In.System->setCurrentText(QStringLiteral("GEO"));
    // The first index is the coordinate, latitude then longitude; the second is degrees, minutes,
    // seconds.
    w.In.DmsFields[0][0]->setText(QStringLiteral("56"));
    w.In.DmsFields[0][1]->setText(QStringLiteral("13"));
    w.In.DmsFields[0][2]->setText(QStringLiteral("47.604"));
    w.In.DmsFields[1][0]->setText(QStringLiteral("10"));
    w.In.DmsFields[1][1]->setText(QStringLiteral("32"));
    w.In.DmsFields[1][2]->setText(QStringLiteral("11.4"));
    w.PointButton->click();
    EXPECT_EQ(w.Out.DmsFields[0][0]->text(), QStringLiteral("56"));
    EXPECT_EQ(w.Out.DmsFields[0][1]->text(), QStringLiteral("13"));
    EXPECT_EQ(w.Out.DmsFields[0][2]->text(), QStringLiteral("47.60400"));
    // A failing system: the message, nothing appended.
    QFile before(result);
    // The file holds the results so far; comparing all its bytes shows that the failure neither
    // added nor changed anything.
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();
    w.In.System->setCurrentText(QStringLiteral("S34J"));
    script.clear();
    w.PointButton->click();
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors()[0].contains(QStringLiteral("S34J")));
    QFile after(result);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), kept);
    // An empty system stops the command.
    script.clear();
    w.In.System->setCurrentText(QString());
    w.PointButton->click();
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Fra-system findes ikke")});
}

// The script is not cleared between the first three pastes, so the single error expected after the
// third also shows that the first two gave none.
TEST_F(KmsTest, ClipboardButtons) {
    makeProject({QStringLiteral("242 UTM32N"), QStringLiteral("243 DKTM2")});
    TKMSFrm w;
    w.show();
    w.Pages->setCurrentWidget(w.PointsPage);
    // A point line: after the 6 come the number, a code, two coordinates and the height. The
    // fields show three decimals, 12.5 as 12.500.
    QApplication::clipboard()->setText(QStringLiteral(" 6 17 KODE 6232728.28 595254.044 12.5"));
    w.PasteClick();
    EXPECT_EQ(w.In.Number->text(), QStringLiteral("17"));
    EXPECT_EQ(w.In.First->text(), QStringLiteral("6232728.280"));
    EXPECT_EQ(w.In.Z->text(), QStringLiteral("12.500"));
    // Three numbers without a point number are taken as coordinates, and the number field falls
    // back to "-".
    QApplication::clipboard()->setText(QStringLiteral("1 2 3"));
    w.PasteClick();
    EXPECT_EQ(w.In.Number->text(), QStringLiteral("-"));
    QApplication::clipboard()->setText(QStringLiteral("ingen tal"));
    w.PasteClick();
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Ingen punkt-data i udklipsholder")});
    QApplication::clipboard()->clear();
    script.clear();
    w.PasteClick();
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Ingen data i udklipsholder")});
    // The copy line of the output.
    w.In.Number->setText(QStringLiteral("1"));
    w.In.First->setText(QStringLiteral("6232728.280"));
    w.In.Second->setText(QStringLiteral("595254.044"));
    w.PointButton->click();
    w.CopyClick();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral(" 6 1            -            433273.7")))
        << QApplication::clipboard()->text().toStdString();
}

TEST_F(KmsTest, CatalogueCommandAndSettingsAtClose) {
    makeProject({QStringLiteral("242 UTM32N"), QStringLiteral("243 DKTM2")});
    const QString in = project.filePath("ind.pkt");
    ASSERT_EQ(platform::writeTextFile(in, {QStringLiteral(" 8 info"), QStringLiteral(" 6 1 K 6232728.280 595254.044 1.0")}),
              platform::FileError::None);
    const QString out = project.filePath("ud.pkt");
    {
        TKMSFrm w(in);
        EXPECT_EQ(w.InputList->currentText(), in);
        // No output name: nothing is written.
        w.TransformButton->click();
        EXPECT_EQ(errors(), QStringList{QStringLiteral("Angiv Til-system Kvp katalog")});
        EXPECT_FALSE(QFile::exists(out));
        script.clear();
        w.OutputList->setEditText(out);
        w.TransformButton->click();
        EXPECT_TRUE(errors().isEmpty()) << errors().join(u'|').toStdString();
        EXPECT_EQ(infos(), QStringList{QStringLiteral("Slut...")});
        const platform::ReadLinesResult r = platform::readTextFile(out);
        // Five heading lines and the two lines of the input make 7, so the information line stands
        // at index 5.
        ASSERT_EQ(r.lines.size(), 7);
        EXPECT_EQ(r.lines[2], QStringLiteral(" 8 3==> Fra koordinatsystem: EPSG:25832"));
        EXPECT_EQ(r.lines[5], QStringLiteral(" 8 info"));
        // The settings go to tovr.par when the window closes.
        w.Out.System->setCurrentText(QStringLiteral("DKTM3"));
        w.AngleFormatList->setCurrentText(QStringLiteral("GM"));
        w.HeightButton->setChecked(true);
        w.Out.Height->setCurrentText(QStringLiteral("DVR90"));
        // close() has to be called: the destructor alone sends no closeEvent, and the settings are
        // written when the window closes.
        w.close();
    }
    const platform::ReadLinesResult par = platform::readTextFile(project.filePath("tovr.par"));
    ASSERT_TRUE(par.ok());
    // 138 and 247 had no line in the file from makeProject, so saving adds lines as well as
    // replacing them; 242 was not changed and keeps its value.
    EXPECT_TRUE(par.lines.contains(QStringLiteral("138 GM")));
    EXPECT_TRUE(par.lines.contains(QStringLiteral("242 UTM32N")));
    EXPECT_TRUE(par.lines.contains(QStringLiteral("243 DKTM3")));
    EXPECT_TRUE(par.lines.contains(QStringLiteral("247 DVR90")));
}

TEST_F(KmsTest, ChoosersFillTheirFields) {
    makeProject();
    TKMSFrm w;
    const QString in = project.filePath("ind.pkt");
    // The answer is queued before the click, because the command returns only when its dialog has
    // been answered.
    script.answerFiles(platform::FileChoice{{in}, 1});
    w.InputChooseClick();
    ASSERT_TRUE(script.lastFileRequest().has_value());
    EXPECT_EQ(script.lastFileRequest()->caption, QStringLiteral("Input punktkatalog"));
    // The request asks for an existing file, but the scripted answer is taken as it is, so ind.pkt
    // need not be on disk.
    EXPECT_TRUE(script.lastFileRequest()->mustExist);
    EXPECT_EQ(w.InputList->currentText(), in);

    const QString out = project.filePath("ud.pkt");
    script.answerFiles(platform::FileChoice{{out}, 1});
    w.OutputChooseClick();
    EXPECT_EQ(script.lastFileRequest()->caption, QStringLiteral("Output punktkatalog"));
    EXPECT_EQ(script.lastFileRequest()->mode, platform::FileRequest::Mode::Save);
    EXPECT_TRUE(script.lastFileRequest()->confirmOverwrite);
    EXPECT_EQ(w.OutputList->currentText(), out);

    const QString res = project.filePath("ny.res");
    script.answerFiles(platform::FileChoice{{res}, 1});
    w.ResultChooseClick();
    EXPECT_EQ(script.lastFileRequest()->caption, QStringLiteral("Resultatfil (*.res)"));
    EXPECT_FALSE(script.lastFileRequest()->mustExist);
    EXPECT_EQ(w.ResultFileField->text(), res);

    // Cancel changes nothing.
    script.answerFiles(std::nullopt);
    w.InputChooseClick();
    EXPECT_EQ(w.InputList->currentText(), in);
}

// --- Under a real X server -----------------------------------------------------------------

namespace {
// Tells the two runs of this program apart. Unset, the first test below skips and the second
// starts the child; set, to the folder for the pictures, it is the other way round, so the child
// starts no further child.
const char* childVariable = "KVP_XVFB_KMSFORM";
}

TEST_F(KmsTest, XvfbChildPagesOnScreen) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    makeProject({QStringLiteral("242 GEO"), QStringLiteral("243 UTM32N"), QStringLiteral("138 GMS")});
    TKMSFrm w;
    // Page "Filer": every label and enabled button's text is drawn (the disabled "Redigér fil"
    // buttons are grey).
    test::expectCaptionAndTexts(&w, QStringLiteral("Kvp System transformationer"), shots + QStringLiteral("/kms_filer.png"),
                                [](const QWidget* c) { return c->isEnabled(); });
    // Page "Enkeltpunkter" with "GEO" in "GMS": three fields per coordinate on the input side.
    w.Pages->setCurrentWidget(w.PointsPage);
    QTest::qWait(100);
    const QImage points = test::xShot(&w, shots + QStringLiteral("/kms_enkeltpunkter.png"));
    ASSERT_FALSE(points.isNull());
    // The reference is needed: by value each row would decay to a pointer, which the inner loop
    // cannot go through.
    for (auto& row : w.In.DmsFields)
        for (QLineEdit* e : row) {
            ASSERT_TRUE(e->isVisible());
            const QRect r(e->mapTo(&w, QPoint(0, 0)), e->size());
            // The field's "0" is drawn in it.
            EXPECT_GT(test::darkPixels(points, r.adjusted(2, 2, -2, -2), 120), 3);
        }
    EXPECT_FALSE(w.In.First->isVisible());
    // Page "Parametre": the PROJ version label.
    w.Pages->setCurrentWidget(w.ParamsPage);
    QTest::qWait(100);
    const QImage params = test::xShot(&w, shots + QStringLiteral("/kms_parametre.png"));
    const QRect v(w.ProjVersion->mapTo(&w, QPoint(0, 0)), w.ProjVersion->size());
    EXPECT_GT(test::darkPixels(params, v, 160), 20);
    // Closing writes tovr.par, so the settings are in place before the program below reads the
    // same folder.
    w.close();

    // The program itself, as the shell starts it from its folder with the project folder: its
    // window comes up on the server.
    QProcess program;
    program.start(QStringLiteral(KVP_COORDTRANS_PROGRAM), {project.path()});
    ASSERT_TRUE(program.waitForStarted(5000));
    bool shown = false;
    // The window needs time to come up: it is looked for at most 100 times, 100 ms apart, about
    // ten seconds plus the time xwininfo takes.
    for (int i = 0; i < 100 && !shown; ++i) {
        QTest::qWait(100);
        shown = QString::fromUtf8(test::runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}))
                    .contains(QStringLiteral("\"Kvp System transformationer\""));
    }
    EXPECT_TRUE(shown);
    // The program would run until its window is closed. It is ended and waited for, so that its
    // QProcess is not destroyed while it runs.
    program.kill();
    program.waitForFinished(5000);
}

TEST(KmsXvfb, PagesUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    // The child test is picked by its name as text, so renaming it means changing this string as
    // well.
    test::runChildUnderXvfb(childVariable, QStringLiteral("KmsTest.XvfbChildPagesOnScreen"), 1);
}
