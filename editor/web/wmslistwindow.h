#pragma once
// "WEB Map Server (WMS)": the user's list of map services. One checkable row per service (the
// check mark is the service's Aktiv), the current service selected; the list's own commands
// (new, copy, delete, moves, deselect all, read and save the list) work on the suite's map
// service table, the map commands are the main window's, handed in as callbacks.
#include <QWidget>

#include <functional>

class QAction;
class QDialog;
class QCheckBox;
class QListWidget;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace kvp {
struct WMS_Type;
}

namespace kvp::web {

class TWMSListF : public QWidget {
  public:
    explicit TWMSListF(QWidget* owner = nullptr);

    // Refills the rows from the table and selects the current service.
    void UpdateListBox();
    int selectedRow() const;
    void selectRow(int row);

    // The main window's commands.
    std::function<void()> onUpdate, onFeatureInfo, onCapabilities;
    // A service's check mark was cleared: its pictures leave the drawing.
    std::function<void(const WMS_Type&)> onDeactivated;
    // "Tilpas": the view fitted to the service's box, and its map fetched.
    std::function<void(const WMS_Type&)> onFit;
    // The area downloads of the selected service (the current index is set first).
    std::function<void()> onAreaUpdate, onSelectedAreasUpdate;
    // The editor's "Egenskaber".
    std::function<void(const WMS_Type&)> onEditorCapabilities;
    // Shows the editor modally: true on OK. Tests answer in its place.
    std::function<bool(QDialog&)> runEditor;

    // "&Redigér" (also a double click): the editor on the selected service.
    void Ret21Click();
    // "&Tilpas": the selected service's box for its reference system, then onFit.
    void ilpas1Click();

    void Ny1Click();
    void kopir1Click();
    void Slet1Click();
    void Fravlgalle1Click();
    void moveSelected(int step);
    void Hentliste1Click();
    void Gemliste1Click();

    QMenuBar* menu;
    QListWidget* CListBox1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton6;
    QToolButton *SpeedButton4, *SpeedButton5; // area and selected-areas downloads
    QCheckBox *CheckBox1, *CheckBox2; // "Log", "Auto opdatering"
    QPushButton* Button1;             // "&Luk"

  private:
    void rowChecked(int row, bool checked);
    bool filling_ = false;
};

} // namespace kvp::web
