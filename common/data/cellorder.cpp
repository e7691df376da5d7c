/*
 * Orders two grid cells as doubles when both trimmed texts parse in the C locale, so "1,5" falls
 * to the text comparison.
 */
#include "common/data/cellorder.h"

namespace kvp {

namespace {

bool readsAsNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

int CompareGridCells(const QString& a, const QString& b) {
    double x = 0, y = 0;
    if (readsAsNumber(a, x) && readsAsNumber(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
    return QString::localeAwareCompare(a, b);
}

} // namespace kvp
