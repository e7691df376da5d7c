/*
 * Shows the viewer's settings on four tab pages and gathers them again into a new ParValues. The
 * constructor keeps a copy of the values it was given, and values() starts from that copy, so
 * whatever has no control here passes through unchanged. Numbers, checks and lists are held by
 * their controls, while a colour is held as a property of its button. The dialog changes nothing
 * outside itself: both directions go through ParValues.
 */
#include "viewer3d/windows/settingsdialog.h"

#include "common/dialogs/bmspinedit.h"
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/objecttypes3d.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kvp::viewer3d {

namespace {

// The position in this list is the number kept in ParValues::pointStyle, so a new style belongs at
// the end, and the limit 4 in the constructor must grow with it.
const char* const pointStyles[] = {"Square", "Round", "Smooth", "SmoothAdditive", "SquareAdditive"};

// The cast is unchecked and holds for pages made by newPage(), which gives them a QFormLayout.
QFormLayout* form(QWidget* page) {
    return static_cast<QFormLayout*>(page->layout());
}

// The layout installs itself on the page by taking it as parent, and the tab widget owns the page,
// so nothing here is deleted by hand.
QWidget* newPage(QTabWidget* tabs, const QString& name) {
    auto* page = new QWidget(tabs);
    new QFormLayout(page);
    tabs->addTab(page, name);
    return page;
}

// The "colour" property is what values() and the colour chooser read; the style sheet merely shows
// it. Both are set here so that they can't drift apart.
void paintShape(QPushButton* b, const QColor& c) {
    b->setProperty("colour", c);
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}

} // namespace

// Takes the three low bytes and ignores the top one: 0x00204080 gives red 0x80, green 0x40 and
// blue 0x20.
QColor ColourOfValue(int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. The top byte of the result is zero and
// alpha is dropped, so a value that had something in its top byte does not come back the same.
int32_t ValueOfColour(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Limits and precision are in place before the value goes in, so the value meets the field's final
// range.
TBMSpinEdit* TparF::spin(QWidget* page, double lo, double hi, double step, double value, int precision) {
    auto* s = new TBMSpinEdit(page);
    s->setMinValue(lo);
    s->setMaxValue(hi);
    s->setIncrement(step);
    s->setPrecision(precision);
    s->setTrackBarEnabled(false);
    s->setValue(value);
    return s;
}

QPushButton* TparF::colourShape(QWidget* page, int32_t colour) {
    auto* b = new QPushButton(page);
    b->setFixedSize(40, 20);
    paintShape(b, ColourOfValue(colour));
    connect(b, &QPushButton::clicked, this, [this, b] {
        // The chooser opens on the button's present colour. Cancelling it returns an invalid
        // colour, and the old one then stays.
        const QColor c = QColorDialog::getColor(b->property("colour").value<QColor>(), this);
        if (c.isValid()) paintShape(b, c);
    });
    return b;
}

// The start values are copied but the table is kept by reference, so it must outlive the dialog;
// showCodeType() reads it at each change of code.
TparF::TparF(const ParValues& v, const Code3DTable& table, QWidget* parent)
    : QDialog(parent), m_start(v), m_table(table) {
    setWindowTitle(QStringLiteral("Indstillinger"));
    const ViewerSettings& s = v.settings;
    auto* tabs = new QTabWidget(this);

    QWidget* general = newPage(tabs, QStringLiteral("Generel"));
    m_menuLeft = new QCheckBox(QStringLiteral("Menu til venstre"), general);
    m_menuLeft->setChecked(s.menuToLeft);
    m_navAids = new QCheckBox(QStringLiteral("Nordpil/navigering"), general);
    m_navAids->setToolTip(QStringLiteral("Vis nordpil"));
    m_navAids->setChecked(v.navAids);
    m_step = spin(general, 0.01, 100, 1, s.stepSize);
    m_step->setToolTip(QStringLiteral("Step for Flytning vha. pile-\rtaster"));
    m_rot = spin(general, 0.01, 20, 1, s.rotAngle);
    m_rot->setToolTip(QStringLiteral("Step for Rotations-vinkel vha.\rpile-taster"));
    m_heightStep = spin(general, 0.01, 100, 1, s.viewMoveStep);
    m_pan = new QSlider(Qt::Horizontal, general);
    m_pan->setRange(1, 500);
    m_pan->setValue(s.panSensitivity);
    m_move = new QSlider(Qt::Horizontal, general);
    m_move->setRange(1, 100);
    m_move->setValue(s.moveSensitivity);
    form(general)->addRow(m_menuLeft);
    form(general)->addRow(m_navAids);
    form(general)->addRow(QStringLiteral("&Flyt step"), m_step);
    form(general)->addRow(QStringLiteral("&Rot.step"), m_rot);
    form(general)->addRow(QStringLiteral("&Højde step"), m_heightStep);
    form(general)->addRow(QStringLiteral("Panorering - følsomhed"), m_pan);
    form(general)->addRow(QStringLiteral("Flyv rundt om - følsomhed"), m_move);

    QWidget* camera = newPage(tabs, QStringLiteral("Kamera"));
    // Precision 0 marks the fields whose settings are whole numbers. values() cuts them to
    // int32_t, so more decimals here would be lost on reading back.
    m_zoom = spin(camera, 5, 100, 5, s.zoomStep, 0);
    m_targetSize = spin(camera, 2, 256, 2, s.targetPointSize, 0);
    m_markSize = spin(camera, 0.01, 100, 1, s.markPointSize);
    m_markAlpha = spin(camera, 0, 1, 0.1, s.markPointAlpha, 1);
    m_textColour = colourShape(camera, s.koteTekstColor);
    m_navGrid = new QCheckBox(QStringLiteral("Navigerings-grid"), camera);
    m_navGrid->setChecked(v.navGrid);
    m_navCentre = new QCheckBox(QStringLiteral("Center"), camera);
    m_navCentre->setChecked(v.navCentre);
    form(camera)->addRow(QStringLiteral("Delta zoom"), m_zoom);
    form(camera)->addRow(QStringLiteral("Størrelse af sigtepunkt"), m_targetSize);
    form(camera)->addRow(QStringLiteral("Størrelse af markering"), m_markSize);
    form(camera)->addRow(QStringLiteral("Alpha af markering"), m_markAlpha);
    form(camera)->addRow(QStringLiteral("Farve kote-tekst"), m_textColour);
    form(camera)->addRow(m_navGrid);
    form(camera)->addRow(m_navCentre);

    QWidget* objects = newPage(tabs, QStringLiteral("Objekter"));
    m_hiliteColour = colourShape(objects, s.hiliteColor);
    m_pointStyle = new QComboBox(objects);
    m_pointStyle->setToolTip(QStringLiteral("Punktsky punkt-form"));
    for (const char* name : pointStyles) m_pointStyle->addItem(QString::fromLatin1(name));
    // A style outside the list is moved to its nearest end: 7 is shown as entry 4,
    // "SquareAdditive", and values() then returns 4.
    m_pointStyle->setCurrentIndex(std::clamp(v.pointStyle, 0, 4));
    m_code = new QComboBox(objects);
    // Table entries count from 1 and list items from 0, so item 0 is entry 1; showCodeType() adds
    // the 1 back.
    for (int i = 1; i <= table.count(); ++i) m_code->addItem(table.entry(i).mat_code);
    // A code that is not in the table falls back to the first one, which values() then returns.
    // With an empty table the list has no current item, and the code given at the start is kept.
    const int at = m_code->findText(v.drawCode);
    m_code->setCurrentIndex(at >= 0 ? at : 0);
    m_type = new QLabel(objects);
    m_antiAlias = new QCheckBox(QStringLiteral("Objekt kant-udjævning"), objects);
    m_antiAlias->setToolTip(QStringLiteral("Ændring gælder fra genstart af Kvp 3D"));
    m_antiAlias->setChecked(s.antiAlias);
    m_extrusion = spin(objects, 0, 1, 0.1, s.txtExtrusion, 1);
    form(objects)->addRow(QStringLiteral("Fremhæv objekt farve"), m_hiliteColour);
    form(objects)->addRow(QStringLiteral("Punkt-form"), m_pointStyle);
    form(objects)->addRow(QStringLiteral("Standard Kode"), m_code);
    form(objects)->addRow(QStringLiteral("Type"), m_type);
    form(objects)->addRow(m_antiAlias);
    form(objects)->addRow(QStringLiteral("3D-tekst tykkelse"), m_extrusion);
    connect(m_code, &QComboBox::currentIndexChanged, this, &TparF::showCodeType);
    // The list was filled before the connection existed, so the type of the first shown code has
    // to be set by hand.
    showCodeType();

    QWidget* terrain = newPage(tabs, QStringLiteral("DHM"));
    m_changeColour = colourShape(terrain, s.dhmHighlightColor);
    m_drawColour = colourShape(terrain, s.dhmDrawColor);
    m_focusSize = spin(terrain, 100, 2048, 100, s.detailDTMSize, 0);
    m_noData = spin(terrain, -100000, 100000, 10, v.noData);
    m_noData->setToolTip(QStringLiteral("Terræn 0-niveau"));
    m_noData->setEnabled(v.terrain);
    // Connected after spin() has put in the start value, so that filling the field can't count as
    // an edit by the user. The flag stays set once raised, even if the old value is typed again.
    connect(m_noData, &TBMSpinEdit::changed, this, [this] { m_noDataEdited = true; });
    form(terrain)->addRow(QStringLiteral("Farve ved ændring"), m_changeColour);
    form(terrain)->addRow(QStringLiteral("Farve for markering"), m_drawColour);
    form(terrain)->addRow(QStringLiteral("Fokus-område størrelse"), m_focusSize);
    form(terrain)->addRow(QStringLiteral("No-data"), m_noData);
    tabs->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

// An empty list has index -1, which becomes entry 0 and fails the range test, so the label is
// cleared instead of reading outside the table.
void TparF::showCodeType() {
    const int i = m_code->currentIndex() + 1;
    m_type->setText(i >= 1 && i <= m_table.count() ? KeywordToTypeName(m_table.entry(i).mat_type) : QString());
}

// Can be called at any time and changes no control. A setting added to ParValues without a control
// keeps its start value; one with a control must be read back here, or the user's change is lost.
ParValues TparF::values() const {
    ParValues v = m_start;
    ViewerSettings& s = v.settings;
    // trunc() cuts towards zero, so 7.9 would give 7, not 8.
    s.zoomStep = int32_t(std::trunc(m_zoom->value()));
    s.viewMoveStep = m_heightStep->value();
    s.targetPointSize = int32_t(std::trunc(m_targetSize->value()));
    s.markPointSize = m_markSize->value();
    s.txtExtrusion = m_extrusion->value();
    s.markPointAlpha = m_markAlpha->value();
    s.rotAngle = m_rot->value();
    s.stepSize = m_step->value();
    s.detailDTMSize = int32_t(std::trunc(m_focusSize->value()));
    s.menuToLeft = m_menuLeft->isChecked();
    // The style and the code are replaced only when their list has a current item; otherwise the
    // start value stands.
    const int style = m_pointStyle->findText(m_pointStyle->currentText());
    if (style >= 0) v.pointStyle = style;
    if (m_code->currentIndex() >= 0) v.drawCode = m_code->currentText();
    v.navAids = m_navAids->isChecked();
    s.antiAlias = m_antiAlias->isChecked();
    s.panSensitivity = m_pan->value();
    s.moveSensitivity = m_move->value();
    // The four colours come from the button properties set by paintShape(), as plain red, green
    // and blue without alpha.
    s.hiliteColor = ValueOfColour(m_hiliteColour->property("colour").value<QColor>());
    s.dhmHighlightColor = ValueOfColour(m_changeColour->property("colour").value<QColor>());
    s.dhmDrawColor = ValueOfColour(m_drawColour->property("colour").value<QColor>());
    s.koteTekstColor = ValueOfColour(m_textColour->property("colour").value<QColor>());
    v.navGrid = m_navGrid->isChecked();
    v.navCentre = m_navCentre->isChecked();
    // The grid's no-data value is written back only when the user changed the field: the
    // field's range would otherwise clamp a no-data value outside it into a height.
    v.noDataChanged = v.terrain && m_noDataEdited;
    // Without an edit, v.noData remains the exact start value, whatever the field displays.
    if (v.noDataChanged) v.noData = float(m_noData->value());
    return v;
}

} // namespace kvp::viewer3d
