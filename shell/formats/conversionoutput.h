#pragma once
// What the raw-data readers and the LandXML writer share: their result, the record lines they
// hand on, and the replacement of the output file.
//
// Every reader has two layers. The stream layer (Convert…) reads from a std::istream and writes
// Windows-1252 lines ended by CR LF to a std::ostream as it goes; a test or a fuzzer drives it
// without files. The file layer (Read…, Write…) opens the input, runs the stream layer into a
// temporary file beside the output and puts that file in the output's place only when the whole
// conversion succeeded: a failed conversion leaves an existing output file as it was.
//
// The raw-data conversion form's Start, by format number (catalogue = the text of kvpfil
// completed with ExpandSuiteFileName, kind 7; "as typed" = the field's text unchanged):
//    8  ReadTrimbleDc(RaaFil, catalogue, TrimbleDcData(RadioGroup4 index + 1), CheckBox5)
//    9  ReadTrimbleDini(RaaFil, catalogue)
//   10  CheckBox4 on:  ReadHeXml(RaaFil, kvpfil as typed, RadioGroup5 on "Observationer")
//       otherwise:     ReadLandXml(RaaFil, kvpfil as typed, RadioGroup5 on "Observationer", CheckBox3)
//   11  WriteLandXml(RaaFil as typed, kvpfil as typed)
//   12  ReadTrimbleText(RaaFil, kvpfil as typed, TrimbleTextOptions{RadioGroup6 index, ComboBox1,
//       ComboBox2, Edit2, Edit3, Edit4, Edit5, Edit6})
// and then shows the result's message, if any (see ConversionResult). None of them appends:
// "Tilføj" concerns the conversion modules only.
#include <QString>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace kvp::formats {

// The outcome of one conversion. The form shows message when it is not empty: as an error
// window (ShowError) when ok is false, as a message box (ShowMsg) when ok is true.
struct ConversionResult {
    bool ok = false;
    int64_t records = 0; // record lines written
    QString message;
};

// Collects the record lines of one conversion and writes them to a stream: each line is
// encoded as Windows-1252 (characters outside it become "?") and ended by CR LF. The last line
// is held back until the next one comes (or finish), so that it can still be replaced.
class RecordLineWriter {
  public:
    explicit RecordLineWriter(std::ostream& out);
    RecordLineWriter(const RecordLineWriter&) = delete;
    RecordLineWriter& operator=(const RecordLineWriter&) = delete;

    // Adds a line; gives its serial number (1 for the first line).
    int64_t add(const QString& line);
    // Replaces the line of serial number serial when it is still the last line; false when
    // it is not (it has been written already, or there is no such line).
    bool replaceLast(int64_t serial, const QString& line);
    int64_t count() const { return m_count; }
    // Writes the held line; false when the stream failed at any point.
    bool finish();

  private:
    void flushHeld();

    std::ostream& m_out;
    std::string m_buffer;
    QString m_held;
    bool m_hasHeld = false;
    int64_t m_count = 0;
};

// Writes path through a temporary file in the same folder: write gets the stream of the
// temporary file and gives the conversion's result; when it is ok and every byte reached the
// disk, the temporary file takes the place of path (an existing file is replaced, its
// permissions kept), else it is removed and path is untouched. A file that cannot be created,
// written or renamed gives ok false with "Filen <path> kan ikke gemmes !".
ConversionResult ReplaceOutputFile(const QString& path, const std::function<ConversionResult(std::ostream&)>& write);

// Reads one line of bytes (without its LF, and without a CR before it); false at the end. A
// last line without a line feed is read too.
bool ReadByteLine(std::istream& in, std::string& line);

// A decimal number with "." as decimal mark (blanks around it allowed, an exponent too);
// false for anything else, also for an infinite or NaN value.
bool ParseDecimal(const QString& text, double& value);
// The same number, or undefReal for anything else.
double DecimalOrUndef(const QString& text);

// "Datafilen: <file> findes ikke ...." (a raw file that is missing).
QString MissingRawFileMessage(const QString& file);

} // namespace kvp::formats
