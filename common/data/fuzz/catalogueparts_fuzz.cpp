// Fuzz target of the catalogue reader that shares lines out over threads: the lines read in
// small parts on several threads must leave the lists, state and result of reading them in
// order. Three leading bytes choose the reading: threads (2 + a % 7), the part size
// (1 + b % 64 bytes) and, from the bits of c, UTF-8 lines, selection, lists that already hold
// an info run, and a point limit (c >> 4, when not 15). The bytes after them are the lines.
#include "common/data/cataloguelines.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <string_view>
#include <vector>

using namespace kvp;

namespace {

struct Reading {
    bool utf8 = false, select = false, withInfo = false;
    int64_t maxPoints = 10000000;
};

// What a read leaves: the catalogue as the writer gives it (records, info sequences, views),
// which info line each record carries and the relations (which the writer leaves out when a
// base point is missing), the counts, extents, parse state and result.
QByteArray readState(const CatalogueLists& l, const CatalogueParseState& st, const CatalogueReadResult& r) {
    CatalogueWriteOptions options;
    options.date = QDate(2024, 1, 2);
    options.time = QTime(3, 4, 5);
    options.views = st.views;
    QByteArray s = FormatCatalogue(l, options);

    std::vector<const infotype*> infos;
    for (const infotype* i = l.infoHead; i; i = i->next)
        infos.push_back(i);
    const auto infoIndex = [&](const infotype* i) {
        for (std::size_t k = 0; k < infos.size(); ++k)
            if (infos[k] == i) return int(k);
        return -1;
    };
    for (const punkttype* p = l.pointHead; p; p = p->next)
        s += QByteArray::number(infoIndex(p->info)) + (p->orto ? "o" : "") + (p->selected ? "s " : " ");
    for (const txt_type* t = l.textHead; t; t = t->next)
        s += QByteArray::number(infoIndex(t->info)) + (t->selected ? "s " : " ");
    for (const infotype* i : infos)
        s += i->seqStart ? "S" : "-";
    for (const ortotype* o = l.ortoHead; o; o = o->next)
        s += (QStringLiteral("|%1 %2 %3").arg(o->pnr1, o->pnr2, o->pnr)).toUtf8();
    s += QString::asprintf("|counts %d %d %d %d %d seq %d last %d ext %.17g %.17g %.17g %.17g %.17g %.17g",
                           l.pointCount, l.textCount, l.infoCount, l.ortoCount, l.selCount,
                           infoIndex(l.infoSeqStart), int(l.lastWasInfo), l.extXmin, l.extXmax, l.extYmin,
                           l.extYmax, l.extZmin, l.extZmax)
             .toUtf8();
    s += (QString::asprintf("|state %lld %lld %lld %d", (long long)st.linesRead, (long long)st.linesTaken,
                            (long long)st.linesIgnored, int(st.viewLinesRead)) +
          u' ' + st.lastBase1 + u' ' + st.lastBase2)
             .toUtf8();
    for (int v = 1; v <= 4; ++v)
        s += QByteArray::number(int(st.viewRead[std::size_t(v)]));
    s += QString::asprintf("|result %lld %lld %d", (long long)r.lines, (long long)r.rejected,
                           int(r.pointLimitReached))
             .toUtf8();
    return s;
}

QByteArray read(std::string_view lines, const Reading& how, int threads, std::size_t partBytes) {
    CatalogueLists l;
    CatalogueParseState st;
    if (how.withInfo) l.appendInfoLine(QStringLiteral(" 8 før"), 8);
    const CatalogueReadResult r =
        ParseCatalogueLines(lines, how.utf8, how.select, l, st, how.maxPoints, threads, partBytes);
    return readState(l, st, r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    if (size < 3) return 0;
    const int threads = 2 + data[0] % 7;
    const std::size_t partBytes = 1 + data[1] % 64;
    Reading how;
    how.utf8 = data[2] & 1;
    how.select = data[2] & 2;
    how.withInfo = data[2] & 4;
    if (data[2] >> 4 != 15) how.maxPoints = data[2] >> 4;
    const std::string_view lines = fuzz::bytes_of(data + 3, size - 3);

    const QByteArray inOrder = read(lines, how, 1, std::size_t(1) << 20);
    const QByteArray inParts = read(lines, how, threads, partBytes);
    if (inOrder != inParts) {
        std::fprintf(stderr, "in order:\n%s\nin parts:\n%s\n", inOrder.constData(), inParts.constData());
        fuzz::expect(false, "lines read in parts on threads differ from the lines read in order");
    }
    return 0;
}
