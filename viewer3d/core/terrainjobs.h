#pragma once
// The terrain's background jobs (visibility, smoothing, sun shadow, height-interval painting):
// one at a time, computed on the thread pool from what the job was given when it started, its
// result handed back on the thread that started it, which never waits for it. While a job runs
// the terrain is locked: the commands that edit, save or rebuild the terrain ask busy() first
// and refuse, so the result is never laid over heights that changed under it.
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace kvp::viewer3d {

class TerrainJobs {
public:
    TerrainJobs() = default;
    ~TerrainJobs();
    TerrainJobs(const TerrainJobs&) = delete;
    TerrainJobs& operator=(const TerrainJobs&) = delete;

    bool busy() const { return m_busy; }

    // Runs work on the pool and then, on the starting thread's event loop, finish with its
    // result. False, and nothing started, while another job runs.
    template <class R>
    bool start(std::function<R()> work, std::function<void(R)> finish);

    // Blocks until the running job's work is done (for the end of the program: a job's result is
    // dropped, not applied, once its owner is gone).
    void waitForWork();

private:
    bool m_busy = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<QObject> m_watcher;
    QThreadPool m_pool;
};

template <class R>
bool TerrainJobs::start(std::function<R()> work, std::function<void(R)> finish) {
    if (m_busy) return false;
    m_busy = true;
    auto promise = std::make_shared<QPromise<R>>();
    auto* watcher = new QFutureWatcher<R>();
    m_watcher.reset(watcher);
    std::weak_ptr<bool> alive = m_alive;
    QObject::connect(watcher, &QFutureWatcher<R>::finished, watcher, [this, watcher, finish, alive] {
        if (alive.expired()) return;
        m_busy = false;
        // A job whose work failed hands nothing back; the terrain stays as it was.
        try {
            R result = watcher->future().result();
            if (finish) finish(std::move(result));
        } catch (...) {
        }
    });
    watcher->setFuture(promise->future());
    promise->start();
    m_pool.start([promise, work] {
        try {
            promise->addResult(work());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return true;
}

} // namespace kvp::viewer3d
