#pragma once
// "Snap Linie": confirms the line segment a snap found (its two end point numbers) and sets
// the snap-line options: split the line, snap to its middle, interpolate the height, the
// symbol angle (while a text is placed or a point drawn) and a sideways distance. The plain
// form "Acceptér linje" only asks.
#include "editor/dialogs/acceptplacement.h"
#include "editor/procedures/drawingservices.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvp {

class FieldKeys;

class TaccSLFrm : public QDialog {
  public:
    explicit TaccSLFrm(QWidget* parent = nullptr);

    // The segment and the options; angleCase: the command under way places a symbol (the
    // angle controls belong to the dialog). options.angleMode asks for the angle and distance
    // controls, options.questionOnly for the plain form (cleared here when used).
    void fill(const QString& pktnr1, const QString& pktnr2, bool angleCase, SnapLineOptions& options);
    // Whether the angle controls are part of the dialog.
    bool angleShown() const { return m_angleShown; }
    // The options after OK (the angle only when its controls are part of the dialog); false,
    // with "Indtast gyldigt tal" and the focus on the field, when the angle is not a whole
    // number.
    bool store(SnapLineOptions& options);

    QLineEdit *Edit1, *Edit2;                // end point numbers (read-only)
    QCheckBox *splitBox, *midpointBox, *snapZBox; // "Del linie", "Snap midtpunkt", "Snap kote (interpoleret)"
    QCheckBox *angleBox, *orthoBox;          // "Snap vinkel", "Ortogonal afstand"
    QLineEdit *Edit3, *Edit4;                // angle (whole degrees), sideways distance (metres)
    QToolButton* SpeedButton1;               // turns the angle by 90 degrees
    QPushButton *yesButton, *noButton;
    FieldKeys* keys;

  protected:
    void accept() override;

  private:
    SnapLineOptions* m_options = nullptr;
    bool m_angleShown = false;
};

// True on "&Ja" for the segment pktnr1 - pktnr2 snapped at pixel x1, y1 of the map image;
// the options are then stored back. The rotate button changes options.snapLineAngle at once,
// whatever the answer. options.angleMode is cleared however the dialog ends.
bool acceptSnapLin(const QString& pktnr1, const QString& pktnr2, int x1, int y1, bool angleCase,
                   SnapLineOptions& options, const AcceptHost& host);

} // namespace kvp
