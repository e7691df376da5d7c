/*
 * Finds, reads and writes the suite's settings files tovr2.par, tovr3.par, kvpinit.par and
 * mav.par, with kvpinit.par only read. A read resolves the path from SuiteTables, loads the lines
 * and hands them to a parser that works on the tables alone; a save sends the tables through a
 * formatter and writes the lines. The three other files may lie in folders named by tovrPar
 * entries 228 to 230, so settingsFolder and tovrPar must be filled before a path is asked for.
 * mav.par has two forms in memory, the texts in mavPar and the typed values in mav, and the two
 * must be converted in step.
 */
#include "common/data/settingsfiles.h"

#include "common/data/fieldreaders.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "platform/debuglog.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kvp {

// The loops over mav.par entries run to mavEntries, so the build stops if the two counts drift
// apart.
static_assert(mavEntries == mavParCount);

namespace {

using platform::FileError;

void showCannotOpen(const QString& path) {
    platform::showMessage(platform::fileErrorMessage(FileError::CannotOpen, path));
}

void showCannotSave(const QString& path) {
    platform::showMessage(platform::fileErrorMessage(FileError::CannotWrite, path));
}

// A folder setting as a Linux path: '\' taken as '/', trailing separators dropped (but "/"
// stays the root).
QString FolderPath(const QString& folder) {
    QString f = folder.trimmed();
    f.replace(u'\\', u'/');
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    return f;
}

// Reads the leading number of a "<number> <rest>" line. Gives false when the line does not
// begin with an integer; rest is the text after the number's separator.
bool SplitNumberedLine(const QString& line, int32_t& number, QString& rest) {
    int pos = 1;
    int status = fieldOk;
    ReadIntField(line, number, pos, status);
    if (status != fieldOk) return false;
    // pos counts from 1 and mid from 0, so the text starts one character after pos: with pos 3, on
    // the blank of "12 prog", rest is "prog".
    rest = pos <= line.size() ? line.mid(pos) : QString();
    return true;
}

bool IsBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

} // namespace

// --- File locations --------------------------------------------------------------------------

QString SuiteFileIn(const QString& folder, const QString& name) {
    // An existing file wins, whatever the case of its name. Otherwise the result is the path where
    // the file would lie, which a save needs for a file not yet made.
    const QString f = FolderPath(folder);
    const QString found = platform::findFileNoCase(f, name);
    if (!found.isEmpty()) return found;
    QString n = name;
    n.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(n)) return platform::resolvePathNoCase(n);
    if (f.isEmpty()) return platform::resolvePathNoCase(n);
    // After FolderPath only the root still ends in "/", so this test keeps "/" from giving a
    // doubled separator.
    return platform::resolvePathNoCase(f.endsWith(u'/') ? f + n : f + u'/' + n);
}

// The shared folder counts only when the file already exists there as a regular file. Saves use
// the same path, so a new file is made in the settings folder, not in the shared one. An entry
// number outside the table also falls back to the settings folder.
QString SharedSettingsFile(int folderEntry, const QString& fileName, const SuiteTables& s) {
    if (folderEntry >= 1 && folderEntry <= tovrParCount) {
        const QString shared = s.tovrPar[folderEntry].value.trimmed();
        if (!shared.isEmpty()) {
            const QString found = platform::findFileNoCase(FolderPath(shared), fileName);
            if (!found.isEmpty() && QFileInfo(found).isFile()) return found;
        }
    }
    return SuiteFileIn(s.settingsFolder, fileName);
}

QString Tovr2ParPath(const SuiteTables& s) {
    return SharedSettingsFile(228, QStringLiteral("tovr2.par"), s);
}
QString Tovr3ParPath(const SuiteTables& s) {
    return SharedSettingsFile(229, QStringLiteral("tovr3.par"), s);
}
QString MavParPath(const SuiteTables& s) {
    return SharedSettingsFile(230, QStringLiteral("mav.par"), s);
}
QString KvpinitParPath(const SuiteTables& s) {
    return SuiteFileIn(s.settingsFolder, QStringLiteral("kvpinit.par"));
}

// --- tovr2.par -------------------------------------------------------------------------------

