/*
 * Exports a catalogue file to a table through the interface TCustomExcel, behind which stand two
 * clients. ExcelMacroRecorder turns writes into macro commands against scripted replies and logs
 * the conversation; ExcelWorkbookWriter collects cells in memory and saves them as an .xlsx file.
 * ExportCatalogue checks the file and the connection, names the book with BeginExport, starts a
 * new table if needed and hands the reading to ExportCatalogueLines, where LineExport writes the
 * fields of each line. FinishExport must come last, as the workbook file is written only there.
 * Client failures are thrown as ExcelError and pass through the export to its caller.
 */
#include "tools/kvpexcel/excelclient.h"

#include "common/data/fieldreaders.h"
#include "platform/cp1252.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace kvp::excel {

namespace {

const QString tableNotReady = QStringLiteral("Table not ready");

// A cell of the file format holds at most this many characters.
constexpr int maxCellText = 32767;
// A catalogue line longer than this (a file without line ends) is cut into pieces of this
// size, so that reading never holds more than a block and one line.
constexpr qsizetype maxLineBytes = 1 << 20;
constexpr qint64 readBlock = 1 << 20;

// Keeps the first of several selected areas. A semicolon inside apostrophes belongs to a book or
// sheet name and does not cut; a doubled apostrophe switches the state twice and so changes
// nothing.
QString cutAtSemicolon(const QString& text) {
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\''))
            quoted = !quoted;
        else if (text[i] == QLatin1Char(';') && !quoted)
            return text.left(i);
    }
    return text;
}

// One cell reference at i: up to two parts "<letter><digits>", the row and the column
// letter in either order; i ends on the first character after it.
void readCell(const QString& ref, qsizetype& i, QChar rowLetter, QChar columnLetter, int& row, int& column) {
    // "R5C2" sets row 5 and column 2. "C3" alone sets only the column and leaves the row as the
    // caller had it. A repeated or unknown letter is an error.
    bool rowSeen = false, columnSeen = false;
    while (i < ref.size() && ref[i] != QLatin1Char(':')) {
        const QChar letter = ref[i++];
        // The row is tried first, so if both letters were the same, the first part would be the
        // row and the second the column.
        const bool isRow = letter == rowLetter && !rowSeen;
        const bool isColumn = !isRow && letter == columnLetter && !columnSeen;
        if (!isRow && !isColumn) throw ExcelError(errorCellFormat);
        qsizetype digits = 0;
        int64_t value = 0;
        // isDigit also accepts digits of other scripts, whose codes minus '0' would give wrong
        // values; the limit keeps to ASCII.
        while (i < ref.size() && ref[i].isDigit() && ref[i].unicode() < 128) {
            value = value * 10 + (ref[i].unicode() - '0');
            // Checked after each digit, so a long run of digits cannot overflow, and the value
            // fits an int below.
            if (value > 99999999) throw ExcelError(errorCellFormat);
            ++i;
            ++digits;
        }
        if (digits == 0) throw ExcelError(errorCellFormat);
        if (isRow) {
            row = int(value);
            rowSeen = true;
        } else {
            column = int(value);
            columnSeen = true;
        }
    }
    // Catches an empty reference, as in "Ark1!" or ":R2C2", where the loop never ran.
    if (!rowSeen && !columnSeen) throw ExcelError(errorCellFormat);
}

} // namespace

QChar SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // The locale gives a string, but one character is needed; the first is taken, or a point when
    // there is none.
    return point.isEmpty() ? QLatin1Char('.') : point[0];
}

QString NotAcceptedText(const QString& command) {
    return QLatin1Char('"') + command + QStringLiteral("\" not accepted by Excel");
}

// The text is formed with a point whatever the locale, and the point is then exchanged: 12.5 with
// 3 decimals and ',' gives "12,500". Decimals outside 0 to 30 are moved to the nearest limit.
QString FormatExcelNumber(double value, int decimals, QChar separator) {
    QString text = QString::asprintf("%.*f", std::clamp(decimals, 0, 30), value);
    if (separator != QLatin1Char('.')) {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        // Without decimals, and for infinity or NaN, there is no point to exchange.
        if (point >= 0) text[point] = separator;
    }
    return text;
}

