#pragma once
// "Stedbestemt Information": weather and climate answers about a place of the map, as
// name/value rows (the first, "Url1", the address asked, its key masked). The tab chooses the
// kind of answer; "&Udpeg" hands the pick to the main window, which calls the query of the tab
// with the clicked place. The questions run without blocking the window.
#include "editor/web/core/webquerysettings.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QDateTimeEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace kvp::web {

class HttpRun;

class TrestF : public QWidget {
  public:
    explicit TrestF(QWidget* owner = nullptr);

    // The addresses and keys the questions use.
    WebQuerySettings settings;

    // 1 "Aktuelt Vejr", 2 "Udsigt", 3 "DMI ", 4 "YR": the pick's sub-state.
    int activeTab() const;
    QDate chosenDate() const;

    void getWAPIData(const QString& location, const QString& dataType);
    void getDMIData(const QString& cellId, const QDate& date);
    void getYRData(double latitude, double longitude);
    HttpRun* running() const { return run_; }

    // The rows shown, "Url1" first.
    QList<QPair<QString, QString>> rows() const;

    // "&Udpeg": the main window starts the pick with the active tab.
    std::function<void(int subState)> onPick;

    QPushButton *Button2, *Button1; // "&Udpeg", "&Luk"
    QDateTimeEdit* DateTimePicker1;
    QListWidget* ListBox1;
    QTabWidget* RzPageControl1;
    QTableWidget* ValueListEditor1;

  private:
    void clearRows();
    void addRow(const QString& name, const QString& value);
    void ask(const QString& url, const QStringList& secrets, std::function<void(const QByteArray&)> read);
    HttpRun* run_ = nullptr;
};

} // namespace kvp::web
