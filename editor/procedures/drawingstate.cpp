/*
 * Creates, resets and frees the program's drawing, and keeps its buffers, undo slots, frame sizes
 * and picture slots in step with their counters. Callers should go through these helpers, because
 * many containers have a separate count that must change with them. A full buffer or table is
 * refused with false or 0, except the polyline, which goes on counting vertices it no longer
 * stores.
 */
#include "editor/procedures/drawingstate.h"

#include "platform/textfile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace kvp {

namespace {

// Heap-held: the picture slots alone are a few hundred kilobytes.
std::unique_ptr<DrawingState>& holder() {
    static std::unique_ptr<DrawingState> state = std::make_unique<DrawingState>();
    return state;
}

} // namespace

DrawingState::DrawingState() {
    initPlotFrameSizes(*this);
}

DrawingState::~DrawingState() {
    // These chains hang on raw pointers, which the members' own destructors would not free.
    freePointBuffer(*this);
    freeSymbols();
    freeFontStrokes();
}

void DrawingState::freeSymbols() {
    freeChain(symbHead, symbTail);
    symbCount = 0;
}

void DrawingState::freeFontStrokes() {
    for (FontStrokes& c : fontStrokes) {
        freeChain(c.first, c.last);
        c.count = 0;
    }
    // Cleared together with the strokes, so that no text is stroked from an empty table.
    vectorFontLoaded = false;
}

DrawingState& drawing() {
    return *holder();
}

void resetDrawing() {
    // Destroy and rebuild in place, so that references to drawing() stay valid and no
    // member can be forgotten by a hand-written reset.
    DrawingState* d = holder().get();
    // Only the drawing's own address survives: pointers to auxiliary points or into its vectors
    // are invalid afterwards.
    d->~DrawingState();
    new (d) DrawingState();
}

view_type& currentView(DrawingState& d) {
    // Writes the corrected index back, so 0 becomes 1 and 9 becomes 7; the const overload corrects
    // only its lookup.
    d.viewIdx = std::clamp(d.viewIdx, 1, viewCount);
    return d.viewTable[std::size_t(d.viewIdx)];
}

const view_type& currentView(const DrawingState& d) {
    return d.viewTable[std::size_t(std::clamp(d.viewIdx, 1, viewCount))];
}

void clearInfoLines(DrawingState& d) {
    d.CatalogueLists::clearInfoLines();
}

punkttype* appendToPointBuffer(DrawingState& d, std::unique_ptr<punkttype> p) {
    // From here the chain owns the record, and freePointBuffer deletes it. p must not be null.
    punkttype* raw = p.release();
    raw->prev = d.auxTail;
    raw->next = nullptr;
    if (d.auxTail)
        d.auxTail->next = raw;
    else
        d.auxHead = raw;
    d.auxTail = raw;
    ++d.auxCount;
    return raw;
}

void freePointBuffer(DrawingState& d) {
    for (punkttype* p = d.auxHead; p;) {
        punkttype* next = p->next;
        delete p;
        p = next;
    }
    d.auxHead = d.auxTail = nullptr;
    d.auxCount = 0;
    // It could otherwise still point to a record deleted above.
    d.auxPicked = nullptr;
}

bool hasOrthoPoints(const DrawingState& d, bool selectedOnly) {
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->orto && (!selectedOnly || p->selected)) return true;
    return false;
}

void addPolylineVertex(DrawingState& d, int32_t column, int32_t row) {
    const QPoint v(column, row);
    // The first two vertices are stored even when equal, so three calls with (5, 5) leave
    // polyCount at 2.
    if (d.polyCount >= 2 && !d.polyKeepRepeats && !d.polyBuf.empty() && d.polyBuf.back() == v) return;
    if (d.polyCount == 0) {
        // The first vertex sets the box outright; widening the cleared box would pull (0, 0) into
        // it.
        d.polyMin = d.polyMax = v;
    } else {
        d.polyMin = QPoint(std::min(d.polyMin.x(), column), std::min(d.polyMin.y(), row));
        d.polyMax = QPoint(std::max(d.polyMax.x(), column), std::max(d.polyMax.y(), row));
    }
    // Counted before the capacity test: after 125001 accepted vertices polyCount is 125001 but
    // polyBuf holds 125000, so index polyBuf by its own size.
    ++d.polyCount;
    if (d.polyCount <= objBufferCapacity) d.polyBuf.push_back(v);
}

void clearPolyline(DrawingState& d) {
    d.polyBuf.clear();
    d.polyCount = 0;
    d.polyMin = d.polyMax = QPoint();
}

