#include "shell/forms/sharedfilterdialog.h"

#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/filterdialog.h"
#include "shell/core/sharedpointfilter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kvp::shell {

void DefineSharedFilter(QWidget* owner, const QString& filterFile) {
    TFiltFrm dialog(owner);
    dialog.Memo1->setPlainText(SharedNumberLines().join(u'\n'));
    dialog.Memo2->setPlainText(SharedCodeLines().join(u'\n'));
    dialog.Label3->setText(filterFile);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!SaveDialogFilter(MemoLines(dialog.Memo1->toPlainText()), MemoLines(dialog.Memo2->toPlainText()),
                          filterFile))
        ShowError(QStringLiteral("Fejl ved filter-fil"));
}

void AddSharedFilterRow(QWidget* filesPage, QCheckBox*& filterBox, QPushButton*& defButton) {
    filterBox = new QCheckBox(QStringLiteral("&Filter"), filesPage);
    defButton = new QPushButton(QStringLiteral("&Def"), filesPage);
    auto* row = new QHBoxLayout;
    row->addWidget(filterBox);
    row->addWidget(defButton);
    row->addStretch();
    qobject_cast<QFormLayout*>(filesPage->layout())->addRow(row);
}

} // namespace kvp::shell
