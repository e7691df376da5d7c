/*
 * Snapshots of the drawing's lists work as a stack. copyUndoData fills the slot above the current
 * level, and UndoData moves the slot at that level back into the drawing and lowers the level.
 * undoLevels names the newest filled slot, so slot contents and level have to change together. A
 * snapshot holds the lists as they are at the call, so it must be taken before a command changes
 * them.
 */
#include "editor/shell/undostore.h"

#include "common/data/projectfolder.h"
#include "editor/procedures/drawingservices.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace kvp {

void copyCatalogueLists(CatalogueLists& from, CatalogueLists& to) {
    to.clear();
    // While the copy runs, undoP of each source info line holds its copy. Points, texts and
    // infoSeqStart find their counterparts through it, so the info lines have to be copied first.
    for (infotype* i = from.infoHead; i; i = i->next) {
        auto copy = std::make_unique<infotype>(*i);
        copy->undoP = nullptr;
        i->undoP = to.appendInfo(std::move(copy));
        if (i == from.infoSeqStart) to.infoSeqStart = i->undoP;
    }
    to.lastWasInfo = from.lastWasInfo;
    for (ortotype* o = from.ortoHead; o; o = o->next)
        to.appendOrto(std::make_unique<ortotype>(*o));
    for (punkttype* p = from.pointHead; p; p = p->next) {
        auto copy = std::make_unique<punkttype>(*p);
        copy->selected = false;
        copy->info = p->info ? p->info->undoP : nullptr;
        to.appendPoint(std::move(copy));
    }
    for (txt_type* t = from.textHead; t; t = t->next) {
        auto copy = std::make_unique<txt_type>(*t);
        copy->selected = false;
        copy->info = t->info ? t->info->undoP : nullptr;
        to.appendText(std::move(copy));
    }
    // The links into the copy are of no use once it is made.
    for (infotype* i = from.infoHead; i; i = i->next)
        i->undoP = nullptr;
    // Set after the appends, so that the source's figures stand whatever the appends did to them.
    to.pointCount = from.pointCount;
    to.textCount = from.textCount;
    to.infoCount = from.infoCount;
    to.ortoCount = from.ortoCount;
    to.selCount = 0;
    to.extXmin = from.extXmin;
    to.extXmax = from.extXmax;
    to.extYmin = from.extYmin;
    to.extYmax = from.extYmax;
    to.extZmin = from.extZmin;
    to.extZmax = from.extZmax;
}

bool copyUndoData(DrawingState& d, const QString& label) {
    if (!d.undoEnabled) return false;
    int level = d.undoLevels + 1;
    if (level > maxUndoLevel) {
        level = maxUndoLevel;
        // The oldest slot is emptied and then swapped upwards, 1-2, 2-3, 3-4, 4-5. It ends as slot
        // 5, ready to be filled, while the former slot 2 has become slot 1.
        freeUndoLevel(d, 1);
        for (int i = 1; i < maxUndoLevel; ++i)
            std::swap(d.undoSlots[std::size_t(i)], d.undoSlots[std::size_t(i + 1)]);
    }
    d.undoLevels = level;
    UndoSlot& slot = d.undoSlots[std::size_t(level)];
    slot.label = label;
    LogWrite(QStringLiteral("copyUndoData %1").arg(level));
    copyCatalogueLists(d, slot.lists);
    return true;
}

UndoResult UndoData(DrawingState& d, bool commandRunning) {
    LogWrite(QStringLiteral("UndoData %1").arg(d.undoLevels));
    if (!d.undoEnabled) return UndoResult::Disabled;
    if (d.undoLevels <= 0 || commandRunning) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der kan ikke fortrydes"));
        return UndoResult::NothingToUndo;
    }
    UndoSlot& slot = d.undoSlots[std::size_t(d.undoLevels)];
    // Asked before anything is touched, so a no leaves drawing, slot and level as they were.
    if (!dialogServices().accept_win(QStringLiteral("Fortryd: ") + slot.label)) return UndoResult::Declined;
    // Move assignment disposes of the drawing's old records and leaves the slot empty.
    static_cast<CatalogueLists&>(d) = std::move(slot.lists);
    slot.lists.clear();
    slot.label.clear();
    freePointBuffer(d);
    // These may point at records that the move has just disposed of.
    d.pointCursor = nullptr;
    d.textCursor = nullptr;
    d.auxPicked = nullptr;
    --d.undoLevels;
    d.selCount = 0;
    return UndoResult::Restored;
}

// The store's freeing is the drawing state's (drawingstate.h): one owner, whether undo is on
// or off.
void freeUndoLevel(DrawingState& d, int slot) {
    freeUndoSlot(d, slot);
}

void freeAllUndoLevels(DrawingState& d) {
    freeUndoSlots(d);
}

void resetUndo(DrawingState& d) {
    clearUndo(d);
}

// Switching on takes no snapshot; the first one comes with the next copyUndoData.
void setUndoEnabled(DrawingState& d, bool on) {
    d.undoEnabled = on;
    if (!on) resetUndo(d);
}

} // namespace kvp
