#include "shell/core/projectfiles.h"

#include "common/data/projectfolder.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "shell/core/projectopen.h"

#include <QFileInfo>

#include <memory>

namespace kvp::shell {

namespace {

bool AskOverwrite() {
    return platform::askMessage({platform::MessageIcon::Information, QString(), OverwriteParametersQuestion(),
                                 platform::Button::Yes | platform::Button::No, platform::Button::Yes}) ==
           platform::Button::Yes;
}

void SetDataFolder(SuiteTables& s) {
    s.tovrPar[51].value = s.settingsFolder + u'/';
    ApplyTovrSettings(s);
}

bool SharedFolderEmpty(const SuiteTables& s, int entry) {
    return s.tovrPar[entry].value.trimmed().isEmpty();
}

} // namespace

QString OverwriteParametersQuestion() {
    return QStringLiteral("Skal eksisterende parameterfiler overskrives ?");
}

QStringList ParameterFileNames() {
    return {QStringLiteral("tovr.par"), QStringLiteral("tovr.adm"), QStringLiteral("mav.par"),
            QStringLiteral("tovr2.par"), QStringLiteral("tovr3.par")};
}

QStringList ExistingParameterFiles(const QString& folder) {
    QStringList found;
    for (const QString& name : ParameterFileNames())
        if (!platform::findFileNoCase(folder, name).isEmpty()) found << name;
    return found;
}

SaveAsResult SaveProjectAs(const QString& chosen, SuiteTables& s) {
    const QString target = WithoutTrailingSeparator(chosen);
    if (target == s.settingsFolder) return SaveAsResult::SameFolder;
    if (!ExistingParameterFiles(target).isEmpty() && !AskOverwrite()) return SaveAsResult::Declined;

    if (QFileInfo(Tovr2ParPath(s)).isFile()) {
        int error = 0;
        ReadTovr2Par(error, s);
    } else {
        for (int i = 1; i <= instrumentEntryCount; ++i)
            s.instruments[i] = DefaultInstrument(i);
        s.instrumentCount = 1;
    }
    s.settingsFolder = target;
    SetDataFolder(s);
    LogWrite(QStringLiteral("FileSaveAs ") + target);
    bool ok = SaveTovrPar(s);
    ok = SaveTovrAdm(s) && ok;
    ok = SaveMavPar(s) && ok;
    ok = SaveTovr2Par(s) && ok;
    ok = SaveTovr3Par(s) && ok;
    return ok ? SaveAsResult::Written : SaveAsResult::WriteFailed;
}

InitialiseResult InitialiseProject(SuiteTables& s) {
    const QString project = s.settingsFolder;
    auto work = std::make_unique<SuiteTables>(s);
    work->settingsFolder = WithoutTrailingSeparator(ProgramFolderOf(s));
    int admError = 0, parError = 0, error = 0;
    ReadTovrAdm(admError, *work);
    ReadTovrPar(parError, *work);
    if (admError != 0 || parError != 0) return InitialiseResult::SourceUnreadable;
    read_mav_par_file(error, *work);
    ReadTovr2Par(error, *work);
    ReadTovr3Par(error, *work);

    work->settingsFolder = project;
    SetDataFolder(*work);
    const bool writeMav = SharedFolderEmpty(*work, 230);
    const bool writeTovr2 = SharedFolderEmpty(*work, 228);
    const bool writeTovr3 = SharedFolderEmpty(*work, 229);

    QStringList toWrite = {QStringLiteral("tovr.par"), QStringLiteral("tovr.adm")};
    if (writeMav) toWrite << QStringLiteral("mav.par");
    if (writeTovr2) toWrite << QStringLiteral("tovr2.par");
    if (writeTovr3) toWrite << QStringLiteral("tovr3.par");
    bool present = false;
    for (const QString& name : toWrite)
        present = present || !platform::findFileNoCase(project, name).isEmpty();
    if (present && !AskOverwrite()) return InitialiseResult::Declined;

    LogWrite(QStringLiteral("Initialisr ") + project);
    bool ok = SaveTovrAdm(*work);
    ok = SaveTovrPar(*work) && ok;
    if (writeMav) ok = SaveMavPar(*work) && ok;
    if (writeTovr2) ok = SaveTovr2Par(*work) && ok;
    if (writeTovr3) ok = SaveTovr3Par(*work) && ok;
    s = *work;
    return ok ? InitialiseResult::Written : InitialiseResult::WriteFailed;
}

} // namespace kvp::shell
