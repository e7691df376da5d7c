// Texts in the editor's own vector font, and the tracing of a drawn text or symbol into points
// of the drawing (Vektor_txt): whatever plottxt or plot_symb draws is caught by a paint device
// that only collects outlines, in device pixels, and is then flattened into figures.
#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "editor/render/renderer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>

#include <climits>
#include <cmath>
#include <memory>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;

// The pen code of a stroke: the first character of a code that also names its character.
QChar penCodeOf(const QString& code) {
    // A code of one character or none gives a blank, which drawVectorText treats as pen up: "1A"
    // gives '1', "A" gives ' '. Trimming comes first so that a padded single character does not
    // pass for two.
    const QString c = code.trimmed();
    return c.size() >= 2 ? c.front() : QLatin1Char(' ');
}

// A paint engine that draws nothing and keeps the outline of everything drawn on it, mapped
// by the painter's transform into device pixels. Texts arrive as paths of their glyphs (the
// base class's text drawing); pictures and single points leave no outline.
class OutlineEngine final : public QPaintEngine {
  public:
    // Claiming all features makes QPainter pass primitives on without transforming or emulating
    // them, so the mapping must be done here with the transform kept by updateState.
    OutlineEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QPainterPath path;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Pen, brush and clip changes are dropped, so a wide line is traced as its centre line. The
    // transform starts as identity and is replaced only when its dirty flag is set.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

    void drawPath(const QPainterPath& p) override {
        path.addPath(transform.map(p));
        // Ends the run of lines: a segment that happens to start where this path stops must begin
        // a figure of its own.
        joinable = false;
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 1) return;
        QPolygonF polygon(count);
        for (int i = 0; i < count; ++i)
            polygon[i] = transform.map(points[i]);
        // A polyline goes through line() piece by piece and may continue an earlier line; the
        // other modes are areas and become a closed subpath.
        if (mode == PolylineMode) {
            for (int i = 0; i + 1 < count; ++i)
                line(polygon[i], polygon[i + 1]);
            return;
        }
        path.addPolygon(polygon);
        path.closeSubpath();
        joinable = false;
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            line(transform.map(lines[i].p1()), transform.map(lines[i].p2()));
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            // Mapped as a polygon because a turning transform leaves no upright rectangle. The
            // first corner comes back at the end and is dropped in figuresOf.
            path.addPolygon(transform.map(QPolygonF(rects[i])));
            path.closeSubpath();
        }
        joinable = false;
    }

  private:
    // A segment continues the open figure that ends where it starts.
    void line(QPointF a, QPointF b) {
        // Lines (0,0)-(10,0) and (10,0)-(10,5) thus give one figure of three points instead of two
        // figures of two.
        if (!joinable || path.currentPosition() != a) path.moveTo(a);
        path.lineTo(b);
        joinable = true;
    }
    QTransform transform;
    // True only while the last thing added to path was a line segment.
    bool joinable = false;
};

// Owns the engine that collects the outline and answers the painter's questions about size and
// resolution. It must outlive the painter opened on it, and its path is read after drawing.
class OutlineDevice final : public QPaintDevice {
  public:
    OutlineDevice(int width, int height) : w(std::max(width, 1)), h(std::max(height, 1)) {}
    // The base class asks for a writable engine from a const method, hence the mutable member.
    QPaintEngine* paintEngine() const override { return &engine; }
    const QPainterPath& path() const { return engine.path; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return w;
        case PdmHeight:
            return h;
        case PdmWidthMM:
            // At 96 dots an inch, 96 pixels report as 25 mm, the fraction being cut off.
            return int(w * 25.4 / 96);
        case PdmHeightMM:
            return int(h * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

  private:
    int w, h;
    mutable OutlineEngine engine;
};

// One traced figure in device pixels; closed figures without their repeated first point.
struct Figure {
    std::vector<QPointF> points;
    bool closed = false;
};

// Flattens curves to chords and splits the path into figures, dropping a point within 1e-6 pixel
// of the one before it so that no zero-length step reaches the drawing.
std::vector<Figure> figuresOf(const QPainterPath& path) {
    std::vector<Figure> out;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        Figure f;
        for (const QPointF& q : polygon)
            if (f.points.empty() ||
                std::hypot(q.x() - f.points.back().x(), q.y() - f.points.back().y()) > 1e-6)
                f.points.push_back(q);
        // Closed means at least three points and then the first again: A B C A becomes a closed A
        // B C, while the there-and-back A B A stays open with its three points.
        if (f.points.size() >= 4 && std::hypot(f.points.front().x() - f.points.back().x(),
                                               f.points.front().y() - f.points.back().y()) <= 1e-6) {
            f.points.pop_back();
            f.closed = true;
        }
        // A lone point, such as a move with nothing drawn after it, is no figure.
        if (f.points.size() >= 2) out.push_back(std::move(f));
    }
    return out;
}

} // namespace

