// The main window's small file and help commands: the text editor on the catalogue, the
// project shortcut on the desktop, the about box with its summary of the drawing, the home
// page, the support e-mail and the user guide.
#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/aboutbox.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/helplinks.h"
#include "common/dialogs/shortcut.h"
#include "common/dialogs/smalldialogs.h"
#include "common/dialogs/texteditor/editform.h"
#include "common/dialogs/texteditorhost.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/drawingstate.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/helplinks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kvp {

namespace {

// The drawing in memory as the about box reads it.
class DrawingStateSummary : public DrawingSummary {
  public:
    // Keeps a reference and copies nothing: each question is answered from the drawing as it is at
    // that moment, and the drawing must outlive the summary.
    explicit DrawingStateSummary(const DrawingState& d) : d(d) {}
    QString catalogueFile() const override { return d.drawingFileName; }
    int pointCount() const override { return d.pointCount; }
    int textCount() const override { return d.textCount; }
    int infoLineCount() const override { return d.infoCount; }
    int selectedCount() const override { return d.selCount; }
    QString terrainGridFile() const override {
        if (!d.terrainActive) return QString();
        // Picture slots count from 1, and the loop stops at the lower of the drawing's count and
        // the number of slots, so a count that is too high never reads past the table. The first
        // used slot with the terrain's name gives the file.
        for (int i = 1; i <= d.pictureCount && i <= pictureSlotCount; ++i)
            if (d.pictures[i].Used && d.pictures[i].PictName == QLatin1String("DHM_Pict"))
                return d.pictures[i].FileName;
        return QString();
    }
    int usedPictureCount() const override {
        int n = 0;
        for (int i = 1; i <= d.pictureCount && i <= pictureSlotCount; ++i)
            n += d.pictures[i].Used;
        return n;
    }
    QList<Position> visiblePositions() const override {
        // Points and texts go into one list, points first. Hidden ones are left out, and so are
        // points marked deleted, which still hang in the chain. A text is entered with an
        // undefined height.
        QList<Position> out;
        for (const punkttype* p = d.pointHead; p; p = p->next)
            if (p->vis && p->slettet == 0) out.append({p->xp, p->yp, p->zp, p->selected});
        for (const txt_type* t = d.textHead; t; t = t->next)
            if (t->vis) out.append({t->xp, t->yp, undefReal, t->selected});
        return out;
    }

  private:
    const DrawingState& d;
};

} // namespace

// The caller owns the summary but not the drawing behind it.
std::unique_ptr<DrawingSummary> summaryOf(const DrawingState& d) {
    return std::make_unique<DrawingStateSummary>(d);
}

void TMavMainForm::TekstEditor1Click() {
    DrawingState& d = drawing();
    QString file;
    // Yes edits the current drawing's file, after saving it; no lets the user choose a catalogue,
    // and cancelling that choice ends the command.
    if (accept_2(QStringLiteral("Bemærk: Hvis data rettes, skal filen"), QStringLiteral("genindlæses i Mav"),
                 QStringLiteral("Skal aktuelle data redigeres ?"))) {
        // The file on disk must be the drawing shown: a save that did not happen edits nothing.
        if (!saveDrawing(saveToDrawingFile)) return;
        file = d.drawingFileName;
    } else {
        SuiteFileDialog dialog;
        dialog.title = QStringLiteral("Redigér data");
        dialog.kind = kindCatalogue;
        if (!SelectSuiteFile(file, dialog)) return;
    }
    if (suite().useBuiltinEditor) {
        // The window registers itself on creation; one already registered is kept.
        BuiltinTextEditor current = setBuiltinTextEditor({});
        // Tested before the move below, since a moved-from object can no longer be relied on to
        // tell whether it held an editor.
        const bool registered = static_cast<bool>(current);
        setBuiltinTextEditor(std::move(current));
        if (!registered) EditForm();
    }
    // Runs last, as the built-in editor has to be registered by now when the settings ask for it.
    EditTextFile(file, false);
}

// Returns the full name of the shortcut written, or an empty string after showing the error when
// it could not be saved.
QString TMavMainForm::ProjektGenvej1Click() {
    const SuiteTables& s = suite();
    // cleanPath removes a slash at the end. Without that, the file name taken from the folder
    // further down would be empty.
    const QString folder = QDir::cleanPath(s.settingsFolder);
    TWinShortcut link;
    link.Target = QCoreApplication::applicationFilePath();
    // The program is started with the project folder first and the drawing's file second; the
    // order is part of the command line.
    link.Arguments = {folder, drawing().drawingFileName};
    link.Description = QStringLiteral("Kvp Projekt");
    link.WorkingDirectory = folder;
    // A folder set in shortcutFolder takes the place of the desktop.
    if (shortcutFolder.isEmpty())
        link.setSpecialFolder(QStandardPaths::DesktopLocation);
    else
        link.setShortcutPath(shortcutFolder);
    // The shortcut is named after the last part of the folder: "C:/Sager/Vej12" gives "VEJ12".
    link.setShortcutFileName(QFileInfo(folder).fileName().toUpper());
    if (!link.SaveShortcut()) {
        ShowError(link.ErrorText(), false);
        return QString();
    }
    return link.FullFileName();
}

void TMavMainForm::OmMav1Click() {
    // The box gets a bare pointer, so the summary is declared before it and is destroyed after it.
    const std::unique_ptr<DrawingSummary> summary = summaryOf(drawing());
    TAboutBox box(summary.get(), suite(), this);
    box.exec();
}

void TMavMainForm::KvpHjemmeside1Click() {
    OpenHelpLink(HelpLink::HomePage);
}

void TMavMainForm::MailtilKvpsupport1Click() {
    OpenHelpLink(HelpLink::SupportMail);
}

void TMavMainForm::Brugervejledning1Click() {
    const QString guide = userGuideFile(suite().programFolder);
    // Tested apart from the opening below, so that a missing guide and a guide that cannot be
    // opened get different messages.
    if (!QFileInfo::exists(guide)) {
        ShowError(QStringLiteral("Brugervejledningen findes ikke: ") + guide, false);
        return;
    }
    // fromLocalFile makes a proper file address of the path; a bare path with a drive letter could
    // be read as an address with that letter as its scheme.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        ShowError(QStringLiteral("Brugervejledningen kan ikke åbnes: ") + guide, false);
}

} // namespace kvp
