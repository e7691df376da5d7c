/*
 * Keeps a drawing's records in four linked lists that own them, with the counts and extents beside
 * them. Records arrive as unique_ptr, are released into raw links at the tail, and are freed by
 * the clear functions or the destructor. A move exchanges every member with a new or just emptied
 * list. Appending leaves selCount and the extents to the caller, and only appendInfoLine sets
 * lastWasInfo.
 */
#include "common/data/cataloguelists.h"

#include <algorithm>
#include <utility>

namespace kvp {

CatalogueLists::~CatalogueLists() {
    clear();
}

CatalogueLists::CatalogueLists(CatalogueLists&& other) noexcept {
    swap(other);
}

CatalogueLists& CatalogueLists::operator=(CatalogueLists&& other) noexcept {
    // Without this test a self-assignment would free the list's own records. After a real move
    // other holds the emptied lists.
    if (this != &other) {
        clear();
        swap(other);
    }
    return *this;
}

void CatalogueLists::swap(CatalogueLists& o) noexcept {
    // Both lists change hands.
    ++pointChanges, ++o.pointChanges;
    // Only the record pointers change places: each end stays bound to the pointChanges of its own
    // list, which is why both counters are raised above and not exchanged.
    pointHead.swap(o.pointHead);
    pointTail.swap(o.pointTail);
    std::swap(pointCount, o.pointCount);
    std::swap(textHead, o.textHead);
    std::swap(textTail, o.textTail);
    std::swap(textCount, o.textCount);
    std::swap(infoHead, o.infoHead);
    std::swap(infoTail, o.infoTail);
    std::swap(infoCount, o.infoCount);
    std::swap(infoSeqStart, o.infoSeqStart);
    std::swap(lastWasInfo, o.lastWasInfo);
    std::swap(ortoHead, o.ortoHead);
    std::swap(ortoTail, o.ortoTail);
    std::swap(ortoCount, o.ortoCount);
    std::swap(selCount, o.selCount);
    std::swap(extXmin, o.extXmin);
    std::swap(extXmax, o.extXmax);
    std::swap(extYmin, o.extYmin);
    std::swap(extYmax, o.extYmax);
    std::swap(extZmin, o.extZmin);
    std::swap(extZmax, o.extZmax);
}

punkttype* CatalogueLists::appendPoint(std::unique_ptr<punkttype> owned) {
    punkttype* p = owned.release();
    p->next = nullptr;
    p->prev = pointTail;
    if (pointTail)
        pointTail->next = p;
    else
        pointHead = p;
    pointTail = p;
    ++pointCount;
    return p;
}

txt_type* CatalogueLists::appendText(std::unique_ptr<txt_type> owned) {
    txt_type* t = owned.release();
    t->next = nullptr;
    if (textTail)
        textTail->next = t;
    else
        textHead = t;
    textTail = t;
    ++textCount;
    return t;
}

infotype* CatalogueLists::appendInfo(std::unique_ptr<infotype> owned) {
    infotype* i = owned.release();
    i->next = nullptr;
    if (infoTail)
        infoTail->next = i;
    else
        infoHead = i;
    infoTail = i;
    ++infoCount;
    return i;
}

ortotype* CatalogueLists::appendOrto(std::unique_ptr<ortotype> owned) {
    ortotype* o = owned.release();
    o->next = nullptr;
    if (ortoTail)
        ortoTail->next = o;
    else
        ortoHead = o;
    ortoTail = o;
    ++ortoCount;
    return o;
}

infotype* CatalogueLists::appendInfoLine(const QString& line, int32_t infoType) {
    auto owned = std::make_unique<infotype>();
    owned->info = line;
    owned->infoType = infoType;
    // The append functions for points and texts leave lastWasInfo alone, so the caller must set it
    // to false after such a record, or this line joins the old sequence. Two lines in a row give
    // seqStart true, then false, and infoSeqStart stays at the first.
    owned->seqStart = !lastWasInfo;
    infotype* i = appendInfo(std::move(owned));
    if (i->seqStart) infoSeqStart = i;
    lastWasInfo = true;
    return i;
}

// The ends are PointListEnd objects, not plain pointers, so freeChain cannot take them and the
// loop is written out here.
void CatalogueLists::clearPoints() {
    for (punkttype* p = pointHead; p;) {
        punkttype* next = p->next;
        if (p->selected) --selCount;
        delete p;
        p = next;
    }
    pointHead = pointTail = nullptr;
    pointCount = 0;
    selCount = std::max(selCount, 0);
}

void CatalogueLists::clearTexts() {
    // The selected records must be counted off before freeChain deletes them.
    for (txt_type* t = textHead; t; t = t->next)
        if (t->selected) --selCount;
    freeChain(textHead, textTail);
    textCount = 0;
    selCount = std::max(selCount, 0);
}

void CatalogueLists::clearInfoLines() {
    // Points and texts may point into the info list: their links go with it.
    for (punkttype* p = pointHead; p; p = p->next)
        p->info = nullptr;
    for (txt_type* t = textHead; t; t = t->next)
        t->info = nullptr;
    freeChain(infoHead, infoTail);
    infoCount = 0;
    infoSeqStart = nullptr;
    lastWasInfo = false;
}

void CatalogueLists::clearOrtos() {
    freeChain(ortoHead, ortoTail);
    ortoCount = 0;
}

void CatalogueLists::clear() {
    // Unlike in clearInfoLines, the info links of points and texts are not reset, since those
    // records are freed just below.
    freeChain(infoHead, infoTail);
    infoCount = 0;
    infoSeqStart = nullptr;
    lastWasInfo = false;
    for (punkttype* p = pointHead; p;) {
        punkttype* next = p->next;
        delete p;
        p = next;
    }
    pointHead = pointTail = nullptr;
    pointCount = 0;
    freeChain(textHead, textTail);
    textCount = 0;
    clearOrtos();
    selCount = 0;
    resetExtents();
}

void CatalogueLists::resetExtents() {
    // Minima above maxima mark an empty range, so the first value sets both ends: x = 5 gives
    // extXmin = extXmax = 5.
    extXmin = extYmin = extZmin = 99999999;
    extXmax = extYmax = extZmax = -99999999;
}

void CatalogueLists::extendExtents(double x, double y, double z) {
    extXmin = std::min(extXmin, x);
    extXmax = std::max(extXmax, x);
    extYmin = std::min(extYmin, y);
    extYmax = std::max(extYmax, y);
    if (!IsUndef(z)) {
        extZmin = std::min(extZmin, z);
        extZmax = std::max(extZmax, z);
    }
}

} // namespace kvp
