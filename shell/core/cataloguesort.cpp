/*
 * Sorts the point records of a catalogue by cutting its lines into four parts: the head before the
 * first point line, the points, the text records and the tail. Lines that are neither point nor
 * text wait in a pending list until a record takes them along. Just the points are sorted, by a
 * key chosen from the method; the parts are then joined again, so no line is lost or added.
 */
#include "shell/core/cataloguesort.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/textutil.h"

#include <algorithm>
#include <vector>

namespace kvp::shell {

namespace {

constexpr int pointRecord = 6;

bool IsTextRecord(int type) {
    return type == 10 || type == 12;
}

// A point record with the lines that lead up to it.
struct SortEntry {
    QStringList lines; // the lines before the point (info lines and the like), then the point
    QString number, code;
    double y = 0, x = 0;
};

// The keys are compared as text, so the second suffix digit decides before the base code. The ten
// nines put a code that starts with '-' behind the keys that start with a lower digit.
QString CodeSystemKey(const QString& code) {
    if (code.startsWith(u'-')) return QStringLiteral("9999999999");
    return QString(SplitPktnrSuffix(code).second) + PktnrBase(code);
}

} // namespace

// Reads twice: the first read must give a number and the second must find the end of the text.
// "12" gives 12, while a number followed by another field gets 999999999 like a text that is no
// number.
double NumericPointKey(const QString& number) {
    const QString t = number.trimmed();
    double value = 0;
    int pos = 1, status = 0;
    ReadRealField(t, value, pos, status);
    if (status != fieldOk) return 999999999.0;
    int endStatus = 0;
    double rest = 0;
    ReadRealField(t, rest, pos, endStatus);
    return endStatus == fieldEnd ? value : 999999999.0;
}

QStringList SortCatalogueLines(const QStringList& lines, CatalogueSortMethod method) {
    qsizetype first = 0;
    // The record type alone ends the head, so a point line that cannot be parsed ends it as well.
    while (first < lines.size() && FieldToInt(lines[first]) != pointRecord)
        ++first;
    if (first == lines.size()) return lines;

    std::vector<SortEntry> points;
    QList<QStringList> texts;
    QStringList pending; // lines waiting for the record they belong to
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int type = FieldToInt(line);
        PointFields f;
        // A type 6 line that cannot be parsed falls through to the last branch and travels with
        // the next record.
        if (type == pointRecord && ParsePointRecord(line, f)) {
            SortEntry e;
            e.lines = pending;
            e.lines.append(line);
            e.number = f.number;
            e.code = f.code;
            e.y = f.y;
            e.x = f.x;
            points.push_back(std::move(e));
            pending.clear();
        } else if (IsTextRecord(type)) {
            pending.append(line);
            texts.append(pending);
            pending.clear();
        } else {
            pending.append(line);
        }
    }

    // The sort must be stable, since points with equal keys are to keep their input order. The key
    // is worked out anew in each comparison.
    const auto byKey = [&points](auto key) {
        std::stable_sort(points.begin(), points.end(),
                         [&key](const SortEntry& a, const SortEntry& b) { return key(a) < key(b); });
    };
    switch (method) {
    case CatalogueSortMethod::NumberNumeric:
        byKey([](const SortEntry& e) { return NumericPointKey(e.number); });
        break;
    case CatalogueSortMethod::NumberNormal:
        // The pair compares length before text, so "9" (length 1) comes before "10" (length 2),
        // which plain text order would reverse.
        byKey([](const SortEntry& e) {
            const QString n = TrimBlanks(e.number);
            return std::make_pair(n.size(), n);
        });
        break;
    case CatalogueSortMethod::CodeSystem:
        byKey([](const SortEntry& e) { return CodeSystemKey(e.code); });
        break;
    case CatalogueSortMethod::CodeNormal:
        // The length is that of the base code without suffix and blanks; among equal lengths the
        // whole code decides, suffix included.
        byKey([](const SortEntry& e) {
            const QString base = TrimBlanks(PktnrBase(e.code));
            return std::make_pair(base.size(), e.code);
        });
        break;
    case CatalogueSortMethod::Coordinates:
        byKey([](const SortEntry& e) { return e.y * 1000000.0 + e.x; });
        break;
    }

    QStringList out = lines.mid(0, first);
    for (const SortEntry& e : points)
        out.append(e.lines);
    for (const QStringList& t : texts)
        out.append(t);
    // What is still pending had no record after it and forms the tail.
    out.append(pending);
    return out;
}

} // namespace kvp::shell
