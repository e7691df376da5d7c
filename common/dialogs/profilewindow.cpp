/*
 * Draws a height profile along a distance and shows it in a dialog with a table of the profile's
 * vertices. setProfile stores the data, fills the table and the texts and asks for a repaint; the
 * paint event then draws m_profile into m_bitmap and copies that picture to the screen. New height
 * limits typed by the user change m_profile and take the same path. The copy buttons put the
 * table's text, or the bitmap with a frame added, on the clipboard.
 */
#include "common/dialogs/profilewindow.h"

#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

namespace kvp {

namespace {

constexpr int marginX = 20; // left and right
constexpr int marginY = 40; // top and bottom

// Red is in the lowest byte and blue in the third: 0x0000FF gives red, 0xFF0000 gives blue.
QColor fromColourValue(uint32_t c) { return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)); }

void drawFrame(QPainter& p, const QImage& image) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    // the outline from (1, 1) up to, not including, (width − 1, height − 1)
    p.drawRect(QRect(1, 1, image.width() - 3, image.height() - 3));
}

// Moving the origin to (x, y) first makes the text turn about its own start; restore puts the
// image's coordinates back for the drawing that follows.
void textRotated(QPainter& p, double angle, int x, int y, const QString& text) {
    p.save();
    p.translate(x, y);
    p.rotate(-angle); // counter-clockwise, as the text reads upwards
    p.drawText(0, 0, text);
    p.restore();
}

// A PaintBox: its paint event asks the window to draw.
class PaintBox : public QWidget {
  public:
    explicit PaintBox(TortogonalF* owner) : QWidget(owner), m_owner(owner) {}

  protected:
    // The bitmap is redrawn in full before the widget's own painter opens, so each paint event
    // shows the current profile and size.
    void paintEvent(QPaintEvent*) override {
        m_owner->PaintBox1Paint();
        QPainter p(this);
        p.drawImage(0, 0, m_owner->profileBitmap());
    }

  private:
    TortogonalF* m_owner;
};

} // namespace

