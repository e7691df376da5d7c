// Fuzz target of the terrain grid's ASCII reader: the bytes become a grid file that is loaded
// whole and by a box, and queried. Built with libFuzzer under Clang (-DKVP_FUZZ_LIBFUZZER=ON);
// otherwise a driver that runs the files named on its command line.
#include "common/geometry/geometry_state.h"
#include "common/geometry/terrain_grid.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const QString file =
        QDir::tempPath() + QStringLiteral("/kvpgeometry-fuzz-%1.asc").arg(static_cast<qint64>(::getpid()));
    kvp::geometryState().logWrite = [](const std::string&) {};
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    kvp::TGrd g;
    if (g.Loadfromfile(file) == kvp::GridStatus::Ok) {
        for (double f : {0.0, 0.5, 1.5, 7.25})
            (void)g.getTerrainZ(g.OriginY + f * g.cellsize, g.originX + f * g.cellsize);
        kvp::TGrd b;
        b.outXMin = g.OriginY;
        b.outXMax = g.OriginY + 3 * static_cast<double>(g.cellsize);
        b.outYMin = -(g.originX + 3 * static_cast<double>(g.cellsize));
        b.outYMax = -g.originX;
        (void)b.LoadfromfileBox(file);
    }
    QFile::remove(file);
    return 0;
}

#ifndef KVP_FUZZ_LIBFUZZER
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        QFile in(QString::fromLocal8Bit(argv[i]));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray bytes = in.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
    }
    return 0;
}
#endif
