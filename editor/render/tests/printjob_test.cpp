// The print job on a PDF page (QPrinter's PDF output) read back with poppler's tools: the
// page, the frame's printed size, the title block's rows; and the page layout's arithmetic for
// printers of unequal resolutions and for prints too wide for 16 bits.
#include "platform/testmain/appenvironment.h"

#include "editor/procedures/picturelist.h"
#include "editor/procedures/plotframetemplate.h"
#include "editor/procedures/tests/commandfake.h"
#include "editor/render/pagefurniture.h"
#include "editor/render/printjob.h"
#include "editor/render/tests/codedpoints.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>

namespace kvp::test {
namespace {

testing::Environment* const appEnvironment = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool havePoppler() {
    for (const char* t : {"pdfinfo", "pdftoppm", "pdftotext"})
        if (QStandardPaths::findExecutable(QLatin1String(t)).isEmpty()) return false;
    return true;
}

class PrintJob : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        d.viewTable[1] = view_type{0, 0, 400, 400, 0};
        d.viewIdx = 1;
        p.ScaleDenominator = 500;
        p.ExportCentre = {200, 200};
        p.ExportHalfSize = halfSizeFor(200, 150, 500);
        p.PaperWidth = 200;
        p.PaperHeight = 150;
        p.PrintTitle = QStringLiteral("T");
    }
    // Prints the page to an A4 landscape PDF (no margins) and gives the file.
    QString print(const QString& name) {
        const QString file = dir.filePath(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setFullPage(true);
        QPainter painter(&printer);
        PrintPageRequest r;
        r.page = QRect(QPoint(0, 0), QSize(printer.width(), printer.height()));
        r.dpiX = printer.logicalDpiX();
        r.dpiY = printer.logicalDpiY();
        r.titleBlock.job = QStringLiteral("Vejprojekt");
        r.titleBlock.fileName = QStringLiteral("kort.kor");
        r.titleBlock.systemName = QStringLiteral("UTM32");
        r.titleBlock.date = QStringLiteral("31-12-2026");
        Renderer renderer(d);
        // The furniture as the map window hooks it into the redraw.
        renderer.plotBoxShown = p.PlotBoxShown;
        renderer.pageFurniture = [&](QPainter& pp, UpdateType) {
            drawPageFurniture(pp, d, p, pp.device()->logicalDpiY() / 2.54);
        };
        printMapPage(painter, d, renderer, p, r);
        painter.end();
        return file;
    }
    // The PDF's page at 300 dpi.
    QImage raster(const QString& pdf) {
        const QString stem = pdf.chopped(4);
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, stem});
        return QImage(stem + QStringLiteral(".png"));
    }
    // The top of each word pdftotext finds (points), by word.
    std::multimap<QString, double> wordTops(const QString& pdf) {
        std::multimap<QString, double> tops;
        for (const auto& [text, box] : words(pdf)) tops.emplace(text, box.top());
        return tops;
    }
    // Each word pdftotext finds with its box (points).
    std::multimap<QString, QRectF> words(const QString& pdf) {
        const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::multimap<QString, QRectF> found;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            found.emplace(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
        }
        return found;
    }
    QTemporaryDir dir;
    PrintState p;
};

TEST_F(PrintJob, TheFrameIsTheAreaAtItsScaleOnTheChosenPage) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    p.StandardFrame = false;
    const QString pdf = print(QStringLiteral("frame.pdf"));
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts \\(A4\\)"))))
        << info.toStdString();
    const QString stem = dir.filePath(QStringLiteral("frame"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    const QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The frame's edges cross the middle row and the middle column of the page.
    const auto darkRange = [&](bool alongRow) {
        int first = -1, last = -1;
        const int n = alongRow ? page.width() : page.height();
        for (int i = 0; i < n; ++i) {
            const QRgb c = alongRow ? page.pixel(i, page.height() / 2) : page.pixel(page.width() / 2, i);
            if (qGray(c) < 128) {
                if (first < 0) first = i;
                last = i;
            }
        }
        return (last - first + 1) * 25.4 / 300; // mm
    };
    EXPECT_NEAR(darkRange(true), 200, 0.5);
    EXPECT_NEAR(darkRange(false), 150, 0.5);
}

TEST_F(PrintJob, TheTitleBlockLeavesNoRowForFieldsThatAreOff) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    p.TitleFields[titleInitials] = p.TitleFields[titleJournal] = false;
    const auto tops = wordTops(print(QStringLiteral("block.pdf")));
    ASSERT_EQ(tops.count(QStringLiteral("Opgave")), 1u);
    ASSERT_EQ(tops.count(QStringLiteral("Fil")), 1u);
    EXPECT_EQ(tops.count(QStringLiteral("Initialer")), 0u);
    EXPECT_EQ(tops.count(QStringLiteral("Journalnr.")), 0u);
    const double opgave = tops.find(QStringLiteral("Opgave"))->second;
    const double row = tops.find(QStringLiteral("System"))->second - opgave; // column 3's second row
    ASSERT_GT(row, 1);
    EXPECT_NEAR(tops.find(QStringLiteral("Fil"))->second - opgave, 2 * row, 0.5);
    EXPECT_NEAR(tops.find(QStringLiteral("Fil"))->second, tops.find(QStringLiteral("Dato"))->second, 0.5);
    EXPECT_EQ(tops.count(QStringLiteral("Vejprojekt")), 1u);
}

