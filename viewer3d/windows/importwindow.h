#pragma once
// The dialog "Indlæs data": a further point catalogue for the scene. "&Opdatér" reads the named
// file and shows its extent and record count; "&Indlæs" (possible only after that found records)
// gives its lines, moved to the target when "Placér i sigtepunkt" is ticked, points with the
// chosen new code. The file name keeps a history in the registry.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/dataimport.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvp {
class TRegComboBox;
}

namespace kvp::viewer3d {

class TimportDataF : public QDialog {
    Q_OBJECT

public:
    // labels: the project's coordinate labels of the two plane coordinates and the height.
    TimportDataF(const Code3DTable& table, const QStringList& labels, QWidget* parent = nullptr);

    // The target's world position the records are moved to.
    void setTarget(const ImportTarget& target) { m_target = target; }
    // "&Opdatér": false when the file cannot be read (said so; nothing changes).
    bool update();
    // "&Indlæs": the lines to add, then the dialog closes with accept.
    void load();
    const QStringList& loadedLines() const { return m_loaded; }
    const ImportExtent& extent() const { return m_extent; }

    QComboBox* fileField() const;
    QLineEdit* minField(int i) const { return m_minFields[i]; }
    QLineEdit* maxField(int i) const { return m_maxFields[i]; }
    QLineEdit* countField() const { return m_count; }
    QComboBox* newCodeList() const { return m_newCode; }
    QCheckBox* placeBox() const { return m_place; }
    QRadioButton* centreButton(int i) const { return m_centre[i]; }
    QPushButton* updateButton() const { return m_update; }
    QPushButton* loadButton() const { return m_load; }
    QPushButton* closeButton() const { return m_close; }

private:
    void chooseFile();
    void editFile();

    TRegComboBox* m_file = nullptr;
    QLineEdit* m_minFields[3] = {};
    QLineEdit* m_maxFields[3] = {};
    QLineEdit* m_count = nullptr;
    QComboBox* m_newCode = nullptr;
    QCheckBox* m_place = nullptr;
    QWidget* m_centreGroup = nullptr;
    QRadioButton* m_centre[3] = {};
    QPushButton* m_update = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_close = nullptr;
    QStringList m_lines; // the file's lines as read by "&Opdatér"
    QStringList m_loaded;
    ImportExtent m_extent;
    ImportTarget m_target;
};

} // namespace kvp::viewer3d
