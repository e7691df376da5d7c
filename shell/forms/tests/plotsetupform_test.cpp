// The plot set-up form: the network plot by the plot module and by the shell's own writer,
// the difference plot, the map editor started on the file from an argument list, and both
// network plots drawn at the same places once converted to DXF and read by GDAL.
#include "shell/forms/plotsetupform.h"

#include "common/dialogs/regcombobox.h"
#include "modules/kvpdxf/exports.h"
#include "shell/core/networkplot.h"
#include "shell/formregistry.h"
#include "shell/moduleform.h"
#include "shell/tests/shelltest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <set>
#include <tuple>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Records its arguments, one a line, written atomically.
const QByteArray recorder = "printf '%s\\n' \"$@\" > \"$0.tmp\"; mv \"$0.tmp\" \"$0.args\"\n";

// The fixture gives each test a demo project with the plot catalogues in it, a shell window on
// that project, and a script in the map editor's place that records its arguments. A test fills a
// TMavForm, clicks Button1 and compares EditorArguments with the expected project folder and file.
// The record is deleted when read, so a test can check several starts one after the other.
class PlotSetupFormTest : public ShellTest {
  protected:
    QString project, editor;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        ShellTest::SetUp();
        // The folder name has blanks, so a path that was split on its way to the editor would show
        // up as extra lines in the recorded arguments.
        project = DemoProject(QStringLiteral("demo med blanke"));
        // QFile::copy does not overwrite, so a file that already lies in the project folder keeps
        // its content.
        for (const char* file : {"fix.pkt", "netvaerk.obs", "netvaerk_nye.pkt", "demo.pkt"})
            QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/") + QString::fromLatin1(file),
                        project + u'/' + QString::fromLatin1(file));
        window = Window({project});
        editor = install + QStringLiteral("/Mavmain");
        // A fatal failure here ends SetUp, and googletest then leaves out the test body, so no
        // test waits for an editor that cannot start.
        ASSERT_TRUE(WriteScript(editor, recorder));
    }
    QString P(const QString& name) const { return project + u'/' + name; }
    // The arguments the map editor was started with (waits for it); empty when it was not.
    QStringList EditorArguments(int waitMs = 20000) const {
        // The script renames its finished .tmp file to this name, so once the name exists the
        // record is complete and can't be read half written.
        const QString file = editor + QStringLiteral(".args");
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(file); }, waitMs)) return {};
        QString t = ReadAll(file);
        // Without the removal the next call in the same test would return at once with the
        // arguments of the previous start.
        QFile::remove(file);
        // The script ends every argument with a line feed; the last one would otherwise give an
        // empty extra entry after the split.
        if (t.endsWith(u'\n')) t.chop(1);
        return t.split(u'\n');
    }
    void FillNetwork(TMavForm& f) {
        f.Pages->setCurrentWidget(f.ObservationsPage);
        f.ListBox1->addNames({P("fix.pkt")});
        f.ListBox2->addNames({P("netvaerk_nye.pkt")});
        f.ListBox3->addNames({P("netvaerk.obs")});
    }
    // Carriage returns and empty lines are dropped, so the plot files compare alike whether they
    // end their lines with CR LF or LF.
    static QStringList Lines(const QString& path) {
        QString t = ReadAll(path);
        t.remove(u'\r');
        return t.split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(PlotSetupFormTest, PointsPageOpensTheCatalogueOrAnUnnamedFile) {
    TMavForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Mav"));
    EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("Punkter"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("Observationer"));
    EXPECT_EQ(f.Pages->tabText(2), QStringLiteral("Differencer"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("100.0"));
    EXPECT_TRUE(f.nyCB->isChecked());
    EXPECT_TRUE(f.MAVpktfil1->toolTip().isEmpty()); // DEMO.PKT is there as demo.pkt
    // No such catalogue is in the project, so the tooltip says so and SpeedButton14 goes off.
    f.MAVpktfil1->setEditText(QStringLiteral("mangler.pkt"));
    EXPECT_EQ(f.MAVpktfil1->toolTip(), QStringLiteral("Katalog findes ikke!"));
    EXPECT_FALSE(f.SpeedButton14->isEnabled());
    f.MAVkodefil1->setEditText(QStringLiteral("ANDEN.KOD"));
    // A dash with blanks around it stands for no catalogue, and the editor is then given
    // uden_navn.txt in the project folder. The code file typed just before must still reach entry
    // 161 of tovr.par.
    f.MAVpktfil1->setEditText(QStringLiteral(" - "));
    f.Button1->click();
    EXPECT_EQ(EditorArguments(), QStringList({project, P("uden_navn.txt")}));
    EXPECT_TRUE(ReadAll(P("tovr.par")).contains(QStringLiteral("161 ANDEN.KOD")));

    TMavForm g;
    g.MAVpktfil1->setEditText(P("demo.pkt"));
    EXPECT_TRUE(g.SpeedButton14->isEnabled());
    g.Button1->click();
    EXPECT_EQ(EditorArguments(), QStringList({project, P("demo.pkt")}));
}

TEST_F(PlotSetupFormTest, NetworkPlotByTheShellsWriterUnderCodeSystemFour) {
    // The code system is set before the form is built. nyCB keeps its default tick, which selects
    // the shell's own writer; the next test unticks it to get the module.
    suite().codeSystemType = 4;
    TMavForm f;
    FillNetwork(f);
    f.ListBox3->List->clear(); // one list empty: nothing happens
    f.Button1->click();
    EXPECT_FALSE(QFileInfo::exists(P("KVPPLOT.PAR")));
    EXPECT_EQ(f.result(), QDialog::Rejected); // still open
    f.ListBox3->addNames({P("netvaerk.obs")});
    f.Button1->click();
    EXPECT_EQ(EditorArguments(), QStringList({project, P("KVPPLOT.PAR")}));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const QStringList plot = Lines(P("KVPPLOT.PAR"));
    QStringList codes;
    // The code stands in the ten characters from index 16 of the lines that begin with " 6 " or "
    // 5 "; trimming removes the padding before the counts.
    for (const QString& l : plot)
        if (l.startsWith(QStringLiteral(" 6 ")) || l.startsWith(QStringLiteral(" 5 "))) codes << l.mid(16, 10).trimmed();
    EXPECT_TRUE(codes.contains(QStringLiteral("AFX.98")) || codes.contains(QStringLiteral("RET.98")));
    // 72 here and the 2 of ELL.98 make 74 records, twice the 37 vertices that a closed ellipse has
    // in the DXF test.
    EXPECT_EQ(codes.count(QStringLiteral("ELL.1")), 72);
    EXPECT_EQ(codes.count(QStringLiteral("ELL.98")), 2);
    EXPECT_EQ(codes.count(QStringLiteral("FIX.00")), 3); // F1, F2, F3 used; F4, F5, 100 not
    EXPECT_EQ(codes.count(QStringLiteral("NIV.10")), 1);
}

TEST_F(PlotSetupFormTest, NetworkPlotByTheModuleAndNoStalePlot) {
    TMavForm f;
    FillNetwork(f);
    f.nyCB->setChecked(false);
    f.Button1->click();
    EXPECT_EQ(EditorArguments(), QStringList({project, P("KVPPLOT.PAR")}));
    EXPECT_TRUE(ReadAll(P("files.tmp")).contains(QStringLiteral("netvaerk_nye.pkt")));
    // The plot must exist at this point, or its absence at the end of the test would prove
    // nothing.
    ASSERT_TRUE(QFileInfo::exists(P("KVPPLOT.PAR")));

    // The module finds nothing to draw: the old plot is gone and the editor is not started.
    TMavForm g;
    g.Pages->setCurrentWidget(g.ObservationsPage);
    g.ListBox1->addNames({P("mangler.pkt")});
    g.ListBox2->addNames({P("mangler2.pkt")});
    g.ListBox3->addNames({P("mangler.obs")});
    g.nyCB->setChecked(false);
    g.Button1->click();
    EXPECT_FALSE(QFileInfo::exists(P("KVPPLOT.PAR")));
    // Nothing is expected to come, so the whole wait is spent on every passing run; hence 1.5
    // seconds and not the usual 20. The record of the first start was deleted when read and can't
    // be mistaken for a new one.
    EXPECT_TRUE(EditorArguments(1500).isEmpty());
}

TEST_F(PlotSetupFormTest, DifferencePlotByTheModule) {
    ASSERT_TRUE(WriteText(P("maalt.pkt"), " 6 F1 FIX 6224120.020 575010.010 21.500\r\n"
                                          " 6 F2 FIX 6224059.990 575150.000 19.820\r\n"));
    // An old plot is laid out first, because the editor's arguments name the same path whether or
    // not the module wrote a new file.
    ASSERT_TRUE(WriteText(P("difplot.tmp"), " 6 STALE\r\n"));
    TMavForm f;
    f.Pages->setCurrentWidget(f.DifferencesPage);
    f.edit31->setEditText(P("maalt.pkt"));
    f.ListBox4->List->addItem(P("fix.pkt"));
    f.Button1->click();
    EXPECT_EQ(EditorArguments(), QStringList({project, P("difplot.tmp")}));
    EXPECT_FALSE(ReadAll(P("difplot.tmp")).contains(QStringLiteral("STALE")));
    // The comparison is exact: the list file names the catalogue from ListBox4 alone, not the
    // measured one from edit31.
    EXPECT_EQ(Lines(P("files.tmp")), QStringList({P("fix.pkt")}));
}

// The vertices of the error ellipses (lines of 37 vertices) of a DXF file as GDAL reads them, to
// the millimetre; lines counts them.
std::set<std::tuple<long, long>> DxfVertices(const QString& dxf, int& lines) {
    QProcess ogr;
    ogr.start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), dxf});
    // If ogrinfo fails to start or gives no output, the text is empty, so lines stays 0 and the
    // set stays empty, and the counts in the calling test fail.
    ogr.waitForFinished(60000);
    const QString out = QString::fromLatin1(ogr.readAllStandardOutput());
    // A set drops the closing vertex that repeats the first, so 37 vertices become 36, and it
    // makes the comparison independent of the order in which the ellipses are drawn.
    std::set<std::tuple<long, long>> vertices;
    lines = 0;
    static const QRegularExpression linestring(QStringLiteral("LINESTRING Z? ?\\(([^)]*)\\)"));
    for (auto m = linestring.globalMatch(out); m.hasNext();) {
        const QStringList points = m.next().captured(1).split(u',');
        // The vertex count alone picks out the ellipses; network lines and ticks have other counts
        // and are passed over.
        if (points.size() != 37) continue;
        ++lines;
        for (const QString& point : points) {
            const QStringList xy = point.simplified().split(u' ');
            if (xy.size() < 2) continue;
            // Whole millimetres make the values comparable without a tolerance. A northing of
            // 6224120.020 becomes 6224120020, which is beyond 32 bits, so the code counts on a
            // 64-bit long.
            vertices.insert({std::lround(xy[0].toDouble() * 1000), std::lround(xy[1].toDouble() * 1000)});
        }
    }
    return vertices;
}

