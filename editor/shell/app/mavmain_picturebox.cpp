// Picture rectangle editing: while the picture manager shows the active picture's frame, the
// main window's box lies over that picture; moving the box or pulling one of its handles gives
// the picture its new map rectangle.
#include "editor/dialogs/rectbox2.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/pictureboxedit.h"
#include "editor/shell/app/mavmainform.h"

namespace kvp {

namespace {

// The picture whose frame is shown, or null.
Picture_type* framedPicture() {
    DrawingState& d = drawing();
    const int a = d.activePict;
    if (!d.showPictFrame || a < 1 || a >= int(d.pictures.size())) return nullptr;
    Picture_type& p = d.pictures[std::size_t(a)];
    return p.Used ? &p : nullptr;
}

} // namespace

TRectBox2* TMavMainForm::pictureBox() {
    if (!RectBox2) {
        RectBox2 = new TRectBox2(Image1);
        RectBox2->OnPaint = [this](TRectBox2*, QPainter&, QRect) { RectBox1Paint(); };
        RectBox2->setGeometry(0, 0, 0, 0);
        RectBox2->hide();
    }
    return RectBox2;
}

void TMavMainForm::followPictureBox() {
    const Picture_type* p = framedPicture();
    if (!p) {
        if (RectBox2) {
            RectBox2->setGeometry(0, 0, 0, 0);
            RectBox2->hide();
        }
        return;
    }
    TRectBox2* box = pictureBox();
    box->setGeometry(pictureScreenRect(drawing(), p->Rect));
    box->show();
}

void TMavMainForm::RectBox1Paint() {
    Picture_type* p = framedPicture();
    if (!p || !RectBox2 || machine.RedrawBusy) return;
    DrawingState& d = drawing();
    view_type edited = p->Rect;
    if (!writeBoxToPictureRect(d, RectBox2->geometry(), edited)) return;
    // No undo copy: the undo store keeps the point and text lists, not the picture slots.
    p->Rect = edited;
    d.drawingChanged = true;
    machine.setState(9999, 0); // the picture is drawn anew in its rectangle
}

} // namespace kvp
