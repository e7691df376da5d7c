// Under a real X server (Xvfb, no window manager): the object tree "Vis" of the selection in a
// screenshot, with its red marker on the map at the focused point, and "Kopier valgte" read
// back from the X clipboard with xclip. The checks run in a child run of this test program.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codes.h"
#include "common/dialogs/widgetpresenter.h"
#include "editor/dialogs/objecttreewindow.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/tests/demoproject.h"
#include "platform/messages.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
// Builds a small drawing by hand, selects one point and one text in it, and follows that selection
// into the clipboard and then into the tree window. What reached the X server is read back by
// separate programs, xclip for the clipboard and import for the pictures, and pixels are counted
// in the areas where text or the marker must be. The environment registered here is created before
// main runs, and gtest owns and deletes it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Serves as switch and as value: when empty, the child test skips itself; when set, it holds the
// folder for the screenshots and the outer test skips instead.
const char* childVariable = "KVP_XVFB_OBJECTTREE";
using test::darkPixels;
using test::runTool;
using test::xName;

// Counts the pixels of r that meet the condition. QRect's right and bottom are inclusive, hence
// <=, and the area is clipped to the picture, so a rectangle wholly outside gives 0 and fails the
// callers' checks instead of reading beyond the image.
int pixelsWhere(const QImage& shot, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = std::max(0, r.top()); y <= r.bottom() && y < shot.height(); ++y)
        for (int x = std::max(0, r.left()); x <= r.right() && x < shot.width(); ++x)
            if (test(QColor(shot.pixel(x, y)))) ++n;
    return n;
}

// Appends a point at the end of the list. newPoint is given no values, only the drawing and the
// place, so the cur fields must be filled before the call. The digit goes into the code as one
// character and must be 0 to 9. The point is returned so that the caller can select it.
punkttype* add(DrawingState& d, const char* number, int digit, double x, double y, double z) {
    d.curPktnr = QString::fromLatin1(number);
    d.curPkode = MakePktnr(QStringLiteral("700"), QChar(u'0' + digit), u'0');
    d.curX = x;
    d.curY = y;
    d.curZ = z;
    d.curOprind = QStringLiteral("DEMO");
    punkttype* after = d.pointTail;
    punkttype* p = newPoint(d, after);
    p->gkod = digit;
    p->vis = p->scaleOK = true;
    return p;
}

