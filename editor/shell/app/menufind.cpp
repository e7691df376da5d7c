/*
 * Looks menus up by their visible title and makes those it does not find. Both making functions
 * strip the marks from the wanted title before calling subMenu, which strips only the titles it
 * compares against.
 */
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

QString withoutAccelerator(QString title) {
    return title.remove(u'&');
}

QMenu* subMenu(QWidget* parent, const QString& title) {
    for (QAction* a : parent->actions())
        if (a->menu() && withoutAccelerator(a->text()) == title) return a->menu();
    return nullptr;
}

QMenu* topMenu(QMenuBar* bar, const char* title) {
    const QString t = QString::fromUtf8(title);
    if (QMenu* m = subMenu(bar, withoutAccelerator(t))) return m;
    QAction* help = nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && withoutAccelerator(a->text()) == QLatin1String("Hjælp")) help = a;
    auto* m = new QMenu(t, bar);
    // With a null action insertMenu appends the menu at the end of the bar.
    bar->insertMenu(help, m);
    return m;
}

QMenu* subMenuOrNew(QMenu* menu, const char* title) {
    const QString t = QString::fromUtf8(title);
    if (QMenu* m = subMenu(menu, withoutAccelerator(t))) return m;
    return menu->addMenu(t);
}

} // namespace kvp
