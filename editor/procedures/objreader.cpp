#include "editor/procedures/objreader.h"

#include "common/data/projectfolder.h"

#include <QFile>

#include <tiny_obj_loader.h>

#include <sstream>
#include <string>

namespace kvp {

namespace {

// Keywords are read without regard to case: "V" and "F" lines are positions and faces too.
std::string withLowerCaseKeywords(const QByteArray& bytes) {
    std::string text(bytes.constData(), std::size_t(bytes.size()));
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c == '\n') {
            lineStart = true;
        } else if (lineStart && c != ' ' && c != '\t') {
            const char next = i + 1 < text.size() ? text[i + 1] : '\n';
            if ((c == 'V' || c == 'F') && (next == ' ' || next == '\t')) c = char(c - 'A' + 'a');
            lineStart = false;
        }
    }
    return text;
}

} // namespace

MeshImport readObjMeshBytes(const QByteArray& bytes) {
    std::istringstream in(withLowerCaseKeywords(bytes));
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn;
    std::string err;
    // Materials are not read (no reader), and faces stay as written: quads are kept.
    MeshImport m;
    if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &in, nullptr, false, false)) {
        m.error = QStringLiteral("Filen kan ikke læses som OBJ: ") + QString::fromStdString(err).trimmed();
        return m;
    }
    m.vertices.reserve(attrib.vertices.size() / 3);
    for (std::size_t v = 0; v + 2 < attrib.vertices.size(); v += 3)
        m.vertices.push_back({attrib.vertices[v], attrib.vertices[v + 1], attrib.vertices[v + 2]});
    // The shapes split the faces at "o", "g" and "usemtl" lines, in file order.
    for (const tinyobj::shape_t& shape : shapes) {
        // The loader counts a face's corners in a byte: past 255 the counts no longer match
        // the indices, and no face of the shape can be placed.
        std::size_t total = 0;
        for (const unsigned char corners : shape.mesh.num_face_vertices)
            total += corners;
        if (total != shape.mesh.indices.size()) {
            MeshImport refused;
            refused.error = QStringLiteral("Filen har en flade med mere end 255 hjørner.");
            return refused;
        }
        std::size_t first = 0;
        for (const unsigned char corners : shape.mesh.num_face_vertices) {
            const auto corner = [&](std::size_t c) { return shape.mesh.indices[first + c].vertex_index; };
            if (corners >= 3) m.faces.push_back({corner(0), corner(1), corner(2), corners >= 4 ? corner(3) : -1});
            first += corners;
        }
    }
    LogWrite(QStringLiteral("Obj %1 %2").arg(m.vertices.size()).arg(m.faces.size()));
    m.skippedFaces = dropFacesWithMissingVertices(m.faces, m.vertices.size());
    return m;
}

MeshImport readObjMesh(const QString& fileName) {
    LogWrite(QStringLiteral("Obj import ") + fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        MeshImport m;
        m.error = QStringLiteral("Kan ikke åbne ") + fileName;
        return m;
    }
    return readObjMeshBytes(file.readAll());
}

} // namespace kvp