namespace {

// The record's fields in file order.
std::array<QString*, 14> InstrumentFields(kvpcomm_type& c) {
    // ParseTovr2Lines fills the fields by position in this order, and FormatTovr2Line spells out
    // the same order by hand, so a change must be made in both. The pointers lead into c, which
    // must outlive the array.
    return {&c.active,  &c.besk, &c.databit, &c.parity, &c.stopbit, &c.comnr, &c.baud,
            &c.acknack, &c.ack,  &c.nack,    &c.defext, &c.cts,     &c.pads,  &c.ilev};
}

// A word that the blank-separated reader would split or lose is written in double quotes,
// which that reader drops again.
QString Word(const QString& t) {
    // An empty text becomes a pair of quotes, since a bare gap would shift each later field of the
    // line one place forward.
    const bool needsQuotes = t.isEmpty() || t.contains(u' ') || t.contains(u'\t') || t.contains(u',');
    if (!needsQuotes || t.contains(u'"')) return t;
    return u'"' + t + u'"';
}

} // namespace

// ReadTovr2Par lays these values under the table before parsing. Entry 1 alone gets "2" in active.
kvpcomm_type DefaultInstrument(int entry) {
    kvpcomm_type c;
    c.active = entry == 1 ? QStringLiteral("2") : QStringLiteral("1");
    c.besk = QStringLiteral("Standard");
    c.databit = QStringLiteral("7");
    c.parity = QStringLiteral("E");
    c.stopbit = QStringLiteral("1");
    c.comnr = QStringLiteral("1");
    c.baud = QStringLiteral("1200");
    c.acknack = QStringLiteral("N");
    c.ack = QStringLiteral("0");
    c.nack = QStringLiteral("0");
    c.defext = QStringLiteral("GEO");
    c.cts = QStringLiteral("J");
    c.pads = QStringLiteral("0");
    c.ilev = QStringLiteral("0");
    return c;
}

// Entries are filled from index 1. A blank line is not skipped but uses up an entry, so entry
// numbers follow line numbers; a line that ends early leaves its remaining fields as the caller
// set them.
int ParseTovr2Lines(const QStringList& lines, InstrumentTable& table) {
    int count = 0;
    for (const QString& line : lines) {
        if (count == instrumentEntryCount) break;
        ++count;
        int pos = 1;
        for (QString* field : InstrumentFields(table[count])) {
            QString word;
            int status = fieldOk; // upper-case
            ReadTextField(line, word, pos, status);
            if (status == fieldEnd) break;
            *field = word;
        }
    }
    return count;
}

QString FormatTovr2Line(const kvpcomm_type& c) {
    const auto field = [](const QString& t, int width = 0) { return u' ' + PadLeft(Word(t), width); };
    const QString besk = Word(c.besk.left(40)); // cut at 40 before quoting, so quotes stay whole
    // Quotes can stretch a besk of 40 characters to 42, so the column grows with the text instead
    // of being held to 40.
    return field(c.active) + u' ' + PadRight(besk, std::max<int>(40, besk.size())) + field(c.databit) +
           field(c.parity) + field(c.stopbit) + field(c.comnr) + field(c.baud, 5) + field(c.acknack) +
           field(c.ack, 2) + field(c.nack, 2) + field(c.defext, 2) + field(c.cts) + field(c.pads) +
           field(c.ilev, 2);
}

void ReadTovr2Par(int& error, SuiteTables& s) {
    error = 0;
    // The defaults go in before the file is opened, so a file that cannot be read still leaves a
    // usable table with a count of 1.
    for (int i = 1; i <= instrumentEntryCount; ++i)
        s.instruments[i] = DefaultInstrument(i);
    s.instrumentCount = 1;

    const QString path = Tovr2ParPath(s);
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (!file.ok()) {
        showCannotOpen(path);
        error = 1;
        return;
    }
    // An empty file gives 0 lines, yet entry 1 with its defaults still counts.
    s.instrumentCount = std::max(ParseTovr2Lines(file.lines, s.instruments), 1);
}

bool SaveTovr2Par(const SuiteTables& s) {
    QStringList lines;
    // All entries are written, not just the first instrumentCount, so reading the file back counts
    // every one of them.
    for (int i = 1; i <= instrumentEntryCount; ++i)
        lines << FormatTovr2Line(s.instruments[i]);
    const QString path = Tovr2ParPath(s);
    if (platform::writeTextFile(path, lines) != FileError::None) {
        platform::showMessage(QStringLiteral("Fejl ved filen: ") + path);
        return false;
    }
    return true;
}

