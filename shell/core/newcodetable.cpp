/*
 * Counts the codes of a point catalogue and makes a code table and a printed overview from them.
 * MakeNewCodeTable runs the whole job on the shared suite state: it loads the master into
 * s.codeTable, has CountCatalogueCodes build one row per base code from it, and then puts those
 * rows in the master's place. The master must therefore be read before counting, and counting must
 * end before the rows are replaced.
 */
#include "shell/core/newcodetable.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "shell/core/resultfile.h"

#include <QMap>

namespace kvp::shell {

// Every record of a handled type is counted in read and then ends in just one place: without a
// code, added to a row's antal, or not collected. Three records sharing one base code give a
// single row with antal 3.
CollectedCodes CountCatalogueCodes(const QStringList& lines, const CodeTableRows& master, int masterCount,
                                   const SuiteTables& s) {
    CollectedCodes out;
    QMap<QString, table_type> collected; // ordered by code, as the table is sorted
    for (const QString& line : lines) {
        int pos = 1, status = 0;
        int32_t type = 0;
        ReadIntField(line, type, pos, status);
        if (status != fieldOk) continue;
        QString word, code;
        if (type == 6) {
            status = 0;
            ReadTextField(line, word, pos, status); // the point number
            // status is reset before each read, so the outcome of reading the point number does
            // not decide whether the code counts as readable.
            status = 0;
            ReadTextField(line, code, pos, status);
        } else if (type == 10 || type == 12) {
            status = 0;
            ReadTextField(line, code, pos, status);
        } else {
            continue;
        }
        // An unreadable or absent code is treated as empty, so the record still counts as read and
        // as without a code.
        if (status != fieldOk) code.clear();
        ++out.read;
        if (code.trimmed().isEmpty() || code.contains(u'-')) {
            ++out.withoutCode;
            continue;
        }
        // Codes that differ only outside their base fall together in one row.
        const QString base = PktnrBase(code, s.codeSystemType, s.codeLength).trimmed();
        auto it = collected.find(base);
        if (it != collected.end()) {
            ++it->antal;
            continue;
        }
        // Tested after the search, so a full table still counts further records of the codes it
        // already holds.
        if (collected.size() >= maxCodes) {
            ++out.notCollected;
            continue;
        }
        bool found = false;
        const int row = FindCode(master, masterCount, base, found);
        // Row 0, the template, fills in when the master lacks the code. The copied kode and antal
        // are replaced, so only the remaining fields come from the master.
        table_type entry = master[std::size_t(found ? row : 0)];
        entry.kode = base;
        entry.antal = 1;
        collected.insert(base, entry);
    }
    out.rows = collected.values();
    return out;
}

QString CodeOverviewHeading(const SuiteTables& s) {
    return PadRight(s.colKode.trimmed(), 6) + u' ' + PadRight(QStringLiteral("DSFL"), 8) + u' ' +
           QString(8, u' ') + u' ' + PadRight(QStringLiteral("Kodetekst"), 20) + u' ' +
           PadRight(QStringLiteral("Antal"), 8);
}

// The widths match those in CodeOverviewHeading; a change to one needs the same change in the
// other.
QString CodeOverviewLine(const table_type& row) {
    return PadRight(row.kode, 6) + u' ' + PadRight(row.dsfl_k, 8) + u' ' + PadRight(row.dsfl_u, 8) + u' ' +
           PadRight(row.beskriv, 20) + u' ' + QString::number(row.antal);
}

std::optional<CollectedCodes> MakeNewCodeTable(const NewCodeTableFiles& files, SuiteTables& s) {
    // The old table is cleared before anything is read. If the catalogue then fails to read, s
    // keeps the master's rows and not its earlier ones.
    s.codeTable.fill(table_type{});
    s.codeCount = 0;
    const QString master = files.master.trimmed();
    if (!master.isEmpty() && master != QLatin1String("-")) ReadCodeTable(master, s);
    // The template row stands for every code the master lacks, also without a master.
    if (s.codeTable[0].kode.isEmpty()) s.codeTable[0] = DefaultCodeRow();

    const QString cataloguePath = ExpandSuiteFileName(files.catalogue, kindCatalogue, s);
    const platform::ReadLinesResult read = platform::readTextFile(cataloguePath);
    if (!read.ok()) {
        platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(read.error, cataloguePath));
        return std::nullopt;
    }
    const CodeTableRows masterRows = s.codeTable;
    CollectedCodes codes = CountCatalogueCodes(read.lines, masterRows, s.codeCount, s);

    s.codeCount = int(codes.rows.size());
    // Collected rows start at 1 because row 0 stays the template. codeCount marks the last valid
    // row; rows above it are not cleared here.
    for (int i = 0; i < s.codeCount; ++i)
        s.codeTable[std::size_t(i + 1)] = codes.rows[i];
    s.codeTableChanged = true;
    WriteCodeTable(files.newTable, true, s);

    ResultFileOpen(ExpandSuiteFileName(files.result, kindResult, s), files.append);
    ResultFileBlock(QStringLiteral("Kodeoversigt for fil:") + files.catalogue);
    ResultFileLine(QStringLiteral(" "));
    ResultFileLine(QStringLiteral("Der er fundet: %1 punkter uden kode.").arg(codes.withoutCode));
    ResultFileLine(QStringLiteral(" "));
    ResultFileLine(CodeOverviewHeading(s));
    ResultFileDashes();
    for (const table_type& row : codes.rows)
        ResultFileLine(CodeOverviewLine(row));
    ResultFileClose();
    return codes;
}

// "#" separates the parts of the message. The table-full text is added only when at least one
// record found no room.
QString NewCodeTableSummary(const CollectedCodes& codes) {
    QString text = QStringLiteral("Der er læst %1 punkter/tekster.#Der er fundet %2 koder.")
                       .arg(codes.read)
                       .arg(codes.rows.size());
    if (codes.notCollected > 0) text += u'#' + codeTableFullMessage;
    return text;
}

} // namespace kvp::shell
