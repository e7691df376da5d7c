// The entry frame that every conversion export shares: the start of a call (title, settings,
// date and time), opening its files with a report when they cannot be opened, the records it
// has written (so a correction never steps back over a record of an earlier call or over the
// catalogue header), and the closing count message.
//
// Each export keeps its working state in an object of its own that it makes at entry, so
// nothing of one call leaks into the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/lib/modlib.h"

namespace kvp::conv {

using modlib::CText;
using modlib::Text;

// A text argument of an export as a byte string: a null pointer or a length of 0 or less is
// an empty text, which is never read through.
std::string text_arg(const char* data, int32_t length);
// The same without trailing blanks (file names: trailing blanks are not part of them).
std::string name_arg(const char* data, int32_t length);
// An integer argument; 0 when the pointer is null.
int32_t int_arg(const int32_t* value);

// Entry steps: stores the module title, loads the project's settings from `folder` (the
// folder of tovr.par and tovr.adm), stores the run's date and time.
void begin_export(std::string_view title, CText folder);

// Opens `name` on `unit` (open mode and file kind as the file layer takes them). Answers true
// when the file is open; otherwise reports why through the error routine, naming the file.
// A name of "-" opens nothing and answers false without a report.
bool open_or_report(int32_t unit, std::string_view name, int32_t mode, int32_t kind);
// The report of a failed open with the status of the file layer (1 exists, 2 already open,
// 3 missing, 4 not usable).
void report_open_failure(std::string_view name, int32_t status);

// The closing message: the count in 6 columns followed by `words`, through the message
// routine (a stop answer ends the call there). After a failed write of the call it says that
// not all records were saved.
void count_message_out(int32_t count, std::string_view words);

// True once a line write of this call has failed: the conversion then ends (the records
// that were written stay, the count message says what was lost).
bool write_failed();

// One point of a catalogue as the point splitter reads it (coordinates in easting, northing
// order whatever the axis setting).
struct CataloguePoint {
    char number[12];
    char code[10];
    char origin[12];
    double easting = 0, northing = 0, height = 0;
};

// The frame of an export of a catalogue's points to another file: the entry steps with a
// filter that lets every point pass, the catalogue (kind 8) opened for reading and the target
// (kind 6) for writing, each with its report when it cannot be opened. On close the target is
// closed, then the catalogue, and the count message says how many points were converted.
class PointExport {
  public:
    PointExport(std::string_view title, CText folder, int32_t catalogue_unit, const std::string& catalogue,
                int32_t target_unit, const std::string& target);
    PointExport(const PointExport&) = delete;
    PointExport& operator=(const PointExport&) = delete;

    // False when either file could not be opened (nothing is then open, and close is not called).
    bool opened() const { return opened_; }
    // Reads the next point record the filter keeps into `point`; false at the end of the
    // catalogue or after a read error (reported: the rest is not converted).
    bool next(CataloguePoint& point);
    // Closes the files and gives the count message for `count` points.
    void close(int32_t count);

  private:
    int32_t catalogue_unit_, target_unit_;
    bool opened_ = false;
};

// Warns of a correction that has no record of this call to correct.
void warn_skipped_correction();

// Kinds of the records a conversion writes, for the corrections that step back over the
// last one.
enum class RecordKind : char { Comment, Station, Detail, Point, Levelling, Other };

// The records this call has written to one catalogue unit, in order. A correction may step
// back only over a record of this list (never over the header, the raw-file comment or an
// appended-to catalogue), and only over one of the kind it corrects.
class WrittenRecords {
  public:
    explicit WrittenRecords(int32_t unit) : unit_(unit) {}

    // Notes a record written (call after each writer; a failed write is not noted).
    void wrote(RecordKind kind);
    // True when the last record this call wrote is of `kind` (Other: of any kind).
    bool last_is(RecordKind kind) const;
    // Steps back over the last record, so that the next record written replaces it. Answers
    // false (and does nothing) when this call wrote no record.
    bool step_back();
    // Steps back over the last record for a correction of `kind` (Other: of any kind) when
    // this call wrote it and it is of that kind; otherwise warns that the correction is
    // skipped. Answers whether it stepped back.
    bool step_back_over(RecordKind kind);
    // Closes the unit, ending the file after the last record that remains (records stepped
    // back over and not replaced are dropped).
    void close();
    int32_t unit() const { return unit_; }

  private:
    int32_t unit_;
    std::vector<RecordKind> kinds_;
    int32_t pending_back_ = 0; // records stepped back over and not yet replaced
};

} // namespace kvp::conv
