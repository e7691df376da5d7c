#pragma once
// Finds an earlier point within a small plane distance: a hash of square cells 2.5 times as
// wide as the largest distance asked for, so a search looks at the 2 × 2 cells nearest to a
// position (one slot table of cell and head, a cache line per cell looked at). For a whole
// list at once (the duplicate test of the triangulation, millions of points)
// mergeNearPositions below is quicker.
#include <cstdint>
#include <vector>

namespace kvp {

class NearPointIndex {
  public:
    // cell: the largest distance find() is asked for; expected: the number of points.
    NearPointIndex(double cell, std::size_t expected);
    // Adds position (x, y) under id (ids need not be dense).
    void add(double x, double y, int32_t id);
    // The lowest id whose position lies closer than distance (≤ cell) to (x, y); -1 if none.
    int32_t findWithin(double x, double y, double distance) const;

  private:
    struct Entry {
        double x, y;
        int32_t id;
        int32_t next; // next entry of the same cell, -1 at the end
    };
    static uint64_t keyOf(int64_t cx, int64_t cy);
    std::size_t hashOf(uint64_t key) const;
    std::size_t slotOf(uint64_t key) const;
    int64_t cellOf(double v) const;
    double m_cell;
    std::vector<Entry> m_entries;
    // Open addressing: per slot the cell's key and the first entry, -1 when free. Two cells
    // of one key (coordinates beyond ±2³¹ cells) share a chain, which the distance test sorts out.
    struct Slot {
        uint64_t key = 0;
        int32_t head = -1;
    };
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0, m_used = 0;
    void grow();
};

// The duplicate test of a whole list at once: positions taken in order, each one closer than
// distance to an earlier kept one is merged into the lowest such; every other one is kept.
// Gives per position the number (0, 1, … in list order among the kept) of the kept position
// it is or was merged into, as a NearPointIndex filled along the list would find it; a
// position is kept where its number is one more than the highest before it. The positions
// are sorted by small cells and neighbour cells swept in step, so no table is read at random.
std::vector<int32_t> mergeNearPositions(const std::vector<double>& x, const std::vector<double>& y,
                                        double distance);

} // namespace kvp
