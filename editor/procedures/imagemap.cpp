/*
 * Turns a picked area into one line of text, its corners scaled to the extent of a background
 * picture. Both add functions take the same path: areaVertices gathers the outline, the user
 * answers the questions, a line builder formats the result, and the caller's list grows only if
 * all of that succeeded. The list is the only store between picks. For a page it has to begin with
 * imageMapHead, since finishImageMap adds just the closing lines before writing; the texture list
 * is written as collected.
 */
#include "editor/procedures/imagemap.h"

#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QImage>

#include <cmath>

namespace kvp {

namespace {

const QChar quote = QLatin1Char('"');

// Both spans are divisors in the pixel and texture formulas, so a zero width or height must be
// refused first. Testing the differences also catches corners that are finite themselves but
// overflow when subtracted.
bool hasExtent(const view_type& r) {
    const double dx = r.xmax - r.xmin, dy = r.ymax - r.ymin;
    return std::isfinite(dx) && std::isfinite(dy) && dx != 0 && dy != 0;
}

// A pixel coordinate, halves to even; NaN and overflows are excluded by the caller's checks.
long long pixelOf(double size, double from, double at, double to) {
    // Measured back from the upper bound, because x grows westward and y northward while columns
    // and rows grow right and down. With size 800, from 100, to 300 and at 150 this is 800 * 150 /
    // 200 = 600; at = to gives 0.
    return std::llrint(size * (to - at) / (to - from));
}

// The width of 5 pads 0.25 with a blank in front, which trimming removes so that values stay one
// blank apart.
QString twoDecimals(double v) {
    return QString::asprintf("%5.2f", v).trimmed();
}

} // namespace

// USEMAP and MAP NAME must carry the same base name, or the browser finds no areas for the image.
// The MAP element is left open for the AREA lines; imageMapTail closes it.
QStringList imageMapHead(const QString& pictureFile) {
    const QFileInfo fi(pictureFile);
    const QString name = fi.fileName(), base = fi.completeBaseName();
    return {QStringLiteral("<HTML>"),
            QStringLiteral("<HEAD>"),
            QStringLiteral("<TITLE>  Kvp2000 - Mav Image Map"),
            QStringLiteral("</TITLE>"),
            QStringLiteral("<META NAME=") + quote + QStringLiteral("GENERATOR") + quote +
                QStringLiteral(" CONTENT=") + quote + QStringLiteral("Image Map") + quote + u'>',
            QStringLiteral("</HEAD>"),
            QStringLiteral("<BODY>"),
            QStringLiteral("<P>"),
            QStringLiteral("<!-- CSIM starter -->"),
            QStringLiteral("<IMG SRC=") + quote + name + quote + QStringLiteral(" USEMAP=") + quote + u'#' +
                base + quote + QStringLiteral(" BORDER=0>"),
            QStringLiteral("<MAP NAME=") + quote + base + quote + u'>'};
}

QStringList imageMapTail() {
    return {QStringLiteral("</MAP>"), QStringLiteral("<!-- CSIM slutter -->"), QStringLiteral("</BODY>"),
            QStringLiteral("</HTML>")};
}

QList<QPointF> areaVertices(const punkttype* first) {
    QList<QPointF> v;
    for (const punkttype* p = first; p; p = p->next) {
        // Skipped before its digit is read, so a deleted point neither closes nor ends the area.
        if (p->slettet != 0) continue;
        v << QPointF(p->xp, p->yp);
        if (p->gkod == 8) return v;
        if (p->gkod == 0 || p->gkod == 9) break;
    }
    return {};
}

QString imageMapAreaLine(const Picture_type& pic, const QList<QPointF>& vertices, const QString& link,
                         const QString& helpText) {
    if (vertices.isEmpty() || !pic.Bitmap || pic.Bitmap->isNull() || !hasExtent(pic.Rect)) return {};
    const view_type& r = pic.Rect;
    const double W = pic.Bitmap->width(), H = pic.Bitmap->height();
    const auto pair = [&](const QPointF& p) {
        return QString::number(pixelOf(W, r.xmin, p.x(), r.xmax)) + u',' +
               QString::number(pixelOf(H, r.ymin, p.y(), r.ymax));
    };
    QString line = QStringLiteral("<AREA SHAPE=POLY COORDS=") + quote;
    for (const QPointF& p : vertices)
        line += pair(p) + u',';
    // Corners 10,20 and 30,20 and 30,40 thus give 10,20,30,20,30,40,30,40. Calling back() relies
    // on the empty check at the top.
    line += pair(vertices.back()) + quote + QStringLiteral(" HREF=") + quote + link + quote +
            QStringLiteral("  ALT=") + quote + helpText + quote + u'>';
    return line;
}

QString textureMeshLine(const Picture_type& pic, const QList<QPointF>& vertices, const QString& code,
                        const QString& textureName) {
    if (vertices.isEmpty() || !hasExtent(pic.Rect)) return {};
    const view_type& r = pic.Rect;
    QString name = textureName;
    name.replace(u' ', u'#');
    QString line = QStringLiteral("    MESH ") + code.rightJustified(8, u' ') +
                   QStringLiteral(" $00000000 ") + name + u' ' + QStringLiteral("0.00 0.00 0.00 0.00 ");
    for (const QPointF& p : vertices) {
        const double u = (r.xmax - p.x()) / (r.xmax - r.xmin);
        // Runs upward, unlike the pixel rows: with ymin 0, ymax 200 and y 50 it is 1 - 150 / 200 =
        // 0.25.
        const double v = 1 - (r.ymax - p.y()) / (r.ymax - r.ymin);
        line += twoDecimals(u) + u' ' + twoDecimals(v) + u' ';
    }
    return line;
}

bool addImageMapArea(const Picture_type& pic, const punkttype* first, QStringList& lines) {
    const QList<QPointF> vertices = areaVertices(first);
    if (vertices.isEmpty()) return false;
    const std::optional<QString> link =
        dialogServices().InputText(QString(), QStringLiteral("Indtast web-adresse :"));
    // Only a cancelled question stops here; an empty answer goes on into the line.
    if (!link) return false;
    const std::optional<QString> help =
        dialogServices().InputText(QString(), QStringLiteral("Indtast hjælpe-tekst :"));
    if (!help) return false;
    const QString line = imageMapAreaLine(pic, vertices, *link, *help);
    if (line.isEmpty()) return false;
    lines << line;
    return true;
}

bool addTextureMeshLine(const Picture_type& pic, const punkttype* first, QString& textureName,
                        QStringList& lines) {
    const QList<QPointF> vertices = areaVertices(first);
    if (vertices.isEmpty()) return false;
    const std::optional<QString> code =
        dialogServices().InputText(QString(), QStringLiteral("Indtast kode :"));
    if (!code) return false;
    // Changes the caller's string, and only once a code was given. Blanks separate the fields of a
    // MESH line, so the name may hold none; textureMeshLine repeats the replacement on its own
    // copy for direct callers.
    textureName.replace(u' ', u'#');
    const QString line = textureMeshLine(pic, vertices, *code, textureName);
    if (line.isEmpty()) return false;
    lines << line;
    return true;
}

namespace {

bool writeLines(const QStringList& lines, const QString& fileName, const QString& done) {
    if (platform::writeTextFile(fileName, lines) != platform::FileError::None) {
        dialogServices().ShowError(QStringLiteral("Fejl ved skrivning:\n\r") + fileName);
        return false;
    }
    commandServices().showMessage(done + fileName);
    return true;
}

} // namespace

bool finishImageMap(QStringList& lines, const QString& fileName) {
    lines << imageMapTail();
    return writeLines(lines, fileName, QStringLiteral("ImageMap skrevet til: "));
}

bool saveTextureList(const QStringList& lines, const QString& fileName) {
    return writeLines(lines, fileName, QStringLiteral("Data skrevet til: "));
}

} // namespace kvp
