/*
 * Applies one change to every selected record by walking the linked text and point lists of
 * DrawingState. The commands that need a selection stop at selCount 0, ask their questions, then
 * write in list order. Where a DrawingChange is used, aboutToChange comes before the first write
 * and finish after the last. Info lines share one list cut into sequences; several records may
 * point at the same sequence, so adding lines to a record builds a fresh copy instead of editing
 * in place. Moving the selection is a copy followed by a real delete, in that order.
 */
#include "editor/procedures/selectionedit.h"

#include "common/data/codes.h"
#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/geometry/plane_geometry.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/textprocs.h"
#include "editor/procedures/viewtransform.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kvp {

namespace {

const QString noPointsSelected = QStringLiteral("Der er ikke valgt punkter !");
const QString numericError = QStringLiteral("Fejl i numerisk input !");

// A character that is no digit becomes 0; digitValue alone would give -1 and put a negative digit
// in gkod.
int32_t digitOf(QChar c) {
    return c.isDigit() ? c.digitValue() : 0;
}

// The lines of the sequence that starts at first, up to the next sequence start.
std::vector<const infotype*> sequenceLines(const infotype* first) {
    // The first line is kept whatever its own seqStart says; only a later line with seqStart ends
    // the walk. With A (start), B, C (start), calling with A gives A and B, calling with B gives
    // just B, and null gives an empty vector.
    std::vector<const infotype*> lines;
    for (const infotype* i = first; i; i = i->next) {
        if (i != first && i->seqStart) break;
        lines.push_back(i);
    }
    return lines;
}

// A new sequence of copies of the given lines followed by the extra line (when given). The
// latest sequence of the drawing (the one the next new record takes) stays what it was.
infotype* copySequence(DrawingState& d, const std::vector<const infotype*>& lines,
                       const QString& extra = QString(), int32_t extraType = 90) {
    // appendInfoLine works on infoSeqStart and lastWasInfo, so both are saved here and put back at
    // the end. lastWasInfo is cleared first so that the copies do not join the lines written just
    // before.
    infotype* const seqStart = d.infoSeqStart;
    const bool lastWasInfo = d.lastWasInfo;
    d.lastWasInfo = false;
    infotype* first = nullptr;
    for (const infotype* i : lines) {
        infotype* c = d.appendInfoLine(i->info, i->infoType);
        if (!first) first = c;
    }
    // Tests null, not empty: an empty but non-null extra line is still added. With no lines and no
    // extra the result is null.
    if (!extra.isNull()) {
        infotype* c = d.appendInfoLine(extra, extraType);
        if (!first) first = c;
    }
    d.infoSeqStart = seqStart;
    d.lastWasInfo = lastWasInfo;
    return first;
}

// The value of the first info line of the point's sequence that holds ":" at p and the key
// at a position after the first and before p: the text after ":" (at most 256 characters).
bool infoValue(const punkttype& p, const QString& key, QString& value) {
    if (!p.info) return false;
    for (const infotype* line : sequenceLines(p.info)) {
        const QString& t = line->info;
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        if (colon < 0) continue;
        // Only the first occurrence of the key counts, and it may not open the line. For key
        // "AREA", "90 AREA:12" has the key at 3 and the colon at 7, so the value is "12";
        // "AREA:12" has it at 0 and is passed over.
        const qsizetype k = t.indexOf(key);
        if (k >= 1 && k < colon) {
            value = t.mid(colon + 1, 256);
            return true;
        }
    }
    return false;
}

template <typename R> void unselect(DrawingState& d, R& r) {
    if (!r.selected) return;
    r.selected = false;
    d.selCount = std::max(0, d.selCount - 1);
}

} // namespace

