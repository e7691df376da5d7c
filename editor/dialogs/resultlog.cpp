/*
 * Collects the text lines of a calculation log in memory, splits them into numbered pages and
 * writes them to a file the user picks. Writers go through writeResultLine, which drops the text
 * unless the log is open and active, starts a new page when one is due, and then appends. Page
 * headers call append directly, so they are counted but cannot trigger another page. A log begins
 * with beginResultLog or the first toggleActive, and endResultLog empties it only after a
 * successful save.
 */
#include "editor/dialogs/resultlog.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "platform/messages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kvp {

namespace {

const QString indent(resultIndent, QLatin1Char(' '));

// Fixed-point in at least 12 characters ('.' whatever the locale); a wider number is not cut.
QString field12(double v, int decimals) {
    return QString::number(v, 'f', decimals).rightJustified(12, QLatin1Char(' '));
}

} // namespace

ResultPageHeaders resultPageHeaders(const QString& entry35) {
    const QString mode = TrimControls(entry35);
    if (mode == u"S1") return ResultPageHeaders::FirstPage;
    if (TextIsYes(mode)) return ResultPageHeaders::EveryPage;
    return ResultPageHeaders::None;
}

// Only a reference is kept, so the tables must outlive the log, and a changed setting takes effect
// at the next write.
ResultLog::ResultLog(const SuiteTables& settings) : m_s(settings) {}

void ResultLog::clear() {
    m_lines.clear();
    m_open = false;
    m_active = false;
    m_lineNo = 0;
    m_pageNo = 0;
}

void ResultLog::append(const QString& text) {
    ++m_lineNo;
    // Trimming comes before indenting, so an empty text is still stored as the seven blanks of the
    // indent.
    m_lines.append(indent + TrimTrailing(text));
}

void ResultLog::newPageIfDue(int newPage) {
    if (resultPageHeaders(m_s.printHeader) != ResultPageHeaders::EveryPage) return;
    if (newPage != 1 && m_lineNo <= m_s.pageLength) return;
    // The number is raised before the header prints it. The counter restarts at 0 and the header's
    // three lines bring it to 3 before the waiting text is added.
    ++m_pageNo;
    m_lineNo = 0;
    writeResultPageHeader();
}

void ResultLog::beginResultLog(const QString& cataloguePath, const QDateTime& now) {
    clear();
    // Both flags must be set before the first write below, since a log that is not active drops
    // its lines.
    m_open = true;
    m_active = true;
    m_lineNo = 1;
    m_pageNo = 1;
    if (resultPageHeaders(m_s.printHeader) != ResultPageHeaders::None) writeResultPageHeader();
    const QString right(40, QLatin1Char(' '));
    writeResultLine(right + QStringLiteral("Dato : ") + TodayStr(now.date()));
    writeResultLine(right + QStringLiteral("Tid  : ") + NowTimeStr(now.time()));
    writeResultLine(right + QStringLiteral("Init.: "));
    writeResultLine(right + QStringLiteral("Jnr. : "));
    writeResultLine(QString());
    writeResultSeparator();
    writeResultLine(QStringLiteral("Katalog          : ") + cataloguePath);
    writeResultLine(QStringLiteral("Gradsystem       : ") + m_s.angleUnit);
    writeResultLine(QStringLiteral("Koordinatsystem  : ") + m_s.coordSystem);
    writeResultSeparator();
    writeResultLine(QStringLiteral(" "));
}

bool ResultLog::toggleActive(const QString& cataloguePath, const QDateTime& now) {
    if (!m_open)
        beginResultLog(cataloguePath, now);
    else
        m_active = !m_active;
    // Pausing keeps the lines and counters, so recording later goes on where it stopped. The path
    // and time are used only when a new log is begun.
    return isActive();
}

platform::FileError ResultLog::saveResultFile(const QString& path) const {
    return platform::writeTextFile(path, m_lines);
}

