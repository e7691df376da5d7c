/*
 * Reads and writes the numbered-line files tovr.par and tovr.adm in the settings folder and
 * spreads their values over SuiteTables. ReadTovrPar clears the table, parses the lines, fills
 * empty entries with defaults and then lets ApplyTovrSettings derive the working fields; that
 * order matters. SaveTovrPar goes the other way but copies back just the code system type and the
 * kept texts, so other changes must be made in the table itself. In tovr.par the number at the
 * start of a line picks the entry, while in tovr.adm the order of the lines decides.
 */
#include "common/data/tovrfiles.h"

#include "common/data/crsnames.h"
#include "common/data/textutil.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kvp {

namespace {

// Counts the separating blank as well, because ParseTovrParLines cuts before it removes that
// blank; a value read from the file therefore has at most 254 characters.
constexpr int maxValueLength = 255;

// The defaults that name no place, as the suite has always had them; the ported ones
// (51, 65, 140, 260) are filled in by TovrParDefault.
const std::array<QString, tovrParCount + 1>& fixedDefaults() {
    // Built once, at the first call. Slot 0 stays empty so that the entry number is the index.
    static const std::array<QString, tovrParCount + 1> table = [] {
        std::array<QString, tovrParCount + 1> t{};
        auto set = [&t](int entry, const char* value) { t[entry] = QString::fromUtf8(value); };
        auto range = [&t](int from, int to, const char* value) {
            for (int k = from; k <= to; ++k)
                t[k] = QString::fromUtf8(value);
        };
        // clang-format off
        set(1, "400 GON"); set(2, "LOK"); set(3, "--------------------"); set(4, "3"); set(5, "4");
        set(6, "3"); set(7, "3"); set(8, "4"); set(9, "80"); set(10, "63");
        set(11, "3"); set(12, "10.000"); set(13, "1.000"); set(14, "5.000"); set(15, "1.000");
        set(16, "10.000"); set(17, "1.000"); set(18, "5.000"); set(19, "6378388.0"); set(20, "0.15");
        set(21, "NEJ"); set(22, "3.000"); set(23, "NEJ"); set(24, "104.0"); set(25, "123.0");
        set(26, "JA"); set(27, "JA"); set(28, "NEJ"); set(29, "I"); set(30, "NEJ");
        set(31, "10CM"); set(32, "1"); set(33, "1000"); set(34, "1"); set(35, "JA");
        set(36, "NEJ"); set(37, "   Pktnr"); set(38, "   Kode"); set(39, "   Y"); set(40, "   X");
        set(41, "   Z"); set(42, "NEJ"); set(43, "1"); set(44, "JA"); set(45, "1");
        set(46, "2"); set(47, "4"); set(48, "3"); set(49, "3"); set(50, "2");
        // 51 ported, 52..60 empty
        set(61, "LPT1"); set(62, "20"); set(63, "6"); set(64, "0.010"); // 65 ported
        set(66, "0.150"); set(67, "0.150"); set(68, "1.00000000"); set(69, "X"); set(70, "3");
        set(71, "1.0000000000"); set(72, "JA"); set(73, "JA"); set(74, "JA"); set(75, "NEJ");
        set(78, "LASER3"); set(79, "JA");
        set(81, "NEJ"); set(82, "1.000"); set(83, "2"); set(86, "NEJ"); set(87, "SDI.KOD");
        set(88, "SDI.CEL"); set(89, "1.00"); set(90, "1.00");
        set(91, "2D"); set(92, "SEED2D.DGN"); set(93, "1000.00"); range(94, 100, "JA");
        set(101, "NEJ"); set(102, "NEJ"); set(103, "0.000"); set(104, "0.000"); set(105, "NEJ");
        set(106, "2"); set(107, "0"); set(108, "12"); set(109, "14"); set(110, "1");
        set(111, "0"); set(112, "1"); set(113, "0"); set(114, "DNN"); set(115, "1");
        set(116, "2"); set(117, "0"); set(118, "4"); set(119, "NEJ"); set(120, "0.1000");
        set(121, "OPR"); set(122, "FT"); set(123, "3"); set(124, "3"); set(125, "2");
        set(126, "COLMAP1.TAB"); set(127, "COLMAP2.TAB"); set(128, "LINMAP.TAB"); range(129, 132, "-");
        range(133, 136, "0"); set(137, "2.00"); set(138, "GMS"); set(139, "JA"); // 140 ported
        set(141, "PAPIR.TAB"); set(142, " NEJ"); set(143, "1"); set(144, "JA"); set(145, "OG");
        set(146, "KMSTRANS.RES"); set(147, "1"); set(148, "1"); set(149, "VGA");
        set(152, "TMP"); set(153, "RES"); set(154, "PLT"); set(155, "GEO");
        set(156, "OBS"); set(157, "PKT"); set(158, "FIX"); set(159, "DGN"); set(160, "SDI.KOD");
        set(161, "SDI.KOD"); set(162, "-"); set(164, "JA"); set(165, "NEJ");
        set(166, "10"); set(167, "NEJ"); set(168, "NEJ"); set(169, "5"); set(170, "JA");
        set(171, "30"); set(172, "700"); set(173, "800"); set(174, "735"); set(175, "730");
        set(176, "106"); set(177, "100"); set(178, "0.002000"); set(179, "1"); set(180, "0.0");
        set(181, "NEJ"); range(182, 186, "1"); set(187, "0"); set(188, "1"); set(189, "0"); set(190, "2");
        set(191, "15"); set(192, "26"); set(193, "39"); set(194, "52"); set(195, "0");
        set(196, "62"); set(197, "0"); set(198, "13"); set(199, "24"); set(200, "37");
        set(201, "50"); set(202, "59"); set(203, "0"); set(204, "79"); set(205, "0");
        set(206, "1"); set(207, "----------"); set(208, "1"); set(209, "1"); set(210, "DSFL.SVA");
        range(211, 213, "NEJ"); range(214, 216, "JA"); set(217, "1"); set(218, "1.000");
        set(219, "NEJ"); set(220, "JA");
        set(221, "NEJ"); set(222, "    Hor"); set(223, "    Zen"); set(224, "    In");
        set(225, "    Pr"); set(226, "    Afs");
        set(231, "JA"); set(233, "JA"); set(240, "32");
        set(241, "n"); // 242..259 empty, 260 ported
        set(261, "0");
        // clang-format on
        return t;
    }();
    return table;
}

bool isBlankOrTab(QChar c) {
    return c == u' ' || c == u'\t';
}

// Callers skip Blank and stop at Bad. Number also covers a line whose number fits no entry; it
// then comes back as 0.
enum class LineNumber { Blank, Bad, Number };

// Reads the leading integer of line (after blanks): [sign] digits, ended by a blank, a tab
// or the end of the line. rest is what follows the number. A number too long for an entry
// comes back as 0 (no entry).
LineNumber readLineNumber(const QString& line, int& number, QString& rest) {
    // "  8  ABC" gives number 8 and rest "  ABC"; the separating blanks stay in rest because some
    // entries need them.
    qsizetype i = 0;
    while (i < line.size() && isBlankOrTab(line[i]))
        ++i;
    if (i == line.size()) return LineNumber::Blank;
    qsizetype j = i;
    bool negative = false;
    if (line[j] == u'+' || line[j] == u'-') {
        negative = line[j] == u'-';
        ++j;
    }
    const qsizetype digitsFrom = j;
    qint64 value = 0;
    while (j < line.size() && line[j] >= u'0' && line[j] <= u'9') {
        // Digits beyond the limit are passed over without being added, so value stays below
        // 10,000,000 and cannot overflow however long the number is.
        if (value < 1000000) value = value * 10 + (line[j].unicode() - u'0');
        ++j;
    }
    // Refuses a line without digits, such as "+" or "ABC", and digits that run into other text,
    // such as "12x".
    if (j == digitsFrom || (j < line.size() && !isBlankOrTab(line[j]))) return LineNumber::Bad;
    number = (negative || value > tovrParCount) ? 0 : static_cast<int>(value);
    rest = line.mid(j);
    return LineNumber::Number;
}

// The whole text must be an integer: "3" gives 3, while "3.5" and an empty text give 0.
int toIntOrZero(const QString& t) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

double toRealOrZero(const QString& t) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok); // "." whatever the locale
    return ok ? v : 0.0;
}

