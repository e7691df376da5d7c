// The main window on the demo project, offscreen: the demo catalogue and code table (written
// by the suite's own writers, see writeDemoCatalogue), the caption, the first redraw by the
// code table, undo after a change, and a screenshot (into KVP_SCREENSHOT_DIR when set).
//
// To write the demo catalogue and code table anew:
//   KVP_WRITE_DEMO=<repo>/demo <build>/editor/shell/kvpeditorshell_mainwindow_test
#include "common/dialogs/records/core/symbollists.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/aboutbox.h"
#include "common/dialogs/kvpparamform.h"
#include "common/dialogs/shortcut.h"
#include "common/dialogs/texteditorhost.h"
#include "editor/dialogs/functionwindow.h"
#include "editor/dialogs/jobdatadialog.h"
#include "editor/dialogs/resultlog.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"
#include "common/data/projectfolder.h"
#include "editor/shell/parameters.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/undostore.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {
// One QApplication for the executable.
using kvp::TMavApplication;

testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

table_type codeRow(const char* code, const char* text) {
    table_type r = DefaultCodeRow();
    r.kode = QString::fromUtf8(code);
    r.beskriv = QString::fromUtf8(text);
    r.vis = true;
    return r;
}

// A small site near Aarhus (UTM zone 32): a house, a road, a fence, trees, two fixed points
// and a few texts.
bool writeDemoCatalogue(const QString& folder) {
    resetSuite();
    SuiteTables& s = suite();
    s.settingsFolder = folder;
    int error = 0;
    ReadTovrPar(error, s);
    if (error) return false;
    table_type house = codeRow("1000", "Bygning"), road = codeRow("2000", "Vejkant"),
               fence = codeRow("3000", "Hegn"), tree = codeRow("4000", "Træ"),
               fixed = codeRow("5000", "Fikspunkt"), text = codeRow("6000", "Tekst");
    house.shapeFillColor = 6, house.shapeLineColor = 15, house.shapeLineWidth = 1, house.shapeFillStyle = 1;
    road.lineColor1 = 9, road.lineWidth1 = 2;
    fence.lineColor1 = 4, fence.lineStyle1 = 1, fence.lineWidth1 = 1;
    // A tree: Wingdings' circle with a centre dot (0xA4), a glyph the Linux Wingdings has too.
    tree.symbType = 1, tree.symb = QStringLiteral("\u00A4"), tree.symbSize = 3, tree.symbColor = 14;
    fixed.symbColor = 3;
    text.textColor = 15;
    // The writer writes the colours as given (the *_org fields); the reader translates them.
    for (table_type* r : {&house, &road, &fence, &tree, &fixed, &text}) {
        r->color_org = r->lineColor1;
        r->lineColor1_org = r->lineColor1, r->shapeLineColor_org = r->shapeLineColor;
        r->shapeFillColor_org = r->shapeFillColor, r->symbColor_org = r->symbColor;
        r->textColor_org = r->textColor, r->textOutLineColor_org = r->textOutLineColor;
    }
    s.codeTable[1] = house, s.codeTable[2] = road, s.codeTable[3] = fence;
    s.codeTable[4] = tree, s.codeTable[5] = fixed, s.codeTable[6] = text;
    s.codeCount = 6;
    if (!WriteCodeTableFile(folder + u'/' + s.tovrPar[87].value.trimmed(), true, s)) return false;

    CatalogueLists lists;
    int number = 0;
    const double e0 = 575000, n0 = 6224000;
    const auto point = [&](const char* base, char digit, double e, double n, double z = 42.0) {
        auto p = std::make_unique<punkttype>();
        p->pktnr = QString::number(++number);
        p->pkode = MakePktnr(QString::fromLatin1(base), QLatin1Char(digit), QLatin1Char('0'));
        p->gkod = digit - '0';
        p->oprind = QStringLiteral("DEMO");
        p->xp = -(e0 + e); // internal axes under "NE": xp the negated easting
        p->yp = n0 + n;
        p->zp = z;
        lists.appendPoint(std::move(p));
    };
    // House: an area of five corners.
    const double house_[][2] = {{20, 20}, {45, 20}, {45, 38}, {32, 44}, {20, 38}};
    for (int i = 0; i < 5; ++i)
        point("1000", i == 4 ? '8' : '1', house_[i][0], house_[i][1]);
    // Road: two edges of eight points, the second with a gentle curve.
    for (int i = 0; i < 8; ++i)
        point("2000", i == 7 ? '9' : '1', -10 + i * 15, 0 + 0.05 * i * i);
    for (int i = 0; i < 8; ++i)
        point("2000", i == 7 ? '9' : (i == 3 || i == 4 ? '2' : '1'), -10 + i * 15, -8 + 0.05 * i * i);
    // Fence around the garden.
    const double fence_[][2] = {{10, 10}, {80, 10}, {80, 70}, {10, 70}, {10, 12}};
    for (int i = 0; i < 5; ++i)
        point("3000", i == 4 ? '9' : '1', fence_[i][0], fence_[i][1]);
    // Trees and fixed points.
    const double trees[][2] = {{60, 25}, {66, 35}, {58, 50}, {70, 58}, {25, 60}, {40, 58}, {72, 18}};
    for (const auto& t : trees)
        point("4000", '0', t[0], t[1]);
    point("5000", '0', 0, 20, 41.2);
    point("5000", '0', 90, 75, 43.8);
    const auto addText = [&](const char* content, double e, double n, int size) {
        auto t = std::make_unique<txt_type>();
        t->pkode = QStringLiteral("6000");
        t->txt = QString::fromUtf8(content);
        t->xp = -(e0 + e);
        t->yp = n0 + n;
        t->size = size;
        t->rot = 200; // gon: upright
        t->just = 1;
        lists.appendText(std::move(t));
    };
    addText("Hus nr. 12", 22, 28, 250);
    addText("Vestergade", 30, -16, 300);
    addText("Have", 55, 64, 250);
    CatalogueWriteOptions options;
    options.date = QDate(2024, 5, 1);
    options.time = QTime(12, 0);
    options.viewLines = false;
    return platform::writeFileAtomically(folder + QStringLiteral("/demo.pkt"),
                                         FormatCatalogue(lists, options)) == platform::FileError::None;
}

class MainWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        const QByteArray target = qgetenv("KVP_WRITE_DEMO");
        if (!target.isEmpty()) {
            ASSERT_TRUE(writeDemoCatalogue(QString::fromLocal8Bit(target)));
        }
    }
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(MainWindow, DemoFilesAreWhatTheWritersMake) {
    QTemporaryDir tmp;
    for (const char* f : {"tovr.par", "tovr.adm"})
        ASSERT_TRUE(QFile::copy(demoFolder + u'/' + QLatin1String(f), tmp.path() + u'/' + QLatin1String(f)));
    ASSERT_TRUE(writeDemoCatalogue(tmp.path()));
    for (const char* f : {"demo.pkt", "SDI.KOD"}) {
        const auto a = platform::readTextFile(demoFolder + u'/' + QLatin1String(f));
        const auto b = platform::readTextFile(tmp.path() + u'/' + QLatin1String(f));
        ASSERT_TRUE(a.ok()) << f;
        if (QLatin1String(f) == QLatin1String("SDI.KOD"))
            EXPECT_EQ(a.lines.mid(1), b.lines.mid(1)) << f; // the header line carries today's date
        else
            EXPECT_EQ(a.lines, b.lines) << f;
    }
}

TEST_F(MainWindow, OpensTheDemoCatalogueAndDrawsItByTheCodeTable) {
    loadProject(demoFolder);
    ASSERT_EQ(suite().codeCount, 6);
    TMavMainForm form;
    form.renderer.settings = RenderSettings::fromMav(suite().mav);
    form.resize(1000, 700);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("Kvp Version 6.6.0 - ") + demoFolder + QStringLiteral("/demo.pkt"));
    EXPECT_EQ(form.machine.State, 100);
    EXPECT_GT(drawing().pointCount, 30);
    EXPECT_EQ(drawing().textCount, 3);
    // The house's fill colour (6, dark red) is on the map.
    const QImage& map = form.Image1->Bitmap;
    const QColor houseFill = colourOfIndex(6);
    int fillPixels = 0;
    for (int y = 0; y < map.height(); y += 2)
        for (int x = 0; x < map.width(); x += 2)
            fillPixels += map.pixelColor(x, y) == houseFill;
    EXPECT_GT(fillPixels, 100);

    // A change with its snapshot, then undo: the drawing comes back.
    presenter.answer(platform::Button::Yes);
    copyUndoData(drawing(), QStringLiteral("Flyt"));
    const double before = drawing().pointHead->xp;
    drawing().pointHead->xp += 10;
    form.Undo2Click();
    EXPECT_DOUBLE_EQ(drawing().pointHead->xp, before);
    form.Undo2Click(); // nothing left
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_TRUE(presenter.shown().back().text.contains(QStringLiteral("Der kan ikke fortrydes")));

    QString folder = qEnvironmentVariable("KVP_SCREENSHOT_DIR");
    QTemporaryDir tmp;
    if (folder.isEmpty()) folder = tmp.path();
    EXPECT_TRUE(form.grab().save(folder + QStringLiteral("/mavmain.png")));
    drawing().drawingChanged = false;
}

