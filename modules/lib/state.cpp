/*
 * Holds the single state object of the library and gives it its built-in defaults. The first call
 * of `lib()` constructs the object, whose constructor runs `apply_defaults`; later calls return
 * the same object, so what one routine stores the next one sees. `reset_library` closes the open
 * units and then assigns a freshly built state over the old one. The defaults can also be applied
 * alone, which leaves the fields they do not name as they were.
 */
#include "modules/lib/state.h"

#include "modules/lib/writers.h"

namespace kvp::modlib {

// The labels have different widths and so cannot share one array; this gives them a common index,
// starting at 1. The result refers to the stored label itself, and any other `k` gives an empty
// text.
Text PointColumnLabels::operator()(int k) {
    switch (k) {
    case 1:
        return e1;
    case 2:
        return e2;
    case 3:
        return e3;
    case 4:
        return e4;
    case 5:
        return e5;
    default:
        return {};
    }
}

LibState::LibState() {
    kvc11.help_folder.fill('\0'); // no routine sets it: zero bytes as at load
    apply_defaults(*this);
    // The unit table is outside `apply_defaults`, so the report for failed closes is attached
    // here, once for each state built.
    units.set_close_failure_report(&report_failed_close);
}

namespace {
LibState& instance() {
    // The object is built on the first call, not at load time. Nothing the constructor runs may
    // call `lib()`, because entering this initialisation again before it has finished is
    // undefined; that is why `apply_defaults` works on its argument.
    static LibState state;
    return state;
}
} // namespace

LibState& lib() {
    return instance();
}

void reset_library() {
    // The units must be closed while the old table still knows them, since the assignment below
    // replaces it. References to the state stay valid afterwards, but pointers into its vectors do
    // not.
    instance().units.close_all();
    instance() = LibState();
}

namespace {
// Sets each field of a table to its value; the list must name every entry.
template <int W, std::size_t N>
void set_each(std::array<Fixed<W>, N>& fields, const char* const (&values)[N]) {
    // `N` is deduced from both the table and the list, so a list with too few or too many entries
    // does not compile.
    for (std::size_t i = 0; i < N; ++i)
        fields[i].set(values[i]);
}
} // namespace

// Blocks assigned as a whole, such as `Siv1{}`, return to the initial values in their declaration.
// Blocks set field by field do so because some fields must survive or have no initial value there.
// A new field in such a block keeps its old value across a settings load unless it gets a line
// here.
void apply_defaults(LibState& s) {
    s.siv1 = Siv1{};
    s.siv2.angle_unit.set("400 GON");
    s.siv2.code_length.set("3");
    s.siv3.screen_colours = 2;
    s.siv3.missing_integer = -999;
    s.siv3.pending_nine = 0; // one run's codes never change the geometry digits of the next
    s.kvc1 = Kvc1{};

    s.kvc2.setting_21.set("NEJ");
    s.kvc2.planning_network.set("NEJ");
    s.kvc2.setting_44.set("JA");
    s.kvc2.setup_mode.set("1");
    s.kvc2.scale_factor_choice.set("1");
    s.kvc2.setting_32.set("1");
    s.kvc2.header_and_page_break.set("JA");
    s.kvc2.plot_head_type.set("2");
    s.kvc2.free_station_transform.set("JA");
    s.kvc2.start_with_page_break.set("JA");
    s.kvc2.end_with_page_break.set("NEJ");

    s.kvc3.page_break_kind.set("1");
    s.kvc3.setting_36.set("NEJ");
    s.kvc3.point_column_labels.e1.set("Pktnr");
    s.kvc3.point_column_labels.e2.set("Kode");
    s.kvc3.point_column_labels.e3.set("        Y");
    s.kvc3.point_column_labels.e4.set("        X");
    s.kvc3.point_column_labels.e5.set("      Z");

    set_each(s.kvc13.observation_column_labels, {"   Hor.", "   Zen.", "Instr.hd.", "Pr.hd.", "   Afst."});

    s.kvc5 = Kvc5{};
    s.kvc6 = Kvc6{};
    set_each(s.kvc7.kind_words,
             {"FIX", "PKT", "RET", "AFS", "VEC", "REX", "AFX", "ELL", "DIF", "KOT", "KOD", "OPR", "NYT"});
    s.kvc8.filter_switch = 1;
    s.kvc9.axis_convention.set("NW");
    // `too_wide_reported` is deliberately absent from this block's lines: assigning a whole
    // `Kvc10{}` would let the warning appear again after every load.
    s.kvc10.swap_axes = 0;
    s.kvc10.errors_silenced = 0;

    s.kvp3cm.max_special_code.set("31");
    s.kvp3cm.info_code_system.set("1");

    s.kvp61c.weight_start_sights.set("JA");
    s.kvp61c.weight_start_sights_scale.set("NEJ");
    s.kvp61c.sort_by_code_system.set("NEJ");
    s.kvp61c.curvature_correction.set("JA");
    s.kvp61c.require_setup_heights.set("JA");

    s.kvp11c.max_iterations.set("10");
    s.kvp11c.print_std_errors.set("NEJ");
    s.kvp11c.print_error_ellipses.set("NEJ");
    s.kvp11r = Kvp11r{};

    s.kvp12c.setting_211.set("NEJ");
    s.kvp12c.setting_212.set("NEJ");
    s.kvp12c.setting_213.set("NEJ");
    s.kvp12c.setting_214.set("JA");
    s.kvp12c.dsfl_code_file.set("DSFL.SVA");
    s.kvp12c.ig_symbols_on_lines.set("JA");

    // Unlike the lists given to `set_each`, a shorter list here would compile and leave the
    // remaining entries 0, so all 24 must be written out.
    s.kvp14i.print_layout = {1,  1, 1,  1, 1,  0,  1,  0,  2,  15, 26, 39,
                             52, 0, 62, 0, 13, 24, 37, 50, 59, 0,  79, 0};
    set_each(s.kvpc31.code_texts, {"700", "800", "735", "730", "106", "100"});
    s.kvpr31 = Kvpr31{};
    s.kvpl31 = Kvpl31{};

    // The default `job_name_length` of 4 is the length of "TEST", the job name set below; the two
    // must change together.
    s.adm1 = Adm1{};
    // `listing_open` is left alone, because a listing may be open while the settings are loaded
    // again.
    s.adm2.admin_file_read = 0;
    s.adm2.planning_network_on = 0;
    s.adm2.catalogue_table_on = 0;

    s.adm3.printer_port.set("LPT1");
    for (auto& line : s.adm3.admin_lines)
        line.set("");
    s.adm3.job_name.set("TEST");
    s.adm3.journal_number.set("");
    s.adm3.initials.set("");
    s.adm3.job_name_copy.set("TEST");
    s.adm3.job_origin.set("TEST");
    // This fill must precede the copy below, which takes what the field holds at that moment: 20
    // dashes here give 10 in `setting_207`.
    s.adm3.missing_text.fill('-');
    // Setting 207 starts as the first 10 characters of the default missing text.
    s.kvp3cm.setting_207.set(s.adm3.missing_text.view().substr(0, 10));

    for (auto& f : s.adm4.folders)
        f.set("");
    s.adm4.editor_program.set("C:\\DOS\\EDIT.COM");
    s.adm4.symbol_file.set("");
    s.adm4.choice16_program.set("");
    s.adm4.choice16_text.set("");

    // Entry k is index k - 1, so the first two entries are blank and "TMP" is entry 3.
    set_each(s.adm5.extensions,
             {"", "", "TMP", "RES", "PLT", "GEO", "OBS", "PKT", "FIX", "DGN", "MAK", "LOG"});

    s.res1.version_text.set("6.2");
    s.res1.coordinate_system.set("S34J");
    s.res1.paper_width.set("80");
    s.res1.right_aligned_ids.set("NEJ");
    s.res1.height_system.set("DNN");
    // Only the page length is a setting; unit, page and line belong to the module's listing and
    // would be lost with a whole `Res2{}`.
    s.res2.page_length = 55;
    // Indexed by `DecimalKind`: `kAngleDecimals` is 1, so angles get "4". The two tables differ
    // only in the last entry, which has another meaning in listings.
    set_each(s.res3.listing_decimals, {"2", "4", "3", "3", "3", "4"});
    set_each(s.res4.catalogue_decimals, {"2", "4", "3", "3", "3", "5"});
    s.res5.fixed_unit_scale.set("1");
    s.res5.setting_86.set("NEJ");
    s.res6.code_system_type.set("1");
    s.res6.height_above_geoid.set("JA");
    s.res6.distance_correction.set("JA");
    s.res6.direction_correction.set("JA");
    s.res6.overwrite_warning.set("JA");
    s.res7.always_overwrite.set("NEJ");
    s.res7.filter_on_read.set("NEJ");
    s.res7.plot_symbols.set("NEJ");
    s.res7.screen_colour_sequence.set("[1;37;44m ");
    // The names and kinds of the table are not cleared, so the count alone tells which entries are
    // valid.
    s.res8.catalogue_count = 0;

    s.poi1.point_catalogue_format.set("OPR");
    s.poi1.observation_catalogue_format.set("FT");
    // The extras return to -999.999 and -999, so values from a point of an earlier run are not
    // taken for those of a new one.
    s.poi2 = Poi2{};

    // `parameter_folder` keeps its value, being where the settings come from and not a setting
    // itself.
    s.sdp1.excluded_drive.set("-");
    s.filt.filter_combination.set("OG");
    s.fileform.file_form[0].set("1");
    s.fileform.file_form[1].set("1");
    s.dxf1.setting_219.set("NEJ");
    s.hlp2.screen_captured = 0;
    s.syst5.transformation_file.set("KMSTRANS.RES");
    s.systa.setting_138.set("GMS");
    s.systa.setting_139.set("JA");
    s.systa.geoid_file.set("NKGGEOID.U25");

    s.igr1 = Igr1{};
    s.igr2.ig_convert_texts.set("JA");
    s.igr2.ig_symbol_directions.set("JA");
    for (auto& t : s.igr2.ig_point_texts)
        t.set("JA");
    s.igr2.setting_101.set("NEJ");
    s.igr2.ig_dimension.set("2D");
    s.igr2.ig_points_without_code.set("NEJ");
    s.igr2.ig_charset_conversion.set("1");
    s.igr2.ig_text_kind.set("2");
    s.igr2.ig_close_lines.set("NEJ");
    s.igr2.ig_font_symbol_placement.set("2");
    s.igr2.ig_symbol_conversion.set("1");
    s.igr2.ig_text_placement.set("1");
    s.igr3.cell_library.set("SDI.CEL");
    s.igr3.seed_file.set("SEED2D.DGN");
    s.igr3.setting_100.set("JA");
    for (auto& t : s.igr4.code_table_files)
        t.set("SDI.KOD");

    s.plt1 = Plt1{};
    s.plt2.plot_frame.set("JA");
    s.plt2.setting_27.set("JA");
    s.plt2.setting_28.set("NEJ");
    s.plt2.plot_point_texts.set("I");
    s.plt2.plot_draw_lines.set("NEJ");
    s.plt2.plot_grid.set("10CM");
    s.plt2.setting_69.set("X");
    s.plt2.plotter_type.set("HP7475");
    s.plt2.plot_mark_all.set("NEJ");
    s.plt2.plot_area_fill.set("NEJ");
    s.plt2.spline_method.set("1");
    s.plt4 = Plt4{};
    s.plt5 = Plt5{};
    for (auto& f : s.plt6.plot_filters)
        f.set("-");
    s.plt7.colour_table.set("COLMAP1.TAB");
    s.plt7.colour_table_2.set("COLMAP2.TAB");
    s.plt7.line_type_table.set("LINMAP.TAB");
    s.plt7.paper_table.set("PAPIR.TAB");
    s.plt8.screen_type.set("VGA");

    // A write failure remembered from the previous call would otherwise spoil the closing message
    // of this one.
    s.run = RunState{};
}

} // namespace kvp::modlib