// All questions and the number check come before the first write to a record, so a cancelled
// prompt or an unreadable height leaves texts and points as they were. Texts take part only in
// Code mode. The walks go by the selected flag alone and do not look at slettet.
bool editSelected(DrawingState& d, const QString& prompt, SelectedEdit mode) {
    DialogServices& dialogs = dialogServices();
    CommandServices& command = commandServices();
    if (d.selCount <= 0) {
        dialogs.ShowError(noPointsSelected);
        return false;
    }
    if (!dialogs.accept_win(QStringLiteral("Ret ") + QString::number(d.selCount) +
                            QStringLiteral(" valgte ?")))
        return false;
    DrawingChange change(d);
    change.aboutToChange();

    bool relative = false;
    if (mode == SelectedEdit::Height)
        relative = command.chooseItem({QStringLiteral("Absolut"), QStringLiteral("Relativ")}, 0) == 1;
    QString value;
    if (mode == SelectedEdit::Code) {
        const std::optional<QString> code = command.getObjCode(d);
        if (!code || code->trimmed().isEmpty()) return false;
        value = code->trimmed();
    } else if (mode != SelectedEdit::ToPoints) {
        const std::optional<QString> answer = dialogs.InputText(QStringLiteral(" "), prompt);
        if (!answer) return false;
        value = *answer;
    }

    if (mode == SelectedEdit::Code) {
        for (txt_type* t = d.textHead; t; t = t->next) {
            if (!t->selected) continue;
            // Only the base code is replaced. The geometry and second digits are carried over, so
            // a line start stays a line start; the attributes are applied after the new code is in
            // place.
            const CodeSuffix s = SplitPktnrSuffix(t->pkode);
            t->pkode = MakePktnr(value, s.geometry, s.second);
            applyTextCodeAttributes(*t);
        }
    }
    double height = 0;
    if (mode == SelectedEdit::Height) {
        bool ok = false;
        height = value.trimmed().toDouble(&ok);
        if (!ok) {
            dialogs.ShowError(numericError);
            return false;
        }
    }
    QString number = value.trimmed();
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected) continue;
        switch (mode) {
        case SelectedEdit::Code: {
            const CodeSuffix s = SplitPktnrSuffix(p->pkode);
            p->pkode = MakePktnr(value, s.geometry, s.second);
            applyPointCodeAttributes(*p);
            break;
        }
        // Absolute gives every selected point the typed height, also one that had none. Relative
        // adds it: 2.5 on 10.0 gives 12.5, while a point without a height is skipped, because
        // adding to undefReal would turn the marker into a false height.
        case SelectedEdit::Height:
            if (!relative)
                p->zp = height;
            else if (!IsUndef(p->zp))
                p->zp += height;
            break;
        case SelectedEdit::Origin:
            p->oprind = value;
            break;
        case SelectedEdit::ToPoints: {
            const CodeSuffix s = SplitPktnrSuffix(p->pkode);
            p->pkode = MakePktnr(PktnrBase(p->pkode), QLatin1Char('0'), s.second);
            p->gkod = 0;
            break;
        }
        case SelectedEdit::Renumber:
            // The first selected point takes the typed number as it stands; each later one takes
            // what nextPointNumber makes of the number given just before.
            p->pktnr = number;
            number = nextPointNumber(d, number, false);
            break;
        }
    }
    change.finish();
    return true;
}

