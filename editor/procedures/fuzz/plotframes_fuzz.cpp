// Fuzz target of the paper-format table reader: the bytes become the table file. At most the
// table's sizes are read, each finite, the sizes after them keep their defaults, and the sizes
// read, written again as "<width> <height>" lines, read back the same.
#include "editor/procedures/drawingstate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("papir.tab", data, size);
    auto defaults = std::make_unique<DrawingState>();
    initPlotFrameSizes(*defaults);
    auto d = std::make_unique<DrawingState>();
    initPlotFrameSizes(*d);
    const int count = readPlotFrameSizesFile(*d, file);
    fuzz::expect(count >= 0 && count <= plotFrameCount, "more sizes than the table holds");

    QStringList lines;
    for (std::size_t i = 0; i < std::size_t(plotFrameCount); ++i) {
        const FrameSize& s = d->plotFrameSizes[i];
        if (int(i) >= count) {
            const FrameSize& kept = defaults->plotFrameSizes[i];
            fuzz::expect(s.width == kept.width && s.height == kept.height, "a size not read was changed");
            continue;
        }
        fuzz::expect(std::isfinite(s.width) && std::isfinite(s.height), "a size read is not finite");
        lines.append(QString::number(s.width, 'g', 17) + u' ' + QString::number(s.height, 'g', 17));
    }
    auto again = std::make_unique<DrawingState>();
    initPlotFrameSizes(*again);
    fuzz::expect(readPlotFrameSizes(*again, lines) == count, "the sizes written do not all read back");
    for (std::size_t i = 0; i < std::size_t(count); ++i)
        fuzz::expect(again->plotFrameSizes[i].width == d->plotFrameSizes[i].width &&
                         again->plotFrameSizes[i].height == d->plotFrameSizes[i].height,
                     "a size written reads back otherwise");
    return 0;
}
