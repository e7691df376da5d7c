#pragma once
// "Snap Punkt": confirms the point a snap found and sets the snap-point options: keep its
// number, take its height, and offsets added to it. The offsets start clear and at "0.0"
// every time; they are stored only while "Forskydning" is ticked.
#include "editor/dialogs/acceptplacement.h"
#include "editor/procedures/drawingservices.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp {

class FieldKeys;

class TaccSPfrm : public QDialog {
  public:
    explicit TaccSPfrm(QWidget* parent = nullptr);

    // The found point and the options as they stand (offsets are not shown: they start at
    // "0.0").
    void fill(const QString& pktnr, const QString& pkode, double zp, const SnapPointOptions& options);
    // The options after OK: numbers, height and offset switch; the offsets (first axis,
    // second axis, height) only while "Forskydning" is ticked.
    void store(SnapPointOptions& options) const;

    QLineEdit *Edit1, *Edit2, *Edit6;          // number, code, height (read-only)
    QLineEdit *Edit3, *Edit4, *Edit5;          // offsets: first axis, second axis, height
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QCheckBox *samePktnrBox, *snapZBox;         // "Samme Punktnr", "Snap Kote"
    QGroupBox* offsetGroup;                     // "Forskydning"
    QCheckBox* offsetBox;                       // "Forskydning"
    QPushButton *yesButton, *noButton;
    FieldKeys* keys;

  private:
    void enableOffsets();
};

// True on "&Ja" for the point pktnr / pkode at height zp, found at pixel x1, y1 of the map
// image; the options are then stored back. "&Nej" leaves them as they were.
bool acceptSnapPkt(const QString& pktnr, const QString& pkode, double zp, int x1, int y1, SnapPointOptions& options,
                   const AcceptHost& host);

} // namespace kvp