// Goes through the decimal text, so the result is the number nearest to what would be shown:
// 1.23456 with 3 decimals becomes 1.235. Infinity and NaN come back unchanged.
double RoundToDecimals(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    return FormatExcelNumber(value, decimals, QLatin1Char('.')).toDouble();
}

// Makes a quoted macro string. Quotes inside are doubled, so 5" becomes "5""" with the outer
// quotes.
QString MacroTextLiteral(const QString& text) {
    QString body = text;
    body.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // Typed into a cell, these would start a formula (which may call other programs) or a
    // number; the apostrophe keeps the catalogue's text a text.
    static const QString formulaStarts = QStringLiteral("=+-@");
    if (!body.isEmpty() && formulaStarts.contains(body[0])) body.prepend(QLatin1Char('\''));
    return QLatin1Char('"') + body + QLatin1Char('"');
}

// A zero row or column means the active cell, and the reference is then left out. Row 3, column 2
// and 12.5 give [FORMULA(12.5, "R3C2")].
QString FormulaCommand(int row, int column, const QString& formula) {
    if (row != 0 && column != 0)
        return QStringLiteral("[FORMULA(%1, \"R%2C%3\")]").arg(formula).arg(row).arg(column);
    return QStringLiteral("[FORMULA(%1)]").arg(formula);
}

// The references are relative to the active cell. dirNone gives an empty text, which
// MoveToNextCell takes as no move.
QString MoveCommand(TCellDir direction) {
    switch (direction) {
    case TCellDir::dirUp:
        return QStringLiteral("[SELECT(\"R[-1]C\")]");
    case TCellDir::dirDown:
        return QStringLiteral("[SELECT(\"R[1]C\")]");
    case TCellDir::dirLeft:
        return QStringLiteral("[SELECT(\"RC[-1]\")]");
    case TCellDir::dirRight:
        return QStringLiteral("[SELECT(\"RC[1]\")]");
    case TCellDir::dirNone:
        break;
    }
    return {};
}

// "'[Kat.xls]Ark 1'!R2C3:R10C5" gives the name "[Kat.xls]Ark 1", first cell 2,3 and last cell
// 10,5. An answer without '!' gives an empty selection; a malformed reference throws.
ExcelSelection ParseSelection(const QString& answer, QChar rowLetter, QChar columnLetter) {
    ExcelSelection s;
    const QString text = cutAtSemicolon(answer);
    // The last '!' is the divider, so one inside the sheet name stays part of the name.
    const qsizetype bang = text.lastIndexOf(QLatin1Char('!'));
    if (bang < 0) return s;
    QString book = text.left(bang);
    if (book.size() >= 2 && book.startsWith(QLatin1Char('\'')) && book.endsWith(QLatin1Char('\'')))
        book = book.mid(1, book.size() - 2);
    const QString ref = text.mid(bang + 1);
    qsizetype i = 0;
    readCell(ref, i, rowLetter, columnLetter, s.firstRow, s.firstColumn);
    if (i < ref.size()) { // ':'
        ++i;
        // A colon must be followed by a second cell.
        if (i >= ref.size()) throw ExcelError(errorCellFormat);
        readCell(ref, i, rowLetter, columnLetter, s.lastRow, s.lastColumn);
        if (i < ref.size()) throw ExcelError(errorCellFormat);
    } else {
        // A single cell is returned as a range that starts and ends in it.
        s.lastRow = s.firstRow;
        s.lastColumn = s.firstColumn;
    }
    s.bookAndSheet = book;
    return s;
}

// ---- ExcelMacroRecorder ----------------------------------------------------------------

QString ExcelMacroRecorder::Request(const QString& item) {
    QString reply = errorNoReply;
    const auto it = m_script.find(item);
    if (m_connected && it != m_script.end() && !it->second.isEmpty()) {
        reply = it->second.front();
        // The last scripted reply is never removed and so repeats: "Busy", "Ready" answers busy
        // once and ready from then on.
        if (it->second.size() > 1) it->second.removeFirst();
    }
    m_transcript << QStringLiteral("REQUEST %1 -> %2").arg(item, reply);
    return reply;
}

bool ExcelMacroRecorder::IsReady() {
    return Request(QStringLiteral("Status")) == QLatin1String("Ready");
}