// Yes to the save question and then Cancel in the file dialog abandons the calling command:
// New, a drop, a recent entry and closing all keep the drawing as it was.
TEST_F(MainWindow, YesThenCancelKeepsTheDrawing) {
    QTemporaryDir tmp;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    TMavMainForm form;
    form.show();
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    const int points = drawing().pointCount;
    ASSERT_GT(points, 30);
    const QString name = drawing().drawingFileName;
    const QString other = folder + QStringLiteral("/other.pkt");
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/demo.pkt"), other));

    const std::function<void()> commands[] = {
        [&] { form.New1Click(); },
        [&] { form.loadDroppedOrRecent(other, true); },
        [&] { form.loadDroppedOrRecent(other, false); },
        [&] { EXPECT_FALSE(form.close()); },
    };
    for (const auto& command : commands) {
        drawing().drawingChanged = true;
        presenter.answer(platform::Button::Yes).answerFiles(std::nullopt);
        command();
        EXPECT_EQ(presenter.pending(), 0);
        EXPECT_EQ(drawing().pointCount, points);
        EXPECT_EQ(drawing().drawingFileName, name);
        EXPECT_TRUE(drawing().drawingChanged);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Kvp Version 6.6.0 - ") + name);
    }

    // Yes and a file: the drawing is written there first, then New empties it.
    const QString saved = folder + QStringLiteral("/saved.pkt");
    presenter.answer(platform::Button::Yes).answerFiles(platform::FileChoice{{saved}, 1});
    form.New1Click();
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(drawing().pointCount, 0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kvp Version 6.6.0 - uden_navn.pkt"));

    // The saved file reads back with the same points (get_data through a recent entry).
    form.loadDroppedOrRecent(saved, false);
    EXPECT_EQ(drawing().pointCount, points);
    EXPECT_FALSE(drawing().drawingChanged);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kvp Version 6.6.0 - ") + saved);
    // A catalogue that replaced the drawing has nothing to undo.
    form.Undo2Click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_TRUE(presenter.shown().back().text.contains(QStringLiteral("Der kan ikke fortrydes")));
}

// With the debug log on ("mav_debug.txt" made beforehand), start-up writes its phases; the
// paper-format table of the project replaces the first print frame sizes.
TEST_F(MainWindow, StartUpLogsItsPhasesAndReadsThePaperFormats) {
    QTemporaryDir tmp, logFolder;
    const QString folder = copyDemo(tmp);
    ASSERT_EQ(platform::writeTextFile(folder + QStringLiteral("/papir.tab"), {"210 297", "297 420"}),
              platform::FileError::None);
    ASSERT_EQ(platform::writeTextFile(folder + QStringLiteral("/symbol.lib"), {"6 1 K1.1 0 0", "6 2 K1.1 0 1"}),
              platform::FileError::None);
    ASSERT_EQ(platform::writeTextFile(logFolder.filePath(QStringLiteral("mav_debug.txt")), {}),
              platform::FileError::None);
    ASSERT_EQ(OpenDebugLog(QStringLiteral("mav"), logFolder.path()), platform::DebugLog::OpenResult::Enabled);
    resetSuite();
    resetDrawing();
    SuiteTables& s = suite();
    s.settingsFolder = folder;
    QDir::setCurrent(folder);
    ASSERT_TRUE(ReadParameters(s));
    // The table is named in capitals; the file on disk is found ignoring case.
    ASSERT_EQ(s.tovrPar[141].value.trimmed(), QStringLiteral("PAPIR.TAB"));
    s.text80 = QStringLiteral("symbol.lib");
    ReadEditorCodeTable(s);
    {
        TMavMainForm form;
        form.show();
        form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    }
    platform::DebugLog::instance().close();
    QStringList logged;
    for (const QString& line : platform::readTextFile(logFolder.filePath(QStringLiteral("mav_debug.txt"))).lines)
        logged << line.mid(line.indexOf(QStringLiteral(" * ")) + 3);
    const auto at = [&](const char* text) { return logged.indexOf(QString::fromLatin1(text)); };
    EXPECT_GE(at("readparameters"), 0);
    EXPECT_GT(at("read_code_table"), at("readparameters"));
    EXPECT_GT(at("get_data"), at("read_code_table"));
    EXPECT_GT(at("symboler"), at("read_code_table"));
    EXPECT_GT(at("No symb: 2"), at("symboler"));
    const DrawingState& d = drawing();
    EXPECT_EQ(d.plotFrameSizes[0].width, 210);
    EXPECT_EQ(d.plotFrameSizes[1].height, 420);
    EXPECT_EQ(d.plotFrameSizes[2].width, 344); // beyond the table: as at start
    drawing().drawingChanged = false;
}

// An exception that reaches the event loop is shown with the request to report it, and the
// program goes on.
TEST_F(MainWindow, ExceptionsInHandlersAreShownAndTheProgramGoesOn) {
    class Thrower : public QObject {
      public:
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw std::runtime_error("kaput");
            return QObject::event(e);
        }
    } thrower;
    platform::Registry::user().writeText(QStringLiteral("Software\\Kvp"), QStringLiteral("Supportmail"),
                                         QStringLiteral("support@kvp.dk"));
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &e));
    ASSERT_EQ(presenter.shown().size(), 2);
    EXPECT_EQ(presenter.shown()[0].text, QStringLiteral("kaput"));
    EXPECT_EQ(presenter.shown()[1].text, QStringLiteral("Kontakt venligst support@kvp.dk") +
                                             QStringLiteral(" med oplysninger om hvordan fejlen opstod - på "
                                                            "forhånd TAK !"));
}

// The registry switches and the window placement: read at creation, written at closing;
// closing also writes the parameter files and the project folder and frees the drawing.
TEST_F(MainWindow, ClosingKeepsTheSettings) {
    platform::Registry& reg = platform::Registry::user();
    reg.deleteKey(mavKeyPath);
    reg.writeText(mavKeyPath, QStringLiteral("AALines"), QStringLiteral("1"));
    reg.writeText(mavKeyPath, QStringLiteral("UndoLevels"), QStringLiteral("0"));
    QTemporaryDir tmp;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    for (const char* f : {"mav.par", "tovr.adm"})
        QFile::remove(folder + u'/' + QLatin1String(f));
    {
        TMavMainForm form;
        form.show();
        form.kvpplot(folder + QStringLiteral("/demo.pkt"));
        EXPECT_TRUE(form.renderer.settings.lineAntiAliasing);
        EXPECT_TRUE(form.aaLinesAction->isChecked());
        EXPECT_FALSE(drawing().undoEnabled);
        EXPECT_FALSE(form.undoAction->isEnabled());
        EXPECT_FALSE(form.undoSwitch->isChecked());
        form.Undotilfra1Click();
        EXPECT_TRUE(form.undoAction->isEnabled());
        form.move(40, 30);
        form.resize(700, 500); // within the offscreen screen, which the window is fitted to
        EXPECT_TRUE(form.close());
        EXPECT_TRUE(form.AppClosing);
    }
    EXPECT_EQ(drawing().pointCount, 0);
    EXPECT_EQ(drawing().pointHead, nullptr);
    for (const char* f : {"mav.par", "tovr.par", "tovr.adm"})
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + QLatin1String(f))) << f;
    EXPECT_EQ(reg.readText(QStringLiteral("Software\\Kvp"), QStringLiteral("Lastproj")), folder);
    EXPECT_EQ(reg.readText(mavKeyPath, QStringLiteral("UndoLevels")), QStringLiteral("1"));
    EXPECT_EQ(reg.readText(mavKeyPath, QStringLiteral("AALines")), QStringLiteral("1"));
    EXPECT_EQ(reg.readText(mavKeyPath, QStringLiteral("autoSnap")), QStringLiteral("0"));
    EXPECT_TRUE(reg.keyExists(QStringLiteral("Software\\Kvp\\winstate\\Mavmain")));
    TMavMainForm again;
    EXPECT_EQ(again.size(), QSize(700, 500));
}

