/*
 * Ties the menu entries to their spacings by position: an entry number from 0 to 9 means the same
 * spacing in both caption lists and in the value table. A change to one list has to be made in the
 * others.
 */
#include "editor/procedures/gridspacings.h"

#include <array>
#include <cmath>

namespace kvp {

namespace {
constexpr std::array<double, 10> spacings{0.01, 0.1, 1, 10, 100, 500, 1000, 5000, 10000, 50000};

double roundEven(double v) {
    return std::nearbyint(v);
}
} // namespace

const QStringList& gridSpacingCaptions() {
    static const QStringList c{QStringLiteral("0.01"), QStringLiteral("0.1"),  QStringLiteral("1"),
                               QStringLiteral("10"),   QStringLiteral("100"),  QStringLiteral("500"),
                               QStringLiteral("1000"), QStringLiteral("5000"), QStringLiteral("10000"),
                               QStringLiteral("50000")};
    return c;
}

const QStringList& gridSpacingButtonCaptions() {
    static const QStringList c{QStringLiteral("0.01"),   QStringLiteral("0.1"),    QStringLiteral("1.0"),
                               QStringLiteral("10.0"),   QStringLiteral("100.0"),  QStringLiteral("500.0"),
                               QStringLiteral("1000.0"), QStringLiteral("5000.0"), QStringLiteral("10000.0"),
                               QStringLiteral("50000.0")};
    return c;
}

double gridSpacingValue(int entry) {
    return entry >= 0 && entry < int(spacings.size()) ? spacings[std::size_t(entry)] : 0.0;
}

int gridSpacingEntry(double spacing) {
    // The two spacings below 1 would round to 0 as whole numbers, so they are scaled up and tested
    // first.
    if (roundEven(spacing * 100) == 1) return 0;
    if (roundEven(spacing * 10) == 1) return 1;
    // A spacing of 499.6 rounds to 500 and gives entry 5; 250 matches nothing and gives -1.
    const double whole = roundEven(spacing);
    for (std::size_t i = 2; i < spacings.size(); ++i)
        if (whole == spacings[i]) return int(i);
    return -1;
}

} // namespace kvp
