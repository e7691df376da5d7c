#include "shell/forms/sharedfilterdialog.h"

#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/filterdialog.h"
#include "shell/core/sharedpointfilter.h"

#include <QLabel>
#include <QPlainTextEdit>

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

} // namespace kvp::shell
