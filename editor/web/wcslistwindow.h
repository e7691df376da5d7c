#pragma once
// "WEB Coverage Server (DHM)": the user's list of coverage services, from which terrain
// heights are fetched. A click makes a service the current and only active one; the list's
// commands work on the suite's coverage service table, the downloads are the main window's,
// handed in as callbacks. The window owns the setting "Log" (off at each start).
#include <QWidget>

#include <functional>

class QCheckBox;
class QDialog;
class QListWidget;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace kvp {
struct WCS_Type;
}

namespace kvp::web {

class TWCSListF : public QWidget {
  public:
    explicit TWCSListF(QWidget* owner = nullptr);

    void UpdateListBox();
    int selectedRow() const;
    void selectRow(int row);

    bool logCalls() const;

    // The main window's commands.
    std::function<void()> onUpdate, onAreaUpdate;
    // The capabilities document of a service in the text window.
    std::function<void(const WCS_Type& svc)> onCapabilities;
    // Shows the editor modally: true on OK. Tests answer in its place.
    std::function<bool(QDialog&)> runEditor;

    // A new entry "Ny WCS", inactive.
    void Ny1Click();
    // Row becomes the current and only active service.
    void activate(int row);
    void Ret21Click();
    void kopir1Click();
    void Slet1Click();
    void moveSelected(int step);
    void Hentliste1Click();
    void Gemliste1Click();

    QMenuBar* menu;
    QListWidget* CListBox1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    QCheckBox* CheckBox1; // "Log"
    QPushButton* Button1;             // "&Luk"

  private:
    bool filling_ = false;
};

} // namespace kvp::web
