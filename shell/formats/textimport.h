#pragma once
// Import of delimited text files (CSV, TXT, XYZ and the like) into a point catalogue.
//
// Each line of an input file is split into fields (every double quote removed first); the
// layout table gives the type of each field by its position, counted from 0:
//    -  not used                   PKT  point number          KOD  code
//    K1, K2, K3  first coordinate, second coordinate, height  OPR  origin
//    RVAL1..RVAL4  the point record's further reals          IVAL1..IVAL3  its integers
//    INFO  written at once as the info line " 8 " + field
// A field past the table's rows is not used. Every processed line gives one point record:
// a missing number takes the line's automatic number (the start number for the first line
// after the skipped ones of each file, then one more per line), a missing code the default
// code, a missing origin "-"; a coordinate or real that is not a number is undefined, as is
// an integer that is not a whole number. K1 always lands in the record's first coordinate
// column and K2 in its second, whatever the project's axis order.
//
// Input files are Windows-1252 unless they start with a byte-order mark (UTF-8, UTF-16).
// Output lines are Windows-1252 ended by CR LF.
#include "shell/formats/conversionoutput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <iosfwd>
#include <string>

namespace kvp::formats {

enum class TextFieldType {
    Unused,
    Number,
    Code,
    First,
    Second,
    Height,
    Origin,
    Real1,
    Real2,
    Real3,
    Real4,
    Int1,
    Int2,
    Int3,
    Info,
};

// The pick list in its order: "-", "PKT", "KOD", "K1", "K2", "K3", "OPR", "RVAL1".."RVAL4",
// "IVAL1".."IVAL3", "INFO".
QStringList TextFieldTypeNames();
QString TextFieldTypeName(TextFieldType type);
// The type of a pick-list name (blanks around it allowed); Unused for any other text.
TextFieldType TextFieldTypeOf(const QString& name);

// Splits a line as the separator text says: "<TAB>" at tabs; otherwise at the text's first
// character, strictly (every delimiter ends a field, empty fields kept), unless that
// character is a blank: then runs of blanks and control characters separate and no field is
// empty. An empty separator text splits at runs of blanks too.
class TextFieldSplitter {
  public:
    explicit TextFieldSplitter(const QString& separator);
    QStringList split(const QString& line) const;

  private:
    QChar m_delimiter;
    bool m_blanks = false;
};

struct TextImportOptions {
    QString separator = QStringLiteral(",");  // "Skilletegn"
    QString decimalSign = QStringLiteral("."); // "Decimaltegn"
    int skipLines = 0;                         // lines skipped at the top of each file
    QString defaultCode = QStringLiteral("100");
    QString startNumber = QStringLiteral("1"); // digits; anything else starts at 1
    bool compact = false;                      // "Kompakt": the comma-separated point record
    bool geographic = false;                   // coordinates with the geographic decimals
    QList<TextFieldType> layout;               // the type of field 0, 1, ...
};

// Lines of a text file decoded by its byte-order mark (Windows-1252 without one). A last
// line without a line feed is read; a CR before the LF is dropped.
class TextFileLines {
  public:
    explicit TextFileLines(std::istream& in);
    bool next(QString& line);

  private:
    QString decoded(const std::string& bytes) const;

    std::istream& m_in;
    enum class Coding { Unknown, Cp1252, Utf8, Utf16 } m_coding = Coding::Unknown;
    QStringList m_decoded; // UTF-16 files, decoded whole
    qsizetype m_next = 0;
};

// The stream layer of one input file: writes the info line " 8 Input<fileIndex>: <name>" and
// then the lines' records to out; gives the number of point records written.
int64_t ImportTextStream(std::istream& in, RecordLineWriter& out, int fileIndex, const QString& name,
                         const TextImportOptions& options);

// The form's Start: the files in list order into output (the name as typed). With append the
// new records follow what the catalogue holds. The catalogue is written through a temporary
// file and replaced only when every input was read: an input that cannot be read gives
// "Filen <file> kan ikke åbnes !" and leaves the catalogue as it was. With no input files
// nothing is written and the count is 0. On success the message is "<count> punkter gemt".
ConversionResult ImportTextFiles(const QStringList& files, const QString& output, bool append,
                                 const TextImportOptions& options);

// The preview: the first lines of a file (at most maxLines), decoded as the import does.
QStringList ReadSampleLines(std::istream& in, int maxLines = 1001);
// The fields of sample line sampleLine (1-based) of lines, double quotes removed; with
// showNames and sampleLine above 1 each as the field of line 1 left-aligned in 20
// characters, " | " and the sample field. Empty when lines has fewer lines than sampleLine.
QStringList PreviewFields(const QStringList& lines, int sampleLine, bool showNames,
                          const TextFieldSplitter& splitter);

} // namespace kvp::formats