bool appendObjPoint(DrawingState& d, const coord_type& c) {
    if (d.objPoints.size() >= std::size_t(objBufferCapacity)) return false;
    d.objPoints.push_back(c);
    d.objPointCount = int32_t(d.objPoints.size());
    return true;
}

bool appendStationMark(DrawingState& d, const coord_type& c) {
    if (d.stationMarks.size() >= std::size_t(objBufferCapacity)) return false;
    d.stationMarks.push_back(c);
    d.stationMarkCount = int32_t(d.stationMarks.size());
    return true;
}

void clearObjPoints(DrawingState& d) {
    d.objPoints.clear();
    d.objPointCount = 0;
}

void clearStationMarks(DrawingState& d) {
    d.stationMarks.clear();
    d.stationMarkCount = 0;
}

bool appendCodeList(DrawingState& d, const QString& code) {
    if (d.codeListCount < 0) d.codeListCount = 0;
    if (d.codeListCount >= codeListCapacity) return false;
    // The increment comes first, so the first code lands in element 1 and the last possible one in
    // element 256.
    d.codeList[std::size_t(++d.codeListCount)] = code;
    return true;
}

// The store is freed whether undo is on or off: snapshots left behind while undo is off would
// otherwise bring an older drawing back over one loaded later.
void freeUndoSlot(DrawingState& d, int slot) {
    // A slot outside 0..5 is ignored. Only the lists are emptied; the label is left to the caller.
    if (slot < 0 || slot >= undoSlotCount) return;
    d.undoSlots[std::size_t(slot)].lists.clear();
}

void freeUndoSlots(DrawingState& d) {
    // Slot 0 is included even at level 0; with undoLevels 3, slots 0 to 3 are freed.
    const int last = std::clamp(d.undoLevels, 0, maxUndoLevel);
    for (int i = 0; i <= last; ++i) {
        freeUndoSlot(d, i);
        d.undoSlots[std::size_t(i)].label.clear();
    }
    d.undoLevels = 0; // no snapshot is left to restore
}

void clearUndo(DrawingState& d) {
    // Covers all six slots whatever undoLevels says, unlike freeUndoSlots.
    for (UndoSlot& s : d.undoSlots) {
        s.lists.clear();
        s.label.clear();
    }
    d.undoLevels = 0;
}

void initPlotFrameSizes(DrawingState& d) {
    static constexpr std::array<FrameSize, 5> upright{
        {{154.5, 261.5}, {242, 340}, {344, 540}, {538, 756}, {788, 1110}}};
    for (std::size_t i = 0; i < upright.size(); ++i) {
        d.plotFrameSizes[i] = upright[i];
        // The turned frame sits five entries on: entry 0 is 154.5 by 261.5, entry 5 is 261.5 by
        // 154.5.
        d.plotFrameSizes[i + 5] = {upright[i].height, upright[i].width};
    }
    for (std::size_t i = 2 * upright.size(); i < d.plotFrameSizes.size(); ++i)
        d.plotFrameSizes[i] = {};
}

int readPlotFrameSizes(DrawingState& d, const QStringList& lines) {
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    int count = 0;
    for (const QString& line : lines) {
        if (count >= plotFrameCount) break;
        const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        if (fields.size() < 2) break;
        bool okWidth = false, okHeight = false;
        const double width = fields[0].toDouble(&okWidth), height = fields[1].toDouble(&okHeight);
        if (!okWidth || !okHeight || !std::isfinite(width) || !std::isfinite(height)) break;
        d.plotFrameSizes[std::size_t(count++)] = {width, height};
    }
    return count;
}

int readPlotFrameSizesFile(DrawingState& d, const QString& fileName) {
    const platform::ReadLinesResult file = platform::readTextFile(fileName);
    return file.ok() ? readPlotFrameSizes(d, file.lines) : 0;
}

int32_t allocatePictureSlot(DrawingState& d) {
    d.pictureCount = std::clamp(d.pictureCount, 0, pictureSlotCount);
    // With pictureCount 3 and slot 2 free this gives 2; with all three used it gives 4 and
    // pictureCount becomes 4. Used is not set here, so the caller must set it before asking for
    // another slot, or a second call gives the same one.
    for (int32_t i = 1; i <= d.pictureCount; ++i)
        if (!d.pictures[std::size_t(i)].Used) return i;
    if (d.pictureCount >= pictureSlotCount) return 0;
    return ++d.pictureCount;
}

int32_t usedPictureCount(const DrawingState& d) {
    // d is const, so the count is limited in a copy and not corrected in place.
    const int32_t n = std::clamp(d.pictureCount, 0, pictureSlotCount);
    int32_t used = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (d.pictures[std::size_t(i)].Used) ++used;
    return used;
}

} // namespace kvp
