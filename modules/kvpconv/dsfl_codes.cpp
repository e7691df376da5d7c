/*
 * Turns the words of a DSFL file into catalogue codes by looking them up in rows_, the code table
 * held in memory. For each word the caller asks handled, then calls before_word and then the
 * handler for its letter. A %K is only remembered in current_k_; the following %U completes the
 * pair and sets base_code_, while a %D sets text_code_ by itself. When the table is being created,
 * unknown pairs and names become new rows, both in memory and in the file; otherwise they are
 * collected for report. start must run before the first word.
 */
#include "modules/kvpconv/dsfl_codes.h"

#include <algorithm>

namespace kvp::conv::dsfl {

using namespace kvp::modlib;

namespace {

// Cuts or blank-fills to exactly width characters: "ABC" in 2 gives "AB", "A" gives "A ".
std::string fixed(std::string_view s, std::size_t width) {
    return padded(s.substr(0, std::min(s.size(), width)), width);
}

} // namespace

CodeTranslation::CodeTranslation(int32_t unit, bool creating) : unit_(unit), creating_(creating) {}

bool CodeTranslation::start() {
    if (!creating_) {
        bool overflow = false;
        const bool ok = load_rows(unit_, rows_, overflow);
        // Too many codes is only a warning: the rows that were read stay in use, and the result
        // depends on ok alone.
        if (overflow) wrerr_("Kodetabellen har over 999 koder; de sidste er ikke l\xe6st", 2);
        return ok;
    }
    const std::string date(lib().adm3.run_date.view());
    const char* const head[] = {
        nullptr,
        "999",
        "999 %K %U       ACC LV CO LC WT FT  AC     TH      TW      BESKRIVELSE         TM",
        "999",
        "999 vv vvvvvvv  hhh hh hhh h hh hhh vvvvvv hhhh.hh hhhh.hh vvvvvvvvvvvvvvvvvvv vv",
        "999",
    };
    // This line carries the run date and is written apart, which is why head[0] is null and the
    // loop starts at 1.
    write_record(unit_, "999   KVP <--> DSFL <--> Intergraph kodetabel (" + date + ")");
    for (int i = 1; i < 6; ++i)
        write_record(unit_, head[i]);
    return true;
}

// After a refused %K, words are dropped until a K, D or V arrives, which clears the flag and is
// handled itself. After a refused %U, another U reopens the gate too, since the %K before it still
// holds.
bool CodeTranslation::handled(char letter) {
    if (skip_after_k_) {
        if (letter != 'K' && letter != 'D' && letter != 'V') return false;
        skip_after_k_ = false;
    }
    if (skip_after_u_) {
        if (letter != 'U' && letter != 'D' && letter != 'K' && letter != 'V') return false;
        skip_after_u_ = false;
    }
    return true;
}

void CodeTranslation::before_word(char letter) {
    if (letter != 'B') last_added_ = -1;
}

void CodeTranslation::list_missing(const std::string& entry) {
    missing_ = true;
    // Entries are compared as 12 characters, so two that differ only beyond that are listed once.
    const std::string e = fixed(entry, 12);
    if (std::find(missing_list_.begin(), missing_list_.end(), e) == missing_list_.end())
        missing_list_.push_back(e);
}

void CodeTranslation::on_k(const std::string& word) {
    skip_after_u_ = false;
    // Drops the word's first character and keeps the next two without trailing blanks: "KAB12"
    // gives "AB". The min keeps substr within range for an empty word.
    current_k_ = std::string(trim_right(fixed(word.substr(std::min<std::size_t>(1, word.size())), 2)));
    if (current_k_.empty() || current_k_ == "G") {
        skip_after_k_ = true;
        return;
    }
    const bool known =
        std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) { return r.key == current_k_; });
    // In creating mode an unknown key passes, because on_u adds the row once the name is known.
    if (!known && !creating_) {
        list_missing("%K" + word.substr(std::min<std::size_t>(1, word.size()), 10));
        skip_after_k_ = true;
    }
}

void CodeTranslation::write_row(const Row& r) {
    const CodeRow& f = r.fields;
    wcode_(unit_, CText(std::string_view(f.code, 10)), CText(std::string_view(f.dsfl_key, 2)),
           CText(std::string_view(f.dsfl_extra, 7)), f.accuracy, f.level, f.colour, f.line_style, f.line_weight,
           f.font, CText(std::string_view(f.cell, 6)), f.text_height, f.text_width,
           CText(std::string_view(f.description, 40)), CText(std::string_view(f.theme, 3)));
}

