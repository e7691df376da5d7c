#pragma once
// The zoom window "Zoom ": a second view of the scene through a camera of its own that follows
// the main camera's eye and target but keeps its own focal length, which the track bar at its
// left edge sets (10 to 2000). Stays on top of the main window.
#include <QWidget>

#include <osg/Vec3>

class QSlider;

namespace kvp::viewer3d {

class Scene;
class SceneView;

// The field of view (degrees) of a focal length: 45 degrees at 100, narrower for longer ones.
double FieldOfViewOf(double focalLength);

class TzoomWinF : public QWidget {
    Q_OBJECT

public:
    explicit TzoomWinF(Scene& scene, QWidget* parent = nullptr);

    // The camera follows eye and target; its focal length stays.
    void followCamera(const osg::Vec3& eye, const osg::Vec3& target);
    void setFocalLength(double focalLength);
    double focalLength() const { return m_focalLength; }
    QSlider* trackBar() const { return m_bar; }
    SceneView* view() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SceneView* m_view;
    QSlider* m_bar;
    double m_focalLength = 800;
};

} // namespace kvp::viewer3d
