/*
 * Lets the user settle one point code in either of two ways: by typing or picking it in the combo
 * box, or by ticking the code found through the data source's name. The lookup runs once, in the
 * constructor, and code() chooses between the two when it is called.
 */
#include "editor/web/defcodedialog.h"

#include "common/data/suitestate.h"
#include "editor/procedures/codeattributes.h"
#include "editor/web/core/ogrutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TdefCodeF::TdefCodeF(const QString& code, const QString& dataSource, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kode"));
    ComboBox2 = new QComboBox;
    ComboBox2->setEditable(true);
    ComboBox2->setToolTip(QStringLiteral("Punktkode i database"));
    ComboBox2->addItems(codeTableLines());
    // The box is editable, so a code that is not among the table's lines is still shown.
    ComboBox2->setCurrentText(code);

    bool found = false;
    // The base name loses its folder and last suffix only: "data/vej.ny.shp" is looked up as
    // "vej.ny".
    const int row = ogr::findCodeByFeature(QFileInfo(dataSource).completeBaseName(), found);
    // The row is a valid index only when found is true.
    if (found) foundCode = suite().codeTable[std::size_t(row)].kode.trimmed();
    CheckBox17 = new QCheckBox(found ? QStringLiteral("Punktkode fra kodetabel (%1)").arg(foundCode)
                                     : QStringLiteral("Punktkode fra kodetabel (Ikke fundet)"));
    CheckBox17->setEnabled(found);

    okButton = new QPushButton(QStringLiteral("&OK"));
    cancelButton = new QPushButton(QStringLiteral("&Afbryd"));
    okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* v = new QVBoxLayout(this);
    v->addWidget(ComboBox2);
    v->addWidget(CheckBox17);
    v->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TdefCodeF::code() const {
    if (CheckBox17->isEnabled() && CheckBox17->isChecked()) return foundCode;
    const QString text = ComboBox2->currentText();
    // A picked line "1234 | text" gives "1234"; typed text without a bar is used whole.
    const qsizetype bar = text.indexOf(u'|');
    return (bar < 0 ? text : text.left(bar)).trimmed();
}

} // namespace kvp
