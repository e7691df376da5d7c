/*
 * Edits one row of the 3D code table in a modal dialog with three tabs. The row lives in the
 * shared codeRowEdit() state: loadRow copies it into the controls, and accept is the one place
 * that writes it back, so Cancel leaves it as it was. The keyword of the chosen type decides
 * through applyFieldRules which file and scale fields are enabled, and accept reads those enabled
 * states to know which field supplies the file name and the scale. Colours pass between row and
 * text field through ParseColourText and ColourText.
 */
#include "common/dialogs/records/code3deditor.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/core/objecttypes.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "common/dialogs/records/swatch.h"
#include "common/dialogs/records/tableeditors.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvp {

// Reads the text as a 64-bit number first, so that both the signed and the unsigned spelling of a
// 32-bit colour fit. "-1", "4294967295" and "$FFFFFFFF" all give -1, while 4294967296 is out of
// range and gives nullopt, as does empty text.
std::optional<int32_t> ParseColourText(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > 0xFFFFFFFFLL) return std::nullopt;
    return int32_t(uint32_t(v));
}

// The cast to unsigned keeps a negative colour at eight hexadecimal digits: -1 becomes "$ffffffff"
// and 255 becomes "$000000ff". ParseColourText reads both back to the same value.
QString ColourText(int32_t colour) {
    return QStringLiteral("$%1").arg(uint32_t(colour), 8, 16, QLatin1Char('0'));
}

namespace {
QDoubleSpinBox* realSpin(QWidget* owner, double low, double high, double step) {
    auto* s = new QDoubleSpinBox(owner);
    s->setRange(low, high);
    // The spin rounds to two decimals, so a row scale of 1.234 is shown as 1.23, and that is what
    // accept stores when the field is enabled.
    s->setDecimals(2);
    s->setSingleStep(step);
    return s;
}

QHBoxLayout* fileRow(QLineEdit* field, QPushButton* choose, QPushButton* clear) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(choose);
    row->addWidget(clear);
    return row;
}
} // namespace

