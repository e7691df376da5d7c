#include "editor/calc/terrain/nearpointindex.h"

#include <cmath>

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

void NearPointIndex::prefetch(double x, double y) const {
    const double ux = x / m_cell, uy = y / m_cell;
    const double fx = std::floor(ux), fy = std::floor(uy);
    const int64_t x0 = int64_t(fx) - (ux - fx < 0.5 ? 1 : 0), y0 = int64_t(fy) - (uy - fy < 0.5 ? 1 : 0);
    for (int64_t i = x0; i <= x0 + 1; ++i)
        for (int64_t j = y0; j <= y0 + 1; ++j)
            __builtin_prefetch(&m_slots[hashOf(keyOf(i, j))]);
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

} // namespace kvp