TEST_F(MainWindow, DropWhileACommandRunsEndsItFirst) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.show();
    form.kvpplot(QString());
    form.machine.setState(201, 1);
    form.machine.CommandRunning = true;
    form.machine.PointsTaken = 3;
    drawing().pointCursor = reinterpret_cast<punkttype*>(0x1); // a stale reference
    drawing().pointCursor = nullptr;
    form.loadDroppedOrRecent(demoFolder + QStringLiteral("/demo.pkt"), true);
    EXPECT_EQ(form.machine.State, 100);
    EXPECT_FALSE(form.machine.CommandRunning);
    EXPECT_EQ(form.machine.PointsTaken, 0);
    EXPECT_EQ(drawing().auxCount, 0);
    EXPECT_GT(drawing().pointCount, 30);
    // A recent entry whose file is gone.
    form.loadDroppedOrRecent(QStringLiteral("/no/such/file.pkt"), false);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_TRUE(
        presenter.shown().back().text.contains(QStringLiteral("Filen: /no/such/file.pkt eksisterer ikke !")));
}

// "Tekst Editor": yes saves the drawing and edits its file; no edits a chosen file; no and
// cancel edits nothing.
TEST_F(MainWindow, TextEditorEditsTheSavedCatalogueOrAChosenFile) {
    QTemporaryDir tmp;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    suite().useBuiltinEditor = true;
    QStringList edited;
    const BuiltinTextEditor previous =
        setBuiltinTextEditor([&](const QString& file, bool) { edited.append(file); });
    TMavMainForm form;
    form.show();
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    // A change that only the save puts into the file.
    drawing().pointHead->pktnr = QStringLiteral("EDITED1");
    drawing().drawingChanged = true;
    presenter.answer(platform::Button::Yes);
    form.TekstEditor1Click();
    ASSERT_EQ(edited, QStringList{folder + QStringLiteral("/demo.pkt")});
    const auto saved = platform::readTextFile(edited.front());
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(saved.lines.join(u'\n').contains(QStringLiteral("EDITED1")));

    const QString other = folder + QStringLiteral("/other.pkt");
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/demo.pkt"), other));
    presenter.answer(platform::Button::No).answerFiles(platform::FileChoice{{other}, 1});
    form.TekstEditor1Click();
    ASSERT_EQ(edited.size(), 2);
    EXPECT_EQ(edited.back(), other);
    ASSERT_TRUE(presenter.lastFileRequest().has_value());
    EXPECT_EQ(presenter.lastFileRequest()->caption, QStringLiteral("Redigér data"));

    presenter.answer(platform::Button::No).answerFiles(std::nullopt);
    form.TekstEditor1Click();
    EXPECT_EQ(edited.size(), 2);
    EXPECT_EQ(presenter.unanswered(), 0);
    setBuiltinTextEditor(previous);
    drawing().drawingChanged = false;
}

// "Projekt genvej": a launcher named by the project folder in capitals that starts this
// program on the folder and the catalogue, in the folder.
TEST_F(MainWindow, ProjectShortcutStartsTheProgramOnTheCatalogue) {
    QTemporaryDir tmp, desktop;
    const QString folder = tmp.path() + QStringLiteral("/Sag 12");
    ASSERT_TRUE(QDir().mkpath(folder));
    loadProject(demoFolder);
    suite().settingsFolder = folder;
    TMavMainForm form;
    form.shortcutFolder = desktop.path();
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    const QString written = form.ProjektGenvej1Click();
    EXPECT_EQ(written, desktop.path() + QStringLiteral("/SAG 12.desktop"));
    const auto entry = ReadDesktopEntry(written);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->exec, (QStringList{QCoreApplication::applicationFilePath(), folder,
                                        demoFolder + QStringLiteral("/demo.pkt")}));
    EXPECT_EQ(entry->comment, QStringLiteral("Kvp Projekt"));
    EXPECT_EQ(entry->workingDirectory, folder);
    // A folder that cannot be written: the error shows and nothing is claimed.
    form.shortcutFolder = QStringLiteral("/proc/no-such-desktop");
    EXPECT_TRUE(form.ProjektGenvej1Click().isEmpty());
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().kind, platform::ScriptedPresenter::Kind::Error);
}

// The about box's summary counts what the drawing holds and gives the visible positions.
TEST_F(MainWindow, AboutSummaryReadsTheDrawing) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    DrawingState& d = drawing();
    d.pointHead->selected = true;
    d.selCount = 1;
    const auto summary = summaryOf(d);
    EXPECT_EQ(summary->catalogueFile(), demoFolder + QStringLiteral("/demo.pkt"));
    EXPECT_EQ(summary->pointCount(), d.pointCount);
    EXPECT_EQ(summary->textCount(), 3);
    EXPECT_EQ(summary->selectedCount(), 1);
    EXPECT_EQ(summary->usedPictureCount(), 0);
    EXPECT_TRUE(summary->terrainGridFile().isEmpty());
    int visible = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        visible += p->vis && p->slettet == 0;
    const auto positions = summary->visiblePositions();
    EXPECT_EQ(positions.size(), visible + 3);
    EXPECT_TRUE(positions.front().selected);
    EXPECT_TRUE(IsUndef(positions.back().z)); // texts carry no height
    // The box takes it.
    TAboutBox box(summary.get());
    EXPECT_EQ(box.PointsField->text().trimmed(), QString::number(d.pointCount));
}

