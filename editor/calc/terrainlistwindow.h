#pragma once
// "Opret DHM-liste (DTM.PAR)": the list dtm.par of one folder's terrain-model files with their
// extents (terrainlist.h). Opened with its folder; "&Luk" measures and saves the list.
#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kvp {

class TdtmFiles : public QDialog {
  public:
    explicit TdtmFiles(const QString& folder, QWidget* parent = nullptr);

    QComboBox* fileType;   // "*.asc", "*.tif"
    QListWidget* fileList; // the list's lines
    QLabel* countLabel;    // "<n> filer."
    QComboBox* codeBox;    // "Kode for DTM footprints"
    QPushButton* createButton; // "&Opret" / "Opdatér"
    QPushButton* removeButton; // "&Fjern fra liste"
    QPushButton* showButton;   // "&Vis"
    QPushButton* closeButton;  // "&Luk"

    // The folder's files of the chosen type; the state of dtm.par reported.
    void listFiles();
    // "&Opret": the lines measured and saved as <folder>dtm.par; false when it could not be
    // written.
    bool createList();
    QStringList lines() const;
    QString listFile() const;
    // "&Vis": the footprints of the list's files in the chosen code (the main window's
    // gridfilPlacering2); the button is enabled once it is given.
    void setShowFootprints(std::function<void(const QString& listFile, const QString& code)> show);

  private:
    QString m_folder;
    std::function<void(const QString&, const QString&)> m_showFootprints;
};

} // namespace kvp
