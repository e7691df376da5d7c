#pragma once
// "Konstruktions-punkter": new geometry from two lines of the drawing (intersection with
// parallel distances, extension to the intersection, the angle between the lines, the corner
// arc and chamfer, forward intersection). Created once, shown modeless by the menu command
// that chose the function (setFunction); the map picks of the main window come back through
// pointPicked and linePicked.
#include "editor/calc/core/constructionstate.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvp {

class ConstructionHost;
class FieldKeys;
struct DrawingState;

class TKonsPktForm : public QDialog {
  public:
    explicit TKonsPktForm(ConstructionHost& host, QWidget* parent = nullptr,
                          ConstructionState& state = constructionState());
    ~TKonsPktForm() override;

    // The set-up of the menu command: konsFunction, caption, the controls shown, "&Gem" and
    // "&Beregn" enabled or not. Controls it does not name keep their state.
    void setFunction(ConstructionKind kind);

    // Picks of the main window. State 12/1: the position (internal axes) for the field
    // click step, snapped to `snapped` when that is not null. State 13/1 and 13/2: the segment
    // from `start` to `end` becomes line 1 (subState 1) or line 2 (subState 2).
    void pointPicked(double x, double y, double z, const punkttype* snapped);
    void linePicked(int subState, const punkttype* start, const punkttype* end);

    // Shows a position in the fields of point 1..4 or of the new point (5).
    void UpdateXYZ(int index, double x, double y, double z);
    // A number field changed: looks the number up and takes the point (or turns red).
    void P1PnrEditChange(QLineEdit* sender);

    void L1UdpegClick();
    void L2UdpegClick();
    void pickPoint(int index); // SpeedButton1Click .. SpeedButton4Click, P1UdpegClick .. P4UdpegClick
    void Button1Click();       // "&Gem"
    void Button2Click();       // "&Luk"
    void Button3Click();       // "&Beregn"

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
    QLineEdit *P1PnrEdit, *P2PnrEdit, *P3PnrEdit, *P4PnrEdit;
    QLineEdit *P1XEdit, *P1YEdit, *P1ZEdit, *P2XEdit, *P2YEdit, *P2ZEdit;
    QLineEdit *P3XEdit, *P3YEdit, *P3ZEdit, *P4XEdit, *P4YEdit, *P4ZEdit;
    QToolButton *PngSpeedButton1, *PngSpeedButton4;                                     // "Udpeg linje"
    QToolButton *PngSpeedButton2, *PngSpeedButton3, *PngSpeedButton5, *PngSpeedButton6; // "Udpeg punkt"
    QLabel *Label5, *Label6;
    QLineEdit *paralEdit1, *paralEdit2;
    QLineEdit *PnPnrEdit, *PnKodEdit, *PnXEdit, *PnYEdit, *PnZEdit;
    QLabel *Label7, *Label8;
    QLineEdit *VinkelEdit1, *Edit8;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton *Button1, *Button2, *Button3;
    FieldKeys* keys;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Fields {
        QLineEdit *nr = nullptr, *x = nullptr, *y = nullptr, *z = nullptr;
    };
    // The number field's text set without its change signal, then looked up once.
    void setNumberText(int index, const QString& text);
    // Validation of the four points as konsPoints hold them; false after the message.
    bool validLines();
    // The result-log listing of the four points, named by their number fields.
    void listLines(const std::array<const char*, 4>& labels, bool heights, bool parallels);
    void proposeNumber();
    void markResult(double x, double y);
    // The parts of "&Gem"; false when a message or a cancelled prompt stopped it.
    bool storeNewPoint();
    bool gemExtend();
    bool gemCorner();
    // A parallel distance or angle field; 0 when it is not a number.
    static double numberOrZero(const QLineEdit* field);

    ConstructionHost& m_host;
    ConstructionState& m_state;
    std::array<Fields, 6> m_fields{}; // 1..4 the points, 5 the new point
};

} // namespace kvp
