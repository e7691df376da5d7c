/*
 * Copies selected records of one or more catalogues into a new or existing catalogue, changing
 * them on the way. ExtractPoints reads what must be kept, makes the backup, lets ExtractPointLines
 * filter and change the records, and writes the result last. The number and code filters are not
 * passed along but set by SetExtractLists in lists that InPktnrIntervals then tests against;
 * ReadExtractFilter loads a filter file into the suite's interval lists as well. The other
 * functions save a filter, read bounds from pasted text and list the numbers and codes of
 * catalogues.
 */
#include "shell/core/extractpoints.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/records/core/filterfile.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace kvp::shell {

namespace {

// Both bounds belong to the range; with low above high nothing passes.
bool Within(double v, double low, double high) {
    return low <= v && v <= high;
}

// The result has one entry for each catalogue, empty where there is no file, so that an index into
// the paths also fits the list of names.
QStringList CataloguePaths(const QStringList& catalogues, const SuiteTables& s) {
    QStringList paths;
    for (const QString& name : catalogues) {
        const QString path = ExpandSuiteFileName(name, kindCatalogue, s);
        paths << (QFileInfo(path).isFile() ? path : QString());
    }
    return paths;
}

// Text that is not a number gives the undefined value rather than 0, which would look like a real
// measurement.
double RealValue(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : undefReal;
}

// The whole text must be an integer: "3.5" gives undefInt, not 3.
int32_t IntValue(const QString& text) {
    bool ok = false;
    const int32_t v = text.trimmed().toInt(&ok);
    return ok ? v : undefInt;
}

// An undefined value is left alone, because adding to it would make an ordinary-looking number
// that IsUndef no longer recognises.
void Shift(double& v, double by) {
    if (!IsUndef(v)) v += by;
}

// Replaces the base code and keeps the geometry and second suffix parts of the old one.
QString NewCodeOf(const QString& oldCode, const QString& newCode) {
    const CodeSuffix suffix = SplitPktnrSuffix(oldCode);
    return MakePktnr(newCode.trimmed(), suffix.geometry, suffix.second);
}

} // namespace

// The whole text must be a number with a decimal point: "12.5" gives 12.5, while "12,5" and an
// empty text give the fallback.
double BoundValue(const QString& text, double fallback) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

// The old intervals are cleared first, since adding alone would widen the previous filter. An
// empty string still splits into one empty piece, so AddPktnrInterval is called with an empty text
// too.
void SetExtractLists(const QString& numbers, const QString& codes) {
    ClearPktnrIntervals();
    for (const QString& piece : numbers.split(u','))
        AddPktnrInterval(pktnrIntervalKind, piece.trimmed());
    for (const QString& piece : codes.split(u','))
        AddPktnrInterval(codeIntervalKind, piece.trimmed());
}

