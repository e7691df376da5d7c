/*
 * Creates texts from the defaults held in the drawing state, and holds the commands that ask for,
 * apply and use those defaults. Everything placed here goes through placeText, which reads code,
 * position, height, size, rotation and justification from the current fields, so a caller sets
 * these first. placeText opens no DrawingChange of its own; the commands do that around their
 * calls. Commands that borrow a default, such as the justification, put it back before they
 * finish.
 */
#include "editor/procedures/textprocs.h"

#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <numbers>

namespace kvp {

namespace {

const QString numericError = QStringLiteral("Fejl i numerisk input !");

// True for the two orders in which the internal xp holds the negated easting, so that its sign
// must be turned before it is shown.
bool eastingFirstOrNorthEast() {
    const QString& order = suite().axisOrder;
    return order == QLatin1String("EN") || order == QLatin1String("NE");
}

// Asks until a whole number in [low, high] is typed or the dialog is cancelled.
template <typename T>
void askWholeNumber(T& value, const QString& prompt, int width, qlonglong low, qlonglong high) {
    DialogServices& dialogs = dialogServices();
    for (;;) {
        // Each round offers the value still in force, since value is not written until an answer
        // passes every test. Cancelling therefore leaves it as it was.
        const std::optional<QString> answer =
            dialogs.InputText(QString::asprintf("%*lld", width, qlonglong(value)), prompt);
        if (!answer) return;
        bool ok = false;
        const qlonglong v = answer->trimmed().toLongLong(&ok);
        if (!ok) {
            dialogs.ShowError(numericError);
            continue;
        }
        // Tested before the cast to T: 65536 as a justification is asked for again instead of
        // wrapping to 0. Out of range gives no message, unlike text that is no number.
        if (v < low || v > high) continue;
        value = T(v);
        return;
    }
}

// Asks until a real above 0 is typed or the dialog is cancelled.
void askPositiveReal(double& value, const QString& prompt) {
    DialogServices& dialogs = dialogServices();
    for (;;) {
        const std::optional<QString> answer = dialogs.InputText(QString::asprintf("%6.0f", value), prompt);
        if (!answer) return;
        bool ok = false;
        const double v = answer->trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            dialogs.ShowError(numericError);
            continue;
        }
        if (!(v > 0)) continue;
        value = v;
        return;
    }
}

QString coordinateText(double v) {
    return FormatRealWD(12, suite().coordDecimals, v).trimmed();
}

} // namespace

// The drawing takes over the new text through appendText; the returned pointer does not own it.
// With selected set, the caller must also count the text in selCount, as importTextFile does.
txt_type* placeText(DrawingState& d, const QString& content, bool selected) {
    auto t = std::make_unique<txt_type>();
    t->txt = content;
    t->pkode = d.curTextCode;
    t->xp = d.curX;
    t->yp = d.curY;
    t->zp = d.curZ;
    t->size = d.curTextSize;
    t->rot = d.curTextRot;
    t->just = d.curTextJust;
    t->selected = selected;
    t->vis = true;
    // spatialCellIndex takes y before x. Without block numbering the cell is 0, which matches
    // every cell in a search.
    t->bloknr = d.blockNumbering ? spatialCellIndex(d, t->yp, t->xp) : 0;
    applyTextCodeAttributes(*t);
    // Texts count with height 0 in the extents whatever their zp is, so an undefined height cannot
    // spoil the height range.
    d.extendExtents(t->xp, t->yp, 0);
    return d.appendText(std::move(t));
}

void askTextSize(DrawingState& d) {
    askWholeNumber(d.curTextSize, QStringLiteral(" Ny Tekststørrelse: "), 6, 1, INT32_MAX);
}

void askTextRotation(DrawingState& d) {
    askPositiveReal(d.curTextRot, QStringLiteral(" Ny Tekstdrejning: "));
}

void askSymbolRotation(DrawingState& d) {
    askPositiveReal(d.curSymbolRot, QStringLiteral(" Ny Tekstdrejning: "));
}

void askTextJust(DrawingState& d) {
    askWholeNumber(d.curTextJust, QStringLiteral(" Ny Justifikation: "), 3, 0, UINT16_MAX);
}

