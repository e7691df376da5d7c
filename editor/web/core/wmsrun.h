#pragma once
// One map update: the GetMap requests of every active map service for a copy of the view,
// their world files, and the HTTP run that fetches them. When the run has ended, pictures()
// gives the downloaded files in service order for loading; a run with any failed request (or
// cancelled) gives none, so a view is never shown half updated.
#include "common/data/servicerecords.h"
#include "editor/web/core/httpget.h"
#include "editor/web/core/webrequests.h"

#include <QObject>
#include <QString>

#include <vector>

namespace kvp {
struct DrawingState;
struct SuiteTables;
} // namespace kvp

namespace kvp::web {

// The view as a request needs it, copied: later changes of d do not reach it.
ViewCopy ViewCopyOf(const DrawingState& d, const SuiteTables& s);

struct WmsPicture {
    QString fileName;
    bool transparent = false;
    int width = 0, height = 0, idx = 0;
};

class WmsViewRun : public QObject {
    Q_OBJECT
  public:
    explicit WmsViewRun(QObject* parent = nullptr);

    // Builds the requests of services[0..count-1] that are active (imageType defaults are
    // stored into the records), writes the world files and starts the downloads. Gives the
    // number of requests; with none, finished() follows at once.
    // only >= 0: that one service, active or not (the web tool window's drop-down).
    int start(WMS_Type* services, int count, const ViewCopy& view, double bufferFactor, const QString& folder,
              int only = -1);
    // The area requests of service index (svc, its record) as built, each with its world file
    // written first; gives the number of requests.
    int startRequests(const WMS_Type& svc, int index, const std::vector<MapRequest>& requests);
    // Whether the finished run's pictures are loaded or only stored ("Vis WMS-kort").
    bool showMap = true;
    void cancel() { http_.cancel(); }
    bool running() const { return http_.running(); }

    bool failed() const { return !http_.allOk(); }
    std::vector<WmsPicture> pictures() const;
    const HttpRun& http() const { return http_; }
    HttpRun& http() { return http_; }

  signals:
    void progress(int done, int total);
    void finished();

  private:
    void add(const WMS_Type& svc, int index, const std::vector<MapRequest>& requests);
    HttpRun http_;
    std::vector<WmsPicture> planned_;
};

} // namespace kvp::web
