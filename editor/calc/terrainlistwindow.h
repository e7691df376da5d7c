#pragma once
// "Opret DHM-liste (DTM.PAR)": the list dtm.par of one folder's terrain-model files with their
// extents (terrainlist.h). Opened with its folder; "&Luk" measures and saves the list.
#include <QDialog>
#include <QStringList>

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

  private:
    QString m_folder;
};

} // namespace kvp
