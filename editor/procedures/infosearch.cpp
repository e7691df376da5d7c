/*
 * Queues typed info lines and finds text in existing ones, resuming by list position, so each
 * search recounts from the head.
 */
#include "editor/procedures/infosearch.h"

#include "editor/procedures/creation.h"
#include "editor/procedures/search.h"

namespace kvp {

int queueInfoLines(DrawingState& d, const QStringList& lines) {
    for (const QString& line : lines)
        newInfoLine(d, 90, line);
    return int(lines.size());
}

bool findInfo(DrawingState& d, InfoSearch& search) {
    const int from = search.next;
    search.next = -1;
    if (from < 0) return false;
    const QString wanted = search.text.trimmed();
    const infotype* sequence = nullptr;
    int index = 0;
    for (const infotype* line = d.infoHead; line; line = line->next, ++index) {
        // Must precede the skip below: a hit may continue a sequence begun before from, and
        // gotoInfoPoint needs that sequence's first line.
        if (line->seqStart || !sequence) sequence = line;
        if (index < from || !line->info.contains(wanted)) continue;
        search.next = line->next ? index + 1 : -1;
        gotoInfoPoint(d, sequence);
        return true;
    }
    return false;
}

} // namespace kvp