Tred3DKodfrm::Tred3DKodfrm(QWidget* owner) : QDialog(owner) {
    setModal(true);
    setWindowTitle(QStringLiteral("Ret symbologi"));
    m_keys = new FieldKeys(this);
    PageControl1 = new QTabWidget(this);

    auto* general = new QWidget;
    auto* gl = new QFormLayout(general);
    CodeList = new QComboBox(general);
    CodeList->setEditable(true);
    CodeList->addItems({QStringLiteral("LS1"), QStringLiteral("LS2"), QStringLiteral("LS3"),
                        QStringLiteral("TPO"), QStringLiteral("VPO")});
    EditTheme = new QLineEdit(general);
    ComboBox5 = new QComboBox(general);
    // The items are added in the order of objectTypeNames(), because chosenKeyword uses the combo
    // index directly as an index into that table.
    for (const ObjectTypeName& t : objectTypeNames())
        ComboBox5->addItem(t.name);
    ComboBox5->setEnabled(false);
    EditColour = new QLineEdit(general);
    ColourSample = new TColourSwatch(TColourSwatch::Shape::Rectangle, general);
    Transparency = new QSlider(Qt::Horizontal, general);
    Transparency->setRange(0, 100);
    Size = realSpin(general, 0.01, 100, 0.1);
    Pickable = new QCheckBox(QStringLiteral("Lokalisérbar"), general);
    gl->addRow(QStringLiteral("Punktkode"), CodeList);
    gl->addRow(QStringLiteral("Tema"), EditTheme);
    gl->addRow(QStringLiteral("Geometritype"), ComboBox5);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(EditColour);
    colourRow->addWidget(ColourSample);
    gl->addRow(QStringLiteral("Farve"), colourRow);
    gl->addRow(QStringLiteral("Gennemsigtighed"), Transparency);
    gl->addRow(QStringLiteral("Størrelse"), Size);
    gl->addRow(Pickable);
    PageControl1->addTab(general, QStringLiteral("&Generel"));

    auto* symbol = new QWidget;
    auto* sl = new QFormLayout(symbol);
    SymbolFile = new QLineEdit(symbol);
    SymbolChoose = new QPushButton(QStringLiteral("..."), symbol);
    SymbolClear = new QPushButton(QStringLiteral("X"), symbol);
    SymbolScale = realSpin(symbol, 0, 100, 0.5);
    sl->addRow(QStringLiteral("3D-symbol"), fileRow(SymbolFile, SymbolChoose, SymbolClear));
    sl->addRow(QStringLiteral("Skalering / Størrelse"), SymbolScale);
    PageControl1->addTab(symbol, QStringLiteral("Symbol"));

    auto* picture = new QWidget;
    auto* bl = new QFormLayout(picture);
    TextureFile = new QLineEdit(picture);
    TextureChoose = new QPushButton(QStringLiteral("..."), picture);
    TextureClear = new QPushButton(QStringLiteral("X"), picture);
    Cubemap = new QCheckBox(QStringLiteral("Cubemap"), picture);
    TileSize = realSpin(picture, 0, 100, 0.5);
    bl->addRow(QStringLiteral("Tekstur"), fileRow(TextureFile, TextureChoose, TextureClear));
    bl->addRow(Cubemap);
    bl->addRow(QStringLiteral("Tile-størrelse (0.0 for fuldt billede)"), TileSize);
    PageControl1->addTab(picture, QStringLiteral("Billede"));

    for (QWidget* w : {static_cast<QWidget*>(CodeList), static_cast<QWidget*>(EditTheme),
                       static_cast<QWidget*>(EditColour), static_cast<QWidget*>(Size),
                       static_cast<QWidget*>(SymbolFile), static_cast<QWidget*>(SymbolScale),
                       static_cast<QWidget*>(TextureFile), static_cast<QWidget*>(TileSize)})
        m_keys->add(w);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(OKButton, &QPushButton::clicked, this, &Tred3DKodfrm::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttonRow(OKButton, CancelButton));

    // The activated signal comes only from a choice by the user. Setting the index in code does
    // not send it, which is why loadRow calls applyFieldRules itself.
    connect(ComboBox5, &QComboBox::activated, this, [this] { applyFieldRules(chosenKeyword()); });
    connect(ColourSample, &TColourSwatch::clicked, this, [this] { chooseColour(); });
    connect(SymbolChoose, &QPushButton::clicked, this, [this] { chooseFile(SymbolFile, kind3DSymbol); });
    connect(TextureChoose, &QPushButton::clicked, this, [this] { chooseFile(TextureFile, kindPhoto); });
    // A single dash stands for no file in the row, so clearing a field writes the dash and not an
    // empty text.
    connect(SymbolClear, &QPushButton::clicked, this, [this] { SymbolFile->setText(QStringLiteral("-")); });
    connect(TextureClear, &QPushButton::clicked, this, [this] { TextureFile->setText(QStringLiteral("-")); });
    // Loading comes last, since it touches controls on all three tabs.
    loadRow();
}

QString Tred3DKodfrm::chosenKeyword() const {
    const int i = ComboBox5->currentIndex();
    return i < 0 ? QStringLiteral("-") : objectTypeNames()[i].keyword;
}

void Tred3DKodfrm::loadRow() {
    const table_data_3d& row = codeRowEdit().row3D;
    setWindowTitle(QStringLiteral("Ret symbologi - Kode: ") + TrimBlanks(row.mat_code));
    PageControl1->setCurrentIndex(0);
    EditTheme->setText(row.mat_theme);
    CodeList->setCurrentText(TrimBlanks(row.mat_code));
    EditColour->setText(ColourText(row.mat_color));
    ColourSample->setColour(ColourOfValue(row.mat_color));
    // A keyword that is not in the list gives a negative index. The combo then shows no choice,
    // and the field rules are looked up with the row's own keyword instead of the dash that
    // chosenKeyword would return.
    const int type = objectTypeIndexOfKeyword(row.mat_type);
    ComboBox5->setCurrentIndex(type);
    applyFieldRules(type >= 0 ? chosenKeyword() : row.mat_type);
    Pickable->setChecked(row.mat_pickable);
    // The row holds a fraction and the slider a percentage, so 0.25 shows as 25. The slider's
    // range limits values outside 0 to 1.
    Transparency->setValue(int(std::lround(100.0 * row.mat_direction[0])));
    Cubemap->setChecked(row.mat_direction[2] > 0.01f);
}

