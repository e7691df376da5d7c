#pragma once
// "Polygon operationer": clips, intersects, differences or unites the objects of two code
// groups (polygonOperationer of the drawing procedures). The window stays open until
// "&Luk"; every "&OK" is a command of its own with its own undo copy.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QToolButton;

namespace kvp {

class ConstructionHost;

// The used codes of the drawing's points and texts, in list order, and every code of the
// code table: the lists of the code boxes of the polygon windows.
QStringList usedCodeChoices();
QStringList codeTableChoices();
// An editable code box of the polygon windows.
QComboBox* codeBox(QWidget* parent);
// Refills a code box with choices; its code stays, and an empty box takes the first choice.
void refillCodeBox(QComboBox* box, const QStringList& choices);
// Fills the box of the new objects' code with the code table, showing the active code.
void fillNewCodeBox(QComboBox* box, const QString& activeCode);

class TPolygonFrm1 : public QDialog {
  public:
    explicit TPolygonFrm1(ConstructionHost& host, QWidget* parent = nullptr);

    // Fills the code boxes (box 3 starts with the active code).
    void FormShow();
    // A point picked on the map for box 1, 2 or 3 gives it its code.
    void setPickedCode(int box, const QString& code);
    // Runs the operation: undo copy "Polygon operationer", the operation, drawing changed,
    // redraw.
    void OKButtonClick();

    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QGroupBox* RadioGroup1;
    QButtonGroup* operation; // ids 0..3
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton *OKButton, *Button2;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void pick(int box);
    void enableBoxes();
    ConstructionHost& m_host;
};

} // namespace kvp
