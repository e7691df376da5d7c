#pragma once
// "Skalér billede": the active picture scaled by three points (the main window's command) or
// by a factor about its centre or its corner, in both directions or one.
#include "editor/shell/picturecommands.h"

#include <QWidget>

#include <functional>

class QDoubleSpinBox;
class QPushButton;
class QRadioButton;

namespace kvp {

class TscalePictF : public QWidget {
    Q_OBJECT
  public:
    explicit TscalePictF(QWidget* parent = nullptr);

    // The active picture (null: none), the redraw, and the three-point command.
    std::function<Picture_type*()> activePicture;
    std::function<void()> redraw;
    std::function<void()> threePointScaling;

    // "Udfør": Rect scaled by the factor, RectOrig := Rect, redraw.
    void UdfoerClick();
    ScaleAnchor anchor() const;
    ScaleAxes axes() const;

    QPushButton *threePointButton, *executeButton, *closeButton;
    QRadioButton *centreButton, *cornerButton;
    QRadioButton *xyButton, *xButton, *yButton;
    QDoubleSpinBox* factorEdit; // "Skaleringsfaktor"
};

} // namespace kvp