QString ExcelMacroRecorder::GetSelection() {
    return Request(QStringLiteral("Selection"));
}

// Polls without a pause and gives up after maxWaitPolls + 1 answers other than "Ready", so a
// program that stays busy ends in an error rather than an endless loop.
void ExcelMacroRecorder::WaitUntilReady() {
    for (int polls = 0; !IsReady(); ++polls)
        if (polls >= maxWaitPolls) throw ExcelError(errorNoReply);
}

// Each scripted refusal is used up by one attempt. Refused commands appear in the transcript but
// not in the list of commands taken.
bool ExcelMacroRecorder::send(const QString& command) {
    const auto it = m_refusals.find(command);
    if (it != m_refusals.end() && it->second > 0) {
        --it->second;
        m_transcript << QStringLiteral("REFUSED ") + command;
        return false;
    }
    m_transcript << QStringLiteral("EXECUTE ") + command;
    m_commands << command;
    return true;
}

bool ExcelMacroRecorder::ExecuteCommand(const QString& command) {
    // Without a conversation no command is taken and the program never gets ready: waiting
    // for it would never end.
    if (!m_connected) throw ExcelError(errorNoConnection);
    // Every BurstCount-th command first waits for the program to be ready, so that it can catch
    // up. With 10, the tenth command waits and the count starts again.
    if (++m_commandCount >= BurstCount) {
        WaitUntilReady();
        m_commandCount = 0;
    }
    // A refusal is taken as a sign of a busy program: wait, then try once more. A second refusal
    // of the same command is an error.
    if (send(command)) return true;
    WaitUntilReady();
    if (send(command)) return true;
    throw ExcelError(NotAcceptedText(command));
}

void ExcelMacroRecorder::Connect() {
    if (m_connected) return;
    if (launchFails) throw ExcelError(errorNotLaunched);
    // Set before the letters are asked for, because SetErrorMode and Request both need a
    // conversation.
    m_connected = true;
    m_transcript << QStringLiteral("CONNECT Excel|System");
    try {
        IdentifyLetters();
    } catch (const ExcelError&) {
        // The letters stay unknown; a selection read later tries again.
    }
}

void ExcelMacroRecorder::Disconnect() {
    if (!m_connected) return;
    m_connected = false;
    m_transcript << QStringLiteral("DISCONNECT");
}

void ExcelMacroRecorder::SetErrorMode(bool flag) {
    if (!m_connected) throw ExcelError(errorNoConnection);
    m_errorMode = flag;
    // The macro argument is the reverse of the flag: true sends 0 and false sends 1.
    ExecuteCommand(flag ? QStringLiteral("[ERROR(0)]") : QStringLiteral("[ERROR(1)]"));
}

bool ExcelMacroRecorder::IdentifyLetters() {
    // Must be read before SetErrorMode overwrites it.
    const bool remembered = m_errorMode;
    SetErrorMode(true);
    // The destructor puts the mode back on each way out, including the throw for a missing reply.
    // It swallows errors because an exception leaving a destructor during another one would end
    // the program.
    struct Restore {
        ExcelMacroRecorder* self;
        bool mode;
        ~Restore() {
            try {
                self->SetErrorMode(mode);
            } catch (const ExcelError&) {
                // Restoring cannot fail once the mode was set; nothing to add to an error.
            }
        }
    } restore{this, remembered};
    const QString selection = GetSelection();
    if (selection == errorNoReply) throw ExcelError(errorNoReply);
    const qsizetype bang = selection.lastIndexOf(QLatin1Char('!'));
    // The letters depend on the program's language and are read from the answer itself: "R1C1"
    // gives R and C, "Z1S1" gives Z and S. The digits between them are skipped.
    if (bang >= 0) {
        const QString ref = selection.mid(bang + 1);
        qsizetype i = 0;
        if (i < ref.size()) m_rowLetter = ref[i++];
        while (i < ref.size() && ref[i].isDigit())
            ++i;
        if (i < ref.size()) m_columnLetter = ref[i];
    }
    return LettersKnown();
}