// "J..." sets, "N..." clears, anything else leaves the flag.
void applyFirstLetter(const QString& t, bool& flag) {
    // The test is for capital letters. With an empty text the flag keeps the value it had before
    // the call, so the result can depend on earlier settings.
    if (t.startsWith(u'J'))
        flag = true;
    else if (t.startsWith(u'N'))
        flag = false;
}

// A folder setting as the working value: '\' of older files is the separator.
QString folderText(const QString& t) {
    // Works on a copy: the table entry keeps its backslashes and is saved as it was read.
    QString f = t;
    f.replace(u'\\', u'/');
    return f;
}

// An empty folder means the working directory. A file found under other letter case is used under
// its own name; if none is found, the path is built with the name as given, which is then the name
// a save uses. The path is made absolute so that a later change of working directory does not move
// it.
QString fileInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString found = platform::findFileNoCase(dir.path(), name);
    return QFileInfo(found.isEmpty() ? dir.filePath(name) : found).absoluteFilePath();
}

void showFileError(platform::FileError error, const QString& path) {
    platform::showMessage(platform::fileErrorMessage(error, path));
}

} // namespace

// The result ends in "/" so that callers can append a relative name directly, as entry 140 does.
// The folder is not created here.
QString DefaultDataFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = platform::programFolder();
    return QDir(base).filePath(QStringLiteral("Kvp")) + u'/';
}