ExtractResult ExtractPointLines(const QStringList& catalogues, const ExtractOptions& o, const SuiteTables& s) {
    ExtractResult out;
    SetExtractLists(o.numbers, o.codes);
    double yMin = o.yMin, yMax = o.yMax, xMin = o.xMin, xMax = o.xMax;
    // With the order "NE" the bounds arrive with the axes the other way round: yMin 100 and xMin
    // 6000 become yMin 6000 and xMin 100 before they are compared with the records.
    if (s.axisOrder == QLatin1String("NE")) {
        std::swap(yMin, xMin);
        std::swap(yMax, xMax);
    }
    LogWrite(QStringLiteral("y ") + FormatCoord(yMin) + u' ' + FormatCoord(yMax));
    LogWrite(QStringLiteral("x ") + FormatCoord(xMin) + u' ' + FormatCoord(xMax));
    LogWrite(QStringLiteral("z ") + FormatCoord(o.zMin) + u' ' + FormatCoord(o.zMax));
    LogWrite(QStringLiteral("kfilt1 %1").arg(s.pktnrIntervals.count));
    LogWrite(QStringLiteral("kfilt2 %1").arg(s.codeIntervals.count));
    const QString origin = o.origin.trimmed();
    // Tests the coordinates as they stand in the catalogue; shifts and the exchange of axes come
    // later and do not affect what is selected.
    const auto inWindow = [&](double y, double x, double z) {
        return Within(y, yMin, yMax) && Within(x, xMin, xMax) && Within(z, o.zMin, o.zMax);
    };
    const QStringList paths = CataloguePaths(catalogues, s);
    for (int i = 0; i < paths.size(); ++i) {
        if (paths[i].isEmpty()) continue;
        // i is the place in the list given, so a skipped catalogue leaves a gap: without the first
        // one the numbering starts at Input1.
        out.lines << QStringLiteral(" 8 Input%1: %2").arg(i).arg(catalogues[i]);
        LogWrite(QStringLiteral("Input%1: %2").arg(i).arg(catalogues[i]));
        const platform::ReadLinesResult read = platform::readTextFile(paths[i]);
        for (const QString& line : read.lines) {
            const int32_t type = FieldToInt(line);
            if (type == 6) {
                PointFields p;
                // A point that cannot be parsed or lacks y or x is left out and not counted, even
                // with copyAll.
                if (!ParsePointRecord(line, p) || IsUndef(p.y) || IsUndef(p.x)) continue;
                // InPktnrIntervals answers 0 for a record that passes. An empty origin lets points
                // of any origin through.
                const bool passes = InPktnrIntervals(p.number, p.code, true) == 0 &&
                                    (origin.isEmpty() || origin == p.origin) && inWindow(p.y, p.x, p.z);
                if (!passes) {
                    // With copyAll a record outside the filter is written too, with none of the
                    // changes below, and is counted like a selected one.
                    if (o.copyAll) {
                        ++out.count;
                        out.lines << FormatPointRecordFixed(p);
                    }
                    continue;
                }
                ++out.count;
                if (!o.prefix.isEmpty()) p.number = o.prefix.trimmed() + p.number.trimmed();
                if (!o.newOrigin.trimmed().isEmpty()) p.origin = o.newOrigin.trimmed();
                // The shifts must come before the exchange further down, as they belong to the
                // record's own axes: y 10 and x 20 with shiftY 1 become 11 and 20, and exchanged
                // 20 and 11.
                Shift(p.y, o.shiftY);
                Shift(p.x, o.shiftX);
                Shift(p.z, o.shiftZ);
                // The first four entries of values belong to r1 to r4 and the next three to i1 to
                // i3. A blank entry keeps the field; one that is not a number makes it undefined.
                double* reals[] = {&p.r1, &p.r2, &p.r3, &p.r4};
                for (int k = 0; k < 4; ++k)
                    if (!o.values[std::size_t(k)].trimmed().isEmpty()) *reals[k] = RealValue(o.values[std::size_t(k)]);
                int32_t* ints[] = {&p.i1, &p.i2, &p.i3};
                for (int k = 0; k < 3; ++k)
                    if (!o.values[std::size_t(4 + k)].trimmed().isEmpty())
                        *ints[k] = IntValue(o.values[std::size_t(4 + k)]);
                if (!o.newCode.isEmpty()) p.code = NewCodeOf(p.code, o.newCode);
                if (o.exchange) std::swap(p.y, p.x);
                out.lines << FormatPointRecordFixed(p);
            } else if (type == 10 || type == 12) {
                TextFields t;
                if (!ParseTextRecord(line, t)) continue;
                // A text record has no point number, so an empty one is passed and just the code
                // and the window decide. Origin, prefix and the replacement values do not apply to
                // texts.
                const bool passes = InPktnrIntervals(QString(), t.code, false) == 0 && inWindow(t.y, t.x, t.z);
                if (!passes) {
                    if (o.copyAll) {
                        ++out.count;
                        out.lines << FormatTextRecord(t);
                    }
                    continue;
                }
                ++out.count;
                Shift(t.y, o.shiftY);
                Shift(t.x, o.shiftX);
                Shift(t.z, o.shiftZ);
                if (!o.newCode.isEmpty()) t.code = NewCodeOf(t.code, o.newCode);
                if (o.exchange) std::swap(t.y, t.x);
                out.lines << FormatTextRecord(t);
            } else {
                // Lines of other types are copied as they stand, whatever the filter, and are not
                // counted.
                out.lines << line;
            }
        }
    }
    return out;
}

// Appends to the full name, unlike platform::backupPathFor, which replaces the extension: "a.txt"
// gives "a.txt.bak", not "a.bak".
QString ExtractBackupPath(const QString& path) {
    return path + QStringLiteral(".bak");
}

