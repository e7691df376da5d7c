/*
 * Parses a text PLY file in one forward pass. A single line index runs through the header, the
 * vertex lines and the face lines, so the faces are expected straight after the vertices. Failures
 * come back as a mesh carrying an error text, and the file reader only loads the text and passes
 * it on.
 */
#include "editor/procedures/plyreader.h"

#include "common/data/fieldreaders.h"
#include "common/data/projectfolder.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace kvp {

namespace {

// Starts from a fresh mesh, so vertices read before the failure do not reach the caller.
MeshImport failed(const QString& message) {
    MeshImport m;
    m.error = message;
    return m;
}

// The integer after a header keyword ("element vertex 8" gives 8); 0 when there is none.
int32_t countAfter(const QString& line, const QString& keyword) {
    // Field positions count from 1. In "element vertex 8" the keyword starts at index 0 and has 14
    // characters, which gives 15, the blank before the number.
    int pos = int(line.indexOf(keyword)) + int(keyword.size()) + 1;
    int32_t value = 0;
    int status = 0;
    ReadIntField(line, value, pos, status);
    return status == fieldOk ? std::max(value, 0) : 0;
}

} // namespace

MeshImport readPlyMeshText(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // The newline that ends the last line does not begin another.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (lines.isEmpty() || lines.first().trimmed() != QLatin1String("ply"))
        return failed(QStringLiteral("Filen er ikke i PLY-format."));

    int32_t vertexCount = 0;
    int32_t faceCount = 0;
    bool coloured = false;
    qsizetype line = 1;
    for (; line < lines.size(); ++line) {
        const QString& h = lines[line];
        if (h.contains(QLatin1String("binary")))
            return failed(QStringLiteral("Binært PLY-format er ikke understøttet."));
        if (h.contains(QLatin1String("element vertex")))
            vertexCount = countAfter(h, QStringLiteral("element vertex"));
        else if (h.contains(QLatin1String("element face")))
            faceCount = countAfter(h, QStringLiteral("element face"));
        else if (h.contains(QLatin1String("green")))
            coloured = true;
        else if (h.contains(QLatin1String("end_header"))) {
            // The break skips the loop's own increment, so the index is moved here to the first
            // vertex line.
            ++line;
            break;
        }
    }
    LogWrite(QStringLiteral("Ply %1 %2").arg(vertexCount).arg(faceCount));
    // The text may end with the header, and then there is no line to log.
    if (line < lines.size()) LogWrite(QStringLiteral("Ply %1 %2").arg(line + 1).arg(lines[line]));

    MeshImport m;
    // The header's counts are the file's word; the lines that follow bound what is reserved.
    const qsizetype remaining = lines.size() - line;
    m.vertices.reserve(std::size_t(std::min<qsizetype>(vertexCount, remaining)));
    if (coloured) m.colours.reserve(m.vertices.capacity());
    // Stops at the header's count or at the end of the text, so a short file gives fewer vertices
    // without an error.
    for (int32_t v = 0; v < vertexCount && line < lines.size(); ++v, ++line) {
        const QString& l = lines[line];
        int pos = 1;
        double c[6] = {};
        for (int f = 0; f < (coloured ? 6 : 3); ++f) {
            QString word;
            // The status goes in as the reading mode and comes back as the result, so it must be
            // set anew for each field.
            int status = fieldRawMode;
            ReadTextField(l, word, pos, status);
            bool ok = status == fieldOk;
            if (ok) c[f] = word.toDouble(&ok);
            if (!ok) return failed(QStringLiteral("'%1' er ikke en gyldig talværdi").arg(word));
        }
        m.vertices.push_back({c[0], c[1], c[2]});
        if (coloured) m.colours.push_back({c[3], c[4], c[5]});
    }
    LogWrite(QStringLiteral("Ply 2"));

    m.faces.reserve(std::size_t(std::min<qsizetype>(faceCount, lines.size() - line)));
    for (int32_t f = 0; f < faceCount && line < lines.size(); ++f, ++line) {
        const QString& l = lines[line];
        int pos = 1;
        int status = 0;
        // The corner count, then the corners; a quadrangle keeps its fourth corner, as OBJ
        // faces do, and further corners are left out.
        int32_t count = 0;
        ReadIntField(l, count, pos, status);
        int32_t corners[4] = {-1, -1, -1, -1};
        // A count of 3 reads three corners and a count of 6 only the first four; a count below 3
        // still reads three.
        for (int c = 0; c < std::clamp(count, 3, 4); ++c)
            ReadIntField(l, corners[c], pos, status);
        // A fourth corner of -1 marks a triangle.
        m.faces.push_back({corners[0], corners[1], corners[2], count >= 4 ? corners[3] : -1});
    }
    // Checked against the vertices actually read, not the header's count, so it has to follow both
    // loops.
    m.skippedFaces = dropFacesWithMissingVertices(m.faces, m.vertices.size());
    LogWrite(QStringLiteral("Ply 3"));
    return m;
}

MeshImport readPlyMesh(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return failed(QStringLiteral("Kan ikke åbne ") + fileName);
    return readPlyMeshText(QString::fromUtf8(file.readAll()));
}

} // namespace kvp