int textsFromPointAttributes(DrawingState& d, PointAttributeText kind) {
    DialogServices& dialogs = dialogServices();
    if (d.selCount <= 0) {
        dialogs.ShowError(noPointsSelected);
        return -1;
    }
    if (!d.pointHead) return -1;
    QString key;
    if (kind == PointAttributeText::Info) {
        const std::optional<QString> answer = dialogs.InputText(QString(), QStringLiteral("Info: "));
        if (!answer) return -1;
        key = *answer;
    }
    static const char* const labels[] = {"", "Tekster - Punktnummer", "Tekster - Kote",
                                         "Tekster - Oprindelse", "Tekster - Punktkode"};
    const int k = int(kind);
    // The labels are indexed by the enum value, which starts at 1, hence the empty entry at 0.
    // Info is 5, lies outside the table and gets an empty name.
    DrawingChange change(d, k >= 1 && k <= 4 ? QString::fromUtf8(labels[k]) : QString());
    change.aboutToChange();
    int blanks = 0;
    for (;;) {
        const std::optional<QString> answer =
            dialogs.InputText(QStringLiteral("0"), QStringLiteral("Antal blanke før: "));
        if (!answer) return -1;
        bool ok = false;
        blanks = answer->trimmed().toInt(&ok);
        if (!ok) {
            dialogs.ShowError(numericError);
            continue;
        }
        if (blanks >= 0) break;
    }
    d.curTextCode = MakePktnr(d.activeCode, QLatin1Char('0'), QLatin1Char('0'));
    // placeText takes its position from curX, curY and curZ, so the loop overwrites them for each
    // point and they are restored afterwards. They are saved after the last prompt, so no
    // cancelled call has touched them. curTextCode is not put back.
    const double x0 = d.curX, y0 = d.curY, z0 = d.curZ;
    const QString lead(blanks, QLatin1Char(' '));
    int made = 0;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->pktnr.startsWith(QLatin1Char('-'))) continue;
        QString v;
        switch (kind) {
        case PointAttributeText::Number:
            v = p->pktnr;
            break;
        case PointAttributeText::Height:
            if (p->zp >= -999) v = FormatRealWD(9, suite().heightDecimals, p->zp).trimmed();
            break;
        case PointAttributeText::Origin:
            v = p->oprind;
            break;
        case PointAttributeText::Code:
            v = p->pkode;
            break;
        case PointAttributeText::Info:
            // This continue belongs to the for loop: a point without the key gets no text and is
            // not counted.
            if (!infoValue(*p, key, v)) continue;
            break;
        }
        d.curX = p->xp;
        d.curY = p->yp;
        d.curZ = undefReal;
        placeText(d, lead + v, false);
        ++made;
    }
    d.curX = x0;
    d.curY = y0;
    d.curZ = z0;
    change.finish();
    return made;
}

// Every selected text is tried against every point, so a point near two selected texts is written
// twice and counted twice, and the later text in the list wins. A distance equal to snapDistance
// does not match.
int textsToHeights(DrawingState& d, int kind) {
    int changes = 0;
    for (const txt_type* t = d.textHead; t; t = t->next) {
        if (!t->selected) continue;
        for (punkttype* p = d.pointHead; p; p = p->next) {
            if (!(Dist2D(t->xp, t->yp, p->xp, p->yp) < d.snapDistance)) continue;
            if (kind == 1) {
                p->pktnr = t->txt.trimmed();
            } else {
                double v = undefReal;
                int pos = 1, status = 0;
                ReadRealField(t->txt, v, pos, status);
                p->zp = status == fieldOk ? v : undefReal;
            }
            ++changes;
        }
    }
    d.drawingChanged = true;
    return changes;
}

bool attachInfoLines(DrawingState& d, infotype* first, bool keep) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter/tekster !"));
        return false;
    }
    // Collected once before any record is changed, because copySequence appends to the same list
    // that this walk reads.
    const std::vector<const infotype*> added = sequenceLines(first);
    const auto give = [&](infotype*& info) {
        // A record with lines of its own gets a private copied sequence under keep. In the other
        // cases the record just points at first, so all such records share that one sequence and a
        // change to its lines would show on each of them.
        if (keep && info) {
            std::vector<const infotype*> lines = sequenceLines(info);
            lines.insert(lines.end(), added.begin(), added.end());
            info = copySequence(d, lines);
        } else {
            info = first;
        }
    };
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0) give(p->info);
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected && t->slettet == 0) give(t->info);
    d.drawingChanged = true;
    return true;
}

void appendInfoLine(DrawingState& d, infotype*& info, const QString& line, int32_t kind) {
    std::vector<const infotype*> lines;
    if (info) lines = sequenceLines(info);
    // The caller's pointer is moved to the new sequence and the old one is left untouched, since
    // another record may still refer to it.
    info = copySequence(d, lines, line, kind);
}

bool removeInfoLines(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    // Only the pointers are cleared; freeing the lines here would leave other records of a shared
    // sequence with dangling pointers.
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected) t->info = nullptr;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected) p->info = nullptr;
    d.drawingChanged = true;
    return true;
}

