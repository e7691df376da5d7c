/*
 * Puts a two-entry context menu on a file list's inner widget and hands each entry the callback
 * supplied by the form.
 */
#include "shell/forms/filelistpopup.h"

#include "shell/moduleform.h"

#include <QAction>
#include <QListWidget>

namespace kvp::shell {

void AddFileListPopup(TFileListField* list, std::function<void()> remove, std::function<void()> edit) {
    list->List->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* removeAction = new QAction(QStringLiteral("Fjern"), list->List);
    auto* editAction = new QAction(QStringLiteral("Rediger"), list->List);
    // With list as the context object, both connections end when the field is destroyed.
    QObject::connect(removeAction, &QAction::triggered, list, std::move(remove));
    QObject::connect(editAction, &QAction::triggered, list, std::move(edit));
    list->List->addAction(removeAction);
    list->List->addAction(editAction);
}

} // namespace kvp::shell
