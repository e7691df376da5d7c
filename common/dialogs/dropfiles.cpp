/*
 * Watches one widget through an event filter and turns drops of local files into a signal. Drags
 * and drops are accepted when they carry at least one local file. A drop stores the files and the
 * point before the signal goes out, so a slot can read both from the sender.
 */
#include "common/dialogs/dropfiles.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace kvp {

namespace {
QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}
} // namespace

TDragFilesTrg::TDragFilesTrg(QObject* parent) : QObject(parent) {}

TDragFilesTrg::~TDragFilesTrg() {
    // Also stops a widget that outlives this object from accepting drops.
    setTarget(nullptr);
}

void TDragFilesTrg::setTarget(QWidget* target) {
    if (m_target) {
        m_target->removeEventFilter(this);
        m_target->setAcceptDrops(false);
    }
    m_target = target;
    if (m_target) {
        m_target->installEventFilter(this);
        m_target->setAcceptDrops(m_enabled);
    }
}

void TDragFilesTrg::setEnabled(bool on) {
    m_enabled = on;
    if (m_target) m_target->setAcceptDrops(on);
}

bool TDragFilesTrg::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_target || !m_enabled) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The enter and move events derive from QDropEvent, so one cast serves both; returning
        // false below leaves other drags to the widget itself.
        auto* e = static_cast<QDropEvent*>(event);
        if (localFiles(e->mimeData()).isEmpty()) return false;
        e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const QStringList files = localFiles(e->mimeData());
        if (files.isEmpty()) return false;
        m_files = files;
        m_point = e->position().toPoint();
        e->acceptProposedAction();
        emit OnDrop(this);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace kvp
