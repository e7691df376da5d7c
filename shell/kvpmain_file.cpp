// TKVPmain: the project commands of the "&Filer" menu.
#include "shell/kvpmain.h"

#include "common/data/projectfolder.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/kvpparamform.h"
#include "common/dialogs/recentfiles.h"
#include "common/dialogs/shortcut.h"
#include "common/dialogs/windowtheme.h"
#include "platform/messages.h"
#include "shell/core/admindata.h"
#include "shell/core/projectfiles.h"
#include "shell/core/projectopen.h"
#include "shell/core/shellstate.h"
#include "shell/projectprint.h"
#include "shell/extramenueditor.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTabWidget>

namespace kvp::shell {

std::optional<QString> TKVPmain::chooseFolder(const QString& caption, ProjectDialogMode mode,
                                              bool initialiseVisible) {
    if (!m_chooseFolder) return std::nullopt;
    return m_chooseFolder(caption, suite().settingsFolder, mode, initialiseVisible);
}

void TKVPmain::FileOpen() {
    const std::optional<QString> folder =
        chooseFolder(QStringLiteral("Kvp - Åbn Projektmappe"), ProjectDialogMode::Open, true);
    if (!folder) return;
    if (!OpenChosenProject(*folder, shellState(), suite())) return;
    update_KVP_window();
    RecentFileList1->AddFile(suite().settingsFolder);
}

void TKVPmain::FileSaveAs() {
    const std::optional<QString> folder =
        chooseFolder(QStringLiteral("Kvp - Gem i Projektmappe"), ProjectDialogMode::New, false);
    if (!folder) return;
    const SaveAsResult result = SaveProjectAs(*folder, suite());
    if (result == SaveAsResult::Written || result == SaveAsResult::WriteFailed) update_KVP_window();
}

void TKVPmain::Initialisr1Click() {
    const InitialiseResult result = InitialiseProject(suite());
    if (result == InitialiseResult::Written || result == InitialiseResult::WriteFailed) update_KVP_window();
}

namespace {

platform::FileRequest AdminFileRequest(const QString& title, platform::FileRequest::Mode mode) {
    platform::FileRequest request;
    request.mode = mode;
    request.caption = title;
    request.folder = suite().settingsFolder;
    request.fileName = JobFileProposal(suite(), QStringLiteral("adm"));
    request.filter = QStringLiteral("ADM filer|*.adm");
    request.defaultSuffix = QStringLiteral("adm");
    request.mustExist = mode == platform::FileRequest::Mode::Open;
    request.confirmOverwrite = mode == platform::FileRequest::Mode::Save;
    return request;
}

std::optional<QString> ChosenFile(const platform::FileRequest& request) {
    const std::optional<platform::FileChoice> choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return std::nullopt;
    return choice->files.first();
}

} // namespace

void TKVPmain::HentAdmdata1Click() {
    const auto chosen =
        ChosenFile(AdminFileRequest(QStringLiteral("Hent Adm. data"), platform::FileRequest::Mode::Open));
    if (!chosen) return;
    if (IsTovrAdmName(*chosen)) {
        ShowError(AdminNameRefusal());
        return;
    }
    if (LoadAdminFile(*chosen, suite())) update_KVP_window();
}

void TKVPmain::GemAdmdata1Click() {
    const auto chosen =
        ChosenFile(AdminFileRequest(QStringLiteral("Gem Adm. data"), platform::FileRequest::Mode::Save));
    if (!chosen) return;
    if (IsTovrAdmName(*chosen)) {
        ShowError(AdminNameRefusal());
        return;
    }
    SaveAdminFile(*chosen, suite());
}

void TKVPmain::FilePrint() {
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintLines(m_printer, ProjectInfoLines(suite()));
}

void TKVPmain::FilePrintSetup() {
    QPageSetupDialog dialog(&m_printer, this);
    dialog.exec();
}

void TKVPmain::Projektgenvej1Click() {
    QString error;
    if (MakeProjectShortcut(suite().settingsFolder, QCoreApplication::applicationFilePath(),
                            m_options.desktopFolder, &error)
            .isEmpty())
        ShowError(error);
}

void TKVPmain::PngSpeedButton7Click() {
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Open;
    request.caption = QStringLiteral("Vælg fil for Opgavenavn");
    request.folder = suite().settingsFolder;
    request.fileName = JobFileProposal(suite(), QStringLiteral("m"));
    request.filter = QStringLiteral("Alle filer|*.*");
    request.mustExist = true;
    const auto chosen = ChosenFile(request);
    if (!chosen) return;
    QString job;
    switch (JobFromFileName(*chosen, job)) {
    case JobFromFile::Empty:
        return;
    case JobFromFile::HasBlank:
        ShowError(JobBlankRefusal());
        return;
    case JobFromFile::Ok:
        EditOpgave->setText(JobFieldText(job));
        skiftOpgave();
        return;
    }
}

void TKVPmain::RecentFileList1Click(const QString& folder) {
    if (OpenRecentProject(folder, shellState(), suite())) update_KVP_window();
}

void TKVPmain::SettingsClick() {
    int error = 0;
    ReadTovrPar(error, suite());
    {
        TKvpParamForm form(suite(), this, &registry());
        form.Pages->setCurrentIndex(0);
        form.exec();
    }
    registry().writeText(KvpRegistryKey(), QStringLiteral("WinTheme"), ActiveWindowTheme());
    enableMenus(m_projectShown);
}

void TKVPmain::SpecialMenuClick() {
    TEdtSpFrm editor(suite(), this);
    if (editor.exec() == QDialog::Accepted) update_KVP_window();
}

} // namespace kvp::shell
