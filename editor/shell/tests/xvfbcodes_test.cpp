// The code windows under a real X server (Xvfb): "Benyttede koder" in both modes and the tool
// bar's code box with its symbology images, each checked in a screenshot taken from the
// server: the title, the controls' texts, the symbology cells and images in their colours.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"
#include "platform/tests/xwindowcheck.h"

#include "common/data/codetable.h"
#include "common/dialogs/widgetpresenter.h"
#include "editor/dialogs/codeoverviewwindow.h"
#include "editor/render/renderer.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_CODES";

class XvfbCodesChild : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = qEnvironmentVariable(childVariable);
        if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        loadProject(copyDemo(project));
        form = std::make_unique<TMavMainForm>();
        form->renderer.settings = RenderSettings::fromMav(suite().mav);
        form->move(20, 20);
        form->resize(1300, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->kvpplot(project.path() + QStringLiteral("/demo.pkt"));
    }
    void TearDown() override {
        if (form) {
            drawing().drawingChanged = false;
            suite().codeTableChanged = false;
            form->close();
        }
        form.reset();
    }
    // Every text control of the window shows dark text in the server's picture.
    static void expectTexts(QWidget* w, const QImage& shot) {
        for (QWidget* c : test::textControls(w)) {
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_GT(test::darkPixels(shot, r, c->isEnabled() ? 160 : 215), 3) << c->metaObject()->className();
        }
    }
    // The overview's title and controls, and each row's "Pkt" cell in its symbol colour.
    void checkOverview(TshCodeFrm* w, const QString& prefix, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        test::showAndWait(w);
        const QString title = test::xName(w);
        EXPECT_TRUE(title.startsWith(prefix)) << title.toStdString();
        EXPECT_TRUE(title.endsWith(QStringLiteral("SDI.KOD"), Qt::CaseInsensitive)) << title.toStdString();
        const QImage shot = test::xShot(w, folder + u'/' + name + QStringLiteral(".png"));
        ASSERT_FALSE(shot.isNull());
        expectTexts(w, shot);
        QTableWidget* grid = w->StringGrid1;
        ASSERT_GT(grid->rowCount(), 1);
        for (int row = 0; row < std::min(grid->rowCount(), 4); ++row) {
            const QRect cell = grid->visualRect(grid->model()->index(row, codeColPoint));
            const QPoint centre = grid->viewport()->mapTo(w, cell.center());
            const QColor expected = colourOfIndex(w->overview.symbologyOf(row).symbColor);
            if (!expected.isValid()) continue;
            EXPECT_EQ(shot.pixelColor(centre), expected) << "row " << row;
            // The code column shows the code's text.
            const QRect code = grid->visualRect(grid->model()->index(row, codeColCode));
            EXPECT_GT(test::darkPixels(shot, code.translated(grid->viewport()->mapTo(w, QPoint(0, 0))), 160), 3);
        }
        // The heading names the columns.
        QHeaderView* heading = grid->horizontalHeader();
        const QRect kode(heading->mapTo(w, QPoint(heading->sectionViewportPosition(codeColCode), 0)),
                         QSize(heading->sectionSize(codeColCode), heading->height()));
        EXPECT_GT(test::darkPixels(shot, kode, 160), 3);
        w->close();
    }

    QString folder;
    QTemporaryDir project;
    WidgetPresenter widgets;
    platform::ScopedPresenter scoped{widgets};
    std::unique_ptr<TMavMainForm> form;
};

TEST_F(XvfbCodesChild, CodeOverviewsAndTheCodeBox) {
    checkOverview(showCodeTable(form.get()), QStringLiteral("Kodetabel - "), QStringLiteral("benyttede_koder_tabel"));
    checkOverview(showUsedCodes(form.get()), QStringLiteral("Koder i data - "), QStringLiteral("benyttede_koder_data"));

    // The tool bar: the code box shows the active code's entry, the images its symbology
    // (the house code, whose colours differ from the background).
    QComboBox* box = form->ComboBox2;
    const int house = int(form->usedCodeList.indexOf(QStringLiteral("1000")));
    ASSERT_GE(house, 0);
    box->setCurrentIndex(house);
    form->ComboBox2Click(house);
    QTest::qWait(100);
    const QImage shot = test::xShot(form.get(), folder + QStringLiteral("/kodeboks.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(box->currentText().startsWith(drawing().activeCode)) << box->currentText().toStdString();
    const QRect boxRect(box->mapTo(form.get(), QPoint(0, 0)), box->size());
    EXPECT_GT(test::darkPixels(shot, boxRect, 160), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        QToolButton* image = form->symbologyImages[i];
        ASSERT_TRUE(image->isVisible());
        const QPoint centre = image->mapTo(form.get(), image->rect().center());
        const QImage& picture = form->symbologyPictures[i];
        if (i != 1) { // the line's zigzag does not cross the centre
            EXPECT_EQ(shot.pixelColor(centre), picture.pixelColor(picture.width() / 2, picture.height() / 2)) << i;
        }
        // Each image is white inside its frame.
        EXPECT_EQ(shot.pixelColor(centre + QPoint(-9, 0)), QColor(Qt::white)) << i;
    }
}

TEST(XvfbCodes, CodeWindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbCodesChild.*"), 1);
}

} // namespace
} // namespace kvp
