#pragma once
// "Accepter Punkt": asks whether a point that a picking command found is the one meant.
// Four rows (number, code, the caller's text, the point's group), "&Ja", "&Nej", "&Afbryd".
#include "editor/dialogs/acceptplacement.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kvp {

struct punkttype;

// The settings the dialog reads and writes (the main window's; see acceptP_win).
struct AcceptPointSettings {
    bool autoAccept = false;    // accept every point without asking
    bool groupLock = false;     // shown in the group row
    bool acceptAborted = false; // set by "&Afbryd" (never cleared here)
};

class TacceptPForm : public QDialog {
  public:
    explicit TacceptPForm(QWidget* parent = nullptr);

    // Fills the rows for point link: number and code under their tovr.par labels, hdr + " "
    // + sup, and the group row (empty for group 0).
    void fill(const punkttype& link, const QString& hdr, const QString& sup, bool groupLock);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QPushButton *yesButton, *noButton, *abortButton;
};

// True when point link (at pixel x1, y1 of the map image) is accepted: at once when
// autoAccept is on (no marker, no dialog), else by "&Ja". "&Afbryd" sets acceptAborted; it
// and "&Nej" or a closed window give false. vis is not used.
bool acceptP_win(const punkttype& link, const QString& msg_hdr, const QString& msg_sup, int x1, int y1, int vis,
                 AcceptPointSettings& settings, const AcceptHost& host);

} // namespace kvp
