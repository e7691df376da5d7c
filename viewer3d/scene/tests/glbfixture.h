/*
 * Assembles a GLB in memory: corners and indices form the binary chunk, their extent goes into the
 * JSON, and a header and two length-prefixed chunks wrap both. The JSON states sizes and offsets
 * as fixed text, so a change to the binary layout must be made there too.
 */
#pragma once
// A binary glTF file written by hand for the model tests: one triangle with a red material.
#include <QByteArray>

#include <algorithm>
#include <array>

namespace kvp::viewer3d {

inline void AppendGlb32(QByteArray& b, quint32 v) {
    // Copies the bytes as they lie in memory, which is GLB's little-endian order on a
    // little-endian machine.
    b.append(reinterpret_cast<const char*>(&v), 4);
}

// A GLB of one red triangle, its corners v (x, y, z three times); indices cut short when broken.
inline QByteArray TriangleGlb(bool broken = false, const std::array<float, 9>& v = {0, 0, 0, 2, 0, 0, 0, 3, 1}) {
    QByteArray bin;
    bin.append(reinterpret_cast<const char*>(v.data()), sizeof(float) * v.size());
    // The fourth index is padding: 36 bytes of corners plus 8 make the 44 declared below, a
    // multiple of four, while the index view covers only 6.
    const quint16 idx[] = {0, 1, 2, 0};
    bin.append(reinterpret_cast<const char*>(idx), sizeof idx);
    QByteArray lo = "[", hi = "[";
    for (int axis = 0; axis < 3; ++axis) {
        // The default corners give a minimum of [0,0,0] and a maximum of [2,3,1].
        const float a = std::min({v[axis], v[3 + axis], v[6 + axis]}), b = std::max({v[axis], v[3 + axis], v[6 + axis]});
        lo += QByteArray::number(a) + (axis < 2 ? "," : "]");
        hi += QByteArray::number(b) + (axis < 2 ? "," : "]");
    }
    QByteArray json = QByteArrayLiteral(
        R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],)"
        R"("materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],)"
        R"("buffers":[{"byteLength":44}],)"
        R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6}],)"
        R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":)") +
        lo + ",\"max\":" + hi + "},";
    // Thirty 16-bit indices would need 60 bytes from a view of 6.
    json += broken ? QByteArrayLiteral(R"({"bufferView":1,"componentType":5123,"count":30,"type":"SCALAR"}]})")
                   : QByteArrayLiteral(R"({"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"}]})");
    while (json.size() % 4) json.append(' ');
    QByteArray glb("glTF", 4);
    AppendGlb32(glb, 2);
    AppendGlb32(glb, quint32(12 + 8 + json.size() + 8 + bin.size()));
    AppendGlb32(glb, quint32(json.size()));
    glb.append("JSON", 4);
    glb += json;
    AppendGlb32(glb, quint32(bin.size()));
    // The explicit length keeps the tag's closing zero byte.
    glb.append("BIN\0", 4);
    glb += bin;
    return glb;
}

} // namespace kvp::viewer3d
