#pragma once
// The sky dome: a sphere around the eye, drawn behind everything, coloured by two bands from
// the horizon up and dotted with the night's stars.
#include "viewer3d/core/skydome.h"

#include <osg/Geode>
#include <osg/Group>
#include <osg/ref_ptr>

namespace kvp::viewer3d {

class SkyDomeNode {
public:
    // Hangs the dome under parent (the environment of the view), hidden.
    explicit SkyDomeNode(osg::Group* parent);
    // Builds the dome's colours and stars again from the data.
    void set(const SkyDome& sky);
    void setVisible(bool on);
    bool visible() const;
    unsigned starCount() const { return m_stars; }
    osg::Node* node() const;

private:
    osg::ref_ptr<osg::Group> m_follow;
    osg::ref_ptr<osg::Geode> m_geode;
    unsigned m_stars = 0;
};

} // namespace kvp::viewer3d
