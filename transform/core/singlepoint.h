#pragma once
// The single-point command of the transformation program: one typed point from the input
// fields to the texts of the output fields and the lines for the result file.
#include "common/data/suitestate.h"
#include "common/geometry/reference_systems.h"
#include "transform/core/pointsteps.h"

#include <QString>
#include <QStringList>

namespace kvp::trans {

// The input fields. For a plain pair c1 and c2 are its two values; for "GEO" they are the
// values in the angle format (AngleFieldsValue of the degree, minute and second fields).
struct SinglePointInput {
    QString number, code;
    double c1 = 0, c2 = 0, h = 0;
};

// degrees·10000 + minutes·100 + seconds for "GMS", degrees·100 + minutes for "GM", the
// degrees for any other format.
double AngleFieldsValue(const QString& format, double degrees, double minutes, double seconds);

struct SinglePointResult {
    TransformStatus status = TransformStatus::Ok;
    QString message; // TransformStatusMessage of a failure; then nothing else is set
    int fromCode = 0, toCode = 0;
    QString number;
    // The output fields of the first and the second coordinate: one text for a plain pair,
    // degrees and minutes ("GM") or degrees, minutes and seconds ("GMS") for "GEO".
    QStringList first, second;
    QString z, geoidHeight;
    bool showGeoidHeight = false; // one height system is "ELLIPSOIDE"
    QStringList resultLines;      // the two lines for the result file
};

SinglePointResult TransformSinglePoint(const TransformRequest& r, const SinglePointInput& in,
                                       const SuiteTables& s = suite());

} // namespace kvp::trans
