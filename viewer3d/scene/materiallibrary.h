#pragma once
// The scene's texture materials: one state set a picture, named "IMG<n>" in the order they were
// made (n from 0), each with its transparency mode; and cube maps made from a picture, at most
// 49 a run. Objects of one textured code share one material.
#include <QImage>
#include <QSize>
#include <QString>

#include <osg/StateSet>
#include <osg/ref_ptr>

#include <map>

namespace kvp::viewer3d {

// How a texture lets the scene behind it through.
enum class TextureTransparency {
    Opaque,
    Blend,          // the material's alpha
    TopLeftColour,  // every pixel of the picture's top-left colour is clear
    Black,          // every black pixel is clear
};

// The transparency mode of a code-table transparency value t: above 1.01 black is clear,
// about 1 the top-left colour, above 0.01 blending, else opaque.
TextureTransparency transparencyOf(double t);

// The picture as the texture uses it: RGBA with the clear pixels' alpha 0.
QImage textureImage(const QImage& picture, TextureTransparency mode);

class MaterialLibrary {
public:
    static constexpr int maxCubeMaps = 49;

    // A texture material from a picture file, or empty when the picture cannot be read.
    QString addTexture(const QString& file, TextureTransparency mode = TextureTransparency::Opaque);
    QString addTexture(const QImage& picture, TextureTransparency mode = TextureTransparency::Opaque);
    // A reflecting cube map of a picture (each face the picture); null past the limit or when
    // the picture cannot be read.
    osg::ref_ptr<osg::StateSet> addCubeMap(const QString& file);
    osg::ref_ptr<osg::StateSet> addCubeMap(const QImage& picture);

    osg::StateSet* material(const QString& name) const;
    QSize pictureSize(const QString& name) const;
    int count() const { return int(m_materials.size()); }
    int cubeMapCount() const { return m_cubeMaps; }
    // Empties the library; the next texture is "IMG0" again.
    void clear();

private:
    struct Entry {
        osg::ref_ptr<osg::StateSet> state;
        QSize size;
    };
    std::map<QString, Entry> m_materials;
    int m_next = 0;
    int m_cubeMaps = 0;
};

} // namespace kvp::viewer3d
