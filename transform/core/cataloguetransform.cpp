/*
 * Builds the output of the catalogue command from header lines and transformed records.
 * TransformCatalogueToSink cuts the input into blocks, and TransformBlock parses one block, sends
 * its coordinates through a single transformation call and writes its lines in input order. With
 * several workers the finished blocks wait in a map until the calling thread hands them to the
 * sink by index. The byte and line versions are wrappers that collect what the sink receives.
 */
#include "transform/core/cataloguetransform.h"

#include "common/data/cataloguelines.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "transform/core/resultlines.h"
#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace kvp::trans {

namespace {

// One record of a block waiting for its transformation.
struct Pending {
    // Counted within the block, not the whole catalogue. Records are queued in rising order of it,
    // and the writing loop relies on that.
    qsizetype outIndex = 0; // its line in the output
    bool text = false;
    PointFields point;
    TextFields label;
    double h = undefReal; // the input height of a point
};

// The pair of a parsed record in line order: the record parsers exchange the two under
// "NE", and the writers exchange them again.
void LineOrder(bool ne, double y, double x, double& c1, double& c2) {
    // With ne set, a parsed y = 2, x = 1 gives c1 = 1, c2 = 2; without it c1 = 2, c2 = 1.
    c1 = ne ? x : y;
    c2 = ne ? y : x;
}

// The inverse of LineOrder. Both must get the same ne, otherwise the two coordinates change places
// in the output.
void SetLineOrder(bool ne, double c1, double c2, double& y, double& x) {
    y = ne ? c2 : c1;
    x = ne ? c1 : c2;
}

const StepOptions pointOptions{true, true, true};
// A text's position gets no height rules (it has no height); the angle format of "GEO" is
// applied to it as to a point, so that a text stays beside its points.
const StepOptions textOptions{true, true, false};

// One block of lines: parsed, transformed together, written.
struct BlockResult {
    QByteArray bytes;
    std::int64_t transformed = 0, copied = 0;
    // The first failed transformation in line order. A record that could not be parsed leaves it
    // at Ok.
    TransformStatus failure = TransformStatus::Ok;
};

void AppendLine(QByteArray& out, std::string_view line) {
    out.append(line.data(), qsizetype(line.size()));
    out.append("\r\n", 2);
}

// Windows-1252 agrees with Latin-1 below 0x80, and Qt's Latin-1 decoding is the fast one.
QString Decode(std::string_view raw) {
    // One byte from 0x80 up sends the whole line to the Windows-1252 decoder, since the two
    // character sets differ in part of that range.
    for (const char ch : raw)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return platform::decodeCp1252(QByteArrayView(raw.data(), qsizetype(raw.size())));
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

// Works in two passes: the first parses the records and fills the arrays, the second walks all
// lines again and writes each one. Entry j of pending, a, b, h and ok belongs to the same record.
// Working data is local to the call, so several threads can each run a block.
BlockResult TransformBlock(const std::vector<std::string_view>& lines, const TransformRequest& r, bool ne) {
    BlockResult result;
    // The plan keeps a reference to r, so r must stay alive while the plan is used.
    const StepPlan plan(r);
    std::vector<Pending> pending;
    std::vector<double> a, b, h;
    std::vector<std::uint8_t> ok;
    pending.reserve(lines.size());
    a.reserve(lines.size());
    b.reserve(lines.size());
    h.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view raw = lines[i];
        // The record type decides (FieldToInt); a line whose first field cannot begin a 6 or a 10
        // is passed over before it is decoded.
        std::size_t k = 0;
        while (k < raw.size() && (raw[k] == ' ' || raw[k] == '\t' || raw[k] == ',')) ++k;
        // A line that is empty or holds only separators gives '\0' and is passed over.
        const char c = k < raw.size() ? raw[k] : '\0';
        // This test may let through too much but must not stop a real record: zero, plus and quote
        // can stand before the digits. A line of type 12 passes here and is dropped by the type
        // test below.
        const bool maybeRecord = c == '6' || c == '1' || c == '0' || c == '+' || c == '"';
        if (!maybeRecord) continue;
        const QString line = Decode(raw);
        const int32_t type = FieldToInt(line);
        Pending p;
        p.outIndex = qsizetype(i);
        double c1 = 0, c2 = 0;
        StepsIn in;
        if (type == 6) {
            if (!ParsePointRecord(line, p.point)) {
                // Not queued, so the second pass finds no pending entry for this line and writes
                // it as read. The failure status stays Ok, which CatalogueEndMessage takes to mean
                // unreadable coordinates.
                ++result.copied;
                continue;
            }
            LineOrder(ne, p.point.y, p.point.x, c1, c2);
            // Kept apart from the array h, which the transformation overwrites; PointStepsOut
            // needs the input height for plan mode and for undefined heights.
            p.h = p.point.z;
            in = PointStepsIn(plan, c1, c2, p.h, pointOptions);
        } else if (type == 10) {
            p.text = true;
            if (!ParseTextRecord(line, p.label)) {
                ++result.copied;
                continue;
            }
            LineOrder(ne, p.label.y, p.label.x, c1, c2);
            in = PointStepsIn(plan, c1, c2, 0.0, textOptions);
        } else {
            continue;
        }
        // The four containers grow together here and nowhere else, which keeps their indexes
        // equal.
        pending.push_back(std::move(p));
        a.push_back(in.first);
        b.push_back(in.second);
        h.push_back(in.height);
    }
    const std::size_t n = pending.size();
    // Starts at 0, so a record the transformation does not mark counts as failed and is copied.
    ok.assign(n, 0);
    TransformStatus s = TransformStatus::Ok;
    // The arrays serve as input and output: after the call a, b and h hold the transformed values.
    if (n > 0) s = TransformPointsBetweenSystems(r.from, r.to, n, a.data(), b.data(), h.data(), ok.data());

    // An estimate that saves regrowth, not a limit: a full block of 16384 lines reserves 1474560
    // bytes.
    result.bytes.reserve(qsizetype(lines.size() * 90));
    std::size_t next = 0; // the next pending record
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (next >= n || pending[next].outIndex != qsizetype(i)) {
            AppendLine(result.bytes, lines[i]);
            continue;
        }
        Pending& p = pending[next];
        // Advanced before ok is tested, so that a failed record also uses up its entry; otherwise
        // the later records would no longer match their lines.
        const std::size_t j = next++;
        if (!ok[j]) {
            // Copied as read, and counted.
            AppendLine(result.bytes, lines[i]);
            ++result.copied;
            // The status of the whole call is preferred as the reason; PointFailed is used when
            // the call was Ok but this record was not.
            if (result.failure == TransformStatus::Ok)
                result.failure = s != TransformStatus::Ok ? s : TransformStatus::PointFailed;
            continue;
        }
        const StepsOut out =
            PointStepsOut(plan, a[j], b[j], h[j], p.text ? 0.0 : p.h, p.text ? textOptions : pointOptions);
        if (p.text) {
            SetLineOrder(ne, out.first, out.second, p.label.y, p.label.x);
            p.label.z = undefReal;
            result.bytes += platform::encodeCp1252(FormatTextRecord(p.label));
            result.bytes.append("\r\n", 2);
        } else if (plan.toGeo) {
            // The pair goes to GeoPointLine in line order, so SetLineOrder is not applied here. Of
            // the parsed point only the number and the code are passed on.
            result.bytes +=
                platform::encodeCp1252(GeoPointLine(p.point.number, p.point.code, out.first, out.second, out.height));
            result.bytes.append("\r\n", 2);
        } else {
            SetLineOrder(ne, out.first, out.second, p.point.y, p.point.x);
            p.point.z = out.height;
            AppendPointRecordFixed(result.bytes, p.point);
            result.bytes.append("\r\n", 2);
        }
        ++result.transformed;
    }
    return result;
}

} // namespace

