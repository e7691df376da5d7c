#pragma once
// The main window of the transformation program: the systems of both sides, the pages
// "Filer" (a catalogue), "Enkeltpunkter" (one point) and "Parametre", the choosers, the
// clipboard buttons and the settings kept in tovr.par. The transformations themselves are
// transform/core's; this window gathers the request and shows the results.
#include "common/data/suitestate.h"
#include "transform/core/numberfields.h"
#include "transform/core/pointsteps.h"

#include <QMainWindow>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kvp {

class TRegComboBox;

// The coordinate fields of one side.
struct TKMSSide {
    QComboBox* System = nullptr;
    QComboBox* Datum = nullptr;
    QComboBox* Height = nullptr;
    QLabel* HeightLabel = nullptr;
    QLineEdit* Number = nullptr;
    QWidget* PlainBox = nullptr; // the plain pair
    QLabel* FirstLabel = nullptr;
    QLabel* SecondLabel = nullptr;
    QLineEdit* First = nullptr;
    QLineEdit* Second = nullptr;
    QWidget* DmsBox = nullptr; // degrees, minutes, seconds per coordinate
    QLineEdit* DmsFields[2][3] = {};
    QWidget* DmBox = nullptr; // degrees and minutes per coordinate
    QLineEdit* DmFields[2][2] = {};
    QLabel* ZLabel = nullptr;
    QLineEdit* Z = nullptr;
    QPushButton* Clipboard = nullptr; // "<" on the input side, ">" on the output side
    QLabel* Epsg = nullptr;
};

class TKMSFrm : public QMainWindow {
    Q_OBJECT
  public:
    // Reads the project's parameters (the program ends when they cannot be read: check
    // parametersRead()) and sets the window up from them.
    explicit TKMSFrm(const QString& startFile = QString(), SuiteTables& s = suite(), QWidget* parent = nullptr);
    ~TKMSFrm() override;

    bool parametersRead() const { return m_parametersRead; }

    // The commands of the buttons and menu entries.
    void TransformClick(); // "&Transformér" and "==>": the page that shows
    void PasteClick();     // "<"
    void CopyClick();      // ">"
    void InputChooseClick();
    void OutputChooseClick();
    void ResultChooseClick();
    void ProjFolderClick();
    void OpenProjectClick();
    void EditFileClick(QComboBox* list, int kind);
    // The catalogue dialog (open, or save with the overwrite prompt) into list's text.
    void ChooseCatalogue(QComboBox* list, const QString& title, bool save);

    // The handling of a side when its system, the angle format or the mode changes.
    void FromSystemChanged();
    void ToSystemChanged();
    void PlanHeightChanged();
    // The field check posted when an entry field loses the focus.
    void CheckNumberFieldMsg(QLineEdit* field, trans::NumberKind kind);

    // The request as the controls give it.
    trans::TransformRequest Request() const;

    TKMSSide In, Out;
    QRadioButton* PlanButton;
    QRadioButton* HeightButton;
    QTabWidget* Pages;
    QWidget* FilesPage;
    QWidget* PointsPage;
    QWidget* ParamsPage;
    TRegComboBox* InputList;
    TRegComboBox* OutputList;
    QPushButton* InputChoose;
    QPushButton* InputEdit;
    QCheckBox* InputSwap;
    QPushButton* OutputChoose;
    QPushButton* OutputEdit;
    QCheckBox* OutputSwap;
    QPushButton* TransformButton;
    QPushButton* PointButton; // "==>"
    QLabel* GeoidLabel;
    QLineEdit* GeoidField;
    QLineEdit* ProjFolderField;
    QPushButton* ProjFolderButton;
    QComboBox* AngleFormatList;
    QLineEdit* StandardCodeField;
    QLineEdit* ResultFileField;
    QPushButton* ResultChoose;
    QPushButton* ResultEdit;
    QPushButton* CloseButton;
    QLabel* ProjVersion;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildSystemsGroup(QWidget* parent);
    void buildFilesPage();
    void buildPointsPage();
    void buildParamsPage();
    void buildMenu();
    QWidget* buildSide(TKMSSide& side, bool input);
    void readParameters();
    void applyStoredSettings();
    void sideChanged(TKMSSide& side, bool input);
    void updateListColours();
    void pageChanged();
    void catalogueCommand(const trans::TransformRequest& r);
    void pointCommand(const trans::TransformRequest& r);
    void watchField(QLineEdit* field, trans::NumberKind kind);
    void showCodes(int fromCode, int toCode);

    SuiteTables& m_s;
    QString m_startFile;
    bool m_parametersRead = false;
    bool m_heightVisible = false;
};

} // namespace kvp