// --- tovr3.par -------------------------------------------------------------------------------

int ParseTovr3Lines(const QStringList& lines, MenuTable& menu) {
    for (supMenu_type& m : menu)
        m = supMenu_type{};
    // Gives 0, or the 1-based number of the first line without a leading number; entries set
    // before that line stay.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) continue;
        int32_t key = 0;
        QString rest;
        if (!SplitNumberedLine(lines[i], key, rest)) return static_cast<int>(i + 1);
        // Keys 1 to 9 hold programs and 10 to 18 the captions of the same entries: key 12 sets the
        // caption of entry 3, beside the program from key 3. Other keys are ignored, and a
        // repeated key overwrites the earlier one.
        if (key >= 1 && key <= 9)
            menu[key].exe = rest.trimmed();
        else if (key >= 10 && key <= 18)
            menu[key - 9].txt = rest.trimmed();
    }
    return 0;
}

QStringList FormatTovr3Lines(const MenuTable& menu) {
    QStringList lines;
    for (int key = 1; key <= 18; ++key) {
        const supMenu_type& m = menu[key <= 9 ? key : key - 9];
        lines << PadLeft(QString::number(key), 2) + u' ' + (key <= 9 ? m.exe : m.txt).trimmed();
    }
    return lines;
}

void ReadTovr3Par(int& error, SuiteTables& s) {
    error = 0;
    // Cleared here too, because the parser that clears the menu is not reached when the file
    // cannot be read.
    for (supMenu_type& m : s.supMenu)
        m = supMenu_type{};
    const QString path = Tovr3ParPath(s);
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (!file.ok() || ParseTovr3Lines(file.lines, s.supMenu) != 0) {
        showCannotOpen(path);
        error = 1;
    }
}

bool SaveTovr3Par(const SuiteTables& s) {
    const QString path = Tovr3ParPath(s);
    if (platform::writeTextFile(path, FormatTovr3Lines(s.supMenu)) != FileError::None) {
        showCannotSave(path);
        return false;
    }
    return true;
}

// --- kvpinit.par -----------------------------------------------------------------------------

int ParseKvpinitLines(const QStringList& lines, InitTable& table) {
    for (initline& l : table)
        l = initline{};
    int count = 0;
    // The first line of the file is passed over and never becomes an entry. The table is filled
    // from index 1, and lines beyond initLineCount entries are ignored.
    for (qsizetype i = 1; i < lines.size() && count < initLineCount; ++i) {
        if (IsBlank(lines[i])) continue;
        initline& entry = table[++count];
        int pos = 1;
        for (QString* word : {&entry.kort, &entry.lang, &entry.sti}) {
            int status = fieldOk; // upper-case
            ReadTextField(lines[i], *word, pos, status);
        }
    }
    return count;
}

void ReadKvpinitPar(int& error, SuiteTables& s) {
    error = 0;
    for (initline& l : s.initLines)
        l = initline{};
    s.initCount = 0;
    const QString path = KvpinitParPath(s);
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (!file.ok()) {
        showCannotOpen(path);
        error = 1;
        return;
    }
    s.initCount = ParseKvpinitLines(file.lines, s.initLines);
}

// --- mav.par ---------------------------------------------------------------------------------

namespace {

// On failure value is left untouched, here and in ParseReal; MavTextsToSettings relies on this to
// keep the default it has just set.
bool ParseInt(const QString& t, int32_t& value) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok, 10);
    if (ok) value = v;
    return ok;
}

bool ParseReal(const QString& t, double& value) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok); // "." whatever the locale
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

} // namespace

