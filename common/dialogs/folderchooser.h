#pragma once
// Choosing a folder: a list of the mounted volumes (the drives of the desktop), a folder
// list that shows the way down to the current folder and its subfolders (double-click to
// enter), and the modal folder chooser built from them, with a button that makes a new
// folder.
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QString>
#include <QStringList>

class QPushButton;

namespace kvp {

// Creates the folder <parent>/<name>; gives its path, or empty when it cannot be created
// (an empty name, or the folder exists already, counts as failure).
QString CreateSubfolder(const QString& parent, const QString& name);

// The roots the drive list offers: the user's home folder, then the mounted volumes that
// hold files (not the kernel's pseudo file systems), each once.
QStringList DriveRoots();

// The volume (of roots) that holds folder: the longest root that is folder or a parent of it.
QString DriveOfFolder(const QStringList& roots, const QString& folder);

class TDriveCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit TDriveCombo(QWidget* parent = nullptr);
    QString drive() const { return currentData().toString(); }
    // Shows the volume holding folder.
    void showDriveOf(const QString& folder);
  signals:
    void driveChosen(const QString& root);
};

class TFolderList : public QListWidget {
    Q_OBJECT
  public:
    explicit TFolderList(QWidget* parent = nullptr);
    QString folder() const { return m_folder; }
    // Moves to folder (made absolute and clean) and lists it; an existing folder only.
    bool setFolder(const QString& folder);
    // Lists the current folder again (after a folder was made in it).
    void refresh();
  signals:
    void folderChanged(const QString& folder);

  private:
    QString m_folder;
};

// "Vælg mappe": drives, folders, "&OK", "&Afbryd", "&Ny mappe". The chosen folder is the
// folder list's folder when the dialog gives OK.
class TSelectDir : public QDialog {
    Q_OBJECT
  public:
    explicit TSelectDir(QWidget* owner = nullptr);
    void setFolder(const QString& folder);
    QString folder() const { return FolderList->folder(); }
    // "&Ny mappe": asks for a name (TnewDirForm) and makes the folder in the current one,
    // moving to it; "Kan ikke oprette mappe" when that fails.
    void NewFolderClick();

    TDriveCombo* DriveList;
    TFolderList* FolderList;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* NewFolderButton;
};

// Asks for a folder through the message layer (the widget presenter shows TSelectDir) with
// caption, starting in folder when it is not blank; the chosen folder after OK, else nullopt.
std::optional<QString> SelectFolder(const QString& caption, const QString& folder);

} // namespace kvp