// Appends a row and returns its index, or -1 when the table is full. The number is the lowest one
// with the configured count of digits, plus the rows so far, plus one: with length 3 and 4 rows it
// is 100 + 4 + 1 = 105. A length outside 1 to 6 counts as 3.
int CodeTranslation::add_row(const std::string& key, const std::string& extra, bool d_row) {
    int64_t first = 1;
    const char digits = lib().siv2.code_length.view()[0];
    for (int i = 1; i < (digits >= '1' && digits <= '6' ? digits - '0' : 3); ++i)
        first *= 10;
    const int64_t number = first + static_cast<int64_t>(rows_.size()) + 1;
    // The table's code column holds three characters, and a line starting "999" is a comment.
    if (static_cast<int>(rows_.size()) >= kMaxCodeRows || number >= 999) {
        if (!full_reported_) wrerr_("Kodetabellen er fuld: nye koder kan ikke tilf\xf8jes", 2);
        full_reported_ = true;
        return -1;
    }
    Row r;
    r.code = std::to_string(number);
    r.key = key;
    r.extra = extra;
    const std::string code = fixed(r.code, 10), k = fixed(key, 2), e = fixed(extra, 7);
    std::copy(code.begin(), code.end(), r.fields.code);
    std::copy(k.begin(), k.end(), r.fields.dsfl_key);
    std::copy(e.begin(), e.end(), r.fields.dsfl_extra);
    // A %D row takes the level of the latest %U row, not the current one: if a pair is added at
    // level 3 and the level then becomes 5, the next new name still gets 3.
    r.fields.accuracy = d_row ? last_object_level_ : level_;
    r.fields.level = 1;
    r.fields.font = d_row ? 1 : 0;
    r.fields.text_height = r.fields.text_width = d_row ? 100 : 0;
    if (!d_row) last_object_level_ = level_;
    rows_.push_back(r);
    write_row(r);
    return static_cast<int>(rows_.size()) - 1;
}

void CodeTranslation::on_u(const std::string& word) {
    const std::string name = field_value(fixed(word.substr(std::min<std::size_t>(1, word.size())), 7));
    for (const Row& r : rows_)
        if (r.key == current_k_ && r.extra == name && r.key != "D") {
            // %D names share the extra column under key "D", so those rows must not answer for a
            // pair.
            base_code_ = r.code;
            return;
        }
    if (current_k_.empty() || name.empty()) {
        skip_after_u_ = true;
        return;
    }
    if (creating_) {
        const int i = add_row(current_k_, name, false);
        if (i >= 0) {
            base_code_ = rows_[static_cast<std::size_t>(i)].code;
            last_added_ = i;
            return;
        }
    }
    // Exactly the 12 characters list_missing compares: "AB" and "12345" give "%KAB    %U12". A
    // full table in creating mode ends here as well.
    list_missing("%K" + fixed(current_k_, 6) + "%U" + name.substr(0, std::min<std::size_t>(2, name.size())));
    skip_after_u_ = true;
}

void CodeTranslation::form_text_code(const Row& r) {
    if (lib().res6.code_system_type.view() == "2") {
        text_code_ = r.code;
        return;
    }
    char code[10];
    std::fill(code, code + 10, ' ');
    form_code(Text(code), CText(fixed(r.code, 10)), 0);
    text_code_ = std::string(trim_right(std::string_view(code, 10)));
}

// An unknown name sets no skip flag; text_code_ is emptied instead. Only a row found in the table
// sets the text height, so a newly added one leaves the former height standing.
void CodeTranslation::on_d(const std::string& name_in) {
    const std::string name = field_value(fixed(name_in, 10));
    for (const Row& r : rows_)
        if (r.key == "D" && r.extra == name) {
            form_text_code(r);
            text_height_ = r.fields.text_height;
            text_height_set_ = true;
            return;
        }
    if (creating_) {
        const int i = add_row("D", name, true);
        if (i >= 0) {
            form_text_code(rows_[static_cast<std::size_t>(i)]);
            last_added_ = i;
            return;
        }
    }
    if (!name.empty() && !creating_) list_missing("%D" + fixed(name, 10));
    text_code_.clear();
}

void CodeTranslation::on_b(const std::string& text) {
    if (last_added_ < 0) return;
    Row& r = rows_[static_cast<std::size_t>(last_added_)];
    last_added_ = -1;
    const std::string d = fixed(text, 20);
    std::fill(r.fields.description, r.fields.description + 40, ' ');
    std::copy(d.begin(), d.end(), r.fields.description);
    if (r.key == "D") r.fields.font = r.fields.text_height = r.fields.text_width = 0;
    // The row was already written when it was added, so its record is stepped back over and
    // written again. That holds only while it is the last record, which before_word ensures by
    // forgetting the row at any word other than B.
    if (lib().units.backspace(unit_)) write_row(r);
}

void CodeTranslation::report() {
    if (!missing_) return;
    wrerr_(" En eller flere koder kunne ikke findes i tabel", 2);
    listing_line("");
    listing_line(" F\xf8lgende koder findes ikke i kodetabel:");
    listing_line("");
    for (const std::string& e : missing_list_)
        listing_line(CText(" " + e));
}

} // namespace kvp::conv::dsfl
