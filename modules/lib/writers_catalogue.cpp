// Catalogue record writers: point, text, comment, header, administration and code-table lines.
#include <filesystem>

#include "modules/lib/messages.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"
#include "modules/lib/writer_line.h"
#include "modules/lib/writers.h"

namespace kvp::modlib {

using detail::Line;

namespace {

// " NB: Koordinatudskrift for bred. Benyt evt. færre decimaler!" (60 characters)
const std::string_view kCoordinatesTooWide = " NB: Koordinatudskrift for bred. Benyt evt. f\xe6"
                                             "rre decimaler!";

// Changes the text the caller passed in, so it must run before the field is placed; the line then
// shows the missing text too.
void replace_blank_with_missing(Text t) {
    if (detail::is_blank(t.view())) t.assign(lib().adm3.missing_text.view());
}

bool is_yes(std::string_view v) {
    return same_text(v, lib().kvc6.yes_text.view());
}

// Places a point number or code, right-justified within its field when the settings ask.
void put_id(Line& line, int first, int last, std::string_view id) {
    // Padded to the exact field width first, because the justification works within the text it is
    // given. It is a copy, so the caller's id keeps its own alignment.
    std::string field = padded(id, static_cast<std::size_t>(last - first + 1));
    if (is_yes(lib().res1.right_aligned_ids.view())) hjuster_(Text(field));
    line.put(first, last, field);
}

void write_comment(int32_t unit, std::string_view type, CText text) {
    // Comments often copy a line of an input file: its control bytes (NUL, CR, ...) become
    // blanks, so the catalogue stays a text file of one record per line.
    std::string t = padded(text.view(), 80).substr(0, 76);
    // The cast matters where `char` is signed: a letter such as 0xE6 would be negative there, fall
    // below 32 and be blanked.
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    Line line(80);
    line.put(1, 2, type);
    // Columns 5..80 hold exactly the 76 characters kept above; columns 3 and 4 stay blank.
    line.put(5, 80, t);
    write_record(unit, line.str());
}

void report_write_failure(int32_t unit, const std::string& path) {
    std::string text = "NB: En fejl opstod under skrivning af et katalog: ";
    // Without a path the unit number stands in, as in "enhed 12"; otherwise the file name alone is
    // shown, without its directories.
    text += path.empty() ? "enhed " + std::to_string(unit) : std::filesystem::path(path).filename().string();
    wrerr_(text, 2);
}

} // namespace

bool write_record(int32_t unit, std::string_view line) {
    LibState& s = lib();
    if (s.units.write_line(unit, line)) return true;
    // Set on every failure, before the once-per-file test, so `count_message` sees it even when
    // the report itself is held back.
    s.run.write_failed = 1;
    if (s.units.first_write_failure(unit)) report_write_failure(unit, s.units.path(unit));
    skrerr_();
    return false;
}

void report_failed_close(int32_t unit, const std::string& path) {
    // A failure at closing never passes through `write_record`, so the run flag has to be set here
    // for a later `count_message` to mention it.
    lib().run.write_failed = 1;
    report_write_failure(unit, path);
    skrerr_();
}

std::string count_message(int32_t count, std::string_view words) {
    std::string text = format_int(count, 6) + std::string(words);
    // Trailing blanks go first so that the note follows the words directly. The note is 37
    // characters long, so it fits whole within 80 only when the count and words take at most 43.
    if (lib().run.write_failed)
        text = std::string(trim_right(text)) + " - NB: skrivefejl, ikke alle er gemt!";
    return padded(text, 80);
}

void skrerr_() {
    clrsp_();
    wrchar_("NB: En fejl opstod under skrivning af et", 10);
    wrchar_("    katalog", 11);
    // The literal is split after \xe5 because a hex escape takes every hex digit that follows, and
    // the "b" of "bent" is one.
    wrchar_("    Evt. er disken fuld eller kataloget er \xe5"
            "bent",
            13);
    wrchar_("    i en anden proces", 14);
    wrchar_("    Programmet slutter !", 16);
    wait_(1);
    subs_();
}

void wpkt_(int32_t unit, Text point_number, Text code, double first, double second, double height,
           CText origin) {
    LibState& s = lib();
    double c1 = first, c2 = second;
    // The swap works on local copies and comes before the missing tests, so a missing coordinate
    // takes its mark along to the other field.
    if (s.kvc10.swap_axes == 1) ombytr_(c1, c2);
    replace_blank_with_missing(point_number);
    replace_blank_with_missing(code);

    const int dc = detail::catalogue_decimals(kCoordinateDecimals);
    const int dh = detail::catalogue_decimals(kHeightDecimals);
    const Fixed<10>& mode = s.poi1.point_catalogue_format;
    Line line(128);
    line.put(2, 2, "6");
    put_id(line, 4, 15, point_number.view());
    put_id(line, 17, 26, code.view());
    line.real(28, 39, c1, dc, detail::missing_library(c1));
    line.real(42, 53, c2, dc, detail::missing_library(c2));
    // Each nested test adds columns: "2D" ends at 53, "3D" at 67, "OPR" at 80 and "RVAL" at 113.
    // Every other setting also gets the two integers, up to column 127.
    if (!(mode == "2D")) {
        line.real(56, 67, height, dh, detail::missing_library(height));
        detail::too_wide_check(line, 28, 67, kCoordinatesTooWide);
        if (!(mode == "3D")) {
            line.put(69, 80, origin.view());
            if (!(mode == "OPR")) {
                for (int i = 0; i < 3; ++i) {
                    // The reals and integers come from shared state, not from the arguments, so
                    // the caller must have set them for this point before the call. The reals land
                    // in 82..91, 93..102 and 104..113.
                    const double v = s.poi2.point_reals[i];
                    line.real(82 + 11 * i, 91 + 11 * i, v, dc, detail::missing_library(v));
                }
                if (!(mode == "RVAL")) {
                    for (int i = 0; i < 2; ++i) {
                        const int32_t v = s.poi2.point_ints[i];
                        line.integer(115 + 7 * i, 120 + 7 * i, v, v == s.siv3.missing_integer);
                    }
                }
            }
        }
    }
    // The shared copy takes the line at its full 128 columns, while the file gets it without
    // trailing blanks.
    s.poi1.record_line.set(line.str());
    write_record(unit, line.trimmed());
}

void wpkt_k_(int32_t unit, CText point_number, Text code, double first, double second, double height,
             CText last_text) {
    LibState& s = lib();
    double c1 = first, c2 = second;
    if (s.kvc10.swap_axes == 1) ombytr_(c1, c2);
    // Only the code is filled in here; the point number is read-only in this form, so a blank one
    // stays blank in the record.
    replace_blank_with_missing(code);
    const int dc = detail::catalogue_decimals(kCoordinateDecimals);
    Line line(80);
    line.put(1, 2, "86");
    line.put(4, 15, point_number.view());
    line.put(17, 26, code.view());
    // This test is wider than the one in `wpkt_`: -999.995 is 0.004 from the mark, so it is
    // missing here (limit 0.01) but a number there (limit 0.0001).
    line.real(28, 39, c1, dc, detail::missing_single(c1));
    line.real(42, 53, c2, dc, detail::missing_single(c2));
    line.real(56, 65, height, detail::catalogue_decimals(kHeightDecimals), detail::missing_single(height));
    line.put(68, 79, last_text.view());
    write_record(unit, line.str());
}

void wtext_(int32_t unit, Text code, double first, double second, double angle, double size,
            int32_t justification, CText text) {
    LibState& s = lib();
    double c1 = first, c2 = second;
    if (s.kvc10.swap_axes == 1) ombytr_(c1, c2);
    replace_blank_with_missing(code);
    const int dc = detail::catalogue_decimals(kCoordinateDecimals);
    Line line(132);
    line.put(1, 2, "10");
    line.put(4, 13, code.view());
    line.real(15, 26, c1, dc, detail::missing_library(c1));
    line.real(28, 39, c2, dc, detail::missing_library(c2));
    // One range spans both coordinates; angle and size lie to the right of it and do not set off
    // the warning.
    detail::too_wide_check(line, 15, 39, kCoordinatesTooWide);
    line.put(41, 43, detail::missing_library(angle) ? detail::missing_chars(3) : format_rounded(angle, 3));
    line.put(45, 51, detail::missing_library(size) ? detail::missing_chars(7) : format_rounded(size, 7));
    line.integer(53, 54, justification, justification == s.siv3.missing_integer);
    // Room for 77 characters; the blanks after a shorter text are dropped when the line is
    // written.
    line.put(56, 132, text.view());
    write_record(unit, line.trimmed());
}

void wkom_(int32_t unit, CText text) {
    write_comment(unit, " 8", text);
}
void wdfelt_(int32_t unit, CText text) {
    write_comment(unit, "90", text);
}
void wnfelt_(int32_t unit, CText text) {
    write_comment(unit, "91", text);
}

void wfilhead_(int32_t unit) {
    LibState& s = lib();
    // The header lines go out as comment records, which keep 76 characters and start in column 5.
    // Column 1 here is therefore column 5 in the file, and a field placed beyond 76 would be lost.
    Line first(80);
    first.put(1, 5, "1==> ");
    first.put(6, 35, s.res1.program_title.view().substr(0, 30));
    first.put(36, 37, ", ");
    first.put(38, 55, "Katalog oprettet: ");
    first.put(56, 63, s.adm3.run_date.view());
    first.put(64, 64, ",");
    first.put(65, 72, s.adm3.run_time.view());
    wkom_(unit, first.str());

    Line second(80);
    second.put(1, 13, "2==> Opgave: ");
    second.put(14, 33, s.adm3.job_name.view().substr(0, 20));
    second.put(34, 41, ", Jnr.: ");
    second.put(42, 49, s.adm3.journal_number.view().substr(0, 8));
    second.put(50, 58, ", Init.: ");
    second.put(59, 66, s.adm3.initials.view().substr(0, 8));
    wkom_(unit, second.str());
    // There is one flag for the whole library state, not one per unit, so a header on any unit
    // lets the warning be given again.
    s.kvc10.too_wide_reported = 0;
}

void wakom_(int32_t unit) {
    // The headings are placed by the columns `wadm_` uses, so a field moved there has to be moved
    // here as well. The line skips `write_comment`, which would shift it four columns to the
    // right.
    Line line(80);
    line.put(2, 2, "8");
    line.put(5, 10, "Jobnr.");
    line.put(17, 24, "Operat\xf8r");
    line.put(29, 32, "Dato");
    line.put(39, 41, "Tid");
    line.put(48, 51, "Temp");
    line.put(54, 57, "Tryk");
    line.put(60, 69, "Instrument");
    write_record(unit, std::string_view(line.str()).substr(0, 76));
}

void wadm_(int32_t unit, CText job_number, CText operator_name, CText date, CText time, int32_t temperature,
           int32_t pressure, CText instrument) {
    Line line(80);
    line.put(1, 2, " 1");
    line.put(5, 14, job_number.view());
    line.put(17, 26, operator_name.view());
    line.put(29, 37, date.view());
    line.put(39, 46, time.view());
    // The mark for a missing temperature or pressure is the fixed number -999, not the
    // `missing_integer` setting that `wpkt_` uses.
    line.integer(49, 51, temperature, temperature == -999);
    line.integer(54, 57, pressure, pressure == -999);
    line.put(60, 71, instrument.view());
    write_record(unit, line.str());
}

void wcode_(int32_t unit, CText code, CText dsfl_key, CText dsfl_extra, int32_t accuracy, int32_t level,
            int32_t colour, int32_t line_style, int32_t line_weight, int32_t font, CText cell,
            int32_t text_height, int32_t text_width, CText description, CText theme) {
    // A blank text field is written as a dash followed by blanks.
    auto text_or_dash = [](CText t, std::size_t width) {
        // Cut to the field before the blank test, so a text with characters only beyond the width
        // also becomes a dash.
        const std::string field = padded(t.view(), width);
        return detail::is_blank(field) ? padded("-", width) : field;
    };
    Line line(85);
    line.put(1, 3, text_or_dash(code, 3));
    line.put(5, 6, text_or_dash(dsfl_key, 2));
    line.put(8, 14, text_or_dash(dsfl_extra, 7));
    // The integers of this record have no missing mark: -999 would be formatted like any other
    // value.
    line.integer(17, 19, accuracy, false);
    line.integer(21, 22, level, false);
    line.integer(24, 26, colour, false);
    line.integer(28, 28, line_style, false);
    line.integer(30, 31, line_weight, false);
    line.integer(33, 35, font, false);
    line.put(37, 42, text_or_dash(cell, 6));
    // Hundredths become units with two decimals: 250 is written as 2.50.
    line.put(44, 50, format_real(text_height * 0.01, 7, 2));
    line.put(52, 58, format_real(text_width * 0.01, 7, 2));
    line.put(60, 78, text_or_dash(CText(padded(description.view(), 20).substr(0, 19)), 19));
    line.put(80, 82, text_or_dash(theme, 3));
    write_record(unit, line.str());
}

} // namespace kvp::modlib
