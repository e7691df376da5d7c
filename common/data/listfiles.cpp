#include "common/data/listfiles.h"

#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace kvp {

namespace {

const QString errorCaption = QStringLiteral("Kvp Fejl !");
constexpr qint64 copyChunk = qint64(1) << 20;

std::unique_ptr<SuiteLists>& holder() {
    static std::unique_ptr<SuiteLists> lists = std::make_unique<SuiteLists>();
    return lists;
}

void showFileError(const QString& name) {
    platform::showError(errorCaption, QStringLiteral("Fejl ved filen: ") + name);
}

// An existing file whatever the case of its name, else the name as given.
QString existingSpelling(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    return platform::resolvePathNoCase(path);
}

QString wholeUnits(double x) {
    char buf[352];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 0);
    return r.ec == std::errc() ? QString::fromLatin1(buf, r.ptr - buf) : QStringLiteral("0");
}

// The lines of a list file; false (after the message) when it exists but cannot be read.
// A missing file gives true and no lines.
bool readListFile(const QString& name, QStringList& lines) {
    lines.clear();
    const QString path = existingSpelling(TrimBlanks(name));
    if (path.isEmpty() || !QFileInfo::exists(path)) return true;
    platform::ReadLinesResult read = platform::readTextFile(path);
    if (read.error == platform::FileError::NotFound) return true;
    if (!read.ok()) {
        showFileError(name);
        return false;
    }
    lines = std::move(read.lines);
    return true;
}

} // namespace

SuiteLists& suiteLists() {
    return *holder();
}

void resetSuiteLists() {
    *holder() = SuiteLists();
}

FileCopyError::FileCopyError(const QString& message, const QString& path)
    : std::runtime_error(message.toStdString()), m_message(message), m_path(path) {}

void CopyFileStream(const QString& source, const QString& target) {
    const QString from = existingSpelling(source);
    const QString to = existingSpelling(target);
    QFile in(from);
    if (!QFileInfo(from).isFile() || !in.open(QIODevice::ReadOnly))
        throw FileCopyError(platform::fileErrorMessage(platform::FileError::CannotOpen, source), source);
    QSaveFile out(to);
    const auto cannotWrite = [&] {
        return FileCopyError(platform::fileErrorMessage(platform::FileError::CannotWrite, target), target);
    };
    if (!out.open(QIODevice::WriteOnly)) throw cannotWrite();
    QByteArray chunk;
    for (;;) {
        chunk = in.read(copyChunk);
        if (chunk.isEmpty()) break;
        if (out.write(chunk) != chunk.size()) throw cannotWrite();
    }
    if (in.error() != QFileDevice::NoError)
        throw FileCopyError(platform::fileErrorMessage(platform::FileError::CannotOpen, source), source);
    if (!out.commit()) throw cannotWrite();
}

QString NumberedTextFile(const SuiteLists& lists, const SuiteTables& s) {
    if (!TrimBlanks(lists.numberedTextFile).isEmpty())
        return existingSpelling(TrimBlanks(lists.numberedTextFile));
    QString folder = s.programFolder.isEmpty() ? platform::programFolder() : s.programFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    const QString found = platform::findFileNoCase(folder, QStringLiteral("kvpWin.fon"));
    return found.isEmpty() ? folder + QStringLiteral("kvpWin.fon") : found;
}

bool LoadNumberedTexts(SuiteLists& lists, const SuiteTables& s) {
    for (int i = 0; i <= numberedTextMax; ++i) {
        lists.numberedTextNos[std::size_t(i)].clear();
        lists.numberedTexts[std::size_t(i)].clear();
    }
    lists.numberedTextCount = 0;
    lists.numberedTextsLoaded = false;

    const QString file = NumberedTextFile(lists, s);
    if (!QFileInfo::exists(file)) return true;
    const platform::ReadLinesResult read = platform::readTextFile(file);
    if (!read.ok()) {
        showFileError(file);
        return false;
    }
    lists.numberedTextsLoaded = true;
    bool allRead = true;
    for (const QString& line : read.lines) {
        int pos = 1, status = 0;
        int32_t number = 0;
        ReadIntField(line, number, pos, status);
        if (status == fieldEnd) continue; // a blank line holds no entry
        if (status != fieldOk) {
            allRead = false;
            continue;
        }
        if (lists.numberedTextCount >= numberedTextMax) continue;
        const int k = ++lists.numberedTextCount;
        lists.numberedTextNos[std::size_t(k)] = QString::number(number);
        lists.numberedTexts[std::size_t(k)] = line.mid(pos); // after the one separating blank
    }
    if (!allRead) showFileError(file);
    return allRead;
}