// Date and time stay null here, so CatalogueHeaderLines fills in the current ones when the lines
// are made.
CatalogueHeader HeaderOf(const TransformRequest& r, const SuiteTables& s) {
    CatalogueHeader h;
    h.job = s.admLines[6];
    h.journal = s.admLines[7];
    h.initials = s.admLines[8];
    h.fromCode = EpsgCodeOfSystem(r.from);
    h.toCode = EpsgCodeOfSystem(r.to);
    h.projDataFolder = r.projDataFolder;
    return h;
}

// A date and time set by the caller give repeatable lines. The two systems share the prefix "8
// 3==>" and are told apart by their text and order, source first.
QStringList CatalogueHeaderLines(const CatalogueHeader& h) {
    const QDate date = h.date.isNull() ? QDate::currentDate() : h.date;
    const QTime time = h.time.isNull() ? QTime::currentTime() : h.time;
    return {QStringLiteral(" 8 1==> Kvp Trans 2026                , Katalog oprettet: ") + TodayStr(date) +
                QLatin1Char(',') + NowTimeStr(time),
            QStringLiteral(" 8 2==> Opgave: ") + TrimBlanks(h.job) + QStringLiteral(", Jnr.: ") +
                TrimBlanks(h.journal) + QStringLiteral(", Init.: ") + TrimBlanks(h.initials),
            QStringLiteral(" 8 3==> Fra koordinatsystem: EPSG:") + QString::number(h.fromCode),
            QStringLiteral(" 8 3==> Til koordinatsystem: EPSG:") + QString::number(h.toCode),
            QStringLiteral(" 8 4==> Geoide: ") + h.projDataFolder};
}

