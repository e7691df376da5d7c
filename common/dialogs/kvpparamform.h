#pragma once
// The suite's settings dialog "Kvp Indstillinger": each control shows one tovr.par entry
// (or a registry value) and OK writes back the entries the user changed, then tovr.par.
// An entry whose control was not changed keeps its text exactly as read, so rewriting the
// file changes only what the user changed.
#include "common/data/suitestate.h"
#include "platform/registry.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace kvp {

// --- The rules, without a window -----------------------------------------------------------

// The fields of the coordinate-system rule.
struct CrsFieldRule {
    bool scaleShown = false; // "Målestok"
    bool zoneShown = false;  // zone field
    int zoneMin = 1, zoneMax = 60;
    bool hemisphereShown = false; // "n" / "s"
};
// "LOK", "LOKXY": scale; "UTM": zone 1..60 and hemisphere; "NTM": zone 5..30; others none.
CrsFieldRule CoordinateSystemRule(const QString& system);

// The zone as written: "%3.0f".
QString ZoneEntryText(int zone);
// Entry 35 from its two check boxes: "S1" when only the first page gets the header, else
// "JA" / "NEJ".
QString PrintHeaderEntry(bool header, bool firstPageOnly);

// The file kinds of the grid (1..19), their names, and the entries their cells are stored
// in (0: the cell is not stored, and so cannot be edited).
inline constexpr int gridKindCount = 19;
QString KindRowName(int kind);
int KindFolderEntry(int kind);    // 51..60, 76, 77, 163, 227, 236, 238, 239, 248; 0 for kind 15
int KindExtensionEntry(int kind); // 150..159 for kinds 1..10, else 0

// Writes into s.tovrPar every entry of edited whose text differs from loaded.
void StoreChangedEntries(const QMap<int, QString>& loaded, const QMap<int, QString>& edited, SuiteTables& s);

// The project's tovr.par, read as the program reads it, already holds every entry SaveTovrPar
// would write from s: writing it again would change only its layout (how many blanks a value
// has before it, lines the program fills with defaults).
bool TovrParFileHolds(const SuiteTables& s);

// The lines of the monitor report ("Antal skærme: <n>", then per monitor ...).
QStringList MonitorReport();
// "Stop MAV": ends this user's processes of the graphic editor (program "Mavmain") and
// gives the text to show.
QString StopMav();
inline constexpr const char* editorProgramName = "Mavmain";

// --- The dialog ----------------------------------------------------------------------------

class TKvpParamForm : public QDialog {
    Q_OBJECT
  public:
    // Loads the controls from s (the parameter files must have been read). registry holds
    // "Defproj" (null: the user's store).
    explicit TKvpParamForm(SuiteTables& s = suite(), QWidget* owner = nullptr,
                           platform::Registry* registry = nullptr);

    // Stores the changed controls, writes tovr.par, applies the theme; false when tovr.par
    // could not be written (the writer has said so).
    bool OKClick();

    void ApplyCoordinateSystemRule();
    void CheckCodeTableFiles();
    // The grid's double-click: a folder cell opens the folder chooser, an extension cell the
    // extension dialog.
    void GridCellDoubleClicked(int row, int column);
    void ExtensionClick();
    void ChooseCodeTableClick(int which); // 0 standard (87), 1 DSFL (160), 2 editor (161)
    void EditCodeTableClick(int which);
    void ChooseFolderClick(QLineEdit* field);
    void ChooseDefaultProjectClick();
    void ChooseEditorClick();
    void ChooseProjFolderClick();
    void MonitorsClick();
    void StopMavClick();

    // The full name of a code-table field's file (a bare name in the code-table folder).
    QString CodeTableFile(int which) const;

    QTabWidget* Pages;
    // Generelle
    QComboBox* AngleUnit;   // 1
    QComboBox* CoordSystem; // 2
    QLabel* ScaleLabel;
    QLabel* ZoneLabel;
    QLineEdit* Scale;          // 71
    QSpinBox* Zone;            // 240
    QComboBox* Hemisphere;     // 241
    QComboBox* HeightSystem;   // 114
    QLineEdit* EarthRadius;    // 19
    QLineEdit* ProjFolder;     // 260
    QLineEdit* ExternalEditor; // 65
    QCheckBox* UseKvpEditor;   // 233
    QCheckBox* WarnOverwrite;  // 75
    QComboBox* Theme;
    // Udskrifter
    std::array<QSpinBox*, 5> PrintDecimals; // 5, 6, 7, 123, 4
    QCheckBox* RightAligned;                // 42
    QCheckBox* PrintHeader;                 // 35
    QCheckBox* HeaderFirstPageOnly;         // 35 "S1"
    QCheckBox* StartPageBreak;              // 220
    QCheckBox* EndPageBreak;                // 221
    QComboBox* PageWidth;                   // 9
    QSpinBox* PageLength;                   // 10
    QComboBox* PrinterPort;                 // 61, hidden
    // Tekster
    QList<QLineEdit*> ColumnTexts; // 37..41, 222..226
    // Kataloger
    std::array<QSpinBox*, 6> CatalogueDecimals; // 46, 47, 48, 49, 124, 169
    QComboBox* PointCatalogueForm;              // 121
    QComboBox* ObservationForm;                 // 122
    QComboBox* FileNameCase;                    // 261
    // Katalog områder
    QTableWidget* KindGrid;
    QPushButton* ExtButton;
    // Kode system
    QSpinBox* CodeSystemType;             // 70
    QSpinBox* CodeLength;                 // 11
    std::array<QLineEdit*, 3> CodeTables; // 87, 160, 161
    std::array<QLabel*, 3> CodeTableWarnings;
    std::array<QPushButton*, 3> EditCodeTableButtons;
    QSpinBox* MaxSpecialCode; // 171
    QSpinBox* InfoCodeSystem; // 208
    // Parameterfiler
    QLineEdit* DefaultProject;
    QPushButton* DefaultProjectButton; // "Vælg mappe"
    std::array<QLineEdit*, 4> ParameterFolders; // 228, 229, 230, 235
    // Teknik
    QPlainTextEdit* Monitors;
    QPushButton* MonitorsButton;
    QPushButton* StopMavButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

  private:
    void load();
    QMap<int, QString> entryTexts() const;
    QString folderStart(const QString& cell) const;

    SuiteTables& m_s;
    platform::Registry* m_registry;
    // The zone the user chose or the file held; a narrower range only shows it clamped.
    int m_zone = 32;
    bool m_applyingRule = false;
    QMap<int, QString> m_loaded;
    std::array<QString, gridKindCount + 1> m_loadedFolder{}, m_loadedExt{};
    QString m_loadedDefaultProject;
};

} // namespace kvp
