// Under a real X server (Xvfb, no window manager): each print, print-to-picture and plot
// window in a screenshot, with its caption held by the server and every text control showing
// dark text. The checks run in a child run of this test program.
#include "platform/testmain/appenvironment.h"

#include "editor/procedures/drawingstate.h"
#include "editor/render/windows/plotwindow.h"
#include "editor/render/windows/printbitmapwindow.h"
#include "editor/render/windows/printfieldsdialog.h"
#include "editor/render/windows/printwindow.h"
#include "platform/tests/xwindowcheck.h"

#include <QApplication>
#include <QPrinter>
#include <QTabWidget>

namespace kvp {
namespace {

// Registered during static initialisation, before the tests run, in the parent and in the child
// process alike.
testing::Environment* const appEnvironment = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);

// Serves as both switch and path: empty in the parent run, and in the child the folder that takes
// the screenshots.
const char* childVariable = "KVP_XVFB_PRINTWINDOWS";

// The window's caption on the server and its text controls in the server's picture.
void expectShown(QWidget* w, const QString& caption, const QString& folder, const QString& name) {
    test::showAndWait(w);
    EXPECT_EQ(test::xName(w), caption);
    const QImage shot = test::xShot(w, folder + u'/' + name + QStringLiteral(".png"));
    // ASSERT leaves only this helper, so the caller still goes on to its next window after a
    // failed screenshot.
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    const QList<QWidget*> controls = test::textControls(w);
    // Without this check a window with no text controls found would pass, since the loop below
    // would have nothing to test.
    EXPECT_GT(controls.size(), 3) << name.toStdString();
    for (QWidget* c : controls) {
        // The control's corner is mapped to window coordinates because the screenshot has its
        // origin at the window's corner.
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        // Disabled text is drawn greyed, so it gets the limit 215 in place of 160; either way more
        // than 3 pixels must count as dark.
        EXPECT_GT(test::darkPixels(shot, r, c->isEnabled() ? 160 : 215), 3)
            << name.toStdString() << ": " << c->metaObject()->className();
    }
}

TEST(XvfbPrintWindowsChild, EveryWindowWithItsCaptionAndControls) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    // The drawing is shared by the whole process, so it is reset before the windows take
    // references to it.
    resetDrawing();
    DrawingState& d = drawing();
    Renderer renderer(d);
    PrintState p;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // No host function is set: the windows are only shown here, and no command is started from
    // them.
    PrintWindowHost host;

    TprintFrm1 print(p, d, renderer, printer, host);
    // File name parts in tab order, spelt in plain ASCII; the count check below keeps them in step
    // with the tabs.
    const QStringList pages{QStringLiteral("omraade"), QStringLiteral("ramme"), QStringLiteral("indstillinger")};
    ASSERT_EQ(print.pages->count(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        print.pages->setCurrentIndex(i);
        expectShown(&print, QStringLiteral("Print Sideopsætning"), folder, QStringLiteral("print_") + pages[i]);
    }
    EXPECT_EQ(print.pages->tabText(0), QStringLiteral("Område"));
    // Each window is hidden before the next is shown, so that they do not overlap on a server
    // without a window manager.
    print.hide();

    TprRammeFrm fields(p.TitleFields);
    expectShown(&fields, QStringLiteral("Ramme oplysninger"), folder, QStringLiteral("ramme_oplysninger"));
    fields.hide();

    TprintBitmapFrm1 picture(p, d, renderer, host);
    expectShown(&picture, QStringLiteral("Print til Billede"), folder, QStringLiteral("print_til_billede"));
    picture.hide();

    TplotFrm1 plot(p, d, host);
    expectShown(&plot, QStringLiteral("HPGL-Plot"), folder, QStringLiteral("hpgl_plot"));
    plot.hide();

    TplotFrm2 parameters;
    expectShown(&parameters, QStringLiteral("Plot parametre"), folder, QStringLiteral("plot_parametre"));
    parameters.hide();
}

TEST(XvfbPrintWindows, PrintWindowsUnderARealXServer) {
    // The child is this same program, so the skip keeps it from starting a child of its own.
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbPrintWindowsChild.*"), 1);
}

} // namespace
} // namespace kvp
