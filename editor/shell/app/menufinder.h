#pragma once
// Finding the main window's menus by title, so that each menu group adds its entries to the
// menus it shares with others whichever group builds first.
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace kvp {

// The title without its "&" accelerators.
QString withoutAccelerator(QString title);
// The submenu of parent titled title (accelerators ignored); null when there is none.
QMenu* subMenu(QWidget* parent, const QString& title);
// The menu bar's menu titled title, made before the help menu when there is none yet.
QMenu* topMenu(QMenuBar* bar, const char* title);

} // namespace kvp
