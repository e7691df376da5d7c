#include "shell/core/resultfile.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvp::shell {

namespace {

struct ResultFileState {
    QString path;
    QByteArray kept; // the file's bytes before an append
    QStringList lines;
    bool open = false, usable = false;
    int32_t lineCount = 0, page = 0;
    int32_t pageLength = 63;
    bool pageBreaks = false;
};

ResultFileState& state() {
    static ResultFileState s;
    return s;
}

QString Setting(int entry) {
    const QString v = suite().tovrPar[std::size_t(entry)].value;
    return v.trimmed().isEmpty() ? TovrParDefault(entry) : v.trimmed();
}

void RawWrite(const QString& text) {
    ResultFileState& s = state();
    ++s.lineCount;
    s.lines << QStringLiteral("       ") + TrimTrailing(text);
}

void PageHeader() {
    ResultFileDashes();
    QString line = PadRight(QString::fromLatin1(resultFileVersion), 80);
    line.insert(51, QStringLiteral("Side: ") + QString::number(state().page).rightJustified(3));
    ResultFileLine(line);
    ResultFileDashes();
}

void OpenFailed() {
    ResultFileState& s = state();
    s.open = s.usable = false;
    s.lines.clear();
    s.kept.clear();
    platform::showError(QStringLiteral("Kvp Fejl !"), QStringLiteral("Fejl: Resultat fil ikke åbnet"));
}

// The file can be made or replaced in its folder, and an existing one can be read and written.
bool Writable(const QString& path) {
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || info.isDir()) return false;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || !folder.isWritable()) return false;
    return !info.exists() || (info.isWritable() && info.isReadable());
}

} // namespace

bool ResultFileOpen(const QString& fileName, bool append) {
    ResultFileState& s = state();
    s = ResultFileState{};
    s.path = fileName;
    if (!Writable(fileName)) {
        OpenFailed();
        return false;
    }
    if (append && QFileInfo::exists(fileName)) {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly)) {
            OpenFailed();
            return false;
        }
        s.kept = f.readAll();
        // Appended lines start on a line of their own.
        if (!s.kept.isEmpty() && !s.kept.endsWith('\n') && !s.kept.endsWith('\r')) s.kept += "\r\n";
    }
    bool ok = false;
    s.pageLength = Setting(10).toInt(&ok);
    if (!ok) s.pageLength = 63;
    const QString breaks = Setting(35).toUpper();
    s.pageBreaks = TextIsYes(breaks) || breaks == QLatin1String("S1");
    s.lineCount = 1;
    s.page = 1;
    s.open = s.usable = true;
    PageHeader();
    const SuiteTables& t = suite();
    ResultFileLine(PadRight(t.admLines[1], 40) + QStringLiteral("Dato : ") + TodayStr());
    ResultFileLine(PadRight(t.admLines[2], 40) + QStringLiteral("Tid  : ") + NowTimeStr());
    ResultFileLine(PadRight(t.admLines[3], 40) + QStringLiteral("Init.: ") + t.admLines[8]);
    ResultFileLine(PadRight(t.admLines[4], 40) + QStringLiteral("Jnr. : ") + t.admLines[7]);
    ResultFileLine(t.admLines[5]);
    ResultFileDashes();
    ResultFileLine(QStringLiteral("Gradsystem             : ") + t.angleUnit);
    ResultFileLine(QStringLiteral("Koordinatsystem        : ") + t.coordSystem);
    ResultFileDashes();
    ResultFileLine(QStringLiteral(" "));
    return true;
}

void ResultFileLine(const QString& text, int forcePage) {
    ResultFileState& s = state();
    if (!s.open || !s.usable) return;
    if (s.pageBreaks && (forcePage == 1 || s.lineCount > s.pageLength)) {
        ++s.page;
        s.lineCount = 0;
        PageHeader();
    }
    RawWrite(text);
}

void ResultFileBlock(const QString& text) {
    ResultFileLine(QStringLiteral(" "));
    ResultFileLine(QStringLiteral(" "));
    ResultFileLine(text);
    ResultFileLine(QStringLiteral(" "));
}

void ResultFileDashes() {
    ResultFileState& s = state();
    if (!s.open || !s.usable) return;
    RawWrite(QString(60, u'-'));
}

bool ResultFileClose() {
    ResultFileState& s = state();
    if (!s.open) return true;
    s.open = s.usable = false;
    const QByteArray bytes = s.kept + platform::joinTextLines(s.lines);
    const platform::FileError e = platform::writeFileAtomically(s.path, bytes);
    if (e == platform::FileError::None) return true;
    platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(e, s.path));
    return false;
}

bool ResultFileIsOpen() {
    return state().open && state().usable;
}
int32_t ResultFileLineCount() {
    return state().lineCount;
}
int32_t ResultFilePage() {
    return state().page;
}
QStringList ResultFileLines() {
    return state().lines;
}

} // namespace kvp::shell
