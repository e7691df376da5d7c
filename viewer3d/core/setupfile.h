#pragma once
// A set-up file written earlier (the start-up file's ten lines) read back into the set-up
// window: the project folder and the four file fields, and the start values it sets directly.
#include "viewer3d/core/startup.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kvp::viewer3d {

struct SetupFields {
    std::optional<QString> projectFolder; // line 1 when it names an existing folder
    bool folderMissing = false;           // line 1 names no folder
    QString missingFolder;                // that line
    std::optional<QString> gridFile, drapeFile, pointFile, codeFile3D;
    bool boxHeightRead = false;           // line 9 was there
};

// The lines of a set-up file: the fields of the lines there (missing lines give none), and v's
// centre and height (0 when a line is no number), box sides (-1 when no number) and box load
// (switched on when both sides are above 0, never off).
SetupFields ReadSetupLines(const QStringList& lines, StartValues& v);

// The message of a first line that names no folder (each "#" a line of the error window).
QString MissingSetupFolderMessage(const QString& line, const QString& file);

} // namespace kvp::viewer3d
