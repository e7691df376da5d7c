#include "shell/forms/sharedfilterdialog.h"

#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/core/filterfile.h"
#include "common/dialogs/records/filterdialog.h"
#include "platform/textfile.h"
#include "shell/core/sharedpointfilter.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace kvp::shell {

void DefineSharedFilter(QWidget* owner, const QString& filterFile) {
    TFiltFrm dialog(owner);
    dialog.Memo1->setPlainText(IntervalLines(suite().pktnrIntervals).join(u'\n'));
    dialog.Memo2->setPlainText(IntervalLines(suite().codeIntervals).join(u'\n'));
    dialog.Label3->setText(filterFile);
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList numbers = dialog.Memo1->toPlainText().split(u'\n');
    const QStringList codes = dialog.Memo2->toPlainText().split(u'\n');
    if (platform::writeTextFile(filterFile, FilterFileLines(numbers, codes)) != platform::FileError::None)
        ShowError(QStringLiteral("Fejl ved filter-fil"));
    SetSharedFilterLists(numbers, codes);
}

} // namespace kvp::shell
