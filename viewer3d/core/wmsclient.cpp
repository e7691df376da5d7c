/*
 * Fetches a map picture for a terrain box: it builds the request, writes the world file and starts
 * the download, whose outcome arrives later through the finished signal. Log lines go through
 * write, which blanks credentials.
 */
#include "viewer3d/core/wmsclient.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/web/core/httpget.h"
#include "platform/debuglog.h"
#include "viewer3d/core/sunutil.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace kvp::viewer3d {

WmsDrapeDownload::WmsDrapeDownload(QObject* parent) : QObject(parent) {}

void WmsDrapeDownload::write(const QString& line) const {
    QString safe = line;
    // The full address is swapped for its logged form first; RedactCredentials then handles
    // credentials elsewhere in the line.
    if (!m_request.url.isEmpty()) safe.replace(m_request.url, m_request.loggedUrl);
    safe = RedactCredentials(safe, m_job.service.loginString, m_job.service.passwordString);
    if (log)
        log(safe);
    else
        platform::logWrite(safe);
}

bool WmsDrapeDownload::start(const WmsDrapeJob& job) {
    m_job = job;
    m_ok = false;
    m_error.clear();
    m_refused.clear();
    write(QStringLiteral("WMSUpdateArea"));
    m_request = BuildWmsDrapeRequest(job.service, job.c1x, job.c1y, job.c2x, job.c2y, job.pixelSize, job.epsg);
    if (m_request.refused) {
        m_refused = WmsTooLargeText(m_request);
        write(m_refused);
        // A refusal ends here, before a world file is written and without a finished signal.
        return false;
    }
    // The world file first: its pixel size is the box's width over the picture's width.
    SuiteTables s = suite();
    // The axis order is changed in a copy, so the suite's own setting stays as it is.
    s.axisOrder = QStringLiteral("NE");
    // Taking the smallest x and largest y gives the upper left corner whichever way the box's
    // corners are given.
    WriteWorldFile(job.file, m_request.width, std::fabs(job.c2x - job.c1x), std::min(job.c1x, job.c2x),
                   std::max(job.c1y, job.c2y), s);
    write(job.file + u' ' + m_request.loggedUrl);

    web::HttpJob http;
    http.url = m_request.url;
    http.fileName = job.file;
    http.login = job.service.loginString;
    http.password = job.service.passwordString;
    http.basicAuth = m_request.basicAuth;
    http.contentType = m_request.contentType;
    auto* run = new web::HttpRun(this);
    run->connectTimeout = connectTimeout;
    run->readTimeout = readTimeout;
    run->log = [this](const QString& line) { write(line); };
    run->add(http);
    connect(run, &web::HttpRun::finished, this, [this, run] {
        // The run is still sending its signal here, so it is deleted later and its results can be
        // read below.
        run->deleteLater();
        const web::HttpResult& r = run->results().front();
        m_ok = r.ok && !run->cancelled();
        m_error = r.error;
        // A service that answers with an error document instead of a picture has failed too.
        if (m_ok && r.status == 200 && QFileInfo(m_job.file).size() == 0) m_ok = false;
        emit finished(m_ok);
    });
    run->start();
    // True means only that the download has started.
    return true;
}

} // namespace kvp::viewer3d
