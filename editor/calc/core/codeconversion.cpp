/*
 * Applies a list of code pairs to a drawing in memory. The rows are copied out of the suite lists
 * first, so the two working functions need only the drawing and the rows passed in. Both compare
 * base codes, with the suffix split off.
 */
#include "editor/calc/core/codeconversion.h"

#include "common/data/codes.h"
#include "common/data/listfiles.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"

#include <algorithm>

namespace kvp {

namespace {

// The lists are used from index 1, so entry 0 is skipped. The clamp keeps the count within
// codeListMax and makes a negative one give no rows.
std::vector<CodePair> rowsOf(const auto& first, const auto& second, int count) {
    std::vector<CodePair> rows;
    const int n = std::clamp(count, 0, codeListMax);
    for (int i = 1; i <= n; ++i)
        rows.push_back({first[std::size_t(i)], second[std::size_t(i)]});
    return rows;
}

// The new code of the last row whose old code is base; null when none is.
const QString* conversionOf(const std::vector<CodePair>& rows, const QString& base) {
    // The loop has no early exit, so a later row replaces an earlier match. The pointer leads into
    // rows and is valid only while that vector is unchanged.
    const QString* to = nullptr;
    for (const CodePair& r : rows)
        if (r.first == base) to = &r.second;
    return to;
}

} // namespace

std::vector<CodePair> convertCodeRows() {
    const SuiteLists& l = suiteLists();
    return rowsOf(l.convertFrom, l.convertTo, l.convertCount);
}

std::vector<CodePair> codeInfoRows() {
    const SuiteLists& l = suiteLists();
    return rowsOf(l.codeInfoCodes, l.codeInfoTexts, l.codeInfoCount);
}

int convertCodes(DrawingState& d, const std::vector<CodePair>& rows) {
    selectAll(d, false);
    int converted = 0;
    // The new code's attributes (colour, line, visibility) come with it.
    const auto convert = [&](auto& record) {
        if (record.selected) return false;
        // A record is looked up once: with the rows A to B and B to C, a record of code A ends as
        // B, not C.
        const QString* to = conversionOf(rows, PktnrBase(record.pkode));
        if (!to) return false;
        const CodeSuffix own = SplitPktnrSuffix(record.pkode);
        record.pkode = MakePktnr(*to, own.geometry, own.second);
        record.selected = true;
        ++d.selCount;
        ++converted;
        return true;
    };
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (convert(*p)) applyPointCodeAttributes(*p);
    for (txt_type* t = d.textHead; t; t = t->next)
        if (convert(*t)) applyTextCodeAttributes(*t);
    if (converted > 0) d.drawingChanged = true;
    return converted;
}

int insertCodeInfo(DrawingState& d, const std::vector<CodePair>& rows) {
    int added = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0) continue;
        const QString base = PktnrBase(p->pkode);
        for (const CodePair& r : rows)
            if (r.first == base) {
                // Lines the point already has are not compared, so a second run adds the same text
                // again.
                appendInfoLine(d, p->info, QStringLiteral("90 ") + r.second, 90);
                ++added;
            }
    }
    if (added > 0) d.drawingChanged = true;
    return added;
}

} // namespace kvp
