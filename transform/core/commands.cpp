#include "transform/core/commands.h"

#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace kvp::trans {

QString CheckSystems(const TransformRequest& r) {
    if (r.from.name.trimmed().isEmpty()) return QStringLiteral("Fra-system findes ikke");
    if (r.to.name.trimmed().isEmpty()) return QStringLiteral("Til-system findes ikke");
    return {};
}

CatalogueOutcome RunCatalogueCommand(const TransformRequest& r, const QString& inputFile,
                                     const QString& outputFile, const SuiteTables& s,
                                     const CatalogueHeader* header) {
    CatalogueOutcome o;
    if (!QFileInfo(inputFile).isFile()) {
        o.error = QStringLiteral("Fra-system Kvp katalog findes ikke");
        return o;
    }
    const QString output = outputFile.trimmed();
    if (output.isEmpty()) {
        o.error = QStringLiteral("Angiv Til-system Kvp katalog");
        return o;
    }
    const platform::ReadLinesResult in = platform::readTextFile(inputFile);
    if (!in.ok()) {
        o.error = platform::fileErrorMessage(in.error, inputFile);
        return o;
    }
    const CatalogueHeader h = header ? *header : HeaderOf(r, s);
    o.result = TransformCatalogueLines(in.lines, r, CatalogueHeaderLines(h), s);
    const platform::FileError e = platform::writeTextFile(output, o.result.lines);
    if (e != platform::FileError::None) {
        o.error = platform::fileErrorMessage(e, output);
        return o;
    }
    o.written = true;
    return o;
}

QString AppendResultLines(const QString& resultFile, const QStringList& lines) {
    const QString name = resultFile.trimmed();
    if (name.isEmpty() || name == QLatin1String("-")) return {};
    QFile f(name);
    const QByteArray bytes = platform::joinTextLines(lines);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return QStringLiteral("Resultatfilen %1 kan ikke åbnes !").arg(name);
    if (f.write(bytes) != bytes.size() || !f.flush()) return QStringLiteral("Resultatfilen %1 kan ikke skrives !").arg(name);
    f.close();
    if (f.error() != QFileDevice::NoError) return QStringLiteral("Resultatfilen %1 kan ikke skrives !").arg(name);
    return {};
}

} // namespace kvp::trans
