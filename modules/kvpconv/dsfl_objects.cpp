/*
 * Turns catalogue points into DSFL objects with a small state machine. point() splits a record,
 * makes a kind from the geometry digit of its code, and looks up an action and a prefix in kTable
 * by that kind and state_, which is normally the kind of the point before. Coordinates wait in
 * buffer_ until flush() writes them behind prefix_, while code records go straight to the file, so
 * the buffer has to be flushed before a new code record or prefix. The caller's index is shared,
 * because point() may itself read on in the catalogue when it looks for a direction point.
 */
#include "modules/kvpconv/dsfl_objects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "modules/kvpconv/frame.h"

namespace kvp::conv::dsfl {

using namespace kvp::modlib;

namespace {

constexpr double kMissing = -999.999;
// Counts numbers, not points: room for 10000 points without heights or 6666 with them.
// kObjectPoints below counts points.
constexpr std::size_t kBufferValues = 20000;
constexpr int64_t kObjectPoints = 20000;

// Indexed by the prefix numbers of kTable: 1 is a point, 2 to 7 are lines and 8 to 13 the matching
// areas. Six characters each, so that a full line is 6 + 2 blanks + 6 values of 12 = 80 columns.
const char* const kPrefixes[14] = {"      ", "%P1K  ", "%L1KR ", "%L1KS ", "%L1KC ", "%L3KR ", "%L3KS ",
                                   "%L3KC ", "%F1KR ", "%F1KS ", "%F1KC ", "%F3KR ", "%F3KS ", "%F3KC "};

// action/prefix by element kind (row) and state (column).
const int kTable[6][6][2] = {
    {{10, 1}, {4, 1}, {4, 1}, {4, 1}, {2, 1}, {11, 1}},
    {{2, 2}, {1, 0}, {3, 5}, {3, 5}, {2, 2}, {11, 2}},
    {{2, 3}, {3, 6}, {1, 0}, {3, 6}, {2, 3}, {11, 3}},
    {{2, 4}, {3, 7}, {3, 7}, {1, 0}, {2, 4}, {11, 4}},
    {{5, 0}, {1, 0}, {1, 0}, {1, 0}, {6, 0}, {9, 0}},
    {{7, 0}, {8, 0}, {8, 0}, {8, 0}, {7, 0}, {99, 0}},
};

std::string record_no(int32_t n) {
    return format_int(n, 8);
}

struct SplitPoint {
    std::string number, code;
    double c[3] = {kMissing, kMissing, kMissing};
};

// `first80`: the line's first 80 columns, blank-padded.
SplitPoint split_point(const char (&first80)[80]) {
    char number[12], code[10], origin[12];
    SplitPoint p;
    int32_t position = 1;
    rpkt_(CText(first80), position, number, code, p.c[0], p.c[1], p.c[2], origin);
    if (lib().kvc10.swap_axes == 1) ombytr_(p.c[0], p.c[1]);
    p.number = std::string(number, 12);
    p.code = std::string(code, 10);
    return p;
}

} // namespace

// A binary search, so `record` must be in ascending order and `digit` must run parallel to it.
char ObjectEnds::at_or_after(int64_t index) const {
    const auto it = std::lower_bound(record.begin(), record.end(), index);
    return it == record.end() ? '9' : digit[static_cast<std::size_t>(it - record.begin())];
}

// The settings are copied, but the rows and the ends are held by reference and must outlive the
// writer. The rows are also changed: point() marks those it uses.
ObjectWriter::ObjectWriter(const WriterSettings& s, std::vector<WriterRow>& rows, const ObjectEnds& ends)
    : s_(s), rows_(rows), ends_(ends) {}

void ObjectWriter::error(const std::string& text, bool twice) {
    listing_line(CText(text));
    wrerr_(CText(text), 1);
    if (twice) listing_line(CText(text));
}

// Six values are three points without heights or two with them, so a point is never split between
// two lines. An empty buffer writes nothing and leaves prefix_ as it is.
void ObjectWriter::flush() {
    const std::size_t n = buffer_.size();
    std::string& line = line_; // keeps its room from line to line
    for (std::size_t i = 0; i < n; i += 6) {
        line.assign(prefix_);
        line += "  ";
        // The values straight into the line, 12 columns each.
        const std::size_t count = std::min(n, i + 6) - i;
        std::size_t at = line.size();
        line.resize(std::max<std::size_t>(80, at + 12 * count), ' ');
        for (std::size_t k = i; k < i + count; ++k, at += 12)
            format_real_to(line.data() + at, miss_real_(buffer_[k]) ? kMissing : buffer_[k], 12, s_.decimals);
        line.resize(80);
        write_record(s_.dsfl_unit, line);
        // Only the first line of an object carries its prefix. Later lines, also those after a
        // flush forced by a full buffer, start blank and so continue the same object.
        prefix_ = "      ";
    }
    buffer_.clear();
}

void ObjectWriter::add() {
    const std::size_t per = s_.heights ? 3 : 2;
    if (buffer_.size() + per > kBufferValues) flush();
    // Missing values are passed on unshifted, since flush() could no longer recognise them after
    // the subtraction. With a shift of 700000, 700123.5 becomes 123.5.
    const double first = miss_real_(cur_[0]) ? cur_[0] : cur_[0] - s_.first_shift;
    const double second = miss_real_(cur_[1]) ? cur_[1] : cur_[1] - s_.second_shift;
    buffer_.push_back(s_.second_first ? second : first);
    buffer_.push_back(s_.second_first ? first : second);
    if (s_.heights) buffer_.push_back(cur_[2]);
}

void ObjectWriter::data_field_open(const WriterRow& r) {
    const std::string ac(r.row.fields.cell, 6);
    write_record(s_.dsfl_unit, "%" + ac + " " + padded(held_number_, 12));
    field_open_ = true;
    open_field_ = ac;
}

// Writes nothing while the code stays the same. On a change the order is the data field, the level
// if it differs, then the code itself; an open data field is closed when the new row's cell does
// not begin with D.
void ObjectWriter::code_records() {
    if (current_row_ < 0) return;
    const WriterRow& r = rows_[static_cast<std::size_t>(current_row_)];
    if (have_last_code_ && r.row.code == last_code_) return;
    if (s_.data_fields) {
        if (r.row.fields.cell[0] == 'D')
            data_field_open(r);
        else if (field_open_) {
            write_record(s_.dsfl_unit, "%" + open_field_);
            field_open_ = false;
        }
    }
    const int32_t level = r.row.fields.accuracy;
    // Written on a change only, starting from level 0: rows with levels 0, 25, 25, 0 give a record
    // at the second and the fourth.
    if (level != last_level_) write_record(s_.dsfl_unit, padded("%N " + format_int(level, 3), 80));
    std::string k = "%K" + r.row.key + "%U" + r.row.extra;
    const std::string description(r.row.fields.description, 40);
    if (!trim_right(description).empty()) k += " %B " + description;
    write_record(s_.dsfl_unit, padded(k, 80));
    last_code_ = r.row.code;
    have_last_code_ = true;
    last_level_ = level;
}

void ObjectWriter::choose_prefix() {
    if (prefix_number_ <= 0) {
        wrerr_("Forkert r\xe6kkef\xf8lge af styrekoder", 1);
        return;
    }
    int32_t n = prefix_number_;
    // Moves a line prefix to its area twin, for example 2 (%L1KR) to 8 (%F1KR). The point prefix 1
    // has no twin and stays.
    if (area_ && n != 1 && !s_.areas_as_lines) n += 6;
    prefix_ = kPrefixes[std::clamp(n, 1, 13)];
}

void ObjectWriter::interrupt() {
    flush();
    // State 6 makes the next point of the same code use action 11, which takes up the object again
    // with a fresh prefix.
    state_ = 6;
}

bool ObjectWriter::point(std::string_view line, int64_t& index, int32_t record_number) {
    char first80[80];
    Text(first80).assign(line);
    SplitPoint p;
    if (ahead_valid_ && std::memcmp(first80, ahead_line_, sizeof first80) == 0) {
        p.number = ahead_number_;
        p.code = ahead_code_;
        std::copy(ahead_c_, ahead_c_ + 3, p.c);
    } else {
        p = split_point(first80);
    }
    // The split read ahead serves the very next call only, whether it matched or not.
    ahead_valid_ = false;
    std::string code = p.code;
    if (filtered_out(CText(p.number), Text(code))) return true;
    if (record_number == 1) held_number_ = p.number;
    if (!code.empty() && code[0] == lib().adm3.missing_text.view()[0]) {
        error("Fejl i post nr.:" + record_no(record_number) + " Fejl: Kode mangler");
        return true;
    }
    char base[10];
    int32_t digit = 0;
    if (split_code(Text(code), Text(base), digit) != 0) {
        error("Post nr.:" + record_no(record_number) + " Punkt nr.: " + p.number + " Fejl: Kode " + code +
              ", forkert l\xe6ngde");
        return true;
    }
    const std::string base_code = field_value(std::string_view(base, 10));
    std::copy(p.c, p.c + 3, cur_);
    // The first point with a digit opens an object. Its position is kept for closing an area drawn
    // as a line, and the next end record from here on settles the kind before anything is written.
    if (digit != 0 && object_start_) {
        std::copy(cur_, cur_ + 3, start_);
        object_start_ = false;
        area_ = ends_.at_or_after(index) == '8';
    }
    current_row_ = -1;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].row.code == base_code) {
            current_row_ = static_cast<int>(i);
            break;
        }
    if (current_row_ < 0) {
        error("Post nr.:" + record_no(record_number) + " Pkt nr.: " + p.number + " Fejl: Kode " +
              padded(base_code, 10) + " findes ikke");
        return true;
    }
    rows_[static_cast<std::size_t>(current_row_)].used = true;
    int32_t kind = digit + 1;
    ++converted_;
    // A new code counts as state 1, so a digit 1 after an unfinished line of another code starts a
    // new object (action 2) instead of lengthening the old one (action 1).
    if (base_code != previous_base_) state_ = 1;
    std::string read_last = p.number;
    const bool end_point = digit == 8 || digit == 9 || digit == 4;
    if (end_point) {
        kind = 5;
        object_start_ = true;
    }
    if (digit == 5) kind = 6;
    if (kind < 1 || kind > 6) kind = 1; // digits 6 and 7 not taken by a look-ahead: a point

    if (kind == 1) {
        // Look ahead for a direction point.
        for (;;) {
            char next[132];
            int32_t type = 0, status = 0;
            rdrec_(s_.catalogue_unit, Text(next), type, status);
            if (status != 0) {
                eof_ = true;
                break;
            }
            ++index;
            // These records belong to the main pass, so the file is stepped back and index with
            // it, to keep both in step.
            if (type == 10 || (type >= 90 && type <= 92)) {
                lib().units.backspace(s_.catalogue_unit);
                --index;
                break;
            }
            if (type != 6) continue;
            char next80[80];
            Text(next80).assign(std::string_view(next, 132));
            const SplitPoint q = split_point(next80);
            read_last = q.number;
            std::string qcode = q.code;
            if (filtered_out(CText(q.number), Text(qcode))) break;
            char qbase[10];
            int32_t qdigit = 0;
            if (split_code(Text(qcode), Text(qbase), qdigit) != 0) {
                error("Post nr.:" + record_no(record_number) + " Punkt nr.: " + q.number + " Fejl: Kode " + qcode +
                      ", forkert l\xe6ngde");
                break;
            }
            // A direction record is used up here and not handed back. The flush puts earlier
            // coordinates ahead of %VV; the present point is added later and so follows it. The
            // angle is cut to a whole number: with pi in siv1, 1.0 radian is 63.66 and is written
            // as 63.
            if (qdigit == 7) {
                int32_t st = 0;
                const double b = alfa_(cur_[1], cur_[0], q.c[1], q.c[0], st);
                flush();
                write_record(s_.dsfl_unit, "%VV " + format_int(static_cast<int64_t>(b * 200.0 / lib().siv1.pi), 3));
            } else {
                lib().units.backspace(s_.catalogue_unit);
                --index;
                read_last = p.number;
                // Splitting a point record sets nothing but what it answers and the point's
                // extra values, which are the same when it is split again.
                ahead_valid_ = true;
                std::memcpy(ahead_line_, next80, sizeof next80);
                ahead_number_ = q.number;
                ahead_code_ = q.code;
                std::copy(q.c, q.c + 3, ahead_c_);
            }
            break;
        }
    }

    const WriterRow& row = rows_[static_cast<std::size_t>(current_row_)];
    // Digits 1, 1, 2, 9 under a new code run like this: action 2 starts %L1KR, action 1 adds,
    // action 3 adds the point and goes on with %L3KS, and action 1 adds the end point.
    const int action = kTable[kind - 1][state_ - 1][0];
    prefix_number_ = kTable[kind - 1][state_ - 1][1];
    const auto start_object = [&] {
        flush();
        code_records();
        choose_prefix();
        add();
        object_count_ = 1;
    };
    switch (action) {
    case 1:
    case 99:
        add();
        // An area written as a line must end where it began, so the start point is repeated unless
        // the end point is already within 0.001 of it.
        if (kind == 5 && s_.areas_as_lines && digit == 8 &&
            afstan_(cur_[0], cur_[1], start_[0], start_[1]) > 0.001) {
            std::copy(start_, start_ + 3, cur_);
            add();
        }
        ++object_count_;
        // Too long an object is split, and the present point is added again as the first of the
        // next piece so that the two join.
        if (object_count_ >= kObjectPoints && kind != 5) {
            prefix_number_ = kind;
            flush();
            code_records();
            choose_prefix();
            add();
            object_count_ = 1;
        }
        break;
    case 2:
    case 4:
    case 8: start_object(); break;
    case 3:
        // Added before the flush, so the point where the line type changes ends the old piece; the
        // new prefix applies to the points after it.
        add();
        ++object_count_;
        flush();
        choose_prefix();
        break;
    // An end digit after a lone point or a change of code closes nothing. The waiting coordinates
    // are written, but the end point itself is not added.
    case 5:
        flush();
        error("Post nr.:" + record_no(record_number) + " Fejl: Objektafslutning forkert, kode:" + padded(base_code, 10));
        break;
    case 6:
        error("Post nr.:" + record_no(record_number) + " Fejl: Dobb. afslutning p\xe5 objekt, kode:" +
                  padded(base_code, 10),
              true);
        break;
    case 7: flush(); break;
    case 9:
        error("Post nr.:" + record_no(record_number) + " Fejl: Objektafslutning forkert, kode:" + padded(base_code, 10));
        break;
    case 10:
        flush();
        if (base_code != previous_base_)
            code_records();
        else if (s_.data_fields && row.row.fields.cell[0] == 'D')
            data_field_open(row);
        choose_prefix();
        add();
        break;
    case 11:
        code_records();
        choose_prefix();
        add();
        object_count_ = 1;
        break;
    default: break;
    }
    // Filtered and rejected records have returned before this, so they leave the state and the
    // previous code untouched.
    state_ = kind;
    previous_base_ = base_code;
    held_number_ = read_last;
    // When the look-ahead met the end of the file, the present point has still been handled. Its
    // coordinates may remain in the buffer, for a last flush() to write.
    return !(kind == 6 || eof_);
}

} // namespace kvp::conv::dsfl
