#pragma once
// "Billede-liste (PICT.PAR)": the picture files of one folder and their extents, kept in the
// folder's pict.par; a listed picture can be opened from here.
#include <QDialog>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace kvp {

class TpictFilesF : public QDialog {
    Q_OBJECT
  public:
    explicit TpictFilesF(QWidget* parent = nullptr);

    // Opens a picture (asking for its area when it has none); gives openPictureFile's error
    // code. Then the picture window's list is refreshed (listChanged).
    std::function<int(const QString& file)> openPicture;
    std::function<void()> listChanged;
    // "&Vis placering" (the footprint of one list line) and "&Vis alle" (of every line of
    // pict.par), each in the chosen code; their entries are enabled once they are given.
    void setFootprints(std::function<void(const QString& line, const QString& code)> one,
                       std::function<void(const QString& listFile, const QString& code)> all);

    // The folder (its pict.par is read at once), the codes offered and the active code.
    void setFolder(const QString& folder);
    void setCodes(const QStringList& codes, const QString& active);
    QString pictParFile() const;

    // The buttons and the list's pop-up.
    void IndlaesClick();       // "&Indlæs": find files of the type, measure the bare lines
    void IndlaesBilledeClick(); // "&Indlæs billede"
    void FjernClick();         // "&Fjern fra liste"
    bool GemClick();           // "&Gem": false when pict.par could not be written
    void LukClick();           // "&Luk": asks to save a changed list

    QLineEdit* Edit1;          // "Mappe", read-only
    QComboBox* ComboBox1;      // "Fil-type"
    QListWidget* ListBox1;     // the lines of pict.par
    QComboBox* ComboBox3;      // code of footprints
    QPushButton *saveButton, *loadButton, *showAllButton, *closeButton;
    QLabel* lblNumberFound;
    QMenu* popup;
    QAction* showPlacementAction;
    bool changed = false;

  private:
    QStringList lines() const;
    QString m_folder;
    std::function<void(const QString&, const QString&)> m_showOne, m_showAll;
};

} // namespace kvp