TEST(XvfbObjectTreeChild, TheTreeOfTheSelectionAndTheClipboard) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    QTemporaryDir project;
    loadProject(copyDemo(project));
    suite().axisOrder = QStringLiteral("EN");
    WidgetPresenter widgets;
    platform::ScopedPresenter scoped{widgets};
    auto form = std::make_unique<TMavMainForm>();
    form->move(20, 20);
    form->resize(1000, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->kvpplot(QString());
    DrawingState& d = drawing();
    // The two points with digit 0 are objects of their own, 1 and 2, which is why point 12 appears
    // as "12 (3)" in the tree.
    add(d, "1", 0, 10, 10, 1);
    add(d, "2", 0, 20, 10, 2);
    add(d, "12", 1, 30, 60, 12.5)->selected = true; // starts object 3
    add(d, "13", 9, 70, 60, 13);
    d.curText.txt = QStringLiteral("Skur");
    d.curText.pkode = QStringLiteral("70000");
    d.curText.xp = 50;
    d.curText.yp = 40;
    d.curText.zp = undefReal;
    newText(d)->selected = true;
    // The selected flags were set directly on the point and the text, so the count has to be kept
    // in step by hand: one point and one text.
    d.selCount = 2;
    // These bounds take in all the added points, so the marker for (30, 60) can be looked for on
    // the map. The view must be in place before the drawing is plotted.
    currentView(d) = view_type{0, 0, 100, 100, 0};
    form->plotpunkter(0);

    // "Kopier valgte": the selected point and text as catalogue lines, types 6 and 10.
    form->Kopiervalgte1Click();
    // An X clipboard stores nothing itself; the owning program hands the data over on request. The
    // wait lets this program's claim be processed before xclip asks for the content.
    QTest::qWait(100);
    const QString clip =
        QString::fromUtf8(runTool(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                            QStringLiteral("clipboard")}));
    QStringList lines = clip.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << clip.toStdString();
    // A space sorts before a digit, so the line with " 6 " comes first whatever order the two were
    // copied in.
    lines.sort();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" 6 "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("12"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("10 "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("Skur"))) << lines[1].toStdString();
    EXPECT_EQ(form->panelText(1), QStringLiteral("Valgte data gemt i udklipsholder ..."));

    form->Vis4Click();
    TVisObjF* w = form->VisObjF;
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(form->machine.State, 100);
    QTreeWidget* tree = w->VirtualStringTree1;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* top = tree->topLevelItem(0);
    EXPECT_EQ(top->text(0), QStringLiteral("12 (3)"));
    ASSERT_EQ(top->childCount(), 6);
    // Under "EN" the first line is the easting, the second the northing (both as the user
    // reads them), then the height, origin and group.
    EXPECT_EQ(top->child(1)->text(0), QStringLiteral("-30.000"));
    // The point was added with x = 30 and y = 60: the tree shows x with its sign turned, y
    // unchanged, and each number with three decimals.
    EXPECT_EQ(top->child(2)->text(0), QStringLiteral("60.000"));
    EXPECT_EQ(top->child(3)->text(0), QStringLiteral("12.500"));
    // Focusing the height line puts the marker at its point and gives the line light text, which
    // the pixel checks below depend on.
    tree->setCurrentItem(top->child(3));
    QTest::qWait(200);
    EXPECT_EQ(xName(w), QStringLiteral("Vis"));

    const QString file = folder + QStringLiteral("/vis.png");
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(w->winId()), file});
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w->size());
    const auto dark = [](QColor c) { return c.lightness() < 140; };
    const auto light = [](QColor c) { return c.lightness() > 220; };
    // The node and each of its six lines carry text in the shot (light on the focused line).
    for (QTreeWidgetItem* item : {top, top->child(0), top->child(1), top->child(2), top->child(3), top->child(4),
                                  top->child(5)}) {
        // visualItemRect answers in the viewport's coordinates, while the picture covers the whole
        // window, so the rectangle is moved by the viewport's position.
        const QRect r = tree->visualItemRect(item).translated(tree->viewport()->mapTo(w, QPoint(0, 0)));
        EXPECT_GT(pixelsWhere(shot, r, item == top->child(3) ? light : dark), 3) << item->text(0).toStdString();
    }
    const QRect label(w->Label1->mapTo(w, QPoint(0, 0)), w->Label1->size());
    EXPECT_GT(pixelsWhere(shot, label, dark), 3);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Antal punkter: 1"));

    // The red marker on the map at point 12.
    const QString map = folder + QStringLiteral("/vis_marker.png");
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(form->Image1->winId()), map});
    const QImage mapShot(map);
    ASSERT_FALSE(mapShot.isNull());
    // The picture was taken of Image1 alone, so the screen position is used without any shift.
    const QPoint at = worldToScreen(d, 30, 60);
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    // The box reaches 7 pixels to each side of the point, 225 pixels in all; more than 12 red ones
    // are enough, so the marker need not be filled.
    EXPECT_GT(pixelsWhere(mapShot, QRect(at - QPoint(7, 7), QSize(15, 15)), red), 12);
    w->closeButton->click();
    // Closing the tree must also take the marker off the map.
    EXPECT_FALSE(form->Shape4->isVisible());
    // Cleared so that close() finds no unsaved change.
    d.drawingChanged = false;
    form->close();
}

TEST(XvfbObjectTree, TheTreeAndTheClipboardUnderARealXServer) {
    // Keeps a child run from starting another child.
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbObjectTreeChild.*"), 1);
}

} // namespace
} // namespace kvp
