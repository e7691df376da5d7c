#pragma once
// A floating tool window of the map editor: a tool-window border with only the close box, on
// top of the main window, one tool bar of picture buttons that start the main window's
// commands. It sizes itself by its width rule, takes its stored position back when it is
// made (the size is not kept), and is kept on the desktop each time it is shown. The eleven
// windows differ only in their numbers (menulayout.h) and buttons (floatingrules.h); the
// sketch window adds its own controls.
#include "platform/registry.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QHBoxLayout;
class QToolButton;

namespace kvp {

// The main window's command of a name (floatingrules.h's button table); an empty function
// for a command that is not there, whose button then stays disabled.
using ToolCommandLookup = std::function<std::function<void()>(const QString& command)>;

class ToolWindow : public QWidget {
    Q_OBJECT
  public:
    // Window number (menulayout.h) with its caption and buttons; owner is the main window.
    ToolWindow(int number, QWidget* owner);

    int number() const { return m_number; }
    // Connects each button to its command; buttons without one are disabled.
    virtual void connectCommands(const ToolCommandLookup& lookup);
    // The button whose hint is hint; null when there is none.
    QToolButton* button(const QString& hint) const;
    std::vector<QToolButton*> buttons() const { return m_buttons; }

    // Sizes the window by its width rule from its buttons (controlsWidth: the summed widths
    // of the sketch window's controls).
    void sizeToButtons(int controlsWidth = 0);
    // The stored position (Left, Top of the frame under the window's subkey of the editor's
    // window placements), when there is one; taken when the window is next shown.
    void restorePosition(platform::Registry& registry = platform::Registry::user());
    void savePosition(platform::Registry& registry = platform::Registry::user()) const;
    // The window's subkey of the editor's window placements.
    QString positionKey() const;

    // The window's tool bar: its buttons side by side, no gaps, filling the window.
    QWidget* ToolBar1;
    // The WMS button's drop-down ("WEB" window): rebuilt from these each time it opens.
    std::function<QStringList()> wmsServiceNames;
    std::function<void(int index)> WMSUpdateOne; // null: the items stay disabled
    QMenu* wmsMenu = nullptr;
    void rebuildWmsMenu();

  signals:
    // The window became visible / was hidden or closed (the main menu's check mark).
    void shownChanged(bool shown);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A picture button (textCaption: a text button with that caption) for command.
    QToolButton* addButton(const QString& hint, const QString& command, const QString& textCaption = QString());

    // Adds a control to the tool bar after the buttons there are.
    void addToToolBar(QWidget* control);

  private:
    int m_number;
    int m_picture = 24; // picture size of the buttons
    std::optional<QPoint> m_storedPosition;
    QHBoxLayout* m_row = nullptr;
    std::vector<QToolButton*> m_buttons;
};

// Moves a floating window (its owner the main window) back onto the desktop by the tool
// windows' rule (keepToolWindowOnScreen), on the screens as they are now.
void keepOnDesktop(QWidget& window);

// A lettered picture for a button whose hint is hint (size pixels square).
QIcon toolButtonIcon(const QString& hint, int size);

} // namespace kvp
