// TKVPmain: the menus and tool bar built from the menu table, their enabling, and the
// Special menu.
#include "shell/kvpmain.h"

#include "common/data/projectfolder.h"
#include "common/dialogs/recentfiles.h"
#include "shell/core/dispatch.h"
#include "shell/core/shellregistry.h"
#include "shell/core/shellstate.h"
#include "shell/core/extramenu.h"
#include "shell/fileediting.h"
#include "shell/formregistry.h"
#include "shell/shellicons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace kvp::shell {

QAction* TKVPmain::makeAction(const MenuEntry& entry, QObject* owner) {
    auto* a = new QAction(entry.caption, owner);
    a->setObjectName(entry.name);
    if (!entry.hint.isEmpty()) {
        a->setToolTip(entry.hint);
        a->setStatusTip(entry.hint);
    }
    if (!entry.shortcut.isEmpty()) a->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
    a->setVisible(entry.visible);
    m_entries.insert(a, entry);
    connect(a, &QAction::triggered, this, [this, a] {
        if (const MenuEntry* e = entryOf(a)) runEntry(*e);
    });
    return a;
}

void TKVPmain::addEntries(QMenu* parent, const QList<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
        if (e.separator) {
            parent->addSeparator();
        } else if (!e.children.isEmpty()) {
            QMenu* sub = parent->addMenu(e.caption);
            sub->setObjectName(e.name);
            sub->menuAction()->setObjectName(e.name);
            sub->menuAction()->setVisible(e.visible);
            m_menus.insert(e.name, sub);
            m_entries.insert(sub->menuAction(), e);
            addEntries(sub, e.children);
        } else {
            QAction* a = makeAction(e, parent);
            parent->addAction(a);
            m_actions.insert(e.name, a);
        }
    }
}

void TKVPmain::buildMenus() {
    for (const MenuEntry& top : MainMenuEntries()) {
        QMenu* m = menuBar()->addMenu(top.caption);
        m->setObjectName(top.name);
        m->menuAction()->setObjectName(top.name);
        m->menuAction()->setVisible(top.visible);
        m_menus.insert(top.name, m);
        addEntries(m, top.children);
    }
    SpecialMenu = m_menus.value(QStringLiteral("Special"));

    // The recent projects follow the File menu's own entries.
    RecentFileList1 = new TRecentFileList2(this);
    RecentFileList1->setFileMenu(m_menus.value(QStringLiteral("Filer")));
    RecentFileList1->setIniFileName(KvpRegistryKey());
    RecentFileList1->setMaxRecFiles(8);
    RecentFileList1->setRegistry(&registry());
    RecentFileList1->CreateFileList();
    connect(RecentFileList1, &TRecentFileList2::OnClick, this,
            [this](QAction*, const QString& folder) { RecentFileList1Click(folder); });
}

void TKVPmain::buildToolBar() {
    const bool large = screen() && screen()->logicalDotsPerInch() > 1.5 * 96;
    const int iconSize = large ? 48 : 32;
    ToolBar1 = addToolBar(QStringLiteral("Værktøjer"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(iconSize, iconSize));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const MenuEntry& e : ToolBarEntries()) {
        if (e.separator) {
            ToolBar1->addSeparator();
            continue;
        }
        QAction* a = makeAction(e, ToolBar1);
        a->setIcon(ToolIcon(e.name, iconSize));
        a->setText(e.hint);
        ToolBar1->addAction(a);
        m_actions.insert(e.name, a);
        if (large)
            if (QWidget* w = ToolBar1->widgetForAction(a)) w->setFixedSize(56, 56);
    }
}

QAction* TKVPmain::action(const QString& name) const {
    if (QAction* a = m_actions.value(name)) return a;
    if (QMenu* m = m_menus.value(name)) return m->menuAction();
    return nullptr;
}

QMenu* TKVPmain::menu(const QString& name) const {
    return m_menus.value(name);
}

const MenuEntry* TKVPmain::entryOf(const QAction* a) const {
    const auto it = m_entries.constFind(a);
    return it == m_entries.constEnd() ? nullptr : &*it;
}

Availability TKVPmain::availability() const {
    Availability av;
    av.formBuilt = [](const QString& form) { return ShellFormBuilt(form); };
    av.programInstalled = [](const QString& program) {
        return !FindInstalledProgram(program, suite()).isEmpty();
    };
    av.editorAvailable = EditorAvailable(suite());
    return av;
}

void TKVPmain::enableMenus(bool enabled) {
    m_projectShown = enabled;
    const Availability av = availability();
    const int format = shellState().stdSurveyFmt;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        auto* a = const_cast<QAction*>(it.key());
        const MenuEntry& e = it.value();
        if (!e.children.isEmpty())
            a->setEnabled(enabled || e.alwaysEnabled); // a submenu stays open to look into
        else
            a->setEnabled(EntryEnabled(e, enabled, av, format));
    }
    for (QAction* a : m_specialActions)
        a->setEnabled(enabled);
}

void TKVPmain::rebuildSpecialMenu() {
    for (QAction* a : m_specialActions) {
        SpecialMenu->removeAction(a);
        delete a;
    }
    m_specialActions.clear();
    for (const SpecialItem& item : SpecialMenuItems(suite().supMenu)) {
        auto* a = new QAction(item.caption, SpecialMenu);
        a->setToolTip(item.program);
        a->setStatusTip(item.program);
        const QString program = item.program;
        connect(a, &QAction::triggered, this, [this, program] { SpecialHandler(program); });
        SpecialMenu->addAction(a);
        m_specialActions.append(a);
    }
}

void TKVPmain::showFunctionMenu(bool windowsModules) {
    shellState().windowsModules = windowsModules;
    m_menus.value(QStringLiteral("FunktionerWindows"))->menuAction()->setVisible(windowsModules);
    m_menus.value(QStringLiteral("FunktionerClassic"))->menuAction()->setVisible(!windowsModules);
}

} // namespace kvp::shell