// Draws each character as straight strokes from the font table, in map units turned by phi and
// then rounded to whole pixels by toScreen. An invalid colour draws nothing.
void Renderer::drawVectorText(QPainter& painter, const txt_type& t, double angle, const QColor& colour) {
    if (!colour.isValid()) return;
    // One character cell in map units: size 250 gives 2.5. Every character advances by this same
    // step, whatever its shape.
    const double h = t.size * 0.01;
    // The same orientation as a text of a system font: 180 degrees reads from left to right.
    double phi = (angle - 180) * pi / 180;
    if (s.axisOrder == QLatin1String("EN")) phi -= pi / 2;
    const double c = std::cos(phi), sn = std::sin(phi);
    const int n = int(t.txt.size());
    const int just = t.just;
    // Offsets of the first character from the anchor: along the text (positive back against
    // the reading direction) and across it.
    double along = 0, across = 0;
    // With four characters and h = 2.5, centring puts the cell origins at 5, 2.5, 0 and -2.5; the
    // end-anchored kinds below put them at 10, 7.5, 5 and 2.5.
    if (just == 6 || just == 7 || just == 8 || just == 15) along = h * n / 2;
    if (just == 12 || just == 13 || just == 14) along = h * n;
    if (just == 0 || just == 6 || just == 12) across = -h;
    if (just == 1 || just == 7 || just == 13 || just == 15) across = -h / 2;
    QPen pen(colour);
    pen.setWidth(settings.lineWidthUnit * lineFactor);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i) {
        const QChar ch = t.txt[i];
        const int code = ch.unicode();
        // A character without strokes in the font is skipped but still takes up its cell, because
        // the position comes from i. The index can reach fontCharCount itself, so the table needs
        // one entry more than that.
        if (code < 1 || code > fontCharCount) continue;
        // With justification 15 the half-height shift applies only to characters up to '9';
        // letters stay on the anchor line.
        const double cross = just == 15 && ch > QLatin1Char('9') ? 0 : across;
        QPoint last;
        QChar lastPen = QLatin1Char(' ');
        bool any = false;
        for (const symbtype* r = d.fontStrokes[std::size_t(code)].first; r; r = r->next) {
            const double u = r->xp * h - i * h + along, v = r->yp * h + cross;
            const QPoint q = toScreen(t.xp + u * c + v * sn, t.yp - u * sn + v * c);
            const QChar penCode = penCodeOf(r->pkode);
            // A line needs pen '1' at its start and a pen other than '0' or blank at its end.
            // Codes 1 1 9 1 9 draw points 1-2, 2-3 and 4-5; the '9' breaks the run before the
            // fourth.
            if (any && lastPen == QLatin1Char('1') && penCode != QLatin1Char('0') &&
                penCode != QLatin1Char(' '))
                painter.drawLine(last, q);
            last = q;
            lastPen = penCode;
            any = true;
        }
    }
    painter.restore();
}

