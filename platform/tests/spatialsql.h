#pragma once
// Outside checks through GDAL's SQLite dialect, where SpatiaLite gives GEOS's functions
// (ST_Area, ST_Contains, ST_Polygonize, ...). Each result column is named v0, v1, ...
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::test {

// The values of every column of every row, in order; nullopt when ogrinfo is missing or the
// query fails (SpatiaLite absent).
inline std::optional<QStringList> spatialSql(const QString& sql) {
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(ogrinfo, {QStringLiteral(":memory:"), QStringLiteral("-q"), QStringLiteral("-dialect"),
                      QStringLiteral("SQLite"), QStringLiteral("-sql"), sql});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression field(QStringLiteral("^\\s+v\\d+ \\(\\w+\\) = (.*)$"),
                                          QRegularExpression::MultilineOption);
    QStringList values;
    for (auto it = field.globalMatch(out); it.hasNext();)
        values << it.next().captured(1).trimmed();
    if (values.isEmpty()) return std::nullopt;
    return values;
}

} // namespace kvp::test
