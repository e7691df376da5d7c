#pragma once
// "Triangulering": the settings of "Dan trekanter" (boundary and breakline codes, maximum
// side, grid data, overlap check, centroids, triangle code, show).
#include "editor/calc/terrain/triangulation.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kvp {

class TkvpTrekantF : public QDialog {
  public:
    // codes: the codes in use in the drawing; currentCode: the text of both code boxes;
    // proposedMaxSide: the field's first value.
    TkvpTrekantF(const QStringList& codes, const QString& currentCode, double proposedMaxSide,
                 QWidget* parent = nullptr);
    // What the controls hold.
    TriangulationOptions options() const;

    QCheckBox* CheckBox3; // "Benyt omfangspolygon"
    QComboBox* ComboBox1; // "Kode for omfangspolygon"
    QComboBox* ComboBox2; // "Kode for brudlinjer"
    QLineEdit* Edit4;     // "Max. trekant sidelængde"
    QCheckBox* CheckBox1; // "Data i grid"
    QCheckBox* CheckBox2; // "Check for overlap"
    QCheckBox* CheckBox4; // "Dan centroider"
    QLineEdit* Edit1;     // "Kode for centroidepunkter"
    QLineEdit* Edit2;     // "Kode for trekanter"
    QCheckBox* CheckBox5; // "Vis"
    QPushButton* OKButton;
    QPushButton* Button2;
};

} // namespace kvp
