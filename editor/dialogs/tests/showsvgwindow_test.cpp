// The symbol viewer pages through the SVG collection or a picture list; every index is
// clamped into the list.
#include "editor/dialogs/showsvgwindow.h"

#include "common/pictures/pictures.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {
// Registered while globals are initialised, before the tests run, because widgets need a
// QApplication. GoogleTest takes ownership of the environment, so nothing here deletes it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

// One plain colour over the whole symbol lets a single pixel tell which symbol is shown.
QByteArray square(const char* colour) {
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")") +
           colour + R"("/></svg>)";
}

// Reads what the window displays, not the collection, so a right index with a wrong picture is
// noticed.
QRgb middleOf(const TshowSVGF& v) {
    const QImage shown = v.Image1->pixmap().toImage();
    return shown.pixel(shown.width() / 2, shown.height() / 2);
}

TEST(ShowSvgWindow, ButtonsPageThroughTheSvgSymbols) {
    SvgIconCollection icons;
    icons.appendFromData(square("#ff0000"), QStringLiteral("rød"));
    icons.appendFromData(square("#00ff00"), QStringLiteral("grøn"));
    icons.appendFromData(square("#0000ff"), QStringLiteral("blå"));
    // The paths run parallel to the symbols: entry 1 belongs to the green one. No such files are
    // made here; the pictures come from the collection and the paths are only shown as text.
    icons.svgIconFiles = {QStringLiteral("a.svg"), QStringLiteral("b.svg"), QStringLiteral("c.svg")};
    TshowSVGF v(QStringLiteral("Vis SVG symboler"), icons, icons.svgIconFiles);
    EXPECT_EQ(middleOf(v), qRgb(255, 0, 0));
    EXPECT_EQ(v.pathLabel->text(), QStringLiteral("a.svg"));
    struct Step {
        QPushButton* button;
        int index;
        QRgb colour;
    };
    // The steps build on each other. From index 0, previous stays at 0, last goes to 2, next stays
    // at 2, previous goes to 1 and first returns to 0, so both ends are tried without wrapping
    // round.
    const Step steps[] = {{v.previousButton, 0, qRgb(255, 0, 0)}, {v.lastButton, 2, qRgb(0, 0, 255)},
                          {v.nextButton, 2, qRgb(0, 0, 255)},     {v.previousButton, 1, qRgb(0, 255, 0)},
                          {v.firstButton, 0, qRgb(255, 0, 0)}};
    for (const Step& s : steps) {
        s.button->click();
        EXPECT_EQ(v.index(), s.index);
        EXPECT_EQ(middleOf(v), s.colour) << s.index;
        EXPECT_EQ(v.pathLabel->text(), icons.svgIconFiles[s.index]);
    }
    // With three entries 99 is cut to 2, the last index.
    v.showIndex(99);
    EXPECT_EQ(v.index(), 2);
}

TEST(ShowSvgWindow, OtherCaptionShowsThePictureFiles) {
    QTemporaryDir dir;
    QImage yellow(4, 4, QImage::Format_RGB32);
    yellow.fill(qRgb(255, 255, 0));
    const QString file = dir.filePath(QStringLiteral("gul.png"));
    ASSERT_TRUE(yellow.save(file));
    SvgIconCollection none;
    // The collection is empty, so what is shown must come from the files. The second one is never
    // written.
    TshowSVGF v(QStringLiteral("Vis billede symboler"), none, {file, dir.filePath(QStringLiteral("mangler.png"))});
    // The picture stretched over the whole image.
    const QImage shown = v.Image1->pixmap().toImage();
    // A point near the corner and the middle are both checked, since a 4 x 4 picture drawn
    // unscaled could cover one of them.
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 255, 0));
    EXPECT_EQ(middleOf(v), qRgb(255, 255, 0));
    EXPECT_TRUE(v.nameLabel->text().isEmpty());
    EXPECT_EQ(v.pathLabel->text(), file);
    // A missing picture leaves the image white.
    v.nextButton->click();
    EXPECT_EQ(middleOf(v), qRgb(255, 255, 255));
}

} // namespace
} // namespace kvp