TEST_F(PlotSetupFormTest, BothNetworkPlotsDrawTheSameThroughDxf) {
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/ogrinfo"))) GTEST_SKIP() << "ogrinfo is not installed";
    QByteArray table;
    // Each code gets one line of fixed columns: the code padded to 4 characters and the dash to
    // 10. The same table serves both conversions, so a difference in the DXF files can only come
    // from the plots.
    for (const char* code : {"FIX", "NYT", "ELL", "RET", "REX", "AFS", "AFX", "VEC", "NIV"})
        table += QByteArray(code).leftJustified(4) + QByteArray("-").leftJustified(10) +
                 "    0  1   1 0  1   0 -         1.00    1.00 Plot\r\n";
    ASSERT_TRUE(WriteText(P("plot.kod"), table));
    std::set<std::tuple<long, long>> drawn[2];
    int lines[2] = {0, 0};
    QStringList lineRecords[2];
    for (int k = 0; k < 2; ++k) {
        TMavForm f;
        FillNetwork(f);
        // Pass 0 plots with the shell's writer and pass 1 with the module. Both write KVPPLOT.PAR,
        // so its records must be collected before the next pass, while the DXF name carries k and
        // both files remain.
        f.nyCB->setChecked(k == 0);
        f.Button1->click();
        ASSERT_EQ(EditorArguments(), QStringList({project, P("KVPPLOT.PAR")}));
        const QString dxf = P(QStringLiteral("plot%1.dxf").arg(k));
        const int32_t scale = 1, exchange = 0, filter = 0, header = 0;
        // The byte arrays are named variables because the call below takes bare pointers into
        // them, which must stay valid until it returns.
        const QByteArray plot = P("KVPPLOT.PAR").toLatin1(), out = (dxf + "/OW").toLatin1(),
                         codes = P("plot.kod").toLatin1(), folder = project.toLatin1(), none = "-";
        // Numbers go by address and the text lengths follow by value at the end, in the order of
        // the texts; the three closing ones belong to the three "-" arguments, one character each.
        kvp2dxf(&scale, &exchange, &filter, &header, plot.data(), out.data(), codes.data(), folder.data(), none.data(),
                none.data(), none.data(), int32_t(plot.size()), int32_t(out.size()), int32_t(codes.size()),
                int32_t(folder.size()), 1, 1, 1);
        ASSERT_TRUE(QFileInfo::exists(dxf)) << k;
        drawn[k] = DxfVertices(dxf, lines[k]);
        for (const QString& l : Lines(P("KVPPLOT.PAR")))
            if (l.startsWith(QStringLiteral("51 ")) || l.startsWith(QStringLiteral("52 ")) ||
                l.startsWith(QStringLiteral(" 5 ")))
                lineRecords[k] << l.simplified();
    }
    EXPECT_EQ(lines[0], 2);
    EXPECT_EQ(drawn[0].size(), 72u); // two closed ellipses of 36 distinct vertices
    EXPECT_EQ(drawn[0], drawn[1]);
    // The observed lines stand on their base lines at the same chainages and offsets.
    // Seven lines: 14 base-line records and 34 orthogonal points (ticks included).
    EXPECT_EQ(lineRecords[0].size(), 48) << Joined(lineRecords[0]);
    // Comparing the lists also compares the order of the records, while simplified() has evened
    // out differences in column spacing.
    EXPECT_EQ(lineRecords[0], lineRecords[1]);
}

TEST_F(PlotSetupFormTest, RegisteredForTheMenuAndTheToolButton) {
    // The form is taken out of the registry first, so the check can only succeed through the
    // registration on the next line.
    UnregisterShellForm(QStringLiteral("TMavForm"));
    RegisterPlotSetupForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TMavForm")));
}

} // namespace
