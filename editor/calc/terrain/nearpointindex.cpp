#include "editor/calc/terrain/nearpointindex.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvp {

namespace {
// Cells of 2.5 × the largest distance: a position's distance disc then lies within the 2 × 2
// cells on the sides of its cell half it is in, with a margin of a quarter cell against
// rounding at the cell bounds.
constexpr double cellPerDistance = 2.5;
} // namespace

NearPointIndex::NearPointIndex(double cell, std::size_t expected) : m_cell(cell * cellPerDistance) {
    std::size_t size = 16;
    while (size < expected * 2)
        size *= 2;
    m_slots.assign(size, Slot{});
    m_mask = size - 1;
    m_entries.reserve(expected);
}

int64_t NearPointIndex::cellOf(double v) const {
    return int64_t(std::floor(v / m_cell));
}

uint64_t NearPointIndex::keyOf(int64_t cx, int64_t cy) {
    return (uint64_t(cx) << 32) ^ uint64_t(uint32_t(cy));
}

std::size_t NearPointIndex::hashOf(uint64_t key) const {
    uint64_t h = key * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    return std::size_t(h) & m_mask;
}

std::size_t NearPointIndex::slotOf(uint64_t key) const {
    std::size_t s = hashOf(key);
    while (m_slots[s].head >= 0 && m_slots[s].key != key)
        s = (s + 1) & m_mask;
    return s;
}

void NearPointIndex::grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.size() * 2, Slot{});
    m_mask = m_slots.size() - 1;
    for (const Slot& o : old)
        if (o.head >= 0) m_slots[slotOf(o.key)] = o;
}

void NearPointIndex::add(double x, double y, int32_t id) {
    if ((m_used + 1) * 2 > m_slots.size()) grow();
    const uint64_t key = keyOf(cellOf(x), cellOf(y));
    Slot& s = m_slots[slotOf(key)];
    if (s.head < 0) {
        s.key = key;
        ++m_used;
    }
    m_entries.push_back(Entry{x, y, id, s.head});
    s.head = int32_t(m_entries.size() - 1);
}

int32_t NearPointIndex::findWithin(double x, double y, double distance) const {
    const double ux = x / m_cell, uy = y / m_cell;
    const double fx = std::floor(ux), fy = std::floor(uy);
    // The neighbour cells on the side of the half of the cell the position lies in.
    const int64_t x0 = int64_t(fx) - (ux - fx < 0.5 ? 1 : 0), y0 = int64_t(fy) - (uy - fy < 0.5 ? 1 : 0);
    const double limit = distance * distance;
    int32_t best = -1;
    for (int64_t i = x0; i <= x0 + 1; ++i)
        for (int64_t j = y0; j <= y0 + 1; ++j) {
            for (int32_t e = m_slots[slotOf(keyOf(i, j))].head; e >= 0; e = m_entries[std::size_t(e)].next) {
                const Entry& p = m_entries[std::size_t(e)];
                const double dx = p.x - x, dy = p.y - y;
                if (dx * dx + dy * dy < limit && (best < 0 || p.id < best)) best = p.id;
            }
        }
    return best;
}

namespace {

// Positions merged one by one through the index (coordinates too far apart for cell keys).
std::vector<int32_t> mergeOneByOne(const std::vector<double>& x, const std::vector<double>& y, std::size_t n,
                                   double distance) {
    std::vector<int32_t> number(n);
    NearPointIndex index(distance, n);
    int32_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t found = index.findWithin(x[i], y[i], distance);
        if (found >= 0) {
            number[i] = found;
            continue;
        }
        index.add(x[i], y[i], kept);
        number[i] = kept++;
    }
    return number;
}

struct Keyed {
    uint64_t key;
    uint32_t index;
};

// Least significant digit first, in as few passes of at most 13 bits as the keys need: equal
// keys stay in list order.
void radixSort(std::vector<Keyed>& a, int bits) {
    std::vector<Keyed> b(a.size());
    const int passes = (bits + 12) / 13, digit = (bits + passes - 1) / passes;
    const uint64_t mask = (uint64_t(1) << digit) - 1;
    std::vector<uint32_t> start(std::size_t(mask) + 2);
    for (int shift = 0; shift < bits; shift += digit) {
        std::fill(start.begin(), start.end(), 0);
        for (const Keyed& k : a)
            ++start[((k.key >> shift) & mask) + 1];
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (const Keyed& k : a)
            b[start[(k.key >> shift) & mask]++] = k;
        a.swap(b);
    }
}

} // namespace

