/*
 * Builds a small house-like scene as fixed-format point lines from a constant table, numbering the
 * rows from 1 in table order.
 */
#include "viewer3d/core/samplescene.h"

#include "common/data/cataloguelines.h"

namespace kvp::viewer3d {

QStringList SampleSceneLines() {
    struct Row {
        const char* code;
        double first, second, height;
    };
    // Row order matters, because consecutive rows form one object: ".1" continues it, ".8" closes
    // a face, ".9" ends a line and ".0" stands alone. The walls list four corners without
    // repeating the first, as SceneBuilder closes the ring itself.
    static constexpr Row rows[] = {
        {"140.1", 48, 47, 0}, {"140.1", 48, 53, 0}, {"140.1", 52, 53, 0}, {"140.1", 52, 47, 0}, {"140.8", 48, 47, 0},
        {"140.1", 48, 53, 0}, {"140.1", 48, 47, 0}, {"140.1", 48, 47, 3}, {"140.8", 48, 53, 3},
        {"140.1", 52, 53, 0}, {"140.1", 48, 53, 0}, {"140.1", 48, 53, 3}, {"140.8", 52, 53, 3},
        {"140.1", 52, 47, 0}, {"140.1", 52, 53, 0}, {"140.1", 52, 53, 3}, {"140.8", 52, 47, 3},
        {"140.1", 48, 47, 0}, {"140.1", 52, 47, 0}, {"140.1", 52, 47, 3}, {"140.8", 48, 47, 3},
        {"140.1", 48, 47, 3}, {"140.1", 48, 53, 3}, {"140.1", 52, 53, 3}, {"140.1", 52, 47, 3}, {"140.8", 48, 47, 3},
        {"201.1", 50, 47, 4.5}, {"201.9", 50, 53, 4.5},
        {"102.0", 48, 47, 3}, {"102.0", 52, 47, 3}, {"102.0", 52, 53, 3}, {"102.0", 48, 53, 3},
        {"102.0", 50, 53, 4.5}, {"102.0", 50, 47, 4.5},
    };
    QStringList lines;
    int number = 0;
    for (const Row& r : rows) {
        PointFields f;
        f.number = QString::number(++number);
        f.code = QString::fromLatin1(r.code);
        f.origin = QStringLiteral("-");
        // The first plane coordinate goes into y and the second into x.
        f.y = r.first;
        f.x = r.second;
        f.z = r.height;
        f.i1 = f.i2 = f.i3 = 0;
        lines << FormatPointRecordFixed(f);
    }
    return lines;
}

} // namespace kvp::viewer3d
