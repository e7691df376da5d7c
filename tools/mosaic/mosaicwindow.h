#pragma once
// The raster merge window "Konvertér til GeoTiff": the input list, the output and the
// resolution; Start merges on a worker task (rastermerge.h) and reports on the main thread.
// The merge runs in this process through GDAL, so the window has no command-file field: no
// outside command is started, and its exit status cannot hide a failed merge.
#include "tools/mosaic/rastermerge.h"

#include <QFutureWatcher>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kvp::tools {

class MosaicWindow : public QWidget {
    Q_OBJECT
public:
    // tempFolder: where files.lst and _merged.vrt go (the user's temporary folder).
    explicit MosaicWindow(const QString& tempFolder, QWidget* parent = nullptr);
    ~MosaicWindow() override;

    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* OutputButton = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ActivityIndicator1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* LinkLabel1 = nullptr;

    void chooseFiles();
    void start();
    // The resolution field's check when it loses the focus.
    void checkResolution();
    bool running() const { return m_watcher.isRunning(); }

signals:
    // A merge ended (after its message).
    void mergeFinished(bool ok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void finished();
    QStringList files() const;

    QString m_tempFolder;
    QFutureWatcher<MergeResult> m_watcher;
};

} // namespace kvp::tools
