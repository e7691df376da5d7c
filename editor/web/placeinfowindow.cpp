#include "editor/web/placeinfowindow.h"

#include "common/data/projectfolder.h"
#include "editor/web/core/httpget.h"
#include "editor/web/core/jsonvalues.h"
#include "editor/web/core/webqueries.h"
#include "editor/web/core/webrequests.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp::web {

TrestF::TrestF(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Stedbestemt Information"));
    setMinimumSize(420, 300);
    auto* layout = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    for (const char* tab : {"Aktuelt Vejr", "Udsigt", "DMI ", "YR"}) RzPageControl1->addTab(new QWidget, QString::fromUtf8(tab));
    RzPageControl1->setMaximumHeight(RzPageControl1->tabBar()->sizeHint().height() + 4);
    layout->addWidget(RzPageControl1);
    auto* top = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("&Udpeg"), this);
    DateTimePicker1 = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yy-MM-dd HH:mm"));
    top->addWidget(Button2);
    top->addWidget(DateTimePicker1);
    top->addStretch(1);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBox1->addItems({"mean_temp", "max_temp_w_date", "min_temp", "mean_wind_speed", "max_wind_speed_10min",
                        "mean_wind_dir", "mean_pressure", "bright_sunshine", "acc_precip"});
    ListBox1->setMaximumWidth(170);
    ValueListEditor1 = new QTableWidget(0, 2, this);
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Navn"), QStringLiteral("Værdi")});
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    middle->addWidget(ListBox1);
    middle->addWidget(ValueListEditor1, 1);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Luk"), this);
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    layout->addLayout(bottom);
    ListBox1->hide(); // the parameters belong to the climate tab
    connect(RzPageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        clearRows();
        ListBox1->setVisible(tab == 2);
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (onPick) onPick(activeTab());
    });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

int TrestF::activeTab() const { return RzPageControl1->currentIndex() + 1; }

QDate TrestF::chosenDate() const { return DateTimePicker1->date(); }

void TrestF::clearRows() { ValueListEditor1->setRowCount(0); }

void TrestF::addRow(const QString& name, const QString& value) {
    const int r = ValueListEditor1->rowCount();
    ValueListEditor1->insertRow(r);
    ValueListEditor1->setItem(r, 0, new QTableWidgetItem(name));
    ValueListEditor1->setItem(r, 1, new QTableWidgetItem(value));
}

QList<QPair<QString, QString>> TrestF::rows() const {
    QList<QPair<QString, QString>> out;
    for (int r = 0; r < ValueListEditor1->rowCount(); ++r)
        out.append({ValueListEditor1->item(r, 0)->text(), ValueListEditor1->item(r, 1)->text()});
    return out;
}

void TrestF::ask(const QString& url, const QStringList& secrets, std::function<void(const QByteArray&)> read) {
    clearRows();
    const QString shown = MaskSecrets(url, secrets);
    addRow(QStringLiteral("Url1"), shown);
    delete run_; // a newer question replaces the one under way
    run_ = HttpGetThen(
        this, {url, QString(), QString(), QString(), false, QStringLiteral("application/json")},
        [this, read = std::move(read)](const HttpResult& r) {
            run_ = nullptr;
            if (r.ok) read(r.body);
            else addRow(QStringLiteral("Fejl"), r.error);
        },
        [secrets](const QString& line) { LogWrite(MaskSecrets(line, secrets)); });
}

void TrestF::getWAPIData(const QString& location, const QString& dataType) {
    if (settings.weatherApiBase.isEmpty()) return addRow(QStringLiteral("Fejl"), QStringLiteral("Adresse mangler"));
    ask(WeatherApiUrl(settings.weatherApiBase, settings.weatherApiKey, location), {settings.weatherApiKey},
        [this, dataType](const QByteArray& body) {
            for (const Row& r : WeatherApiRows(ReadJsonValues(body), dataType)) addRow(r.first, r.second);
        });
}

void TrestF::getDMIData(const QString& cellId, const QDate& date) {
    LogWrite(QStringLiteral("getDMIData ") + QString::number(date.year()));
    if (settings.climateBase.isEmpty()) return addRow(QStringLiteral("Fejl"), QStringLiteral("Adresse mangler"));
    QStringList selected;
    for (const QListWidgetItem* i : ListBox1->selectedItems()) selected << i->text();
    const QString url = ClimateUrl(settings.climateBase, settings.climateKey, cellId, date);
    LogWrite(QStringLiteral("getDMIData ") + MaskSecrets(url, {settings.climateKey}));
    ask(url, {settings.climateKey}, [this, selected](const QByteArray& body) {
        for (const Row& r : ClimateRows(ReadJsonValues(body), selected)) addRow(r.first, r.second);
    });
}

void TrestF::getYRData(double latitude, double longitude) {
    if (settings.forecastBase.isEmpty()) return addRow(QStringLiteral("Fejl"), QStringLiteral("Adresse mangler"));
    const QString url = ForecastUrl(settings.forecastBase, latitude, longitude);
    LogWrite(QStringLiteral("getYRData ") + url);
    ask(url, {}, [this](const QByteArray& body) {
        for (const Row& r : ForecastRows(ReadJsonValues(body))) addRow(r.first, r.second);
    });
}

} // namespace kvp::web