void paintProfile(QImage& image, const ProfileData& profile) {
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font = p.font();
    font.setPointSize(10);
    p.setFont(font);
    const double min = profile.minHeight;
    const double difHeight = double(profile.maxHeight) - min;
    const double length = profile.totalLength;
    // W and H are the plot area inside the margins: an image of 400 x 250 gives 360 x 170.
    const int W = image.width() - 2 * marginX;
    const int H = image.height() - 2 * marginY;
    // Nothing to scale by: an empty frame rather than a division by zero.
    if (!(difHeight > 0) || !(length > 0) || !std::isfinite(difHeight) || !std::isfinite(length) || W <= 0 ||
        H <= 0) {
        // NaN ends here too, because the comparisons are negated. A minimum typed at or above the
        // maximum also gives just the frame.
        drawFrame(p, image);
        return;
    }
    // Sample and mark heights are divided by this factor before scaling, while the height limits
    // and the vertex heights are used as they are. A factor of 0 counts as 1, which keeps the
    // division defined.
    const double factor = profile.heightFactor != 0 ? profile.heightFactor : 1;
    auto px = [&](double s) { return int(std::lround(s / length * W)) + marginX; };
    // Pixel rows grow downwards, so the height is subtracted from the plot's bottom edge. With H =
    // 170 and heights 10 to 20, height 10 lands on row 210, 15 on 125 and 20 on 40. Values outside
    // the limits are not clamped and fall in the margins or beyond.
    auto py = [&](double h) { return H + marginY - int(std::lround((h - min) / difHeight * H)); };

    p.setPen(QPen(Qt::red, 2));
    // Starting at 1 pairs each sample with the one before it; with fewer than two samples no line
    // is drawn.
    for (std::size_t i = 1; i < profile.samples.size(); ++i) {
        const ProfileSample& a = profile.samples[i - 1];
        const ProfileSample& b = profile.samples[i];
        p.drawLine(px(a.dist), py(a.z / factor), px(b.dist), py(b.z / factor));
    }
    LogWrite(QStringLiteral("Profil nDrw1 ") + QString::number(profile.samples.size()));
    LogWrite(QStringLiteral("Profil nDrw2 ") + QString::number(profile.marks.size()));
    LogWrite(QStringLiteral("Profil difHeight ") + QString::number(difHeight));
    LogWrite(QStringLiteral("Profil profileTotleng ") + QString::number(length));
    LogWrite(QStringLiteral("Profil profileMinHeight ") + QString::number(min));

    for (const ProfileMark& m : profile.marks) {
        p.setPen(QPen(fromColourValue(m.colour), 1));
        const int x = px(m.dist), y = py(m.z / factor);
        // The first corner is repeated to close the square, which is 4 pixels wide and centred on
        // the mark.
        p.drawPolyline(QPolygon({QPoint(x - 2, y - 2), QPoint(x + 2, y - 2), QPoint(x + 2, y + 2),
                                 QPoint(x - 2, y + 2), QPoint(x - 2, y - 2)}));
    }

    LogWrite(QStringLiteral("Profil lines "));
    p.setPen(QPen(Qt::black, 1));
    const int fontHeight = std::abs(p.fontMetrics().height());
    const double step = profileHeightStep(difHeight);
    const double start = profileGridStart(min, step);
    // At most 21 height lines are drawn. y falls as the value rises, so lines below the picture
    // are skipped until one comes into it; those above the top are clipped by the painter.
    for (int i = 0; i <= 20; ++i) {
        const double value = i * step + start;
        const int y = py(value);
        if (y > image.height()) continue;
        p.drawLine(0, y, image.width(), y);
        // drawText takes the baseline, so adding the ascent puts the top of the text 1.5 font
        // heights above the line. With height 16 and ascent 13 the baseline is 11 pixels above it.
        p.drawText(marginX, y - int(std::lround(1.5 * fontHeight)) + p.fontMetrics().ascent(),
                   QString::number(value, 'g', 12));
    }
    const double chainStep = profileChainageStep(length);
    for (int i = 0; i <= 20; ++i) {
        const double value = i * chainStep;
        const int x = px(value);
        if (x > image.width()) continue;
        p.drawLine(x, 0, x, image.height());
        // The text runs upwards from its start, so the start is moved down by the text's width.
        // Its upper end then lies about 8 pixels below the plot, since marginY * 1.2 is 48 against
        // a margin of 40.
        textRotated(p, 90, x - int(std::lround(1.5 * fontHeight)) + p.fontMetrics().ascent(),
                    int(std::lround(marginY * 1.2 + H)) + p.fontMetrics().horizontalAdvance(QString::number(value)),
                    QString::number(value, 'g', 12));
    }

    LogWrite(QStringLiteral("Profil TextOut "));
    QPen dashed(Qt::blue, 1, Qt::DashLine);
    p.setPen(dashed);
    font.setPointSize(12);
    p.setFont(font);
    // Measured again because the vertex labels use the larger font set just above.
    const int bigFontHeight = std::abs(p.fontMetrics().height());
    for (std::size_t i = 0; i < profile.vertices.size(); ++i) {
        const ProfileVertex& v = profile.vertices[i];
        const int x = int(std::lround(v.dist / length * W + marginX));
        const int y = py(v.z);
        // The dashed line rises from the image's bottom edge to the vertex's height, through the
        // margin where its number stands.
        p.drawLine(x, image.height(), x, y);
        p.drawText(x - int(std::lround(1.2 * bigFontHeight)),
                   int(std::lround(marginY * 1.5 + H)) + p.fontMetrics().ascent(),
                   QString::number(i + 1) + QLatin1Char('-'));
    }
}

