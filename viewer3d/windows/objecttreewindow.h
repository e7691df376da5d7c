#pragma once
// The tool window "Alle objekter": every scene object by kind, each entry with its state. An
// entry chosen can be pointed out, made the picked object, retexted, deleted and restored; the
// scene can be saved. It works on the scene model through its host.
#include "viewer3d/core/objecttree.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvp::viewer3d {

struct ObjectTreeHost {
    std::function<SceneModel&()> model;
    std::function<void(ObjectRef)> reshow;     // after the object's data changed
    std::function<void(ObjectRef)> pick;       // "&Vælg": the main window's picked object
    std::function<void(ObjectRef)> zoomTo;     // "&Zoom til": the target to the object
    std::function<void(ObjectRef)> edit;       // "Redigér": the object's values
    std::function<void()> markChanged;         // the scene has changes to save
    std::function<bool(const QString&, bool)> save; // the scene as a catalogue, hidden objects too
};

class TVisAlleObjF : public QWidget {
    Q_OBJECT

public:
    explicit TVisAlleObjF(ObjectTreeHost host, QWidget* parent = nullptr);

    // Builds the tree again from the model, collapsed.
    void fillObjectTree();
    // Chooses the entry of ref (as a click on it does); false when it is not listed.
    bool chooseEntry(ObjectRef ref);
    ObjectRef chosen() const { return m_chosen; }
    // After a pick in the view: the tree collapsed, the object's kind opened and its entry chosen.
    void selectFromPick(ObjectRef ref);

    void pickChosen();
    void deleteChosen();
    void restoreChosen();
    void changeChosenText();
    void saveScene();

    QTreeWidget* tree() const { return m_tree; }
    QMenu* entryMenu() const { return m_menu; }
    QAction* menuAction(const QString& text) const;
    QCheckBox* zoomBox() const { return m_zoom; }
    QCheckBox* selectBox() const { return m_select; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void entryClicked(QTreeWidgetItem* item);

    ObjectTreeHost m_host;
    QTreeWidget* m_tree = nullptr;
    QCheckBox* m_zoom = nullptr;
    QCheckBox* m_select = nullptr;
    QMenu* m_menu = nullptr;
    QAction *m_pick = nullptr, *m_edit = nullptr, *m_text = nullptr, *m_delete = nullptr, *m_restore = nullptr;
    ObjectRef m_chosen;
};

// The state icons' colours: shown, hidden, deleted.
QColor ObjectStateColour(ObjectState state);

} // namespace kvp::viewer3d
