#pragma once
// The raster merge without the window: the list file of the inputs, the merge through GDAL
// (a virtual raster at the chosen resolution on both axes, then a GeoTIFF), and the checks of
// the window's fields. MergeRasters runs on a worker thread; it touches no window.
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::tools {

inline const QString defaultResolutionText = QStringLiteral("0.10");

// A typed "," becomes ".".
QString ResolutionTyping(const QString& text);
// The resolution in metres, when the text reads as a number above 0 with "." as separator.
std::optional<double> ReadResolution(const QString& text);

// "Vælg input fil(er)" or "Angiv ny Tiff-fil" when Start cannot run; nothing when it can.
std::optional<QString> CheckStart(const QStringList& files, const QString& output);

// The list after choosing files: a .lst file (the first chosen) replaces the list by its
// lines, other files are added. readError: the list file could not be read.
QStringList ChosenInputs(const QStringList& current, const QStringList& chosen, QString* readError = nullptr);
// The output proposed for the list: the first file's folder + "merged.tif".
QString ProposedOutput(const QStringList& files);

struct MergeRequest {
    QStringList files;
    QString output;
    QString resolution = defaultResolutionText; // as the field holds it
    QString tempFolder;                         // where files.lst and _merged.vrt are written
};

QString ListFilePath(const QString& tempFolder);
QString VirtualRasterPath(const QString& tempFolder);
// The merge's arguments as the log shows them: the resolution twice, then the list file, the
// virtual raster and the output, each in double quotes.
QString MergeArgumentText(const MergeRequest& request);

struct MergeResult {
    bool ok = false;
    QString error; // GDAL's message when not ok
};

// Writes files.lst, builds the virtual raster over its files (every one must open) and
// translates it to the GeoTIFF output, which replaces an older file only when complete.
MergeResult MergeRasters(const MergeRequest& request);

} // namespace kvp::tools
