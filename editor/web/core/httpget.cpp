/*
 * Runs a batch of GET requests in parallel and gathers one result per job. Jobs are added first;
 * start() then sizes the result and reply lists to match, so one index names the same job in all
 * three. Each reply ends in ended(), which stores its result, reports progress and counts pending_
 * down, and the last one emits finished(). The two free functions wrap a run with a single job,
 * one with a callback and one with a local event loop.
 */
#include "editor/web/core/httpget.h"

#include "editor/web/core/webrequests.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace kvp::web {

HttpRun::HttpRun(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HttpRun::~HttpRun() {
    // Disconnecting comes first because abort() emits finished at once, which would call ended()
    // on an object being destroyed.
    for (QNetworkReply* r : replies_)
        if (r) {
            r->disconnect(this);
            r->abort();
            r->deleteLater();
        }
}

void HttpRun::add(const HttpJob& job) {
    // A job added after the start is ignored, since the lists have their final size by then.
    if (!started_) jobs_.push_back(job);
}

// Ask after finished(): with no results, as before the start or without jobs, the loop finds no
// failure and the answer is true.
bool HttpRun::allOk() const {
    if (cancelled_ || pending_ > 0) return false;
    for (const HttpResult& r : results_)
        if (!r.ok) return false;
    return true;
}

void HttpRun::start() {
    if (started_) return;
    started_ = true;
    results_.assign(jobs_.size(), HttpResult{});
    replies_.assign(jobs_.size(), nullptr);
    pending_ = int(jobs_.size());
    if (pending_ == 0) {
        // Deferred to the event loop so that finished() comes after start() has returned, as it
        // does for a run with jobs.
        QTimer::singleShot(0, this, &HttpRun::finish);
        return;
    }
    for (size_t i = 0; i < jobs_.size(); ++i) {
        const HttpJob& job = jobs_[i];
        const QStringList secrets{job.password};
        if (log) log(QStringLiteral("httpGetData url: ") + MaskSecrets(job.url, secrets));
        QNetworkRequest request(QUrl(job.url, QUrl::TolerantMode));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(readTimeout);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);
        if (!job.contentType.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, job.contentType);
        // Setting the header by hand sends the login without waiting for a challenge from the
        // server. Login "a" with password "b" gives "Basic YTpi".
        if (job.basicAuth && !job.login.isEmpty())
            request.setRawHeader("Authorization",
                                 "Basic " + (job.login + QLatin1Char(':') + job.password).toUtf8().toBase64());
        QNetworkReply* reply = manager_->get(request);
        replies_[i] = reply;
        connect(reply, &QNetworkReply::finished, this, [this, i, reply] { ended(i, reply); });
        // Until the first bytes arrive the shorter connection time-out holds.
        QTimer* connectTimer = new QTimer(reply);
        connectTimer->setSingleShot(true);
        connect(connectTimer, &QTimer::timeout, reply, [reply] {
            if (reply->bytesAvailable() == 0 && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                reply->abort();
        });
        connect(reply, &QNetworkReply::metaDataChanged, connectTimer, &QTimer::stop);
        connectTimer->start(connectTimeout);
    }
}

void HttpRun::ended(size_t index, QNetworkReply* reply) {
    // Clearing the slot below makes a second signal from the same reply stop here, so pending_
    // drops once per job.
    if (index >= replies_.size() || replies_[index] != reply) return;
    replies_[index] = nullptr;
    HttpResult& r = results_[index];
    const HttpJob& job = jobs_[index];
    // Without an answer from the server the attribute is invalid and the status becomes 0.
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is closed and can no longer be read.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    // Qt also reports an error for a status such as 404. The status test passes those on to the
    // next branch, which gives "HTTP 404" and keeps the server's answer.
    if (reply->error() != QNetworkReply::NoError && r.status < 400) {
        r.error = cancelled_ ? QStringLiteral("Afbrudt") : reply->errorString();
    } else if (r.status >= 400) {
        r.error = QStringLiteral("HTTP ") + QString::number(r.status);
        r.body = body;
    } else if (!cancelled_) {
        r.ok = true;
        if (job.fileName.isEmpty()) {
            r.body = body;
        } else {
            // QSaveFile writes to a temporary file and replaces the target at commit(), so a
            // failed or short write leaves an earlier file as it was.
            QSaveFile f(job.fileName);
            r.ok = f.open(QIODevice::WriteOnly) && f.write(body) == body.size() && f.commit();
            if (!r.ok) r.error = QStringLiteral("Filen ") + job.fileName + QStringLiteral(" kan ikke gemmes !");
        }
    }
    if (log) {
        if (r.ok && !job.fileName.isEmpty()) log(QStringLiteral("httpGetData OK fname ") + job.fileName);
        if (!r.ok) log(QStringLiteral("httpGetData exception: ") + MaskSecrets(r.error, {job.password}));
        log(QStringLiteral("httpGetData response ") + QString::number(r.status));
    }
    // The reply is still emitting its signal here, so it may not be deleted directly.
    reply->deleteLater();
    ++done_;
    emit progress(done_, int(jobs_.size()));
    if (--pending_ == 0) finish();
}

void HttpRun::finish() { emit finished(); }

void HttpRun::cancel() {
    if (!started_ || pending_ == 0) return;
    // Set before the aborts, so that ended() records them as cancelled. Jobs that ended earlier
    // keep their results and saved files, which is why allOk() tests this flag first.
    cancelled_ = true;
    // abort() runs ended() before it returns, and that clears slots in replies_, so the loop walks
    // a copy. When the last reply ends, finished() is emitted from within this call.
    const std::vector<QNetworkReply*> open = replies_;
    for (QNetworkReply* r : open)
        if (r) r->abort();
}

HttpRun* HttpGetThen(QObject* parent, const HttpJob& job, std::function<void(const HttpResult&)> done,
                     std::function<void(const QString&)> log) {
    auto* run = new HttpRun(parent);
    run->log = std::move(log);
    run->add(job);
    QObject::connect(run, &HttpRun::finished, run, [run, done = std::move(done)] {
        // Deletion waits for the event loop, so the run and the result passed to done live through
        // the callback; copy what is needed longer.
        run->deleteLater();
        if (!run->cancelled() && done) done(run->results().front());
    });
    run->start();
    return run;
}

HttpResult HttpGetNow(const HttpJob& job) {
    HttpRun run;
    run.add(job);
    QEventLoop loop;
    QObject::connect(&run, &HttpRun::finished, &loop, &QEventLoop::quit);
    run.start();
    loop.exec();
    // The result is copied out before the local run is destroyed.
    return run.results().front();
}

} // namespace kvp::web
