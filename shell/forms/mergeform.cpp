/*
 * Passes two catalogue names, an output name and a listing name to SAMMENLAEG. The constructor
 * presets catalogue A and the listing from the suite's defaults and B with a dash. When a run is
 * started, checks demands an output name and an existing A and may rewrite B, so run has to read
 * the fields after it.
 */
#include "shell/forms/mergeform.h"

#include "common/data/filekinds.h"
#include "modules/kvphelp/exports.h"
#include "shell/formregistry.h"

namespace kvp::shell {

TsammenForm::TsammenForm(QWidget* owner) : TModuleForm(QStringLiteral("Sammenlæg 2 kataloger"), owner) {
    pkta = addFileField(QStringLiteral("Punktkatalog A"), FieldRole::Input, kindCatalogue,
                        QStringLiteral("Åbn Punktkatalog A"));
    pktb = addFileField(QStringLiteral("Punktkatalog B"), FieldRole::Input, kindCatalogue,
                        QStringLiteral("Åbn Punktkatalog B"));
    kvpfil = addFileField(QStringLiteral("Nyt Punktkatalog"), FieldRole::Output, kindCatalogue,
                          QStringLiteral("Åbn Nyt Punktkatalog"));
    resfil = addFileField(QStringLiteral("Resultat-fil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    setMainInput(pkta);
    const SuiteTables& s = suite();
    pkta->setText(DefaultFileName(kindCatalogue, s));
    pktb->setText(QStringLiteral("-"));
    resfil->setText(DefaultFileName(kindResult, s));
    Change();
}

bool TsammenForm::checks() {
    if (!requireName(kvpfil, QStringLiteral("Der skal angives navn på nyt punktkatalog"))) return false;
    // A cleared B gets back the dash the constructor put there, so a blank name does not go to the
    // library. Unlike A, B is not tested for existence here.
    if (pktb->text().trimmed().isEmpty()) pktb->setText(QStringLiteral("-"));
    return requireExisting(pkta, QStringLiteral("Punktkatalog A findes ikke"));
}

void TsammenForm::run() {
    // Without "Tilføj" the listing is created or replaced (-1): mode 1 would write it only
    // into a result file that exists already.
    const int32_t listing = AppendModeOf(resfil->appendChecked(), -1);
    // A variable rather than a literal, because the call takes its address.
    const int32_t merge = 2;
    const ModuleText folder(suite().settingsFolder), a(pkta->text()), b(pktb->text()), merged(kvpfil->text()),
        result(resfil->text());
    // The five lengths must follow the order of the five texts: folder, A, B, merged, result.
    SAMMENLAEG(&listing, &merge, folder.data(), a.data(), b.data(), merged.data(), result.data(),
               folder.length(), a.length(), b.length(), merged.length(), result.length());
}

void RegisterMergeForm() {
    RegisterShellForm(QStringLiteral("TsammenForm"), [](QWidget* owner, const FormPreset&) {
        TsammenForm form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
