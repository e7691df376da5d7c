#pragma once
// The benchmarks' drawing as a survey gives it: consecutive numbers, a handful of codes, one
// origin, coordinates with millimetres (internal axes near Aarhus), heights, every fourth
// point with an extra value. The same seed gives the same points.
#include "common/data/cataloguelists.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <random>

namespace kvp {

inline void fillSurveyPoints(CatalogueLists& lists, int64_t n) {
    std::mt19937 rng(1);
    const QString codes[] = {QStringLiteral("K1"),     QStringLiteral("K2"),   QStringLiteral("4100.1"),
                             QStringLiteral("4100.9"), QStringLiteral("SKEL"), QStringLiteral("BRØND")};
    const QString origin = QStringLiteral("GPS");
    for (int64_t i = 0; i < n; ++i) {
        auto p = std::make_unique<punkttype>();
        p->pktnr = QString::number(100000 + i);
        p->pkode = codes[rng() % 6];
        p->oprind = origin;
        p->xp = -(512000.0 + double(rng() % 5000000) / 1000.0);
        p->yp = 6123000.0 + double(rng() % 5000000) / 1000.0;
        p->zp = double(rng() % 100000) / 1000.0;
        p->rval1 = p->rval2 = p->rval3 = p->rval4 = undefReal;
        if (i % 4 == 0) p->rval1 = 0.015;
        lists.appendPoint(std::move(p));
    }
}

} // namespace kvp