// The header goes to the sink first, then the blocks. splitM guards the splitter, blocksCut and
// splitDone; m guards done, blockTotal and totalKnown. Where both are held, splitM is taken first,
// and that order must be kept to avoid a deadlock. The sink is called from the calling thread
// only, so it needs no lock against the workers.
bool TransformCatalogueToSink(std::string_view input, const TransformRequest& r, const QStringList& header,
                              const SuiteTables& s, int threads, const CatalogueSink& sink, CatalogueCounts& counts) {
    counts = {};
    QByteArray head;
    for (const QString& line : header) {
        head += platform::encodeCp1252(line);
        head.append("\r\n", 2);
    }
    // No worker runs yet, so returning at once leaves nothing to join.
    if (!sink(head)) return false;
    // The blocks, at whole lines, are cut as the workers ask for them, so that the work
    // starts with the first block rather than after the whole input was split.
    platform::LineSplitter split(input);
    std::mutex splitM;
    std::size_t blocksCut = 0;
    bool splitDone = false;
    const bool ne = s.axisOrder == QLatin1String("NE");
    // Workers take the blocks in turn; this thread hands the finished ones to the sink in
    // order, so that writing overlaps the work.
    std::map<std::size_t, BlockResult> done;
    std::size_t blockTotal = 0;
    bool totalKnown = false;
    std::mutex m;
    std::condition_variable readyChanged;
    std::atomic<bool> stop{false};
    auto takeBlock = [&](std::vector<std::string_view>& lines, std::size_t& index) {
        lines.clear();
        // Cutting and numbering happen under one lock, so block numbers follow the order of the
        // input whichever worker asks.
        std::lock_guard<std::mutex> lock(splitM);
        if (splitDone) return false;
        std::string_view line;
        while (lines.size() < catalogueBlockSize && split.next(line)) lines.push_back(line);
        // A block that is not full is the last. 40000 lines give 16384, 16384 and 7232, a total of
        // 3. With exactly 32768 lines the third request comes back empty and the total is 2.
        if (lines.size() < catalogueBlockSize) {
            splitDone = true;
            std::lock_guard<std::mutex> lockDone(m);
            blockTotal = blocksCut + (lines.empty() ? 0 : 1);
            totalKnown = true;
            // The calling thread may already be waiting for a block that will not come; this wakes
            // it to see the total.
            readyChanged.notify_one();
        }
        if (lines.empty()) return false;
        index = blocksCut++;
        return true;
    };
    auto work = [&] {
        std::vector<std::string_view> lines;
        lines.reserve(catalogueBlockSize);
        std::size_t i = 0;
        // The stop flag is looked at between blocks, so a worker finishes the block it has begun.
        while (!stop && takeBlock(lines, i)) {
            BlockResult b = TransformBlock(lines, r, ne);
            // Taken after the transformation, so that m is held only while the result is stored.
            std::lock_guard<std::mutex> lock(m);
            done.emplace(i, std::move(b));
            readyChanged.notify_one();
        }
    };
    // A threads value of 0 or less counts as 1. With one worker no thread is started and the loop
    // below does the work itself.
    const int workers = TransformerServesThreads() ? std::max(1, threads) : 1;
    std::vector<std::thread> pool;
    if (workers > 1)
        for (int t = 0; t < workers; ++t) pool.emplace_back(work);
    bool ok = true;
    std::vector<std::string_view> lines;
    for (std::size_t i = 0;; ++i) {
        BlockResult b;
        if (workers <= 1) {
            std::size_t index = 0;
            if (!takeBlock(lines, index)) break;
            b = TransformBlock(lines, r, ne);
        } else {
            std::unique_lock<std::mutex> lock(m);
            // Waits until block i is finished or is known to lie past the end. With a total of 3,
            // the wait for i = 3 ends without a block and the loop stops.
            readyChanged.wait(lock, [&] { return done.count(i) != 0 || (totalKnown && i >= blockTotal); });
            const auto it = done.find(i);
            if (it == done.end()) break;
            b = std::move(it->second);
            // Removed before the sink is called, so written blocks do not pile up in memory.
            done.erase(it);
        }
        counts.transformed += b.transformed;
        counts.copied += b.copied;
        // Blocks arrive here in input order, so this is the first failure of the catalogue for any
        // number of threads.
        if (counts.failure == TransformStatus::Ok) counts.failure = b.failure;
        if (!sink(b.bytes)) {
            ok = false;
            // Lets the workers end early instead of transforming the rest of the input.
            stop = true;
            break;
        }
    }
    // Needed on both ways out of the loop: the workers use this function's local variables by
    // reference.
    for (std::thread& t : pool) t.join();
    return ok;
}

