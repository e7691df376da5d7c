/*
 * Approximates sine and cosine from a table over one half turn. The pointers fastSin and
 * fastSinPlain start at functions that build the table, and InitSinTable then redirects them to
 * the lookups, so later calls skip that detour. ResetSinTable restores the starting state.
 */
#include "common/geometry/fast_sine.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kvp {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double step = pi / 512;

// Entry i is the sine at the middle of step i.
std::array<double, 513> table{};
int smallLimit = 0;

double FirstFastSin(double x) {
    InitSinTable();
    return fastSin(x);
}

double FirstFastSinPlain(double x) {
    InitSinTable();
    return fastSinPlain(x);
}

} // namespace

SineFunction fastSin = FirstFastSin;
SineFunction fastSinPlain = FirstFastSinPlain;

const std::array<double, 513>& sinTable() {
    InitSinTable();
    return table;
}

int sinSmallLimit() {
    InitSinTable();
    return smallLimit;
}

void InitSinTable() {
    if (fastSin == FastSinLookup) return;
    for (int i = 0; i <= 512; ++i)
        table[i] = std::sin(pi / 1024 + i * step);
    int n = 0;
    // Counts the steps where the angle itself is still within π/1024 of its sine. That gives 43,
    // so smallLimit is 41.
    for (double e = pi / 1024; std::fabs(e - std::sin(e)) < pi / 1024; e += step)
        ++n;
    smallLimit = n - 2;
    // This pointer doubles as the mark that the table is ready, so it is set after the table is
    // filled.
    fastSin = FastSinLookup;
    fastSinPlain = FastSinTable;
}

void ResetSinTable() {
    fastSin = FirstFastSin;
    fastSinPlain = FirstFastSinPlain;
    table = {};
    smallLimit = 0;
}

// The step counts are kept as doubles: trunc of a huge angle does not fit an integer, and a
// double holds every whole number the modulo below needs exactly.
double FastSinLookup(double x) {
    if (fastSin != FastSinLookup) InitSinTable();
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    double s = x < 0 ? -1.0 : 1.0;
    const double k = std::trunc(std::fabs(x) * 512 / pi);
    if (std::fmod(k, 1024) >= 512) s = -s; // k div 512 is odd
    const int e = static_cast<int>(std::fmod(k, 512));
    // Steps 42 to 470 use the table: x = 2 falls in step 325 and gives about 0.9104.
    if (smallLimit < e && e < 512 - smallLimit) return s * table[e];
    // Near a multiple of π the distance to it serves as the sine: x = 3 gives about 0.1416.
    double y = std::fabs((x / pi - std::trunc(x / pi)) * pi);
    if (y > pi / 2) y = std::fabs(pi - y);
    return s * y;
}

double FastSinTable(double x) {
    if (fastSin != FastSinLookup) InitSinTable();
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    double sign = 1.0;
    double k = std::trunc(x * 512 / pi);
    if (k < 0) {
        k = -k;
        sign = -1.0;
    }
    int c = static_cast<int>(std::fmod(k, 1024));
    // Step 512 itself keeps its sign, since the last entry already holds the negative sine just
    // past π.
    if (c > 512) {
        c -= 512;
        sign = -sign;
    }
    return sign * table[c];
}

double FastCos(double x) {
    return fastSin(x + pi / 2);
}

} // namespace kvp
