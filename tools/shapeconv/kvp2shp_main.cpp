// kvp2shp: point catalogue to shape file, "kvp2shp <catalogue> <shape file> <type> <swap> <dbase> <origin> <sign 1> <sign 2>".
#include "tools/shapeconv/shapeconversion.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return kvp::shapeconv::RunKvp2Shp(QCoreApplication::arguments().mid(1));
}