void askLineSpacing(DrawingState& d) {
    // Unlike the size, the spacing may be 0; the lines then lie just the text size * 0.0125 apart.
    askWholeNumber(d.curLineSpacing, QStringLiteral(" Ny linieafstand: "), 6, 0, INT32_MAX);
}

void editSelectedTexts(DrawingState& d, int kind) {
    DialogServices& dialogs = dialogServices();
    // The same counter is tested for points in placeDimensionTexts, so a count above 0 does not
    // promise a selected text. The loop tests each text for itself.
    if (d.selCount <= 0) {
        dialogs.ShowError(QStringLiteral("Der er ikke valgt tekster !"));
        return;
    }
    if (!dialogs.accept_win(QStringLiteral("Ret valgte tekster ?"))) return;
    DrawingChange change(d);
    change.aboutToChange();
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (!t->selected) continue;
        if (kind == 1)
            t->size = d.curTextSize;
        else if (kind == 2)
            t->rot = d.curTextRot;
        else if (kind == 3)
            t->just = d.curTextJust;
    }
    change.finish();
}

// Compares the whole content of each text with the keys, so a key inside a longer text stays. The
// key itself is overwritten, and running the command again does not bring a filled text up to
// date.
void fillTitleBlock(DrawingState& d) {
    const SuiteTables& s = suite();
    const QHash<QString, QString> values{
        {QStringLiteral("TXT_OPGAVE"), s.currentJob},
        {QStringLiteral("TXT_INIT"), s.admLines[8]},
        {QStringLiteral("TXT_JOURNAL"), s.admLines[7]},
        {QStringLiteral("TXT_LINIE1"), s.admLines[1]},
        {QStringLiteral("TXT_LINIE2"), s.admLines[2]},
        {QStringLiteral("TXT_LINIE3"), s.admLines[3]},
        {QStringLiteral("TXT_LINIE4"), s.admLines[4]},
        {QStringLiteral("TXT_LINIE5"), s.admLines[5]},
        {QStringLiteral("TXT_MSTOK"), QStringLiteral("1:") + QString::number(d.plotScale)},
        {QStringLiteral("TXT_SYSTEM"), s.coordSystem},
        {QStringLiteral("TXT_PROJEKT"), s.settingsFolder},
        {QStringLiteral("TXT_FILNAVN"), d.drawingFileName},
        {QStringLiteral("TXT_DATO"), TodayStr()},
    };
    DrawingChange change(d);
    for (txt_type* t = d.textHead; t; t = t->next) {
        const auto it = values.constFind(t->txt);
        if (it == values.constEnd()) continue;
        // Called at a match and not before the loop, so a drawing without any of the keys is not
        // announced as changed.
        change.aboutToChange();
        t->txt = *it;
    }
    change.finish();
}

void annotateCoordinates(DrawingState& d) {
    const SuiteTables& s = suite();
    const bool negated = eastingFirstOrNorthEast();
    // With xp = -720345.5 under "NE" the text shows 720345.5; under "NW" the value is shown as
    // stored.
    const QString a = coordinateText(negated ? -d.posX : d.posX);
    const QString b = coordinateText(d.posY);
    const double savedRot = d.curTextRot;
    const uint16_t savedJust = d.curTextJust;
    DrawingChange change(d);
    change.aboutToChange();
    d.curTextJust = 1;
    d.curTextCode = MakePktnr(d.textCodeBase, QLatin1Char('0'), QLatin1Char('0'));
    d.curX = d.posX;
    d.curY = d.posY;
    d.curZ = d.posZ;
    // Both texts start at the same point, a quarter turn apart: the first at 180, the second at 90
    // or 270 depending on the axis order.
    d.curTextRot = 180;
    placeText(d, QLatin1Char(' ') + s.colFirst.trimmed() + QStringLiteral(" = ") + b, false);
    d.curTextRot = negated ? 90 : 270;
    placeText(d, QLatin1Char(' ') + s.colSecond.trimmed() + QStringLiteral(" = ") + a, false);
    d.curTextRot = savedRot;
    d.curTextJust = savedJust;
    change.finish();
}

