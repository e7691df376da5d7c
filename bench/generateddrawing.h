#pragma once
// The generated drawings of the editor's benchmarks: a code table of lines, areas, dashed
// lines, symbol points and texts, and about n points of them on a square site, viewed whole.
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/render/tests/codedpoints.h"

#include <cmath>
#include <memory>
#include <random>

namespace kvp::bench {

inline void setUpCodeTable() {
    resetSuite();
    SuiteTables& s = suite();
    const auto row = [](const char* code) {
        table_type r = DefaultCodeRow();
        r.kode = QString::fromLatin1(code);
        r.vis = true;
        return r;
    };
    table_type line = row("1100"), area = row("1200"), dashed = row("1300"), tree = row("1500"), text = row("1600");
    line.lineColor1 = 3, line.lineWidth1 = 2;
    area.shapeFillColor = 14, area.shapeLineColor = 1, area.shapeLineWidth = 1, area.shapeFillStyle = 1;
    dashed.lineColor1 = 4, dashed.lineStyle1 = 1;
    tree.symbType = 1, tree.symb = QStringLiteral("T"), tree.symbSize = 2, tree.symbColor = 2;
    text.textColor = 15;
    s.codeTable[1] = line;
    s.codeTable[2] = area;
    s.codeTable[3] = dashed;
    s.codeTable[4] = tree;
    s.codeTable[5] = text;
    s.codeCount = 5;
}

// About n points on a square site of side sqrt(n) * 4 m: runs of 10 line vertices, areas of
// 6 vertices, dashed lines of 4, lone symbol points, and one text per 100 points.
inline void generate(DrawingState& d, int n) {
    std::mt19937 rng(42);
    const double side = std::sqrt(double(n)) * 4;
    std::uniform_real_distribution<double> pos(0, side), step(-6, 6);
    int made = 0, runs = 0;
    const auto point = [&](int row, int gkod, double x, double y) { appendCodedPoint(d, row, gkod, x, y, ++made); };
    while (made < n) {
        const int kind = runs++ % 4;
        double x = pos(rng), y = pos(rng);
        if (kind == 0) {
            for (int i = 0; i < 10; ++i) point(1, i == 9 ? 9 : 1, x += step(rng), y += step(rng));
        } else if (kind == 1) {
            const double r = 5;
            for (int i = 0; i < 6; ++i)
                point(2, i == 5 ? 8 : 1, x + r * std::cos(i * 1.04), y + r * std::sin(i * 1.04));
        } else if (kind == 2) {
            for (int i = 0; i < 4; ++i) point(3, i == 3 ? 9 : 1, x += step(rng), y += step(rng));
        } else {
            for (int i = 0; i < 5; ++i) point(4, 0, x + step(rng), y + step(rng));
        }
        if (made % 100 < 10) {
            auto t = std::make_unique<txt_type>();
            t->txt = QStringLiteral("Skel %1").arg(made);
            t->pkode = QStringLiteral("1600");
            t->codeTableIdx = 5;
            t->vis = true;
            t->xp = x;
            t->yp = y;
            t->size = 300;
            t->rot = 200; // gon: an upright text
            d.appendText(std::move(t));
        }
    }
    d.viewTable[1] = view_type{0, 0, side, side, 0};
    d.viewIdx = 1;
}

} // namespace kvp::bench
