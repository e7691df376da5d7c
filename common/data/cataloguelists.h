#pragma once
// The lists that hold a drawing's records in memory: the doubly linked point list, and the
// singly linked text, info-line and orthogonal-relation lists, with the counters and the
// working extents that the catalogue reader keeps in step. The editor's drawing state owns
// one of these; the catalogue reader appends to it.
//
// Records are allocated one by one and owned by their list; the records' own prev/next
// links are the traversal (for (p = pointHead; p; p = p->next)). Clearing a list frees its
// records. Coordinates are internal axes: xp westward, yp northward (under "NE" and "EN" xp
// is the negated easting), zp the height (undefReal when missing).
#include "common/data/records.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace kvp {

// Frees a singly linked chain of records (owned through next) iteratively, as a recursive
// free would overflow the stack on millions of records; head and tail end empty.
template <typename T> void freeChain(T*& head, T*& tail) {
    for (T* r = head; r;) {
        T* next = r->next;
        delete r;
        r = next;
    }
    head = tail = nullptr;
}

// One end of the point list (pointHead, pointTail), that counts every reach for the records
// through it: reading the end, following it, setting it. What is kept beside the list (the
// redraw's point runs) then knows the list unchanged while the count stands still, without
// reading a record. Whatever edits the points reaches them through an end or through the
// list's own functions, so no caller has to remember to count. A reader that changes nothing
// of the records' drawing (geometry digit, code row, block, shown and deleted flags, position,
// links) and runs often, such as the redraw, reads the end by peek(), uncounted. A const list
// counts as well: its records are not const, and a reader may hand them on to an edit.
class PointListEnd {
  public:
    explicit PointListEnd(uint64_t& changes) : counter(&changes) {}
    PointListEnd(const PointListEnd&) = delete;
    // Takes the other end's record, not its count.
    PointListEnd& operator=(const PointListEnd& other) {
        ++*counter;
        ptr = other.ptr;
        return *this;
    }
    PointListEnd& operator=(punkttype* p) {
        ++*counter;
        ptr = p;
        return *this;
    }
    operator punkttype*() const {
        ++*counter;
        return ptr;
    }
    punkttype* operator->() const {
        ++*counter;
        return ptr;
    }
    punkttype* peek() const { return ptr; }
    void swap(PointListEnd& other) noexcept { std::swap(ptr, other.ptr); }

  private:
    punkttype* ptr = nullptr;
    uint64_t* counter;
};

struct CatalogueLists {
    CatalogueLists() = default;
    ~CatalogueLists();
    CatalogueLists(const CatalogueLists&) = delete;
    CatalogueLists& operator=(const CatalogueLists&) = delete;
    CatalogueLists(CatalogueLists&& other) noexcept;
    CatalogueLists& operator=(CatalogueLists&& other) noexcept;

    // Points, in drawing order. pointCount counts the points that are not deleted.
    // pointChanges counts the reaches for the points that may have changed them (PointListEnd).
    uint64_t pointChanges = 0;
    PointListEnd pointHead{pointChanges};
    PointListEnd pointTail{pointChanges};
    int32_t pointCount = 0;
    // Texts.
    txt_type* textHead = nullptr;
    txt_type* textTail = nullptr;
    int32_t textCount = 0;
    // Info lines, in creation order. infoSeqStart is the first line of the latest sequence;
    // lastWasInfo says that the record appended last was an info line (so the next one
    // continues its sequence).
    infotype* infoHead = nullptr;
    infotype* infoTail = nullptr;
    int32_t infoCount = 0;
    infotype* infoSeqStart = nullptr;
    bool lastWasInfo = false;
    // Orthogonal relations.
    ortotype* ortoHead = nullptr;
    ortotype* ortoTail = nullptr;
    int32_t ortoCount = 0;
    // Selected points and texts.
    int32_t selCount = 0;

    // Working extents of the data (internal axes); empty after resetExtents.
    double extXmin = 99999999, extXmax = -99999999;
    double extYmin = 99999999, extYmax = -99999999;
    double extZmin = 99999999, extZmax = -99999999;

    // Append a record at the tail of its list and count it; the list takes ownership.
    // Give the record.
    punkttype* appendPoint(std::unique_ptr<punkttype> p);
    txt_type* appendText(std::unique_ptr<txt_type> t);
    infotype* appendInfo(std::unique_ptr<infotype> i);
    ortotype* appendOrto(std::unique_ptr<ortotype> o);

    // A new info line holding line (record type infoType): it starts a sequence unless the
    // record appended before it was an info line too; lastWasInfo is set.
    infotype* appendInfoLine(const QString& line, int32_t infoType);

    // Free the records of one list and empty it; its count becomes 0 and selCount loses the
    // list's selected records.
    void clearPoints();
    void clearTexts();
    void clearInfoLines(); // also infoSeqStart and lastWasInfo
    void clearOrtos();
    // Frees every record, empties every list and the counters, and resets the extents.
    void clear();

    // Minima 99999999, maxima -99999999 (the height range too).
    void resetExtents();
    // Widens the extents to take in x and y, and the height range to take in z unless z is
    // undefined.
    void extendExtents(double x, double y, double z);

  private:
    void swap(CatalogueLists& other) noexcept;
};

} // namespace kvp
