#pragma once
// Lets a window accept files dropped on it from the desktop's file manager and reports them.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace kvp {

class TDragFilesTrg : public QObject {
    Q_OBJECT
  public:
    explicit TDragFilesTrg(QObject* parent = nullptr);
    ~TDragFilesTrg() override;

    QWidget* Target() const { return m_target; }
    // The old target stops accepting drops; the new one accepts them while Enabled. A
    // target that is destroyed is forgotten.
    void setTarget(QWidget* target);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // The local files of the last drop, in the order the file manager gave them.
    QStringList FileList() const { return m_files; }
    int FileCount() const { return int(m_files.size()); }
    // Where they were dropped, in the target's coordinates.
    QPoint DropPoint() const { return m_point; }

  signals:
    void OnDrop(TDragFilesTrg* sender);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> m_target;
    bool m_enabled = true;
    QStringList m_files;
    QPoint m_point;
};

} // namespace kvp
