/*
 * Builds a modal box that fills its fields once, in the constructor, from the drawing and the
 * suite tables, so later changes to either do not show in an open box. The drawing pointer may be
 * null, which leaves the catalogue empty, the counts at 0 and the extents at "-". Positions pass
 * through ComputeAboutExtents, which runs extentsOf once for everything and once for the
 * selection. Closing is timed: showEvent starts m_shown, m_clock reads it, and done() holds a
 * close back until RemainingCloseDelay gives 0.
 */
#include "common/dialogs/aboutbox.h"

#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/dialogs/buttonrow.h"
#include "platform/filelookup.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace kvp {

namespace {

// Running minimum and maximum. The limits start at opposite infinities so that the first add()
// sets both; until any is true they are still infinite and must not be written out.
struct Range {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    bool any = false;
    void add(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        any = true;
    }
};

// Fills min/max of one group.
void extentsOf(const QList<DrawingSummary::Position>& positions, bool selectedOnly, const QString& order,
               std::array<QString, 3>& min, std::array<QString, 3>& max) {
    // One pass gathers raw xp, yp and height ranges; axis order and sign are applied afterwards to
    // the finished limits.
    Range xp, yp, z;
    for (const auto& p : positions) {
        if (selectedOnly && !p.selected) continue;
        xp.add(p.xp);
        yp.add(p.yp);
        // A missing height is stored as -999.999 and would otherwise show up as the minimum.
        if (!IsUndef(p.z)) z.add(p.z);
    }
    // The dashes go in first, so both the early return for an empty group and a group without
    // heights leave them standing.
    min.fill(QStringLiteral("-"));
    max.fill(QStringLiteral("-"));
    // xp and yp are added together, so xp.any answers for both plane columns.
    if (!xp.any) return;
    const auto coord = [](double v) { return FormatCoord(v).trimmed(); };
    // Column 1 and 2: (value of min row, value of max row).
    std::pair<double, double> c1{yp.lo, yp.hi}, c2{xp.lo, xp.hi};
    if (order == QStringLiteral("NE")) {
        // Changing sign swaps the limits: xp from 100 to 250 becomes Min -250 and Max -100.
        c2 = {-xp.hi, -xp.lo};
    } else if (order == QStringLiteral("EN")) {
        // Both columns are replaced here. With xp 100..250 and yp 10..40, column 1 shows
        // -250..-100 and column 2 shows 10..40.
        c1 = {-xp.hi, -xp.lo};
        c2 = {yp.lo, yp.hi};
    }
    min[0] = coord(c1.first);
    max[0] = coord(c1.second);
    min[1] = coord(c2.first);
    max[1] = coord(c2.second);
    // Tested apart from the plane columns: points that all lack a height still give coordinates,
    // with "-" in the third column.
    if (z.any) {
        min[2] = FormatReal12(z.lo).trimmed();
        max[2] = FormatReal12(z.hi).trimmed();
    }
}

// Read-only rather than disabled, so the text can still be selected and copied. The parent owns
// the widget.
QLineEdit* field(QWidget* parent) {
    auto* f = new QLineEdit(parent);
    f->setReadOnly(true);
    return f;
}

} // namespace

// The headings are taken straight from the settings table, where entry k sits at index k. The
// selected extents are drawn from the same list, so a selected position counts in both groups.
AboutExtents ComputeAboutExtents(const QList<DrawingSummary::Position>& positions, const QString& axisOrder,
                                 const SuiteTables& s) {
    AboutExtents e;
    e.headings = {s.tovrPar[39].value, s.tovrPar[40].value, s.tovrPar[41].value};
    extentsOf(positions, false, axisOrder, e.min, e.max);
    extentsOf(positions, true, axisOrder, e.selMin, e.selMax);
    return e;
}

