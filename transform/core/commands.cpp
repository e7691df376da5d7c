/*
 * Connects the catalogue transformation and the single-point results to files on disk.
 * RunCatalogueCommand reads the whole input, then writes the blocks from TransformCatalogueToSink
 * to a QSaveFile and commits it at the end, while AppendResultLines adds to a file directly.
 * Errors come back as message texts. RunCatalogueCommand does not call CheckSystems, so a caller
 * that wants that check makes it first.
 */
#include "transform/core/commands.h"

#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvp::trans {

QString CheckSystems(const TransformRequest& r) {
    // The source is tested first, so when both names are blank the message is about the source.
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
    // The bytes must outlive the transformation, which works on a view of them. The input is
    // closed before the output is opened.
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        o.error = platform::fileErrorMessage(platform::FileError::CannotOpen, inputFile);
        return o;
    }
    in.close();
    const CatalogueHeader h = header ? *header : HeaderOf(r, s);
    // The file is replaced only when all of it was written.
    QSaveFile out(output);
    // Every later step hangs on ok: if the file does not open, no transformation is started.
    bool ok = out.open(QIODevice::WriteOnly);
    CatalogueCounts counts;
    ok = ok && TransformCatalogueToSink(std::string_view(bytes.constData(), std::size_t(bytes.size())), r,
                                        CatalogueHeaderLines(h), s, CatalogueThreads(),
                                        [&](const QByteArray& block) { return out.write(block) == block.size(); },
                                        counts);
    // After cancelWriting the old file stays as it was. commit can also fail by itself, and both
    // cases give the same message.
    if (!ok) out.cancelWriting();
    if (!ok || !out.commit()) {
        o.error = platform::fileErrorMessage(platform::FileError::CannotWrite, output);
        return o;
    }
    o.result.transformed = counts.transformed;
    o.result.copied = counts.copied;
    o.result.failure = counts.failure;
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
    // A write may only reach the buffer, so the flush is part of the test; a full disk may first
    // show there.
    if (f.write(bytes) != bytes.size() || !f.flush()) return QStringLiteral("Resultatfilen %1 kan ikke skrives !").arg(name);
    f.close();
    if (f.error() != QFileDevice::NoError) return QStringLiteral("Resultatfilen %1 kan ikke skrives !").arg(name);
    return {};
}

} // namespace kvp::trans
