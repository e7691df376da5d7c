#pragma once
// "Parametrisk objekt": the three formulas over two variables, their ranges, the object type
// and the parameter files; "&Placér" arms the placing click (state 603/1), whose handler
// calls CalculateExp with the clicked position.
#include "editor/calc/core/parametricobject.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace kvp {

class ConstructionHost;

class TCalcExp : public QDialog {
  public:
    explicit TCalcExp(ConstructionHost& host, QWidget* parent = nullptr);

    // The controls as settings, and back.
    ParametricSettings settings() const;
    void setSettings(const ParametricSettings& s);

    void CalcBtnClick(); // "&Placér"
    void Button1Click(); // "Hent"
    void Button2Click(); // "Gem"
    // Writes and reads the 13 lines of a parameter file; false after a reported error.
    bool saveTo(const QString& fileName);
    bool loadFrom(const QString& fileName);
    // The object at (x0, y0, z0) in the drawing; errors are shown. Gives the points added.
    int CalculateExp(double x0, double y0, double z0);

    QLineEdit *XEdit, *YEdit, *ZEdit, *Edit1;
    QPlainTextEdit *Vars, *ValuesMin, *ValuesMax, *ValuesDelta, *Memo1;
    QButtonGroup* RadioGroup1; // "Flade", "Linie", "Punkt" (ids 0, 1, 2)
    QPushButton *CalcBtn, *Button1, *Button2, *Button3;

  private:
    ConstructionHost& m_host;
};

} // namespace kvp
