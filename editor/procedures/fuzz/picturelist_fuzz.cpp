// Fuzz target of the editor's picture list, tile index and raster header readers: the bytes
// become a picture list, a tile index that is searched, the photo list, and an ASCII grid
// whose header is read. The list's pictures must exist to be read further: "@/" in the bytes
// stands for the scratch folder, which holds "a.png", "b.tif" and "world.jpg" (the last one
// comes with its own position).
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/picturelist.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

using namespace kvp;

namespace {

// Opens a picture into the next free slot without decoding it, as the picture loader would.
class SlotPictures : public PictureServices {
  public:
    int openPicture(DrawingState& d, const QString& fileName) override {
        const int32_t slot = allocatePictureSlot(d);
        if (slot == 0) return 3;
        Picture_type& p = d.pictures[std::size_t(slot)];
        p = Picture_type{};
        p.FileName = fileName;
        p.Used = true;
        if (fileName.contains(QLatin1String("world"))) {
            p.located = true;
            p.Rect = view_type{1, 2, 3, 4, 0};
        }
        d.curPicture = slot;
        return 0;
    }
    void getDTMFile(DrawingState&, const QString&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::quiet_and_isolated();
        for (const char* name : {"a.png", "b.tif", "world.jpg"})
            (void)fuzz::Scratch::file(name, "");
        static SlotPictures pictures;
        DrawingServices services;
        services.pictures = &pictures;
        (void)setDrawingServices(services);
        return true;
    }();
    (void)ready;

    std::string bytes(fuzz::bytes_of(data, size));
    const std::string folder = fuzz::Scratch::folder().string() + "/";
    for (std::size_t at = bytes.find("@/"); at != std::string::npos; at = bytes.find("@/", at + folder.size()))
        bytes.replace(at, 2, folder);
    const QString list = fuzz::qt_path(fuzz::Scratch::file("fuzz.lis", bytes));
    auto d = std::make_unique<DrawingState>();
    getPictlist(*d, list);
    for (int32_t i = 1; i <= d->pictureCount && i <= pictureSlotCount; ++i)
        if (d->pictures[std::size_t(i)].Used) (void)pictureListLine(d->pictures[std::size_t(i)]);
    freePictures(*d, false);
    (void)loadListFile(*d, list);

    QString tile;
    for (const double u : {-1.0, 0.5, 1000.0})
        (void)findTileAtPosition(list, u, u * 2, tile);

    const QString grid = fuzz::input_file("fuzz.asc", data, size);
    const RasterHeader header = readRasterHeader(grid);
    (void)tileName(header.x, header.y, header.cellSize);
    return 0;
}
