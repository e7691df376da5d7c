// Photos: the import window "Foto Import" (photos read in as points) and the persistent viewer
// "Foto", which also shows the photo of a point's record.
#include "editor/dialogs/photoimportdialog.h"
#include "editor/dialogs/photoviewwindow.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/movecommand.h"

#include <QMenu>

namespace kvp {

void TMavMainForm::buildPhotoEntries(QMenu* file) {
    file->addAction(QStringLiteral("&Foto"), this, &TMavMainForm::Foto1Click);
    // The point record's photo button shows the photo in the viewer.
    recordDialogHooks().showPhoto = [this](const QString& photo, const QString& caption, bool quarterTurn) {
        TImage32ViewF* viewer = photoViewer();
        if (!viewer->showPhoto(photo, quarterTurn)) return;
        viewer->setWindowTitle(caption);
        viewer->show();
    };
}

TImage32ViewF* TMavMainForm::photoViewer() {
    if (!Image32ViewF) Image32ViewF = new TImage32ViewF(this);
    return Image32ViewF;
}

void TMavMainForm::ilknytfoto1Click() {
    moveCommand->start(MoveKind::LinkPhoto);
}

void TMavMainForm::Foto1Click() {
    TFotoImportF dialog(photoViewer(), this);
    dialog.showMarker = [this](double x, double y, const QString& hint) {
        const QPoint s = worldToScreen(drawing(), x, y);
        showKShape(1, hint, s.x(), s.y());
    };
    dialog.hideMarker = [this] { hideKShapes(); };
    fotoImport = &dialog;
    dialog.exec();
    fotoImport = nullptr;
}

} // namespace kvp
