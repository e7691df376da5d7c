/*
 * Shows one photo scaled to the window and opens its file in the desktop's associated program.
 * showPhoto loads the picture at full size into photo, and showScaled makes the visible pixmap
 * from it, both then and at each resize. The placement is restored on construction and saved on
 * closing.
 */
#include "editor/dialogs/photoviewwindow.h"

#include "common/dialogs/records/windowplacement.h"
#include "editor/render/imageutils.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <numbers>

namespace kvp {

namespace {
const QString placementName = QStringLiteral("mav\\photoview");
}

TImage32ViewF::TImage32ViewF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Foto"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(64, 64);
    // A label otherwise asks for the size of its pixmap, which would keep the window from being
    // made smaller than the photo shown. Ignoring the hint leaves the size to the layout, down to
    // the 64 by 64 minimum.
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(Image1, 1);
    editButton = new QPushButton(QStringLiteral("Redigér"), this);
    layout->addWidget(editButton, 0, Qt::AlignLeft);
    connect(editButton, &QPushButton::clicked, this, [this] {
        if (!fileName.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    });
    resize(640, 480);
    RestoreWindowPlacement(this, placementName);
}

TImage32ViewF::~TImage32ViewF() = default;

bool TImage32ViewF::showPhoto(const QString& file, bool quarterTurn) {
    QImage image(file);
    if (image.isNull()) return false;
    // Only the picture in memory is turned; "Redigér" opens the file as it is on disk.
    if (quarterTurn) image = rotatePicture(image, -std::numbers::pi / 2); // a quarter turn clockwise
    photo = image;
    fileName = file;
    setWindowTitle(file);
    showScaled();
    return true;
}

void TImage32ViewF::showScaled() {
    // Resize events can come before the first photo is set. Scaling starts from photo and not from
    // the current pixmap, so repeated resizing loses no detail: 4000 by 3000 in a label of 620 by
    // 400 gives about 533 by 400.
    if (photo.isNull()) return;
    Image1->setPixmap(QPixmap::fromImage(photo.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TImage32ViewF::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    showScaled();
}

void TImage32ViewF::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement(this, placementName);
    QDialog::closeEvent(event);
}

} // namespace kvp