// Sets the file and scale fields for a keyword, filling them from the row and not from what the
// controls hold. A file name or scale typed before the type is changed is therefore replaced by
// the row's value. The row itself is only read here.
void Tred3DKodfrm::applyFieldRules(const QString& keyword) {
    const table_data_3d& row = codeRowEdit().row3D;
    const Code3DFieldRules rules = code3DFieldRules(keyword);
    for (QLineEdit* f : {SymbolFile, TextureFile})
        f->setText(QStringLiteral("-"));
    TextureFile->setEnabled(rules.texture);
    TextureChoose->setEnabled(rules.texture);
    TextureClear->setEnabled(rules.texture);
    SymbolFile->setEnabled(rules.symbol);
    SymbolChoose->setEnabled(rules.symbol);
    SymbolClear->setEnabled(rules.symbol);
    if (rules.texture) TextureFile->setText(row.mat_filename);
    if (rules.symbol) SymbolFile->setText(row.mat_filename);
    // All three scale fields are switched off first, so that at most one is enabled afterwards.
    // The search in accept for the field that supplies the scale relies on this.
    for (QDoubleSpinBox* s : {SymbolScale, Size, TileSize})
        s->setEnabled(false);
    switch (rules.scale) {
    case Code3DFieldRules::Scale::SymbolShown:
        // The scale is shown but the field stays disabled, so accept leaves mat_scale alone for
        // these types.
        SymbolScale->setValue(row.mat_scale);
        break;
    case Code3DFieldRules::Scale::Size:
        Size->setValue(row.mat_scale);
        Size->setEnabled(true);
        break;
    case Code3DFieldRules::Scale::Tile:
        TileSize->setValue(row.mat_scale);
        TileSize->setEnabled(true);
        break;
    case Code3DFieldRules::Scale::None:
        break;
    }
    Cubemap->setEnabled(rules.cubemap);
}

void Tred3DKodfrm::chooseColour() {
    const std::optional<int32_t> current = ParseColourText(EditColour->text());
    // A colour text that cannot be read does not stop the choice; the chooser then starts on
    // white.
    const QColor start = current ? ColourOfValue(*current) : QColor(Qt::white);
    if (const std::optional<QColor> c = colourChooser()(start, this)) {
        EditColour->setText(ColourText(ValueOfColour(*c)));
        ColourSample->setColour(*c);
    }
}

void Tred3DKodfrm::chooseFile(QLineEdit* field, int kind) {
    // The dash is turned into an empty name before the file dialog gets it. When no file is
    // selected the field keeps its text, dash included.
    QString name = field->text() == QLatin1String("-") ? QString() : field->text();
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Åbn");
    dialog.kind = kind;
    if (SelectSuiteFile(name, dialog)) field->setText(name);
}

void Tred3DKodfrm::accept() {
    // The colour is parsed before the row is touched, so a bad text leaves the whole row unchanged
    // and the dialog open.
    const std::optional<int32_t> colour = ParseColourText(EditColour->text());
    if (!colour) {
        platform::showError(QStringLiteral("Fejl"),
                            QStringLiteral("'%1' er ikke en gyldig heltalsværdi").arg(EditColour->text()));
        return;
    }
    table_data_3d& row = codeRowEdit().row3D;
    row.mat_code = CodeList->currentText().trimmed();
    // A type the list does not know stays as it was.
    if (ComboBox5->currentIndex() >= 0) row.mat_type = chosenKeyword();
    row.mat_theme = EditTheme->text();
    row.mat_color = *colour;
    // The enabled field supplies the file name, with the texture looked at first. When the type
    // allows neither, the row keeps the name it had, although both fields show a dash.
    if (TextureFile->isEnabled())
        row.mat_filename = TextureFile->text();
    else if (SymbolFile->isEnabled())
        row.mat_filename = SymbolFile->text();
    // The one enabled scale field is stored. With none enabled, as for a scale that is only shown,
    // the row's scale stays.
    for (QDoubleSpinBox* s : {SymbolScale, Size, TileSize}) {
        if (!s->isEnabled()) continue;
        row.mat_scale = float(s->value());
        break;
    }
    // A slider at 25 is stored as 0.25. Only a blank file name skips this and keeps the old value;
    // the dash counts as a name here.
    if (!row.mat_filename.trimmed().isEmpty()) row.mat_direction[0] = float(Transparency->value() * 0.01);
    // The second element of mat_direction is neither shown nor written, so it passes through the
    // dialog unchanged.
    row.mat_direction[2] = Cubemap->isChecked() ? 1.0f : 0.0f;
    row.mat_pickable = Pickable->isChecked();
    codeRowEdit().accepted3D = true;
    QDialog::accept();
}

} // namespace kvp
