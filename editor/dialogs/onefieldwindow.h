#pragma once
// The common frame of the editor's one-field windows (active height, symbol rotation): a
// tool-window border on top of the main window, one field that changes its setting as it is
// typed in, a one-pixel field that only takes the focus, and picture buttons. In the field a
// typed comma becomes a point, Enter gives the focus back to the main window, and leaving it
// (mouse or focus) shows the setting again as it stands. While the field has the focus the
// main window frees Ctrl+C and Ctrl+V for it (onFieldFocus).
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace kvp {

class OneFieldWindow : public QWidget {
  public:
    OneFieldWindow(const QString& caption, const QString& fieldHint, QWidget* owner);

    QLineEdit* Edit1;
    QLineEdit* focusField; // one pixel; takes the focus only
    // The field got (true) or lost (false) the focus.
    std::function<void(bool fieldFocused)> onFieldFocus;

    // The setting into the field (no change of the setting follows from it).
    void showSetting();

  protected:
    // A picture button with hint; placed after the field.
    QToolButton* addButton(const QString& hint);
    // Sizes the window: client width = field + buttons + 10 (on the window), client height
    // = field height + 5; large: the larger field and buttons of a dense screen.
    void layOut(bool large);
    // The setting as the field shows it.
    virtual QString settingText() const = 0;
    // The field's text changed by the user: take it as the setting (or refuse it).
    virtual void takeText(const QString& text) = 0;
    // Puts text into the field without taking it as the setting.
    void setFieldQuietly(const QString& text);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool m_quiet = false;
    QList<QToolButton*> m_buttons;
};

} // namespace kvp
