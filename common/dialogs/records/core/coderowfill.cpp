/*
 * Completes a code-table row so that the fields handled here hold usable values. A line is parsed
 * over the default row, and the gaps left are then filled from the row's own main values or from
 * constants.
 */
#include "common/dialogs/records/core/coderowfill.h"

#include "common/data/codetable.h"
#include "common/data/undef.h"

namespace kvp {

namespace {
void ifMissing(int32_t& v, int32_t value) {
    if (IsUndefInt(v)) v = value;
}
void ifMissing(double& v, double value) {
    if (IsUndef(v)) v = value;
}
} // namespace

void FillMissingCodeRowValues(table_type& r) {
    for (int32_t* c : {&r.shapeLineColor_org, &r.shapeFillColor_org, &r.symbColor_org, &r.textColor_org,
                       &r.lineColor1_org})
        ifMissing(*c, r.color_org);
    // The main style and width must be settled before the second line and the area outline copy
    // them: a lineStyle of -1 becomes 1 here, and an undefined lineStyle1 then also gets 1.
    if (r.lineStyle < 0) r.lineStyle = 1;
    if (r.lineWidth < 0) r.lineWidth = 1;
    ifMissing(r.text_height, 1.0);
    ifMissing(r.text_width, 1.0);
    ifMissing(r.symbSize, r.text_height);
    // Settled before the text and symbol fonts below, which fall back on it.
    if (r.fontNr < 0) r.fontNr = 0;
    if (r.level < 0) r.level = 0;
    ifMissing(r.minScale, 0.0);
    ifMissing(r.maxScale, 1000000000.0);
    ifMissing(r.lineStyle1, r.lineStyle);
    ifMissing(r.lineWidth1, r.lineWidth);
    ifMissing(r.shapeFillStyle, 0);
    ifMissing(r.shapeLineWidth, r.lineWidth);
    ifMissing(r.shapeLineStyle, r.lineStyle);
    ifMissing(r.textFontNr, r.fontNr);
    ifMissing(r.symbFontNr, r.fontNr);
    ifMissing(r.textboks, 0);
    if (r.symb == QLatin1String("----------")) r.symb = r.cell;
    ifMissing(r.geomType, 0);
    ifMissing(r.symbType, 0);
    ifMissing(r.snapActive, 1);
    ifMissing(r.locked, 0);
    ifMissing(r.priority, 0);
}

table_type CodeRowFromLine(const QString& line) {
    table_type row = DefaultCodeRow();
    ParseCodeTableLine(line, row);
    FillMissingCodeRowValues(row);
    return row;
}

} // namespace kvp
