#pragma once
// The rules every front-end form of the shell follows: default file names from the job,
// which files exist, the overwrite question, "-" for an empty optional name, the append
// mode, the catalogue list in files.tmp, and the texts a module entry is called with.
#include "common/data/suitestate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kvp::shell {

// "<job>.<default extension of kind>" completed by ExpandSuiteFileName: the folder of the
// kind, the spelling on disk when the file exists in any letter case.
QString DefaultFileName(int kind, const SuiteTables& s);
// An input field's default: DefaultFileName when that file exists, else empty.
QString DefaultInputName(int kind, const SuiteTables& s);
// The field's text, completed with its kind, names an existing file (in any letter case).
bool SuiteFileExists(const QString& fieldText, int kind, const SuiteTables& s);

// An optional file name as a module takes it: "-" when it is empty after trimming.
QString OptionalFileName(const QString& fieldText);

inline constexpr int32_t appendModeAppend = 2000;
// 2000 when the "Tilføj" box is checked, else whenNew (1 or -1, as the form's module wants).
int32_t AppendModeOf(bool appendChecked, int32_t whenNew = 1);

// The ask-before-overwriting setting (tovr.par entry 75) is yes.
bool AskBeforeOverwriting(const SuiteTables& s);

struct OutputFile {
    QString fieldText;          // as typed or chosen
    int kind = 0;               // its file kind
    bool appendChecked = false; // its "Tilføj" box, when it has one
};
// The outputs the start button asks about ("Overskriv <field text>"), in order: each that
// exists and is not appended to, and only while AskBeforeOverwriting.
QStringList OutputsToConfirm(const QList<OutputFile>& outputs, const SuiteTables& s);

// "<project folder>/files.tmp", the list of catalogues a module reads, one name a line.
QString FileListPath(const SuiteTables& s);
// Writes names in list order; false after the writer's message when it cannot.
bool WriteFileList(const QStringList& names, const SuiteTables& s);

// A file list after a pick of several files: each chosen name that the list does not hold
// yet (exact text) appended, in the order chosen.
QStringList AppendNewNames(const QStringList& list, const QStringList& chosen);

// The two lists of a form's point filter, kept between openings of the filter dialog: point
// numbers or intervals, and point codes.
struct PointFilterLists {
    QStringList numbers;
    QStringList codes;
    // At least one line between them: the filter is written and passed.
    bool holdsLines() const { return !numbers.isEmpty() || !codes.isEmpty(); }
};
// The lines of a filter dialog's memo as the form keeps them: each trimmed, blank ones dropped.
QStringList FilterListLines(const QString& memoText);
// "<project folder>/filter<n>.tmp" (n 1 to 3).
QString PointFilterPath(int n, const SuiteTables& s);
// What the module gets for the filter: "-" when the lists hold no line; else the lists written
// to PointFilterPath(n) as a filter file and its name. nullopt after the writer's message when
// the file cannot be written (the start then stops).
std::optional<QString> WritePointFilter(const PointFilterLists& filter, int n, const SuiteTables& s);

// A text argument of a module entry: a Windows-1252 copy and its length in characters.
class ModuleText {
  public:
    explicit ModuleText(const QString& text);
    const char* data() const { return m_bytes.constData(); }
    int32_t length() const { return static_cast<int32_t>(m_bytes.size()); }

  private:
    QByteArray m_bytes;
};

} // namespace kvp::shell
