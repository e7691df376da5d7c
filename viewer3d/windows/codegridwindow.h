#pragma once
// The tool window "Koder/Materialer": the 3D code table as a grid whose rows are edited,
// inserted, deleted and sorted, applied to the scene, saved, or replaced by another table. It
// works on the table and the scene model through its host.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenemodel.h"

#include <QWidget>

#include <functional>
#include <vector>

class QMenu;
class QPushButton;
class QTableWidget;

namespace kvp::viewer3d {

struct CodeGridHost {
    std::function<Code3DTable&()> table;
    std::function<SceneModel&()> model;
    // After an apply: the objects were retagged; the slots of the rows marked changed.
    std::function<void(const std::vector<int>&)> applied;
    // After another table was read: the scene is built again.
    std::function<void()> rebuild;
};

class TshMCodeFrm : public QWidget {
    Q_OBJECT

public:
    explicit TshMCodeFrm(CodeGridHost host, QWidget* parent = nullptr);

    // The grid from the table, every row unchanged.
    void fillGrid();
    // "&Indsæt" after the current row, "&Slet" of the current row.
    void insertRow();
    void deleteRow();
    // A click on the header of column 0, 1 or 2.
    void sortBy(int column);
    // "&Anvend": the grid into the table, the objects retagged; false (and nothing changed) when
    // a cell is no number.
    bool apply();
    // "&Gem": apply, then the table written.
    bool save();
    // The open button: another table file.
    void openTable();
    // "S&ymbologi" on the current row.
    void editSymbology();
    // A double click on a data cell: its editor, the row marked changed.
    void editCell(int row, int column);

    QTableWidget* grid() const { return m_grid; }
    QMenu* rowMenu() const { return m_menu; }
    QPushButton* button(const QString& text) const;
    // The data rows as texts.
    std::vector<QStringList> rows() const;
    void setCell(int row, int column, const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setRow(int row, const QStringList& cells);

    CodeGridHost m_host;
    QTableWidget* m_grid = nullptr;
    QMenu* m_menu = nullptr;
    bool m_placed = false; // a stored placement was restored
};

} // namespace kvp::viewer3d
