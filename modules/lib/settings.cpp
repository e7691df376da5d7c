/*
 * Sets up a run for one project folder, with all results left in the shared `LibState`. `getpar_`
 * sets the defaults, builds the file names, reads or creates TOVR.ADM, lets `rpar_` read TOVR.PAR,
 * and last derives what depends on the settings read, such as the axis order. `rpar_` hands each
 * numbered line to `apply_setting`, where the number picks both the field and the reading rule. A
 * rule answers false for a value it refuses; the line is then reported, `settings_failed` is
 * raised and reading goes on. A setting without a line keeps its default, so the defaults must be
 * in place first.
 */
#include "modules/lib/settings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "modules/lib/files.h"
#include "modules/lib/format.h"
#include "modules/lib/listing.h"
#include "modules/lib/messages.h"
#include "modules/lib/readers.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"
#include "modules/lib/writers.h"

namespace kvp::modlib {

namespace {

constexpr int32_t kNameColumns = 255;

// The rules by which a settings line's value is read (the line's number columns blanked,
// 80 columns). Each answers true when the value was accepted and stored.

// word(w): the next field, upper-cased, at the field's width; `ok` false on a reader error.
std::string read_word(CText line, int32_t width, bool& ok) {
    // The string starts as blanks at the field's width and the reader writes into it through the
    // `Text` view, so the result has the width of the field it is meant for.
    std::string field(static_cast<std::size_t>(width), ' ');
    int32_t position = 1, status = 0;
    rdatas_(line, Text(field), position, status);
    ok = status == kFieldTaken;
    return field;
}

// A word field that is never refused keeps what the reader left in it.
bool word_kept(CText line, Text field) {
    bool ok = false;
    // The status is ignored here, so the default is replaced even when the reader took no field,
    // and the line is not reported.
    field.assign(read_word(line, field.width(), ok));
    return true;
}

// word(w) under a rule: stored when the reader took a field and `accept` allows the word.
template <class Accept> bool word_if(CText line, Text field, Accept accept) {
    bool ok = false;
    const std::string v = read_word(line, field.width(), ok);
    if (!ok || !accept(v)) return false;
    field.assign(v);
    return true;
}

// Takes whatever word the reader delivers, but differs from `word_kept` when the reader fails: the
// field then keeps its value and the line is reported.
bool word_or_error(CText line, Text field) {
    return word_if(line, field, [](const std::string&) { return true; });
}

// The word was upper-cased on reading, so the allowed words must be given in capitals.
bool word_of(CText line, Text field, std::initializer_list<std::string_view> allowed) {
    return word_if(line, field, [&](const std::string& v) {
        return std::any_of(allowed.begin(), allowed.end(),
                           [&](std::string_view a) { return same_text(v, a); });
    });
}

// A folder, program or file name: the whole text from the first character after the
// number's separators to the last non-blank one, blanks inside kept (a folder such as
// "/home/u/My Project/" is not cut at its first blank). Folders and programs keep their
// letter case (an upper-cased Linux path names another folder); file names are upper-cased
// as the field reader does it, and found whatever their case. A name too long for its
// field is refused: a cut name names another file.
enum class NameCase { Kept, Upper };
bool name_setting(CText line, Text field, NameCase letters) {
    std::string_view v = line.view();
    // With nothing but separators the search gives `npos`, which `min` turns into the full length,
    // so the view becomes empty instead of being cut out of range.
    v.remove_prefix(std::min(v.size(), v.find_first_not_of(" ,\t")));
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    // Measured after trimming, so the padding of the line does not count and a name exactly as
    // wide as the field is still accepted.
    if (v.size() > static_cast<std::size_t>(field.width())) return false;
    std::string name(v);
    if (letters == NameCase::Upper) low2up_(Text(name));
    field.assign(name);
    return true;
}
bool folder_setting(CText line, Text field) {
    return name_setting(line, field, NameCase::Kept);
}
bool file_setting(CText line, Text field) {
    return name_setting(line, field, NameCase::Upper);
}

// yes/no(w): the word normalised to "JA " or "NEJ"; `extra` is one more accepted word.
bool yes_no(CText line, Text field, std::string_view extra = {}) {
    bool ok = false;
    std::string v = read_word(line, field.width(), ok);
    // Tested before the yes/no check and stored as read, which lets setting 35 hold "S1" beside
    // the two normalised words.
    if (!extra.empty() && same_text(v, extra)) {
        field.assign(v);
        return true;
    }
    int32_t status = 1;
    // Works on `v` itself, so what is stored below is the normalised word and not the one in the
    // file. Status 0 means that the word was recognised.
    chk_sprog_(Text(v), status);
    if (status != 0) return false;
    field.assign(v);
    return true;
}

// A one-character field holding a digit from `low` to `high`.
bool digit(CText line, Text field, char low, char high) {
    return word_if(line, field, [&](const std::string& v) { return v[0] >= low && v[0] <= high; });
}

// The reader adds 1e-13 to every number, which must not push a value written as a bound
// out of its range.
bool within(double v, double low, double high) {
    // The margin grows with the bound: 1e-12 for bounds up to 1 and 1e-9 for 1000. A coefficient
    // written as 1 arrives as 1 + 1e-13 and passes the upper bound 1. An infinite bound stays
    // infinite, so a setting without limits needs no special case.
    auto tolerance = [](double bound) { return 1e-12 * std::max(1.0, std::fabs(bound)); };
    return v >= low - tolerance(low) && v <= high + tolerance(high);
}

// Reads into a local value first, so a number that is unreadable or out of range leaves the
// setting as it was.
bool real(CText line, double& field, double low = -HUGE_VAL, double high = HUGE_VAL) {
    double v = 0.0;
    int32_t position = 1, status = 0;
    rdrtas_(line, v, position, status);
    if (status != kFieldTaken || !within(v, low, high)) return false;
    field = v;
    return true;
}

// The reader works directly on the setting and its status is not looked at, so these lines are
// never reported.
bool real_kept(CText line, double& field) {
    int32_t position = 1, status = 0;
    rdrtas_(line, field, position, status);
    return true;
}

// The bounds are 64-bit and default to the full 32-bit range, so a call without them accepts any
// number the reader takes. With 20 and 9999, as for the page length, 19 is refused and 20 is
// stored.
bool integer(CText line, int32_t& field, int64_t low = INT32_MIN, int64_t high = INT32_MAX) {
    int32_t v = 0, position = 1, status = 0;
    rditas_(line, v, position, status);
    if (status != kFieldTaken || v < low || v > high) return false;
    field = v;
    return true;
}

// Columns count from 1 and both ends belong to the text: 4 to 15 becomes offset 3 and length 12.
// Blanks and letter case are kept, and nothing is refused. `line` must reach at least to column
// `first` - 1, or `substr` throws.
bool columns(CText line, int first, int last, Text field) {
    field.assign(
        line.view().substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
    return true;
}

// Left-justifies the line in place and stores its first `keep` characters when it begins
// with one of the allowed words.
bool left_justified(Text line, Text field, std::initializer_list<std::string_view> allowed,
                    std::size_t keep) {
    // Changes the caller's line, so when setting 1 or 78 is refused the message shows the text
    // already moved to the left.
    stgbln_(line);
    const std::string_view v = line.view();
    for (std::string_view a : allowed)
        if (v.substr(0, a.size()) == a) {
            field.assign(v.substr(0, keep));
            return true;
        }
    return false;
}

// Reads setting `n` from `line` (the 80 columns that count) or, for names, from the whole
// `name_line`; true when the value was accepted.
bool apply_setting(LibState& s, int32_t n, Text line, CText name_line) {
    // `line` is the first 80 columns of the buffer behind `name_line`. Rules for names get the
    // longer view, because a path may run past column 80.
    const CText l = line;
    switch (n) {
    case 1:
        return left_justified(line, s.siv2.angle_unit, {"400 GON", "RAD    ", "360 GMS", "360 GRAD"}, 8);
    case 2:
        return word_or_error(l, s.res1.coordinate_system);
    case 3: // any word that does not begin with a digit
        return word_if(l, s.adm3.missing_text, [](const std::string& v) { return v[0] < '0' || v[0] > '9'; });
    case 4:
        return digit(l, s.res3.listing_decimals[0], '0', '4');
    case 5:
        return digit(l, s.res3.listing_decimals[1], '0', '5');
    case 6:
        return digit(l, s.res3.listing_decimals[2], '0', '4');
    case 7:
        return digit(l, s.res3.listing_decimals[3], '0', '9');
    case 8:
        // Entry 5 is the form that `rwobs_` follows, not a number of decimals, hence the range 1
        // to 6. Entry 4, passed over here, belongs to setting 123.
        return digit(l, s.res3.listing_decimals[5], '1', '6');
    case 9:
        return word_of(l, s.res1.paper_width, {"72", "80", "132"});
    case 10:
        return integer(l, s.res2.page_length, 20, 9999);
    case 11:
        return digit(l, s.siv2.code_length, '1', '6');
    case 12:
        return real(l, s.kvc1.apriori_direction, 0, 1000);
    case 13:
        return real(l, s.kvc1.apriori_direction_centring, 0, 1000);
    case 14:
        return real(l, s.kvc1.apriori_distance, 0, 1000);
    case 15:
        return real(l, s.kvc1.apriori_distance_centring, 0, 1000);
    case 16:
        return real(l, s.kvc1.apriori_vertical_angle, 0, 1000);
    case 17:
        return real(l, s.kvc1.apriori_vertical_centring, 0, 1000);
    case 18:
        return real(l, s.kvc1.apriori_levelling, 0, 1000);
    case 19:
        // The range fixes the unit as metres: 6371000 is accepted, while 6371 is refused and
        // reported.
        return real(l, s.kvc1.earth_radius, 6350000, 6450000);
    case 20:
        return real(l, s.kvc1.refraction_coefficient, 0, 1);
    case 21:
        return yes_no(l, s.kvc2.setting_21);
    case 22:
        return real(l, s.kvc1.setting_22, 0, 1000);
    case 23:
        if (!yes_no(l, s.kvc2.planning_network)) return false;
        // Compared after `yes_no` has normalised the word, so the different ways of writing yes
        // raise the flag alike. A no leaves the flag as it was.
        if (same_text(s.kvc2.planning_network.view(), s.kvc6.yes_text.view())) s.adm2.planning_network_on = 1;
        return true;
    case 24:
        return real(l, s.plt1.setting_24, 0, 10000);
    case 25:
        return real(l, s.plt1.setting_25, 0, 10000);
    case 26:
        return yes_no(l, s.plt2.plot_frame);
    case 27:
        return yes_no(l, s.plt2.setting_27);
    case 28:
        return yes_no(l, s.plt2.setting_28);
    case 29:
        return word_of(l, s.plt2.plot_point_texts, {"I", "P", "K", "PK", "Z", "PZ", "FI", "F"});
    case 30:
        return yes_no(l, s.plt2.plot_draw_lines);
    case 31:
        return word_of(l, s.plt2.plot_grid, {"10CM", "AUTO", "12.5", "NEJ"});
    case 32:
        return digit(l, s.kvc2.setting_32, '1', '2');
    case 33:
        return real(l, s.kvc1.setting_33, 0, 10000);
    case 34:
        return digit(l, s.kvc3.page_break_kind, '1', '2');
    case 35:
        return yes_no(l, s.kvc2.header_and_page_break, "S1");
    case 36:
        return yes_no(l, s.kvc3.setting_36);
    case 37:
        // These headings are cut by column and not read as words, so they may contain blanks, and
        // a text that starts further right in the file is also shifted in the heading. The widths
        // are twelve characters for columns 4 to 15 and ten for 4 to 13.
        return columns(l, 4, 15, s.kvc3.point_column_labels.e1);
    case 38:
        return columns(l, 4, 13, s.kvc3.point_column_labels.e2);
    case 39:
        return columns(l, 4, 15, s.kvc3.point_column_labels.e3);
    case 40:
        return columns(l, 4, 15, s.kvc3.point_column_labels.e4);
    case 41:
        return columns(l, 4, 13, s.kvc3.point_column_labels.e5);
    case 42:
        return yes_no(l, s.res1.right_aligned_ids);
    case 43: // "1" to "4" in the text order
        return word_if(l, s.kvc2.scale_factor_choice, [](const std::string& v) {
            return compare_text(v, "1") >= 0 && compare_text(v, "4") <= 0;
        });
    case 44:
        return yes_no(l, s.kvc2.setting_44);
    case 45:
        // The one refused setting that does not keep its earlier value: the mode falls back to
        // "1", and false is still returned so that the line is reported.
        if (word_of(l, s.kvc2.setup_mode, {"1", "2", "3"})) return true;
        s.kvc2.setup_mode.set("1");
        return false;
    case 46:
        return digit(l, s.res4.catalogue_decimals[0], '0', '4');
    case 47:
        return digit(l, s.res4.catalogue_decimals[1], '0', '5');
    case 48:
        return digit(l, s.res4.catalogue_decimals[2], '0', '4');
    case 49:
        return digit(l, s.res4.catalogue_decimals[3], '0', '9');
    case 50:
        return digit(l, s.kvc2.plot_head_type, '0', '2');
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
        // Settings 51 to 60 fill folders 0 to 9. The later entries have numbers of their own: 76
        // and 77 for 10 and 11, and 163 for 12.
        return folder_setting(name_line, s.adm4.folders[static_cast<std::size_t>(n - 51)]);
    case 61:
        return file_setting(name_line, s.adm3.printer_port);
    case 62:
        return integer(l, s.plt4.pen_speed);
    case 63:
        return integer(l, s.plt4.pen_pressure);
    case 64:
        return real(l, s.kvc1.apriori_coordinate, 0, 1000);
    case 65:
        return folder_setting(name_line, s.adm4.editor_program); // a program
    case 66:
        return real(l, s.plt1.plot_text_size, 0, 100);
    case 67:
        return real(l, s.plt1.setting_67, 0, 100);
    case 68:
        return real(l, s.plt1.setting_68, 0, 10);
    case 69:
        return word_kept(l, s.plt2.setting_69);
    case 70:
        return digit(l, s.res6.code_system_type, '1', '4');
    case 71:
        return real(l, s.kvc1.local_scale_factor, 0, 2);
    case 72:
        return yes_no(l, s.res6.height_above_geoid);
    case 73:
        return yes_no(l, s.res6.distance_correction);
    case 74:
        return yes_no(l, s.res6.direction_correction);
    case 75:
        return yes_no(l, s.res6.overwrite_warning);
    case 76:
        return folder_setting(name_line, s.adm4.folders[10]);
    case 77:
        return folder_setting(name_line, s.adm4.folders[11]);
    case 78:
        return left_justified(line, s.plt2.plotter_type,
                              {"HP75XX", "HP7475", "ROLAND", "LASER3", "HPGL2 ", "GRAPHTEC", "PRINTAPLOT"},
                              10);
    case 79:
        return yes_no(l, s.res7.filter_on_read);
    case 80:
        return file_setting(name_line, s.adm4.symbol_file);
    case 81:
        return yes_no(l, s.res7.plot_symbols);
    case 82:
        return real(l, s.kvc1.symbol_scale, 0);
    case 83:
        if (!integer(l, s.siv3.screen_colours, 0, 2)) return false;
        // The sequence follows from the number, so the two must be changed together. 1 gives a
        // black background (40), while 0 and 2 give a blue one (44).
        s.res7.screen_colour_sequence.set(s.siv3.screen_colours == 1 ? "[1;37;40m " : "[1;37;44m ");
        return true;
    case 84:
        return folder_setting(name_line, s.adm4.choice16_program); // a program
    case 85:
        return columns(l, 4, 28, s.adm4.choice16_text);
    case 86:
        return word_kept(l, s.res5.setting_86);
    case 87:
        return file_setting(name_line, s.igr4.code_table_files[0]);
    case 88:
        return file_setting(name_line, s.igr3.cell_library);
    case 89:
        return real(l, s.igr1.setting_89, 0);
    case 90:
        return real(l, s.igr1.setting_90, 0);
    case 91:
        return word_of(l, s.igr2.ig_dimension, {"2D", "3D"});
    case 92:
        return file_setting(name_line, s.igr3.seed_file);
    case 93:
        return real(l, s.igr1.ig_resolution, 0);
    case 94:
        return yes_no(l, s.igr2.ig_convert_texts);
    case 95:
        return yes_no(l, s.igr2.ig_symbol_directions);
    case 96:
    case 97:
    case 98:
    case 99:
        return yes_no(l, s.igr2.ig_point_texts[static_cast<std::size_t>(n - 96)]);
    case 100:
        return word_kept(l, s.igr3.setting_100);
    case 101:
        return yes_no(l, s.igr2.setting_101);
    case 102:
        return yes_no(l, s.igr2.ig_points_without_code);
    case 103:
        return real(l, s.plt1.setting_103);
    case 104:
        return real(l, s.plt1.setting_104);
    case 105:
        return yes_no(l, s.plt2.plot_mark_all);
    case 106:
    case 107:
    case 108:
    case 109:
    case 110:
    case 111:
    case 112:
    case 113:
        // Settings 106 to 113 fill entries 0 to 7, without limits on the values.
        return integer(l, s.igr1.ig_ints[static_cast<std::size_t>(n - 106)]);
    case 114:
        return word_or_error(l, s.res1.height_system);
    case 115:
        return word_or_error(l, s.igr2.ig_charset_conversion);
    case 116:
        return word_or_error(l, s.igr2.ig_text_kind);
    case 117:
        return real(l, s.plt1.plot_text_rotation);
    case 118:
        return integer(l, s.plt4.point_mark_symbol);
    case 119:
        return word_or_error(l, s.igr2.ig_close_lines);
    case 120:
        return real(l, s.igr1.setting_120, 0);
    case 121:
        return word_or_error(l, s.poi1.point_catalogue_format);
    case 122:
        return word_or_error(l, s.poi1.observation_catalogue_format);
    case 123:
        // Completes the entries of `listing_decimals` set by 4 to 8.
        return digit(l, s.res3.listing_decimals[4], '0', '5');
    case 124:
        return digit(l, s.res4.catalogue_decimals[4], '0', '5');
    case 125:
        return digit(l, s.igr2.ig_font_symbol_placement, '1', '2');
    case 126:
        return file_setting(name_line, s.plt7.colour_table);
    case 127:
        return file_setting(name_line, s.plt7.colour_table_2);
    case 128:
        return file_setting(name_line, s.plt7.line_type_table);
    case 129:
    case 130:
    case 131:
    case 132: {
        // A filter may contain blanks, so its 40 characters are taken by column, 5 to 44, and not
        // as a word. The justifying is done on the stored field, so the line itself is not moved.
        // Setting 129 fills filter 0 and 132 fills filter 3.
        Fixed<40>& filter = s.plt6.plot_filters[static_cast<std::size_t>(n - 129)];
        columns(l, 5, 44, filter);
        stgbln_(filter);
        return true;
    }
    case 133:
    case 134:
    case 135:
    case 136:
        // The rotations run parallel to the filters: 133 belongs to entry 0, the filter of setting
        // 129, and 136 to entry 3.
        return real_kept(l, s.plt5.plot_filter_rotations[static_cast<std::size_t>(n - 133)]);
    case 137:
        return real_kept(l, s.plt5.line_dash_length);
    case 138:
        return word_kept(l, s.systa.setting_138);
    case 139:
        return word_kept(l, s.systa.setting_139);
    case 140:
        return file_setting(name_line, s.systa.geoid_file);
    case 141:
        return file_setting(name_line, s.plt7.paper_table);
    case 142: // a yes/no setting, normalised like the others
        return yes_no(l, s.plt2.plot_area_fill);
    case 143:
        return integer(l, s.plt4.plot_font);
    case 144:
        return yes_no(l, s.kvc2.free_station_transform);
    case 145:
        return word_kept(l, s.filt.filter_combination);
    case 146:
        return file_setting(name_line, s.syst5.transformation_file);
    case 147:
    case 148:
        return word_kept(l, s.fileform.file_form[static_cast<std::size_t>(n - 147)]);
    case 149:
        return word_kept(l, s.plt8.screen_type);
    case 150:
    case 151:
    case 152:
    case 153:
    case 154:
    case 155:
    case 156:
    case 157:
    case 158:
    case 159:
        return word_kept(l, s.adm5.extensions[static_cast<std::size_t>(n - 150)]);
    case 160:
    case 161:
        // Offset 159 and not 160, because entry 0 belongs to setting 87: 160 fills entry 1 and 161
        // entry 2.
        return file_setting(name_line, s.igr4.code_table_files[static_cast<std::size_t>(n - 159)]);
    case 162:
        return word_kept(l, s.sdp1.excluded_drive);
    case 163:
        return folder_setting(name_line, s.adm4.folders[12]);
    // Yes/no settings that the other rules took as they came: normalised, so that "YES" or
    // "ja" counts as yes and not silently as no.
    case 164:
        return yes_no(l, s.kvp61c.weight_start_sights);
    case 165:
        return yes_no(l, s.kvp61c.sort_by_code_system);
    case 166:
        return word_kept(l, s.kvp11c.max_iterations);
    case 167:
        return yes_no(l, s.kvp11c.print_std_errors);
    case 168:
        return yes_no(l, s.kvp11c.print_error_ellipses);
    case 169:
        return digit(l, s.res4.catalogue_decimals[5], '1', '9');
    case 170:
        return yes_no(l, s.kvp61c.curvature_correction);
    case 171:
        return word_kept(l, s.kvp3cm.max_special_code);
    case 172:
    case 173:
    case 174:
    case 175:
    case 176:
    case 177:
        return word_kept(l, s.kvpc31.code_texts[static_cast<std::size_t>(n - 172)]);
    case 178:
        return real(l, s.kvpr31.setting_178);
    case 179: { // any whole number is taken; only 0 and 1 are stored
        // Read into a local value, so that a line with 5, say, passes without a message and
        // `setting_179` keeps what it had.
        int32_t v = 0;
        if (!integer(l, v)) return false;
        if (v == 0 || v == 1) s.kvpl31.setting_179 = v;
        return true;
    }
    case 180:
        return real(l, s.kvp11r.min_start_distance);
    case 181:
        return yes_no(l, s.kvp61c.weight_start_sights_scale);
    case 206:
        return digit(l, s.igr2.ig_symbol_conversion, '0', '2');
    case 207:
        return word_kept(l, s.kvp3cm.setting_207);
    case 208:
        return word_kept(l, s.kvp3cm.info_code_system);
    case 209:
        return digit(l, s.igr2.ig_text_placement, '1', '2');
    case 210:
        return file_setting(name_line, s.kvp12c.dsfl_code_file);
    case 211:
        return word_kept(l, s.kvp12c.setting_211);
    case 212:
        return word_kept(l, s.kvp12c.setting_212);
    case 213:
        return word_kept(l, s.kvp12c.setting_213);
    case 214:
        return word_kept(l, s.kvp12c.setting_214);
    case 215:
        return yes_no(l, s.kvp61c.require_setup_heights);
    case 216:
        return yes_no(l, s.kvp12c.ig_symbols_on_lines);
    case 217:
        return word_kept(l, s.plt2.spline_method);
    case 218:
        return real(l, s.plt1.spline_interval);
    case 219:
        return word_or_error(l, s.dxf1.setting_219);
    case 220:
        return yes_no(l, s.kvc2.start_with_page_break);
    case 221:
        return yes_no(l, s.kvc2.end_with_page_break);
    default:
        break;
    }
    // Whole blocks of numbers are handled after the switch: 182 to 205 fill the 24 entries 0 to 23
    // of the print layout, and 222 to 226 the five column labels 0 to 4.
    if (n >= 182 && n <= 205) return integer(l, s.kvp14i.print_layout[static_cast<std::size_t>(n - 182)]);
    if (n >= 222 && n <= 226)
        return columns(l, 5, 16, s.kvc13.observation_column_labels[static_cast<std::size_t>(n - 222)]);
    // Each number from 1 to 226 has a rule above, so this is reached only by a number outside that
    // range, which `rpar_` does not pass on. A new setting needs a rule here and a higher limit
    // there.
    return true;
}

// The number shown after "linie:" is the setting's number, not the position of the line in the
// file.
void report_refused(int32_t number, CText line) {
    std::string text = " Fejl i parameterfil: TOVR.PAR, linie: " + format_int(number, 3) + " ,v\xe6rdi: ";
    text += padded(line.view(), 25);
    wrerr_(padded(text, 80), 2);
}

void close_unit(int32_t unit) {
    lib().units.close(unit);
}

// TOVR.ADM: up to eight lines, their columns 5 to 80 in the DOS letters converted.
void read_admin_file() {
    LibState& s = lib();
    // The order of the lines is the file format: five administration lines, job name, journal
    // number, initials. `create_admin_file` writes the same order, and the two must be changed
    // together.
    Fixed<80>* targets[8] = {&s.adm3.admin_lines[0], &s.adm3.admin_lines[1], &s.adm3.admin_lines[2],
                             &s.adm3.admin_lines[3], &s.adm3.admin_lines[4], &s.adm3.job_name,
                             &s.adm3.journal_number, &s.adm3.initials};
    for (Fixed<80>* target : targets) {
        char line[80];
        int32_t record_type = 0, status = 0;
        rdrec_(s.adm1.admin_unit, line, record_type, status);
        // A file with fewer than eight lines is accepted, and the fields not reached keep their
        // values.
        if (status == 2) break;
        if (status == 1) {
            wrerr_(" Fejl i adm. oplysninger (TOVR.ADM)", 2);
            break;
        }
        // Offset 4 and length 76 are columns 5 to 80, so the columns in front of the text do not
        // end up in the field.
        target->set(std::string_view(line + 4, 76));
        dkdoswin_(*target);
    }
    // Found after the loop, so the length and the copy are also set when reading stopped early.
    // The length must come first, since it decides how much of the name is copied.
    s.adm1.job_name_length = last_nonblank(s.adm3.job_name);
    s.adm3.job_name_copy.set(
        s.adm3.job_name.view().substr(0, static_cast<std::size_t>(s.adm1.job_name_length)));
    close_unit(s.adm1.admin_unit);
}

void create_admin_file() {
    LibState& s = lib();
    int32_t status = 1;
    opfile_(s.adm1.admin_unit, s.adm3.admin_file_name, kOpenNew, status);
    // A file that cannot be created is given up without a message, and the run goes on with the
    // values in memory.
    if (status != kOpened) return;
    for (const auto& line : s.adm3.admin_lines)
        wkom_(s.adm1.admin_unit, line);
    wkom_(s.adm1.admin_unit, s.adm3.job_name);
    wkom_(s.adm1.admin_unit, s.adm3.journal_number);
    wkom_(s.adm1.admin_unit, s.adm3.initials);
    close_unit(s.adm1.admin_unit);
}

} // namespace

// Needs the defaults and `settings_file_name` in place, as `getpar_` leaves them. The return value
// is 0 in each case; the outcome is in `settings_failed`, which is cleared here and ends as 1 for
// a missing or unopened file, a format error or a refused value.
int32_t rpar_() {
    LibState& s = lib();
    s.siv1.settings_failed = 0;
    const int32_t unit = s.adm1.parameter_unit;
    int32_t status = 1;
    opfile_(unit, s.adm3.settings_file_name, kOpenOld, status);
    if (status == kNoSuchFile) {
        wrerr_("Fil med systemparametre (TOVR.PAR) findes ikke", 2);
        int32_t created = 1;
        // Nothing is written to the new file; if it could be made, a later run finds it without
        // settings and works with the defaults. This run still counts as failed.
        opfile_(unit, s.adm3.settings_file_name, kOpenNew, created);
        close_unit(unit);
        s.siv1.settings_failed = 1;
        return 0;
    }
    const std::string format_error = padded(" Der er fejl i parameterfil format: TOVR.PAR", 80);
    if (status != kOpened) { // a unit that was not opened here is never read
        s.siv1.settings_failed = 1;
        wrerr_(format_error, 2);
        return 0;
    }
    for (;;) {
        // Only 80 columns of a line count, but a name may run on: room for a full name after
        // the number's columns.
        char whole[kNameColumns + 8];
        const Text line(whole, 80);
        int32_t number = 0, read_status = 0;
        rdrec_(unit, whole, number, read_status);
        if (read_status == 2) break;
        // A record that cannot be read ends the loading, but the settings taken before it stay in
        // force.
        if (read_status == 1) {
            s.siv1.settings_failed = 1;
            wrerr_(format_error, 2);
            break;
        }
        // A number with no value after it means that the default is kept, so a label or a filter
        // cannot be cleared by a blank line.
        if (trim_right(line.view()).empty()) continue;
        // Unknown numbers are passed over without a message. The upper limit must match the
        // highest number that `apply_setting` handles.
        if (number < 1 || number > 226) continue;
        if (!apply_setting(s, number, line, whole)) {
            s.siv1.settings_failed = 1;
            report_refused(number, line);
        }
    }
    close_unit(unit);
    return 0;
}

// The steps depend on their order: defaults before anything is read, file names before the files
// are opened, and the help file name and axis order after `rpar_`. A folder that cannot be used is
// reported, and the run continues with the defaults.
int32_t getpar_(CText folder) {
    LibState& s = lib();
    apply_defaults(s);

    // A fixed-width folder's trailing blanks are not part of it; "/" is the separator. An
    // empty folder names no project: its files would be looked for, and made, at the root
    // of the file system. Nothing is read or made then; the run has the defaults.
    const std::string base(trim_right(folder.view()));
    const bool no_project = base.find_first_not_of(' ') == std::string::npos;
    // A name that does not fit is left blank rather than cut (a cut name is another file).
    auto in_folder = [&](Fixed<255>& name, std::string_view file) {
        // For "/home/u/job" this gives "/home/u/job/TOVR.PAR". The separator and the file name
        // take 9 characters, so the folder may have at most 246.
        const std::string full = base + "/" + std::string(file);
        name.set(no_project || full.size() > 255 ? std::string() : full);
    };
    in_folder(s.adm3.admin_file_name, "TOVR.ADM");
    in_folder(s.adm3.settings_file_name, "TOVR.PAR");
    in_folder(s.adm4.save_file_name, "TOVR.SAV");
    in_folder(s.adm4.log_file_name, "TOVR.LOG");

    getenvr_("KVPPAR", s.sdp1.parameter_folder);
    dattid_();

    // Checking one name is enough: the four file names are equally long, so they fit or are left
    // blank together.
    const bool usable = !no_project && !s.adm3.settings_file_name.trimmed().empty();
    if (!usable) {
        wrerr_(" Projektmappen kan ikke bruges: TOVR.PAR og TOVR.ADM er ikke l\xe6st", 2);
        // Raised here because `rpar_`, which otherwise sets it, is not called for an unusable
        // folder.
        s.siv1.settings_failed = 1;
    } else {
        int32_t status = 1;
        opfile_(s.adm1.admin_unit, s.adm3.admin_file_name, kOpenOld, status);
        if (status == kNoSuchFile) {
            wrerr_(" Fil med adm. oplysninger (TOVR.ADM) findes ikke", 2);
            create_admin_file();
        } else if (status == kOpened) {
            s.adm2.admin_file_read = 1;
        }
        // The flag is not raised for a file just created, as that was written from these same
        // fields. If the file exists but cannot be opened, it is neither read nor replaced.
        if (s.adm2.admin_file_read == 1) read_admin_file();
    }

    dkdoswin_(s.res1.program_title);
    // Must follow the reading of TOVR.ADM, which fills the copy of the job name.
    s.adm3.job_origin.set(s.adm3.job_name_copy.view().substr(0, 12));

    if (usable) rpar_();

    // The clamp keeps a negative length from turning into a huge unsigned one. No separator is
    // added, so the counted part of the folder must include its own; length 0 gives plain
    // "LSYS.HLP".
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(s.kvc12.help_folder_length, 0, 255));
    s.adm4.help_file_name.set(std::string(s.kvc11.help_folder.view().substr(0, n)) + "LSYS.HLP");

    // The axis order is derived after `rpar_`, because the coordinate system is setting 2. Both
    // fields are reset first, so a system not in the list gets 0 and "NW", while "UTM" gives 1 and
    // "NE". A new system with the axes exchanged must be added to the list.
    s.kvc10.swap_axes = 0;
    s.kvc9.axis_convention.set("NW");
    for (std::string_view name : {"UTM", "NTM", "DKS", "KP2000J", "KP2000S", "KP2000B", "NE"})
        if (same_text(s.res1.coordinate_system.view(), name)) {
            s.kvc10.swap_axes = 1;
            s.kvc9.axis_convention.set("NE");
        }

    filhead_();
    return 0;
}

} // namespace kvp::modlib
