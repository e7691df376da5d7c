#pragma once
// Printing of the text editor window's text: QScintilla's printer with the suite's margins
// (millimetres), the header and footer of the print settings and the page count of the
// whole print in them.
#include "common/dialogs/texteditor/core/printsettings.h"

#include <Qsci/qsciprinter.h>

#include <QStringList>

namespace kvp {

class TEditorPrinter : public QsciPrinter {
  public:
    TEditorPrinter();

    void setLayout(const PrintSettings& settings, const PrintHeaderFooter& header, const QString& title);
    // Prints all of editor; the first pass counts the pages into a scratch PDF with the
    // same page layout, so the header can say "of N". Gives the page count (0 on failure).
    int printAll(QsciScintillaBase* editor);

    // The header and footer texts drawn, page by page (for checks).
    const QStringList& drawnTexts() const { return m_drawn; }

    void formatPage(QPainter& painter, bool drawing, QRect& area, int pagenr) override;

  private:
    PrintSettings m_settings;
    PrintHeaderFooter m_header;
    QString m_title;
    int m_pageCount = 0;
    int m_pagesSeen = 0;
    QStringList m_drawn;
};

} // namespace kvp
