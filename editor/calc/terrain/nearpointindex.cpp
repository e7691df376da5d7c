#include "editor/calc/terrain/nearpointindex.h"

#include <cmath>

namespace kvp {

NearPointIndex::NearPointIndex(double cell, std::size_t expected) : m_cell(cell) {
    std::size_t size = 16;
    while (size < expected * 2)
        size *= 2;
    m_slotX.assign(size, 0);
    m_slotY.assign(size, 0);
    m_slotHead.assign(size, -1);
    m_mask = size - 1;
    m_entries.reserve(expected);
}

int64_t NearPointIndex::cellOf(double v) const {
    return int64_t(std::floor(v / m_cell));
}

std::size_t NearPointIndex::slotOf(int64_t cx, int64_t cy) const {
    uint64_t h = uint64_t(cx) * 0x9E3779B97F4A7C15ull ^ (uint64_t(cy) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    std::size_t s = std::size_t(h) & m_mask;
    while (m_slotHead[s] >= 0 && (m_slotX[s] != cx || m_slotY[s] != cy))
        s = (s + 1) & m_mask;
    return s;
}

void NearPointIndex::grow() {
    std::vector<int64_t> oldX = std::move(m_slotX), oldY = std::move(m_slotY);
    std::vector<int32_t> oldHead = std::move(m_slotHead);
    const std::size_t size = oldHead.size() * 2;
    m_slotX.assign(size, 0);
    m_slotY.assign(size, 0);
    m_slotHead.assign(size, -1);
    m_mask = size - 1;
    for (std::size_t s = 0; s < oldHead.size(); ++s) {
        if (oldHead[s] < 0) continue;
        const std::size_t t = slotOf(oldX[s], oldY[s]);
        m_slotX[t] = oldX[s];
        m_slotY[t] = oldY[s];
        m_slotHead[t] = oldHead[s];
    }
}

void NearPointIndex::add(double x, double y, int32_t id) {
    if ((m_used + 1) * 2 > m_slotHead.size()) grow();
    const int64_t cx = cellOf(x), cy = cellOf(y);
    const std::size_t s = slotOf(cx, cy);
    if (m_slotHead[s] < 0) {
        m_slotX[s] = cx;
        m_slotY[s] = cy;
        ++m_used;
    }
    m_entries.push_back(Entry{x, y, id, m_slotHead[s]});
    m_slotHead[s] = int32_t(m_entries.size() - 1);
}

int32_t NearPointIndex::findWithin(double x, double y, double distance) const {
    const int64_t cx = cellOf(x), cy = cellOf(y);
    const double limit = distance * distance;
    int32_t best = -1;
    for (int64_t i = cx - 1; i <= cx + 1; ++i)
        for (int64_t j = cy - 1; j <= cy + 1; ++j) {
            const std::size_t s = slotOf(i, j);
            for (int32_t e = m_slotHead[s]; e >= 0; e = m_entries[std::size_t(e)].next) {
                const Entry& p = m_entries[std::size_t(e)];
                const double dx = p.x - x, dy = p.y - y;
                if (dx * dx + dy * dy < limit && (best < 0 || p.id < best)) best = p.id;
            }
        }
    return best;
}

} // namespace kvp
