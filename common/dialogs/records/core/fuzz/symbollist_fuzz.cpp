// Fuzz target of the bitmap symbol list: the bytes become the list file, whose names count
// from the scratch folder. That holds "a.png" (3 x 2) and "b.bmp" (1 x 1), which load, and
// "bad.png" and "bad.tif", which do not (the second one is tried by the TIFF fallback too).
// The list keeps the file's lines, and each name that loads gives one image of the list's size.
#include "common/dialogs/records/core/symbollists.h"
#include "platform/fuzz/qt_fuzz_support.h"
#include "platform/textfile.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace kvp;

namespace {

void makePictures() {
    QImage wide(3, 2, QImage::Format_ARGB32);
    wide.fill(QColor(200, 10, 10));
    (void)wide.save(fuzz::qt_path(fuzz::Scratch::folder() / "a.png"), "PNG");
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    (void)dot.save(fuzz::qt_path(fuzz::Scratch::folder() / "b.bmp"), "BMP");
    (void)fuzz::Scratch::file("bad.png", "\x89PNG\r\n\x1a\n not a picture");
    (void)fuzz::Scratch::file("bad.tif", "II*\0 not a picture either");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::quiet_and_isolated();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "kvprecordcore_fuzz_symbollist";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
        makePictures();
        return true;
    }();
    (void)ready;

    const QString file = fuzz::input_file("bmpsymb.lis", data, size);
    SymbolPictureList list;
    fuzz::expect(LoadImageListFromFile(file, list), "the list file was not read");
    const QStringList lines = platform::splitTextLines(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    fuzz::expect(list.names == lines, "the list does not keep the file's lines");
    qsizetype named = 0;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) ++named;
    fuzz::expect(list.images.size() <= named, "more images than names");
    for (const QImage& image : list.images)
        fuzz::expect(image.size() == list.imageSize && image.format() == QImage::Format_ARGB32,
                     "an image is not of the list's size");
    return 0;
}
