#pragma once
// How the text editor window reads and writes a file: the encoding (Windows-1252, the
// Unicode encoding a byte-order mark names, or UTF-8 for XML, GML and XSD files), the line
// ends the file uses, and what the file's extension switches in the window.
//
// The text in the window always uses "\n" between lines; the file's own line ends and its
// final line end are remembered, so a file saved without edits is written back byte for byte.
#include <QByteArray>
#include <QString>

namespace kvp {

enum class EditorEncoding {
    Ansi,    // Windows-1252 (the suite's code page)
    Utf8,    // UTF-8 without byte-order mark (XML, GML, XSD)
    Utf8Bom, // UTF-8 with byte-order mark
    Utf16LE, // with byte-order mark
    Utf16BE, // with byte-order mark
};

struct EditorFileFormat {
    EditorEncoding encoding = EditorEncoding::Ansi;
    QByteArray lineEnd = "\r\n"; // the file's line end: "\r\n" or "\n"
    bool finalLineEnd = true;    // the last line ends with a line end (written after a non-empty text)
};

struct EditorFileText {
    QString text; // lines separated by "\n"
    EditorFileFormat format;
    bool decodeError = false; // an XML file that is not UTF-8: shown as Windows-1252
};

// ".XML", ".GML" and ".XSD" in any case.
bool IsXmlFileName(const QString& fileName);
bool IsKodFileName(const QString& fileName);
bool IsJsonFileName(const QString& fileName);

// The format of a new file: UTF-8 for XML, GML and XSD, else Windows-1252; CR LF.
EditorFileFormat NewFileFormat(const QString& fileName);

// The text of a file's bytes (see the encodings above).
EditorFileText DecodeEditorFile(const QByteArray& bytes, const QString& fileName);
// The bytes to write: XML, GML and XSD as UTF-8 without byte-order mark, other files in the
// format they were read in; lines joined with the format's line end.
QByteArray EncodeEditorFile(const QString& text, const EditorFileFormat& format, const QString& fileName);

// Lines of the window's text (split at "\n"; an empty text is no lines).
QStringList EditorLines(const QString& text);

// What the extension switches: the line editing, the record menus and the highlighter.
enum class EditorHighlighter { None, Xml, Html, Json, Sql, Pascal };
struct EditorMenuState {
    bool editLine = true;      // "&Redigér linie" (main and pop-up menu)
    bool newPoint = true;      // "Nyt &punkt"
    bool insertComment = true; // "&Indsæt kommentar"
    bool inputMenu = true;     // the menu "&Inddatér"
    bool sortMenu = true;      // "&Sortér"
    bool lineColouring = true; // "&Linje farvekodning"
    EditorHighlighter highlighter = EditorHighlighter::None;
};
EditorMenuState EditorMenuStateFor(const QString& fileName);

// The code-table kind of a .KOD file from its first line: 3D when it holds "#3D" and not "#2D".
bool IsCodeTable3D(const QString& firstLine);

} // namespace kvp
