/*
 * Turns a list of rasters into one GeoTIFF and holds the text checks the window uses before that.
 * MergeRasters writes the list file, reads it back, builds a virtual raster over its entries and
 * translates that to a partial file, which is renamed to the output last. Each step returns early
 * on failure with a message for the user. An ErrorCollector, installed for the length of the call,
 * supplies GDAL's own words for such messages.
 */
#include "tools/mosaic/rastermerge.h"

#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gdal.h>
#include <gdal_utils.h>
#include <cpl_error.h>
#include <cpl_string.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace kvp::tools {

namespace {

// GDAL's errors of this thread, gathered while a merge runs.
struct ErrorCollector {
    QStringList messages;
    // GDAL calls this as a plain function, so the collector comes back through the handler's user
    // data. Warnings are kept as well as failures; debug messages rank lower and are dropped.
    static void CPL_STDCALL Handle(CPLErr level, CPLErrorNum, const char* message) {
        auto* self = static_cast<ErrorCollector*>(CPLGetErrorHandlerUserData());
        if (self && level >= CE_Warning && message) self->messages << QString::fromUtf8(message);
    }
};

// Pops the handler on every return path. GDAL keeps its handlers per thread, so push and pop must
// happen on the same thread, and the collector must outlive this object because GDAL holds its
// address.
class ScopedErrorHandler {
public:
    explicit ScopedErrorHandler(ErrorCollector& c) { CPLPushErrorHandlerEx(ErrorCollector::Handle, &c); }
    ~ScopedErrorHandler() { CPLPopErrorHandler(); }
    ScopedErrorHandler(const ScopedErrorHandler&) = delete;
    ScopedErrorHandler& operator=(const ScopedErrorHandler&) = delete;
};

struct StringList {
    char** list = nullptr;
    ~StringList() { CSLDestroy(list); }
    // CSLAddString copies the text, so the temporary UTF-8 bytes may go, and it may move the
    // array, so its return value must be kept. A null list is a valid empty one.
    void add(const QString& s) { list = CSLAddString(list, s.toUtf8().constData()); }
};

MergeResult Failure(const ErrorCollector& errors, const QString& fallback) {
    MergeResult r;
    r.error = errors.messages.isEmpty() ? fallback : errors.messages.join(QLatin1Char('\n'));
    return r;
}

} // namespace

