#pragma once
// Picture files of the suite (symbols, logos, thumbnails, map pictures) and the SVG icon
// collection that the renderer draws SVG symbols from.
//
// Pictures decode through Qt's image readers (BMP, PNG, JPEG, GIF, and TIFF when Qt has the
// plugin); TIFF goes through GDAL first (8-bit grey, palette, RGB and RGBA, exactly). Files are
// found without regard to the case of their names.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QSvgRenderer;

namespace kvp {

// Loads a picture file into a new 32-bit bitmap with alpha (QImage::Format_ARGB32; pictures
// without transparency become fully opaque). A missing file gives false without a message; a
// file that does not decode shows "Fejl i fil:" + LF CR + the name and gives false. bitmap is
// only changed on success.
bool LoadBitmapFile(const QString& name, QImage& bitmap);
// The same decoding without a message: the picture as Format_ARGB32, or a null image for a
// missing file or one that does not decode.
QImage DecodePictureFile(const QString& name);

// Decodes picture bytes (any format Qt reads) into Format_ARGB32; a null image when they do
// not decode.
QImage DecodePictureBytes(const QByteArray& bytes);

// The SVG icons, indexed from 0 in the order of the list file's lines. An icon whose file is
// missing or not SVG keeps its place (so later indices still follow the lines) and renders as
// a null image.
class SvgIconCollection {
  public:
    SvgIconCollection();
    ~SvgIconCollection();
    SvgIconCollection(const SvgIconCollection&) = delete;
    SvgIconCollection& operator=(const SvgIconCollection&) = delete;

    QStringList svgIconFiles; // the lines of the list file last loaded

    void clearIcons();
    // Appends the icon of one SVG file; false when it does not load (a place is kept).
    bool appendFromFile(const QString& file);
    // Appends an icon from SVG bytes; false when they are not SVG (a place is kept).
    bool appendFromData(const QByteArray& svg, const QString& name = QString());

    int count() const { return int(m_icons.size()); }
    bool isValid(int index) const;
    QString fileOf(int index) const;
    // The icon drawn into a transparent picture of size pixels, its aspect kept and centred;
    // null for an index out of range or an icon that did not load.
    QImage render(int index, const QSize& size) const;

  private:
    struct Icon {
        QString file;
        std::shared_ptr<QSvgRenderer> renderer; // null when the file did not load
    };
    QList<Icon> m_icons;
};

// The suite's SVG icon collection.
SvgIconCollection& svgIcons();

// Replaces the icons of the collection by those of the files named in the list file, one a
// line (log "Clear ", "ClearIcons ", "LoadFromFiles "). Gives false when the list cannot be
// read or an icon does not load (the others are loaded); the caller reports it.
bool LoadSvgIcons(const QString& listName, SvgIconCollection& icons = svgIcons());

} // namespace kvp
