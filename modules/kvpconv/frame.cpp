/*
 * Gives the conversions their common steps: reading arguments, starting a call, opening files with
 * a report and closing with a count. For an export of points, the PointExport constructor starts
 * the call and opens both files, next hands over one kept point at a time, and close ends with the
 * count. WrittenRecords mirrors the records written to a unit, so that a correction can replace
 * the last one and touch nothing older. Units, settings and the write-failed flag live in the
 * shared state behind lib().
 */
#include "modules/kvpconv/frame.h"

#include "modules/kvpconv/libcalls.h"

namespace kvp::conv {

using namespace kvp::modlib;

std::string text_arg(const char* data, int32_t length) {
    return data && length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
}

std::string name_arg(const char* data, int32_t length) {
    return std::string(trim_right(text_arg(data, length)));
}

int32_t int_arg(const int32_t* value) {
    return value ? *value : 0;
}

void begin_export(std::string_view title, CText folder) {
    LibState& s = lib();
    s.units.close_all();
    s.res1.program_title.set(title);
    load_settings(folder);
    // Set a second time because load_settings works on the same shared state; the title of this
    // call must stand whatever the load leaves there.
    s.res1.program_title.set(title);
    dattid_();
    velkom_(0);
}

void report_open_failure(std::string_view name, int32_t status) {
    std::string text;
    switch (status) {
    case 1:
        text = "Fil findes allerede: ";
        break;
    case 2:
        text = "Fil er allerede \xe5"
               "ben: ";
        break;
    case 3:
        text = "Fil findes ikke: ";
        break;
    default:
        text = "Fil kan ikke \xe5"
               "bnes: ";
        break;
    }
    // The end of a long name says most about which file it is.
    const std::size_t room = 80 - text.size();
    // With "Fil findes ikke: " (17 characters) the room is 63, so a 70-character name becomes
    // "..." and its last 60 characters, which fills the 80 exactly.
    text += name.size() > room ? std::string("...") + std::string(name.substr(name.size() - room + 3)) : name;
    wrerr_(text, 1);
}

bool open_or_report(int32_t unit, std::string_view name, int32_t mode, int32_t kind) {
    const std::string n(name);
    const int32_t status = open_file(unit, CText(n), mode, kind);
    // Status 0 alone does not prove an open unit, as for the name "-", so the unit itself is
    // asked.
    if (status == 0) return lib().units.is_open(unit);
    report_open_failure(name.empty() ? std::string_view("(intet navn)") : name, status);
    return false;
}

void count_message_out(int32_t count, std::string_view words) {
    clr_inp_();
    clr_err_();
    wrmsg_(count_message(count, words));
    wrchar_("Slut ...", 24);
    wait_(lib().siv1.pause_flag);
}

bool write_failed() {
    return lib().run.write_failed != 0;
}

PointExport::PointExport(std::string_view title, CText folder, int32_t catalogue_unit,
                         const std::string& catalogue, int32_t target_unit, const std::string& target)
    : catalogue_unit_(catalogue_unit), target_unit_(target_unit) {
    begin_export(title, folder);
    filter_without_criteria();
    if (!open_or_report(catalogue_unit_, catalogue, 1, 8)) return;
    if (!open_or_report(target_unit_, target, -1, 6)) {
        // A failed constructor must leave no unit open, since the caller does not call close then.
        lib().units.close(catalogue_unit_);
        return;
    }
    opened_ = true;
}

bool PointExport::next(CataloguePoint& point) {
    char record[80];
    for (;;) {
        int32_t type = 0, status = 0;
        rdrec_(catalogue_unit_, record, type, status);
        if (status == 1) wrerr_("Fejl ved l\xe6sning af punktkatalog, resten er ikke konverteret", 1);
        if (status != 0) return false;
        if (type != 6) continue;
        int32_t position = 1;
        rpkt_(record, position, point.number, point.code, point.easting, point.northing, point.height,
              point.origin);
        // A point the filter drops is overwritten by the next one, so `point` is meaningful only
        // after a true answer.
        if (!filtered_out(CText(point.number), Text(point.code))) return true;
    }
}

void PointExport::close(int32_t count) {
    LibState& s = lib();
    s.units.close(target_unit_);
    s.units.close(catalogue_unit_);
    count_message_out(count, " poster konverteret ...");
}

void warn_skipped_correction() {
    // The header, the raw-file comment and a catalogue appended to are never stepped back over.
    wrerr_("NB: Rettelse uden forudg\xe5"
           "ende post i denne konvertering er sprunget over",
           2);
}

void WrittenRecords::wrote(RecordKind kind) {
    if (write_failed()) return;
    kinds_.push_back(kind);
    pending_back_ = 0;
}

bool WrittenRecords::last_is(RecordKind kind) const {
    if (kinds_.empty()) return false;
    return kind == RecordKind::Other || kinds_.back() == kind;
}

bool WrittenRecords::step_back() {
    if (kinds_.empty()) return false;
    if (!lib().units.backspace(unit_)) return false;
    // Dropped from the list only after the unit has really moved back, so that list and file
    // position stay in step.
    kinds_.pop_back();
    ++pending_back_;
    return true;
}

bool WrittenRecords::step_back_over(RecordKind kind) {
    if (last_is(kind) && step_back()) return true;
    warn_skipped_correction();
    return false;
}

void WrittenRecords::close() {
    LibState& s = lib();
    // Records stepped back over and not replaced end the file where they began.
    if (pending_back_ > 0) s.units.end_here(unit_);
    s.units.close(unit_);
    pending_back_ = 0;
}

} // namespace kvp::conv