ExcelSelection ExcelMacroRecorder::ReadSelection() {
    const QString answer = GetSelection();
    // No '!' means no open book. This is decided before the letters are needed, so it does not
    // fail when they are unknown.
    if (!cutAtSemicolon(answer).contains(QLatin1Char('!'))) return {};
    if (!LettersKnown() && !IdentifyLetters()) throw ExcelError(errorNoLetters);
    return ParseSelection(answer, m_rowLetter, m_columnLetter);
}

// The window stays minimised and the first cell carries a mark until TableReady, which must follow
// when the table is filled.
void ExcelMacroRecorder::NewTable() {
    ExecuteCommand(QStringLiteral("[APP.MINIMIZE()]"));
    ExecuteCommand(QStringLiteral("[NEW(1)]"));
    WriteText(1, 1, tableNotReady);
}

void ExcelMacroRecorder::TableReady() {
    // Writing an empty text is how the mark is cleared.
    WriteText(1, 1, QString());
    ExecuteCommand(QStringLiteral("[APP.RESTORE()]"));
}

void ExcelMacroRecorder::WriteFormula(int row, int column, const QString& formula) {
    if (row != 0 && column != 0)
        ExecuteCommand(FormulaCommand(row, column, formula));
    else
        WriteAtActiveCell(formula);
}

void ExcelMacroRecorder::WriteAtActiveCell(const QString& formula) {
    ExecuteCommand(FormulaCommand(0, 0, formula));
    MoveToNextCell();
}

void ExcelMacroRecorder::MoveToNextCell() {
    const QString command = MoveCommand(MoveActiveCell);
    if (!command.isEmpty()) ExecuteCommand(command);
}

void ExcelMacroRecorder::WriteNumber(int row, int column, double value) {
    // The number goes into the command unquoted, so it must use the separator the receiving
    // program expects.
    WriteFormula(row, column, FormatExcelNumber(value, Decimals, DecimalSeparator));
}

void ExcelMacroRecorder::WriteText(int row, int column, const QString& text) {
    WriteFormula(row, column, MacroTextLiteral(text));
}

// ---- ExcelWorkbookWriter -----------------------------------------------------------------

struct ExcelWorkbookWriter::Book {
    QString path;
    // Row -> the row's cells by column (a handful each, kept in column order).
    std::map<int, std::vector<std::pair<int, CellContent>>> rows;
    bool markInFirstCell = false; // "Table not ready" still stands in row 1, column 1
    // Running total kept by put and erase, so that cellCount need not walk the rows.
    std::size_t cells = 0;
};

ExcelWorkbookWriter::ExcelWorkbookWriter() = default;
// Defined here, where Book is complete; the owning pointer could not delete it from the header.
ExcelWorkbookWriter::~ExcelWorkbookWriter() = default;

// Only the last extension is exchanged, in the same folder: "/a/kat.v2.pkt" becomes
// "/a/kat.v2.xlsx".
QString ExcelWorkbookWriter::BookPathFor(const QString& catalogue) {
    const QFileInfo info(catalogue);
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".xlsx"));
}

QString ExcelWorkbookWriter::bookPath() const {
    return m_book ? m_book->path : QString();
}

// Creates the book on first use. Its path is fixed at that moment, so BeginExport has to come
// before the first write and does not rename a book that already exists.
ExcelWorkbookWriter::Book& ExcelWorkbookWriter::book() {
    if (!m_book) {
        m_book = std::make_unique<Book>();
        m_book->path = m_nextBookPath;
    }
    return *m_book;
}

void ExcelWorkbookWriter::Connect() {
    m_connected = true;
    IdentifyLetters();
}

void ExcelWorkbookWriter::Disconnect() {
    m_connected = false;
}

ExcelSelection ExcelWorkbookWriter::ReadSelection() {
    ExcelSelection s;
    // The empty name tells ExportCatalogue that there is no book to add to, and it then makes a
    // new table.
    if (!m_book) return s;
    s.firstRow = s.lastRow = m_activeRow;
    s.firstColumn = s.lastColumn = m_activeColumn;
    s.bookAndSheet = QLatin1Char('[') + QFileInfo(m_book->path).fileName() + QLatin1Char(']') + sheetName();
    return s;
}

void ExcelWorkbookWriter::NewTable() {
    m_book.reset();
    m_activeRow = m_activeColumn = 1;
    WriteText(1, 1, tableNotReady);
    // Set after the write, because put clears the flag whenever row 1, column 1 is written.
    m_book->markInFirstCell = true;
}

