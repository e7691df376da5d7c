/*
 * Turns the chosen map services and a copied view into downloads and a matching list of planned
 * pictures. Both start methods hand their requests to add(), which queues each download together
 * with its picture entry, and then start http_, whose signals are passed on. planned_ is only
 * appended to, so an object serves one update: a second start would count and return the earlier
 * pictures too.
 */
#include "editor/web/core/wmsrun.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/procedures/worldfile.h"

#include <QFile>

#include <algorithm>
#include <memory>

namespace kvp::web {

ViewCopy ViewCopyOf(const DrawingState& d, const SuiteTables& s) {
    // Only the view transform is copied, not the drawing.
    auto view = std::make_shared<DrawingState>();
    view->viewTable = d.viewTable;
    view->viewIdx = d.viewIdx;
    view->viewCos = d.viewCos;
    view->viewSin = d.viewSin;
    view->viewCentreX = d.viewCentreX;
    view->viewCentreY = d.viewCentreY;
    view->canvasWidth = d.canvasWidth;
    view->canvasHeight = d.canvasHeight;
    ViewCopy v;
    v.pixelWidth = int(d.canvasWidth);
    v.pixelHeight = int(d.canvasHeight);
    // The lambda holds the shared pointer by value, so the copied transform lives as long as any
    // copy of toWorld does.
    v.toWorld = [view](int c, int r) { return screenToWorld(*view, c, r); };
    v.coordSystem = s.coordSystem;
    v.utmZone = s.utmZone;
    v.axisOrder = s.axisOrder;
    v.scale = d.curScale;
    return v;
}

WmsViewRun::WmsViewRun(QObject* parent) : QObject(parent) {
    connect(&http_, &HttpRun::progress, this, &WmsViewRun::progress);
    connect(&http_, &HttpRun::finished, this, &WmsViewRun::finished);
}

int WmsViewRun::start(WMS_Type* services, int count, const ViewCopy& view, double bufferFactor,
                      const QString& folder, int only) {
    for (int i = 0; i < count; ++i) {
        WMS_Type& svc = services[i];
        // With only = 2, service 2 is taken even if inactive and the others are skipped; with -1,
        // Aktiv decides.
        if (only >= 0 ? i != only : !svc.Aktiv) continue;
        add(svc, i, WmsViewRequests(svc, view, bufferFactor, folder));
    }
    http_.start();
    return int(planned_.size());
}

int WmsViewRun::startRequests(const WMS_Type& svc, int index, const std::vector<MapRequest>& requests) {
    add(svc, index, requests);
    http_.start();
    return int(planned_.size());
}

void WmsViewRun::add(const WMS_Type& svc, int index, const std::vector<MapRequest>& requests) {
    for (const MapRequest& r : requests) {
        // Removed first, so a file found under this name after the run cannot be an earlier
        // download.
        QFile::remove(r.fileName);
        writeWorldFile(r.fileName, r.width, r.height, r.left, r.top, r.extentX, r.extentY);
        http_.add({r.url, r.fileName, svc.loginString, svc.passwordString, r.login.basicAuth, svc.imageType});
        planned_.push_back({r.fileName, svc.Transparent, r.width, r.height, index});
    }
}

std::vector<WmsPicture> WmsViewRun::pictures() const {
    if (failed()) return {};
    std::vector<WmsPicture> out = planned_;
    // The sort must be stable: pictures of one service have equal idx and keep their request
    // order.
    std::stable_sort(out.begin(), out.end(), [](const WmsPicture& a, const WmsPicture& b) { return a.idx < b.idx; });
    return out;
}

} // namespace kvp::web
