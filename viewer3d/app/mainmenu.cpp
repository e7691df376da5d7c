// The main menu of the tool panel's "&Menu" button. Entries whose commands the viewer does
// not have yet stay disabled.
#include "viewer3d/app/mainwindow.h"

#include "common/dialogs/aboutbox.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace kvp::viewer3d {

// Fills the menu through one helper that adds an entry, disabled unless told otherwise, and
// returns its action for connecting. The menu hangs on a tool button that the constructor later
// puts in the side panel, so this has to run before the panel is laid out.
void TfrmMain::buildMenu() {
    m_menu = new QMenu(this);
    auto entry = [this](const char* caption, bool enabled = false) {
        QAction* a = m_menu->addAction(QString::fromUtf8(caption));
        a->setEnabled(enabled);
        return a;
    };
    // The about window, not modal, made once.
    connect(entry("&Info", true), &QAction::triggered, this, [this] {
        if (!m_about) {
            m_about = new TAboutBox(nullptr, suite(), this);
            m_about->setModal(false);
        }
        m_about->show();
        m_about->raise();
    });
    connect(entry("I&ndstillinger", true), &QAction::triggered, this, &TfrmMain::openSettings);
    m_menu->addSeparator();
    entry("&Vis alle objekter");
    m_menu->addSeparator();
    connect(entry("&Gem", true), &QAction::triggered, this, &TfrmMain::saveData);
    // The terrain saves are enabled once a terrain is loaded.
    connect(entry("Gem &DHM"), &QAction::triggered, this, &TfrmMain::saveTerrain);
    // enableTerrainControls finds this entry and the one above by comparing the full caption,
    // ampersand included. A caption changed here must be changed there too, or the entry stays
    // disabled after a terrain is loaded.
    connect(entry("Gem DHM (&fokus-omr.)"), &QAction::triggered, this, &TfrmMain::saveTerrainFocus);
    entry("Gem &Billede (Skærm)");
    entry("Gem Billede (&2D)");
    connect(entry("Gem &3D Scene", true), &QAction::triggered, this, &TfrmMain::saveSetup);
    m_menu->addSeparator();
    entry("I&ndlæs data");
    m_menu->addSeparator();
    entry("3D &Kodetabel");
    entry("&Sluk/Tænd");
    entry("S&ymbologi");
    m_menu->addSeparator();
    connect(entry("&Tegn", true), &QAction::triggered, this, &TfrmMain::showDrawingWindow); // draw40: drawing
    entry("Redigér D&HM");
    m_menu->addSeparator();
    QAction* quit = entry("&Afslut", true);
    // Quitting goes through close(), so closeEvent still asks about unsaved changes.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    m_menuButton = new QToolButton(this);
    m_menuButton->setText(QStringLiteral("&Menu"));
    m_menuButton->setToolTip(QStringLiteral("Menu"));
    // With this mode only the arrow opens the menu; a click on the button itself emits clicked,
    // which opens the settings below.
    m_menuButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_menuButton->setMenu(m_menu);
    connect(m_menuButton, &QToolButton::clicked, this, &TfrmMain::openSettings);
}

} // namespace kvp::viewer3d
