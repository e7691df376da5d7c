#pragma once
// Lines that relate a picked area's outline to a background picture: the AREA lines of an
// HTML page with a client-side image map, and the MESH lines of a texture code list for the
// 3D viewer. The shell collects them while the user picks areas and saves them when the user
// finishes.
//
// Pixels: a vertex (xp, yp) lies at column round(W (xmax - xp) / (xmax - xmin)) and row
// round(H (ymax - yp) / (ymax - ymin)) of the picture (W x H pixels, Rect in internal axes;
// halves to even); texture coordinates u = (xmax - xp) / (xmax - xmin) and
// v = 1 - (ymax - yp) / (ymax - ymin).
#include "editor/procedures/drawingstate.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace kvp {

// The page's first eleven lines for a picture file (its name without folder is the image,
// the name without extension the map's name).
QStringList imageMapHead(const QString& pictureFile);
// "</MAP>", "<!-- CSIM slutter -->", "</BODY>", "</HTML>".
QStringList imageMapTail();

// The vertices (xp, yp) of the area that starts at first: first and its successors up to and
// including the first point with geometry digit 8 (deleted points left out). Empty when the
// object ends (digit 0 or 9) or the list ends before such a point: it is no area.
QList<QPointF> areaVertices(const punkttype* first);

// The AREA line of an area's vertices (the last, closing, pixel pair written twice); empty
// when the picture has no bitmap or no extent.
QString imageMapAreaLine(const Picture_type& pic, const QList<QPointF>& vertices, const QString& link,
                         const QString& helpText);
// The MESH line: the code right-aligned in 8 characters (a longer code whole), the texture
// name, four "0.00" and each vertex's u and v with two decimals; empty for a picture without
// extent.
QString textureMeshLine(const Picture_type& pic, const QList<QPointF>& vertices, const QString& code,
                        const QString& textureName);

// Asks "Indtast web-adresse :" and "Indtast hjælpe-tekst :" and appends the area's AREA line
// to lines. False (nothing added, nothing asked for a non-area) when the object is no area or
// either question is cancelled.
bool addImageMapArea(const Picture_type& pic, const punkttype* first, QStringList& lines);
// Asks "Indtast kode :" and appends the MESH line. The blanks of textureName become "#" (and
// stay so for the following areas). False when nothing was added.
bool addTextureMeshLine(const Picture_type& pic, const punkttype* first, QString& textureName,
                        QStringList& lines);

// Appends imageMapTail to lines, writes them to file and shows "ImageMap skrevet til: <file>";
// a file that cannot be written is reported instead, and gives false.
bool finishImageMap(QStringList& lines, const QString& fileName);
// Writes the texture lines and shows "Data skrevet til: <file>"; false (reported) when the
// file cannot be written.
bool saveTextureList(const QStringList& lines, const QString& fileName);

} // namespace kvp