// The user's own choice in VISUAL, then EDITOR, goes before the fixed list, and the first
// candidate found as an executable wins.
QString DefaultTextEditor() {
    QStringList candidates;
    for (const char* var : {"VISUAL", "EDITOR"}) {
        const QString v = qEnvironmentVariable(var).trimmed();
        if (!v.isEmpty()) candidates.append(v);
    }
    candidates << QStringLiteral("gedit") << QStringLiteral("kate") << QStringLiteral("mousepad")
               << QStringLiteral("xed") << QStringLiteral("nano") << QStringLiteral("xdg-open");
    for (const QString& c : candidates) {
        // The candidate is looked up as one program name, so a variable that also holds arguments
        // is normally not found and the next candidate is tried.
        const QString found = QStandardPaths::findExecutable(c);
        if (!found.isEmpty()) return found;
    }
    return QStringLiteral("xdg-open");
}

// The four entries handled by the switch are paths and programs worked out at each call, since
// they may depend on the machine and the environment. A number outside 1..tovrParCount gives an
// empty text, so the table is not read past its ends.
QString TovrParDefault(int entry) {
    switch (entry) {
    case 51:
        return DefaultDataFolder();
    case 65:
        return DefaultTextEditor();
    case 140:
        return DefaultDataFolder() + QStringLiteral("GEOIDER/DNN/MANAGER.TAB");
    case 260:
        return QStringLiteral("/usr/share/proj");
    default:
        return entry >= 1 && entry <= tovrParCount ? fixedDefaults()[entry] : QString();
    }
}

// In these two ranges the leading blanks belong to the value, as the defaults "   Pktnr" and "
// Hor" show; trimming them would change the column texts.
bool TovrKeepsLeadingBlanks(int entry) {
    return (entry >= 37 && entry <= 41) || (entry >= 222 && entry <= 226);
}

// Returns 0, or the 1-based position of the first bad line, with the entries before it already
// stored. Lines may come in any order, and of two lines for one entry the later wins. Entries that
// no line names are left alone, so the caller must clear the table first.
int ParseTovrParLines(const QStringList& lines, TovrParTable& table) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        int number = 0;
        QString rest;
        switch (readLineNumber(lines[i], number, rest)) {
        case LineNumber::Blank:
            continue;
        case LineNumber::Bad:
            return static_cast<int>(i + 1);
        case LineNumber::Number:
            break;
        }
        // A number that fits no entry is ignored, not treated as an error.
        if (number < 1) continue;
        // The line "37    Pktnr" leaves four blanks before the word; one is the separator, so the
        // value becomes "   Pktnr" with three. FormatTovrParLine puts that one blank back, and the
        // text survives saving and reading.
        rest.truncate(maxValueLength);
        // The separating blank goes; column texts keep the blanks after it.
        table[number].value = TovrKeepsLeadingBlanks(number) ? rest.mid(1) : TrimControls(rest);
    }
    return 0;
}

// An empty value counts as missing, so an entry that has a default cannot be kept empty: the
// default returns at the next read. A column text of blanks is not empty and stays.
void FillTovrParDefaults(TovrParTable& table) {
    for (int k = 1; k <= tovrParCount; ++k)
        if (table[k].value.isEmpty()) table[k].value = TovrParDefault(k);
}

// Entry 7 with value "3" gives " 7 3", and entry 140 starts with "140 ". Below 100 the number
// takes two places, above that three; the reader skips leading blanks and does not depend on the
// column.
QString FormatTovrParLine(int entry, const QString& value) {
    return PadLeft(QString::number(entry), entry < 100 ? 2 : 3) + u' ' + value;
}

// Empty entries get a line too. Lines that the parser skipped are not in the table and so do not
// come back.
QStringList FormatTovrParLines(const TovrParTable& table) {
    QStringList lines;
    lines.reserve(tovrParCount);
    for (int k = 1; k <= tovrParCount; ++k)
        lines.append(FormatTovrParLine(k, table[k].value));
    return lines;
}

