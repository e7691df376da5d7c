#pragma once
// The drawing's point list cut into runs, in list order, for the redraw to pass over whole runs
// that lie away from its window without touching their records. A run is one object (a line or
// an area of straight vertices) or one lone point; a run that the redraw may pass over is
// "skippable": its points are live, shown, not orthogonal, of one code row and one block, with
// finite positions inside the run's box, and the redraw leaves it with no open object.
//
// Nothing has to tell the index about an edit. The list counts every reach for its records that
// may change them (CatalogueLists::pointChanges, PointListEnd); while the count is the one the
// index last saw, the list is the one it describes. When the count has moved, match() compares
// the index with the live list: the same records in the same links, and for each record its
// geometry digit, code row, block, shown/deleted/orthogonal flags and (skippable runs) a
// position inside its run's box; any difference, and the index is made again. So a reach that
// changed nothing costs one comparison (along an array of record addresses, no chasing of
// links), and only an edit costs a new index.
//
// For the points of skippable runs the index also keeps what the redraw's walk reads of them
// (position and height, geometry digit as read), in arrays along the list: a run the redraw
// draws is then streamed from these instead of from the records, which lie apart and are many
// times larger. match() compares the positions exactly.
#include "common/data/records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvp {

class PointRunIndex {
  public:
    struct Run {
        uint32_t begin = 0, end = 0;           // records [begin, end) of the list
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // box of the positions (skippable runs)
        int32_t codeTableIdx = 0, bloknr = 0;
        // For a skippable run drawn in full: the redraw's object-number steps, and the lines
        // and areas it closes.
        int32_t objectSteps = 0, objectsClosed = 0;
        bool skippable = false;
        // Its points may carry the shown flags (scaleOK, inside) of a redraw that drew them.
        // A run passed over gets them cleared once; match() then checks they stay clear.
        bool flagsSet = true;
    };

    // True when the index describes the list that starts at head, as above.
    bool matches(const punkttype* head) const;
    // Made from the list that starts at head.
    void build(punkttype* head);
    // Nothing when changes is the count refresh() saw last; else match() or build(). Gives true
    // when the index was made again.
    bool refresh(punkttype* head, uint64_t changes);
    void clear();
    // How many refreshes had to compare the index with the list (a moved count).
    uint64_t comparisons() const { return comparisonCount; }

    std::vector<Run>& runs() { return runList; }
    punkttype* record(uint32_t i) const { return records[i]; }
    // Asks for the memory of the record some places after record i, as far as the redraw and
    // match() read it: the records lie apart, and a walk along them waits on each one's lines
    // otherwise. (A prefetch reads nothing, so a record freed since does no harm.)
    void prefetchAhead(uint32_t i) const {
        constexpr std::size_t distance = 24;
        if (i + distance >= records.size()) return;
        const char* ahead = reinterpret_cast<const char*>(records[i + distance]);
        __builtin_prefetch(ahead + offsetof(punkttype, gkod));
        __builtin_prefetch(ahead + offsetof(punkttype, yp));
        __builtin_prefetch(ahead + offsetof(punkttype, codeTableIdx));
        __builtin_prefetch(ahead + offsetof(punkttype, slettet));
        __builtin_prefetch(ahead + offsetof(punkttype, next));
    }
    // Asks for the record's memory that the redraw's walk of an indexed point touches (its
    // screen position, shown flags and object number; a lone point's rotation for its
    // symbol), some places after record i.
    void prefetchWrittenAhead(uint32_t i) const {
        constexpr std::size_t distance = 24;
        if (i + distance >= records.size()) return;
        char* ahead = reinterpret_cast<char*>(records[i + distance]);
        __builtin_prefetch(ahead + offsetof(punkttype, xs), 1);
        __builtin_prefetch(ahead + offsetof(punkttype, scaleOK), 1);
        __builtin_prefetch(ahead + offsetof(punkttype, objekt), 1);
        if (readCodes[i + distance] == 0) __builtin_prefetch(ahead + offsetof(punkttype, iRot));
    }
    std::size_t size() const { return records.size(); }

    // Of a point of a skippable run: its position and height, and its geometry digit as the
    // redraw reads it when the run is entered with no object open (a 9 that follows no vertex
    // is 0, the last vertex before another code row 9).
    struct Position {
        double x = 0, y = 0, z = 0;
    };
    const Position& position(uint32_t i) const { return positions[i]; }
    int readCode(uint32_t i) const { return readCodes[i]; }

  private:
    struct Key {
        int32_t codeTableIdx = 0, bloknr = 0, gkod = 0;
        uint8_t flags = 0;
        bool operator==(const Key&) const = default;
    };
    static Key keyOf(const punkttype& p);
    std::vector<punkttype*> records;
    std::vector<Key> keys;
    std::vector<Run> runList;
    std::vector<Position> positions; // skippable runs' points; others zero
    std::vector<int8_t> readCodes;   // likewise
    uint64_t seenChanges = 0;
    bool seen = false;
    uint64_t comparisonCount = 0;
};

} // namespace kvp
