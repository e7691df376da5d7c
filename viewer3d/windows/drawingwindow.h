#pragma once
// "Tegn objekter": the floating window from which new objects are drawn. It lists the codes of
// the 3D code table that can be drawn, starts and ends the collection of points, and holds the
// drawing options (height offset, snap switches, automatic pick, text, size and rotation). It
// writes into the main window's drawing state and asks the main window, through the host's
// functions, to place a point, finish an object and show what drawing is doing.
#include "viewer3d/core/drawing.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kvp {
class TBMSpinEdit;
}

namespace kvp::viewer3d {

class Code3DTable;

// What the window needs of the main window.
struct DrawingHost {
    std::function<void()> finishObject;            // turn the buffer into lines and an object
    std::function<void()> placePoint;              // a point at the target
    std::function<void(const QString&)> status;    // the status text
    std::function<void()> focusScene;              // the focus back to the scene view
    std::function<void(bool)> enableStopDrawing;   // "Afbryd Tegn" of the object menu
    std::function<void(bool drawing)> drawCursor;  // the scene's "DRAW" cursor, else "INFO"
    std::function<void()> showTarget;              // "Vis": the target point shown
    std::function<void()> openTargetWindow;        // "Sigtepunkt koordinater"
    std::function<bool()> zSnap;                   // the main window's "Z-snap"
    std::function<void(bool)> setZSnap;
};

class TobjRedF : public QWidget {
    Q_OBJECT

public:
    TobjRedF(DrawingState& state, DrawingHost host, QWidget* parent = nullptr);

    // The codes of table that can be drawn, in table order.
    void fillCodes(const Code3DTable& table);
    // Whether "Snap terræn", "Snap punktsky" and "Snap til grid" can be used.
    void setTerrainLoaded(bool on) { m_terrainLoaded = on; }
    void setCloudsExist(bool on) { m_cloudsExist = on; }
    void setGridDrawn(bool on) { m_gridDrawn = on; }

    // The finish button: starts drawing while idle, else finishes the object and stops.
    void finishClicked();
    // A completion rule fired: the object is finished and drawing goes on with the same code.
    void continueDrawing();
    // "Afbryd Tegn": the object is finished and drawing ends.
    void leaveDrawing();
    // A click on grid row (from 0; -1 the header row).
    void gridClicked(int row);
    // Sorts the code rows by a column (0 code, 1 theme, 2 type).
    void sortByColumn(int column);

    // While the text field has the focus, typed letters are text, not command keys.
    bool typingText() const;

    QTableWidget* grid() const { return m_grid; }
    QLineEdit* findField() const { return m_find; }
    QPushButton* finishButton() const { return m_finish; }
    QPushButton* placeButton() const { return m_place; }
    QLabel* chooseLabel() const { return m_choose; }
    QLabel* placeLabel() const { return m_placeHint; }
    TBMSpinEdit* deltaZField() const { return m_deltaZ; }
    TBMSpinEdit* sizeField() const { return m_size; }
    TBMSpinEdit* rotationField() const { return m_rotation; }
    TBMSpinEdit* snapDistanceField() const { return m_snapDistance; }
    QCheckBox* snapGridBox() const { return m_snapGrid; }
    QCheckBox* snapCloudBox() const { return m_snapCloud; }
    QCheckBox* snapTerrainBox() const { return m_snapTerrain; }
    QToolButton* targetCoordinatesButton() const { return m_targetCoordinates; }
    QCheckBox* triangulateBox() const { return m_triangulate; }
    QLineEdit* textField() const { return m_text; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findChanged(const QString& text);
    void showChosen(bool chosen);
    void showTextControls();
    void fillGrid();
    void startCollecting();
    // A number field whose text must read as a number: a bad text is refused and the field
    // gets back the value it had; apply takes a good value.
    void guardNumber(TBMSpinEdit* field, std::function<double()> current, std::function<void(double)> apply);

    struct NumberGuard {
        TBMSpinEdit* field;
        std::function<double()> current;
    };
    std::vector<NumberGuard> m_guards;
    DrawingState& m_state;
    DrawingHost m_host;
    std::vector<DrawCodeRow> m_rows;
    bool m_terrainLoaded = false, m_cloudsExist = false, m_gridDrawn = false;
    QPushButton *m_finish = nullptr, *m_place = nullptr;
    QLabel *m_choose = nullptr, *m_placeHint = nullptr;
    QLineEdit* m_find = nullptr;
    QTableWidget* m_grid = nullptr;
    TBMSpinEdit *m_deltaZ = nullptr, *m_snapDistance = nullptr, *m_size = nullptr, *m_rotation = nullptr;
    QCheckBox *m_snapGrid = nullptr, *m_snapTerrain = nullptr, *m_snapCloud = nullptr, *m_autoPick = nullptr,
              *m_triangulate = nullptr;
    QLabel *m_textLabel = nullptr, *m_sizeLabel = nullptr, *m_rotationLabel = nullptr;
    QLineEdit* m_text = nullptr;
    QToolButton* m_targetCoordinates = nullptr;
};

} // namespace kvp::viewer3d
