#pragma once
// The tool window "Lys - LightSource 6": the sixth light's style, attenuation, colours, spot
// cut-off and spot exponent. Every change goes at once into the light it was given and is
// reported by changed().
#include "viewer3d/core/lights.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace kvp::viewer3d {

class TColourBox;

class Tl6f : public QWidget {
    Q_OBJECT

public:
    // light lives as long as the window (the main window's light 6).
    explicit Tl6f(LightState& light, QWidget* parent = nullptr);

signals:
    void changed();

private:
    void setAttenuation(QComboBox* list, float LightState::*field);
    LightState& m_light;
    QSlider* m_brightness = nullptr;
    QLabel* m_brightnessValue = nullptr;
    QSpinBox* m_cutoff = nullptr;
};

} // namespace kvp::viewer3d
