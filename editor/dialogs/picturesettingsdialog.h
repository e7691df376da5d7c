#pragma once
// "Billedeparametre": one picture's display settings with a live preview on the map. Every
// change stores the controls into the picture and redraws; the caller keeps a copy of the
// record to restore on "&Afbryd".
#include "common/data/records.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace kvp {

class TPictSettingsF : public QDialog {
    Q_OBJECT
  public:
    // pic is the picture shown and changed; redraw draws the map again.
    TPictSettingsF(Picture_type& pic, std::function<void()> redraw, QWidget* parent = nullptr);

    // The controls from the picture.
    void fill();
    // "&Vis" and every change: the controls into the picture, then the redraw.
    void preview();
    // The swatch's colour (red in the low byte), as the colour dialog gave it.
    void setTransparentColour(int32_t colour);

    QSlider *TrackBar1, *TrackBar2, *TrackBar3;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton* Shape1; // the transparent colour's swatch
    QPushButton *okButton, *cancelButton, *showButton;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showSwatch();
    Picture_type& m_pic;
    std::function<void()> m_redraw;
    int32_t m_colour = 0xFFFFFF;
    bool m_filling = false;
};

} // namespace kvp
