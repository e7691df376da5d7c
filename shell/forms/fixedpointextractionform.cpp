/*
 * Serves two extractions with one form class. The kind given to the constructor picks the caption
 * and the output field's file kind, and later, in run, the order of names in the list file and the
 * routine called. Change replaces the base behaviour and is tied to the pick button. After checks
 * has found an output name, run writes the names of both lists into one file and passes the
 * library its path and the two counts.
 */
#include "shell/forms/fixedpointextractionform.h"

#include "common/data/filekinds.h"
#include "modules/kvpnet/exports.h"
#include "shell/formregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kvp::shell {

TfixudFrm::TfixudFrm(int kind, const QString& caption, QWidget* owner)
    : TModuleForm(caption.isEmpty() ? (kind == 2 ? QStringLiteral("Udtræk af observationer")
                                                 : QStringLiteral("Udtræk af fikspunkter"))
                                    : caption,
                  owner),
      m_kind(kind) {
    ListBox1 = addFileList(QStringLiteral("Fikspunktskataloger"), kindFixCatalogue,
                           QStringLiteral("Åbn Fikspunktkatalog(er)"));
    ListBox2 = addFileList(QStringLiteral("Observationskataloger"), kindObservation,
                           QStringLiteral("Åbn Observationskatalog(er)"));
    for (TFileListField* l : {ListBox1, ListBox2})
        l->editTakesSoleEntry = l->removeTakesSoleEntry = true;
    pktEdit = addFileField(QStringLiteral("Nyt katalog"), FieldRole::Output,
                           m_kind == 2 ? kindObservation : kindFixCatalogue,
                           m_kind == 2 ? QStringLiteral("Åbn Nyt Observationskatalog")
                                       : QStringLiteral("Åbn Nyt Fikspunktkatalog"));
    pktEdit->PickButton->setToolTip(QStringLiteral("Vælg katalog"));
    // The colours follow the pick and the call, not each key.
    disconnect(pktEdit, &TFileField::changed, this, &TModuleForm::Change);
    // Qt runs slots in the order they were connected, so any slot already on this button has
    // finished before Change reads the name.
    connect(pktEdit->PickButton, &QToolButton::clicked, this, &TfixudFrm::Change);
    Change();
}

void TfixudFrm::Change() {
    const bool there = SuiteFileExists(pktEdit->text(), kindCatalogue, suite());
    pktEdit->EditButton->setEnabled(there);
    pktEdit->Marker->setVisible(false);
    QPalette p = pktEdit->Edit->palette();
    p.setColor(QPalette::Text, there ? QColor(Qt::red) : QColor(Qt::black));
    pktEdit->Edit->setPalette(p);
    // Start stays on even without a name; checks is what stops an empty one.
    StartButton->setEnabled(true);
}

bool TfixudFrm::checks() {
    return requireName(pktEdit, QStringLiteral("Der skal angives navn på nyt katalog"));
}

void TfixudFrm::run() {
    const SuiteTables& s = suite();
    const QStringList fix = ListBox1->names(), obs = ListBox2->names();
    // The kind's own catalogues come last in the file, while the counts keep one order. With 2 fix
    // and 3 observation names, kind 2 writes the 2 fix names first, yet both kinds pass 3, then 2.
    // A failed write ends the run before the call.
    if (!WriteFileList(m_kind == 2 ? fix + obs : obs + fix, s)) return;
    const int32_t obsCount = int32_t(obs.size()), fixCount = int32_t(fix.size());
    const ModuleText folder(s.settingsFolder), files(FileListPath(s)), out(pktEdit->text());
    (m_kind == 2 ? OBSUD : FIXUD)(&obsCount, &fixCount, folder.data(), files.data(), out.data(), folder.length(),
                                  files.length(), out.length());
}

void RegisterFixedPointExtractionForm() {
    RegisterShellForm(QStringLiteral("TfixudFrm"), [](QWidget* owner, const FormPreset& preset) {
        // A preset number other than 2 gives kind 1, so m_kind is 1 or 2 when opened from here.
        TfixudFrm form(preset.number == 2 ? 2 : 1, preset.caption, owner);
        form.exec();
    });
}

} // namespace kvp::shell
