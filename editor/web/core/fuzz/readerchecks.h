#pragma once
// What every fuzz target of a point reader checks: the count it gives is the drawing's, each
// point has a geometry digit the reader gives, and a failure says why.
#include "editor/procedures/drawingstate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace kvp::fuzz {

inline QByteArrayView fuzzBytes(const uint8_t* data, std::size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The first byte chooses a plane or a geographic drawing.
inline QString fuzzSystem(const uint8_t* data, std::size_t size) {
    return size > 0 && (data[0] & 1) ? QStringLiteral("GEO") : QStringLiteral("utm32");
}

template <class ReadResult>
void expectReadResult(const DrawingState& d, const ReadResult& r, std::initializer_list<int> digits) {
    expect(r.points == d.pointCount, "the count differs from the points in the drawing");
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        bool known = false;
        for (int g : digits)
            known = known || p->gkod == g;
        expect(known, "a geometry digit the reader does not give");
    }
    expect(r.ok || !r.error.isEmpty(), "a failure without a reason");
}

} // namespace kvp::fuzz
