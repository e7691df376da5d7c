#pragma once
// The graphic editor's settings dialog "MAV Indstillinger": the file and folder paths it
// shares with the suite (tovr.par entries 80, 127, 161, 237, 238, 239, 248) and its own
// display, snap and default settings (mav.par, held in memory as suite().mav).
//
// OK stores only the controls the user changed: an untouched control leaves its entry as
// read, so an OK without changes changes no setting (no rounding of the active height, no
// grid spacing or label kind the lists do not offer turned into a default). tovr.par and
// mav.par are then written through their writers, which replace the files atomically and
// report a failure themselves.
//
// Some buttons act at once and are not undone by "&Afbryd": loading a colour table, the
// picture and SVG symbol lists, writing a new code table, the colour and font editors.
#include "common/data/suitestate.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kvp {

class FieldKeys;
class TColourSwatch;

// The grid spacings the dialog offers (metres), as shown.
QStringList GridSpacingItems();
// The item of GridSpacingItems that shows spacing (metres), compared as whole numbers after
// rounding (spacing x 100 for "0.01", x 10 for "0.1", the spacing itself for the others);
// -1 when none does.
int GridSpacingIndex(double spacing);
// The spacing of an item text; 10.0 when the text is not a number (also an empty text).
double GridSpacingOfText(const QString& text);

// A folder as the folder choosers store it: the spelling kept (names are case-sensitive
// here), a trailing '/' added when missing.
QString FolderEntryText(const QString& folder);

// Reads a list file of symbol files, one a line; relative names are taken from the list's
// folder. False when the list cannot be read.
bool ReadSymbolListFile(const QString& listFile, QStringList& files);

class TMAVParamForm : public QDialog {
    Q_OBJECT
  public:
    // Fills the controls from s and the drawing's code table; writes the code table back
    // first when it has unsaved changes. Opens on the "Filer" tab.
    explicit TMAVParamForm(SuiteTables& s = suite(), QWidget* owner = nullptr);

    // Stores the changed controls into s (tovr.par entries, s.mav), writes tovr.par and
    // mav.par, reloads the code tables when kodefilechanged, and closes the dialog. False when
    // a file could not be written (its writer has said so) or the code table could not be
    // read.
    bool OKClick();

    // Refreshes the existence mark of every path field.
    void CheckPathFields();
    // The full path a file field's text stands for (a bare name completed as its reader
    // completes it).
    QString FullPathOf(QLineEdit* field) const;

    // Buttons (also callable without a click).
    void ChooseCodeTableClick();   // PngSpeedButton3
    void EditCodeTableClick();     // PngSpeedButton4
    void NewCodeTableClick();      // PngSpeedButton6
    void ChooseColourTableClick(); // PngSpeedButton1
    void EditColourTableClick();   // PngSpeedButton2
    void EditFontTableClick();     // PngSpeedButton5
    void PickColourClick(int swatch); // Shape1..Shape5 (1..5)
    void ChooseSymbolFileClick();  // PngSpeedButton14
    void EditSymbolFileClick();    // PngSpeedButton13
    void LoadPictureListClick();   // PngSpeedButton15
    void AddPictureSymbolsClick(); // PngSpeedButton20
    void ShowPictureSymbolsClick(); // PngSpeedButton18
    void SavePictureListClick();   // PngSpeedButton16
    void ClearPictureListClick();  // PngSpeedButton21
    void LoadSvgListClick();       // PngSpeedButton12
    void AddSvgSymbolsClick();     // PngSpeedButton22
    void ShowSvgSymbolsClick();    // PngSpeedButton17
    void SaveSvgListClick();       // PngSpeedButton19
    void ClearSvgListClick();      // PngSpeedButton23
    void Choose3DCodeTableClick(); // PngSpeedButton10
    void Edit3DCodeTableClick();   // PngSpeedButton11
    void ChooseFolderClick(QLineEdit* field); // PngSpeedButton8, 9, 7

    // Set when the code, colour or font table was chosen, edited or replaced here.
    bool kodefilechanged = false;

    // The picture symbols (files and their 64 x 64 thumbnails, index from 0), at the start
    // those of mavpng.lis in the project folder or else the program folder. The SVG symbols
    // are svgIcons(). symbolListsChanged: a list button changed either; the main window then
    // takes them over, whether the dialog gave OK or not.
    QStringList pictureSymbolFiles;
    QList<QImage> pictureSymbolImages;
    bool symbolListsChanged = false;

