/*
 * Collects the files and choices for a 3D view: terrain, picture, point catalogue and code table.
 * The constructor builds the controls and connects them; clicks on the check boxes go through
 * updateEnabled, which locks the inputs that a choice makes superfluous. OK saves the history of
 * the four file boxes before it closes the dialog, while cancelling leaves the history as it was.
 */
#include "editor/calc/viewer3ddialog.h"

#include "common/dialogs/regcombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

// Each box has its own section under viewerHistoryKey, which keeps the four lists apart. The key
// is set before Loaded is called.
TRegComboBox* historyBox(const char* section) {
    auto* c = new TRegComboBox;
    c->setEditable(true);
    c->setMinimumWidth(320);
    c->setRegKey(QString::fromLatin1(viewerHistoryKey) + u'\\' + QString::fromLatin1(section));
    c->Loaded();
    c->setCurrentIndex(-1); // the command fills the boxes; the history is the list
    return c;
}

// The hints hold Danish letters, so they are read as UTF-8; Latin-1 would garble them.
QToolButton* folderButton(const char* hint) {
    auto* b = new QToolButton;
    b->setText(QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

} // namespace

Tmav3dF::Tmav3dF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("MAV 3D"));
    RzMRUComboBox1 = historyBox("3dgridfil");
    PngSpeedButton3 = folderButton("Vælg katalog");
    CheckBox3 = new QCheckBox(QStringLiteral("Aktuelt udsnit"));
    RzMRUComboBox2 = historyBox("3dbmpfil");
    PngSpeedButton1 = folderButton("Vælg katalog");
    CheckBox2 = new QCheckBox(QStringLiteral("WMS"));
    CheckBox2->setToolTip(QStringLiteral("WMS ikke aktiv"));
    CheckBox4 = new QCheckBox(QStringLiteral("Vindue"));
    RzMRUComboBox3 = historyBox("3dpktfil");
    PngSpeedButton2 = folderButton("Vælg katalog");
    CheckBox1 = new QCheckBox(QStringLiteral("Valgte data"));
    CheckBox1->setToolTip(QStringLiteral("Vis alle valgte data i 3D"));
    CheckBox6 = new QCheckBox(QStringLiteral("Alle data"));
    CheckBox6->setToolTip(QStringLiteral("Vis alle indlæste data i 3D"));
    RzMRUComboBox4 = historyBox("3dkodfil");
    PngSpeedButton4 = folderButton("Vælg katalog");
    PngSpeedButton11 = folderButton("Redigér fil");
    PngSpeedButton11->setText(QStringLiteral("Ret"));
    CheckBox5 = new QCheckBox(QStringLiteral("Gem opsætning"));
    CheckBox5->setToolTip(QStringLiteral("Gem opsætning i fil"));
    Button1 = new QPushButton(QStringLiteral("&OK"));
    Button2 = new QPushButton(QStringLiteral("&Afbryd"));
    Button1->setDefault(true);

    auto* grid = new QGridLayout;
    int row = 0;
    // Each call fills two grid rows, the file box with its button and below it the extras, so the
    // four calls start at rows 0, 2, 4 and 6. Either extra may be null.
    const auto line = [&](const char* label, QComboBox* box, QToolButton* choose, QWidget* a, QWidget* b) {
        grid->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(choose, row, 2);
        auto* extras = new QHBoxLayout;
        if (a) extras->addWidget(a);
        if (b) extras->addWidget(b);
        extras->addStretch();
        grid->addLayout(extras, row + 1, 1);
        row += 2;
    };
    line("DHM fil", RzMRUComboBox1, PngSpeedButton3, CheckBox3, nullptr);
    line("Billede", RzMRUComboBox2, PngSpeedButton1, CheckBox2, CheckBox4);
    line("Punktkatalog", RzMRUComboBox3, PngSpeedButton2, CheckBox1, CheckBox6);
    line("3D kodetabel", RzMRUComboBox4, PngSpeedButton4, PngSpeedButton11, nullptr);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox5);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    // The controls were made without a parent; putting their layouts into this one makes the
    // dialog their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] {
        saveHistory();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // "Valgte data" and "Alle data" exclude each other.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (on) CheckBox6->setChecked(false);
        updateEnabled();
    });
    connect(CheckBox6, &QCheckBox::clicked, this, [this](bool on) {
        if (on) CheckBox1->setChecked(false);
        updateEnabled();
    });
    for (QCheckBox* c : {CheckBox2, CheckBox4, CheckBox3}) connect(c, &QCheckBox::clicked, this, [this] { updateEnabled(); });
    // Matches updateEnabled while CheckBox3 is still unticked.
    CheckBox4->setEnabled(false);
}

void Tmav3dF::saveHistory() {
    for (TRegComboBox* box : {RzMRUComboBox1, RzMRUComboBox2, RzMRUComboBox3, RzMRUComboBox4})
        box->Save();
}

// Sending data from the drawing locks the point catalogue, WMS locks the picture file, and
// "Vindue" needs "Aktuelt udsnit". Locking keeps the text or tick, so a disabled CheckBox4 can
// still be checked.
void Tmav3dF::updateEnabled() {
    const bool sending = CheckBox1->isChecked() || CheckBox6->isChecked();
    RzMRUComboBox3->setEnabled(!sending);
    PngSpeedButton2->setEnabled(!sending);
    const bool wms = CheckBox2->isChecked();
    RzMRUComboBox2->setEnabled(!wms);
    PngSpeedButton1->setEnabled(!wms);
    CheckBox4->setEnabled(CheckBox3->isChecked());
}

} // namespace kvp
