// The text editor window: find, replace, highlighting, page set-up and printing.
#include "common/dialogs/texteditor/editform.h"

#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/texteditor/editorprinter.h"
#include "common/dialogs/texteditor/finddialogs.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace kvp {

// The dialog is created once and reused, so its previous search text is still there when nothing
// suitable is selected. It is not modal: the call returns at once, and raising it brings forward a
// dialog that is already open but covered.
void TEditForm::Find() {
    const QString selection = FindTextFromSelection(selectedText());
    if (!m_find) m_find = new TFindDialog(this);
    if (!selection.isEmpty()) m_find->FindText->setText(selection);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

// Follows the same pattern as Find, with a dialog of its own, so both can be open with different
// texts.
void TEditForm::FindReplace() {
    const QString selection = FindTextFromSelection(selectedText());
    if (!m_replace) m_replace = new TReplaceDialog(this);
    if (!selection.isEmpty()) m_replace->FindText->setText(selection);
    m_replace->show();
    m_replace->raise();
    m_replace->activateWindow();
}

bool TEditForm::FindNext(const QString& text, bool regularExpression) {
    int lf = 0, if_ = 0, lt = 0, it = 0;
    KvpEditor->getSelection(&lf, &if_, &lt, &it);
    int line = 0, index = 0;
    KvpEditor->getCursorPosition(&line, &index);
    // Searching from the end of the selection passes the hit selected by the previous call. For
    // "abc" in "abcabc", the first hit selects 0 to 3 and the next search starts at 3.
    const qsizetype from = lf >= 0 ? offsetOf(lt, it) : offsetOf(line, index);
    const SearchHit hit = FindForward(KvpEditor->text(), from, text, {true, regularExpression});
    if (!hit.found()) {
        platform::showMessage(QStringLiteral("Ikke fundet !"));
        return false;
    }
    KvpEditor->setFocus();
    // The selection doubles as the search position: the next call reads it back, and no other
    // position is stored.
    selectOffsets(hit.position, hit.length);
    return true;
}

bool TEditForm::ReplaceFindNext(const QString& text, bool regularExpression, bool quiet) {
    int lf = 0, if_ = 0, lt = 0, it = 0;
    KvpEditor->getSelection(&lf, &if_, &lt, &it);
    int line = 0, index = 0;
    KvpEditor->getCursorPosition(&line, &index);
    // From the character after the selection's start, so that the match under the selection
    // is passed; without a selection from the caret.
    const qsizetype from = lf >= 0 ? offsetOf(lf, if_) + 1 : offsetOf(line, index);
    const SearchHit hit = FindForward(KvpEditor->text(), from, text, {false, regularExpression});
    if (!hit.found()) {
        if (!quiet) platform::showMessage(QStringLiteral("Ikke fundet"));
        return false;
    }
    KvpEditor->setFocus();
    selectOffsets(hit.position, hit.length);
    return true;
}

// Replaces the selection only if it is itself a match, then moves to the next hit. With something
// else selected, the first call therefore only finds, and the second one replaces.
void TEditForm::ReplaceOne(const QString& text, const QString& with, bool regularExpression) {
    const SearchOptions options{false, regularExpression};
    const QString selection = selectedText();
    if (SelectionMatches(selection, text, options))
        KvpEditor->replaceSelectedText(ReplacementFor(selection, text, with, options));
    // After a replacement the caret stands behind the inserted text with nothing selected, so the
    // search goes on from there. Replacing "a" with "aa" doesn't find the new letters again.
    ReplaceFindNext(text, regularExpression);
}

int TEditForm::ReplaceAll(const QString& text, const QString& with, bool regularExpression) {
    // One pass over all lines: each occurrence is replaced once (a first replace of the
    // selection would have replaced that occurrence twice).
    int count = 0;
    const QStringList before = lines();
    const QStringList after = ReplaceAllInLines(before, text, with, {true, regularExpression}, &count);
    // Without a hit the text is not written back, which leaves the modified state and the undo
    // history alone.
    if (count > 0) {
        KvpEditor->setUpdatesEnabled(false);
        replaceLines(0, int(before.size()) - 1, after);
        KvpEditor->setUpdatesEnabled(true);
    }
    return count;
}

// Suggests the selected text, and NextHighlight works out the new state from the old one and the
// answer.
void TEditForm::Highlight() {
    const QString selection = FindTextFromSelection(selectedText());
    bool ok = false;
    const QString answer =
        InputText(selection.isEmpty() ? QStringLiteral(" ") : selection, QStringLiteral("Søg/vis tekst"), ok);
    if (ok) m_highlight = NextHighlight(m_highlight, answer);
    // Also needed after a cancel: clicking a checkable action flips its tick by itself, and this
    // sets it back to the actual state.
    HighlightAction->setChecked(m_highlight.on);
    if (ok) recolour();
}

void TEditForm::PageSetup() {
    TprnFrm1 dialog(this);
    dialog.HeaderCheck->setChecked(m_print.header);
    dialog.LineNumbersCheck->setChecked(m_print.lineNumbers);
    // The order left, right, top, bottom, header, footer must match the dialog's Margins, and the
    // same order is used when the texts are read back.
    const int values[] = {m_print.left,   m_print.right,        m_print.top,
                          m_print.bottom, m_print.headerMargin, m_print.footerMargin};
    for (int i = 0; i < 6; ++i)
        dialog.Margins[size_t(i)]->setText(QString::number(values[i]));
    if (dialog.exec() != QDialog::Accepted) return;
    std::array<QString, 6> texts;
    for (int i = 0; i < 6; ++i)
        texts[size_t(i)] = dialog.Margins[size_t(i)]->text();
    PrintSettings next = m_print;
    // A negative result means that all six texts were accepted.
    if (TakeMarginTexts(next, texts) >= 0) {
        ShowError(QStringLiteral("Indtast kun heltal"));
    } else {
        next.lineNumbers = dialog.LineNumbersCheck->isChecked();
        next.header = dialog.HeaderCheck->isChecked();
    }
    m_print = next;
    m_header = DefPrintHeader(m_print.header, suite().currentJob);
    // The settings are stored together with the current line colouring state.
    WritePrintSettings(m_print, m_colouring);
}

// The printer object only carries the page layout into and out of the dialog. Nothing else chosen
// there is kept, and a cancel leaves the stored layout as it was.
void TEditForm::PrinterSetup() {
    QPrinter printer;
    if (m_pageLayout.isValid()) printer.setPageLayout(m_pageLayout);
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) m_pageLayout = printer.pageLayout();
}

