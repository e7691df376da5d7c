#pragma once
// Case-insensitive lookup of the suite's files (Linux names are case-sensitive, the suite's
// are not). Names that come from the suite's own files may use '\' or '/' as separator.
//
// Names compare with the case folding of the Windows-1252 repertoire (ASCII, Latin-1 and
// Latin Extended-A, so "Æ" matches "æ"); paths are UTF-8 as on disk.
//
// The std-only part is built without Qt as well (the module library shares the resolver);
// the QString overloads exist only where Qt Core is linked.

#include <string>
#include <string_view>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace kvp::platform {

// True when a and b are equal ignoring case.
bool namesEqualNoCase(std::string_view a, std::string_view b);

// The path of an existing entry folder/name whose name equals name ignoring case, or an
// empty string when there is none. An exact match is preferred; among several matches
// that differ only in case the first in byte order is taken. name may hold several
// components ("sub\TOVR.PAR"); each is resolved in turn. An absolute name ignores folder.
std::string findFileNoCaseUtf8(const std::string& folder, const std::string& name);

// Resolves every component of path case-insensitively. '\' counts as a separator. The
// components from the first one that does not exist onwards are kept as given, so a
// caller can create a new file with the given spelling; a path of which nothing exists
// comes back as given (with '/' separators).
std::string resolvePathNoCaseUtf8(const std::string& path);

#ifdef QT_CORE_LIB
// The same for QString paths.
QString findFileNoCase(const QString& folder, const QString& name);
QString resolvePathNoCase(const QString& path);
#endif

} // namespace kvp::platform
