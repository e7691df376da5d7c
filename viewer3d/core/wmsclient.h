#pragma once
// The download of the map picture draped over the terrain: the GetMap request of the active
// service for the box, the world file written beside the picture before the download, and the
// HTTP GET into the picture file. Qt Network runs the transfer without blocking the thread that
// starts it; finished() reports on that thread. Logged addresses never hold a login or password.
#include "common/data/servicerecords.h"
#include "viewer3d/core/wmsdrape.h"

#include <QObject>
#include <QString>

#include <functional>

namespace kvp::viewer3d {

struct WmsDrapeJob {
    WMS_Type service;
    QString file;                  // the picture file
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0; // lower and upper easting and northing
    double pixelSize = 1;
    QString epsg = QStringLiteral("-"); // the project's system, "-" for the service's own
};

class WmsDrapeDownload : public QObject {
    Q_OBJECT
public:
    explicit WmsDrapeDownload(QObject* parent = nullptr);

    // Builds the request, writes the world file and starts the transfer. False, with nothing
    // asked and refusedText() set, when the picture is larger than the service allows.
    bool start(const WmsDrapeJob& job);
    const WmsDrapeRequest& request() const { return m_request; }
    QString refusedText() const { return m_refused; }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

    // Log lines (addresses with their credentials blanked out); the debug log when unset.
    std::function<void(const QString&)> log;
    // Time-outs in ms (tests shorten them).
    int connectTimeout = 100000, readTimeout = 300000;

signals:
    void finished(bool ok);

private:
    void write(const QString& line) const;

    WmsDrapeJob m_job;
    WmsDrapeRequest m_request;
    QString m_refused, m_error;
    bool m_ok = false;
};

} // namespace kvp::viewer3d
