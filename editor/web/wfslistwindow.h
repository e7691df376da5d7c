#pragma once
// "Web Feature Service (WFS)": the user's list of feature services. One checkable row per
// service (the check mark is its Aktiv: the WFS update fetches it), the current service
// selected; the list's commands work on the suite's feature service table, the downloads are
// the main window's, handed in as callbacks. The window owns the settings "Log" and "Slet før
// opdatatering" (off at each start).
#include <QWidget>

#include <functional>

class QCheckBox;
class QDialog;
class QListWidget;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace kvp {
struct WFS_Type;
}

namespace kvp::web {

class TWFSListF : public QWidget {
  public:
    explicit TWFSListF(QWidget* owner = nullptr);

    void UpdateListBox();
    int selectedRow() const;
    void selectRow(int row);

    bool logCalls() const;
    bool deleteBeforeUpdate() const;

    // The main window's commands.
    std::function<void()> onUpdate, onAreaUpdate;
    // Capabilities and DescribeFeatureType in the text window.
    std::function<void(const QString& caption, const QString& url, const WFS_Type& svc)> onShowRequest;
    // The object codes "Kode" offers.
    std::function<QStringList()> objectCodes;
    // Shows the editor modally: true on OK. Tests answer in its place.
    std::function<bool(QDialog&)> runEditor;

    // A new entry "Ny WFS", inactive; from the third on a copy of the entry before it.
    void Ny1Click();
    void Ret21Click();
    void kopir1Click();
    void Slet1Click();
    void moveSelected(int step);
    void Hentliste1Click();
    void Gemliste1Click();

    QMenuBar* menu;
    QListWidget* CListBox1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    QCheckBox *CheckBox1, *CheckBox3; // "Log", "Slet før opdatatering"
    QPushButton* Button1;             // "&Luk"

  private:
    bool filling_ = false;
};

} // namespace kvp::web
