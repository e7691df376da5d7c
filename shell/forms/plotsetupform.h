#pragma once
// "Mav": what the map editor shows. "Punkter" opens a point catalogue; "Observationer" makes
// the network plot KVPPLOT.PAR (by the plot module or, with "Ny", by the shell's own writer);
// "Differencer" makes the difference plot difplot.tmp by the plot module. The map editor is
// then started on the project folder and the file.
#include "common/data/suitestate.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kvp {
class TRegComboBox;
}

namespace kvp::shell {

class TFileListField;

// "<project folder>/difplot.tmp"
QString DifferencePlotPath(const SuiteTables& s);
// Starts the map editor of the install folder with the arguments "<project folder>" and file,
// without waiting; false when it could not be started.
bool StartMapEditor(const QString& file, SuiteTables& s = suite());

class TMavForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMavForm(QWidget* owner = nullptr);

    // The two combos' colours, hints and edit buttons by whether their files exist.
    void Change();
    // "&OK": the code table into tovr.par, then the work of the page shown.
    void Button1Click();

    QTabWidget* Pages;
    QWidget* PointsPage;
    QWidget* ObservationsPage;
    QWidget* DifferencesPage;
    TRegComboBox* MAVpktfil1;
    TRegComboBox* MAVkodefil1;
    QToolButton* SpeedButton14; // edits MAVpktfil1's file
    QToolButton* SpeedButton15; // edits MAVkodefil1's file
    TFileListField* ListBox1;   // "Fikspunktskataloger"
    TFileListField* ListBox2;   // "Kataloger med nye punkter"
    TFileListField* ListBox3;   // "Observationskataloger"
    QLineEdit* Edit1;           // "Skalering af fejlellipser"
    QLineEdit* Edit2;           // "Længde af afstands-linier"
    QCheckBox* nyCB;            // "Ny"
    TRegComboBox* edit31;       // "Punktkatalog" of the differences
    TFileListField* ListBox4;   // "Fikspunktskataloger" of the differences, doubles allowed
    QCheckBox* CheckBox1;       // "Udtegn xy-pile"
    QLineEdit* Edit4;
    QCheckBox* CheckBox2; // "Udtegn z-pile"
    QLineEdit* Edit5;
    QCheckBox* CheckBox3; // "Kopiér kode fra fikspunkter"
    QCheckBox* CheckBox4; // "Fikspunktskataloger med differencer"
    QPushButton* Button1; // "&OK"
    QPushButton* Button2; // "&Afbryd"

  private:
    void networkPlot();
    void differencePlot();
    void pickInto(TRegComboBox* combo, const QString& title, int kind, int options, bool onlyExisting);
};

void RegisterPlotSetupForm();

} // namespace kvp::shell
