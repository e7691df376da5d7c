/*
 * Lets the user pick an observation catalogue and a result file and has PRINTOBS list the one into
 * the other. The constructor proposes the job's own files, checks refuses a missing name or
 * catalogue, and run passes the names on with the append choice built into the result name.
 */
#include "shell/forms/observationlistingform.h"

#include "common/data/filekinds.h"
#include "modules/kvphelp/exports.h"
#include "shell/formregistry.h"

#include <QFileInfo>

namespace kvp::shell {

TprintobsFrm::TprintobsFrm(QWidget* owner) : TModuleForm(QStringLiteral("Print Observationskatalog"), owner) {
    obsfil = addFileField(QStringLiteral("Observations katalog"), FieldRole::Input, kindObservation,
                          QStringLiteral("Åbn Observations-katalog"));
    resfil = addFileField(QStringLiteral("Resultatfil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    const SuiteTables& s = suite();
    const QString observations = DefaultFileName(kindObservation, s);
    // A single blank, not a path, is shown when the job has no observation catalogue yet.
    obsfil->setText(QFileInfo(observations).isFile() ? observations : QStringLiteral(" "));
    resfil->setText(DefaultFileName(kindResult, s));
    Change();
}

bool TprintobsFrm::checks() {
    // The result name is tested first, so only one message appears when both fields are wrong.
    if (!requireName(resfil, QStringLiteral("Der skal angives navn på resultatfil"))) return false;
    return requireExisting(obsfil, QStringLiteral("Observationskatalog findes ikke"));
}

void TprintobsFrm::run() {
    const int32_t unused = 1;
    // The write mode travels inside the file name: "job.res" becomes "job.res/APPEND" or
    // "job.res/OW".
    const ModuleText folder(suite().settingsFolder), observations(obsfil->text()),
        listing(resfil->text() +
                (resfil->appendChecked() ? QStringLiteral("/APPEND") : QStringLiteral("/OW")));
    PRINTOBS(&unused, folder.data(), observations.data(), listing.data(), folder.length(),
             observations.length(), listing.length());
}

void RegisterObservationListingForm() {
    RegisterShellForm(QStringLiteral("TprintobsFrm"), [](QWidget* owner, const FormPreset&) {
        TprintobsFrm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
