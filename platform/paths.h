#pragma once
// The suite's well-known folders. Each is returned without a trailing separator.

#include <QString>

namespace kvp::platform {

// The folder of the running executable (QCoreApplication when one exists, else
// /proc/self/exe).
QString programFolder();

// The system's temporary folder (QDir::tempPath(), honours TMPDIR).
QString tempFolder();

// The per-user settings folder: $KVP_CONFIG_DIR when set, else ~/.config/Kvp. Created
// (mode 0700) when missing; an empty string when it cannot be created.
QString configFolder();

} // namespace kvp::platform
