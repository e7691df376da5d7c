/*
 * Turns a point catalogue into a DSFL map file by reading the catalogue twice from the same unit.
 * The first pass gathers the extent for the header and the indexes of records whose code ends an
 * object; the unit is then rewound, and the second pass hands points to an ObjectWriter while
 * texts are written here. The two passes must count and filter records alike, since the stored
 * indexes are given to the writer beside its own running index. Code table rows are loaded before
 * both passes and carry the marks from which the closing code list is printed. A read error in the
 * catalogue or the answer file is reported and thrown as Stop, which skips the rest but still
 * closes the units.
 */
#include "modules/kvpconv/dsfl_export.h"

#include <algorithm>
#include <cmath>

#include "modules/kvpconv/dsfl_objects.h"
#include "modules/kvpconv/frame.h"

namespace kvp::conv::dsfl {

using namespace kvp::modlib;

namespace {

constexpr int32_t kDsflUnit = 12;
constexpr int32_t kCatalogueUnit = 13;
constexpr int32_t kCodeUnit = 14;
constexpr int32_t kAnswerUnit = 15;
constexpr int32_t kResultUnit = 16;
// Start value of the range search, used negated for the upper limits; an upper height limit still
// equal to -kStart later tells that no height was found.
constexpr double kStart = 99999999.0;

struct Stop {}; // a read error that ends the conversion, after its report

// Any status other than kFieldTaken gives 0.0, so a shift text that yields no number counts as no
// shift.
double shift_value(CText text) {
    double v = 0.0;
    int32_t position = 1, status = 0;
    rdrtas_(text, v, position, status);
    return status == kFieldTaken ? v : 0.0;
}

void out(const std::string& line) {
    write_record(kDsflUnit, line);
}

// A header record: into the DSFL file (80 columns) and the listing.
void header(const std::string& line) {
    // The file gets the line filled to 80 columns, the listing gets it unfilled with a leading
    // blank.
    out(padded(line, 80));
    listing_line(CText(" " + line));
}

// The fields of a text record, with first and second already exchanged when swap_axes is 1, so
// callers must not swap them again.
struct Text10 {
    std::string code;
    double first = 0, second = 0, angle = 0, size = 0;
    int32_t justification = 0;
    std::string text;
};

Text10 split_text(const std::string& line) {
    // Fixed-width buffers without a terminating null, which is why the strings below are built
    // with explicit lengths.
    char code[10], text[80];
    Text10 t;
    int32_t position = 1;
    rtext_(CText(padded(line, 132)), position, Text(code), t.first, t.second, t.angle, t.size, t.justification,
           Text(text));
    if (lib().kvc10.swap_axes == 1) ombytr_(t.first, t.second);
    t.code = std::string(code, 10);
    t.text = std::string(trim_right(std::string_view(text, 80)));
    return t;
}

// Compares whole trimmed codes and returns the first match, so of two rows with the same code the
// later one gets no texts.
int find_row(const std::vector<WriterRow>& rows, const std::string& code) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].row.code == code) return static_cast<int>(i);
    return -1;
}

// Takes the code by value because split_code is handed a writable view of it; the answer is
// trimmed, and a lone dash becomes an empty string.
std::string base_of(std::string code) {
    char base[10];
    int32_t digit = 0;
    split_code(Text(code), Text(base), digit);
    return field_value(std::string_view(base, 10));
}

} // namespace

// Letters are trimmed and raised first, then a height letter is removed wherever it stands and a
// fitting one is added last. With heights, "yxh" becomes YXH, then YX, then YXZ, because neither E
// nor N occurs in it.
std::string coordinate_order_letters(std::string_view order_in, bool heights) {
    std::string order(trim_right(order_in));
    if (const auto f = order.find_first_not_of(' '); f != std::string::npos) order.erase(0, f);
    for (char& c : order)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool letters_ne = order.find_first_of("EN") != std::string::npos;
    std::erase_if(order, [](char c) { return c == 'Z' || c == 'H'; });
    if (heights) order += letters_ne ? 'H' : 'Z';
    return order;
}