int TEditForm::PrintToPdf(const QString& file) {
    TEditorPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // A4 is the fallback; a valid layout from the printer set-up overrides it below.
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (m_pageLayout.isValid()) {
        printer.setPageSize(m_pageLayout.pageSize());
        printer.setPageOrientation(m_pageLayout.orientation());
    }
    // The header is built anew for each print and not taken from m_header, so a job changed since
    // the page set-up shows up.
    printer.setLayout(m_print, DefPrintHeader(m_print.header, suite().currentJob), PathName);
    // The printout numbers its lines when the page set-up asked for it.
    const int gutter = KvpEditor->marginWidth(0);
    const bool numbered = KvpEditor->marginLineNumbers(0);
    KvpEditor->setMarginLineNumbers(0, m_print.lineNumbers);
    // The text sets the width: room for six digits.
    KvpEditor->setMarginWidth(0, m_print.lineNumbers ? QStringLiteral("000000") : QString());
    if (!m_print.lineNumbers) KvpEditor->setMarginWidth(0, 0);
    const int pages = printer.printAll(KvpEditor);
    KvpEditor->setMarginLineNumbers(0, numbered);
    KvpEditor->setMarginWidth(0, gutter);
    return pages;
}

// Without an installed printer the user chooses a PDF file; otherwise the system's print dialog is
// shown.
void TEditForm::Print() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer set up: the print goes into a PDF file.
        platform::FileRequest request;
        request.mode = platform::FileRequest::Mode::Save;
        request.caption = QStringLiteral("Udskriv");
        request.filter = QStringLiteral("PDF|*.pdf");
        request.defaultSuffix = QStringLiteral("pdf");
        const QFileInfo info(PathName);
        request.folder = info.absolutePath();
        // Only the last suffix is exchanged: "area.north.pkt" suggests "area.north.pdf".
        request.fileName = info.completeBaseName() + QStringLiteral(".pdf");
        const std::optional<platform::FileChoice> choice = platform::chooseFile(request);
        if (!choice || choice->files.isEmpty()) return;
        // A page count of 0 is how PrintToPdf reports that the file could not be written.
        if (PrintToPdf(choice->files.first()) == 0)
            ShowError(platform::fileErrorMessage(platform::FileError::CannotWrite, choice->files.first()));
        return;
    }
    TEditorPrinter printer;
    // Set before the dialog is created, so that it opens with the stored paper and orientation.
    if (m_pageLayout.isValid()) {
        printer.setPageSize(m_pageLayout.pageSize());
        printer.setPageOrientation(m_pageLayout.orientation());
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printer.setLayout(m_print, DefPrintHeader(m_print.header, suite().currentJob), PathName);
    printer.printAll(KvpEditor);
}

} // namespace kvp
