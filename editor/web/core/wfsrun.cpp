/*
 * Downloads the feature service answers for a rectangle of the view and turns them into drawing
 * objects. A run plans one file per request and queues its download in the same step; once the
 * downloads are over, the planned list, marked with what succeeded, is what the import takes.
 * Planning and import share the number idx, which becomes the origin by which a later import finds
 * and replaces the same layer's objects.
 */
#include "editor/web/core/wfsrun.h"

#include "editor/procedures/drawingstate.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"
#include "editor/web/core/gmlreader.h"

#include <QFile>

namespace kvp::web {

WfsRun::WfsRun(QObject* parent) : QObject(parent) {
    connect(&http_, &HttpRun::progress, this, &WfsRun::progress);
    connect(&http_, &HttpRun::finished, this, &WfsRun::finished);
}

int WfsRun::start(const WFS_Type* services, int count, const ViewCopy& view, double x1, double y1, double x2,
                  double y2, const QString& folder) {
    for (int i = 0; i < count; ++i) {
        const WFS_Type& svc = services[i];
        for (const FeatureRequest& r : WfsRequests(svc, i, view, x1, y1, x2, y2, folder)) {
            // An answer left by an earlier failed run must not pass for this one's.
            QFile::remove(r.fileName);
            http_.add({r.url, r.fileName, svc.loginString, svc.passwordString, r.login.basicAuth,
                       QStringLiteral("text/xml")});
            // Added in step with http_, since files() pairs plan and result by position; ok stays
            // false until a result says otherwise.
            planned_.push_back({r.fileName, r.idx, svc.kode, r.typeName, QString(), svc.d3, svc.FnameToCode, false});
        }
    }
    http_.start();
    return int(planned_.size());
}

std::vector<WfsImageFile_Type> WfsRun::files() const {
    // A failed run hands over no files, so importing its result deletes and reads nothing.
    if (failed()) return {};
    std::vector<WfsImageFile_Type> out = planned_;
    // A plan without a result keeps ok false and is skipped by the import.
    for (size_t i = 0; i < out.size() && i < http_.results().size(); ++i) out[i].ok = http_.results()[i].ok;
    return out;
}

WfsImportResult ImportWfsFiles(DrawingState& d, const std::vector<WfsImageFile_Type>& files, bool deleteBefore) {
    WfsImportResult result;
    const QString userOrigin = d.curOprind;
    for (const WfsImageFile_Type& f : files) {
        // Comes before the deletion, so a layer whose download failed keeps its earlier objects.
        if (!f.ok) continue;
        // For example, idx 2003 gives "wfs2003", the third service's origin, as services count
        // from 0.
        const QString origin = QStringLiteral("wfs") + QString::number(f.idx);
        if (deleteBefore && !f.kode.trimmed().isEmpty()) {
            selectAll(d, false);
            selectByOrigin(d, origin);
            result.deleted += d.selCount;
            if (d.selCount > 0) deleteSelected(d, true);
        }
        // Must be set before readGML, which with keepOrigin leaves it to mark the new points.
        d.curOprind = origin;
        GmlReadOptions options;
        options.themes = f.typename_;
        options.keepOrigin = true;
        options.codeFromName = f.FnameToCode;
        options.heights = f.d3;
        if (!f.kode.trimmed().isEmpty()) options.defaultCode = f.kode;
        const GmlReadResult r = readGML(d, f.fileName, options);
        result.points += r.points;
        if (!r.ok) result.errors << f.fileName + QStringLiteral(": ") + r.error;
        // Removed even when reading failed; the error text has already been kept.
        QFile::remove(f.fileName);
    }
    // Points the user makes next keep their own origin, out of reach of the next update's
    // deletion.
    d.curOprind = userOrigin;
    return result;
}

} // namespace kvp::web
