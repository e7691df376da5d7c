/*
 * Runs a small modal dialog whose editable list offers the steps, and reads the text left in it as
 * a number, so a step outside the list can be typed as well.
 */
#include "viewer3d/windows/stepchooser.h"

#include "platform/debuglog.h"
#include "viewer3d/core/objectops.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace kvp::viewer3d {

std::optional<double> ChooseStep(const QString& steps, double current, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Step"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QComboBox(&dialog);
    list->setEditable(true);
    // Skipping empty parts drops the piece after a closing "#": "1#5#10#45#90#" gives five
    // entries, not six.
    list->addItems(steps.split(u'#', Qt::SkipEmptyParts));
    list->setCurrentText(QString::number(current));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    double v = 0;
    // OK on text that is no number ends like Cancel, with no value.
    if (!ReadFieldNumber(list->currentText(), v)) return std::nullopt;
    platform::logWrite(QStringLiteral("stepValue ") + QString::number(v));
    return v;
}

} // namespace kvp::viewer3d