std::vector<int32_t> mergeNearPositions(const std::vector<double>& x, const std::vector<double>& y,
                                        double distance) {
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<int32_t> number(n);
    if (!(distance > 0)) {
        for (std::size_t i = 0; i < n; ++i)
            number[i] = int32_t(i);
        return number;
    }
    if (n == 0) return number;
    double x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
    for (std::size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, x[i]);
        x1 = std::max(x1, x[i]);
        y0 = std::min(y0, y[i]);
        y1 = std::max(y1, y[i]);
    }
    // Cells of twice the distance: positions closer than the distance lie in the same or
    // neighbouring cells, rounding included.
    const double cell = 2 * distance;
    const double spanX = (x1 - x0) / cell, spanY = (y1 - y0) / cell;
    if (!std::isfinite(spanX) || !std::isfinite(spanY) || spanX > 1e9 || spanY > 1e9 ||
        n > uint64_t(INT32_MAX))
        return mergeOneByOne(x, y, n, distance);
    const auto columns = uint64_t(spanX) + 2; // a spare column: a row's last cell has no right neighbour in it
    const uint64_t cells = columns * (uint64_t(spanY) + 1);
    int bits = 1;
    while (bits < 64 && (cells >> bits) != 0)
        ++bits;
    std::vector<Keyed> sorted(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto cx = uint64_t((x[i] - x0) / cell), cy = uint64_t((y[i] - y0) / cell);
        sorted[i] = Keyed{cy * columns + cx, uint32_t(i)};
    }
    radixSort(sorted, bits);
    std::vector<double> sx(n), sy(n);
    constexpr std::size_t ahead = 16;
    for (std::size_t k = 0; k < n; ++k) {
        if (k + ahead < n) {
            __builtin_prefetch(&x[sorted[k + ahead].index]);
            __builtin_prefetch(&y[sorted[k + ahead].index]);
        }
        sx[k] = x[sorted[k].index];
        sy[k] = y[sorted[k].index];
    }
    // Pairs closer than the distance (later, earlier), from the same cell and the one to the
    // right, and the three cells of the next row: every neighbouring pair once.
    const double limit = distance * distance;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    // Many positions in a few cells (repeated measurements of one place) would make the sweep
    // quadratic: past a bound it gives way to the index, which holds kept positions only.
    const std::size_t maxTests = 16 * n + 4096;
    std::size_t tests = 0;
    const auto test = [&](std::size_t a, std::size_t b) {
        ++tests;
        const double dx = sx[a] - sx[b], dy = sy[a] - sy[b];
        if (dx * dx + dy * dy < limit) {
            const uint32_t i = sorted[a].index, j = sorted[b].index;
            pairs.emplace_back(std::max(i, j), std::min(i, j));
        }
    };
    std::size_t row = 0; // first position at or after the cell below-left in the next row
    for (std::size_t k = 0; k < n; ++k) {
        const uint64_t key = sorted[k].key;
        for (std::size_t m = k + 1; m < n && sorted[m].key <= key + 1; ++m)
            test(k, m);
        const uint64_t from = key + columns - 1, to = key + columns + 1;
        while (row < n && sorted[row].key < from)
            ++row;
        for (std::size_t m = row; m < n && sorted[m].key <= to; ++m)
            test(k, m);
        if (tests > maxTests) return mergeOneByOne(x, y, n, distance);
    }
    std::sort(pairs.begin(), pairs.end());
    // In list order: a position is merged into the lowest kept earlier one of its pairs.
    std::vector<uint8_t> isKept(n, 0);
    std::size_t next = 0;
    int32_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int32_t into = -1;
        for (; next < pairs.size() && pairs[next].first == i; ++next)
            if (into < 0 && isKept[pairs[next].second]) into = number[pairs[next].second];
        if (into >= 0) {
            number[i] = into;
            continue;
        }
        isKept[i] = 1;
        number[i] = kept++;
    }
    return number;
}

} // namespace kvp
