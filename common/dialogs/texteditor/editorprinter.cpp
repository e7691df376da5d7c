/*
 * Prints the editor's text in two passes, because the header of the first page may already need
 * the total page count. The first pass goes into a throwaway PDF and only its highest page number
 * is kept; the second goes to the real output with that number at hand. In both, QScintilla calls
 * formatPage for the pages, which narrows the text area to the margins and adds header and footer.
 * setLayout has to come before printAll, which hands the stored settings on to the counting
 * printer.
 */
#include "common/dialogs/texteditor/editorprinter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>

namespace kvp {

namespace {
double pixelsPerMm(const QPaintDevice& device) {
    return device.logicalDpiY() / 25.4;
}

QFont headerFont(bool small) {
    QFont f(QStringLiteral("Arial"));
    if (small)
        f.setPointSize(6);
    else
        f.setPixelSize(13);
    return f;
}
} // namespace

TEditorPrinter::TEditorPrinter() : QsciPrinter(QPrinter::ScreenResolution) {
    setFullPage(true);
    setWrapMode(QsciScintilla::WrapWord);
}

void TEditorPrinter::setLayout(const PrintSettings& settings, const PrintHeaderFooter& header,
                               const QString& title) {
    m_settings = settings;
    m_header = header;
    m_title = title;
    setDocName(title);
}

int TEditorPrinter::printAll(QsciScintillaBase* editor) {
    // Count the pages first, in a scratch PDF of the same page layout and resolution.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 0;
    {
        TEditorPrinter counter;
        // Whatever decides where a page breaks must match the real printer, or the total in the
        // header would be wrong; a larger magnification, for one, puts fewer lines on a page.
        counter.setPageLayout(pageLayout());
        counter.setResolution(resolution());
        counter.setOutputFormat(QPrinter::PdfFormat);
        counter.setOutputFileName(scratch.filePath(QStringLiteral("sider.pdf")));
        counter.setLayout(m_settings, m_header, m_title);
        counter.setMagnification(magnification());
        if (!counter.printRange(editor)) return 0;
        m_pageCount = counter.m_pagesSeen;
    }
    m_pagesSeen = 0;
    m_drawn.clear();
    if (!printRange(editor)) return 0;
    return m_pagesSeen;
}

void TEditorPrinter::formatPage(QPainter& painter, bool drawing, QRect& area, int pagenr) {
    m_pagesSeen = std::max(m_pagesSeen, pagenr);
    const double mm = pixelsPerMm(*painter.device());
    const QRect page = area;
    // Set even when nothing is drawn, since the caller lays out the text in area. Millimetres are
    // cut to whole pixels: 20 mm at 96 dpi is 75.6, so 75.
    area =
        QRect(QPoint(page.left() + int(m_settings.left * mm), page.top() + int(m_settings.top * mm)),
              QPoint(page.right() - int(m_settings.right * mm), page.bottom() - int(m_settings.bottom * mm)));
    if (!drawing || (m_header.header.isEmpty() && m_header.footer.isEmpty())) return;
    painter.save();
    painter.setPen(Qt::black);
    // Header and footer span the text width, with 2 mm indent on each side.
    const int left = area.left() + int(2 * mm);
    const int right = area.right() - int(2 * mm);
    const auto draw = [&](const PrintHeaderItem& item, int top, bool fromBottom) {
        const QFont f = headerFont(item.small);
        painter.setFont(f);
        const QFontMetrics fm(f, painter.device());
        const QString text = FillPrintFields(item.text, pagenr, m_pageCount, m_title);
        const int y = fromBottom ? top - (item.line - 1) * fm.height() - fm.descent()
                                 : top + (item.line - 1) * fm.height() + fm.ascent();
        const int x = item.alignRight ? right - fm.horizontalAdvance(text) : left;
        painter.drawText(x, y, text);
        m_drawn.append(text);
    };
    const int headerTop = page.top() + int(m_settings.headerMargin * mm);
    for (const PrintHeaderItem& item : m_header.header)
        draw(item, headerTop, false);
    const int footerBottom = page.bottom() - int(m_settings.footerMargin * mm);
    for (const PrintHeaderItem& item : m_header.footer)
        draw(item, footerBottom, true);
    painter.restore();
}

} // namespace kvp
