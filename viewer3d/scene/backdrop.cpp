#include "viewer3d/scene/backdrop.h"

#include <osg/Depth>
#include <osg/Geometry>
#include <osg/Image>

#include <cstring>

namespace kvp::viewer3d {

BackgroundPicture::BackgroundPicture(osg::Group* parent)
    : m_camera(new osg::Camera), m_texture(new osg::Texture2D) {
    m_camera->setName("BackgroundPicture");
    // Drawn inside the view's own pass, over the whole view, with the view's own clearing.
    m_camera->setRenderOrder(osg::Camera::NESTED_RENDER);
    m_camera->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    m_camera->setProjectionMatrixAsOrtho2D(0, 1, 0, 1);
    m_camera->setViewMatrix(osg::Matrix::identity());
    m_camera->setClearMask(0);
    m_camera->setAllowEventFocus(false);
    auto* quad = osg::createTexturedQuadGeometry({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    auto* geode = new osg::Geode;
    geode->addDrawable(quad);
    osg::StateSet* state = geode->getOrCreateStateSet();
    state->setTextureAttributeAndModes(0, m_texture);
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
    state->setMode(GL_FOG, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
    state->setAttributeAndModes(new osg::Depth(osg::Depth::ALWAYS, 1, 1, false));
    // After the sky dome, before everything else.
    state->setRenderBinDetails(-5, "RenderBin");
    m_texture->setResizeNonPowerOfTwoHint(false);
    m_texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    m_texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    m_texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
    m_texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    m_camera->addChild(geode);
    m_camera->setNodeMask(0);
    parent->addChild(m_camera);
}

bool BackgroundPicture::setPicture(const QImage& picture) {
    if (picture.isNull()) return false;
    // Rows bottom-up, as the texture's coordinates run.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888).mirrored();
    auto* image = new osg::Image;
    image->allocateImage(rgba.width(), rgba.height(), 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(image->data(0, y), rgba.constScanLine(y), std::size_t(rgba.width()) * 4);
    m_texture->setImage(image);
    m_hasPicture = true;
    return true;
}

void BackgroundPicture::setVisible(bool on) {
    m_camera->setNodeMask(on ? ~0u : 0u);
}

bool BackgroundPicture::visible() const {
    return m_camera->getNodeMask() != 0;
}

} // namespace kvp::viewer3d