// A dropped picture with a world file goes into the next slot, placed by it, and is drawn
// under the map; one without a world file (its area cannot be pointed out yet) or one that
// does not decode is refused with the drop's message.
TEST_F(MainWindow, DroppedPictureLoadsByItsWorldFileAndIsDrawn) {
    loadProject(demoFolder);
    suite().axisOrder = QStringLiteral("NE");
    QTemporaryDir tmp;
    QImage magenta(10, 5, QImage::Format_RGB32);
    magenta.fill(Qt::magenta);
    const QString placed = tmp.path() + QStringLiteral("/ortho.png");
    ASSERT_TRUE(magenta.save(placed));
    // Two metre pixels, upper-left pixel centre at E 1001, N 1999: E 1000..1020, N 1990..2000.
    ASSERT_EQ(platform::writeTextFile(tmp.path() + QStringLiteral("/ORTHO.PGW"),
                                      {"2", "0", "0", "-2", "1001", "1999"}),
              platform::FileError::None);
    const QString unplaced = tmp.path() + QStringLiteral("/loose.png");
    ASSERT_TRUE(magenta.save(unplaced));
    const QString broken = tmp.path() + QStringLiteral("/broken.png");
    ASSERT_EQ(platform::writeTextFile(broken, {"not a picture"}), platform::FileError::None);

    TMavMainForm form;
    form.resize(600, 500);
    form.show();
    form.kvpplot(QString());
    DrawingState& d = drawing();
    for (const QString& bad : {unplaced, broken}) {
        presenter.clear();
        form.loadDroppedOrRecent(bad, true);
        EXPECT_EQ(d.pictureCount, 0) << bad.toStdString();
        ASSERT_FALSE(presenter.shown().isEmpty());
        EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Der er fejl i billedefil"));
    }
    d.drawingChanged = false;
    form.loadDroppedOrRecent(placed, true);
    ASSERT_EQ(d.pictureCount, 1);
    const Picture_type& pic = d.pictures[1];
    EXPECT_TRUE(pic.located && pic.Used && pic.Vis);
    EXPECT_EQ(d.curPicture, 1);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_DOUBLE_EQ(pic.Rect.xmin, -1020);
    EXPECT_DOUBLE_EQ(pic.Rect.xmax, -1000);
    EXPECT_DOUBLE_EQ(pic.Rect.ymin, 1990);
    EXPECT_DOUBLE_EQ(pic.Rect.ymax, 2000);
    EXPECT_EQ(summaryOf(d)->usedPictureCount(), 1);
    // The view over the picture: its middle is magenta on the map.
    currentView(d) = view_type{-1040, 1970, -980, 2020, 0};
    form.plotpunkter(0);
    const QPoint mid = worldToScreen(d, -1010, 1995);
    EXPECT_EQ(form.Image1->Bitmap.pixelColor(mid), QColor(Qt::magenta));
    d.drawingChanged = false;
}

// The picture list beside a catalogue opens its pictures through the window's loader: one
// without a world file takes its place from the list.
TEST_F(MainWindow, PictureListBesideTheCatalogueOpensItsPictures) {
    QTemporaryDir tmp;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    QImage grey(6, 6, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    const QString picture = folder + QStringLiteral("/plan.png");
    ASSERT_TRUE(grey.save(picture));
    ASSERT_EQ(platform::writeTextFile(
                  folder + QStringLiteral("/demo.lis"),
                  {picture + QStringLiteral("; 4,10,-30,20,-30,20,-25,10,-25,0,0,0,0,0,0,1,0,0,0")}),
              platform::FileError::None);
    TMavMainForm form;
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    const DrawingState& d = drawing();
    ASSERT_EQ(d.pictureCount, 1);
    const Picture_type& pic = d.pictures[1];
    EXPECT_TRUE(pic.located && pic.Vis);
    EXPECT_EQ(pic.Bitmap->size(), QSize(6, 6));
    EXPECT_NEAR(pic.Rect.xmin, -30, 1e-6);
    EXPECT_NEAR(pic.Rect.xmax, -25, 1e-6);
    EXPECT_NEAR(pic.Rect.ymin, 10, 1e-6);
    EXPECT_NEAR(pic.Rect.ymax, 20, 1e-6);
    drawing().drawingChanged = false;
}

// The first shown point of the drawing and its screen position.
punkttype* firstShownPoint(QPoint& screen) {
    for (punkttype* p = drawing().pointHead; p; p = p->next)
        if (p->vis && p->scaleOK) {
            screen = worldToScreen(drawing(), p->xp, p->yp);
            return p;
        }
    return nullptr;
}

// Record editors that answer from a script and note what the window showed meanwhile.
class FakeEditors : public InfoPickEditors {
  public:
    explicit FakeEditors(TMavMainForm& form) : form(form) {}
    EditOutcome answer = EditOutcome::Changed;
    QStringList edited;
    bool markerShownOnPoint = false;
    EditOutcome editPoint(punkttype& copy, int, bool, QPoint screen) override {
        edited << copy.pktnr;
        markerShownOnPoint = form.Shape1->isVisible() && form.Shape1->centre() == screen &&
                             form.Shape1->toolTip() == copy.pktnr;
        if (answer == EditOutcome::Changed) copy.pktnr = QStringLiteral("RETTET");
        return answer;
    }
    EditOutcome editText(txt_type&, txt_type&) override { return EditOutcome::Cancelled; }

  private:
    TMavMainForm& form;
};

// A left click at rest opens the point editor with Shape1 on the point; a change waits in
// state 9999 for the redraw that returns to rest; Cancel changes nothing.
TEST_F(MainWindow, InfoClickEditsThePointUnderTheClick) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    QPoint screen;
    punkttype* p = firstShownPoint(screen);
    ASSERT_NE(p, nullptr);
    const QString number = p->pktnr;
    FakeEditors editors(form);
    // The window's own editor is the point dialog; closed without OK, nothing changes.
    QString title;
    onNextModal([&](QWidget* modal) { title = modal->windowTitle(); });
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, screen);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Punkt info"))) << title.toStdString();
    EXPECT_EQ(form.machine.State, 100);
    EXPECT_EQ(p->pktnr, number);
    form.setInfoEditors(&editors);

    editors.answer = EditOutcome::Cancelled;
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, screen);
    ASSERT_EQ(editors.edited, QStringList{number});
    EXPECT_TRUE(editors.markerShownOnPoint);
    EXPECT_FALSE(form.Shape1->isVisible());
    EXPECT_EQ(form.machine.State, 100);
    EXPECT_EQ(p->pktnr, number);
    EXPECT_EQ(QPoint(form.xinfo, form.yinfo), screen);

    editors.answer = EditOutcome::Changed;
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, screen);
    EXPECT_EQ(p->pktnr, QStringLiteral("RETTET"));
    EXPECT_TRUE(drawing().drawingChanged);
    EXPECT_EQ(form.machine.State, 9999);
    // Clicks do nothing until the redraw.
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, screen);
    EXPECT_EQ(editors.edited.size(), 2);
    form.finishRecordEdit();
    EXPECT_EQ(form.machine.State, 100);
    EXPECT_EQ(form.panelText(1), QStringLiteral(" Udpeg for info..."));
    drawing().drawingChanged = false;
}

