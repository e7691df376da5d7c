// "Gem &Billede (Skærm)": the 3D view at the screen's or a chosen resolution; "Gem Billede
// (&2D)": the plan picture of the terrain, one pixel a cell, with its world file.
#include "viewer3d/app/mainwindow.h"

#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/terrainpicture.h"
#include "viewer3d/core/viewpicture.h"
#include "viewer3d/scene/sceneview.h"

namespace kvp::viewer3d {

namespace {

// The picture save dialog; empty when cancelled.
QString choosePictureFile() {
    return platform::chooseSaveFile(
        QStringLiteral("Gem billede"), QString(),
        QStringLiteral("Bitmaps (*.bmp)|*.bmp|Gif (*.gif)|*.gif|Png (*.png)|*.png|Jpg (*.jpg)|*.jpg"), QStringLiteral("bmp"));
}

} // namespace

void TfrmMain::saveViewPicture() {
    platform::logWrite(QStringLiteral("RenderToBitmap >>"));
    const std::optional<QString> answer =
        platform::askText(QStringLiteral("Kvp 3D"), QStringLiteral("Opløsning(DPI) - 0 for skærm)"), QStringLiteral("0"));
    if (!answer) return;
    const int dpi = PictureResolution(*answer);
    // The navigator is no part of the picture: hidden while it is taken.
    const bool aids = navAids;
    navAids = false;
    showNavigator();
    QImage frame;
    if (dpi <= 0) {
        frame = m_view->renderToImage();
    } else {
        const qreal ratio = m_view->devicePixelRatioF();
        const PictureSize size = ViewPictureSize(int(m_view->width() * ratio), int(m_view->height() * ratio), dpi);
        const double screen = m_view->logicalDpiX() > 0 ? m_view->logicalDpiX() : 96;
        frame = m_view->renderToImage(int(std::lround(dpi * screen / 96)));
        if (frame.size() != QSize(size.width, size.height))
            frame = frame.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    navAids = aids;
    showNavigator();
    const QString name = choosePictureFile();
    if (!name.isEmpty() && SaveBitmapByExtension(name, PictureOfFrame(frame)) == PictureSave::Saved)
        wr_Info(name + QStringLiteral(" gemt !"));
    platform::logWrite(QStringLiteral("RenderToBitmap <<"));
}

void TfrmMain::savePlanPicture() {
    if (!m_terrain || m_layers.rows <= 0) return;
    RgbaPicture drape;
    const bool withDrape = drapeShown();
    if (withDrape) drape = DrapePictureOfCells(m_drape, m_terrain->height, m_terrain->width);
    const RgbaPicture picture = PlanPicture(*m_terrain, m_layers, withDrape ? &drape : nullptr);
    const QString name = choosePictureFile();
    if (name.isEmpty()) return;
    if (SaveBitmapByExtension(name, picture) != PictureSave::Saved) return;
    WritePlanWorldFile(name, *m_terrain);
    platform::showMessage(name + QStringLiteral(" gemt !"));
}

} // namespace kvp::viewer3d
