#pragma once
// The set-up window "Mav 3D": the project folder and the four files of the scene, asked for
// before the main window exists when the viewer starts without a start-up file or file
// arguments. "Hent ..." fills the fields from a start-up file written earlier.
#include "viewer3d/core/startup.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace kvp::viewer3d {

class Tmav3dF : public QDialog {
    Q_OBJECT

public:
    // v holds the start values the window reads and "Hent ..." sets (centre, height, box).
    explicit Tmav3dF(StartValues& v, QWidget* parent = nullptr);

    QComboBox* projectField() const { return m_project; }
    QComboBox* gridField() const { return m_grid; }
    QComboBox* pictureField() const { return m_picture; }
    QComboBox* pointField() const { return m_points; }
    QComboBox* codeField() const { return m_code; }
    QPushButton* loadButton() const { return m_load; }

    // Fills the fields and start values from a start-up file (the "Hent ..." command after
    // its chooser). False when the file does not exist.
    bool loadSetup(const QString& file);
    // The window's fields into the start values: each file "-" when its trimmed field is empty.
    void takeFields();

private:
    void projectChanged();

    StartValues& m_values;
    QComboBox* m_project = nullptr;
    QComboBox* m_grid = nullptr;
    QComboBox* m_picture = nullptr;
    QComboBox* m_points = nullptr;
    QComboBox* m_code = nullptr;
    QPushButton* m_load = nullptr;
};

} // namespace kvp::viewer3d
