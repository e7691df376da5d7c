/*
 * Picks the next set-up of a run, turns the new fixed points into catalogue lines and saves
 * catalogue and result listing. To append, both savers read the old file whole, add their lines
 * and write everything back as Windows-1252 with CRLF line ends. Against adding lines twice, the
 * catalogue relies on the count the caller keeps in `written`, the listing on its started state.
 */
#include "shell/geodesy/setupsequence.h"

#include "common/data/cataloguelines.h"
#include "platform/cp1252.h"
#include "shell/geodesy/setupresult.h"

#include <QFile>

#include <algorithm>

namespace kvp::geodesy {

namespace {

bool ReadLines(const QString& file, QStringList& lines) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QString text = platform::decodeCp1252(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The last line end goes before the split, so "a\nb\n" gives two lines and no empty third.
    if (text.endsWith(u'\n')) text.chop(1);
    if (!text.isEmpty()) lines = text.split(u'\n');
    return true;
}

bool WriteLines(const QString& file, const QStringList& lines) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return f.write(platform::encodeCp1252(text)) >= 0;
}

} // namespace

int NextMarkedSetup(const SetupState& s, int current) {
    const int last = int(s.setups.size()) - 1;
    int next = current + 1;
    while (next < last && !s.setups[std::size_t(next)].aktiv)
        ++next;
    // When current is already the last, next lies past the end: of 5 set-ups, current 4 gives 5,
    // brought back to 4.
    return std::min(next, last);
}

QStringList NewFixPointLines(SetupState& s, bool sortByCode) {
    if (sortByCode) SortNewFixPoints(s, s.fixCountRead, int(s.fixPoints.size()));
    QStringList lines;
    for (std::size_t i = std::size_t(s.fixCountRead); i < s.fixPoints.size(); ++i) {
        const FixPoint& p = s.fixPoints[i];
        PointFields f;
        f.number = p.pktnr;
        f.code = p.pkode;
        f.origin = p.oprind;
        f.y = p.xp;
        f.x = p.yp;
        f.z = p.zp;
        f.r1 = p.rval1;
        f.r2 = p.rval2;
        f.r3 = p.rval3;
        f.r4 = p.rval4;
        f.i1 = p.ival1;
        f.i2 = p.ival2;
        f.i3 = p.ival3;
        lines << FormatPointRecordFixed(f);
    }
    return lines;
}

bool SaveNewCatalogue(const QStringList& lines, int& written, const QString& file, bool append) {
    QStringList all;
    const bool appending = append && QFile::exists(file);
    if (appending && !ReadLines(file, all)) return false;
    // With 10 lines and written 6, the last 4 are added. A list now shorter than written adds
    // nothing.
    all += appending ? lines.mid(std::clamp(written, 0, int(lines.size()))) : lines;
    if (!WriteLines(file, all)) return false;
    written = int(lines.size());
    return true;
}

bool SaveResultFile(ResultListing& listing, const QString& file, bool append) {
    if (!listing.started()) return true;
    if (!append || !QFile::exists(file)) return listing.Save(file);
    QStringList all;
    if (!ReadLines(file, all)) return false;
    all += listing.lines();
    if (!WriteLines(file, all)) return false;
    listing.Stop(); // written: a later run of this load adds nothing
    return true;
}

} // namespace kvp::geodesy
