/*
 * Finds files regardless of letter case by walking a path one component at a time. splitComponents
 * cuts the path, findEntry gives the spelling on disk, and joinPath extends the path in which the
 * next component is sought. findFileNoCaseUtf8 gives up at the first component it cannot find,
 * whereas resolvePathNoCaseUtf8 carries on with the given spelling. Nothing is cached, so each
 * call looks at the disk again.
 */
#include "platform/filelookup.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

#ifdef QT_CORE_LIB
#include <QFile>
#endif

namespace kvp::platform {

namespace {

// Decodes one UTF-8 code point at s[i] and advances i; an invalid byte is taken as
// itself (offset past the Unicode range so that it never equals a real character).
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes, and the mask
    // 0x7F >> 2 then keeps its low five bits. A stray continuation byte gets length 0.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len > 1 && i + len <= s.size()) {
        char32_t cp = b0 & (0x7F >> len);
        bool ok = true;
        for (std::size_t k = 1; k < len && ok; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (ok) {
            i += len;
            return cp;
        }
    }
    ++i;
    return b0 < 0x80 ? b0 : 0x110000 + b0;
}

// Maps capitals to small letters by range and returns everything else unchanged, including the
// values above 0x10FFFF that stand for invalid bytes.
char32_t foldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    // Capitals here lie 0x20 below their small letters, so 0xC6 becomes 0xE6. 0xD7 is the
    // multiplication sign and has no case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    // The small form of this letter lies in Latin-1, outside the pairs handled below.
    if (c == 0x178)
        return 0xFF;
    // In these ranges the capital is even and the small letter follows it, so 0x152 becomes 0x153.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    // Here the capital is odd, so 0x17D becomes 0x17E, while an even value is already small.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;
    return c;
}

// lstat does not follow links, so a link whose target is missing still counts as an entry.
// isDirectory uses stat, so a link to a folder counts as a folder.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

// The entry of folder whose name equals name ignoring case, or empty.
std::string findEntry(const std::string& folder, const std::string& name) {
    const std::string dir = folder.empty() ? std::string(".") : folder;
    // An exact match needs no folder listing and wins over entries that differ in case.
    if (exists(joinPath(dir, name)))
        return name;
    std::vector<std::string> matches;
    std::error_code ec;
    // With the error_code forms a folder that cannot be read ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (namesEqualNoCase(entry, name))
            matches.push_back(std::move(entry));
    }
    if (matches.empty())
        return {};
    // Directory order is unspecified; taking the smallest name makes the choice repeatable,
    // "A.PAR" before "a.par".
    return *std::min_element(matches.begin(), matches.end());
}

std::vector<std::string> splitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            // Empty parts are not stored, so leading, doubled and trailing separators vanish.
            // Callers must note a leading or trailing one themselves.
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

} // namespace

bool namesEqualNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j)))
            return false;
    }
    // Both names must be used up: "ab" against "abc" leaves the loop with one character over and
    // is unequal.
    return i == a.size() && j == b.size();
}

std::string findFileNoCaseUtf8(const std::string& folder, const std::string& name) {
    const std::vector<std::string> parts = splitComponents(name);
    if (parts.empty())
        return {};
    const bool absolute = name.front() == '/' || name.front() == '\\';
    std::string current = absolute ? std::string("/") : folder;
    for (const std::string& part : parts) {
        if (part == "." || part == "..") {
            current = joinPath(current, part);
            continue;
        }
        // An empty current stands for the working directory, which findEntry searches as ".".
        if (!current.empty() && !isDirectory(current))
            return {};
        const std::string entry = findEntry(current, part);
        if (entry.empty())
            return {};
        current = joinPath(current, entry);
    }
    return current;
}

std::string resolvePathNoCaseUtf8(const std::string& path) {
    const bool absolute = !path.empty() && (path.front() == '/' || path.front() == '\\');
    const bool trailing = path.size() > 1 && (path.back() == '/' || path.back() == '\\');
    const std::vector<std::string> parts = splitComponents(path);
    std::string current = absolute ? "/" : "";
    // Cleared at the first component not found, after which the rest is appended without lookups.
    // If only "data" exists, "DATA/New/x.txt" becomes "data/New/x.txt".
    bool resolving = true;
    for (const std::string& part : parts) {
        std::string entry = part;
        if (resolving && part != "." && part != "..") {
            const std::string dir = current.empty() ? std::string(".") : current;
            const std::string found = isDirectory(dir) ? findEntry(dir, part) : std::string();
            if (found.empty())
                resolving = false;
            else
                entry = found;
        }
        current = joinPath(current, entry);
    }
    // splitComponents dropped the final separator, so it is put back here: "DATA\" becomes "data/"
    // when that folder exists.
    if (trailing && !current.empty() && current.back() != '/')
        current.push_back('/');
    return current;
}

#ifdef QT_CORE_LIB
// encodeName and decodeName convert between QString and the bytes used for file names on disk.
QString findFileNoCase(const QString& folder, const QString& name) {
    return QFile::decodeName(QByteArray::fromStdString(
        findFileNoCaseUtf8(QFile::encodeName(folder).toStdString(), QFile::encodeName(name).toStdString())));
}

QString resolvePathNoCase(const QString& path) {
    return QFile::decodeName(QByteArray::fromStdString(resolvePathNoCaseUtf8(QFile::encodeName(path).toStdString())));
}
#endif

} // namespace kvp::platform
