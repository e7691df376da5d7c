/*
 * Loads point records from text files into the drawing's symbol list and its stroke lists per
 * character. openLines reads the whole file into a RecordLineSource, and each call of a record
 * reader moves its place forward past unusable lines to one usable record. The library functions
 * empty the old list first and repeat such calls until the lines are used up.
 * normalizeSymbolOrigins works on the loaded symbol list, so it has to run after
 * readSymbolLibrary, and it depends on the records keeping their file order.
 */
#include "editor/procedures/symbolreaders.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/suitestate.h"
#include "platform/debuglog.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QHash>
#include <QPointF>

namespace kvp {

namespace {

// The number and code fields of a type-6 line; false for any other line.
bool pointLine(const QString& line, int& pos, QString& code, bool upperCaseCode) {
    int32_t type = 0;
    int status = 0;
    ReadIntField(line, type, pos, status);
    if (status != fieldOk || type != 6) return false;
    QString number;
    status = 0;
    // The number is not used; reading it moves pos on to the code. On success pos stands at the
    // first coordinate, where the callers go on.
    ReadTextField(line, number, pos, status);
    // status also carries the reading mode in. The font reader asks for raw mode because the last
    // character of the code picks the stroke list.
    status = upperCaseCode ? 0 : fieldRawMode;
    ReadTextField(line, code, pos, status);
    return true;
}

bool readReal(const QString& line, int& pos, double& value) {
    int status = 0;
    ReadRealField(line, value, pos, status);
    return status == fieldOk;
}

RecordLineSource openLines(const QString& fileName) {
    RecordLineSource source;
    // An empty source is at its end at once, so the first read finds nothing and the loaders give
    // 0.
    if (fileName.trimmed().isEmpty()) return source;
    const QString path = platform::resolvePathNoCase(fileName);
    if (!QFileInfo(path).isFile()) return source;
    const platform::ReadLinesResult file = platform::readTextFile(path);
    if (file.ok()) source.lines = file.lines;
    return source;
}

} // namespace

void readSymbolRecord(DrawingState& d, RecordLineSource& file, bool& found) {
    found = false;
    while (!found && !file.atEnd()) {
        const QString& line = file.lines[file.next++];
        int pos = 1;
        QString code;
        if (!pointLine(line, pos, code, true)) continue;
        double r1 = undefReal, r2 = undefReal, r3 = undefReal;
        const bool ok1 = readReal(line, pos, r1);
        const bool ok2 = readReal(line, pos, r2);
        const bool ok3 = readReal(line, pos, r3);
        // One readable coordinate is enough; the line is passed over only when all three fail.
        if (!(ok1 || ok2 || ok3)) continue;
        found = true;
        auto* s = new symbtype();
        s->pkode = code;
        const QChar g = SplitPktnrSuffix(code).geometry;
        s->gkod = g.isDigit() ? g.digitValue() : 0;
        s->zp = r3;
        // Internal x is the negated easting and y the northing. The fields 100, 20 under "NE" and
        // 20, 100 under "EN" both give xp = -20, yp = 100. Any other order swaps the two without a
        // change of sign.
        const QString& order = suite().axisOrder;
        if (order == QLatin1String("NE")) {
            s->xp = -r2;
            s->yp = r1;
        } else if (order == QLatin1String("EN")) {
            s->xp = -r1;
            s->yp = r2;
        } else {
            s->xp = r2;
            s->yp = r1;
        }
        if (d.symbTail)
            d.symbTail->next = s;
        else
            d.symbHead = s;
        d.symbTail = s;
        ++d.symbCount;
    }
}

void readFontRecord(DrawingState& d, RecordLineSource& file, bool& found) {
    found = false;
    while (!found && !file.atEnd()) {
        const QString& line = file.lines[file.next++];
        int pos = 1;
        QString code;
        if (!pointLine(line, pos, code, false)) continue;
        double r1 = undefReal, r2 = undefReal;
        const bool ok1 = readReal(line, pos, r1);
        const bool ok2 = readReal(line, pos, r2);
        if (!(ok1 || ok2)) continue;
        // Set before the character is checked, so a record that is not stored still counts as
        // found and readVectorFont carries on.
        found = true;
        const QString trimmed = code.trimmed();
        if (trimmed.isEmpty()) continue; // a record without a character is not stored
        const char16_t ch = trimmed.back().unicode();
        // The character value is the index into fontStrokes: a code ending in "A" goes to list 65.
        if (ch < 1 || ch > fontCharCount) continue;
        auto* s = new symbtype();
        s->pkode = code;
        s->xp = r2;
        s->yp = r1;
        FontStrokes& strokes = d.fontStrokes[ch];
        if (strokes.last)
            strokes.last->next = s;
        else
            strokes.first = s;
        strokes.last = s;
        ++strokes.count;
    }
}

int readSymbolLibrary(DrawingState& d, const QString& fileName) {
    platform::logWrite(QStringLiteral("symboler"));
    d.freeSymbols();
    RecordLineSource file = openLines(fileName);
    bool found = false;
    readSymbolRecord(d, file, found);
    // The first call fails only when the file has no usable record, and then all lines are already
    // used.
    if (found)
        while (!file.atEnd())
            readSymbolRecord(d, file, found);
    if (d.symbTail) d.symbTail->next = nullptr;
    platform::logWrite(QStringLiteral("No symb: ") + QString::number(d.symbCount));
    return d.symbCount;
}

int readVectorFont(DrawingState& d, const QString& fileName) {
    d.freeFontStrokes();
    RecordLineSource file = openLines(fileName);
    bool found = false;
    readFontRecord(d, file, found);
    if (found)
        while (!file.atEnd())
            readFontRecord(d, file, found);
    int count = 0;
    for (const FontStrokes& c : d.fontStrokes)
        count += c.count;
    return count;
}

void normalizeSymbolOrigins(DrawingState& d) {
    QHash<QString, QPointF> origins;
    d.symbolNames.clear();
    // The origins are copied in a pass of their own, because the second pass moves the origin
    // records too. With an origin at (5, 2), a record at (7, 3) becomes (2, 1). Codes without a
    // digit 0 record stay where they are and get no name.
    for (const symbtype* r = d.symbHead; r; r = r->next) {
        if (r->gkod != 0) continue;
        const QString base = PktnrBase(r->pkode);
        if (origins.contains(base)) continue;
        origins.insert(base, QPointF(r->xp, r->yp));
        d.symbolNames << base;
    }
    for (symbtype* r = d.symbHead; r; r = r->next) {
        const auto o = origins.constFind(PktnrBase(r->pkode));
        if (o == origins.constEnd()) continue;
        r->xp -= o->x();
        r->yp -= o->y();
    }
    d.symbolNames.sort();
}

} // namespace kvp
