/*
 * Tests the import that writes a converter script, runs an outside program on it and adds the
 * points of the catalogue the program leaves behind. A small shell script takes the converter's
 * place, so a test can see the arguments passed and decide what comes back. Script, arguments and
 * catalogue meet in the fixture's temporary folder, and results are read from the drawing d of the
 * base fixture. The screenshot test skips itself unless an environment variable names a folder;
 * the last test launches it in a child process under Xvfb.
 */
#include "editor/web/geomediadialog.h"

#include "common/dialogs/regcombobox.h"
#include "editor/procedures/tests/drawingfixture.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Registering in a static initialiser gets the application object in place before the first test
// builds a widget. Googletest owns the environment and deletes it, so nothing here may.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::test {
namespace {

// Launcher and child must use the same variable, as its presence is what tells the child to run
// instead of skip.
const char* childVariable = "KVP_XVFB_GEOMEDIA";

class GeoMediaTest : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // A plain view: the canvas spans (0, 0) to (400, 300) pixels at 1 pixel per metre.
        d.canvasWidth = 400;
        d.canvasHeight = 300;
    }
    // A stand-in converter: records its arguments, then writes a catalogue of two points
    // into the folder of the script it was given.
    QString standIn() {
        // The script writes the argument count on the first line and then one argument a line.
        // Called with one path it leaves "1" and that path, so a path split at a blank would show
        // up as a higher count.
        const QString path = dir.filePath(QStringLiteral("converter.sh"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "printf '%s\\n' \"$#\" \"$@\" > \"" + dir.filePath(QStringLiteral("args.txt")).toUtf8() + "\"\n"
                "out=$(dirname \"$1\")/Gmwctemp.pkt\n"
                "printf '6,G1,K1.1,512345.678,6123456.789,12.345,GM\\r\\n6,G2,K1.9,512350.000,6123460.000,13.000,GM\\r\\n' > \"$out\"\n");
        // Closing flushes the text to the file, which must be complete before the shell reads it.
        f.close();
        // A newly written file has no execute permission, and without it the process could not be
        // started.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    // A file that cannot be opened reads as empty, so a comparison with expected text fails
    // instead of stopping the test run.
    QByteArray read(const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// The connection is given with blanks around it and expected without them. The warehouse type is
// left unset and must come out as ACCESS.
TEST_F(GeoMediaTest, ScriptLinesForDefaultsAndForEveryOptionalLine) {
    const QString out = QStringLiteral("/tmp/x/");
    GeoMediaRequest defaults;
    defaults.connection = QStringLiteral("  C:/data/kort.mdb ");
    defaults.table = QStringLiteral("Bygning");
    defaults.code = QStringLiteral("100");
    EXPECT_EQ(geoMediaScriptLines(defaults, out, QStringLiteral("1,2,3,4")).join(QLatin1Char('\n')),
              QStringLiteral("<INIT>\n"
                             "  INPUT_WAREHOUSE_TYPE = ACCESS\n"
                             "  OUTPUT_WAREHOUSE_TYPE = KVP\n"
                             "  INPUT_CONNECTIONSTRING = C:/data/kort.mdb\n"
                             "  OUTPUT_CONNECTIONSTRING = /tmp/x/\n"
                             "  VALIDATE = TRUE\n"
                             "  EXECUTE = TRUE\n"
                             "  VERBOSE = TRUE\n"
                             "  OVERWRITE = TRUE\n"
                             "  APPEND = FALSE\n"
                             "</INIT>\n"
                             "<CONV>\n"
                             "  <TABLES>\n"
                             "    <TABLE>\n"
                             "      SRCTABLE = \"Bygning\"\n"
                             "      DSTTABLE = \"Gmwctemp.pkt\"\n"
                             "      GEOMETRYFIELD = \"AUTO\"\n"
                             "      LEVEL = \"100\"\n"
                             "      OVERWRITE = \"TRUE\"\n"
                             "      APPEND = \"FALSE\"\n"
                             "    </TABLE>\n"
                             "  </TABLES>\n"
                             "  <COLS>\n"
                             "  *\n"
                             "  </COLS>\n"
                             "</CONV>"));

    // Each optional line appears where it belongs, only when asked for.
    struct Case {
        const char* what;
        GeoMediaRequest r;
        const char* line;
        // Places are counted in the default script above: 3 follows OUTPUT_WAREHOUSE_TYPE, 10
        // follows the APPEND line of INIT, and 18 follows LEVEL inside TABLE. The scale is
        // compared as text after trimming: "1.00" means no scaling and writes no line, while "1.0"
        // does write one.
        int at; // 0-based line index, -1: absent
    } cases[] = {
        {"connect-info", {.connectInfo = QStringLiteral(" srv ")}, "  INPUT_CONNECTIONINFO = srv", 3},
        {"scale 1.0", {.scale = QStringLiteral("1.0")}, "  COORDTRANS_INPUTSCALE  = 1.0", 10},
        {"scale 1.00", {.scale = QStringLiteral(" 1.00 ")}, "  COORDTRANS_INPUTSCALE  = 1.00", -1},
        {"where", {.whereClause = QStringLiteral(" TYPE > 3 ")}, "      WHERECLAUSE = \"TYPE > 3\"", 18},
        {"filter ticked", {.spatialFilter = true}, "      SPATIALFILTER = \"1,2,3,4\"", 18},
        {"WFS filters unticked", {.warehouseType = QStringLiteral("WFS")}, "      SPATIALFILTER = \"1,2,3,4\"", 18},
        {"no filter", {}, "      SPATIALFILTER = \"1,2,3,4\"", -1},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the loop reports the same source line for
        // them all.
        SCOPED_TRACE(c.what);
        const QStringList lines = geoMediaScriptLines(c.r, out, QStringLiteral("1,2,3,4"));
        // indexOf compares whole lines and gives -1 when there is no match, so one check covers
        // both the right place and the absence of a line.
        EXPECT_EQ(lines.indexOf(QString::fromUtf8(c.line)), c.at) << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(GeoMediaTest, OkRunsTheConverterOnTheScriptAndAddsItsCatalogueKeepingTheDrawingsName) {
    d.drawingFileName = QStringLiteral("/data/job.pkt");
    // One point is there from the start, so adding to the drawing can be told from replacing it: 1
    // + 2 catalogue points must give 3.
    point("1", "100.0", -1000, 2000);
    TgmwcF f(d);
    f.converterPath = standIn();
    f.temporaryFolder = dir.path();
    int undoCopies = 0;
    f.beforeImport = [&] { ++undoCopies; };
    f.RegComboBox1->setEditText(QStringLiteral("C:/data/kort.mdb"));
    f.RegComboBox2->setEditText(QStringLiteral("Bygning"));
    f.RegComboBox3->setEditText(QStringLiteral("100"));
    // The click returns after the converter has finished and its catalogue has been read, so the
    // results can be checked straight away.
    f.OKButton->click();

    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(undoCopies, 1);
    const QString script = dir.filePath(QStringLiteral("Gmwctemp.txt"));
    // The converter gets the script's path as its single argument.
    EXPECT_EQ(read(QStringLiteral("args.txt")), "1\n" + script.toUtf8() + "\n");
    const QByteArray bytes = read(QStringLiteral("Gmwctemp.txt"));
    // The lines end in CR LF on disk, and the output folder gets a closing slash although
    // temporaryFolder was set without one.
    EXPECT_TRUE(bytes.startsWith("<INIT>\r\n  INPUT_WAREHOUSE_TYPE = ACCESS\r\n  OUTPUT_WAREHOUSE_TYPE = KVP\r\n"
                                 "  INPUT_CONNECTIONSTRING = C:/data/kort.mdb\r\n  OUTPUT_CONNECTIONSTRING = " +
                                 dir.path().toUtf8() + "/\r\n"))
        << bytes.toStdString();

    EXPECT_TRUE(f.outcome.read);
    EXPECT_EQ(f.outcome.points, 2);
    EXPECT_EQ(d.pointCount, 3);
    EXPECT_EQ(d.pointTail->pktnr, QStringLiteral("G2"));
    // Reading a catalogue must not give the drawing the catalogue's name, or the next save would
    // go to the wrong file.
    EXPECT_EQ(d.drawingFileName, QStringLiteral("/data/job.pkt"));
    EXPECT_TRUE(d.drawingChanged);
    // The catalogue is removed once read, so a later run cannot pick up old points; the script
    // stays.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Gmwctemp.pkt"))));
    EXPECT_TRUE(QFile::exists(script));
}

TEST_F(GeoMediaTest, AConverterThatCannotStartOrWritesNothingChangesNothing) {
    TgmwcF f(d);
    f.temporaryFolder = dir.path();
    // Nothing exists at this path, so the script gets written but the process cannot start.
    f.converterPath = dir.filePath(QStringLiteral("mangler.exe"));
    const GeoMediaOutcome missing = runGeoMediaImport(d, f.request(), f.converterPath, dir.path());
    EXPECT_TRUE(missing.scriptWritten);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, QStringLiteral("Kan ikke starte program: ") + f.converterPath);

    // The system command "true" starts, succeeds and writes nothing. A run without a catalogue
    // counts as started but not read, and gives no error text.
    const GeoMediaOutcome silent = runGeoMediaImport(d, f.request(), QStringLiteral("true"), dir.path());
    EXPECT_TRUE(silent.started);
    EXPECT_FALSE(silent.read);
    EXPECT_TRUE(silent.error.isEmpty());
    EXPECT_EQ(d.pointCount, 0);

    // The folder does not exist, so the script cannot be created and the import stops at its first
    // step.
    const GeoMediaOutcome unwritable =
        runGeoMediaImport(d, f.request(), QStringLiteral("true"), dir.filePath(QStringLiteral("ingen/mappe")));
    EXPECT_FALSE(unwritable.scriptWritten);
    EXPECT_TRUE(unwritable.error.startsWith(QStringLiteral("Fejl ved filen: ")));
}

TEST_F(GeoMediaTest, MapWindowIsTheCanvasInEastingAndNorthing) {
    // Default view: 1 pixel per metre; the canvas corners give easting -x, northing y.
    const QPointF a = screenToWorld(d, 0, 0), b = screenToWorld(d, 400, 300);
    // The window is written as least easting, least northing, greatest easting, greatest northing.
    // Easting is the negated x, which swaps the corners: x values 0 and 400 become 0 and -400, and
    // the second corner then holds the minimum. That is why min and max are taken after negating.
    const QStringList v = geoMediaMapWindow(d).split(QLatin1Char(','));
    // An assertion, not an expectation, because the lines below index up to v[3].
    ASSERT_EQ(v.size(), 4);
    EXPECT_DOUBLE_EQ(v[0].toDouble(), std::min(-a.x(), -b.x()));
    EXPECT_DOUBLE_EQ(v[1].toDouble(), std::min(a.y(), b.y()));
    EXPECT_DOUBLE_EQ(v[2].toDouble(), std::max(-a.x(), -b.x()));
    EXPECT_DOUBLE_EQ(v[3].toDouble(), std::max(a.y(), b.y()));
    EXPECT_FALSE(geoMediaMapWindow(d).contains(QLatin1Char(' ')));
}

TEST_F(GeoMediaTest, CommaTypesAPointAndEnterSavesTheHistory) {
    TgmwcF f(d);
    f.show();
    QTest::keyClicks(f.Edit1, QStringLiteral("0,5"));
    // The ending alone is compared, so text already in the field does not matter.
    EXPECT_TRUE(f.Edit1->text().endsWith(QStringLiteral("0.5")));
    f.RegComboBox2->lineEdit()->setFocus();
    f.RegComboBox2->setEditText(QStringLiteral("Vej"));
    QTest::keyClick(f.RegComboBox2->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.RegComboBox2->items().value(0), QStringLiteral("Vej"));
    EXPECT_EQ(f.result(), 0); // Enter did not close the window
    // Reads the stored history itself, as the list in the box could be right without having been
    // saved.
    EXPECT_EQ(ReadHistory(platform::Registry::user(), RegistryKeyPath(QStringLiteral("\\Software\\kvp\\mav\\gmwc2"))),
              QStringList{QStringLiteral("Vej")});
}

// Under Xvfb: the window's name on the X server and its labels in a screenshot.
TEST_F(GeoMediaTest, XvfbChildShowsTheCaptionAndLabels) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    TgmwcF f(d);
    f.move(10, 10);
    // The window must be on the X server before its name can be asked for or its picture taken.
    showAndWait(&f);
    EXPECT_EQ(xName(&f), QStringLiteral("Importér via GeoMedia Warehouseconverter"));
    const QImage shot = xShot(&f, folder + QStringLiteral("/gmwcF.png"));
    ASSERT_FALSE(shot.isNull());
    int labels = 0;
    for (QWidget* w : textControls(&f)) {
        // The picture covers the whole window, so a nested control's rectangle is first moved into
        // window coordinates.
        const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
        // More than 5 dark pixels within the rectangle shows that text was really drawn, not just
        // that the control exists.
        EXPECT_GT(darkPixels(shot, r, 100), 5) << w->objectName().toStdString();
        if (qobject_cast<QLabel*>(w)) ++labels;
    }
    // The count guards the loop: a label left out of the controls found would otherwise go
    // unnoticed.
    EXPECT_EQ(labels, 8);
}

TEST(GeoMediaXvfb, RunsTheChildUnderXvfb) {
    runChildUnderXvfb(childVariable, QStringLiteral("GeoMediaTest.XvfbChild*"), 1);
}

} // namespace
} // namespace kvp::test
