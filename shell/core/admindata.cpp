#include "shell/core/admindata.h"

#include "common/data/listfiles.h"
#include "common/data/projectfolder.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "platform/filelookup.h"
#include "shell/core/projectopen.h"
#include "shell/core/shellstate.h"

#include <QFileInfo>

#include <memory>

namespace kvp::shell {

AdminFields AdminFieldsOf(const SuiteTables& s) {
    AdminFields f;
    f.job = s.currentJob;
    f.initials = s.admLines[8];
    f.journal = s.admLines[7];
    for (int i = 0; i < 5; ++i)
        f.lines[i] = s.admLines[i + 1];
    return f;
}

// The tables are changed before the file is written, so after false they already hold the new
// values while tovr.adm may not.
bool StoreAdminFields(const AdminFields& fields, SuiteTables& s) {
    for (int i = 0; i < 5; ++i)
        s.admLines[i + 1] = fields.lines[i];
    s.currentJob = fields.job;
    s.admLines[6] = fields.job;
    s.admLines[8] = fields.initials;
    s.admLines[7] = fields.journal;
    return SaveTovrAdm(s);
}

// Upper-casing comes before the cut because it can lengthen a text ("ß" becomes "SS"); the result
// thus keeps within jobMaxLength.
QString JobFieldText(const QString& typed) {
    return typed.toUpper().left(jobMaxLength);
}

QString JobFileProposal(const SuiteTables& s, const QString& ext) {
    const QString name = s.currentJob.trimmed() + u'.' + ext;
    const QString found = platform::findFileNoCase(s.settingsFolder, name);
    return found.isEmpty() ? name : QFileInfo(found).fileName();
}

// Just the name is compared, so a tovr.adm in some other folder counts too.
bool IsTovrAdmName(const QString& file) {
    return QFileInfo(file).fileName().toLower() == QStringLiteral("tovr.adm");
}

QString AdminNameRefusal() {
    return QStringLiteral("Adm. datafil må ikke være TOVR.ADM !");
}

bool LoadAdminFile(const QString& chosen, SuiteTables& s) {
    try {
        CopyFileStream(chosen, TovrAdmPath(s));
    } catch (const FileCopyError& e) {
        LogWrite(e.message());
        return false;
    }
    // Read on a copy, so that a damaged file leaves the admin data in memory whole.
    auto work = std::make_unique<SuiteTables>(s);
    int error = 0;
    // ReadTovrAdm is given no path: it reads the project's own tovr.adm, which is why the copy has
    // to come first.
    ReadTovrAdm(error, *work);
    if (error != 0) return false;
    // Just the admin lines and the job are taken over; anything else the read changed in the copy
    // is dropped with it.
    s.admLines = work->admLines;
    s.currentJob = work->currentJob;
    return true;
}

bool SaveAdminFile(const QString& chosen, const SuiteTables& s) {
    try {
        CopyFileStream(TovrAdmPath(s), chosen);
    } catch (const FileCopyError& e) {
        LogWrite(e.message());
        return false;
    }
    return true;
}

// job is written for Ok alone and otherwise keeps its value. Only the last extension is cut:
// "a.b.adm" gives "A.B", and ".adm" gives Empty.
JobFromFile JobFromFileName(const QString& file, QString& job) {
    const QString base = QFileInfo(file).completeBaseName();
    if (base.isEmpty()) return JobFromFile::Empty;
    if (base.contains(u' ')) return JobFromFile::HasBlank;
    job = base.toUpper();
    return JobFromFile::Ok;
}

QString JobBlankRefusal() {
    return QStringLiteral("Der må ikke være blank-tegn i Opgavenavn");
}

QStringList ProjectInfoLines(const SuiteTables& s, const QDate& today) {
    const QString indent(5, u' ');
    const QString separator = indent + QString(62, u'-');
    QStringList out;
    // An empty text becomes a truly empty line, without the indent, so empty description lines
    // still take up their place in the print.
    auto line = [&](const QString& text) { out << (text.isEmpty() ? QString() : indent + text); };
    out << indent << QString() << separator;
    line(VersionPrintText());
    out << separator << QString();
    line(QStringLiteral("Projekt-mappe: ") + s.settingsFolder);
    line(QStringLiteral("Udskrevet    : ") + TodayStr(today));
    out << QString();
    line(QStringLiteral("Opgave       : ") + s.admLines[6]);
    line(QStringLiteral("Initialer    : ") + s.admLines[8]);
    line(QStringLiteral("Jnr          : ") + s.admLines[7]);
    out << QString() << separator << QString();
    for (int i = 1; i <= 5; ++i)
        line(s.admLines[i]);
    return out;
}

} // namespace kvp::shell