    // What the main window does for the dialog (nothing while unset).
    std::function<void()> resetMenus;                                    // BitBtn5
    std::function<void(const QString& folder)> terrainListDialog;       // Button3
    std::function<void(const QString& dtmPar, const QString& code)> showTerrainFiles; // Button4

    QTabWidget* Pages;
    // Filer
    QLineEdit* kodetabelEdit;
    QLineEdit* farvetabelEdit;
    QLineEdit* skrifttypeEdit;
    QPushButton *PngSpeedButton3, *PngSpeedButton4, *PngSpeedButton6;
    QPushButton *PngSpeedButton1, *PngSpeedButton2, *PngSpeedButton5;
    // Skærm
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4;
    TColourSwatch *Shape1, *Shape2, *Shape4;
    QCheckBox *CheckBox10, *CheckBox11;
    QPushButton* BitBtn5;
    // Vis
    QCheckBox *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9, *CheckBox12, *CheckBox16;
    QComboBox* Netstr;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton8;
    // Punkt
    QSpinBox *SpinEdit5, *SpinEdit6, *SpinEdit7;
    TColourSwatch *Shape3, *Shape5;
    QCheckBox *CheckBox17, *CheckBox18, *CheckBox21;
    // Tekster
    QLineEdit *Edit1, *Edit2, *Edit3;
    QGroupBox* RadioGroup4;
    QRadioButton *RadioGroup4Mav, *RadioGroup4Windows;
    // Snap
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox15;
    // Standard
    QLineEdit *Edit5, *Edit6, *Edit9, *Edit10;
    QRadioButton *RadioButton5, *RadioButton6;
    QCheckBox *CheckBox14, *CheckBox19, *CheckBox20;
    // Symboler
    QLineEdit* symbEdit;
    QLineEdit* billedeSymbEdit;
    QLineEdit* svgSymbEdit;
    QCheckBox* CheckBox13;
    QPushButton *PngSpeedButton14, *PngSpeedButton13, *PngSpeedButton15, *PngSpeedButton20, *PngSpeedButton18,
        *PngSpeedButton16, *PngSpeedButton21, *PngSpeedButton12, *PngSpeedButton22, *PngSpeedButton17,
        *PngSpeedButton19, *PngSpeedButton23;
    // 3D
    QLineEdit* matKodEdit;
    QLineEdit* billedeMappeEdit;
    QLineEdit* symb3dMappe;
    QPushButton *PngSpeedButton10, *PngSpeedButton11, *PngSpeedButton8, *PngSpeedButton9;
    // DHM
    QLineEdit* dtmMappeEdit;
    QPushButton *PngSpeedButton7, *Button3, *Button4;

    QPushButton* Button1; // "&OK"
    QPushButton* Button2; // "&Afbryd"

    // The warning button beside a path field ("Fil findes ikke!" / "Mappe findes ikke!");
    // null for a field that is not a path field.
    QToolButton* warningOf(QLineEdit* field) const;

  private:
    struct PathField {
        QLineEdit* edit = nullptr;
        QToolButton* warning = nullptr;
        bool folder = false;
        QList<QWidget*> enabledWhenPresent;
    };
    struct Loaded; // control values as loaded, to find the changed ones

    void buildForm();
    void load();
    void pathChanged(PathField& field);
    void storeMav();
    void storePaths();
    QString chooseFile(const QString& title, const QString& offered, const QString& filter, bool save,
                       QStringList* several = nullptr);
    void editFile(QLineEdit* field);
    bool withColourEntry(const QString& file, const std::function<bool()>& act);
    void showSymbols(const QString& caption, const QStringList& files);
    void saveList(const QStringList& files, const QString& offered, QLineEdit* field);

    SuiteTables& m_s;
    QList<PathField> m_paths;
    std::array<QSpinBox*, 6> m_swatchSpin{};
    std::array<TColourSwatch*, 6> m_swatch{};
    FieldKeys* m_keys = nullptr;
    QButtonGroup* m_labelGroup = nullptr;
    bool m_loading = false;
    std::shared_ptr<Loaded> m_loaded;
};

} // namespace kvp
