#pragma once
// The point-cloud conversion window "LAS Lidar til Kvp": it gathers the files and options and
// runs the converter beside the program for them (cloudconversion.h does the work).
#include "tools/cloudconv/cloudconversion.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kvp::tools {

class CloudConvWindow : public QWidget {
    Q_OBJECT
public:
    // converterFolder: where conv_las_pkt and las_info are looked for (the program's folder).
    explicit CloudConvWindow(const QString& converterFolder, QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QToolButton* PngSpeedButton1 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QSpinBox* RzSpinEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QToolButton* FolderButton = nullptr;
    QLineEdit* Edit10 = nullptr;
    QToolButton* FileButton = nullptr;
    QLineEdit* Edit6 = nullptr;
    QToolButton* PngSpeedButton2 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button2 = nullptr;

    void chooseFiles();
    void pasteWindow();
    void start();
    void lasInfo();
    // The options the fields hold now.
    CloudOptions options() const;
    // Every command line run by the last Start or "LAS Info".
    const QStringList& commandLines() const { return m_commandLines; }

private:
    void updateButtons();

    bool m_running = false; // a Start or "LAS Info" is running its converter runs
    QString m_converterFolder;
    QString m_outputFolder;
    QStringList m_commandLines;
};

} // namespace kvp::tools