void ExcelWorkbookWriter::TableReady() {
    // The mark goes only where the table left it standing: a name written into row 1,
    // column 1 stays.
    if (!m_book || !m_book->markInFirstCell) return;
    m_book->markInFirstCell = false;
    erase(1, 1);
}

// Common way in for texts (kind 1), numbers (2) and formulas (3). A zero row or column means the
// active cell, which then moves on as MoveActiveCell says. macroFormula serves only the error
// message.
void ExcelWorkbookWriter::put(int row, int column, CellContent content, const QString& macroFormula) {
    const bool atActive = row == 0 || column == 0;
    if (atActive) {
        row = m_activeRow;
        column = m_activeColumn;
    }
    // Rows and columns count from 1 up to the limits of the file format. The test comes before
    // book(), so a refused write does not create a book.
    if (row < 1 || row > LXW_ROW_MAX || column < 1 || column > LXW_COL_MAX)
        throw ExcelError(NotAcceptedText(FormulaCommand(row, column, macroFormula)));
    Book& b = book();
    if (row == 1 && column == 1) b.markInFirstCell = false;
    if (content.kind == 1 && content.text.isEmpty()) { // an empty text clears the cell
        erase(row, column);
        if (atActive) MoveToNextCell();
        return;
    }
    auto& cells = b.rows[row];
    // Finds the cell or the place where it belongs, which keeps the row in column order.
    // Overwriting leaves the cell count unchanged.
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const auto& c, int col) { return c.first < col; });
    if (it != cells.end() && it->first == column) {
        it->second = std::move(content);
    } else {
        cells.insert(it, {column, std::move(content)});
        ++b.cells;
    }
    if (atActive) MoveToNextCell();
}

void ExcelWorkbookWriter::erase(int row, int column) {
    if (!m_book) return;
    auto r = m_book->rows.find(row);
    if (r == m_book->rows.end()) return;
    auto& cells = r->second;
    const auto it =
        std::find_if(cells.begin(), cells.end(), [column](const auto& c) { return c.first == column; });
    if (it != cells.end()) {
        cells.erase(it);
        --m_book->cells;
    }
    // An emptied row is removed too, so the map holds only rows with cells.
    if (cells.empty()) m_book->rows.erase(r);
}

void ExcelWorkbookWriter::WriteText(int row, int column, const QString& text) {
    CellContent c;
    c.kind = 1;
    // The file library refuses a longer string, and that would make the whole save fail. The error
    // text below needs only the first 40 characters.
    c.text = text.left(maxCellText);
    put(row, column, std::move(c), MacroTextLiteral(text.left(40)));
}

void ExcelWorkbookWriter::WriteNumber(int row, int column, double value) {
    const QString formula = FormatExcelNumber(value, Decimals, QLatin1Char('.'));
    // The file format has no number for infinity or NaN, so these are stored as their text.
    if (!std::isfinite(value)) {
        WriteText(row, column, formula);
        return;
    }
    CellContent c;
    c.kind = 2;
    c.decimals = std::clamp(Decimals, 0, 30);
    // The stored value is rounded to the same decimals as its number format, so calculations in
    // the sheet use what the cell shows.
    c.number = RoundToDecimals(value, c.decimals);
    put(row, column, std::move(c), formula);
}

void ExcelWorkbookWriter::WriteFormula(int row, int column, const QString& formula) {
    CellContent c;
    c.kind = 3;
    // The equals sign is added only when it is missing.
    c.text = formula.startsWith(QLatin1Char('=')) ? formula : QLatin1Char('=') + formula;
    put(row, column, std::move(c), formula);
}

void ExcelWorkbookWriter::WriteAtActiveCell(const QString& formula) {
    WriteFormula(0, 0, formula);
}

// At an edge of the sheet the active cell stays where it is, so the next write there replaces the
// previous one.
void ExcelWorkbookWriter::MoveToNextCell() {
    switch (MoveActiveCell) {
    case TCellDir::dirUp:
        m_activeRow = std::max(1, m_activeRow - 1);
        break;
    case TCellDir::dirDown:
        m_activeRow = std::min(int(LXW_ROW_MAX), m_activeRow + 1);
        break;
    case TCellDir::dirLeft:
        m_activeColumn = std::max(1, m_activeColumn - 1);
        break;
    case TCellDir::dirRight:
        m_activeColumn = std::min(int(LXW_COL_MAX), m_activeColumn + 1);
        break;
    case TCellDir::dirNone:
        break;
    }
}

