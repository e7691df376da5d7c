/*
 * Walks the drawing's point list once, numbering objects and filtering points in the same pass,
 * and turns each point that qualifies into ready-made display strings. Nodes keep pointers into
 * the drawing's own list, so a tree must not be used after its points are gone.
 */
#include "editor/procedures/objecttree.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/procedures/viewtransform.h"

namespace kvp {

namespace {

bool endsObject(int32_t digit) {
    return digit == 0 || digit == 8 || digit == 9;
}

ObjectTreeNode nodeOf(const punkttype& p) {
    ObjectTreeNode n;
    n.point = &p;
    n.text = TrimBlanks(p.pktnr);
    QString first = formatCoordinate(1, p.yp), second = formatCoordinate(2, p.xp);
    if (suite().axisOrder == QLatin1String("EN")) std::swap(first, second);
    n.children = {TrimBlanks(p.pkode), first, second, FormatReal12(p.zp).trimmed(), TrimBlanks(p.oprind),
                  QString::number(p.grp)};
    return n;
}

QString codeDescription(const QString& code) {
    bool found = false;
    // The suffix is cut off before the lookup, so codes that differ only in geometry digit share
    // one description.
    const int row = FindCode(TrimBlanks(PktnrBase(TrimBlanks(code))), found);
    if (!found || row < 0 || row >= codeTableRows) return QString();
    return TrimBlanks(suite().codeTable[std::size_t(row)].beskriv);
}

QString axisName(int setting, const char* fallback) {
    const QString name = TrimBlanks(suite().tovrPar[std::size_t(setting)].value);
    return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

} // namespace

ObjectTree buildObjectTree(const DrawingState& d, int mode, int32_t object) {
    ObjectTree tree;
    int32_t count = 0;
    // Acts as an end point before the list, so the first point opens object 1. Digits 1, 1, 9, 0,
    // 1 give the object numbers 1, 1, 1, 2, 3.
    int32_t previous = 9;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (mode == treeOfObject && !(p->vis && p->scaleOK)) continue;
        // Must be read before previous is overwritten, and before the selection test below, so
        // that unselected points still count and an object's number does not depend on the
        // selection.
        const bool starts = endsObject(previous);
        if (starts) ++count;
        previous = p->gkod;
        if (mode == treeOfObject) {
            // The count never falls, so nothing further along the list can belong to the object.
            if (count > object) break;
            if (count != object) continue;
            if (tree.nodes.empty())
                tree.header = QStringLiteral("Objektnr: ") + QString::number(object) + QStringLiteral(" (") +
                              codeDescription(p->pkode) + u')';
            ObjectTreeNode n = nodeOf(*p);
            n.checkable = true;
            n.checked = p->selected;
            tree.nodes.push_back(n);
            continue;
        }
        if (!p->selected) continue;
        if (tree.nodes.empty()) tree.header = QStringLiteral("Valgte punkter");
        ObjectTreeNode n = nodeOf(*p);
        if (starts) n.text += QStringLiteral(" (") + QString::number(count) + u')';
        tree.nodes.push_back(n);
    }
    return tree;
}

std::array<QString, 6> objectTreeChildHints() {
    return {QStringLiteral("Punktkode"), axisName(39, "Y"), axisName(40, "X"), axisName(41, "Z"),
            QStringLiteral("Oprindelse"), QStringLiteral("Gruppe")};
}

} // namespace kvp