TEST_F(PrintJob, AnAreaUnder16CmPrintsOnlyTheTitle) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    p.ExportHalfSize = halfSizeFor(150, 100, 500);
    p.PaperWidth = 150;
    p.PaperHeight = 100;
    const auto tops = wordTops(print(QStringLiteral("small.pdf")));
    EXPECT_EQ(tops.count(QStringLiteral("T")), 1u);
    EXPECT_EQ(tops.count(QStringLiteral("Opgave")), 0u);
    EXPECT_EQ(tops.count(QStringLiteral("Dato")), 0u);
}

// At 1:1000 the bar's steps of 25 m are 25 mm of paper each: 75 mm from the label "0" to "75".
TEST_F(PrintJob, TheScaleBarIsItsLengthOnPaper) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    p.StandardFrame = false;
    p.ScaleDenominator = 1000;
    p.ExportHalfSize = halfSizeFor(200, 150, 1000);
    p.PlotBoxShown = p.ShowScaleBar = true;
    p.ScaleBarPos = {200, 160}; // the bar runs east (to the right) from here
    const auto found = words(print(QStringLiteral("bar.pdf")));
    QStringList labels;
    for (const char* t : {"0", "25", "50", "75", "100", "m"})
        if (found.count(QLatin1String(t)) == 1) labels << QLatin1String(t);
    EXPECT_EQ(labels.join(u' '), "0 25 50 75 100 m");
    if (labels.size() < 5) return;
    // The labels stand centred over their marks; "100 m" is one label, so "75" is the far one.
    const double zero = found.find(QStringLiteral("0"))->second.center().x();
    const double seventyFive = found.find(QStringLiteral("75"))->second.center().x();
    EXPECT_NEAR(std::fabs(seventyFive - zero) * 25.4 / 72, 75, 0.5);
}