// A file cannot run macro commands, so each is refused with the same error the macro client gives.
bool ExcelWorkbookWriter::ExecuteCommand(const QString& command) {
    throw ExcelError(NotAcceptedText(command));
}

void ExcelWorkbookWriter::SetErrorMode(bool flag) {
    if (!m_connected) throw ExcelError(errorNoConnection);
    m_errorMode = flag;
}

// No program is asked: the letters are fixed, since this client forms its references itself.
bool ExcelWorkbookWriter::IdentifyLetters() {
    m_rowLetter = QLatin1Char('R');
    m_columnLetter = QLatin1Char('C');
    return true;
}

void ExcelWorkbookWriter::BeginExport(const QString& catalogue) {
    // Only remembered here; book() takes it over when it creates the next book.
    m_nextBookPath = BookPathFor(catalogue);
}

ExcelWorkbookWriter::CellContent ExcelWorkbookWriter::cell(int row, int column) const {
    if (!m_book) return {};
    const auto r = m_book->rows.find(row);
    if (r == m_book->rows.end()) return {};
    for (const auto& c : r->second)
        if (c.first == column) return c.second;
    return {};
}

std::size_t ExcelWorkbookWriter::cellCount() const {
    return m_book ? m_book->cells : 0;
}

namespace {

// Permissions of a new file as the user's umask gives them (a temporary file is made for the
// owner alone).
void givePermissions(const QString& path, const QString& like) {
    struct stat st {};
    mode_t mode;
    // An existing target keeps its permission bits; a new one gets 0666 less the umask, so 022
    // gives 0644.
    if (::stat(QFile::encodeName(like).constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is set to 0 and put back at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// Owns the library's workbook and closes it exactly once, either through close(), which reports
// the result, or in the destructor when an exception cuts the writing short.
class WorkbookFile {
  public:
    explicit WorkbookFile(const QByteArray& path) {
        lxw_workbook_options options{};
        // In this mode the library needs rows in rising order, which the row map and the ordered
        // cells in each row provide.
        options.constant_memory = LXW_TRUE; // rows go out in order; nothing held twice
        m_workbook = workbook_new_opt(path.constData(), &options);
    }
    ~WorkbookFile() {
        if (m_workbook) workbook_close(m_workbook); // only after a failure: the file is dropped
    }
    lxw_workbook* get() const { return m_workbook; }
    lxw_error close() {
        // The pointer is cleared first, because closing frees the workbook even when it fails and
        // the destructor must not close it again.
        lxw_workbook* w = std::exchange(m_workbook, nullptr);
        return workbook_close(w);
    }

  private:
    lxw_workbook* m_workbook = nullptr;
};

} // namespace

// Writes to a temporary file beside the target and then renames it. Any failure before that leaves
// an earlier workbook untouched, and the temporary file is removed on the way out.
void ExcelWorkbookWriter::FinishExport() {
    if (!m_book) return;
    const QString target = m_book->path;
    const QString failure = QStringLiteral("Filen %1 kan ikke gemmes !").arg(target);
    const QFileInfo info(target);
    // In the same folder, as a rename replaces a file in one step only within one file system.
    QTemporaryFile temporary(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    if (!temporary.open()) throw ExcelError(failure);
    // Only the reserved name is needed from here; the library opens the file itself.
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());

    bool ok = true;
    {
        WorkbookFile file(temporaryName);
        lxw_workbook* wb = file.get();
        lxw_worksheet* sheet = wb ? workbook_add_worksheet(wb, sheetName().toUtf8().constData()) : nullptr;
        if (!sheet) throw ExcelError(failure);
        // One format per number of decimals, made on first use and shared by the cells: 3 gives
        // "0.000", 0 gives "0".
        std::map<int, lxw_format*> formats;
        auto formatOf = [&](int decimals) {
            lxw_format*& f = formats[decimals];
            if (!f) {
                f = workbook_add_format(wb);
                const QByteArray pattern =
                    decimals > 0 ? QByteArray("0.") + QByteArray(decimals, '0') : QByteArray("0");
                format_set_num_format(f, pattern.constData());
            }
            return f;
        };
        for (const auto& [row, cells] : m_book->rows) {
            for (const auto& [column, c] : cells) {
                // The library counts rows and columns from 0, this class from 1.
                const lxw_row_t r = lxw_row_t(row - 1);
                const lxw_col_t col = lxw_col_t(column - 1);
                lxw_error e = LXW_NO_ERROR;
                if (c.kind == 1) {
                    e = worksheet_write_string(sheet, r, col, c.text.toUtf8().constData(), nullptr);
                } else if (c.kind == 2) {
                    e = worksheet_write_number(sheet, r, col, c.number, formatOf(c.decimals));
                } else if (c.kind == 3) {
                    e = worksheet_write_formula(sheet, r, col, c.text.toUtf8().constData(), nullptr);
                }
                if (e != LXW_NO_ERROR) ok = false;
            }
        }
        // The file is put together during the close, so its result counts as much as those of the
        // single cells.
        if (file.close() != LXW_NO_ERROR) ok = false;
    }
    if (!ok) throw ExcelError(failure);
    // Before the rename, so that the target never appears with the temporary file's owner-only
    // permissions.
    givePermissions(temporary.fileName(), target);
    // Unlike Qt's rename, this one replaces an existing file.
    if (std::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0)
        throw ExcelError(failure);
    // Only now has the temporary name been given up; until here the destructor removes the file.
    temporary.setAutoRemove(false);
}

// ---- The export --------------------------------------------------------------------------

int ProgressPercent(int64_t nextRow, int64_t estimatedLines) {
    if (estimatedLines <= 0) return 100;
    // The line count is an estimate and may be too low, so the result is held at 100. Row 50 of
    // 200 gives 25.
    const double percent = std::nearbyint(double(nextRow) / double(estimatedLines) * 100.0);
    return int(std::clamp(percent, 0.0, 100.0));
}

namespace {

// Holds what carries over between catalogue lines: the next row, the left column and the count of
// points. Columns are chosen anew for each line.
struct LineExport {
    TCustomExcel& client;
    const ExportOptions& options;
    ExportProgress& progress;
    ExportResult result;
    int64_t estimatedLines = 0;
    int row = 0;
    int column0 = 0;

    // One catalogue line; false when the export is to stop.
    bool line(std::string_view bytes) {
        const QString line = platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        // Positions count from 1. Each reader moves pos past its field, so the fields must be read
        // in the order they stand in, also those whose column is not exported.
        int pos = 1, status = 0;
        int32_t type = 0;
        ReadIntField(line, type, pos, status);
        int nextRow = row + 1;
        if (type == 6) {
            ++result.points;
            QString number, code, origin;
            double value[3];
            status = 0;
            ReadTextField(line, number, pos, status);
            status = 0;
            ReadTextField(line, code, pos, status);
            for (double& v : value)
                ReadRealField(line, v, pos, status);
            status = 0;
            ReadTextField(line, origin, pos, status);
            // Column is the last one used. Without the number it starts one to the left, so the
            // first chosen field still lands in column0 and no gap appears: with column0 = 1 it
            // goes to 0, and the code to 1.
            int column = column0;
            if (options.columns[colNumber])
                client.WriteText(row, column, number);
            else
                --column;
            if (options.columns[colCode]) client.WriteText(row, ++column, code);
            for (int k = 0; k < 3; ++k)
                if (options.columns[colFirst + k]) client.WriteNumber(row, ++column, value[k]);
            if (options.columns[colOrigin]) client.WriteText(row, column + 1, origin);
        } else if (options.pointRecordsOnly) {
            // A skipped record uses no row, so the points stand close together.
            nextRow = row;
        } else {
            // Other records go into a single cell, without their leading type number.
            client.WriteText(row, column0, line.mid(pos - 1));
        }
        progress.Position(ProgressPercent(nextRow, estimatedLines));
        row = nextRow;
        // Asked after the line is written, so a stopped export ends with a whole row and the count
        // includes it.
        if (progress.Cancelled()) {
            result.cancelled = true;
            return false;
        }
        return true;
    }
};

// Ends the progress display on every way out.
class ProgressScope {
  public:
    explicit ProgressScope(ExportProgress& p) : m_progress(p) { m_progress.Begin(); }
    ~ProgressScope() { end(); }
    // May be called early and again by the destructor; only the first call ends the display.
    void end() {
        if (m_open) m_progress.End();
        m_open = false;
    }
    // A copy would end the same display a second time.
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

  private:
    ExportProgress& m_progress;
    bool m_open = true;
};

} // namespace

ExportResult ExportCatalogueLines(TCustomExcel& client, const ExportOptions& options, QIODevice& file,
                                  int64_t size, ExportProgress& progress) {
    // The number of lines is estimated at 80 bytes each, so 8000 bytes count as 100 lines. It
    // serves the progress display only.
    LineExport e{client, options, progress, {}, std::max<int64_t>(size, 0) / 80, 0, 0};
    // The first row is at least 2, because the catalogue's name goes into the row above.
    e.row = std::clamp(options.firstRow, 2, 99999);
    e.column0 = std::clamp(options.firstColumn, 1, 99999);
    if (options.writeName) client.WriteText(e.row - 1, e.column0, options.catalogue);

    // The unfinished line at the end of one block, completed by the next.
    QByteArray pending;
    bool more = true;
    while (more) {
        const QByteArray block = file.read(readBlock);
        // An empty read ends the file. One more round is then made so that a last line without a
        // line end is also delivered.
        const bool final = block.isEmpty();
        // The kept bytes were already searched for a line end and need no second search. A closing
        // CR is left out, as it may be the first half of a CR LF split between two blocks: 5 bytes
        // ending in CR count as 4.
        const std::size_t known = std::size_t(pending.size()) - (pending.endsWith('\r') ? 1 : 0);
        pending += block;
        platform::LineSplitter lines(std::string_view(pending.constData(), std::size_t(pending.size())),
                                     final, known);
        std::string_view line;
        while (lines.next(line))
            if (!e.line(line)) return e.result;
        // The rest points into pending, so it is copied into a new array before the old one is
        // replaced.
        pending = QByteArray(lines.rest().data(), qsizetype(lines.rest().size()));
        if (!final && pending.size() > maxLineBytes) {
            // The piece is treated as a line of its own and takes its own row.
            if (!e.line(std::string_view(pending.constData(), std::size_t(pending.size())))) return e.result;
            pending.clear();
        }
        more = !final;
    }
    return e.result;
}

ExportResult ExportCatalogue(TCustomExcel& client, const ExportOptions& options, ExportProgress& progress) {
    ExportResult result;
    // The checks below return with nothing written to the client and with started not set; the
    // user has then already had a message.
    const QString name = options.catalogue.trimmed();
    const QString path = name.isEmpty() ? QString() : platform::resolvePathNoCase(name);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        platform::showMessage(QStringLiteral("Fil ikke fundet !"));
        return result;
    }
    if (!client.connected()) {
        platform::showMessage(QStringLiteral("Excel er ikke startet !"));
        return result;
    }
    ProgressScope scope(progress);
    // Opened before any book is touched, so that a file that cannot be read leaves no empty
    // workbook behind.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        scope.end();
        platform::showMessage(QStringLiteral("Filen er ikke en Kvp-fil !"));
        return result;
    }
    // Before NewTable, because a workbook takes its path when it is created.
    client.BeginExport(path);
    const ExcelSelection selection = client.ReadSelection();
    // A table made here is finished here too, also when "Aktiv mappe" found no book.
    const bool newTable = options.newBook || selection.bookAndSheet.isEmpty();
    if (newTable) client.NewTable();
    result = ExportCatalogueLines(client, options, file, file.size(), progress);
    file.close();
    // A cancelled export comes this way too: the rows written so far are kept, the table is
    // completed and the count is reported.
    if (newTable) client.TableReady();
    client.FinishExport();
    // The progress display is closed before the message, which would otherwise appear while it is
    // still open.
    scope.end();
    result.started = true;
    platform::showMessage(QStringLiteral("Der er overført %1 punkter").arg(result.points));
    return result;
}

} // namespace kvp::excel