// After 120 ms there are 380 ms left to wait; from 500 ms on the result is 0. A negative time
// counts as 0 and gives the full 500.
int RemainingCloseDelay(qint64 elapsedMs) {
    return elapsedMs >= aboutMinimumOpenMs ? 0 : int(aboutMinimumOpenMs - std::max<qint64>(elapsedMs, 0));
}

TAboutBox::TAboutBox(const DrawingSummary* drawing, const SuiteTables& s, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Om MAV..."));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    // Before the first showEvent the timer is not valid and the clock reads 0, so a close asked
    // for then waits the full minimum time.
    m_clock = [this] { return m_shown.isValid() ? m_shown.elapsed() : qint64(0); };

    TopPanel = new QWidget(this);
    auto* picture = new QLabel(TopPanel);
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    TitleLabel = new QLabel(QStringLiteral("Kvp Grafisk Editor"), TopPanel);
    QFont big = TitleLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    TitleLabel->setFont(big);
    VersionLabel = new QLabel(QStringLiteral("Kvp Version 6.6.0 (2026.06.01) (32)"), TopPanel);
    auto* titles = new QVBoxLayout;
    titles->addWidget(TitleLabel);
    titles->addWidget(VersionLabel);
    auto* top = new QHBoxLayout(TopPanel);
    top->addWidget(picture);
    top->addLayout(titles, 1);
    // The panel is a plain QWidget without a click signal, so its mouse events are picked up in
    // eventFilter.
    TopPanel->installEventFilter(this);

    Pages = new QTabWidget(this);
    auto* info = new QWidget;
    auto* inf = new QFormLayout(info);
    CatalogueField = field(info);
    ProjectField = field(info);
    JobField = field(info);
    TerrainLabel = new QLabel(info);
    TerrainField = field(info);
    PicturesField = field(info);
    inf->addRow(QStringLiteral("Punktkatalog"), CatalogueField);
    inf->addRow(QStringLiteral("Projektmappe"), ProjectField);
    inf->addRow(QStringLiteral("Opgave"), JobField);
    inf->addRow(TerrainLabel, TerrainField);
    inf->addRow(QStringLiteral("Antal billeder"), PicturesField);
    Pages->addTab(info, QStringLiteral("Info"));

    auto* data = new QWidget;
    auto* dl = new QVBoxLayout(data);
    auto* counts = new QFormLayout;
    PointsField = field(data);
    TextsField = field(data);
    InfoLinesField = field(data);
    SelectedField = field(data);
    counts->addRow(QStringLiteral("Antal punkter"), PointsField);
    counts->addRow(QStringLiteral("Tekster"), TextsField);
    counts->addRow(QStringLiteral("Antal Info-linier"), InfoLinesField);
    counts->addRow(QStringLiteral("Valgte"), SelectedField);
    dl->addLayout(counts);
    // Builds one extents table and stores its widgets in the arrays passed by reference. Row 0
    // holds the headings, rows 1 and 2 Min and Max; column 0 holds the row names, so value c goes
    // in grid column c + 1.
    const auto group = [data, dl](const QString& title, std::array<QLabel*, 3>& heads,
                                  std::array<QLineEdit*, 3>& mins, std::array<QLineEdit*, 3>& maxs) {
        auto* box = new QGroupBox(title, data);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("Min"), box), 1, 0);
        g->addWidget(new QLabel(QStringLiteral("Max"), box), 2, 0);
        for (int c = 0; c < 3; ++c) {
            heads[size_t(c)] = new QLabel(box);
            mins[size_t(c)] = field(box);
            maxs[size_t(c)] = field(box);
            g->addWidget(heads[size_t(c)], 0, c + 1);
            g->addWidget(mins[size_t(c)], 1, c + 1);
            g->addWidget(maxs[size_t(c)], 2, c + 1);
        }
        dl->addWidget(box);
    };
    group(QStringLiteral("Min-/Max-værdier"), Headings, MinFields, MaxFields);
    group(QStringLiteral("Min-/Max-værdier (Valgte)"), SelHeadings, SelMinFields, SelMaxFields);
    Pages->addTab(data, QStringLiteral("Data"));

    auto* kvp = new QWidget;
    auto* kl = new QVBoxLayout(kvp);
    auto* notice = new QLabel(
        QStringLiteral("Kvp Grafisk Editor er en del af Kvp.\nAlle rettigheder forbeholdes."), kvp);
    auto* link = new QLabel(QStringLiteral("<a href=\"https://kvp.example/\">kvp.example</a>"), kvp);
    link->setOpenExternalLinks(true);
    kl->addWidget(notice);
    kl->addWidget(link);
    kl->addStretch();
    Pages->addTab(kvp, QStringLiteral("Kvp"));
    Pages->setCurrentIndex(0);

    auto* buttons = okButtonRow(this, OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TopPanel);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    // Contents.
    const QString terrain = drawing ? drawing->terrainGridFile() : QString();
    // Paths are shown as they are spelt on disk: an upper-cased path names no file here.
    CatalogueField->setText(drawing ? platform::resolvePathNoCase(drawing->catalogueFile()) : QString());
    ProjectField->setText(platform::resolvePathNoCase(s.settingsFolder));
    JobField->setText(TextToUpper(s.currentJob.trimmed()));
    TerrainLabel->setText(terrain.isEmpty() ? QStringLiteral("DTM-grid ikke indlæst")
                                            : QStringLiteral("Aktiv DTM-grid: "));
    TerrainField->setText(terrain);
    // Without a grid the label alone carries the message, and the empty field beside it is hidden.
    TerrainField->setVisible(!terrain.isEmpty());
    PicturesField->setText(QString::number(drawing ? drawing->usedPictureCount() : 0));
    PointsField->setText(QString::number(drawing ? drawing->pointCount() : 0));
    TextsField->setText(QString::number(drawing ? drawing->textCount() : 0));
    InfoLinesField->setText(QString::number(drawing ? drawing->infoLineCount() : 0));
    SelectedField->setText(QString::number(drawing ? drawing->selectedCount() : 0));
    // With no drawing the empty list takes the early return in extentsOf, so every extents field
    // shows "-".
    const AboutExtents e = ComputeAboutExtents(
        drawing ? drawing->visiblePositions() : QList<DrawingSummary::Position>(), s.axisOrder, s);
    for (size_t c = 0; c < 3; ++c) {
        Headings[c]->setText(e.headings[c]);
        SelHeadings[c]->setText(e.headings[c]);
        MinFields[c]->setText(e.min[c]);
        MaxFields[c]->setText(e.max[c]);
        SelMinFields[c]->setText(e.selMin[c]);
        SelMaxFields[c]->setText(e.selMax[c]);
    }
}

// start() also restarts a running timer, so a box shown again gets a new minimum time.
void TAboutBox::showEvent(QShowEvent* event) {
    m_shown.start();
    QDialog::showEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TopPanel && event->type() == QEvent::MouseButtonRelease) {
        // accept() ends in the virtual done(), so a click on the panel is subject to the same
        // delay as other ways of closing.
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A close that comes too early is postponed, not refused: OK after 120 ms starts a 380 ms timer,
// and the box stays open until it fires. Requests made while that timer runs are dropped, so the
// first result is the one delivered.
void TAboutBox::done(int result) {
    if (m_closePending) return;
    const int wait = RemainingCloseDelay(m_clock());
    if (wait > 0) {
        m_closePending = true;
        // Having this as the timer's context cancels the call if the box is destroyed first. The
        // flag is cleared before closing so that the box can be shown and closed again, and
        // QDialog::done is called directly so the delay is not worked out a second time.
        QTimer::singleShot(wait, this, [this, result] {
            m_closePending = false;
            QDialog::done(result);
        });
        return;
    }
    QDialog::done(result);
}

} // namespace kvp
