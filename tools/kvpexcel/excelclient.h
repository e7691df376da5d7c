#pragma once
// The spreadsheet client of kvpexcel, without widgets: one set of operations (TCustomExcel)
// with two implementations, and the export of a point catalogue written on those operations.
//
//  - ExcelWorkbookWriter, what the program uses: the cells go into a workbook held in
//    memory and written as "<catalogue name>.xlsx" beside the catalogue when an export
//    ends. Texts are string cells (never formulas, whatever they begin with), numbers are
//    number cells rounded to Decimals with a number format of as many decimals. Rows and
//    columns count from 1.
//  - ExcelMacroRecorder: the macro conversation with a spreadsheet program, built as text
//    ("[FORMULA(\"K1\", \"R2C1\")]", "[SELECT(\"R[1]C\")]", ...) and recorded instead of sent;
//    the items "Status" and "Selection" are answered from a script. It keeps the text rules
//    of the conversation (selection parsing with the program's own row and column letters,
//    the wait before every BurstCount-th command, number texts, the error texts) where a
//    test can see them.
//
// No spreadsheet program is found or started on this platform: the workbook file takes its
// place, so there is no program path to look up or ask for.
//
// Failures are ExcelError exceptions with the client's texts; the caller decides how to show
// them.
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace kvp::excel {

// The texts of ExcelError.
inline const QString errorNotLaunched = QStringLiteral("Excel could not be launched");
inline const QString errorNoConnection = QStringLiteral("No open DDE connection to Excel");
inline const QString errorNoLetters = QStringLiteral("Could not identify letters for row and/or column");
inline const QString errorNoReply = QStringLiteral("*** Excel - No Reply ***");
inline const QString errorCellFormat = QStringLiteral("Unexpected Excel cell format");
// "\"<command>\" not accepted by Excel"
QString NotAcceptedText(const QString& command);

class ExcelError : public std::runtime_error {
  public:
    explicit ExcelError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

  private:
    QString m_text;
};

enum class TCellDir { dirNone, dirUp, dirDown, dirLeft, dirRight };

// The current selection: first and last cell (1-based; 0 where the reference names no row or
// column) and the book and sheet text ("[Book1]Sheet1"; empty when there is no sheet).
struct ExcelSelection {
    int firstRow = 0, firstColumn = 0;
    int lastRow = 0, lastColumn = 0;
    QString bookAndSheet;
};

// ---- Text rules shared by the implementations ---------------------------------------------

// The user's decimal separator (of the system locale, which follows LC_ALL, LC_NUMERIC and LANG).
QChar SystemDecimalSeparator();

// The value with decimals decimals ("%.<decimals>f", no width), the first "." replaced by
// separator: 12.5 with 3 and '.' gives "12.500", with ',' "12,500". Decimals below 0 count as 0.
QString FormatExcelNumber(double value, int decimals, QChar separator);
// The value rounded as FormatExcelNumber writes it (the number a cell of that text holds).
double RoundToDecimals(double value, int decimals);
// A text as a string of the macro language: in double quotes, each '"' doubled. A text that
// the spreadsheet would take as a formula or a number when typed in ("=", "+", "-" or "@"
// first) gets an apostrophe in front, which keeps it a text: "a\"b" gives "\"a\"\"b\"",
// "=SUM(A1)" gives "\"'=SUM(A1)\"".
QString MacroTextLiteral(const QString& text);
// "[FORMULA(<formula>, \"R<row>C<column>\")]", or "[FORMULA(<formula>)]" when row or column is 0.
QString FormulaCommand(int row, int column, const QString& formula);
// The selection command that moves the active cell one step; empty for dirNone.
QString MoveCommand(TCellDir direction);
// Cuts a selection answer at its first ';' outside single quotes and splits it at the last
// '!' into the book and sheet text (single quotes around it removed) and the cell reference
// (R<row>C<column>[:R<row>C<column>] in the given letters, row and column in either order).
// An answer without '!' gives an empty book text and no cells. A letter other than the two,
// a letter without digits, or a ':' without a cell after it raises errorCellFormat.
ExcelSelection ParseSelection(const QString& answer, QChar rowLetter, QChar columnLetter);

// ---- The operations -----------------------------------------------------------------------

class TCustomExcel {
  public:
    virtual ~TCustomExcel() = default;

    // Connects (starting the program when needed); nothing when connected.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    bool connected() const { return m_connected; }

    virtual ExcelSelection ReadSelection() = 0;
    // A new workbook with "Table not ready" in row 1, column 1.
    virtual void NewTable() = 0;
    // The table is written: the mark in row 1, column 1 goes.
    virtual void TableReady() = 0;

    // Row and column 1-based; a 0 writes at the active cell, which then moves by MoveActiveCell.
    virtual void WriteText(int row, int column, const QString& text) = 0;
    // The value rounded to Decimals.
    virtual void WriteNumber(int row, int column, double value) = 0;
    virtual void WriteFormula(int row, int column, const QString& formula) = 0;
    virtual void WriteAtActiveCell(const QString& formula) = 0;
    virtual void MoveToNextCell() = 0;

    // Sends one macro command; raises NotAcceptedText(command) when it is refused (the
    // recorder: errorNoConnection when not connected).
    virtual bool ExecuteCommand(const QString& command) = 0;
    // Needs a connection (else errorNoConnection).
    virtual void SetErrorMode(bool flag) = 0;
    // Finds the row and column letters; true when both are known.
    virtual bool IdentifyLetters() = 0;
    bool LettersKnown() const { return !m_rowLetter.isNull() && !m_columnLetter.isNull(); }
    QChar rowLetter() const { return m_rowLetter; }
    QChar columnLetter() const { return m_columnLetter; }

    // An export of the catalogue begins and ends. The workbook writer names a new book after
    // the catalogue and writes the book at the end (raising when it cannot); a live
    // conversation has nothing to do.
    virtual void BeginExport(const QString& catalogue) { (void)catalogue; }
    virtual void FinishExport() {}

    int Decimals = 3;
    QChar DecimalSeparator = SystemDecimalSeparator();
    TCellDir MoveActiveCell = TCellDir::dirDown;
    int BurstCount = 128;

  protected:
    bool m_connected = false;
    QChar m_rowLetter, m_columnLetter;
    bool m_errorMode = false;
    int m_commandCount = 0;
};

// ---- The macro conversation, recorded ------------------------------------------------------

class ExcelMacroRecorder : public TCustomExcel {
  public:
    // The answers of the spreadsheet program. Each request of an item takes its next answer;
    // the last one stays. An item without answers gives no reply.
    void answer(const QString& item, const QStringList& answers) { m_script[item] = answers; }
    // The command is refused the next times times it is sent.
    void refuse(const QString& command, int times) { m_refusals[command] = times; }
    // Connect fails as long as this is set.
    bool launchFails = false;
    // Status requests of one wait before it gives up with errorNoReply (a program that never
    // gets ready would otherwise hold the wait for ever).
    int maxWaitPolls = 10000;

    // The commands accepted, in order.
    const QStringList& commands() const { return m_commands; }
    // Everything in order: "EXECUTE <command>", "REFUSED <command>", "REQUEST <item> -> <answer>".
    const QStringList& transcript() const { return m_transcript; }
    void clearRecord() {
        m_commands.clear();
        m_transcript.clear();
    }

    // The answer of the item, or errorNoReply.
    QString Request(const QString& item);
    bool IsReady();
    QString GetSelection();
    void WaitUntilReady();

    void Connect() override;
    void Disconnect() override;
    ExcelSelection ReadSelection() override;
    void NewTable() override;
    void TableReady() override;
    void WriteText(int row, int column, const QString& text) override;
    void WriteNumber(int row, int column, double value) override;
    void WriteFormula(int row, int column, const QString& formula) override;
    void WriteAtActiveCell(const QString& formula) override;
    void MoveToNextCell() override;
    bool ExecuteCommand(const QString& command) override;
    void SetErrorMode(bool flag) override;
    bool IdentifyLetters() override;

  private:
    bool send(const QString& command);

    std::map<QString, QStringList> m_script;
    std::map<QString, int> m_refusals;
    QStringList m_commands, m_transcript;
};

// ---- The workbook file ---------------------------------------------------------------------

class ExcelWorkbookWriter : public TCustomExcel {
  public:
    ExcelWorkbookWriter();
    ~ExcelWorkbookWriter() override;

    // The workbook's file ("" before the first book) and sheet.
    QString bookPath() const;
    static QString sheetName() { return QStringLiteral("Ark1"); }
    // The path of the book of a catalogue: "<folder>/<name without extension>.xlsx".
    static QString BookPathFor(const QString& catalogue);

    void Connect() override;
    void Disconnect() override;
    // The active cell of this run's last book, or an empty book text when there is none.
    ExcelSelection ReadSelection() override;
    void NewTable() override;
    void TableReady() override;
    void WriteText(int row, int column, const QString& text) override;
    void WriteNumber(int row, int column, double value) override;
    // A formula cell ("=" is put in front when missing).
    void WriteFormula(int row, int column, const QString& formula) override;
    void WriteAtActiveCell(const QString& formula) override;
    void MoveToNextCell() override;
    // A workbook file runs no macros: every command is refused.
    bool ExecuteCommand(const QString& command) override;
    void SetErrorMode(bool flag) override;
    // The file's letters: R and C.
    bool IdentifyLetters() override;

    // A new book starts named after catalogue.
    void BeginExport(const QString& catalogue) override;
    // Writes the book through a temporary file in its folder that replaces the book only when
    // it is complete; raises ExcelError naming the file when it cannot be written.
    void FinishExport() override;

    // What the book holds at (row, column) (tests and the fuzz driver): kind 0 none, 1 text,
    // 2 number, 3 formula.
    struct CellContent {
        int kind = 0;
        QString text;
        double number = 0;
        int decimals = 0;
    };
    CellContent cell(int row, int column) const;
    // The number of cells the book holds.
    std::size_t cellCount() const;

  private:
    struct Book;
    Book& book();
    void put(int row, int column, CellContent content, const QString& macroFormula);
    void erase(int row, int column);

    std::unique_ptr<Book> m_book;
    QString m_nextBookPath;
    int m_activeRow = 1, m_activeColumn = 1;
};

// ---- The export of a catalogue -------------------------------------------------------------

// The columns of a point record, in their order.
enum ExportColumn { colNumber, colCode, colFirst, colSecond, colThird, colOrigin, exportColumnCount };

struct ExportOptions {
    QString catalogue;            // the file as entered (written above the table as it stands)
    int firstRow = 2;             // "Start række"
    int firstColumn = 1;          // "Start kolonne"
    bool newBook = false;         // "Ny mappe" (else "Aktiv mappe")
    bool pointRecordsOnly = true; // "Kun koordinat-poster"
    bool writeName = true;        // "Skriv navn på punktkatalog"
    bool columns[exportColumnCount] = {true, true, true, true, true, true};
};

// What the export shows while it runs: the window disabled, the hourglass and the progress
// window between Begin and End. End is called on every way out of an export that called Begin.
class ExportProgress {
  public:
    virtual ~ExportProgress() = default;
    virtual void Begin() {}
    virtual void Position(int percent) { (void)percent; }
    virtual bool Cancelled() { return false; }
    virtual void End() {}
};

// The progress bar after a line: round(nextRow / estimatedLines × 100), kept in 0..100; 100
// when the file is too short for an estimate (estimatedLines 0).
int ProgressPercent(int64_t nextRow, int64_t estimatedLines);

struct ExportResult {
    bool started = false;   // the catalogue was read (the closing message was shown)
    int points = 0;         // point records written
    bool cancelled = false; // "Afbryd" stopped it
};

// Writes the catalogue into the client as the options say, and shows "Der er overført <n>
// punkter" when done ("Fil ikke fundet !", "Excel er ikke startet !", "Filen er ikke en
// Kvp-fil !" when it cannot start). Each line of the catalogue (Windows-1252) is read with
// the suite's field readers: a point record (type 6) gives number, code, three coordinates
// and origin, each checked column in the next column ("Punktnummer" off: the code in the
// first); any other line is skipped, or with pointRecordsOnly off its text after the record
// type goes into the first column of a row of its own. A new table is finished (TableReady)
// whenever the export made one. The catalogue is opened before the client is asked for its
// selection, so that a file that cannot be read touches no book. ExcelError from the client
// passes on, after progress.End(), without the closing message.
ExportResult ExportCatalogue(TCustomExcel& client, const ExportOptions& options, ExportProgress& progress);

// The reading and writing of ExportCatalogue on bytes already open (size for the estimate):
// from the name above the table to the last line, without messages, the new table and the
// progress window. Any bytes are safe.
ExportResult ExportCatalogueLines(TCustomExcel& client, const ExportOptions& options, QIODevice& file,
                                  int64_t size, ExportProgress& progress);

} // namespace kvp::excel