// The number must be readable but its value is not used: the first numbered line goes to adm[1],
// the second to adm[2], and so on. Blank lines do not count. Reading ends when adm is full, so
// later lines are not even checked, and slots without a line stay empty.
int ParseTovrAdmLines(const QStringList& lines, AdmLines& adm) {
    adm.fill(QString());
    int next = 1;
    for (qsizetype i = 0; i < lines.size() && next <= admLineCount; ++i) {
        int number = 0;
        QString rest;
        switch (readLineNumber(lines[i], number, rest)) {
        case LineNumber::Blank:
            continue;
        case LineNumber::Bad:
            return static_cast<int>(i + 1);
        case LineNumber::Number:
            adm[next++] = TrimControls(rest);
            break;
        }
    }
    return 0;
}

// The fixed number in front makes an empty text count as a line when read back. Without it the
// line would be blank, the reader would skip it, and the texts after it would move up one place.
QStringList FormatTovrAdmLines(const AdmLines& adm) {
    QStringList lines;
    for (int i = 1; i <= admLineCount; ++i)
        lines.append(QStringLiteral(" 8  ") + TrimControls(adm[i]));
    return lines;
}

QString TovrParPath(const SuiteTables& s) {
    return fileInFolder(s.settingsFolder, QStringLiteral("tovr.par"));
}

QString TovrAdmPath(const SuiteTables& s) {
    return fileInFolder(s.settingsFolder, QStringLiteral("tovr.adm"));
}

// Both files are needed, and a folder of the same name does not count.
bool TovrFilesExist(const SuiteTables& s) {
    return QFileInfo(TovrParPath(s)).isFile() && QFileInfo(TovrAdmPath(s)).isFile();
}

void ReadTovrPar(int& error, SuiteTables& s) {
    error = 0;
    // The parser sets just the entries it meets, so without this the values of an earlier read
    // would remain where the new file has no line.
    for (kvppar_type& e : s.tovrPar) {
        e.value.clear();
        e.txt.clear();
    }
    const QString path = TovrParPath(s);
    const platform::ReadLinesResult file = platform::readTextFile(path);
    // A file that opens but holds a bad line is reported with the CannotOpen message. On either
    // failure the defaults are not filled in and the working fields keep their former values,
    // while the table is left empty or partly filled.
    if (!file.ok() || ParseTovrParLines(file.lines, s.tovrPar) != 0) {
        showFileError(file.ok() ? platform::FileError::CannotOpen : file.error, path);
        error = 1;
        return;
    }
    // Must come before ApplyTovrSettings, which takes the values as they stand and would turn a
    // missing number into 0.
    FillTovrParDefaults(s.tovrPar);
    ApplyTovrSettings(s);
}

// The current job changes after a successful read alone. If the file cannot be read the lines are
// emptied; after a bad line those before it remain. Both cases show a message and set error to 1.
void ReadTovrAdm(int& error, SuiteTables& s) {
    error = 0;
    const QString path = TovrAdmPath(s);
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (!file.ok()) {
        s.admLines.fill(QString());
    } else if (ParseTovrAdmLines(file.lines, s.admLines) == 0) {
        s.currentJob = s.admLines[6];
        return;
    }
    showFileError(file.ok() ? platform::FileError::CannotOpen : file.error, path);
    error = 1;
}

// Writes the whole table, so it must have been filled by a successful ReadTovrPar. The copied
// values stay in the table even if writing fails.
bool SaveTovrPar(SuiteTables& s) {
    s.tovrPar[70].value = QString::number(s.codeSystemType);
    // Entries 249..258 are the mirror of the last loop of ApplyTovrSettings; the two must use the
    // same numbers, or the texts land in other entries after a save and a read.
    for (int i = 0; i < 10; ++i)
        s.tovrPar[249 + i].value = s.keptTexts[i];
    const QString path = TovrParPath(s);
    const platform::FileError e = platform::writeTextFile(path, FormatTovrParLines(s.tovrPar));
    if (e != platform::FileError::None) {
        showFileError(e, path);
        return false;
    }
    return true;
}

// Just admLines is written: a new current job reaches the file when the caller has also put it in
// admLines[6].
bool SaveTovrAdm(const SuiteTables& s) {
    const QString path = TovrAdmPath(s);
    const platform::FileError e = platform::writeTextFile(path, FormatTovrAdmLines(s.admLines));
    if (e != platform::FileError::None) {
        showFileError(e, path);
        return false;
    }
    return true;
}