// Traces the given point's symbol, else the given text, else the current text under the active
// code, and returns the number of points made. With newObject they enter the drawing as a new
// group, otherwise they fill the point buffer.
int Renderer::Vektor_txt(txt_type* text, punkttype* point, bool newObject, double height) {
    OutlineDevice device(areaRight, areaBottom);
    int rowIdx = 0;
    bool drawn = false;
    {
        QPainter painter(&device);
        // Raised for these drawing calls alone. A return added inside this block would leave it
        // set for later ordinary drawing.
        recordingOutline = true;
        if (point) {
            double x, y;
            if (positionOf(point, x, y)) {
                const QPoint sp = toScreen(x, y);
                const table_type* row = rowOf(point->codeTableIdx);
                drawn = plot_symb(painter, point->codeTableIdx, point->iRot, sp.x(), sp.y(),
                                  row ? row->symbColor : 1, point->selected, x, y);
            }
        } else if (text) {
            rowIdx = text->codeTableIdx;
            std::array<QPoint, 4> extent;
            drawn = plottxt(painter, *text, rowOf(rowIdx), extent);
        } else {
            bool found = false;
            const int idx = FindCode(d.activeCode, found, s);
            if (found) {
                rowIdx = idx;
                // A copy, so that d.curText keeps its own code table index.
                txt_type placing = d.curText;
                placing.codeTableIdx = idx;
                std::array<QPoint, 4> extent;
                drawn = plottxt(painter, placing, rowOf(idx), extent);
            }
        }
        recordingOutline = false;
    }
    // Both early returns come before the buffer is freed or the group changed, so a failed trace
    // leaves the drawing as it was.
    if (!drawn) return 0;
    const std::vector<Figure> figures = figuresOf(device.path());
    if (figures.empty()) return 0;
    // A traced symbol, or a text with row 0, takes the row of the active code, or 0 when that code
    // is not found.
    if (point || !rowIdx) {
        bool found = false;
        const int idx = FindCode(d.activeCode, found, s);
        rowIdx = found ? idx : 0;
    }

    // Device pixels back to the map, without rounding to whole pixels.
    const QPointF w0 = screenToWorld(d, 0, 0);
    const QPointF wc = screenToWorld(d, 1, 0) - w0, wr = screenToWorld(d, 0, 1) - w0;
    const QPointF origin = d.canvasOrigin;
    const auto toWorld = [&](QPointF q) {
        const double col = q.x() - origin.x(), row = q.y() - origin.y();
        return w0 + col * wc + row * wr;
    };

    if (newObject)
        d.curGrp = getMaxGroup(d) + 1;
    else
        freePointBuffer(d);
    int made = 0;
    for (std::size_t f = 0; f < figures.size(); ++f) {
        const Figure& fig = figures[f];
        for (std::size_t i = 0; i < fig.points.size(); ++i) {
            const bool lastOfFigure = i + 1 == fig.points.size();
            char digit = '1';
            if (lastOfFigure) digit = fig.closed ? '6' : '9';
            // Placed last so that it overrides '6' and '9': a closed square followed by a single
            // line gets 1 1 1 6 1 8.
            if (lastOfFigure && f + 1 == figures.size()) digit = '8';
            const QPointF w = toWorld(fig.points[i]);
            const QString code = MakePktnr(d.activeCode, QLatin1Char(digit), QLatin1Char('0'));
            if (newObject) {
                d.curOprind = getDefaultOrigin(d);
                // The tail is read anew for each point, so the number follows the point added
                // last; an empty drawing starts at "1".
                d.curPktnr =
                    d.pointTail ? nextPointNumber(d, d.pointTail->pktnr, false) : QStringLiteral("1");
                d.curPkode = code;
                d.curX = w.x();
                d.curY = w.y();
                d.curZ = height;
                punkttype* after = d.pointTail;
                newPoint(d, after);
            } else {
                // Buffer points bypass newPoint, so every field it needs is set here, and they all
                // carry the number "1".
                auto p = std::make_unique<punkttype>();
                p->pktnr = QStringLiteral("1");
                p->pkode = code;
                p->gkod = digit - '0';
                p->codeTableIdx = rowIdx;
                p->oprind = QStringLiteral("-");
                p->xp = w.x();
                p->yp = w.y();
                p->zp = height;
                p->rval1 = p->rval2 = p->rval3 = p->rval4 = undefReal;
                p->vis = p->scaleOK = true;
                appendToPointBuffer(d, std::move(p));
            }
            ++made;
        }
    }
    // Reset so that points made later do not fall into this group.
    d.curGrp = 0;
    return made;
}

} // namespace kvp