// Gives one line per row with tabs between cells. A cell without an item still gets its tab, so
// later columns stay in place, and the header texts come along because they are ordinary cells of
// row 0.
QString profileTableText(const QTableWidget& table) {
    QString text;
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            if (c > 0) text += QLatin1Char('\t');
            if (const QTableWidgetItem* item = table.item(r, c)) text += item->text();
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

TortogonalF::TortogonalF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Profil"));
    resize(900, 700);
    auto* layout = new QVBoxLayout(this);
    PaintBox1 = new PaintBox(this);
    PaintBox1->setMinimumSize(400, 250);
    layout->addWidget(PaintBox1, 3);

    auto* row = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    PngSpeedButton1 = new QPushButton(QStringLiteral("Kopiér tabel"), this);
    PngSpeedButton2 = new QPushButton(QStringLiteral("Kopiér billede"), this);
    PngSpeedButton2->setToolTip(QStringLiteral("Kopiér profil som billede"));
    auto* label4 = new QLabel(QStringLiteral("Min"), this);
    // Edit2 holds the minimum and Edit1 the maximum; setProfile and PngSpeedButton3Click rely on
    // this pairing.
    Edit2 = new QLineEdit(this);
    auto* label5 = new QLabel(QStringLiteral("Max"), this);
    Edit1 = new QLineEdit(this);
    PngSpeedButton3 = new QPushButton(QStringLiteral("Opdatér"), this);
    Button1 = new QPushButton(QStringLiteral("&Luk"), this);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3)})
        row->addWidget(w);
    row->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(PngSpeedButton1), static_cast<QWidget*>(PngSpeedButton2),
                       static_cast<QWidget*>(label4), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(label5),
                       static_cast<QWidget*>(Edit1), static_cast<QWidget*>(PngSpeedButton3),
                       static_cast<QWidget*>(Button1)})
        row->addWidget(w);
    layout->addLayout(row);

    StringGrid1 = new QTableWidget(1, 5, this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // The column names are read once, here; the grid keeps them for as long as the window lives.
    const SuiteTables& s = suite();
    const QStringList header{QStringLiteral("Punkt"), s.colFirst, s.colSecond, s.colThird,
                             QStringLiteral("Afstand (m)")};
    for (int c = 0; c < 5; ++c) {
        StringGrid1->setColumnWidth(c, 125);
        StringGrid1->setItem(0, c, new QTableWidgetItem(header[c]));
    }
    layout->addWidget(StringGrid1, 1);

    connect(PngSpeedButton1, &QPushButton::clicked, this, &TortogonalF::PngSpeedButton1Click);
    connect(PngSpeedButton2, &QPushButton::clicked, this, &TortogonalF::KopiérClick);
    connect(PngSpeedButton3, &QPushButton::clicked, this, &TortogonalF::PngSpeedButton3Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
}

void TortogonalF::setProfile(ProfileData profile) {
    m_profile = std::move(profile);
    const int n = int(m_profile.vertices.size());
    // Row 0 keeps the header. Shrinking the count drops rows left from a longer profile, and
    // setItem deletes the item it replaces.
    StringGrid1->setRowCount(n + 1);
    for (int j = 0; j < n; ++j) {
        const ProfileVertex& v = m_profile.vertices[std::size_t(j)];
        // The third column shows x with its sign reversed: an x of -250 is shown as 250. The order
        // of the cells must match the header built in the constructor.
        const QStringList cells{QString::number(j + 1), FormatCoord(v.y), FormatCoord(-v.x), FormatReal12(v.z),
                                FormatCoord(v.dist)};
        for (int c = 0; c < 5; ++c)
            StringGrid1->setItem(j + 1, c, new QTableWidgetItem(cells[c]));
    }
    Edit1->setText(FormatReal12(m_profile.maxHeight));
    Edit2->setText(FormatReal12(m_profile.minHeight));
    Label1->setText(QStringLiteral("Min: ") + FormatReal12(m_profile.minHeight).trimmed() + QStringLiteral(" m"));
    Label2->setText(QStringLiteral("Max: ") + FormatReal12(m_profile.maxHeight).trimmed() + QStringLiteral(" m"));
    Label3->setText(QStringLiteral("Længde: ") + FormatCoord(m_profile.totalLength).trimmed() +
                    QStringLiteral(" m"));
    // This only schedules a paint event; the bitmap keeps the former profile until that event
    // runs.
    PaintBox1->update();
}

void TortogonalF::PaintBox1Paint() {
    LogWrite(QStringLiteral("Profil PaintBox1Paint "));
    // The bitmap is allocated again only when the box has changed size. Its new pixels are
    // undefined until paintProfile fills them with white, and an empty box gives a null image,
    // which is not painted.
    if (m_bitmap.size() != PaintBox1->size()) m_bitmap = QImage(PaintBox1->size(), QImage::Format_RGB32);
    if (!m_bitmap.isNull()) paintProfile(m_bitmap, m_profile);
}

void TortogonalF::PngSpeedButton1Click() {
    if (QClipboard* c = QApplication::clipboard()) c->setText(profileTableText(*StringGrid1));
}

void TortogonalF::KopiérClick() {
    // Before the first paint event there is no bitmap yet, so it is drawn now.
    if (m_bitmap.isNull()) PaintBox1Paint();
    // Painting on the copy detaches it from m_bitmap, so the frame never reaches the screen. The
    // inner block ends the painter before the image is handed to the clipboard.
    QImage framed = m_bitmap;
    {
        QPainter p(&framed);
        drawFrame(p, framed);
    }
    if (QClipboard* c = QApplication::clipboard()) c->setImage(framed);
}

void TortogonalF::PngSpeedButton3Click() {
    bool okMin = false, okMax = false;
    // A decimal comma is accepted: "12,5" is read as 12.5. With a thousands point, "1.234,5"
    // becomes "1.234.5" and is refused.
    const double lo = Edit2->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okMin);
    const double hi = Edit1->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okMax);
    if (!okMin || !okMax) {
        // When both fields are bad the minimum is the one reported. Returning here leaves both
        // limits and the drawing unchanged.
        const QString bad = okMin ? Edit1->text().trimmed() : Edit2->text().trimmed();
        platform::showError(QStringLiteral("Profil"), QStringLiteral("'%1' er ikke et tal").arg(bad));
        return;
    }
    m_profile.minHeight = float(lo);
    m_profile.maxHeight = float(hi);
    // The fields are rewritten from the stored floats, so they show the limits in use. Label1 and
    // Label2 keep the range that setProfile gave them.
    Edit1->setText(FormatReal12(m_profile.maxHeight));
    Edit2->setText(FormatReal12(m_profile.minHeight));
    PaintBox1->update();
}

} // namespace kvp