// A user frame from a template: the map is clipped to the template's window (its PLR points),
// the frame pass prints the template's own lines unclipped. The 200 x 150 mm area lies on A4
// landscape from 48.5 mm across and 30 mm down; the template is 200 x 150 units, so one unit
// is one millimetre of paper. The template's picture is printed with its frame.
TEST_F(PrintJob, ATemplatesFramePrintsAroundItsWindowThatClipsTheMap) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
    axes("NE");
    SuiteTables& s = suite();
    for (const auto& [i, code] : {std::pair{1, "1100"}, std::pair{2, "1300"}}) {
        table_type row = DefaultCodeRow();
        row.kode = QString::fromLatin1(code);
        row.vis = true;
        row.lineColor1 = 3;
        row.lineWidth1 = 10;
        s.codeTable[std::size_t(i)] = row;
    }
    s.codeCount = 2;
    SortCodeTable(1, 2);
    d.crossVisible = false;
    p.StandardFrame = false;
    p.PrintTitle.clear();
    p.PrintLineFactor = 10;
    recomputeCorners(p, 0);
    p.PlotBoxShown = true;
    // The map: a line down through the whole area, a quarter of its width off the middle.
    punkttype* top = appendCodedPoint(d, 2, 1, 175, 250, 1);
    punkttype* bottom = appendCodedPoint(d, 2, 9, 175, 150, 2);
    ASSERT_TRUE(top && bottom);
    top->pkode = QStringLiteral("1300.1"); // the form the catalogue reader resolves again
    bottom->pkode = QStringLiteral("1300.9");
    d.pointCount = 2;
    // A picture of the map from 13 mm of paper below the window's bottom edge to 9 mm into it.
    QImage black(20, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    Picture_type& map = d.pictures[1];
    map.FileName = QStringLiteral("kort.png");
    map.Used = map.Vis = true;
    map.Bitmap = std::make_shared<QImage>(black);
    map.Rect = map.RectOrig = view_type{150, 176, 250, 187, 0};
    d.pictureCount = 1;
    // The template (northing, easting): a line across at north 20 (below the window) and the
    // window from (40, 20) to (140, 180).
    const QString frame = dir.filePath(QStringLiteral("ramme.pkt"));
    QFile f(frame);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("6,R1,1100.1,0,0\r\n6,R2,1100.1,150,0\r\n6,R3,1100.1,150,200\r\n6,R4,1100.1,0,200\r\n"
            "6,R5,1100.9,0,0\r\n6,L1,1100.1,20,0\r\n6,L2,1100.9,20,200\r\n"
            "6,W1,PLR,40,20\r\n6,W2,PLR,140,180\r\n");
    f.close();
    // Its logo below that line: a black picture from east 90 to 110, north 2 to 12.
    ASSERT_TRUE(black.save(dir.filePath(QStringLiteral("logo.png"))));
    Picture_type logo;
    logo.FileName = dir.filePath(QStringLiteral("logo.png"));
    logo.Vis = true;
    logo.RectOrig = view_type{-110, 2, -90, 12, 0};
    QFile list(dir.filePath(QStringLiteral("ramme.lis")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write((pictureListLine(logo) + QStringLiteral("\r\n")).toUtf8());
    list.close();
    fake.onOpenPicture = [](DrawingState& st, const QString& name) {
        const int32_t slot = allocatePictureSlot(st);
        if (slot == 0) return 2;
        Picture_type& pic = st.pictures[std::size_t(slot)];
        pic = Picture_type{};
        pic.FileName = name;
        pic.Bitmap = std::make_shared<QImage>(name);
        pic.Used = true;
        st.curPicture = slot;
        return 0;
    };
    ASSERT_TRUE(loadPlotFrame(d, p, frame, 0));
    ASSERT_TRUE(p.TemplateWindow);

    const QImage page = raster(print(QStringLiteral("template.pdf")));
    ASSERT_FALSE(page.isNull());
    const auto px = [](double mm) { return int(std::lround(mm * 300 / 25.4)); };
    const auto darkIn = [&](double rowFrom, double rowTo, double columnFrom, double columnTo) {
        int dark = 0;
        for (int y = px(rowFrom); y <= px(rowTo); ++y)
            for (int x = px(columnFrom); x <= px(columnTo); ++x)
                if (qGray(page.pixel(x, y)) < 128) ++dark;
        return dark;
    };
    const double left = 48.5 + 2, right = 248.5 - 2; // inside the area's edges
    // The template's line at north 20: 160 mm down, across the whole area.
    EXPECT_GT(darkIn(158, 162, 148, 149), 0);
    EXPECT_GT(darkIn(158, 162, left, left + 1), 0);
    // The logo, 168..178 mm down in the middle.
    EXPECT_EQ(darkIn(170, 176, 145, 152), (px(176) - px(170) + 1) * (px(152) - px(145) + 1)); // all dark
    // The map's line inside the window (40..140 mm down) ...
    EXPECT_GT(darkIn(89, 91, left, right), 0);
    // ... as is the map's picture, 131..140 mm down ...
    EXPECT_EQ(darkIn(133, 138, 100, 101), (px(138) - px(133) + 1) * (px(101) - px(100) + 1));
    // ... but nothing of the map between the window and the template's line, nor above the window.
    EXPECT_EQ(darkIn(142, 156, left, right), 0);
    EXPECT_EQ(darkIn(32, 38, left, right), 0);
}

TEST(PrintPageLayout, EachSideThroughItsOwnResolutionAndBeyond16Bits) {
    // 200 x 150 mm at 1:500 on a printer of 600 x 300 dpi: both sides keep their paper size.
    const PrintPageLayout l = printPageLayout(7000, 2500, 600, 300, halfSizeFor(200, 150, 500), 500);
    EXPECT_NEAR(l.W / l.pxPerCmX, 20, 0.01);
    EXPECT_NEAR(l.H / l.pxPerCmY, 15, 0.01);
    EXPECT_EQ(l.X0, (7000 - l.W) / 2);
    EXPECT_EQ(l.Y0, (2500 - l.H) / 2);
    // 2 m of paper at 1200 dpi is more pixels than 16 bits hold.
    const PrintPageLayout wide = printPageLayout(100000, 100000, 1200, 1200, halfSizeFor(2000, 1500, 500), 500);
    EXPECT_NEAR(wide.W / wide.pxPerCmX, 200, 0.01);
    EXPECT_GT(wide.W, 65535);
}

} // namespace
} // namespace kvp::test