bool addNumberInfoLines(DrawingState& d) {
    DialogServices& dialogs = dialogServices();
    if (d.selCount <= 0) {
        dialogs.ShowError(noPointsSelected);
        return false;
    }
    const std::optional<QString> code =
        dialogs.InputText(QStringLiteral("%D5103"), QStringLiteral("Indtast kodetekst :"));
    if (!code) return false;
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        appendInfoLine(d, p->info, QStringLiteral("90 ") + *code + QLatin1Char(' ') + p->pktnr, 90);
    }
    d.drawingChanged = true;
    return true;
}

void copySelection(DrawingState& d, bool keep) {
    // Copies are appended to the list being walked, so the old tail is noted first and the loop
    // stops there. Without that bound, with keep false, the selected copies would be copied again
    // without end.
    const txt_type* lastText = d.textTail;
    for (txt_type* t = d.textHead; t && lastText; t = t->next) {
        if (t->selected && t->slettet == 0) {
            auto copy = std::make_unique<txt_type>(*t);
            // Exactly one of source and copy ends up selected, so selCount stays right without
            // being touched.
            copy->selected = !keep;
            t->selected = keep;
            d.appendText(std::move(copy));
        }
        if (t == lastText) break;
    }
    const punkttype* lastPoint = d.pointTail;
    for (punkttype* p = d.pointHead; p && lastPoint; p = p->next) {
        if (p->selected && p->slettet == 0) {
            auto copy = std::make_unique<punkttype>(*p);
            copy->selected = !keep;
            p->selected = keep;
            d.appendPoint(std::move(copy));
        }
        if (p == lastPoint) break;
    }
    d.drawingChanged = true;
}

void deleteSelected(DrawingState& d, bool mark) {
    ++d.deleteGeneration;
    // Texts are linked one way only, so the last surviving text is carried along for relinking.
    // For A, B, C with B and C selected and no mark: removing B links A to C and before stays at
    // A; removing C gives A a null next and makes A the tail. A marked text stays in the list and
    // therefore becomes before.
    txt_type* before = nullptr;
    for (txt_type* t = d.textHead; t;) {
        txt_type* next = t->next;
        if (!t->selected) {
            before = t;
            t = next;
            continue;
        }
        d.textCount = std::max(0, d.textCount - 1);
        unselect(d, *t);
        if (mark) {
            t->slettet = d.deleteGeneration;
            t->vis = false;
            before = t;
        } else {
            (before ? before->next : d.textHead) = next;
            if (d.textTail == t) d.textTail = before;
            if (d.textCursor == t) d.textCursor = nullptr;
            delete t;
        }
        t = next;
    }
    for (punkttype* p = d.pointHead; p;) {
        punkttype* next = p->next;
        if (!p->selected) {
            p = next;
            continue;
        }
        d.pointCount = std::max(0, d.pointCount - 1);
        unselect(d, *p);
        if (mark) {
            p->slettet = d.deleteGeneration;
            p->vis = false;
        } else {
            if (p->prev)
                p->prev->next = next;
            else
                d.pointHead = next;
            if (next)
                next->prev = p->prev;
            else
                d.pointTail = p->prev;
            // A cursor left on the freed point would dangle, so it is cleared before the delete.
            if (d.pointCursor == p) d.pointCursor = nullptr;
            delete p;
        }
        p = next;
    }
    d.drawingChanged = true;
}

void moveSelectionToTop(DrawingState& d) {
    // keep must be true: the sources stay selected and the copies do not, so the delete that
    // follows removes just the sources. The moved records are new objects, and pointers to the old
    // ones are invalid afterwards.
    copySelection(d, true);
    deleteSelected(d, false);
}

