#pragma once
// "Transformation": the table of common points of the common-point transformation, its
// computation and its application to the selection (point mode) or to the active
// background picture (picture mode). Not modal; the main window's pick (state 12/11) writes
// into the table through pointPicked.
#include "editor/calc/core/commonpointtransform.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace kvp {

struct DrawingState;
class TransformTableModel;

struct TransformWindowHost {
    std::function<void()> startPick;  // the point pick for the current row and side (12/11)
    std::function<void()> redraw;     // the full redraw
    std::function<void()> endCommand; // command state 9999
    std::function<void(double xp, double yp)> centreOn;
    // Marks a stored position on the map with its number (local blue, system red).
    std::function<void(double xp, double yp, const QString& number, bool system)> mark;
    std::function<void()> hideMarker;
};

class TtransFrm : public QWidget {
  public:
    TtransFrm(DrawingState& d, TransformWindowHost host, QWidget* parent = nullptr);
    ~TtransFrm() override;

    // Opens in point or picture mode (caption, "3D" enabled or not).
    void showMode(bool pictureMode);
    bool pictureMode() const { return m_pictureMode; }
    CommonPointTransform& table() { return m_table; }
    int currentRow() const { return m_row; }
    int currentSide() const { return m_side; } // colLocalNumber or colSystemNumber
    void setCurrent(int row, int column);

    // The pick of the main window for the current row and side.
    void pointPicked(const punkttype* point, double xp, double yp, double zp);

    void Button3Click();  // "&Beregn"
    void Button1Click();  // "&OK"
    void Button5Click();  // "&Slet alle"
    void HentbtnClick();  // "&Hent"
    void Button4Click();  // "Benyt &ikke"
    void Slet1Click();    // "&Slet"
    void P3UdpegClick();  // "&Udpeg"
    void Vis1Click();     // "&Vis"
    void Panorrtil1Click();
    void PngSpeedButton1Click(); // load pairs
    void PngSpeedButton2Click(); // save pairs
    void refreshTable();

    QGroupBox* GroupBox1;
    QTableView* StringGrid1;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QLabel *Label1, *Label2, *Label3;
    QCheckBox *MfakCheckBox, *D3CheckBox, *AffinCheckBox;
    QPushButton *Button3, *Button5, *Hentbtn, *Button4, *Button6, *Button7, *Button1, *Button2;
    QToolButton *PngSpeedButton1, *PngSpeedButton2;
    QMenu* PopupMenu1;

  private:
    DrawingState& m_d;
    TransformWindowHost m_host;
    CommonPointTransform m_table;
    TransformTableModel* m_model;
    bool m_pictureMode = false;
    int m_row = 1, m_side = colLocalNumber;
};

} // namespace kvp
