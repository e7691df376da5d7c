#pragma once
// Folder and file queries of the suite.

#include <QString>

namespace kvp::platform {

// The trimmed name is not empty and names an existing folder.
bool DirExists(const QString& name);

// A new file "chk.tmp" can be created in folder (it is removed at once). An existing
// "chk.tmp" is left alone; the test then uses a uniquely named file instead.
bool DirWritable(const QString& folder);

// The file exists and is read-only: this user cannot write it, or it carries no write
// permission at all (the counterpart of the read-only attribute, also for root).
// A missing file is not read-only.
bool FileReadOnly(const QString& name);

} // namespace kvp::platform
