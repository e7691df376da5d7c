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
    QFile in(inputFile);
    if (!in.open(QIODevice::ReadOnly)) {
        o.error = platform::fileErrorMessage(platform::FileError::CannotOpen, inputFile);
        return o;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        o.error = platform::fileErrorMessage(platform::FileError::CannotOpen, inputFile);
        return o;
    }
    in.close();
    const CatalogueHeader h = header ? *header : HeaderOf(r, s);
    const CatalogueBytesResult b =
        TransformCatalogueBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())), r,
                                CatalogueHeaderLines(h), s, CatalogueThreads());
    o.result.transformed = b.transformed;
    o.result.copied = b.copied;
    o.result.failure = b.failure;
    const platform::FileError e = platform::writeFileAtomically(output, b.bytes);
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
