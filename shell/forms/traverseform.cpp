/*
 * Collects the files for a traverse computation and hands them to one of two library routines that
 * take the same arguments. The constructor builds the fields and fills in default names, and the
 * button leads to BeregnClick, which asks and checks before it calls run(). The fix-point
 * catalogues do not travel as arguments: run() writes their names to a list file and passes its
 * path and their count. The kind fixed at construction decides which routine is called.
 */
#include "shell/forms/traverseform.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "modules/kvpprog/exports.h"
#include "shell/formregistry.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kvp::shell {

TpolyFrm::TpolyFrm(int kind, const QString& caption, QWidget* owner)
    : TModuleForm(caption.isEmpty() ? QStringLiteral("Polygonberegning") : caption, owner), m_kind(kind) {
    const SuiteTables& s = suite();
    StartButton->setText(QStringLiteral("&Beregn"));
    // The point catalogue is the library's to append to or not; only the result is asked about.
    disconnect(StartButton, &QPushButton::clicked, this, &TModuleForm::goClick);
    // The base connection has to be gone first, or one click would start both goClick and
    // BeregnClick.
    connect(StartButton, &QPushButton::clicked, this, &TpolyFrm::BeregnClick);
    ListBox1 = addFileList(QStringLiteral("Fikspunktskataloger"), kindFixCatalogue,
                           QStringLiteral("Åbn Fikspunktkatalog(er)"));
    Edit7 = addFileField(QStringLiteral("Observationskatalog"), FieldRole::Input, kindObservation,
                         QStringLiteral("Åbn Observations-katalog"));
    pktEdit = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Output, kindCatalogue,
                           QStringLiteral("Åbn Nyt punktkatalog"), true);
    resEdit = addFileField(QStringLiteral("Resultatfil"), FieldRole::Output, kindResult,
                           QStringLiteral("Åbn Resultat-fil"), true);
    setMainInput(Edit7);
    const QString obs = DefaultInputName(kindObservation, s);
    // With no default observation catalogue the field gets a single space instead of an empty
    // text.
    Edit7->setText(obs.isEmpty() ? QStringLiteral(" ") : obs);
    pktEdit->setText(DefaultFileName(kindCatalogue, s));
    resEdit->setText(DefaultFileName(kindResult, s));
    Change();
}

// The question comes only when the result file exists, appending is not ticked and the settings
// ask for it; a no leaves before the name checks and the run.
void TpolyFrm::BeregnClick() {
    const SuiteTables& s = suite();
    if (resEdit->exists(s) && !resEdit->appendChecked() && AskBeforeOverwriting(s) &&
        !accept_win(QStringLiteral("Overskriv ") + resEdit->text()))
        return;
    if (!requireName(resEdit, QStringLiteral("Der skal angives navn på resultatfil"))) return;
    if (!requireExisting(Edit7, QStringLiteral("Observationskatalog findes ikke"))) return;
    run();
    Change();
}

void TpolyFrm::run() {
    const SuiteTables& s = suite();
    const QStringList catalogues = ListBox1->names();
    // The library reads the list from disk, so a list that could not be written ends the run here.
    if (!WriteFileList(catalogues, s)) return;
    const int32_t fixCount = int32_t(catalogues.size());
    // These objects must live until the call returns, because it gets pointers into them; the
    // lengths follow after all the texts, in the same order.
    const ModuleText folder(s.settingsFolder), files(FileListPath(s)), obs(Edit7->text()), pkt(pktEdit->text()),
        res(resEdit->text());
    (m_kind == 1 ? POLYTRANS : POLYALM)(&fixCount, folder.data(), files.data(), obs.data(), pkt.data(), res.data(),
                                        folder.length(), files.length(), obs.length(), pkt.length(), res.length());
}

void RegisterTraverseForm() {
    RegisterShellForm(QStringLiteral("TpolyFrm"), [](QWidget* owner, const FormPreset& preset) {
        // Only the number 2 selects kind 2; 0, 1 or 3 all give kind 1.
        TpolyFrm form(preset.number == 2 ? 2 : 1, preset.caption, owner);
        form.exec();
    });
}

} // namespace kvp::shell