ResultSaveStatus ResultLog::endResultLog() {
    if (!m_open) return ResultSaveStatus::NotOpen;
    SuiteFileDialog dialog;
    dialog.offered = m_s.currentJob + QLatin1Char('.') + m_s.resultExt;
    dialog.title = QStringLiteral("Resultat fil");
    dialog.kind = kindResult;
    dialog.options = 2;
    dialog.save = true;
    dialog.filterIndex = 1;
    QString file;
    // A cancelled dialog keeps the log: its lines are not thrown away unasked.
    if (!SelectSuiteFile(file, dialog, nullptr, m_s)) return ResultSaveStatus::Cancelled;
    // The file holds whatever lines were recorded, also when the log is paused at this moment.
    const platform::FileError error = saveResultFile(file);
    if (error != platform::FileError::None) {
        platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(error, file));
        return ResultSaveStatus::Failed;
    }
    // Reached only after a successful write; after a failure the lines remain and the user can
    // save again elsewhere.
    clear();
    return ResultSaveStatus::Saved;
}

void ResultLog::replaceLines(const QStringList& lines) {
    // Only the texts are exchanged; the line and page counters keep their values, and later writes
    // are added after the edited lines.
    if (m_open) m_lines = lines;
}

void ResultLog::writeResultLine(const QString& text, int newPage) {
    // Tested before the page check, so writes to a paused log do not advance the page either.
    if (!isActive()) return;
    newPageIfDue(newPage);
    append(text);
}

void ResultLog::writeResultPoint(const QString& label, const QString& name, double c1, double c2, double h) {
    if (!isActive()) return;
    // Printed in the user's axis order: xp holds the negated easting under "NE" and "EN",
    // so "EN" prints the easting first and positive, as the catalogue files hold it.
    double first = c1, second = c2;
    // With c1 = 100 and c2 = -50, "NE" prints 100 and 50, "EN" prints 50 and 100, and other orders
    // print 100 and -50.
    if (m_s.axisOrder == u"NE") {
        second = -c2;
    } else if (m_s.axisOrder == u"EN") {
        first = -c2;
        second = c1;
    }
    QString values = field12(first, m_s.listCoordDecimals) + field12(second, m_s.listCoordDecimals);
    if (!IsUndef(h)) values += field12(h, m_s.listHeightDecimals);
    // Label and point are two separate writes, so a page break can fall between them.
    if (!label.isEmpty()) writeResultLine(TrimTrailing(label));
    writeResultLine(QStringLiteral("# ") + PadRight(name, 12) + QLatin1Char(' ') + values);
}

void ResultLog::writeResultHeading(const QString& name) {
    // The single blank is trimmed away on storing, so this gives the same line as an empty text.
    writeResultLine(QStringLiteral(" "));
    writeResultLine(QStringLiteral(" "));
    writeResultLine(QStringLiteral("Funktion: ") + name);
    writeResultLine(QStringLiteral(" "));
}

void ResultLog::writeResultSeparator() {
    writeResultLine(QString(resultSeparatorWidth, QLatin1Char('-')));
}

void ResultLog::writeResultPageHeader() {
    if (!isActive()) return;
    // The header's own lines never start a page, so that a page shorter than the header
    // still ends.
    const QString separator(resultSeparatorWidth, QLatin1Char('-'));
    append(separator);
    // The title is padded to 51, "Side: " takes 6 and the number 3, which together make the 60
    // characters of the separator.
    append(resultLogTitle.leftJustified(51, QLatin1Char(' ')) + QStringLiteral("Side: ") +
           QStringLiteral("%1").arg(m_pageNo, 3));
    append(separator);
}

bool editResultLog(QWidget* parent, ResultLog& log) {
    if (!log.isOpen()) return false;
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Resultater"));
    auto* memo = new QPlainTextEdit(&dialog);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wrapping is off so that each stored line shows as one row and the columns stay aligned in
    // the fixed font.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(log.lines().join(QLatin1Char('\n')));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(memo);
    layout->addWidget(buttons);
    dialog.resize(720, 480);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Blank lines survive the split, and no indent is added, so the text is stored as it stood in
    // the window. An emptied window leaves one empty line, not an empty list.
    log.replaceLines(memo->toPlainText().split(QLatin1Char('\n')));
    return true;
}

} // namespace kvp
