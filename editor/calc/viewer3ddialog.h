#pragma once
// "MAV 3D": what the 3D viewer is started on from the map: a terrain file, a drape picture
// (a file, the active WMS service or the map window), the point data and the 3D code table.
// The command that opens it fills it beforehand and reads it after "&OK".
#include "common/dialogs/regcombobox.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace kvp {

// The history of the four boxes: one key a box under this one ("3dgridfil", "3dbmpfil",
// "3dpktfil", "3dkodfil").
inline constexpr const char* viewerHistoryKey = "\\Software\\kvp\\mav\\hist";

class Tmav3dF : public QDialog {
  public:
    explicit Tmav3dF(QWidget* parent = nullptr);

    TRegComboBox* RzMRUComboBox1; // "DHM fil"
    QToolButton* PngSpeedButton3;
    QCheckBox* CheckBox3; // "Aktuelt udsnit"
    TRegComboBox* RzMRUComboBox2; // "Billede"
    QToolButton* PngSpeedButton1;
    QCheckBox* CheckBox2; // "WMS"
    QCheckBox* CheckBox4; // "Vindue"
    TRegComboBox* RzMRUComboBox3; // "Punktkatalog"
    QToolButton* PngSpeedButton2;
    QCheckBox* CheckBox1; // "Valgte data"
    QCheckBox* CheckBox6; // "Alle data"
    TRegComboBox* RzMRUComboBox4; // "3D kodetabel"
    QToolButton* PngSpeedButton4;
    QToolButton* PngSpeedButton11;
    QCheckBox* CheckBox5; // "Gem opsætning"
    QPushButton* Button1; // "&OK"
    QPushButton* Button2; // "&Afbryd"

    // The enabled states that follow the check boxes.
    void updateEnabled();
    // "&OK": each box's text goes into its history.
    void saveHistory();
};

} // namespace kvp
