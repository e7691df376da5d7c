#pragma once
// Finding the main window's menus by their titles (accelerators ignored), so that each
// command group can put its entries into a menu another group made, or make it.
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace kvp {

// The title without its accelerator marks.
QString withoutAccelerator(QString title);
// The submenu of parent (a menu or the menu bar) titled title; null when there is none.
QMenu* subMenu(QWidget* parent, const QString& title);
// The menu bar's menu titled title, made before the help menu when there is none yet.
QMenu* topMenu(QMenuBar* bar, const char* title);
// The submenu of menu titled title, added at its end when there is none yet.
QMenu* subMenuOrNew(QMenu* menu, const char* title);

} // namespace kvp
