#pragma once
// "GIS --> KVP": the layers of GIS files, folders and PostGIS databases collected in a grid,
// per-layer settings and attribute filter, an area filter, and the import into the drawing
// (gisexchange.h). Beside it the database login "PG Database connect" (also used by the export
// window) and the layer chooser "Vælg lag/tema". Built once and kept; not modal.
#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace kvp {

class TRegComboBox;

// The login fields' histories: one key a field under this one ("dbnavn", "dbhost", "dbuser").
// The password is kept in memory only.
inline constexpr const char* dbHistoryKey = "\\Software\\kvp\\mav\\hist";

class TdbConnectF : public QDialog {
  public:
    explicit TdbConnectF(QWidget* parent = nullptr);
    // The "PG:" text of the fields, each value quoted as the database library reads it.
    QString connectionText() const;
    // Keeps the password in memory for the next showing in this run (never on disk).
    void accept() override;

    TRegComboBox* RzMRUComboBox1; // Database
    TRegComboBox* RzMRUComboBox2; // Host
    QLineEdit* Edit3;             // Port
    TRegComboBox* RzMRUComboBox3; // User
    QLineEdit* Edit5;          // Password
    QPushButton *okButton, *cancelButton;
};

class TselLayerF : public QDialog {
  public:
    explicit TselLayerF(QWidget* parent = nullptr);
    void setLayers(const QStringList& layers); // listed as given, unticked
    QStringList ticked() const;
    // Runs the chooser; nullopt after "&Afbryd".
    static std::optional<QStringList> choose(const QStringList& layers, QWidget* parent);

    QListWidget* CheckListBox1;
    QPushButton *okButton, *cancelButton, *allButton, *noneButton;
};

class Tkvp3shpF : public QWidget {
  public:
    explicit Tkvp3shpF(QWidget* parent = nullptr);

    // What the main window does for the form.
    std::function<void(double& minX, double& minY, double& maxX, double& maxY)> mapWindow; // "Kortvindue"
    std::function<void()> startAreaPick;      // "Udpeg": the main window's two-click pick
    std::function<void(bool fit)> importDone; // after "&Start" and "Vis": zoom (fit) and redraw
    std::function<void()> takeUndoCopy;       // before "&Start"

    // The four area edits, from the stored corners of two map points (the pick).
    void setArea(double firstMin, double secondMin, double firstMax, double secondMax);
    // At every opening: the area from the map window, row 1 emptied.
    void prepareShow();
    // Fills the grid from files (as "Vælg fil" does after the chooser).
    void addFiles(const QStringList& files);
    // Adds the layers of a database connection or a folder.
    void addSource(const QString& dsName);
    void clearAll();
    // The double click on a code cell: "Kode" for that row, the cell set on "&OK".
    void editCode(int row);
    // "&Start": gives the number of points read.
    int startImport();

    QTabWidget* PageControl1;
    QTableWidget* StringGrid1;
    QPushButton *PngSpeedButton3, *PngSpeedButton1, *PngSpeedButton4, *PngSpeedButton2; // file, db, folder, clear
    QCheckBox *CheckBox1, *CheckBox6, *CheckBox7, *CheckBox4, *CheckBox13, *CheckBox11, *CheckBox12, *CheckBox3;
    QComboBox *ComboBox3, *ComboBox4, *ComboBox6;
    QCheckBox* filterCheck; // "Benyt filter"
    QComboBox *ComboBox1, *operatorBox, *joinerBox, *valueBox;
    QPlainTextEdit* Memo1;
    QPushButton *SpeedButton5, *SpeedButton3, *SpeedButton4; // values, add, "Slet"
    QCheckBox* CheckBox16;
    QLineEdit *p1XEdit, *p1YEdit, *p2XEdit, *p2YEdit;
    QLabel *Label17, *Label18;
    QPushButton *mapWindowButton, *pickButton, *showButton;
    QCheckBox* CheckBox5;
    QPushButton *startButton, *closeButton;

  private:
    int settingsRow = 1, filterRow = 1;
    int rowCounter = 0;
    QStringList fullNames; // per grid row: the data source with its password
    void setPagesEnabled(bool on);
    void appendRow(const QString& code, const QString& ds, const QString& driver, const QString& layer,
                   const QString& geom, const QString& count);
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    QString sourceOf(int row) const;
    void showSettingsPage();
    void showFilterPage();
    void writeSettings();
    void addFilterTerm();
    void fillValues();
    void showExtent();
};

} // namespace kvp