void kvp2dsfl(const ExportOptions& o, const ExportTexts& t) {
    begin_export("KVP --> DSFL", t.folder);
    LibState& s = lib();
    s.kvc8.filter_switch = o.filter ? 1 : 0;
    WriterSettings ws;
    ws.dsfl_unit = kDsflUnit;
    ws.catalogue_unit = kCatalogueUnit;
    ws.heights = o.heights;
    ws.areas_as_lines = o.areas_as_lines;
    ws.data_fields = o.data_fields;
    ws.first_shift = shift_value(t.first_shift);
    ws.second_shift = shift_value(t.second_shift);
    // Takes the first character of the setting as a single digit, '3' giving 3, so the setting
    // must begin with a digit.
    ws.decimals = s.res4.catalogue_decimals[kCoordinateDecimals].view()[0] - '0';
    {
        const std::string letters = coordinate_order_letters(t.coordinate_order.view(), false);
        // An order starting with X or E puts the catalogue's second coordinate first in the
        // header; the extent and shift lines below follow this flag.
        ws.second_first = !letters.empty() && (letters[0] == 'X' || letters[0] == 'E');
    }
    load_filter_file(t.filter_file);

    const std::string dsfl(t.dsfl_file.view()), catalogue(t.catalogue.view());
    // The catalogue is opened before the DSFL file, so a catalogue that does not open ends the run
    // before the output is touched.
    if (!open_or_report(kCatalogueUnit, catalogue, 1, 8)) return s.units.close_all();
    if (!open_or_report(kDsflUnit, dsfl, -1, 13)) return s.units.close_all();
    if (!open_or_report(kCodeUnit, std::string(t.code_table.view()), 1, 2)) return s.units.close_all();
    // A blank name or one starting with a dash means no answer file. The blank test comes first,
    // so the first character is looked at only when there is one. A file that fails to open just
    // turns the answers off.
    const bool answers = !trim_right(t.answer_file.view()).empty() && t.answer_file.view()[0] != '-' &&
                         open_or_report(kAnswerUnit, std::string(t.answer_file.view()), 1, 2);
    // The listing is optional: when the result file does not open, the conversion goes on without
    // it.
    if (open_or_report(kResultUnit, std::string(t.result_file.view()), -1, 4)) {
        s.res2.listing_unit = kResultUnit;
        s.adm2.listing_open = 1;
    }
    // Clears the flag on each way out from here on, including the early return when the code table
    // cannot be read.
    struct ListingOff {
        ~ListingOff() { lib().adm2.listing_open = 0; }
    } listing_off;
    // The fixed part of the title takes 24 columns, which leaves 56 of the 80 for the file name.
    const std::string title = padded(" DSFL Filoversigt, fil: " + dsfl.substr(0, std::min<std::size_t>(dsfl.size(), 56)), 80);
    listing_line(CText(title));
    std::string stars = title;
    int32_t f = 1, l = 1;
    // chrnbl_ gives 1-based positions of the first and last non-blank, hence the c - 1 when the
    // stars are put under the title.
    chrnbl_(CText(stars), f, l);
    for (int32_t c = f; c <= l; ++c)
        stars[static_cast<std::size_t>(c - 1)] = '*';
    listing_line(CText(stars));
    listing_line("");
    listing_line(" Hovedoplysninger");
    listing_line(" ----------------");
    listing_line("");

    std::vector<WriterRow> rows;
    {
        std::vector<Row> table;
        bool overflow = false;
        if (!load_rows(kCodeUnit, table, overflow)) {
            wrerr_("Fejl i data !", 1);
            return s.units.close_all();
        }
        if (overflow) wrerr_("Kodetabellen har over 999 koder; de sidste er ikke l\xe6st", 2);
        for (Row& r : table)
            rows.push_back({std::move(r)});
    }

    try {
        header("%H1 " + std::string(trim_right(t.coordinate_system.view())));
        if (o.heights) header("%H2 " + std::string(trim_right(t.height_system.view())));
        header("%H3 " + coordinate_order_letters(t.coordinate_order.view(), o.heights));

        // Range pass, and the end digits of the objects by record.
        double lo[3] = {kStart, kStart, kStart}, hi[3] = {-kStart, -kStart, -kStart};
        bool any = false;
        ObjectEnds ends;
        char line[132];
        // Status 0 is a record and 1 a format error, reported and thrown; any other status ends
        // the loop. Both passes read through this, so they stop at the same place.
        const auto read = [&](int32_t& type) {
            int32_t status = 0;
            rdrec_(kCatalogueUnit, Text(line), type, status);
            if (status == 1) {
                wrerr_("Fejl i format af punktkatalog !", 1);
                throw Stop{};
            }
            return status == 0;
        };
        int32_t type = 0;
        // The index grows for skipped records too, because `continue` still runs the increment. It
        // therefore counts catalogue records, and the main pass reaches the same index for the
        // same record.
        for (int64_t index = 0; read(type); ++index) {
            double c[3];
            std::string number, code;
            if (type == 6) {
                char n[12], k[10];
                int32_t position = 1;
                char first80[80]; // the record's first 80 columns
                Text(first80).assign(std::string_view(line, 132));
                // The extent needs no origin and no extras: the main pass reads those.
                rpkt_coordinates_(CText(first80), position, n, k, c[0], c[1], c[2]);
                if (s.kvc10.swap_axes == 1) ombytr_(c[0], c[1]);
                number.assign(n, 12);
                code.assign(k, 10);
            } else if (type == 10) {
                const Text10 tx = split_text(std::string(line, 132));
                // A text has no height, so the missing value is set and only its place widens the
                // extent. The fixed number below is the one the main pass also gives the filter,
                // so both passes drop the same texts.
                c[0] = tx.first, c[1] = tx.second, c[2] = -999.999;
                number = "IGRTABEL";
                code = tx.code;
            } else {
                continue;
            }
            std::string kcode = padded(code, 10);
            if (filtered_out(CText(padded(number, 12)), Text(kcode))) continue;
            if (type == 6) {
                char base[10];
                int32_t digit = 0;
                std::string split = kcode;
                // Digits 8 and 9 are those the DSFL reader gives the last vertex of an area and of
                // a line. The record is noted before the test for missing coordinates, so an end
                // vertex without a place still counts as an end.
                if (split_code(Text(split), Text(base), digit) == 0 && (digit == 8 || digit == 9)) {
                    ends.record.push_back(index);
                    ends.digit.push_back(static_cast<char>('0' + digit));
                }
            }
            if (miss_real_(c[0]) || miss_real_(c[1])) continue;
            any = true;
            for (int k = 0; k < 2; ++k)
                lo[k] = std::min(lo[k], c[k]), hi[k] = std::max(hi[k], c[k]);
            if (o.heights && type == 6 && !miss_real_(c[2])) lo[2] = std::min(lo[2], c[2]), hi[2] = std::max(hi[2], c[2]);
        }
        // Without this the untouched start values would be printed as the extent.
        if (!any) {
            const std::string w = "Advarsel: Ingen punkter i data - %H4 og %H5 er sat til 0";
            wrerr_(CText(w), 2);
            listing_line(CText(w));
            for (int k = 0; k < 3; ++k)
                lo[k] = hi[k] = 0.0;
        }
        // Comparing doubles for equality works here because the value is either the untouched
        // start value or a real height. With no points at all it has just been set to 0, so the
        // flag is false and the height warning stays away.
        const bool no_height = hi[2] == -kStart;
        if (no_height) lo[2] = hi[2] = 0.0;
        const auto extent = [&](const char* code, const double* v) {
            std::string h = code;
            // Picks which coordinate is printed first: with second_first set, the limits {6200000,
            // 550000} come out as 550000 and then 6200000, matching an order that starts with X or
            // E.
            const int a = ws.second_first ? 1 : 0;
            h += format_real(v[a], 12, ws.decimals) + format_real(v[1 - a], 12, ws.decimals);
            if (o.heights) h += format_real(v[2], 12, ws.decimals);
            header(h);
        };
        extent("%H4 ", hi);
        extent("%H5 ", lo);
        if (o.heights && no_height && any) {
            const std::string w = "Advarsel: Koter valgt, men ingen fundet i data !";
            wrerr_(CText(w), 2);
            listing_line(CText(w));
        }
        // The shifts are printed in the same column order as the extent. The text lines below
        // subtract them from the coordinates, and a reader adds the %H6 values back by position.
        const double shift_a = ws.second_first ? ws.second_shift : ws.first_shift,
                     shift_b = ws.second_first ? ws.first_shift : ws.second_shift;
        header("%H6 " + format_real(shift_a, 12, ws.decimals) + format_real(shift_b, 12, ws.decimals) +
               (o.heights ? format_real(0.0, 12, ws.decimals) : std::string()));
        // These three lines name the value that stands for a missing number in each position; the
        // DSFL reader compares each coordinate with them.
        header("%H7 " + format_real(-999.999, 12, ws.decimals));
        header("%H8 " + format_real(-999.999, 12, ws.decimals));
        header("%H9 " + format_real(-999.999, 12, ws.decimals));

        if (answers) {
            for (;;) {
                int32_t status = 0, answer_type = 0;
                char a[132];
                rdrec_(kAnswerUnit, Text(a), answer_type, status);
                if (status == 1) {
                    wrerr_("Fejl i format af svarfil !", 1);
                    throw Stop{};
                }
                if (status != 0) break;
                const std::string al(a, 132);
                if (answer_type == 2) {
                    // Columns 39 to 132 of the answer record hold the header line, which goes out
                    // trimmed but not filled to 80 columns.
                    const std::string v(trim_right(al.substr(38, 94)));
                    out(v);
                    listing_line(CText(" " + v));
                } else if (answer_type == 4) {
                    header("%H41    " + std::string(s.adm3.run_date.view()) + " " +
                           std::string(s.adm3.run_time.view().substr(0, 4)));
                }
            }
        }

        // Main pass.
        s.units.rewind(kCatalogueUnit);
        ObjectWriter writer(ws, rows, ends);
        // Counts points since the last text or field record, each of which sets it back to 0.
        int32_t record_number = 0;
        for (int64_t index = 0; read(type); ++index) {
            // Once a write has failed the remaining records are not tried; the message at the end
            // tells of it.
            if (write_failed()) break;
            if (type == 6) {
                ++record_number;
                if (!writer.point(std::string_view(line, 132), index, record_number)) break;
                continue;
            }
            if (type >= 90 && type <= 92) {
                // The writer is interrupted even when the field records are not copied, so they
                // break a run of points either way.
                writer.interrupt();
                if (o.pass_fields) {
                    const std::string v(line, 132);
                    int32_t first = 1, last = 1;
                    chrnbl_(CText(v), first, last);
                    if (!trim_right(v).empty()) out(v.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
                }
                record_number = 0;
                continue;
            }
            // Other record types are passed over without interrupting the writer or resetting the
            // count.
            if (type != 10) continue;
            writer.interrupt();
            record_number = 0;
            const Text10 tx = split_text(std::string(line, 132));
            std::string kcode = padded(tx.code, 10);
            if (filtered_out(CText(padded("IGRTABEL", 12)), Text(kcode))) continue;
            const std::string base = base_of(kcode);
            const int r = find_row(rows, base);
            // A text whose base code has no table row is reported and left out, and the conversion
            // goes on.
            if (r < 0) {
                const std::string e = "Post nr.:" + format_int(record_number, 8) + " (tekst) " + " Fejl: Kode " +
                                      padded(base, 10) + " findes ikke";
                wrerr_(CText(e), 1);
                listing_line(CText(e));
                continue;
            }
            WriterRow& row = rows[static_cast<std::size_t>(r)];
            row.used = row.text = true;
            writer.set_last_code(row.row.code);
            // This is a warning only: the text is still written as it stands, though a DSFL reader
            // ends a text at a percent sign.
            if (tx.text.find_first_of("%\"") != std::string::npos)
                wrerr_(CText("Teksten \"" + tx.text.substr(0, 40) + "\" har % eller \" som DSFL ikke kan gengive"), 2);
            const int32_t j = justification_to_dsfl(tx.justification);
            const bool dx = row.row.key == "DX";
            // The rotation goes out before the %T line because a reader applies the rotation last
            // seen. Rows with key DX get neither a rotation nor a place.
            if (!dx) out("%VV " + format_int(gon_from_rotation(tx.angle), 3));
            std::string d = "%D" + row.row.extra + " \"" + tx.text + "\"";
            const std::string description(row.row.fields.description, 40);
            if (!trim_right(description).empty()) d += " %B " + description;
            out(d);
            if (o.text_sizes) {
                // The factors amount to 0.00001 times the scale, so size 200 at scale 1000 gives
                // 2.0; the DSFL reader multiplies by 100000 and divides by the scale to get 200
                // again. The float constants are widened to double, so their float rounding is
                // part of the result.
                const double size = tx.size * static_cast<double>(0.01f) * o.text_scale * static_cast<double>(0.001f);
                out("%TT5 " + format_real(size, 5, 1));
                out("%TT6 " + format_real(size, 5, 1));
            }
            if (!dx)
                out("%T" + format_int(j, 1) + "     " + format_real(tx.first - ws.first_shift, 12, ws.decimals) +
                    format_real(tx.second - ws.second_shift, 12, ws.decimals) +
                    (o.heights ? format_real(-999.999, 12, ws.decimals) : std::string()));
            // An empty %D clears the reader's current text, so a later %T does not repeat this
            // one.
            out("%D");
        }
        // Runs after an early break as well, and must come before the closing %D and %S, since a
        // reader stops at %S.
        writer.flush();

        out("%D");
        out("%S");
        listing_line("");
        listing_line(" Kode liste");
        listing_line(" ----------");
        listing_line("");
        listing_line(" Kode           Kode tekst");
        listing_line("");
        for (const WriterRow& r : rows) {
            if (!r.used) continue;
            const std::string description(r.row.fields.description, 40);
            // A row used by a text is listed by its %D name, other used rows by their %K and %U
            // values.
            if (r.text)
                listing_line(CText(" %D" + padded(r.row.extra, 7) + "      " + description));
            else
                listing_line(CText(" %K" + padded(r.row.key, 2) + "  %U" + padded(r.row.extra, 7) + description));
        }
        listing_line("");
        std::string done = " " + format_int(writer.converted(), 5) + " punkter l\xe6st fra " + catalogue;
        done = done.substr(0, std::min<std::size_t>(done.size(), 80));
        listing_line(CText(done));
        // The DSFL file is closed first, so that a write failing only as it is closed is told too.
        s.units.close(kDsflUnit);
        if (write_failed())
            done = " " + format_int(writer.converted(), 5) + " punkter l\xe6st - NB: skrivefejl, ikke alle er gemt!";
        wrmsg_(CText(padded(done, 80)));
    } catch (const Stop&) {
    }
    // Reached after a Stop too; the DSFL file then holds what was written up to the error, without
    // %S and without a code list.
    s.units.close_all();
}

} // namespace kvp::conv::dsfl