// The working fields are copies, so this must run again after a change to the table. It also
// overwrites codeSystemType and keptTexts, so changes to them that SaveTovrPar has not yet put in
// the table are lost.
void ApplyTovrSettings(SuiteTables& s) {
    const auto v = [&s](int entry) -> const QString& { return s.tovrPar[entry].value; };

    // File kinds 1..19: folder and extension settings; kinds 20, 21 (and the unused rest)
    // have neither.
    static constexpr int folderEntries[] = {51, 52, 53,  54,  55, 56,  57,  58,  59, 60,
                                            76, 77, 163, 227, 58, 236, 238, 239, 248};
    // Clears every kind first, so that those without a setting, such as the extensions of kinds 11
    // and 12, keep nothing from an earlier call.
    for (std::size_t k = 1; k < s.kindFolder.size(); ++k) {
        s.kindFolder[k].clear();
        s.kindExt[k].clear();
    }
    // Kinds count from 1 and the array from 0, hence k - 1: kind 13 takes entry 163. Kinds 8 and
    // 15 share the folder in entry 58.
    for (int k = 1; k <= 19; ++k)
        s.kindFolder[k] = folderText(v(folderEntries[k - 1]));
    // Kind 1 takes entry 150 and kind 10 entry 159.
    for (int k = 1; k <= 10; ++k)
        s.kindExt[k] = v(149 + k);
    s.kindExt[13] = QStringLiteral("dsf");
    s.kindExt[14] = QStringLiteral("jpg");
    s.kindExt[15] = QStringLiteral("dbf");
    // The same entry as kind 8 (149 + 8), so both kinds change together.
    s.kindExt[16] = v(157);
    s.kindExt[17] = QStringLiteral("jpg");
    s.kindExt[18] = QStringLiteral("obj");
    s.kindExt[19] = QStringLiteral("tif");

    s.angleUnit = v(1);
    s.coordSystem = v(2);
    s.utmZone = v(240);
    s.hemisphere = v(241);
    // Derived from the same entry as coordSystem, so the two fields agree after each call.
    s.axisOrder = AxisOrderOf(v(2));

    s.listCoordDecimals = toIntOrZero(v(7));
    s.pageLength = toIntOrZero(v(10));
    s.codeLength = toIntOrZero(v(11));
    s.instrHeightDecimals = toIntOrZero(v(46));
    s.angleDecimals = toIntOrZero(v(47));
    s.distanceDecimals = toIntOrZero(v(48));
    s.coordDecimals = toIntOrZero(v(49));
    s.listHeightDecimals = toIntOrZero(v(123));
    s.heightDecimals = toIntOrZero(v(124));
    s.geoDecimals = toIntOrZero(v(169));
    s.codeSystemType = toIntOrZero(v(70));
    s.earthRadius = toRealOrZero(v(19));
    s.real82 = toRealOrZero(v(82));

    applyFirstLetter(v(28), s.flag28);
    applyFirstLetter(v(79), s.flag79);
    // An empty entry counts as yes. After ReadTovrPar it holds at least the default "JA"; the
    // extra test matters when the table has not been through FillTovrParDefaults.
    s.useBuiltinEditor = TextIsYes(v(233)) || v(233).isEmpty();
    // Entry 234 has no default text, so the flag is off unless the file says yes.
    s.flag234 = TextIsYes(v(234));

    s.colPktnr = v(37);
    s.colKode = v(38);
    s.colFirst = v(39);
    s.colSecond = v(40);
    s.colThird = v(41);
    s.printHeader = v(35);
    s.rightAligned = v(42);
    s.text80 = v(80);
    s.text81 = v(81);
    s.pointCatalogueForm = v(121);
    s.colourMapFile = v(127);
    s.paperTableFile = v(141);
    // Also the extension of kind 4, since 149 + 4 is 153.
    s.resultExt = v(153);
    s.editorCodeTable = v(161);

    // Entries 163, 227, 236, 238, 239 and 248 also feed kindFolder for kinds 13, 14 and 16 to 19.
    // Changing one of these fields alone would leave the two copies different.
    s.dsflFolder = folderText(v(163));
    s.mapPictureFolder = folderText(v(227));
    s.tovr2Folder = folderText(v(228));
    s.tovr3Folder = folderText(v(229));
    s.mavParFolder = folderText(v(230));
    s.serviceListFolder = folderText(v(235));
    s.frameFolder = folderText(v(236));
    s.photoFolder = folderText(v(238));
    s.symbol3DFolder = folderText(v(239));
    s.dhmFolder = folderText(v(248));

    for (int i = 0; i < 10; ++i)
        s.keptTexts[i] = v(249 + i);
}

} // namespace kvp
