// The drape of the terrain: a picture file laid over it by its world file (or stretched over
// the grid), and the map picture of the active web-map service for the terrain's extent,
// downloaded without blocking the window and draped when the download ends. A failed or
// refused download leaves the previous drape.
#include "viewer3d/app/mainwindow.h"

#include "common/data/crsnames.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/core/terraindrape.h"
#include "viewer3d/core/viewpicture.h"
#include "viewer3d/core/wmsclient.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace kvp::viewer3d {

bool TfrmMain::applyDrapeFile(const QString& file) {
    if (!m_terrain) return false;
    const QImage image(file);
    if (image.isNull()) return false;
    const QString worldName = WorldFileName(file);
    const std::optional<WorldFile> world = QFileInfo(worldName).isFile() ? ReadWorldFile(worldName) : std::nullopt;
    m_drape = DrapeColours(*m_terrain, PictureOfImage(image), world);
    m_aspect.clear();
    platform::logWrite(QStringLiteral("HBitmap"));
    platform::logWrite(QStringLiteral("HBitmap %1").arg(image.width()));
    platform::logWrite(QStringLiteral("HBitmap %1").arg(image.height()));
    rebuildTerrainFields();
    return true;
}

bool TfrmMain::startWmsDrape() {
    if (!m_terrain || m_wmsRun) return false;
    const SuiteTables& s = suite();
    if (s.wmsIndex < 0 || s.wmsIndex >= s.wmsCount || std::size_t(s.wmsIndex) >= s.wmsList.size()) return false;
    const WMS_Type& service = s.wmsList[std::size_t(s.wmsIndex)];
    platform::logWrite(QStringLiteral("WMS ") + RedactCredentials(service.URL, service.loginString, service.passwordString));
    // The terrain's extent in its own eastings and northings.
    const double cell = m_terrain->cellsize;
    const double e1 = m_terrain->originX, n1 = m_terrain->OriginY;
    const double e2 = e1 + m_terrain->width * cell, n2 = n1 + m_terrain->height * cell;
    WmsDrapeJob job;
    job.service = service;
    job.file = WmsDrapeFileName(service, QDir::tempPath());
    job.c1x = std::min(e1, e2);
    job.c1y = std::min(n1, n2);
    job.c2x = std::max(e1, e2);
    job.c2y = std::max(n1, n2);
    job.pixelSize = WmsPixelSize(e1, n1, e2, n2, cell);
    job.epsg = TextToEpsg(s.coordSystem, s.utmZone);
    platform::logWrite(QStringLiteral("idxWMS %1").arg(s.wmsIndex));
    platform::logWrite(QStringLiteral("bmpFile ") + job.file);
    platform::logWrite(QStringLiteral("help_double ") + TrimBlanks(FormatCoord(job.pixelSize)));
    auto* download = new WmsDrapeDownload(this);
    if (!download->start(job)) {
        // Too large for the service: no older picture may stand in for this one.
        m_wmsFailed = true;
        const QString text = download->refusedText();
        delete download;
        platform::showMessage(text);
        return false;
    }
    m_wmsRun = download;
    const QString file = job.file;
    connect(download, &WmsDrapeDownload::finished, this, [this, download, file](bool ok) {
        download->deleteLater();
        m_wmsRun = nullptr;
        wmsDone(file, ok);
    });
    return true;
}

void TfrmMain::wmsDone(const QString& file, bool ok) {
    m_wmsFailed = !ok;
    if (ok) applyDrapeFile(file);
}

} // namespace kvp::viewer3d