// A right click at rest opens the rest menu, or the hover list with at most nine points;
// "Fuld skærm" switches the border off and back.
TEST_F(MainWindow, RightClickOpensTheCanvasMenus) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.kvpplot(QString());
    QTest::mouseClick(form.Image1, Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    form.PopupMenu1->hide();

    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("%1,1000").arg(i);
    form.hoverLabelText = lines.join(QStringLiteral("\n\r"));
    form.machine.popup = CanvasPopup::Hover;
    QTest::mouseClick(form.Image1, Qt::RightButton, {}, QPoint(100, 100));
    ASSERT_TRUE(form.PopupMenu3->isVisible());
    const QList<QAction*> entries = form.PopupMenu3->actions();
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries.front()->objectName(), QStringLiteral("SM1"));
    EXPECT_EQ(entries.back()->objectName(), QStringLiteral("SM9"));
    EXPECT_EQ(entries.back()->text(), QStringLiteral("9,1000"));
    form.PopupMenu3->hide();

    // Drawing a line with a point taken: the drawing menu with its typed entries; without a
    // point the right click ends the command.
    form.machine.setState(2, 0);
    form.machine.new_type = 2;
    form.machine.PointsTaken = 1;
    form.machine.popup = CanvasPopup::Drawing;
    QTest::mouseClick(form.Image1, Qt::RightButton, {}, QPoint(100, 100));
    ASSERT_TRUE(form.PopupMenu2->isVisible());
    EXPECT_TRUE(form.drawingPopupActions[2]->isEnabled());
    EXPECT_TRUE(form.drawingPopupActions[1]->isEnabled());  // a point is taken
    EXPECT_FALSE(form.drawingPopupActions[0]->isEnabled()); // not for a line
    form.PopupMenu2->hide();
    form.machine.PointsTaken = 0;
    QTest::mouseClick(form.Image1, Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(form.machine.State, 100);
    EXPECT_FALSE(form.PopupMenu2->isVisible());

    const QRect before = form.geometry();
    form.Fuldskrm1Click();
    EXPECT_TRUE(form.isFullScreen());
    form.Fuldskrm1Click();
    EXPECT_FALSE(form.isFullScreen());
    EXPECT_EQ(form.geometry(), before);
}

// Ctrl+S saves; I, D, V and S do nothing while the drawing menu is not the canvas's; Esc
// ends a command; keypad 8 pans the view up by half its height.
TEST_F(MainWindow, KeysOfTheWindow) {
    QTemporaryDir tmp;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    TMavMainForm form;
    form.show();
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    const QString file = folder + QStringLiteral("/demo.pkt");
    drawing().pointHead->pktnr = QStringLiteral("GEMT1");
    drawing().drawingChanged = true;
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    const auto saved = platform::readTextFile(file);
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(saved.lines.join(u'\n').contains(QStringLiteral("GEMT1")));
    EXPECT_FALSE(drawing().drawingChanged);

    const qint64 size = QFileInfo(file).size();
    drawing().pointHead->pktnr = QStringLiteral("IKKE");
    presenter.clear();
    for (Qt::Key k : {Qt::Key_I, Qt::Key_D, Qt::Key_V, Qt::Key_S})
        QTest::keyClick(&form, k);
    EXPECT_EQ(form.machine.State, 100);
    EXPECT_TRUE(presenter.shown().isEmpty());
    EXPECT_EQ(QFileInfo(file).size(), size);
    EXPECT_FALSE(platform::readTextFile(file).lines.join(u'\n').contains(QStringLiteral("IKKE")));

    form.machine.setState(201, 1);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.machine.State, 100);

    const view_type v = currentView(drawing());
    QTest::keyClick(&form, Qt::Key_8, Qt::KeypadModifier);
    const view_type& w = currentView(drawing());
    EXPECT_DOUBLE_EQ(w.ymin, v.ymin + 0.5 * (v.ymax - v.ymin));
    EXPECT_DOUBLE_EQ(w.xmin, v.xmin);
    drawing().drawingChanged = false;
}

