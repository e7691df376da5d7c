/*
 * Adds a row to a project database for texts read from a DSFL file and writes a catalogue point
 * that refers to it. prepare finds or registers the database in the control table kvpctrl.dbf and
 * leaves the data table open. capture then collects key values by their %D names, and link writes
 * them out once the text of the last key arrives. in_use_ becomes true only when prepare succeeds,
 * and until then the other methods do nothing.
 */
#include "modules/kvpconv/dsfl_database.h"

#include <algorithm>

#include "modules/kvpconv/dsfl_format.h"
#include "modules/kvpconv/libcalls.h"

namespace kvp::conv::dsfl {

using namespace kvp::modlib;

namespace {

std::string read_field(const char* name, int32_t record, std::size_t width) {
    std::string v(width, ' ');
    read_db_(CText(std::string_view(name)), record, Text(v));
    return v;
}

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

void DatabaseLink::prepare(CText database_name, CText project_folder) {
    in_use_ = false;
    counter_ = 0;
    std::string name(trim_right(database_name.view()));
    if (const auto f = name.find_first_not_of(' '); f != std::string::npos) name.erase(0, f);
    std::string folder(trim_right(project_folder.view()));
    // A path in the name replaces the project folder: "data\veje.dbf" gives folder "data/", table
    // "veje.dbf" and key "veje". Only the first 60 characters are searched for a separator.
    const std::string head = name.substr(0, std::min<std::size_t>(name.size(), 60));
    if (const auto slash = head.find_last_of("\\/"); slash != std::string::npos) {
        folder = name.substr(0, slash);
        name.erase(0, slash + 1);
    }
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    std::string key = name;
    if (key.size() >= 4 && upper(key.substr(key.size() - 4)) == ".DBF") key.erase(key.size() - 4);
    key = key.substr(0, std::min<std::size_t>(key.size(), 8));
    const std::string table = upper(name).find(".DBF") == std::string::npos ? name + ".DBF" : name;

    int32_t status = 0;
    open_db_(CText(folder + "kvpctrl.dbf"), status);
    if (status != 0) {
        wrerr_("KVP kontrol database ikke fundet", 2);
        return;
    }
    int32_t found = 0;
    seek_db_("DBFILE", CText(key), 1, found);
    // An unregistered database borrows the last control record as a template for its type and
    // keys, so an empty control table cannot be used.
    const int32_t from = found > 0 ? found : lib().db1.db_record_count;
    if (from < 1) {
        close_db_();
        wrerr_("KVP kontrol database er tom", 2);
        return;
    }
    entity_ = read_field("ENTITY", from, 8);
    const std::string type = read_field("DBTYPE", from, 3);
    const std::string count = read_field("NUMKEYS", from, 8);
    int32_t position = 1, st = 0;
    rditas_(CText(count), keys_, position, st);
    // link uses keys_ - 1 as an index into arrays of three, so the count must lie between 1 and 3.
    keys_ = std::clamp(keys_, 1, 3);
    const char* key_fields[3] = {"KEY1", "KEY2", "KEY3"};
    const char* dsfl_fields[3] = {"DSFL1", "DSFL2", "DSFL3"};
    std::string raw_keys[3], raw_dsfl[3];
    for (int k = 0; k < 3; ++k) {
        raw_keys[k] = read_field(key_fields[k], from, 10);
        raw_dsfl[k] = read_field(dsfl_fields[k], from, 10);
        key_name_[k] = field_value(raw_keys[k]);
        dsfl_name_[k] = field_value(raw_dsfl[k]);
    }
    // Registers the database under the template's entity number plus one: 12 gives 13, and a
    // negative number counts as 0 and gives 1. The key fields are copied as read, at full width.
    if (found <= 0) {
        int32_t e = 0;
        position = 1;
        rditas_(CText(entity_), e, position, st);
        entity_ = format_int(static_cast<int64_t>(std::max(e, 0)) + 1, 8);
        append_db_();
        const int32_t r = lib().db1.db_record_count;
        write_db_("ENTITY", r, CText(entity_));
        write_db_("DBTYPE", r, CText(type));
        write_db_("DBFILE", r, CText(key));
        write_db_("DBIDX", r, CText(key));
        write_db_("NUMKEYS", r, CText(count));
        for (int k = 0; k < 3; ++k) {
            write_db_(CText(std::string_view(key_fields[k])), r, CText(raw_keys[k]));
            write_db_(CText(std::string_view(dsfl_fields[k])), r, CText(raw_dsfl[k]));
        }
    }
    // The database calls take no handle and act on the open table, so the control table is closed
    // before the data table is opened.
    close_db_();
    entity_ = field_value(entity_);
    open_db_(CText(folder + table), status);
    if (status != 0) {
        wrerr_("Database ikke fundet", 2);
        return;
    }
    in_use_ = true;
}

// Keeps at most 10 characters for each key whose name matches; an empty name clears all three.
// link does not clear the values, so a key holds for later rows until a new text replaces it.
void DatabaseLink::capture(const std::string& d_name, const std::string& text) {
    if (!in_use_) return;
    const std::string name = field_value(d_name);
    for (int k = 0; k < 3; ++k) {
        if (name.empty())
            key_value_[k].clear();
        else if (name == dsfl_name_[k])
            key_value_[k] = text.substr(0, std::min<std::size_t>(text.size(), 10));
    }
}

void DatabaseLink::link(const std::string& d_name, double first, double second, double height) {
    // Only the name of the last key in use triggers a row, so that key's own text must be captured
    // before link is called.
    if (!in_use_ || field_value(d_name) != dsfl_name_[keys_ - 1] || first == -999.999) return;
    append_db_();
    const int32_t r = lib().db1.db_record_count;
    for (int k = 0; k < keys_; ++k)
        write_db_(CText(key_name_[k]), r, CText(padded(key_value_[k], 10)));
    // The running number goes both into MSLINK and into the point's origin, which ties the two
    // together: entity 13 and counter 7 give "13+7".
    ++counter_;
    const std::string link = format_int(counter_, 8);
    write_db_("MSLINK", r, CText(link));
    const int d = lib().res4.catalogue_decimals[kCoordinateDecimals].view()[0] - '0';
    write_db_("C1", r, CText(format_real(first, 12, d)));
    write_db_("C2", r, CText(format_real(second, 12, d)));
    std::string number(12, ' ');
    fill_(Text(number), lib().adm3.missing_text);
    std::string code(10, ' ');
    form_code(Text(code), CText(padded("DBF", 10)), 0);
    std::string origin = entity_ + "+" + std::to_string(counter_);
    origin = padded(origin.substr(0, std::min<std::size_t>(origin.size(), 12)), 12);
    double y = first, x = second;
    // Swapped only after C1 and C2 are written, so the database keeps the order received and only
    // the catalogue point is turned.
    if (lib().kvc10.swap_axes == 1) ombytr_(y, x);
    wpkt_(catalogue_unit_, Text(number), Text(code), y, x, height, CText(origin));
}

// Clearing the flag makes a second call do nothing and stops capture and link as well.
void DatabaseLink::close() {
    if (in_use_) close_db_();
    in_use_ = false;
}

} // namespace kvp::conv::dsfl
