#pragma once
// The set-up window "Mav 3D": the project folder and the four files of the scene, asked for
// before the main window exists when the viewer starts without a start-up file or file
// arguments. "Hent ..." fills the fields from a start-up file written earlier; each field keeps
// a history in the registry, saved when the window is left with OK; choosers beside the fields,
// and the point catalogue or the 3D code table opened in the text editor.
#include "common/dialogs/regcombobox.h"
#include "viewer3d/core/startup.h"

#include <QDialog>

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
    // "Vælg mappe", the "Vælg katalog" of grid, picture, catalogue and code table, "Redigér"
    // (the code table) and "Redigér katalog".
    QPushButton* folderButton() const { return m_chooseFolder; }
    QPushButton* chooseButton(int field) const { return m_choose[field]; }
    QPushButton* editCodeButton() const { return m_editCode; }
    QPushButton* editCatalogueButton() const { return m_editCatalogue; }

    // Fills the fields and start values from a start-up file (the "Hent ..." command after
    // its chooser). False when the file does not exist.
    bool loadSetup(const QString& file);
    // The window's fields into the start values: each file "-" when its trimmed field is empty.
    void takeFields();

    // The registry keys of the four file histories and the project's.
    static QString historyKey(int field);
    static QString projectHistoryKey();

private:
    void projectChanged();
    void chooseFile(int field);
    // Reports a named file that does not exist where its kind puts it.
    void fileChanged(int field);
    void editFile(QComboBox* field);
    void chooseFolder();
    void acceptFields();

    StartValues& m_values;
    TRegComboBox* m_project = nullptr;
    TRegComboBox* m_grid = nullptr;
    TRegComboBox* m_picture = nullptr;
    TRegComboBox* m_points = nullptr;
    TRegComboBox* m_code = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_chooseFolder = nullptr;
    QPushButton* m_choose[4] = {};
    QPushButton* m_editCode = nullptr;
    QPushButton* m_editCatalogue = nullptr;
};

} // namespace kvp::viewer3d