QString ResolutionTyping(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

// "inf" and "nan" can read as numbers, hence the isfinite test; zero and negative values are
// refused too. Surrounding spaces are allowed: " 2 " gives 2.
std::optional<double> ReadResolution(const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

// The files are checked first, so with both missing only the first message is given. An output of
// spaces counts as empty.
std::optional<QString> CheckStart(const QStringList& files, const QString& output) {
    if (files.isEmpty()) return QStringLiteral("Vælg input fil(er)");
    if (output.trimmed().isEmpty()) return QStringLiteral("Angiv ny Tiff-fil");
    return std::nullopt;
}

QStringList ChosenInputs(const QStringList& current, const QStringList& chosen, QString* readError) {
    if (chosen.isEmpty()) return current;
    if (chosen.first().toUpper().contains(QLatin1String(".LST"))) {
        const platform::ReadLinesResult list = platform::readTextFile(chosen.first());
        if (!list.ok()) {
            if (readError) *readError = platform::fileErrorMessage(list.error, chosen.first());
            return current;
        }
        QStringList files;
        // Blank lines would otherwise become inputs that cannot be opened.
        for (const QString& line : list.lines)
            if (!line.trimmed().isEmpty()) files << line.trimmed();
        return files;
    }
    // Duplicates are kept: choosing a file already in the list adds it again.
    return current + chosen;
}

QString ProposedOutput(const QStringList& files) {
    if (files.isEmpty()) return QString();
    return QDir(QFileInfo(files.first()).path()).filePath(QStringLiteral("merged.tif"));
}

QString ListFilePath(const QString& tempFolder) {
    return QDir(tempFolder).filePath(QStringLiteral("files.lst"));
}

QString VirtualRasterPath(const QString& tempFolder) {
    return QDir(tempFolder).filePath(QStringLiteral("_merged.vrt"));
}

// For the log only; MergeRasters builds its own arguments. Resolution "2" gives 2 2 and then the
// three quoted paths.
QString MergeArgumentText(const MergeRequest& r) {
    const QString res = r.resolution.trimmed();
    auto quoted = [](const QString& s) { return QStringLiteral(" \"") + s + QLatin1Char('"'); };
    return res + QLatin1Char(' ') + res + quoted(ListFilePath(r.tempFolder)) + quoted(VirtualRasterPath(r.tempFolder)) + quoted(r.output);
}

MergeResult MergeRasters(const MergeRequest& request) {
    GDALAllRegister();
    ErrorCollector errors;
    // Declared after errors, so it is destroyed first and GDAL never holds a dead collector.
    ScopedErrorHandler handler(errors);

    const std::optional<double> resolution = ReadResolution(request.resolution);
    // An empty collector makes Failure use the given text, as this error is not GDAL's.
    if (!resolution) return Failure({}, QStringLiteral("Fejl i numerisk input"));
    const QString listFile = ListFilePath(request.tempFolder);
    const platform::FileError written = platform::writeTextFile(listFile, request.files);
    if (written != platform::FileError::None) return Failure({}, platform::fileErrorMessage(written, listFile));
    // The merge takes the list file's files, as an outside merge of the list would.
    const platform::ReadLinesResult list = platform::readTextFile(listFile);
    if (!list.ok() || list.lines.isEmpty()) return Failure({}, platform::fileErrorMessage(list.error, listFile));

    StringList names;
    for (const QString& f : list.lines) names.add(f);
    StringList vrtArguments;
    // 17 significant digits carry a double without loss, and the separator is a point in any
    // locale: 0.25 stays "0.25", 0.1 becomes "0.10000000000000001".
    const QString res = QString::number(*resolution, 'g', 17);
    // The same size goes in for x and y. Without -strict, GDAL would skip an input it cannot open
    // with a warning, and the merge would succeed with a hole.
    for (const QString& a : {QStringLiteral("-tr"), res, res, QStringLiteral("-strict"), QStringLiteral("-overwrite")})
        vrtArguments.add(a);
    GDALBuildVRTOptions* vrtOptions = GDALBuildVRTOptionsNew(vrtArguments.list, nullptr);
    if (!vrtOptions) return Failure(errors, QStringLiteral("GDALBuildVRT: ugyldige argumenter"));
    int usageError = 0;
    const QByteArray vrtPath = VirtualRasterPath(request.tempFolder).toUtf8();
    GDALDatasetH vrt = GDALBuildVRT(vrtPath.constData(), CSLCount(names.list), nullptr, names.list, vrtOptions, &usageError);
    GDALBuildVRTOptionsFree(vrtOptions);
    if (!vrt) return Failure(errors, QStringLiteral("GDALBuildVRT mislykkedes"));

    // The GeoTIFF is written beside the output under a name of its own and put in place when
    // complete, so that a failed merge leaves an older output as it was.
    const QString output = request.output.trimmed();
    // Same folder as the output, so the rename stays within one file system: "merged.tif" is first
    // written as "merged.tif.part.tif".
    const QString partial = output + QStringLiteral(".part.tif");
    StringList translateArguments;
    translateArguments.add(QStringLiteral("-of"));
    translateArguments.add(QStringLiteral("GTiff"));
    GDALTranslateOptions* translateOptions = GDALTranslateOptionsNew(translateArguments.list, nullptr);
    GDALDatasetH tif = GDALTranslate(partial.toUtf8().constData(), vrt, translateOptions, &usageError);
    GDALTranslateOptionsFree(translateOptions);
    // Closed only now, since the translation reads its pixels through the virtual raster.
    GDALClose(vrt);
    bool complete = tif != nullptr;
    if (tif) {
        // GDAL may hold written blocks in its cache, so a write error can first appear at this
        // flush, although the translation returned a dataset.
        GDALFlushCache(tif);
        if (CPLGetLastErrorType() == CE_Failure) complete = false;
        GDALClose(tif);
    }
    if (!complete || !QFileInfo(partial).isFile()) {
        QFile::remove(partial);
        return Failure(errors, QStringLiteral("GDALTranslate mislykkedes"));
    }
    std::error_code replaced;
    // Replaces an existing output. The error_code form reports a failure as a value instead of
    // throwing out of the worker task.
    std::filesystem::rename(partial.toStdString(), output.toStdString(), replaced);
    if (replaced) {
        QFile::remove(partial);
        return Failure({}, platform::fileErrorMessage(platform::FileError::CannotWrite, output));
    }
    return {true, QString()};
}

} // namespace kvp::tools
