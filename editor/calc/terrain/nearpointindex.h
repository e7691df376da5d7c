#pragma once
// Finds an earlier point within a small plane distance: a hash of square cells 2.5 times as
// wide as the largest distance asked for, so a search looks at the 2 × 2 cells nearest to a
// position (one slot table of cell and head, a cache line per cell looked at).
// Built for millions of points (the duplicate test of the triangulation).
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
    // Starts loading the slots a later findWithin or add at (x, y) reads: a caller walking many
    // points calls it some points ahead, so the random reads of the table overlap.
    void prefetch(double x, double y) const;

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

} // namespace kvp
