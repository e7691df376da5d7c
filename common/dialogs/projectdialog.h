#pragma once
// The project-folder dialog: the user picks, creates or initialises the folder that holds the
// project's parameter files, and the catalogue to open with it.
//
// Browsing never changes the running program's settings: each folder is checked on its own
// (CheckProjectFolder), its tovr.par is read into a preview copy for the dialog's own use,
// and only OK makes the chosen folder the project folder (CommitProjectFolder). Initialising
// a folder works on a copy as well, so that Cancel, No or a missing source leave the settings
// folder and the settings of the previous project in force.
#include "common/data/suitestate.h"
#include "platform/registry.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

class TDriveCombo;
class TFolderList;
class TRegComboBox;

enum class ProjectDialogMode { Open = 0, New = 1 };

// --- The rules, without a window -----------------------------------------------------------

struct ProjectFolderState {
    QString stateText; // the state label
    bool okEnabled = false;
    bool initialiseEnabled = true;
    bool hasParameterFiles = false; // tovr.par is there
};

// The folder check: "Kvp Projektmappe" when tovr.par is there, "Kvp Parameterfiler kan
// ikke være readonly!" when it is read-only, "Kvp Parameterfiler findes ikke i mappe!" when
// it is missing (OK only in new-project mode), "Kvp Projektmappe kan ikke være readonly!"
// when no file can be made in the folder (overrides the others); Initialise is off in the
// program folder. Nothing is read or changed.
ProjectFolderState CheckProjectFolder(const QString& folder, ProjectDialogMode mode,
                                      const QString& programFolder);

// Makes folder the project folder of s: settingsFolder (no trailing separator) and, when the
// folder has tovr.par, its settings read. False when tovr.par is there but cannot be read.
bool CommitProjectFolder(const QString& folder, SuiteTables& s = suite());

// Copies the five parameter files from source into target, as a new project gets them:
// tovr.par, mav.par, tovr2.par, tovr3.par and tovr.adm are read from source, the default
// folder (kind 1, entry 51) becomes target, and tovr.adm, tovr.par, tovr2.par, tovr3.par and
// mav.par are written into target. Works on a copy of base; base is not changed. A file that
// cannot be read or written is reported by its reader or writer and the copy goes on. Gives
// false when a write failed.
bool CopyParameterFiles(const QString& source, const QString& target, const SuiteTables& base = suite());

enum class InitialiseResult { ProgramFolder, Cancelled, MissingSource, Declined, Copied };

// Chooses the task type among the start-up lines of init (kvpinit.par): the folder to copy
// from, or nullopt for Cancel.
using InitSourceChooser =
    std::function<std::optional<QString>(const SuiteTables& init, const QString& target)>;

// "&Initialisér": refuses the program folder ("Kvp Program-mappen kan ikke initialiseres"),
// reads kvpinit.par from the program folder and lets chooser pick the source (a missing
// source folder: "Mappen \r\n<source>\r\n findes ikke."; no kvpinit.par: the program folder
// is the source), asks "Kopiér parametre fra: <source>?" and on yes copies the files.
// base is not changed on any path.
InitialiseResult InitialiseProjectFolder(const QString& chosen, const QString& programFolder,
                                         const InitSourceChooser& chooser, const SuiteTables& base = suite());

// The catalogues the editor opened last (HKCU\Software\kvp\mav\RecentFiles).
QStringList RecentCatalogues(platform::Registry& registry = platform::Registry::user());

// --- The dialogs ---------------------------------------------------------------------------

// "Initialisér Kvp-mappe": the target folder, the task types of kvpinit.par and the folder
// their files are copied from.
class TkvpInitParF : public QDialog {
    Q_OBJECT
  public:
    explicit TkvpInitParF(QWidget* owner = nullptr);
    void setRows(const SuiteTables& init, const QString& target);
    QString source() const;

