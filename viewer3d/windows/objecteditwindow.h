#pragma once
// The tool window "Redigér objekt": one object's values (world coordinates of its nodes, text,
// size, angle) as a tree of editable leaves, applied to the object with "&Anvend".
#include "viewer3d/core/objecttree.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvp::viewer3d {

struct ObjectEditHost {
    std::function<SceneModel&()> model;
    std::function<SceneFrame()> frame;
    std::function<QString()> axisOrder;
    std::function<void(ObjectRef)> reshow;
    std::function<void()> markChanged;
    std::function<void()> closed; // "&Luk" or the window closed
};

class TVisObjF : public QWidget {
    Q_OBJECT

public:
    explicit TVisObjF(ObjectEditHost host, QWidget* parent = nullptr);

    // Fills the tree with the object's values.
    void showObject(ObjectRef ref);
    // "&Anvend": false (the object unchanged, the value reported) when a value is no number.
    bool apply();

    QTreeWidget* tree() const { return m_tree; }
    QPushButton* applyButton() const { return m_apply; }
    // The value leaves in order.
    QList<QTreeWidgetItem*> leaves() const { return m_leaves; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ObjectEditHost m_host;
    ObjectRef m_ref;
    std::vector<ObjectValue> m_values;
    QList<QTreeWidgetItem*> m_leaves;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_apply = nullptr;
};

} // namespace kvp::viewer3d