CatalogueBytesResult TransformCatalogueBytes(std::string_view input, const TransformRequest& r,
                                             const QStringList& header, const SuiteTables& s, int threads) {
    CatalogueBytesResult result;
    // Room for the input, an eighth more and the header: 800000 bytes of input reserve 904096.
    result.bytes.reserve(qsizetype(input.size() + input.size() / 8 + 4096));
    CatalogueCounts counts;
    // The return value can be ignored, as this sink accepts every block.
    TransformCatalogueToSink(input, r, header, s, threads,
                             [&](const QByteArray& b) {
                                 result.bytes += b;
                                 return true;
                             },
                             counts);
    result.transformed = counts.transformed;
    result.copied = counts.copied;
    result.failure = counts.failure;
    return result;
}

// hardware_concurrency may give 0 when the number is unknown, which becomes 1; 16 becomes 8.
int CatalogueThreads() {
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
}

// Goes through bytes and back so that lines and files share one path. The result's lines include
// the header lines.
CatalogueResult TransformCatalogueLines(const QStringList& input, const TransformRequest& r,
                                        const QStringList& header, const SuiteTables& s) {
    const QByteArray bytes = platform::joinTextLines(input);
    const CatalogueBytesResult b =
        TransformCatalogueBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())), r, header, s, 1);
    CatalogueResult result;
    result.lines = platform::splitTextLines(b.bytes);
    result.transformed = b.transformed;
    result.copied = b.copied;
    result.failure = b.failure;
    return result;
}

QString CatalogueEndMessage(const CatalogueResult& result, const TransformRequest& r) {
    QString text = QStringLiteral("Slut...");
    if (result.copied == 0) return text;
    text += QStringLiteral("#") + QString::number(result.copied) +
            (result.copied == 1 ? QStringLiteral(" punkt er ikke transformeret og er kopieret uændret")
                                : QStringLiteral(" punkter er ikke transformeret og er kopieret uændret"));
    // Copied records with failure still Ok mean that only parsing failed. If both kinds occurred,
    // the transformation's reason is the one shown.
    if (result.failure != TransformStatus::Ok)
        text += QStringLiteral("#") + TransformStatusMessage(result.failure, r.from.name, r.to.name);
    else
        text += QStringLiteral("#Koordinaterne kan ikke læses");
    return text;
}

} // namespace kvp::trans
