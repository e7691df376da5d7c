// TKVPmain: what the entries of the computation menus, the tool bar and the Help menu do.
#include "shell/kvpmain.h"

#include "common/dialogs/helplinks.h"
#include "common/dialogs/smalldialogs.h"
#include "shell/core/dispatch.h"
#include "shell/core/shellregistry.h"
#include "shell/core/shellstate.h"
#include "shell/fileediting.h"
#include "shell/formregistry.h"


namespace kvp::shell {

void TKVPmain::runEntry(const MenuEntry& entry) {
    switch (entry.command) {
    case Command::None:
        return;
    case Command::FileOpen:
        return FileOpen();
    case Command::FileSaveAs:
        return FileSaveAs();
    case Command::Initialise:
        return Initialisr1Click();
    case Command::LoadAdmin:
        return HentAdmdata1Click();
    case Command::SaveAdmin:
        return GemAdmdata1Click();
    case Command::Print:
        return FilePrint();
    case Command::PrintSetup:
        return FilePrintSetup();
    case Command::ProjectShortcut:
        return Projektgenvej1Click();
    case Command::Settings:
        return SettingsClick();
    case Command::SpecialMenuEditor:
        return SpecialMenuClick();
    case Command::Exit:
        close();
        return;
    case Command::Cut:
        return EditCut();
    case Command::Copy:
        return EditCopy();
    case Command::Paste:
        return EditPaste();
    case Command::EditFile:
        ChooseAndEditFile(entry.edit, suite());
        return;
    case Command::EditCatalogue:
        // The editor window first keeps what is pending in it; cancelling there opens nothing.
        if (suite().useBuiltinEditor && m_options.checkEditorSave && !m_options.checkEditorSave()) return;
        ChooseAndEditFile(entry.edit, suite());
        return;
    case Command::OpenForm:
        if (entry.form.storesSurveyFormat) SaveStdSurveyFmt(entry.form.number);
        OpenShellForm(this, entry.form);
        return;
    case Command::RawDataImport:
        return ToolButton6Click();
    case Command::StartProgram:
        StartSuiteProgram(entry.program, entry.wait, suite());
        return;
    case Command::Open3DViewer:
        Open3DViewer(suite());
        return;
    case Command::ClassicProgram:
        return modulClick(entry.number);
    case Command::SwitchToClassic:
        if (!accept_win(QStringLiteral("Skift til klassiske moduler?"))) return;
        showFunctionMenu(false);
        SaveProgType();
        return;
    case Command::SwitchToWindows:
        showFunctionMenu(true);
        SaveProgType();
        return;
    case Command::HomePage:
        OpenHelpLink(HelpLink::HomePage, registry());
        return;
    case Command::SupportMail:
        OpenHelpLink(HelpLink::SupportMail, registry());
        return;
    case Command::About:
        return HelpAbout();
    }
}

void TKVPmain::modulClick(int number) {
    StartClassicProgram(number, suite());
}

void TKVPmain::SpecialHandler(const QString& program) {
    RunSpecialEntry(program, suite());
}

void TKVPmain::ToolButton6Click() {
    const FormPreset preset = RawDataImportPreset(shellState().stdSurveyFmt);
    if (!preset.form.isEmpty() && !preset.convertsNothing) OpenShellForm(this, preset); // forms36: not Leica SKI
}

void TKVPmain::SaveProgType() {
    shell::SaveProgType(shellState().windowsModules, registry());
}

void TKVPmain::RestoreProgType() {
    showFunctionMenu(shell::RestoreProgType(registry()));
}

void TKVPmain::SaveStdSurveyFmt(int format) {
    shell::SaveStdSurveyFmt(format, registry());
    shellState().stdSurveyFmt = format;
    enableMenus(m_projectShown);
}

void TKVPmain::RestoreStdSurveyFmt() {
    shellState().stdSurveyFmt = shell::RestoreStdSurveyFmt(registry());
}

} // namespace kvp::shell