std::optional<ExtractResult> ExtractPoints(const QStringList& catalogues, const ExtractOptions& o,
                                           const QString& newCatalogue, const SuiteTables& s) {
    const QString path = ExpandSuiteFileName(newCatalogue, kindCatalogue, s);
    const bool exists = QFileInfo(path).isFile();
    QStringList lines;
    // The present lines are read before anything is changed, and a read failure ends the call
    // here; going on would replace the catalogue with the new records alone. For a file that does
    // not exist, append and backup have no effect.
    if (exists && o.append) {
        const platform::ReadLinesResult present = platform::readTextFile(path);
        if (!present.ok()) {
            platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(present.error, path));
            return std::nullopt;
        }
        lines = present.lines;
    }
    if (exists && o.backup) {
        const QString bak = ExtractBackupPath(path);
        // QFile::copy does not overwrite, so an older backup has to go first.
        QFile::remove(bak);
        if (!QFile::copy(path, bak)) {
            platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(platform::FileError::CannotWrite, bak));
            return std::nullopt;
        }
    }
    // The inputs are read in full before the catalogue is written, so the target may itself be
    // among them. The count returned covers the extracted records, not the lines kept by append.
    ExtractResult result = ExtractPointLines(catalogues, o, s);
    lines += result.lines;
    const platform::FileError e = platform::writeTextFile(path, lines);
    if (e != platform::FileError::None) {
        platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(e, path));
        return std::nullopt;
    }
    return result;
}

std::optional<ExtractFilterTexts> ReadExtractFilter(const QString& path) {
    const platform::ReadLinesResult read = platform::readTextFile(path);
    if (!read.ok()) return std::nullopt;
    // The filter goes through the suite's interval lists and is read back from them as
    // comma-separated text, so this call changes those lists.
    LoadFilterLines(read.lines);
    const SuiteTables& s = suite();
    return ExtractFilterTexts{IntervalLines(s.pktnrIntervals).join(u','), IntervalLines(s.codeIntervals).join(u',')};
}

// Writes one line for each piece, 47 for numbers and 48 for codes, and drops blank pieces: "5,,7"
// as numbers gives "47 5" and "47 7".
bool WriteExtractFilter(const QString& path, const QString& numbers, const QString& codes) {
    QStringList lines;
    for (const QString& piece : numbers.split(u','))
        if (!piece.trimmed().isEmpty()) lines << QStringLiteral("47 ") + piece;
    for (const QString& piece : codes.split(u','))
        if (!piece.trimmed().isEmpty()) lines << QStringLiteral("48 ") + piece;
    return platform::writeTextFile(path, lines) == platform::FileError::None;
}

std::optional<PastedBounds> PastedPointBounds(const QString& clipboardText) {
    // Just the first line of the clipboard counts; trimming also removes the CR of a CR LF line
    // end.
    const QString line = clipboardText.split(u'\n').value(0).trimmed();
    PointOrXyzFields f;
    // The first two coordinates must be there; the third is not tested.
    if (!ReadPointOrXYZLine(line, f) || IsUndef(f.first) || IsUndef(f.second)) return std::nullopt;
    return PastedBounds{FormatCoord(f.first).trimmed(), FormatCoord(f.second).trimmed(),
                        FormatReal12(f.third).trimmed()};
}

// The numbers come in file order, catalogue by catalogue, and duplicates stay.
QStringList CatalogueNumbers(const QStringList& catalogues, const SuiteTables& s) {
    QStringList numbers;
    for (const QString& path : CataloguePaths(catalogues, s)) {
        if (path.isEmpty()) continue;
        for (const QString& line : platform::readTextFile(path).lines) {
            if (FieldToInt(line) != 6) continue;
            PointFields p;
            if (ParsePointRecord(line, p)) numbers << p.number;
        }
    }
    return numbers;
}

// Collects base codes in a set, so each appears once however many records use it.
QStringList CatalogueBaseCodes(const QStringList& catalogues, const SuiteTables& s) {
    QSet<QString> bases;
    for (const QString& path : CataloguePaths(catalogues, s)) {
        if (path.isEmpty()) continue;
        for (const QString& line : platform::readTextFile(path).lines) {
            const int32_t type = FieldToInt(line);
            if (type != 6 && type != 10 && type != 12) continue;
            // pos carries on from one read to the next, so the fields have to be read in order.
            // The code is the third field of a point record but the second of a text record, which
            // has no number.
            int pos = 1, status = 0;
            QString word;
            ReadTextField(line, word, pos, status); // the record type
            if (type == 6) {
                status = 0;
                ReadTextField(line, word, pos, status); // the number
            }
            // status is cleared again so that the test below speaks of the code alone.
            status = 0;
            QString code;
            ReadTextField(line, code, pos, status);
            // Records without a code are passed over, as are codes with a '-' anywhere in them.
            if (status != fieldOk || code.trimmed().isEmpty() || code.contains(u'-')) continue;
            bases.insert(PktnrBase(code, s.codeSystemType, s.codeLength).trimmed());
        }
    }
    // A QSet has no fixed order, hence the sort. It goes by character, so "10" comes before "9".
    QStringList sorted(bases.begin(), bases.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace kvp::shell
