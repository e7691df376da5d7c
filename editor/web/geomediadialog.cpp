/*
 * Collects the input for a warehouse conversion and runs the import when OK is clicked. The
 * constructor fills the controls from the registry history and fixed defaults, request() copies
 * them into a GeoMediaRequest, and OKButtonClick() passes that on with the two paths. The paths
 * and beforeImport are public and are read at the click, so a caller sets them between
 * construction and OK and reads outcome afterwards. An event filter on the text fields changes
 * what comma and Enter do.
 */
#include "editor/web/geomediadialog.h"

#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/regcombobox.h"
#include "editor/procedures/drawingstate.h"
#include "platform/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

// The number goes into both the object name and the registry key, so number 3 uses "gmwc3".
// Changing a box's number would give it another box's history. The key is set before Loaded() is
// called.
TRegComboBox* historyBox(QWidget* parent, int number) {
    auto* box = new TRegComboBox(parent);
    box->setObjectName(QStringLiteral("RegComboBox%1").arg(number));
    box->setRegKey(QStringLiteral("\\Software\\kvp\\mav\\gmwc%1").arg(number));
    box->Loaded();
    return box;
}

} // namespace

QString geoMediaConverterPath() {
    const std::optional<QString> set = platform::Registry::user().readText(QStringLiteral("Software\\kvp\\mav"),
                                                                           QLatin1String(geoMediaConverterValue));
    // A setting of only blanks counts as not set.
    if (set && !set->trimmed().isEmpty()) return set->trimmed();
    // No separator is added, so programFolder has to end with one.
    return suite().programFolder + QStringLiteral("Warehouseconverter.exe");
}

TgmwcF::TgmwcF(DrawingState& d, QWidget* parent) : QDialog(parent), m_d(d) {
    setObjectName(QStringLiteral("gmwcF"));
    setWindowTitle(QStringLiteral("Importér via GeoMedia Warehouseconverter"));
    converterPath = geoMediaConverterPath();

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(panel);

    ComboBox2 = new QComboBox(panel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(geoMediaWarehouseTypes());
    RegComboBox1 = historyBox(panel, 1);
    Edit2 = new QLineEdit(QStringLiteral(" "), panel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    RegComboBox2 = historyBox(panel, 2);
    RegComboBox3 = historyBox(panel, 3);
    RegComboBox4 = historyBox(panel, 4);
    // Only an empty field gets the default, so a text that historyBox() brought back is kept.
    if (RegComboBox4->currentText().isEmpty()) RegComboBox4->setEditText(QStringLiteral("AUTO"));
    Edit1 = new QLineEdit(QStringLiteral("1.00"), panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RegComboBox5 = historyBox(panel, 5);
    CheckBox1 = new QCheckBox(QStringLiteral("Spatialt filter"), panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    form->addRow(QStringLiteral("Input warehouse type"), ComboBox2);
    form->addRow(QStringLiteral("Input connection"), RegComboBox1);
    form->addRow(QStringLiteral("Input connect-info"), Edit2);
    form->addRow(QStringLiteral("Tabel"), RegComboBox2);
    form->addRow(QStringLiteral("Kode"), RegComboBox3);
    form->addRow(QStringLiteral("Geometrifelt"), RegComboBox4);
    form->addRow(QStringLiteral("Koordinat-skalering"), Edit1);
    form->addRow(QStringLiteral("SQL Whereclause"), RegComboBox5);
    form->addRow(QString(), CheckBox1);

    // Keys typed in an editable combo box go to its inner line edit, so the filter has to sit
    // there and not on the box. Edit2 gets no filter, so a comma typed in the connect-info stays a
    // comma.
    for (TRegComboBox* box : {RegComboBox1, RegComboBox2, RegComboBox3, RegComboBox4, RegComboBox5})
        box->lineEdit()->installEventFilter(this);
    Edit1->installEventFilter(this);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    // Enter belongs to the history boxes, not to a default button.
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TgmwcF::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    resize(480, sizeHint().height());
}

GeoMediaRequest TgmwcF::request() const {
    GeoMediaRequest r;
    r.warehouseType = ComboBox2->currentText();
    r.connection = RegComboBox1->currentText();
    r.connectInfo = Edit2->text();
    r.table = RegComboBox2->currentText();
    r.code = RegComboBox3->currentText();
    r.geometryField = RegComboBox4->currentText();
    r.scale = Edit1->text();
    r.whereClause = RegComboBox5->currentText();
    r.spatialFilter = CheckBox1->isChecked();
    return r;
}

void TgmwcF::OKButtonClick() {
    // Has to come before the import, which changes the drawing; an undo copy taken later would
    // already hold the new points.
    if (beforeImport) beforeImport();
    outcome = runGeoMediaImport(m_d, request(), converterPath, temporaryFolder);
    if (!outcome.error.isEmpty()) ShowError(outcome.error, false);
    // Tested apart from the error, so a run that reports an error but made points still marks the
    // drawing as changed.
    if (outcome.points > 0) m_d.drawingChanged = true;
    // The window closes after a failed import too, so accepted does not mean success; outcome
    // tells.
    accept();
}

// Returning true keeps the key from the line edit, false lets it through to be handled as usual.
bool TgmwcF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    // Typing "1,5" gives "1.5"; insert() also replaces a selection, as normal typing would. Pasted
    // commas are not changed, since a paste does not arrive as a comma key.
    if (key->text() == QLatin1String(",")) {
        edit->insert(QStringLiteral("."));
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The parent of a history box's line edit is the box itself, which is told to save. For
        // Edit1 the parent is the panel, the cast gives null, and Enter only moves the focus on.
        if (auto* box = qobject_cast<TRegComboBox*>(edit->parentWidget())) box->Save();
        focusNextChild();
        return true;
    }
    return false;
}

} // namespace kvp
