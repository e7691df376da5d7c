/*
 * Draws one symbol or picture at a time on a white square, with the spin field holding the current
 * index. The buttons go through showIndex, which changes the spin value, and that signal runs
 * refresh. The window title decides in refresh which source is read, so it must keep the caption
 * given at construction. The icon collection is held by reference and must outlive the dialog,
 * while the file list is copied.
 */
#include "editor/dialogs/showsvgwindow.h"

#include "common/pictures/pictures.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kvp {

namespace {

bool isSvgCaption(const QString& caption) { return caption == QLatin1String("Vis SVG symboler"); }

} // namespace

TshowSVGF::TshowSVGF(const QString& caption, const SvgIconCollection& icons, const QStringList& files,
                     QWidget* parent)
    : QDialog(parent), m_icons(icons), m_files(files) {
    setWindowTitle(caption);
    const int count = isSvgCaption(caption) ? icons.count() : int(files.size());
    SpinEdit1 = new QSpinBox(this);
    // Twelve entries give the range 0 to 11. An empty source gives 0 to 0, so refresh still runs
    // with index 0 and must cope with having no entry there.
    SpinEdit1->setRange(0, std::max(0, count - 1));
    firstButton = new QPushButton(QStringLiteral("|<"), this);
    firstButton->setToolTip(QStringLiteral("Første"));
    previousButton = new QPushButton(QStringLiteral("<"), this);
    previousButton->setToolTip(QStringLiteral("Forrige"));
    nextButton = new QPushButton(QStringLiteral(">"), this);
    nextButton->setToolTip(QStringLiteral("Næste"));
    lastButton = new QPushButton(QStringLiteral(">|"), this);
    lastButton->setToolTip(QStringLiteral("Sidste"));
    Image1 = new QLabel(this);
    Image1->setFixedSize(imageSide, imageSide);
    nameLabel = new QLabel(this);
    pathLabel = new QLabel(this);
    pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(firstButton, &QPushButton::clicked, this, [this] { showIndex(0); });
    connect(lastButton, &QPushButton::clicked, this, [this] { showIndex(SpinEdit1->maximum()); });
    // Stepping stops at the ends and does not wrap: "<" at index 0 stays at 0.
    connect(previousButton, &QPushButton::clicked, this, [this] { showIndex(std::max(0, index() - 1)); });
    connect(nextButton, &QPushButton::clicked, this,
            [this] { showIndex(std::min(SpinEdit1->maximum(), index() + 1)); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { refresh(); });

    auto* row = new QHBoxLayout;
    row->addWidget(firstButton);
    row->addWidget(previousButton);
    row->addWidget(SpinEdit1);
    row->addWidget(nextButton);
    row->addWidget(lastButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(nameLabel);
    layout->addWidget(pathLabel);
    refresh();
}

void TshowSVGF::showIndex(int i) {
    const int clamped = std::clamp(i, SpinEdit1->minimum(), SpinEdit1->maximum());
    // setValue emits no signal when the value is unchanged, so that case has to redraw directly.
    if (clamped != SpinEdit1->value())
        SpinEdit1->setValue(clamped); // refreshes
    else
        refresh();
}

int TshowSVGF::index() const { return SpinEdit1->value(); }

void TshowSVGF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
}

void TshowSVGF::refresh() {
    const int i = index();
    QImage canvas(imageSide, imageSide, QImage::Format_ARGB32);
    // The canvas starts white, so a null symbol or a failed load leaves an empty square and not
    // the previous image.
    canvas.fill(Qt::white);
    if (isSvgCaption(windowTitle())) {
        // The symbol is requested at canvas size and drawn unscaled, whereas the picture branch
        // stretches the file to the square without keeping proportions: 512 x 128 becomes 256 x
        // 256.
        const QImage symbol = m_icons.render(i, canvas.size());
        if (!symbol.isNull()) {
            QPainter p(&canvas);
            p.drawImage(0, 0, symbol);
        }
        // The path comes from svgIconFiles while the index lies inside that list, and from fileOf
        // beyond it. The name is taken from fileOf in both cases.
        const QString file = i < m_icons.svgIconFiles.size() ? m_icons.svgIconFiles[i] : m_icons.fileOf(i);
        nameLabel->setText(QFileInfo(m_icons.fileOf(i)).completeBaseName());
        pathLabel->setText(file);
    } else {
        // With an empty list index 0 is already out of range; the file name is then empty, loading
        // is skipped and the path label goes blank.
        const QString file = i < m_files.size() ? m_files[i] : QString();
        QImage picture;
        if (!file.isEmpty() && LoadBitmapFile(file, picture)) {
            QPainter p(&canvas);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(canvas.rect(), picture);
        }
        nameLabel->clear();
        pathLabel->setText(file);
    }
    Image1->setPixmap(QPixmap::fromImage(canvas));
}

} // namespace kvp
