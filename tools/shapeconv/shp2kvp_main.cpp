// shp2kvp: shape file to point catalogue, "shp2kvp <shape file> <catalogue> <code> <swap> <attributes> <sign 1> <sign 2>".
#include "tools/shapeconv/shapeconversion.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return kvp::shapeconv::RunShp2Kvp(QCoreApplication::arguments().mid(1));
}