bool SaveNumberedTexts(SuiteLists& lists, const SuiteTables& s) {
    const QString file = NumberedTextFile(lists, s);
    lists.numberedTextsLoaded = true;
    QStringList lines;
    for (int i = 1; i <= numberedTextMax; ++i) {
        const QString& no = lists.numberedTextNos[std::size_t(i)];
        if (TrimBlanks(no).isEmpty()) continue;
        lines << no + u' ' + lists.numberedTexts[std::size_t(i)];
    }
    if (platform::writeTextFile(file, lines) != platform::FileError::None) {
        showFileError(file);
        return false;
    }
    return true;
}

bool LoadConvertCodes(const QString& name, SuiteLists& lists) {
    for (int i = 0; i <= codeListMax; ++i) {
        lists.convertFrom[std::size_t(i)].clear();
        lists.convertTo[std::size_t(i)].clear();
    }
    lists.convertCount = 0;
    QStringList lines;
    if (!readListFile(name, lines)) return false;
    for (const QString& line : lines) {
        const int k = ++lists.convertCount;
        if (k > codeListMax) continue;
        int pos = 1, status = 0;
        ReadTextField(line, lists.convertFrom[std::size_t(k)], pos, status);
        status = 0;
        ReadTextField(line, lists.convertTo[std::size_t(k)], pos, status);
    }
    return true;
}

bool LoadCodeInfoList(const QString& name, SuiteLists& lists) {
    for (int i = 0; i <= codeListMax; ++i) {
        lists.codeInfoCodes[std::size_t(i)].clear();
        lists.codeInfoTexts[std::size_t(i)].clear();
    }
    lists.codeInfoCount = 0;
    QStringList lines;
    if (!readListFile(name, lines)) return false;
    for (const QString& line : lines) {
        const int k = ++lists.codeInfoCount;
        if (k > codeListMax) continue;
        int pos = 1, status = 0;
        ReadTextField(line, lists.codeInfoCodes[std::size_t(k)], pos, status);
        lists.codeInfoTexts[std::size_t(k)] = TrimControls(line.mid(std::min<qsizetype>(pos, line.size())));
    }
    return true;
}

void getWMSFileName(QString& name, int& index, double /*r1*/, double r2, double r3, double /*r4*/,
                    const SuiteTables& s) {
    name = QStringLiteral("-");
    index = -1;
    if (!s.wmsLoaded) return;
    const int count = std::clamp(s.wmsCount, 0, serviceListSize);
    for (int i = 0; i < count; ++i) {
        const WMS_Type& service = s.wmsList[std::size_t(i)];
        if (!service.Aktiv) continue;
        // The service name is text of a settings file: keep it from naming another folder.
        QString serviceName = service.Navn;
        for (QChar& c : serviceName)
            if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < u' ') c = u'_';
        const QString base = serviceName + u'_' + wholeUnits(r2) + u'_' + wholeUnits(r3 == 0 ? 0.0 : -r3);
        const QString type = TextToUpper(service.imageType);
        QString ext;
        if (type.contains(u"PNG"))
            ext = QStringLiteral(".png");
        else if (type.contains(u"GIF"))
            ext = QStringLiteral(".gif");
        else if (type.contains(u"JPEG"))
            ext = QStringLiteral(".jpg");
        if (!ext.isEmpty()) name = base + ext;
        name = ExpandSuiteFileName(name, kindPicture, s);
        index = i;
        platform::logWrite(QStringLiteral("getWMSFileName: ") + name);
        return;
    }
}

} // namespace kvp