int fixGeometryDigits(DrawingState& d) {
    DrawingChange change(d);
    d.selCount = 0;
    int fixed = 0;
    punkttype* q = nullptr;
    QString qBase;
    QChar qDigit = QLatin1Char('9');
    const auto lineDigit = [](QChar c) {
        return c == QLatin1Char('1') || c == QLatin1Char('2') || c == QLatin1Char('3');
    };
    const auto endDigit = [](QChar c) { return c == QLatin1Char('8') || c == QLatin1Char('9'); };
    // aboutToChange is called from here, so a run that finds nothing to repair never announces a
    // change. pkode and gkod are written together to keep them in agreement.
    const auto rebuild = [&](punkttype& r, const QString& base, QChar digit) {
        change.aboutToChange();
        const CodeSuffix s = SplitPktnrSuffix(r.pkode);
        r.pkode = MakePktnr(base, digit, s.second);
        r.gkod = digitOf(digit);
        ++fixed;
    };
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0) continue;
        if (p->selected) ++d.selCount;
        QString base = PktnrBase(p->pkode);
        const QChar digit = SplitPktnrSuffix(p->pkode).geometry;
        if (q) {
            if (digit == QLatin1Char('0') && lineDigit(qDigit)) {
                rebuild(*q, PktnrBase(q->pkode), QLatin1Char('9'));
            } else if (base != qBase && lineDigit(qDigit)) {
                // The line's base code is carried forward through base, so it reaches the rest of
                // the line. Codes A1, B1, B9 become A1, A1, A9; after the 9 a new line may start
                // with a base of its own.
                rebuild(*p, qBase, digit);
                base = qBase;
            } else if (endDigit(digit) && endDigit(qDigit)) {
                // The earlier of two neighbouring ends is turned into a line point: digits 1, 9, 9
                // become 1, 1, 9. qDigit keeps the digit as read, so 9, 9, 9 also ends as 1, 1, 9.
                rebuild(*q, PktnrBase(q->pkode), QLatin1Char('1'));
            }
        }
        q = p;
        qBase = base;
        qDigit = digit;
    }
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->selected) ++d.selCount;
    commandServices().info_win(QStringLiteral("Antal geometri-koder rettet: ") + QString::number(fixed));
    refreshCodeAttributes(d);
    change.finish(0);
    return fixed;
}

int dissolveAreaGroup(DrawingState& d, punkttype*& p) {
    findObjectStart(d, p, false);
    DrawingChange change(d);
    int changed = 0;
    // The points come from objectCounter, not from p, so the counter must already stand on p's
    // object. They are gathered once before the loop because an 8 ends an object: digits 1 1 6 1 1
    // 8 become 1 1 8 1 1 8, two objects, and a fresh count would miss the second.
    for (punkttype* r : objectPoints(d, d.objectCounter)) {
        const CodeSuffix s = SplitPktnrSuffix(r->pkode);
        if (s.geometry != QLatin1Char('6')) continue;
        change.aboutToChange();
        r->pkode = MakePktnr(PktnrBase(r->pkode), QLatin1Char('8'), s.second);
        r->gkod = 8;
        ++changed;
    }
    change.finish();
    return changed;
}

bool explodeSelectedTexts(DrawingState& d) {
    if (d.selCount <= 0) {
        dialogServices().ShowError(noPointsSelected);
        return false;
    }
    DrawingChange change(d);
    change.aboutToChange();
    // Both lists are gathered before the first Vektor_txt call, so changes that stroking makes to
    // lists or flags cannot steer the walk. The gathered records must stay alive until their turn.
    std::vector<txt_type*> texts;
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->selected) texts.push_back(t);
    std::vector<punkttype*> points;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->gkod == 0) points.push_back(p);
    RenderServices& render = renderServices();
    CommandServices& command = commandServices();
    for (txt_type* t : texts) {
        centreViewOn(d, t->xp, t->yp);
        render.plotpunkter(3);
        command.Vektor_txt(d, t, nullptr);
    }
    for (punkttype* p : points) {
        centreViewOn(d, p->xp, p->yp);
        render.plotpunkter(3);
        command.Vektor_txt(d, nullptr, p);
    }
    change.finish(0);
    return true;
}

} // namespace kvp
