#pragma once
// HTTP GET runs of the web services on Qt Network, never blocking the window: a run sends its
// requests at once, reports progress as they end and finished() when the last has ended.
// Redirects are followed (never from https to http), TLS 1.2 or later, basic authentication
// sent with the first request when asked, and a status of 400 or more is a failure. A
// cancelled run aborts what is under way and counts every request as failed, so the caller
// loads nothing. A body is saved to its file only on success (a file that was there before is
// replaced); without a file name it is kept in the result.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace kvp::web {

struct HttpJob {
    QString url, fileName; // no file name: the body stays in HttpResult::body
    QString login, password;
    bool basicAuth = false;
    QString contentType;
};

struct HttpResult {
    bool ok = false;
    int status = 0;
    QString error; // the transfer's error text, or "HTTP <status>"
    QByteArray body; // when the job had no file name, or the failure's answer
};

// Time-outs: the connection and a transfer that stops moving.
inline constexpr int connectTimeoutMs = 100000;
inline constexpr int readTimeoutMs = 300000;

class HttpRun : public QObject {
    Q_OBJECT
  public:
    explicit HttpRun(QObject* parent = nullptr);
    ~HttpRun() override;

    void add(const HttpJob& job);
    // Sends every job added; finished() follows even for a run without jobs.
    void start();
    void cancel();
    bool running() const { return pending_ > 0; }
    bool cancelled() const { return cancelled_; }

    const std::vector<HttpJob>& jobs() const { return jobs_; }
    const std::vector<HttpResult>& results() const { return results_; }
    // Every job succeeded and the run was not cancelled.
    bool allOk() const;

    // Log lines of the run (URLs with their secrets masked).
    std::function<void(const QString&)> log;
    // Time-outs in ms, for tests.
    int connectTimeout = connectTimeoutMs, readTimeout = readTimeoutMs;

  signals:
    void progress(int done, int total);
    void finished();

  private:
    void ended(size_t index, QNetworkReply* reply);
    void finish();

    QNetworkAccessManager* manager_;
    std::vector<HttpJob> jobs_;
    std::vector<HttpResult> results_;
    std::vector<QNetworkReply*> replies_;
    int pending_ = 0, done_ = 0;
    bool cancelled_ = false, started_ = false;
};

// Starts one GET owned by parent and calls done with its result when it ends (not after a
// cancel or when parent goes first); the run deletes itself afterwards.
HttpRun* HttpGetThen(QObject* parent, const HttpJob& job, std::function<void(const HttpResult&)> done,
                     std::function<void(const QString&)> log = {});

// Runs one GET to its end with a local event loop: for tests and tools, not for windows.
HttpResult HttpGetNow(const HttpJob& job);

} // namespace kvp::web
