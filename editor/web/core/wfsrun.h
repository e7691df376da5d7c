#pragma once
// One feature update: the GetFeature requests of every active feature service for a
// rectangle of a copy of the view, fetched without blocking the window, and the import of the
// answers with the GML reader. A run with any failed request (or cancelled) imports nothing,
// so the drawing never holds half an update and a failure is never reported as success.
#include "common/data/servicerecords.h"
#include "editor/web/core/httpget.h"
#include "editor/web/core/webrequests.h"

#include <QObject>
#include <QString>

#include <vector>

namespace kvp {
struct DrawingState;
}

namespace kvp::web {

class WfsRun : public QObject {
    Q_OBJECT
  public:
    explicit WfsRun(QObject* parent = nullptr);

    // Builds the requests of services[0..count-1] for the rectangle (x1, y1)–(x2, y2) in view
    // coordinates and starts them. Gives the number of requests; with none, finished()
    // follows at once.
    int start(const WFS_Type* services, int count, const ViewCopy& view, double x1, double y1, double x2, double y2,
              const QString& folder);
    void cancel() { http_.cancel(); }
    bool running() const { return http_.running(); }
    bool failed() const { return !http_.allOk(); }
    // The answers in request order, each with its outcome (ok); empty for a failed run.
    std::vector<WfsImageFile_Type> files() const;
    const HttpRun& http() const { return http_; }
    HttpRun& http() { return http_; }

  signals:
    void progress(int done, int total);
    void finished();

  private:
    HttpRun http_;
    std::vector<WfsImageFile_Type> planned_;
};

struct WfsImportResult {
    int points = 0;   // points made
    int deleted = 0;  // earlier points of the same origins deleted first
    QStringList errors; // files the reader could not read to their end
};

// Imports the answers that arrived (ok): each with the origin "wfs<idx>" on its objects (the drawing's origin
// for new points is restored afterwards). With deleteBefore, the live points of exactly that
// origin are deleted first (undoably) when the service has a code. Each file is removed after
// its import.
WfsImportResult ImportWfsFiles(DrawingState& d, const std::vector<WfsImageFile_Type>& files, bool deleteBefore);

} // namespace kvp::web
