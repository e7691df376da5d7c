#include "editor/web/servicechoosers.h"

#include "common/data/filekinds.h"
#include "editor/web/core/httpget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace kvp::web {

namespace {

constexpr Qt::WindowFlags chooserFlags = Qt::Tool | Qt::WindowStaysOnTopHint;

QPushButton* Button(QWidget* parent, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(hint);
    return b;
}

void OkCancel(QDialog* d, QVBoxLayout* layout, QPushButton** ok = nullptr, QPushButton** cancel = nullptr) {
    auto* row = new QHBoxLayout;
    auto* o = new QPushButton(QStringLiteral("&OK"), d);
    auto* c = new QPushButton(QStringLiteral("&Afbryd"), d);
    o->setDefault(true);
    QObject::connect(o, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(c, &QPushButton::clicked, d, &QDialog::reject);
    row->addStretch(1);
    row->addWidget(o);
    row->addWidget(c);
    layout->addLayout(row);
    if (ok) *ok = o;
    if (cancel) *cancel = c;
}

} // namespace

TWMSSelFeaF::TWMSSelFeaF(const std::vector<ChoiceRow>& rows, const Capabilities* capabilities, QWidget* owner)
    : QDialog(owner, chooserFlags), capabilities_(capabilities) {
    setWindowTitle(QStringLiteral("Vælg Temaer"));
    setMinimumSize(350, 150);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    Button1 = Button(this, QStringLiteral("<+>"), QStringLiteral("Vælg alle"));
    Button3 = Button(this, QStringLiteral("<->"), QStringLiteral("Fravælg alle"));
    Button5 = Button(this, QStringLiteral("<i>"), QStringLiteral("Signatur"));
    Button4 = Button(this, QStringLiteral("Sortér"), QStringLiteral("Sortér"));
    Button6 = Button(this, QStringLiteral("Gem liste"), QStringLiteral("Gem liste"));
    for (QPushButton* b : {Button1, Button3, Button5, Button4, Button6}) tools->addWidget(b);
    tools->addStretch(1);
    layout->addLayout(tools);
    Button5->setEnabled(false);
    Button5->setVisible(capabilities_ != nullptr);
    CheckListBox1 = new QListWidget(this);
    for (const ChoiceRow& r : rows) {
        auto* item = new QListWidgetItem(r.text, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(r.ticked ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(CheckListBox1, 1);
    OkCancel(this, layout, &OKButton, &Button2);
    connect(Button1, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(Button3, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(Button4, &QPushButton::clicked, this, &TWMSSelFeaF::sortRows);
    connect(Button5, &QPushButton::clicked, this, &TWMSSelFeaF::chooseStyle);
    connect(Button6, &QPushButton::clicked, this, &TWMSSelFeaF::saveRows);
    connect(CheckListBox1, &QListWidget::currentRowChanged, this, &TWMSSelFeaF::rowClicked);
}

std::vector<ChoiceRow> TWMSSelFeaF::rows() const {
    std::vector<ChoiceRow> out;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        out.push_back({CheckListBox1->item(i)->text(), CheckListBox1->item(i)->checkState() == Qt::Checked});
    return out;
}

void TWMSSelFeaF::tickAll(bool ticked) {
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TWMSSelFeaF::sortRows() { CheckListBox1->sortItems(); }

void TWMSSelFeaF::rowClicked() {
    const QListWidgetItem* item = CheckListBox1->currentItem();
    const CapabilityLayer* layer =
        capabilities_ && item ? LayerNamed(*capabilities_, RowLayerName(item->text())) : nullptr;
    Button5->setEnabled(layer && !layer->styles.empty());
}

void TWMSSelFeaF::chooseStyle() {
    const QListWidgetItem* item = CheckListBox1->currentItem();
    const CapabilityLayer* layer =
        capabilities_ && item ? LayerNamed(*capabilities_, RowLayerName(item->text())) : nullptr;
    if (!layer || layer->styles.empty()) return;
    TWMSSelStyle chooser(*layer, this);
    if (chooser.exec() == QDialog::Accepted) chosenStyles[layer->name] = chooser.chosenStyle();
}

void TWMSSelFeaF::saveRows() {
    QString name = offeredFileName;
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem liste");
    dialog.kind = kindCatalogue;
    dialog.filterIndex = 1;
    dialog.save = true;
    if (!SelectSuiteFile(name, dialog)) return;
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QTextStream out(&f);
    for (const ChoiceRow& r : rows()) out << r.text << '\n';
}

TWMSSelStyle::TWMSSelStyle(const CapabilityLayer& layer, QWidget* owner)
    : QDialog(owner, chooserFlags), layer_(layer) {
    setWindowTitle(QStringLiteral("WMSSelStyle"));
    setMinimumSize(300, 200);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(layer.title, this);
    ComboBox1 = new QComboBox(this);
    for (const CapabilityStyle& s : layer.styles) ComboBox1->addItem(s.name);
    legend = new QLabel(this);
    legend->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addWidget(legend, 1);
    OkCancel(this, layout);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TWMSSelStyle::showLegend);
    showLegend(0);
}

QString TWMSSelStyle::chosenStyle() const { return ComboBox1->currentText(); }

void TWMSSelStyle::showLegend(int style) {
    delete run_;
    run_ = nullptr;
    legend->clear();
    if (style < 0 || style >= int(layer_.styles.size()) || layer_.styles[size_t(style)].legendUrl.isEmpty()) return;
    // The legend arrives while the dialog stays usable; a newer choice drops an older fetch.
    run_ = new HttpRun(this);
    run_->add({layer_.styles[size_t(style)].legendUrl, QString(), QString(), QString(), false, QString()});
    HttpRun* run = run_;
    connect(run, &HttpRun::finished, this, [this, run] {
        QImage picture;
        if (run->allOk() && picture.loadFromData(run->results().front().body))
            legend->setPixmap(QPixmap::fromImage(picture));
    });
    run->start();
}

TSelCRSF::TSelCRSF(const QStringList& items, const QString& ticked, QWidget* owner, const QString& caption)
    : QDialog(owner, chooserFlags) {
    setWindowTitle(caption);
    setMinimumSize(250, 150);
    auto* layout = new QVBoxLayout(this);
    CheckListBox1 = new QListWidget(this);
    for (const QString& t : items) {
        auto* item = new QListWidgetItem(t, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(!ticked.isEmpty() && t == ticked ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(CheckListBox1, 1);
    OkCancel(this, layout);
    connect(CheckListBox1, &QListWidget::itemClicked, this, &TSelCRSF::itemClicked);
}

void TSelCRSF::itemClicked(QListWidgetItem* item) {
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(CheckListBox1->item(i) == item ? Qt::Checked : Qt::Unchecked);
}

QString TSelCRSF::ticked() const {
    QString t;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) t = CheckListBox1->item(i)->text();
    return t;
}

} // namespace kvp::web