void importTextFile(DrawingState& d, const QString& fileName) {
    const double step = d.curTextSize * 0.0125 + d.curLineSpacing * 0.01;
    double e = d.curTextRot * std::numbers::pi / 180.0;
    // The advance follows the angle e: at rotation 180 each line moves posY by -step. Under "EN" e
    // is a quarter turn less, so the same rotation moves posX by +step instead.
    if (suite().axisOrder == QLatin1String("EN")) e -= std::numbers::pi / 2;
    const platform::ReadLinesResult file = platform::readTextFile(platform::resolvePathNoCase(fileName));
    // Tested before the DrawingChange is opened, so a failed read leaves the drawing and the
    // position alone.
    if (!file.ok()) {
        dialogServices().ShowError(QStringLiteral("Fejl ved filen: ") + fileName);
        return;
    }
    // The first line is read before the end is tested: an empty file gives one empty text.
    const QStringList lines = file.lines.isEmpty() ? QStringList{QString()} : file.lines;
    DrawingChange change(d);
    change.aboutToChange();
    for (const QString& line : lines) {
        d.curTextCode = MakePktnr(d.textCodeBase, QLatin1Char('0'), QLatin1Char('0'));
        d.curX = d.posX;
        d.curY = d.posY;
        placeText(d, line, true);
        // The position itself moves, so after the import posX and posY stand where the next line
        // would go, and a second import continues there.
        d.posY += step * std::cos(e);
        d.posX += step * std::sin(e);
        // The texts are placed as selected, and selCount has to follow.
        ++d.selCount;
    }
    change.finish();
}

void drawCodeLegend(DrawingState& d) {
    const uint16_t savedJust = d.curTextJust;
    const QString savedBase = d.textCodeBase;
    const QString savedActive = d.activeCode;
    d.curTextJust = 2;
    buildUsedCodeList(d, false);
    // The text size in metres is the unit of the whole legend: size 80 gives e = 1, a row 1 m high
    // and a quadrangle from x + 0.2 to x + 1.8.
    const double e = d.curTextSize * 0.0125;
    d.posZ = undefReal;
    DrawingChange change(d);
    // The loop walks a copy, so it stays valid even if d.usedCodes is rebuilt while figures are
    // added.
    const std::vector<table_type> used = d.usedCodes;
    for (const table_type& entry : used) {
        if (!entry.vis) continue;
        change.aboutToChange();
        d.textCodeBase = entry.kode;
        // The sample carries the entry's code: the figure procedures code with activeCode.
        d.activeCode = entry.kode;
        const double x = d.posX, y = d.posY, z = d.posZ;
        // Type 1 gives a single point in the middle of the row, type 2 an open zigzag line, type 3
        // a closed quadrangle and any other type a triangle. xp grows to the left, so the samples
        // lie left of the position.
        switch (entry.geomType) {
        case 1:
            addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), x + e, y + e / 2, z);
            break;
        case 2:
            addFourPointLine(d,
                             {FigurePoint{x + 2 * e, y, z}, {x + e, y + e, z}, {x + e, y, z}, {x, y + e, z}});
            break;
        case 3:
            addClosedQuadrangle(d, true,
                                {FigurePoint{x + 1.8 * e, y, z},
                                 {x + 1.8 * e, y + e, z},
                                 {x + 0.2 * e, y + e, z},
                                 {x + 0.2 * e, y, z}});
            break;
        default:
            addClosedTriangle(d, {FigurePoint{x + 1.5 * e, y, z}, {x + e, y + e, z}, {x + 0.5 * e, y, z}});
            break;
        }
        // The active code is put back before the description is placed, which takes the saved text
        // code rather than the code of the entry.
        d.activeCode = savedActive;
        d.curTextCode = savedBase;
        // One unit to the right of the position, away from the sample.
        d.curX = d.posX - e;
        d.curY = d.posY;
        placeText(d, entry.beskriv, false);
        // Each visible entry moves the position down one row: with size 80 and spacing 50 by 1 +
        // 0.5 = 1.5. Hidden entries take no row, and posY ends below the legend.
        d.posY = d.posY - e - 0.01 * d.curLineSpacing;
    }
    d.textCodeBase = savedBase;
    d.curTextJust = savedJust;
    d.activeCode = savedActive;
    change.finish();
}

} // namespace kvp