    QLineEdit* TargetField;
    QComboBox* TaskTypeList;
    QLineEdit* SecondField;
    QLineEdit* SourceField;
    QPushButton* OKButton;
    QPushButton* CancelButton;

  private:
    void showRow(int index);
    QStringList m_second, m_source;
};

class Topenproj : public QDialog {
    Q_OBJECT
  public:
    explicit Topenproj(QWidget* owner = nullptr, platform::Registry* registry = nullptr);
    ~Topenproj() override;

    void setMode(ProjectDialogMode mode);
    ProjectDialogMode mode() const { return m_mode; }
    // Moves the folder list (the folder check runs).
    void setFolder(const QString& folder);
    QString folder() const;
    void setInitialiseVisible(bool on);
    void setCatalogueRowVisible(bool on);
    QString catalogue() const;
    // The chooser of task types InitialiseClick uses (tests put their own in place).
    void setInitSourceChooser(InitSourceChooser chooser) { m_chooser = std::move(chooser); }
    // The settings of the folder under the list (its tovr.par, when it has one).
    const SuiteTables& preview() const { return *m_preview; }

    void FolderCheck();
    void NewFolderClick();
    void InitialiseClick();
    void ChooseCatalogueClick();
    void EditCatalogueClick();

    TDriveCombo* DriveList;
    TFolderList* FolderList;
    QLabel* StateLabel;
    QPushButton* NewFolderButton;
    QPushButton* InitialiseButton;
    TRegComboBox* RecentFolders;
    QLabel* CatalogueLabel;
    QComboBox* CatalogueBox;
    QPushButton* ChooseCatalogueButton;
    QPushButton* EditCatalogueButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void recentFolderChosen(const QString& text);

    ProjectDialogMode m_mode = ProjectDialogMode::Open;
    std::unique_ptr<SuiteTables> m_preview;
    InitSourceChooser m_chooser;
    platform::Registry* m_registry;
    bool m_placed = false;
    bool m_typing = false; // the recent-folders box is being typed into
};

// The start-up choice of a program started without a project folder: "Kvp - Åbn
// Projektmappe" on the last project, open mode. On OK the chosen folder becomes the project
// folder and the last project; gives the catalogue to load (empty: none). On Cancel:
// "Kvp Grafisk Editor afsluttes ..." in the error window and nullopt (the program ends).
// centre, when given, receives the middle of the dialog on the screen (where the splash
// window then shows).
std::optional<QString> ChooseProjectAtStartup(SuiteTables& s = suite(), QPoint* centre = nullptr);

// Asks for the project folder a program is to open, starting on folder; nullopt on Cancel.
// The start-ups take one so that tests can answer in place of the dialog.
using ProjectFolderChooser = std::function<std::optional<QString>(const QString& folder)>;
// The dialog in open mode captioned title, on folder unless it is empty, with or without
// "&Initialisér" and the catalogue row: the chosen folder, or nullopt on Cancel.
std::optional<QString> ChooseProjectFolderToOpen(const QString& title, const QString& folder, bool initialise,
                                                 bool catalogueRow);

// The editor's Open Project command: open mode without the catalogue row; on OK the folder
// becomes the project folder. False on Cancel.
bool OpenProjectCommand(SuiteTables& s = suite());
// The editor's New Project command: "Kvp - Ny Projektmappe", new mode, without Initialise; on
// OK asks "Skal eksisterende parameterfiler overskrives ?" when tovr.par is there and, on yes
// or when there is none, copies the parameter files from the program folder; the folder then
// becomes the project folder. False on Cancel.
bool NewProjectCommand(SuiteTables& s = suite());

// The editor's start-up window: borderless, white, a blue frame, "Grafisk Editor", the
// version and today's date.
class TSplashScreen : public QWidget {
    Q_OBJECT
  public:
    explicit TSplashScreen(QWidget* parent = nullptr);
    QLabel* TitleLabel;
    QLabel* VersionLabel;
    QLabel* DateLabel; // hidden
  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace kvp
