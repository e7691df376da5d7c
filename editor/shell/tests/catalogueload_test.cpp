// The main window loading catalogues that are not what the save writes: lone CR line ends,
// lines that cannot be read, and files of which no line reads. What the window shows goes
// through the scripted message presenter.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codetable.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/drawingstate.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Registered during static initialisation, so the application environment is set up before the
// first test runs; GoogleTest owns the object and deletes it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);

} // namespace

namespace kvp {
namespace {

using platform::ScriptedPresenter;

const QString demoFolder = QStringLiteral(KVP_SOURCE_DIR "/demo");

// Works on copies of the demo project in a temporary folder, so tests can write catalogues there
// without changing the demo. The suite and the drawing are global, hence the reset before each
// test.
class CatalogueLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        for (const char* f : {"tovr.par", "tovr.adm", "mav.par", "demo.pkt", "SDI.KOD"})
            if (QFile::exists(demoFolder + u'/' + QLatin1String(f))) {
                // A file the demo folder lacks is skipped; one that exists but cannot be copied
                // ends the set-up.
                ASSERT_TRUE(QFile::copy(demoFolder + u'/' + QLatin1String(f), path(f)));
            }
        resetSuite();
        resetDrawing();
        SuiteTables& s = suite();
        s.settingsFolder = tmp.path();
        QDir::setCurrent(tmp.path());
        int error = 0;
        ReadTovrPar(error, s);
        ReadTovrAdm(error, s);
        read_mav_par_file(error, s);
        // Must come after the parameters are read, because its argument is taken from s.tovrPar.
        ReadCodeTable(s.tovrPar[87].value.trimmed(), s);
    }
    // The drawing outlives the test's windows, so its changed flag is cleared by hand.
    void TearDown() override { drawing().drawingChanged = false; }

    QString path(const char* name) const { return tmp.path() + u'/' + QString::fromUtf8(name); }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        // A file that cannot be opened reads as empty, so a comparison with known content fails
        // instead of passing unnoticed.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The error texts shown since the last call.
    QStringList errors() {
        QStringList texts;
        for (const ScriptedPresenter::Shown& s : presenter.shown())
            if (s.kind == ScriptedPresenter::Kind::Error) texts << s.text;
        // Drops the messages of other kinds too, which this call does not return.
        presenter.clear();
        return texts;
    }
    QString caption(const QString& file) const { return QStringLiteral("Kvp Version 6.6.0 - ") + file; }

    QTemporaryDir tmp;
    // Declared before scoped, which refers to it: members are destroyed in reverse order, so the
    // presenter outlives its registration.
    ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(CatalogueLoad, CrOnlyCatalogueLoadsAtStartAndByDrop) {
    const QByteArray demo = read(path("demo.pkt"));
    // Without CR LF pairs the replacement below would change nothing and the test would prove
    // nothing.
    ASSERT_TRUE(demo.contains("\r\n"));
    const QString cr = path("mac.pkt");
    write(cr, QByteArray(demo).replace("\r\n", "\r"));

    TMavMainForm reference;
    reference.kvpplot(path("demo.pkt"));
    // Kept as plain numbers because the next load replaces the content of the shared drawing.
    const int points = drawing().pointCount, texts = drawing().textCount;
    ASSERT_GT(points, 30);

    TMavMainForm form;
    form.kvpplot(cr);
    EXPECT_EQ(drawing().pointCount, points);
    EXPECT_EQ(drawing().textCount, texts);
    EXPECT_EQ(form.windowTitle(), caption(cr));
    // Emptied between the two loads, so the counts after the drop cannot be left over from the
    // start-up load.
    form.New1Click();
    ASSERT_EQ(drawing().pointCount, 0);
    form.loadDroppedOrRecent(cr, true);
    EXPECT_EQ(drawing().pointCount, points);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(CatalogueLoad, UnreadableCatalogueIsReportedAndNeverSavedOver) {
    TMavMainForm form;
    form.kvpplot(path("demo.pkt"));
    const int points = drawing().pointCount;
    ASSERT_GT(points, 30);
    const QString bad = path("ikke_punkter.pkt");
    // Separated by semicolons and with a heading, unlike the comma-separated lines that do read in
    // the partly bad catalogue further down.
    const QByteArray badBytes = "Nr;Kode;Y;X\r\n1001;K1;575000.0;6224000.0\r\n";
    write(bad, badBytes);

    // Dropped and chosen from the recent list: the message, and the drawing, its name and
    // the caption stay.
    for (const bool dropped : {true, false}) {
        form.loadDroppedOrRecent(bad, dropped);
        EXPECT_EQ(errors(), QStringList{QStringLiteral("Der er fejl i punktfil")}) << dropped;
        EXPECT_EQ(drawing().pointCount, points);
        EXPECT_EQ(drawing().drawingFileName, path("demo.pkt"));
        EXPECT_EQ(form.windowTitle(), caption(path("demo.pkt")));
    }
    // At start-up: an empty, unnamed drawing, so Save asks for a name.
    drawing().drawingChanged = false;
    // The demo points from the first half would otherwise still be in the shared drawing.
    resetDrawing();
    TMavMainForm started;
    started.kvpplot(bad);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Der er fejl i punktfil")});
    EXPECT_EQ(drawing().pointCount, 0);
    EXPECT_EQ(drawing().drawingFileName, unnamedDrawingName());
    // Scripts a file question answered with no file. That nothing is pending after the save shows
    // the question was asked, and the unchanged bytes show that the bad catalogue was not written
    // over.
    presenter.answerFiles(std::nullopt);
    started.Save1Click();
    EXPECT_EQ(presenter.pending(), 0);
    EXPECT_EQ(read(bad), badBytes);
}

TEST_F(CatalogueLoad, DroppedCatalogueWithBadLinesLoadsTheRestAndSaysSo) {
    TMavMainForm form;
    form.kvpplot(QString());
    const QString file = path("delvis.pkt");
    // The second line has x where a number belongs, so points 1 and 3 remain and 3 is the tail.
    write(file, "6,1,K1,575000.0,6224000.0\r\n6,2,K1,575001.0,x\r\n6,3,K1,575002.0,6224002.0\r\n");
    form.loadDroppedOrRecent(file, true);
    EXPECT_EQ(errors(), (QStringList{QStringLiteral("Der er fejl i data ..."), QStringLiteral("Der er fejl i punktfil")}));
    EXPECT_EQ(drawing().pointCount, 2);
    EXPECT_EQ(drawing().pointTail->pktnr, QStringLiteral("3"));
    EXPECT_EQ(form.windowTitle(), caption(file));
    // From the recent list the loader's own report is all.
    form.loadDroppedOrRecent(file, false);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Der er fejl i data ...")});
    // Still 2 and not 4: loading the same file again replaces the points instead of adding to
    // them.
    EXPECT_EQ(drawing().pointCount, 2);
}

} // namespace
} // namespace kvp
