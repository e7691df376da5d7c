#pragma once
// "Vis": the points of the selection or of one picked object in a tree, one bold node per
// point with six lines of its data (code, both plane coordinates, height, origin, group).
// Focusing a node marks its point on the map (the parent's point for a line of data). A tool
// window that stays on top; it keeps its placement under Software\Kvp\winstate\mav\visobj.
#include "editor/procedures/objecttree.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvp {

inline const QString objectTreePlacement = QStringLiteral("mav\\visobj");

class TVisObjF : public QWidget {
    Q_OBJECT
  public:
    explicit TVisObjF(QWidget* parent = nullptr);

    // The tree replaced by this content ("Antal punkter: <n>" below it).
    void setTree(const ObjectTree& tree);
    // The content mode of the last showing (511 or 948).
    int mode = 0;

    // The marker on the map at a map position (internal axes) with a hint, and hidden.
    std::function<void(double x, double y, const QString& hint)> markPoint;
    std::function<void()> hideMarker;
    // "&Luk" before the window closes (the main window's status panel).
    std::function<void()> onClose;

    QTreeWidget* VirtualStringTree1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* closeButton = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void focusChanged(QTreeWidgetItem* current);
};

} // namespace kvp