// The markers keep their map position through a redraw of another view; New hides them.
TEST_F(MainWindow, MarkersFollowTheMap) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    const punkttype* p = drawing().pointHead;
    form.showKShapeSys(2, p->pktnr, -p->yp, p->xp);
    MarkerShape* marker = form.kShapes[1];
    ASSERT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->centre(), worldToScreen(drawing(), p->xp, p->yp));
    EXPECT_EQ(marker->toolTip(), p->pktnr);
    shellServices().showKShape(QStringLiteral("7"), 60, 40); // the procedures' marker
    EXPECT_EQ(form.kShapes[0]->centre(), QPoint(60, 40));

    view_type& v = currentView(drawing());
    v.xmin += 5, v.xmax += 5, v.ymin -= 3, v.ymax -= 3;
    form.plotpunkter(0);
    EXPECT_EQ(marker->centre(), worldToScreen(drawing(), p->xp, p->yp));
    shellServices().hideKShape();
    EXPECT_FALSE(form.kShapes[0]->isVisible());
    form.New1Click();
    for (const MarkerShape* k : form.kShapes)
        EXPECT_FALSE(k->isVisible());
}

// The check marks and the point-text caption show the display settings; snapping to a grid
// wider than ten views is switched off at start.
TEST_F(MainWindow, ChecksShowTheSettings) {
    loadProject(demoFolder);
    MavSettings& mav = suite().mav;
    mav.real[6] = 100;
    mav.text[3] = QStringLiteral("K");
    mav.number[35] = 3;
    mav.number[34] = 2;
    mav.number[36] = 7;
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    drawing().snapToGrid = QStringLiteral("J");
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    const auto checked = [](const auto& entries) {
        QStringList out;
        for (const QAction* a : entries)
            if (a->isChecked()) out << a->text();
        return out;
    };
    EXPECT_EQ(checked(form.gridSpacingActions), QStringList{QStringLiteral("100")});
    EXPECT_EQ(checked(form.gridSpacingButtonActions), QStringList{QStringLiteral("100.0")});
    EXPECT_EQ(checked(form.labelModeActions), QStringList{QStringLiteral("Kode")});
    EXPECT_EQ(form.ToolButton30->text(), QStringLiteral("Kode"));
    EXPECT_EQ(checked(form.pointSizeActions), QStringList{QStringLiteral("&3")});
    EXPECT_EQ(checked(form.lineWidthActions), QStringList{QStringLiteral("&2")});
    EXPECT_EQ(checked(form.fillStyleActions), QStringList{QStringLiteral("&50% Gennemsigtig")});
    EXPECT_TRUE(form.Benytblokke1->isChecked());
    EXPECT_TRUE(form.blocksAllowed);
    const double width = currentView(drawing()).xmax - currentView(drawing()).xmin;
    ASSERT_GE(width, 10);
    EXPECT_EQ(drawing().snapToGrid, QStringLiteral("J"));
    EXPECT_TRUE(form.Snaptilnet1->isChecked() && form.ToolButton23->isChecked());

    mav.real[6] = 20 * width;
    mav.text[3] = QStringLiteral("X"); // an unknown kind leaves the caption
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    EXPECT_EQ(drawing().snapToGrid, QStringLiteral("N"));
    EXPECT_FALSE(form.Snaptilnet1->isChecked() || form.ToolButton23->isChecked());
    EXPECT_EQ(form.ToolButton30->text(), QStringLiteral("Kode"));
}

// Status tips go to panel 2; a missing user guide is reported; a code is switched off and
// on through the code picker.
TEST_F(MainWindow, HintsGuideAndCodeSwitches) {
    QTemporaryDir tmp;
    loadProject(demoFolder);
    suite().programFolder = tmp.path() + u'/';
    TMavMainForm form;
    form.show();
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    form.Linjerflader1->showStatusText(&form);
    EXPECT_EQ(form.panelText(2), QStringLiteral("Vis linje/flade-objekter"));
    form.ToolButton23->showStatusText(&form);
    EXPECT_EQ(form.panelText(2), QStringLiteral("Snap til net aktiv"));
    EXPECT_EQ(form.ToolButton23->toolTip(), QStringLiteral("Snap net"));

    form.Brugervejledning1Click();
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.shown()[0].kind, platform::ScriptedPresenter::Kind::Error);
    EXPECT_TRUE(presenter.shown()[0].text.contains(tmp.path() + QStringLiteral("/mav.pdf")));

    const auto shownWithCode = [] {
        int n = 0;
        for (const punkttype* p = drawing().pointHead; p; p = p->next)
            n += p->vis && p->pkode.startsWith(QLatin1String("4000"));
        return n;
    };
    ASSERT_GT(shownWithCode(), 0);
    presenter.answerText(QStringLiteral("4000"));
    form.Slukkode1Click();
    EXPECT_EQ(shownWithCode(), 0);
    presenter.answerText(QStringLiteral("4000 | Træ"));
    form.Tndkode1Click();
    EXPECT_GT(shownWithCode(), 0);
    presenter.answerText(std::nullopt);
    form.Slukkode1Click();
    EXPECT_GT(shownWithCode(), 0);
}

