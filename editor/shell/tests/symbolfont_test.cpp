// The demo's trees, a font symbol of the default symbol font "Wingdings", as the editor's
// window draws them: the glyph of the font file itself, not a letter of a substitute font.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codetable.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/programstart.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/renderer.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// The pixels near colour (within a third of its distance to the background) in the square
// of side 2 * radius + 1 around centre, as a mask cut to its bounding box.
QImage maskNear(const QImage& image, QPoint centre, int radius, QColor colour, QColor background) {
    const auto dist = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const int limit = dist(colour, background) / 3;
    QImage mask(2 * radius + 1, 2 * radius + 1, QImage::Format_Grayscale8);
    mask.fill(0);
    QRect box;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (!image.rect().contains(p) || dist(image.pixelColor(p), colour) > limit) continue;
            mask.scanLine(dy + radius)[dx + radius] = 255;
            box |= QRect(dx + radius, dy + radius, 1, 1);
        }
    return box.isEmpty() ? QImage() : mask.copy(box);
}

// The glyph of character c in the font file, filled into a mask of size.
QImage glyphMask(const QString& fontFile, QChar c, QSize size) {
    const QRawFont font(fontFile, 200);
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
    if (glyphs.isEmpty() || glyphs[0] == 0) return QImage();
    const QPainterPath path = font.pathForGlyph(glyphs[0]);
    const QRectF r = path.boundingRect();
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / r.width(), size.height() / r.height());
    p.translate(-r.topLeft());
    p.fillPath(path, Qt::white);
    p.end();
    return mask;
}

// Intersection over union of two masks of one size (a pixel counts when above half).
double overlap(const QImage& a, const QImage& b) {
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool p = qGray(a.pixel(x, y)) > 127, q = qGray(b.pixel(x, y)) > 127;
            both += p && q;
            either += p || q;
        }
    return either ? double(both) / either : 0;
}

TEST(SymbolFont, DemoTreesDrawAsTheGlyphOfTheSymbolFont) {
    const QString fontFile = defaultSymbolFontFolder + QStringLiteral("/wingding.ttf");
    if (!RegisterSymbolFonts().contains(QStringLiteral("Wingdings")))
        GTEST_SKIP() << "no Wingdings font in " << defaultSymbolFontFolder.toStdString() << " (fonts-wine)";
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    loadProject(demoFolder);
    SuiteTables& s = suite();
    ASSERT_GT(s.codeCount, 0);
    const int tree = 4;
    ASSERT_EQ(s.codeTable[tree].symbType, 1);
    ASSERT_EQ(s.codeTable[tree].symb.trimmed().size(), 1);
    const QChar symbol = s.codeTable[tree].symb.trimmed()[0];

    TMavMainForm form;
    form.renderer.settings = RenderSettings::fromMav(s.mav);
    ASSERT_EQ(form.renderer.settings.symbolFont, QStringLiteral("Wingdings"));
    form.resize(1000, 700);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    ASSERT_FALSE(glyphMask(fontFile, symbol, QSize(100, 100)).isNull())
        << "the font has no glyph for the demo's tree symbol";
    int trees = 0;
    for (const punkttype* p = drawing().pointHead; p; p = p->next) {
        if (p->codeTableIdx != tree) continue;
        ++trees;
        // A view of 20 m around the tree, so that its 3 m symbol is large on the screen.
        currentView(drawing()) = view_type{p->xp - 10, p->yp - 10, p->xp + 10, p->yp + 10, 0};
        computeViewScale(drawing());
        form.plotpunkter(0);
        const QImage& map = form.Image1->Bitmap;
        const QPoint at = worldToScreen(drawing(), p->xp, p->yp);
        const int radius = map.height() / 8; // about 2.5 m: the symbol, no neighbour
        const QImage drawn = maskNear(map, at, radius, colourOfIndex(s.codeTable[tree].symbColor),
                                      map.pixelColor(1, 1));
        ASSERT_FALSE(drawn.isNull()) << "no tree symbol at " << at.x() << ", " << at.y();
        EXPECT_GE(drawn.width(), 30) << "a plain marker instead of the symbol";
        // The drawn symbol has the glyph's shape: the glyph scaled onto its bounding box
        // covers it (a substitute's letter or an empty box would not).
        const double iou = overlap(drawn, glyphMask(fontFile, symbol, drawn.size()));
        EXPECT_GT(iou, 0.8) << "tree " << p->pktnr.toStdString() << ": overlap " << iou;
    }
    EXPECT_EQ(trees, 7);
    drawing().drawingChanged = false;
}

} // namespace
} // namespace kvp
