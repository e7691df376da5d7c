/*
 * Scans the start of a catalogue for the extent line and returns the middle of its two corners; x
 * and y are written only on success.
 */
#include "viewer3d/core/viewextent.h"

#include <QRegularExpression>

#include <cmath>

namespace kvp::viewer3d {

bool FindViewExtentCentre(const QStringList& lines, const QString& /*axisOrder*/, float& x, float& y) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 10); ++i) {
        const QString line = lines[i].trimmed();
        const qsizetype end = line.indexOf(blanks);
        // The first field must be exactly 8, so a line beginning with 80 is passed over.
        if (end < 0 || line.left(end) != u"8") continue;
        const QString text = line.mid(end).trimmed();
        if (!text.startsWith(QLatin1String("V1==>"))) continue;
        // After the five marker characters, "100 200 300 600" gives the centre 200, 400.
        const QStringList fields = text.mid(5).split(blanks, Qt::SkipEmptyParts);
        if (fields.size() < 4) continue;
        double v[4];
        bool all = true;
        for (int k = 0; k < 4 && all; ++k) {
            bool ok = false;
            v[k] = fields[k].toDouble(&ok);
            all = ok && std::isfinite(v[k]);
        }
        // An unreadable or infinite number skips this line only, and the search goes on.
        if (!all) continue;
        // In catalogue order, as the start-up centre is: the scene frame maps it by the axis order.
        x = float((v[0] + v[2]) / 2);
        y = float((v[1] + v[3]) / 2);
        return true;
    }
    return false;
}

} // namespace kvp::viewer3d