// The window's own dialogs behind the procedures' services, and what it reads at start
// beside the catalogue: the symbol library, the vector font, the picture-symbol list.
TEST_F(MainWindow, StartFilesAndOwnDialogsServeTheProcedures) {
    QTemporaryDir tmp, program;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    SuiteTables& s = suite();
    s.programFolder = program.path() + u'/';
    s.text80 = QStringLiteral("symbol.lib");
    s.mav.flag[mavVectorFontAllowed] = true;
    ASSERT_EQ(platform::writeTextFile(folder + QStringLiteral("/symbol.lib"), {"6 1 T 100 200", "6 2 T 101 203"}),
              platform::FileError::None);
    ASSERT_EQ(platform::writeTextFile(program.path() + QStringLiteral("/MAV.FON"), {"6 1 A 0 0", "6 2 A 1 1"}),
              platform::FileError::None);
    ASSERT_EQ(platform::writeTextFile(folder + QStringLiteral("/mavpng.lis"), {"sym/hus.png", ""}),
              platform::FileError::None);
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    DrawingState& d = drawing();
    ASSERT_EQ(d.symbCount, 2);
    EXPECT_EQ(d.symbolNames, QStringList{"T"});
    EXPECT_EQ(codeEditorSymbols().libraryNames, QStringList{"T"}); // offered by the code-row editor
    EXPECT_DOUBLE_EQ(d.symbHead->xp, 0.0); // the symbol starts at its first lone point
    EXPECT_TRUE(d.vectorFontLoaded);
    EXPECT_EQ(form.renderer.pictureSymbols, QStringList{QDir(folder).filePath(QStringLiteral("sym/hus.png"))});

    // The result log: the computations' writes land in it only while it is active.
    dialogServices().writeResultLine(QStringLiteral("før"), 0);
    EXPECT_FALSE(form.resultButton->isChecked());
    EXPECT_EQ(form.resultButton->toolTip(), QStringLiteral("Resultatfil IKKE aktiv"));
    form.resultActiveAction->trigger();
    EXPECT_TRUE(form.resultButton->isChecked());
    EXPECT_EQ(form.resultButton->toolTip(), QStringLiteral("Resultatfil aktiv"));
    dialogServices().writeResultHeading(QStringLiteral("Skæring"));
    dialogServices().writeResultPoint(QString(), QStringLiteral("P1"), -512345.678, 6123456.789, undefReal);
    const QStringList lines = form.resultLog->lines();
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("før")));
    EXPECT_TRUE(lines.contains(QStringLiteral("       Funktion: Skæring")));
    EXPECT_TRUE(lines.last().contains(QStringLiteral("6123456.789"))) << lines.last().toStdString();

    // The function window repeats the prompts while the switch is on.
    form.machine.ShowFunctionWindow = true;
    form.machine.FunctionText = QStringLiteral("Afstand");
    form.machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt"));
    ASSERT_NE(form.functionWindow, nullptr);
    EXPECT_TRUE(form.functionWindow->isVisible());
    form.machine.ShowFunctionWindow = false;

    // A text stroked through the command services becomes points of the drawing (in a
    // system font: the little vector font above has only an "A").
    d.vectorFontLoaded = false;
    const int before = d.pointCount;
    ASSERT_NE(d.textHead, nullptr);
    form.plotpunkter(3);
    commandServices().Vektor_txt(d, d.textHead, nullptr);
    EXPECT_GT(d.pointCount, before);

    // Closing asks for the result file; No closes without it.
    d.drawingChanged = false;
    presenter.answer(platform::Button::No);
    EXPECT_TRUE(form.close());
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().back().text, QStringLiteral("Skal resultatfil gemmes"));
}

// The suite settings from the editor: on "Generelle", the project folder not changeable here;
// the job data dialog: OK saves tovr.adm.
TEST_F(MainWindow, SettingsAndJobDataDialogs) {
    QTemporaryDir tmp;
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    TMavMainForm form;
    form.show();
    form.kvpplot(folder + QStringLiteral("/demo.pkt"));
    QString title;
    bool projectLocked = false;
    int page = -1;
    onNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* f = qobject_cast<TKvpParamForm*>(modal)) {
            projectLocked = !f->DefaultProject->isEnabled() && !f->DefaultProjectButton->isEnabled();
            page = f->Pages->currentIndex();
        }
    });
    form.OpstningKvp1Click();
    EXPECT_EQ(title, QStringLiteral("Kvp Indstillinger"));
    EXPECT_TRUE(projectLocked);
    EXPECT_EQ(page, 0);

    // The editor's own settings: afterwards the display settings of mav.par are in force and
    // the switches outside it are kept.
    form.renderer.settings.lineAntiAliasing = true;
    onNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        suite().mav.flag[15] = false; // no symbols, as the dialog writes it
    });
    form.Object1Click();
    EXPECT_EQ(title, QStringLiteral("Mav Indstillinger"));
    EXPECT_FALSE(form.renderer.settings.showSymbols);
    EXPECT_TRUE(form.renderer.settings.lineAntiAliasing);
    EXPECT_FALSE(form.Symboler1->isChecked());

    onNextModal([](QWidget* modal) {
        auto* d = qobject_cast<Thdrform1*>(modal);
        ASSERT_NE(d, nullptr);
        d->JobEdit->setText(QStringLiteral("NYT JOB"));
        d->OKButtonClick();
    });
    form.Hovedoplysninger1Click();
    EXPECT_EQ(suite().currentJob, QStringLiteral("NYT JOB"));
    const platform::ReadLinesResult adm = platform::readTextFile(folder + QStringLiteral("/tovr.adm"));
    ASSERT_TRUE(adm.ok());
    EXPECT_TRUE(adm.lines.join(u'\n').contains(QStringLiteral("NYT JOB")));
    drawing().drawingChanged = false;
}

} // namespace
} // namespace kvp

