// The GML, CityGML and GPX imports and the import through the warehouse converter
// (Special > Import). Each takes the undo copy before it changes the drawing, then zooms to
// all data and redraws.
#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/web/core/gmlreader.h"
#include "editor/web/core/gpxreader.h"
#include "editor/web/core/kmlexport.h"
#include "editor/web/geomediadialog.h"
#include "platform/messages.h"

#include <QFileInfo>

namespace kvp {

namespace {

QString offeredName(const DrawingState& d, const char* extension) {
    return QFileInfo(d.drawingFileName).completeBaseName() + QLatin1String(extension);
}

// The answer to an input, or nullopt (after "Brugerafbrydelse") when it is empty or cancelled.
std::optional<QString> askText(const QString& defaultText, const QString& prompt) {
    const std::optional<QString> answer = dialogServices().InputText(defaultText, prompt);
    if (!answer || answer->trimmed().isEmpty()) {
        dialogServices().ShowError(QStringLiteral("Brugerafbrydelse"));
        return std::nullopt;
    }
    return answer->trimmed();
}

} // namespace

void TMavMainForm::readGmlCommand(bool cityGml) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    SuiteFileDialog dialog;
    dialog.title = cityGml ? QStringLiteral("Åbn CityGML-fil") : QStringLiteral("Åbn GML-fil");
    dialog.offered = offeredName(d, ".gml");
    dialog.kind = kindGisCad;
    QString name;
    if (!SelectSuiteFile(name, dialog)) return;
    const std::optional<QString> themes =
        askText(QStringLiteral("-"), cityGml ? QStringLiteral("Indtast tema") : QStringLiteral("Indtast tema(-liste)"));
    if (!themes) return;

    GmlReadOptions o;
    o.themes = *themes;
    if (cityGml) {
        if (dialogServices().accept_win(QStringLiteral("Opret 3D kodetabel J/N ?"))) {
            SuiteFileDialog table;
            table.title = QStringLiteral("3D kodetabel");
            table.offered = offeredName(d, ".kod");
            table.kind = kindCodeTable;
            table.save = true;
            if (!SelectSuiteFile(o.codeTableFile, table)) return;
        }
    } else {
        o.heights = dialogServices().accept_win(QStringLiteral("3D-koordinater J/N ?"));
    }

    copyUndoData(d, cityGml ? QStringLiteral("Indlæs CityGML") : QStringLiteral("Indlæs GML"));
    const GmlReadResult r = readGML(d, name, o);
    if (!r.ok) ShowError(r.error, false);
    if (!o.codeTableFile.isEmpty()) {
        if (r.codeTableWritten)
            platform::showMessage(QLatin1Char('"') + o.codeTableFile + QStringLiteral("\" gemt !"));
        else
            ShowError(QStringLiteral("Filen ") + o.codeTableFile + QStringLiteral(" kan ikke gemmes !"), false);
    }
    if (r.points > 0) computeExtents(d, false);
    plotpunkter(0);
}

void TMavMainForm::CityGML1Click() {
    readGmlCommand(true);
}

void TMavMainForm::GMLformat1Click() {
    readGmlCommand(false);
}

void TMavMainForm::GPXformat1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn GPX-fil");
    dialog.offered = offeredName(d, ".gpx");
    dialog.kind = kindGisCad;
    QString name;
    if (!SelectSuiteFile(name, dialog)) return;
    copyUndoData(d, QStringLiteral("Indlæs GPX"));
    const GpxReadResult r = readGPX(d, name, kmlProjectionName(suite()));
    if (!r.ok) ShowError(r.error, false);
    if (r.points > 0) computeExtents(d, false);
    plotpunkter(0);
}

void TMavMainForm::GeoMedia1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    TgmwcF dialog(d, this);
    dialog.beforeImport = [&] { copyUndoData(d, QStringLiteral("GeoMedia import")); };
    dialog.exec();
    if (dialog.outcome.points > 0) computeExtents(d, false);
    plotpunkter(0);
}

} // namespace kvp
