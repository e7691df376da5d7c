// The text editor window: sorting and reformatting of catalogue lines.
#include "common/dialogs/texteditor/editform.h"

#include "common/dialogs/texteditor/core/catalogueformat.h"
#include "platform/messages.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QGuiApplication>

namespace kvp {

namespace {
// Qt keeps override cursors on a stack, so each set needs exactly one restore; the destructor
// provides it on every way out.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
} // namespace

void TEditForm::SortPktnr(bool numeric) {
    status(1, QStringLiteral("Sorterer ..."));
    const QStringList before = lines();
    const QStringList after = numeric ? SortPktnrNumeric(before) : SortPktnrAlpha(before);
    // The whole document is replaced: with 10 lines, the range is 0 to 9.
    replaceLines(0, int(before.size()) - 1, after);
    status(1, QStringLiteral("Data sorteret ..."));
}

void TEditForm::SortKode() {
    const QStringList before = lines();
    // Fewer than two lines need no sorting, so neither text nor status changes.
    if (before.size() < 2) return;
    WaitCursor wait;
    KvpEditor->setUpdatesEnabled(false);
    status(1, QStringLiteral("Forbereder ."));
    // The namespace is required, because inside the class the plain name finds this member
    // function instead.
    const QStringList after = kvp::SortKode(before);
    status(1, QStringLiteral("Sorterer ..."));
    replaceLines(0, int(before.size()) - 1, after);
    KvpEditor->setUpdatesEnabled(true);
    status(1, QStringLiteral("Data Sorteret ..."));
}

// XML and JSON are formatted as one text; other files go line by line, and only these use tag.
void TEditForm::Reformat(int tag) {
    status(1, QStringLiteral("Vent ..."));
    const QStringList before = lines();
    QStringList after;
    if (IsXmlFileName(PathName) || IsJsonFileName(PathName)) {
        const FormattedText f =
            IsXmlFileName(PathName) ? FormatXmlText(KvpEditor->text()) : FormatJsonText(KvpEditor->text());
        if (!f.ok) {
            platform::showMessage(f.error);
            // Clears the waiting message; the document is still unchanged here.
            status(1, QString());
            return;
        }
        after = f.text.split(QLatin1Char('\n'));
    } else {
        after = ReformatLines(before, tag);
    }
    KvpEditor->setUpdatesEnabled(false);
    // The range counts the old lines, whatever the new number: one JSON line may become five.
    replaceLines(0, int(before.size()) - 1, after);
    KvpEditor->setUpdatesEnabled(true);
    status(1, QStringLiteral("OK ..."));
}

} // namespace kvp
