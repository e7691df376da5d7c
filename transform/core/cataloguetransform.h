#pragma once
// The catalogue command of the transformation program: a whole point catalogue from one
// reference system to another, as lines in and lines out.
//
// The output starts with five header lines (program and date, job, the two EPSG codes, the
// PROJ data folder). Then every input line in order: a point (type 6) and a text without
// height (type 10) are transformed; every other line (header, info, texts with height, empty
// lines) is copied as it stands. A record whose coordinates cannot be read or whose
// transformation fails (a system PROJ cannot transform, a missing grid, a point outside the
// area) is copied unchanged and counted, never written with made-up coordinates.
//
// The transformation is made once for the catalogue and the points go through it in blocks.
#include "common/data/suitestate.h"
#include "common/geometry/reference_systems.h"
#include "transform/core/pointsteps.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string_view>

namespace kvp::trans {

struct CatalogueHeader {
    QDate date; // null: today
    QTime time; // null: now
    QString job, journal, initials; // tovr.adm lines 6, 7, 8
    int fromCode = 0, toCode = 0;
    QString projDataFolder; // as typed
};

// The header from the project (tovr.adm lines 6 to 8) and the request's codes and folder.
CatalogueHeader HeaderOf(const TransformRequest& r, const SuiteTables& s = suite());
QStringList CatalogueHeaderLines(const CatalogueHeader& h);

struct CatalogueResult {
    QStringList lines;
    std::int64_t transformed = 0; // points and texts transformed
    std::int64_t copied = 0;      // records copied unchanged (unreadable or not transformed)
    TransformStatus failure = TransformStatus::Ok; // the first failure of a transformation
};

// Lines per block: the points of a block go through the transformation together.
inline constexpr std::size_t catalogueBlockSize = 16384;

// Transforms the lines of a catalogue (decoded text, no line ends) after the header lines.
// The axis order of the project (s.axisOrder) does not change the result: coordinates keep
// the order they have in the line.
CatalogueResult TransformCatalogueLines(const QStringList& input, const TransformRequest& r,
                                        const QStringList& header, const SuiteTables& s = suite());

struct CatalogueCounts {
    std::int64_t transformed = 0, copied = 0;
    TransformStatus failure = TransformStatus::Ok;
};

// Takes the output in order, a block of whole lines at a time; false stops the command.
using CatalogueSink = std::function<bool(const QByteArray& block)>;

// The catalogue of input (Windows-1252 bytes; LF, CR LF or CR) after the header lines, to sink
// (Windows-1252 lines ended by CR LF; copied lines keep their bytes). Blocks are shared out
// over up to threads threads (one when a test's transformer is in place) and handed to the
// sink in order while the others are still at work; the output is the same for any number.
// False when the sink refused a block.
bool TransformCatalogueToSink(std::string_view input, const TransformRequest& r, const QStringList& header,
                              const SuiteTables& s, int threads, const CatalogueSink& sink, CatalogueCounts& counts);

struct CatalogueBytesResult {
    QByteArray bytes; // Windows-1252 lines, each ended by CR LF
    std::int64_t transformed = 0, copied = 0;
    TransformStatus failure = TransformStatus::Ok;
};

// The same into one byte array.
CatalogueBytesResult TransformCatalogueBytes(std::string_view input, const TransformRequest& r,
                                             const QStringList& header, const SuiteTables& s = suite(),
                                             int threads = 1);
// The threads the catalogue command uses.
int CatalogueThreads();

// The text shown at the end: "Slut...", and when records were copied unchanged their count
// and the reason (TransformStatusMessage), lines separated by "#".
QString CatalogueEndMessage(const CatalogueResult& result, const TransformRequest& r);

} // namespace kvp::trans