void MavTextsToSettings(const MavParTable& texts, MavSettings& m) {
    for (int k = 1; k <= mavEntries; ++k) {
        const QString v = texts[k].value.trimmed();
        // The default goes in first, so an empty or unreadable number or an empty text leaves it
        // standing.
        SetMavDefault(k, m);
        switch (MavEntryKind(k)) {
        case MavKind::Flag:
            // Anything but "0" is true, an empty text included, so the default plays no part for
            // this kind.
            m.flag[k] = v != QLatin1String("0");
            break;
        case MavKind::YesNo:
            // Only a clear answer against the default changes it: a default of true falls on a no,
            // a default of false rises on a yes.
            m.flag[k] = m.flag[k] ? !TextIsNo(v) : TextIsYes(v);
            break; // default J / N
        case MavKind::Integer:
            // Entries 24 and 25 default to the background colour just read, so the loop must run
            // upwards.
            if (k == 24 || k == 25) m.number[k] = m.number[mavBackgroundColour]; // entry 8 is converted first
            ParseInt(v, m.number[k]);
            break;
        case MavKind::Real:
            ParseReal(v, m.real[k]);
            break;
        case MavKind::Text:
            if (!v.isEmpty()) m.text[k] = v;
            break;
        case MavKind::Unchanged:
            break;
        }
    }
    // Out-of-range values move to the nearest limit: 0 becomes 1 and 9 becomes 6.
    m.number[34] = std::clamp(m.number[34], 1, 6);
}

void MavSettingsToTexts(const MavSettings& m, MavParTable& texts) {
    for (int k = 1; k <= mavEntries; ++k) {
        QString& v = texts[k].value;
        switch (MavEntryKind(k)) {
        case MavKind::Flag:
            v = m.flag[k] ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case MavKind::YesNo:
            v = m.flag[k] ? QStringLiteral("J") : QStringLiteral("N");
            break;
        case MavKind::Integer:
            v = QString::number(m.number[k]);
            break;
        case MavKind::Real:
            // Negative decimals mark a real written whole, cut towards zero: 2.9 gives "2" and
            // -0.4 gives "0". Other reals are padded with blanks to 12 characters, which the
            // reader trims.
            if (MavWrittenDecimals(k) < 0)
                v = QString::number(std::trunc(m.real[k]) + 0.0, 'f', 0); // + 0.0: no "-0"
            else
                v = QString::asprintf("%12.*f", MavWrittenDecimals(k), m.real[k]);
            break;
        case MavKind::Text:
            v = m.text[k];
            break;
        // These entries keep the text last read from the file, so they survive a load and save.
        case MavKind::Unchanged:
            break;
        }
    }
    // Done after the loop, so that the text copied is the new one and replaces whatever the loop
    // gave entry 20.
    texts[20].value = texts[mavSharedWith20].value;
}

int ParseMavParLines(const QStringList& lines, MavParTable& table) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) continue;
        int32_t k = 0;
        QString rest;
        if (!SplitNumberedLine(lines[i], k, rest)) return static_cast<int>(i + 1);
        // The table is not cleared here: entries the file does not name keep their text, so the
        // caller empties them first.
        if (k >= 1 && k <= mavEntries) table[k].value = rest.trimmed();
    }
    return 0;
}

QStringList FormatMavParLines(const MavParTable& table) {
    QStringList lines;
    for (int k = 1; k <= mavEntries; ++k)
        lines << PadLeft(QString::number(k), 3) + u' ' + table[k].value;
    return lines;
}

void read_mav_par_file(int& error, SuiteTables& s) {
    platform::logWrite(QStringLiteral(" >> read_mav_par_file"));
    error = 0;
    // Only the values are emptied; the captions in txt stay.
    for (kvppar_type& p : s.mavPar)
        p.value.clear();
    const platform::ReadLinesResult file = platform::readTextFile(MavParPath(s));
    if (file.error == FileError::NotFound) {
        // No mav.par yet: every entry takes its default.
    } else if (!file.ok() || ParseMavParLines(file.lines, s.mavPar) != 0) {
        error = 1;
    }
    // Runs on every outcome, so mav is always filled: from defaults when there is no file, and
    // from the lines before a bad one when parsing stops.
    MavTextsToSettings(s.mavPar, s.mav);
    platform::logWrite(QStringLiteral(" << read_mav_par_file"));
}

bool SaveMavPar(SuiteTables& s) {
    // mav is the source and mavPar is overwritten, even if the write then fails. The file must
    // have been read before, or the entries of kind Unchanged are saved without their texts.
    MavSettingsToTexts(s.mav, s.mavPar);
    const QString path = MavParPath(s);
    if (platform::writeTextFile(path, FormatMavParLines(s.mavPar)) != FileError::None) {
        showCannotSave(path);
        return false;
    }
    return true;
}

} // namespace kvp
