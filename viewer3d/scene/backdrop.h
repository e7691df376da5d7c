#pragma once
// The background picture: a screen-filling picture drawn behind the scene's objects (in front
// of the sky dome), hidden until asked for.
#include <QImage>

#include <osg/Camera>
#include <osg/Geode>
#include <osg/Group>
#include <osg/Texture2D>
#include <osg/ref_ptr>

namespace kvp::viewer3d {

class BackgroundPicture {
public:
    explicit BackgroundPicture(osg::Group* parent);
    // Takes a picture; a null picture leaves the previous one (false).
    bool setPicture(const QImage& picture);
    void setVisible(bool on);
    bool visible() const;
    bool hasPicture() const { return m_hasPicture; }

private:
    osg::ref_ptr<osg::Camera> m_camera;
    osg::ref_ptr<osg::Texture2D> m_texture;
    bool m_hasPicture = false;
};

} // namespace kvp::viewer3d
