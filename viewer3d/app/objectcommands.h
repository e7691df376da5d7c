#pragma once
// The commands on the picked object and the 3D symbols of the main window: the "Objekter"
// page's groups "Valgt objekt", "3D-symboler" and "Flyt data i højde", the object context menu,
// and the placement, text and move windows they open (made once, at start-up). Each command
// changes the scene model, shows the changed objects again and sets the change flag.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/core/objectops.h"
#include "viewer3d/core/scenemodel.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QMenu;
class QPoint;
class QPushButton;

namespace osg {
class MatrixTransform;
}

namespace kvp::viewer3d {

class TeditTextF;
class TmoveObjectF;
class TplaceringF;

class ObjectCommands : public QObject {
    Q_OBJECT

public:
    explicit ObjectCommands(TfrmMain& main);

    // "Slet", "Kopier", "Flyt", "Flyt data i højde" with value v, and "Gendan" of a deleted object.
    void deletePicked();
    void copyPicked();
    void movePicked();
    void raiseData(double v);
    void restore(ObjectRef ref);
    // "Placér": a model file chosen, then the placement window for it.
    void placeSymbol();
    // Opens the placement window on a model file directly (the chooser's answer).
    bool placeSymbolFile(const QString& file);
    // "Redigér" of "3D-symboler": the placement window for a picked symbol or placed copy, the
    // text window for a picked 3D text.
    void editSymbol();
    // "Redigér" of "Valgt objekt": the object window on the picked object (symbols have their own).
    void editPicked();
    // "Afbryd Tegn" of the drawing, placed before the menu's last entry.
    void addStopDrawing(QAction* stop);
    // Pops the context menu up at a screen point; false while there is none to show.
    bool showContextMenu(const QPoint& global);

    // The context menu of a picked object; null while the scene view has none (no pick, or
    // after a delete or the start of a move until the next pick).
    QMenu* contextMenu() const;
    TplaceringF* symbolWindow() const { return m_symbolWindow; }
    TeditTextF* textWindow() const { return m_textWindow; }
    TmoveObjectF* moveWindow() const { return m_moveWindow; }
    QPushButton* placeButton() const { return m_place; }
    QPushButton* editSymbolButton() const { return m_editSymbol; }
    QCheckBox* moveFlagBox() const { return m_moveFlag; }
    // The last point number given to a symbol or copy made here.
    QString lastPnr = QStringLiteral("0");

private:
    void buildPage();
    void pickChanged();
    bool takeClick(const TfrmMain::SceneClick& click);
    void moveEdited(double first, double second, double height);
    void endMove(bool keep);
    void symbolPositionEdited(double first, double second, double height);
    void symbolShapeEdited();
    void endSymbol(bool keep);
    void textOffsetEdited(int axis, double value);
    void textShapeEdited();
    void endText(bool keep);
    void reshow(const std::vector<ObjectRef>& refs);
    WorldPosition worldOf(const SceneNode& n) const;
    std::optional<ScenePosition> sceneOf(double first, double second, double height) const;

    TfrmMain& m_main;
    QMenu* m_menu = nullptr;
    QAction* m_cancelMenu = nullptr; // "Afbryd": the focus back to the scene view
    bool m_menuShown = false;
    TplaceringF* m_symbolWindow = nullptr;
    TeditTextF* m_textWindow = nullptr;
    TmoveObjectF* m_moveWindow = nullptr;
    QPushButton* m_place = nullptr;
    QPushButton* m_editSymbol = nullptr;
    QCheckBox* m_moveFlag = nullptr;
    QDoubleSpinBox* m_raiseValue = nullptr;

    ObjectMove m_move;
    // The symbol in the placement window: its live node, file and place; the object edited
    // (modes 1 and 2).
    osg::MatrixTransform* m_preview = nullptr;
    QString m_symbolFile;
    ScenePosition m_symbolAt;
    float m_symbolScale = 0.1f;
    ObjectRef m_symbolRef;
    // The 3D text in the text window, and the object and code-table row as they were.
    ObjectRef m_textRef;
    std::optional<SceneObject> m_textBefore;
    std::optional<table_data_3d> m_rowBefore;
};

} // namespace kvp::viewer3d
