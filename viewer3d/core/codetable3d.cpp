#include "viewer3d/core/codetable3d.h"

#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "viewer3d/core/objecttypes3d.h"

#include <QDate>
#include <QFileInfo>

namespace kvp::viewer3d {

Code3DTable::Code3DTable() {
    for (int i = 0; i < slotCount; ++i) m_slots[std::size_t(i)] = defaultEntry(i);
}

table_data_3d Code3DTable::defaultEntry(int slot) {
    table_data_3d e;
    e.mat_code = QString::number(slot + 100);
    e.mat_theme = QStringLiteral("DEFAULT");
    e.mat_type = QStringLiteral("POLYGON");
    e.mat_color = 0;
    e.mat_filename = QStringLiteral("-");
    e.mat_scale = 1;
    e.mat_direction = {1, 0, 0};
    e.mat_txtCoord = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    e.mat_lib_used = -1;
    e.mat_pickable = true;
    return e;
}

QString Code3DHeaderLine(const QDate& date) {
    return QStringLiteral("999   Kvp kodetabel V6 (") + TodayStr(date) + QStringLiteral(") #3D");
}

void Code3DTable::read() {
    for (int i = 0; i < slotCount; ++i) m_slots[std::size_t(i)] = defaultEntry(i);
    m_count = 0;
    const QFileInfo info(codeFile);
    if (codeFile == u"-" || !info.isFile()) return;
    const platform::ReadLinesResult file = platform::readTextFile(codeFile);
    if (!file.ok()) {
        const QString text = QStringLiteral("Fejl i filen: ") + codeFile;
        platform::logWrite(text);
        platform::showMessage(text);
        return;
    }
    const Code3DFolders dirs = folders();
    for (const QString& line : file.lines) {
        if (m_count >= maxEntries) break;
        if (line.contains(QStringLiteral("#3D")) || line.left(3) == u"999") continue;
        table_data_3d e = m_slots[0];
        if (!Parse3DCodeLine(line, e, dirs)) continue;
        if (KeywordToTypeName(e.mat_type) == u"-") continue;
        platform::logWrite(QString::number(m_count) + u' ' + e.mat_code);
        e.mat_lib_used = -1;
        if (e.mat_type != u"PLANE" && e.mat_type != u"SHPLANE" && e.mat_type != u"POLYGON" && e.mat_scale < 0.001f)
            e.mat_scale = 1;
        m_slots[std::size_t(++m_count)] = e;
    }
}

bool Code3DTable::write() {
    QStringList lines{Code3DHeaderLine(QDate::currentDate())};
    const Code3DFolders dirs = folders();
    for (int i = 1; i <= m_count; ++i) lines << Format3DCodeLine(m_slots[std::size_t(i)], dirs);
    if (platform::writeTextFile(codeFile, lines) != platform::FileError::None) {
        const QString text = QStringLiteral("Filen ") + codeFile + QStringLiteral(" kan ikke gemmes !");
        platform::logWrite(text);
        platform::showMessage(text);
        return false;
    }
    changed = false;
    platform::showMessage(u'"' + codeFile + QStringLiteral("\" gemt !"));
    return true;
}

int Code3DTable::append(const table_data_3d& entry) {
    if (m_count >= maxEntries) return 0;
    m_slots[std::size_t(++m_count)] = entry;
    return m_count;
}

int Code3DTable::findCode(const QString& code) const {
    const QString trimmed = TrimBlanks(code);
    for (int i = 1; i <= m_count; ++i)
        if (TrimBlanks(m_slots[std::size_t(i)].mat_code) == trimmed) return i;
    return 0;
}

} // namespace kvp::viewer3d
