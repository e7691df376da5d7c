#pragma once
// The suite's small list files and file helpers: copying a file, the editor's font list
// (kvpWin.fon), the code conversion list, the code information list, and the cache file name
// of a web-map picture. (Pictures and SVG icons are loaded by common/pictures, which may use
// the GUI library.)
//
// Files are Windows-1252 text with CR LF (LF read as well); an existing file is found without
// regard to the case of its name. The readers take any bytes and keep what they could read.
#include "common/data/suitestate.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace kvp {

inline constexpr int numberedTextMax = 20; // font list entries 1..20
inline constexpr int codeListMax = 256;    // code conversion and code information entries 1..256

// The lists these files fill (entry k at index k; index 0 unused). One object, reached
// through suiteLists(), reset by resetSuiteLists().
struct SuiteLists {
    QString numberedTextFile; // the font list; empty: "kvpWin.fon" in the program folder
    std::array<QString, numberedTextMax + 1> numberedTextNos{}; // font numbers as decimal texts
    std::array<QString, numberedTextMax + 1> numberedTexts{};   // font names
    int numberedTextCount = 0;                                  // entries stored
    bool numberedTextsLoaded = false;                           // the font list was read or written

    std::array<QString, codeListMax + 1> convertFrom{}; // old codes, upper case
    std::array<QString, codeListMax + 1> convertTo{};   // new codes, upper case
    int convertCount = 0; // lines of the file: may exceed codeListMax, only 1..256 are stored

    std::array<QString, codeListMax + 1> codeInfoCodes{}; // codes, upper case
    std::array<QString, codeListMax + 1> codeInfoTexts{}; // info texts, trimmed
    int codeInfoCount = 0; // lines of the file: may exceed codeListMax, only 1..256 are stored
};

SuiteLists& suiteLists();
void resetSuiteLists();

// A copy that failed: message is the suite's Danish text naming the file.
class FileCopyError : public std::runtime_error {
  public:
    FileCopyError(const QString& message, const QString& path);
    const QString& message() const { return m_message; }
    const QString& path() const { return m_path; }

  private:
    QString m_message, m_path;
};

// Copies the whole source file to target in chunks of 1 MiB. The target is created, or an
// existing one (found whatever its case) replaced atomically: a failed copy leaves it as it
// was. Throws FileCopyError ("Filen <name> kan ikke åbnes !" / "... kan ikke gemmes !").
void CopyFileStream(const QString& source, const QString& target);

// The font list in use: lists.numberedTextFile, or kvpWin.fon of the program folder (an
// existing file found whatever its case).
QString NumberedTextFile(const SuiteLists& lists = suiteLists(), const SuiteTables& s = suite());

// Fills the font list entries from "<number> <name>" lines: the first 20 entries are stored
// (the number as its decimal text, the name without the one blank that separates it). A
// missing file leaves the list empty and gives true. An unreadable file, or lines that hold no
// number (skipped, the others kept), show "Fejl ved filen: <file>" and give false.
bool LoadNumberedTexts(SuiteLists& lists = suiteLists(), const SuiteTables& s = suite());
// Rewrites the font list with "<number> <name>" for each entry 1..20 whose number is not
// blank. A failure shows "Fejl ved filen: <file>" and gives false.
bool SaveNumberedTexts(SuiteLists& lists = suiteLists(), const SuiteTables& s = suite());

// Reads pairs "<old code> <new code>" (upper-cased fields); the first 256 lines are stored,
// convertCount counts every line. A missing file leaves the list empty without a message;
// an unreadable one shows "Fejl ved filen: <name>" and gives false.
bool LoadConvertCodes(const QString& name, SuiteLists& lists = suiteLists());
// Reads "<code> <info text>" lines: the first field upper-cased, the rest of the line trimmed.
// Counting, storing and errors as LoadConvertCodes.
bool LoadCodeInfoList(const QString& name, SuiteLists& lists = suiteLists());

// The cache file name of a picture of the first active web-map service (services 0..count-1
// of s.wmsList, once the list is loaded): "<Navn>_<r2>_<-r3>" with both reals rounded to whole
// units, the extension of its image type (".png", ".gif" or ".jpg"; "-" for any other), in the
// picture folder (kind 14). Separators and drive colons in the service name become "_", so
// the name stays in that folder. No active service: name "-" and index -1; otherwise index
// is the service's position. r1 and r4 are not used by the name.
void getWMSFileName(QString& name, int& index, double r1, double r2, double r3, double r4,
                    const SuiteTables& s = suite());

} // namespace kvp
