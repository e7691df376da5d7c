/*
 * Turns pictures into OpenSceneGraph state sets. A texture's pixels pass through textureImage,
 * which clears the chosen colour, and toOsgImage, which copies them for OSG; the finished state
 * set is stored under a generated name that material and pictureSize look up. Cube maps take only
 * the copying step and are handed to the caller, with just their number kept here. Both counters
 * start again in clear.
 */
#include "viewer3d/scene/materiallibrary.h"

#include <osg/BlendFunc>
#include <osg/Image>
#include <osg/TexEnv>
#include <osg/TexGen>
#include <osg/Texture2D>
#include <osg/TextureCubeMap>

#include <cstring>

namespace kvp::viewer3d {

namespace {

osg::ref_ptr<osg::Image> toOsgImage(const QImage& rgba) {
    // The scene's texture rows run bottom-up.
    const QImage flipped = rgba.convertToFormat(QImage::Format_RGBA8888).mirrored(false, true);
    osg::ref_ptr<osg::Image> image = new osg::Image;
    // Rows are packed without padding, width * 4 bytes each, while Qt finds its own through
    // constScanLine; hence the copy row by row.
    image->allocateImage(flipped.width(), flipped.height(), 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int y = 0; y < flipped.height(); ++y)
        std::memcpy(image->data(0, y), flipped.constScanLine(y), std::size_t(flipped.width()) * 4);
    return image;
}

void setBlending(osg::StateSet* state) {
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    // The transparent bin is drawn after the opaque one and sorted back to front, which blending
    // needs to show what lies behind.
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
}

} // namespace

TextureTransparency transparencyOf(double t) {
    // The limits themselves fall to the lower case: 1.01 gives TopLeftColour, 0.99 gives Blend and
    // 0.01 gives Opaque.
    if (t > 1.01) return TextureTransparency::Black;
    if (t > 0.99) return TextureTransparency::TopLeftColour;
    if (t > 0.01) return TextureTransparency::Blend;
    return TextureTransparency::Opaque;
}

QImage textureImage(const QImage& picture, TextureTransparency mode) {
    QImage image = picture.convertToFormat(QImage::Format_RGBA8888);
    // A null picture must leave here, since the top-left pixel is read next. Opaque and Blend keep
    // the picture's own alpha.
    if (image.isNull() || (mode != TextureTransparency::TopLeftColour && mode != TextureTransparency::Black))
        return image;
    // The clear colour without its alpha: what a clear pixel becomes.
    const QRgb clear = mode == TextureTransparency::Black ? 0u : (image.pixel(0, 0) & 0xffffffu);
    // Colours are compared without alpha and must match exactly: with black as the clear colour,
    // (0, 0, 0) becomes clear but (1, 0, 0) stays.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffffu) == clear) image.setPixel(x, y, clear);
    return image;
}

QString MaterialLibrary::addTexture(const QString& file, TextureTransparency mode) {
    return addTexture(QImage(file), mode);
}

QString MaterialLibrary::addTexture(const QImage& picture, TextureTransparency mode) {
    // Leaving before m_next moves means an unreadable picture uses up no number.
    if (picture.isNull()) return {};
    auto* texture = new osg::Texture2D(toOsgImage(textureImage(picture, mode)));
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::REPEAT);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::REPEAT);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR_MIPMAP_LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
    state->setTextureAttributeAndModes(0, texture);
    if (mode == TextureTransparency::Opaque) {
        // The picture as it is, not tinted by the material.
        state->setTextureAttribute(0, new osg::TexEnv(osg::TexEnv::MODULATE));
    } else {
        // With REPLACE the texture's alpha alone decides, so cleared pixels vanish whatever the
        // material. Blend keeps the default modulation, which multiplies in the material's alpha.
        if (mode != TextureTransparency::Blend) state->setTextureAttribute(0, new osg::TexEnv(osg::TexEnv::REPLACE));
        setBlending(state.get());
    }
    const QString name = QStringLiteral("IMG%1").arg(m_next++);
    m_materials[name] = {state, picture.size()};
    return name;
}

osg::ref_ptr<osg::StateSet> MaterialLibrary::addCubeMap(const QString& file) {
    return addCubeMap(QImage(file));
}

osg::ref_ptr<osg::StateSet> MaterialLibrary::addCubeMap(const QImage& picture) {
    // The count rises only for a map really made: the 49th call with a readable picture still
    // succeeds, the 50th returns null. Releasing a map does not lower it; only clear does.
    if (picture.isNull() || m_cubeMaps >= maxCubeMaps) return {};
    ++m_cubeMaps;
    auto* cube = new osg::TextureCubeMap;
    const osg::ref_ptr<osg::Image> face = toOsgImage(picture);
    // All six faces share one image, so the pixels are held once in memory.
    for (auto f : {osg::TextureCubeMap::POSITIVE_X, osg::TextureCubeMap::NEGATIVE_X, osg::TextureCubeMap::POSITIVE_Y,
                   osg::TextureCubeMap::NEGATIVE_Y, osg::TextureCubeMap::POSITIVE_Z, osg::TextureCubeMap::NEGATIVE_Z})
        cube->setImage(f, face.get());
    cube->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    cube->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    cube->setWrap(osg::Texture::WRAP_R, osg::Texture::CLAMP_TO_EDGE);
    cube->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
    cube->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    auto* texGen = new osg::TexGen;
    // Texture coordinates come from the reflected view direction, so the geometry needs normals
    // but no coordinates of its own.
    texGen->setMode(osg::TexGen::REFLECTION_MAP);
    osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
    state->setTextureAttributeAndModes(0, cube);
    state->setTextureAttributeAndModes(0, texGen);
    return state;
}

// The library keeps its own reference; a caller that needs the state set beyond clear must hold
// one too. An unknown name gives null.
osg::StateSet* MaterialLibrary::material(const QString& name) const {
    const auto it = m_materials.find(name);
    return it == m_materials.end() ? nullptr : it->second.state.get();
}

QSize MaterialLibrary::pictureSize(const QString& name) const {
    const auto it = m_materials.find(name);
    return it == m_materials.end() ? QSize() : it->second.size;
}

// State sets still referenced by scene nodes live on, but names given out earlier must be dropped:
// "IMG0" will next mean another picture.
void MaterialLibrary::clear() {
    m_materials.clear();
    m_next = 0;
    m_cubeMaps = 0;
}

} // namespace kvp::viewer3d
