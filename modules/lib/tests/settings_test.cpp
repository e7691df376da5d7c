/*
 * Checks what getpar_ makes of a project folder with the settings file TOVR.PAR and the
 * administration file TOVR.ADM. The tests put files in the folder, call getpar_, and then look at
 * the library state it filled and at the errors that reached the fixture's log. snapshot turns a
 * state into a list of texts, so that a loaded state can be compared with a newly made LibState,
 * which holds the defaults. Tests that count reports after a further load clear the log first.
 */
#include <cstdio>
#include <functional>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

// Every field the settings loading fills, as "name=value", so that two states compare as a
// whole (file names, run date and time, header lines and the read flags left out).
std::vector<std::string> snapshot(LibState& s) {
    std::vector<std::string> out;
    auto t = [&](const char* name, CText v) {
        out.push_back(std::string(name) + "=" + std::string(v.view()));
    };
    auto d = [&](const char* name, double v) {
        char buf[64];
        // 17 significant digits are enough to tell any two different doubles apart, so equal texts
        // mean equal values.
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out.push_back(std::string(name) + "=" + buf);
    };
    auto i = [&](const char* name, int32_t v) { out.push_back(std::string(name) + "=" + std::to_string(v)); };
    // The name built for each element is a temporary, which is enough because t copies it into the
    // list before the call ends.
    auto ts = [&](const char* name, auto& array) {
        for (std::size_t k = 0; k < array.size(); ++k)
            t((std::string(name) + "[" + std::to_string(k) + "]").c_str(), array[k]);
    };
    t("angle_unit", s.siv2.angle_unit);
    t("code_length", s.siv2.code_length);
    i("screen_colours", s.siv3.screen_colours);
    for (double v : {s.kvc1.apriori_direction, s.kvc1.apriori_direction_centring, s.kvc1.apriori_distance,
                     s.kvc1.apriori_distance_centring, s.kvc1.apriori_vertical_angle,
                     s.kvc1.apriori_vertical_centring, s.kvc1.apriori_levelling, s.kvc1.apriori_coordinate,
                     s.kvc1.earth_radius, s.kvc1.refraction_coefficient, s.kvc1.setting_22, s.kvc1.setting_33,
                     s.kvc1.local_scale_factor, s.kvc1.symbol_scale})
        d("kvc1", v);
    // The fields have different widths; wrapping each in a CText gives the list one element type.
    // The view covers the whole field, so padding blanks are compared as well.
    for (CText v :
         {CText(s.kvc2.setting_21), CText(s.kvc2.planning_network), CText(s.kvc2.setting_44),
          CText(s.kvc2.setup_mode), CText(s.kvc2.scale_factor_choice), CText(s.kvc2.setting_32),
          CText(s.kvc2.header_and_page_break), CText(s.kvc2.plot_head_type),
          CText(s.kvc2.free_station_transform), CText(s.kvc2.start_with_page_break),
          CText(s.kvc2.end_with_page_break), CText(s.kvc3.page_break_kind), CText(s.kvc3.setting_36)})
        t("kvc2/3", v);
    // The labels are reached through a call that counts from 1, unlike the arrays handed to ts.
    for (int k = 1; k <= 5; ++k)
        t("point_column_labels", s.kvc3.point_column_labels(k));
    ts("observation_column_labels", s.kvc13.observation_column_labels);
    i("swap_axes", s.kvc10.swap_axes);
    t("axis_convention", s.kvc9.axis_convention);
    i("errors_silenced", s.kvc10.errors_silenced);
    t("max_special_code", s.kvp3cm.max_special_code);
    t("setting_207", s.kvp3cm.setting_207);
    t("info_code_system", s.kvp3cm.info_code_system);
    for (CText v :
         {CText(s.kvp61c.weight_start_sights), CText(s.kvp61c.weight_start_sights_scale),
          CText(s.kvp61c.sort_by_code_system), CText(s.kvp61c.curvature_correction),
          CText(s.kvp61c.require_setup_heights), CText(s.kvp11c.max_iterations),
          CText(s.kvp11c.print_std_errors), CText(s.kvp11c.print_error_ellipses), CText(s.kvp12c.setting_211),
          CText(s.kvp12c.setting_212), CText(s.kvp12c.setting_213), CText(s.kvp12c.setting_214),
          CText(s.kvp12c.dsfl_code_file), CText(s.kvp12c.ig_symbols_on_lines)})
        t("kvp", v);
    d("min_start_distance", s.kvp11r.min_start_distance);
    for (int32_t v : s.kvp14i.print_layout)
        i("print_layout", v);
    ts("code_texts", s.kvpc31.code_texts);
    d("setting_178", s.kvpr31.setting_178);
    i("setting_179", s.kvpl31.setting_179);
    i("job_name_length", s.adm1.job_name_length);
    i("planning_network_on", s.adm2.planning_network_on);
    t("printer_port", s.adm3.printer_port);
    // These texts come from TOVR.ADM, not from the settings. With them in the list, a match with
    // the defaults after reading a created TOVR.ADM also shows that the created file holds the
    // default texts.
    ts("admin_lines", s.adm3.admin_lines);
    t("job_name", s.adm3.job_name);
    t("journal_number", s.adm3.journal_number);
    t("initials", s.adm3.initials);
    t("job_name_copy", s.adm3.job_name_copy);
    t("job_origin", s.adm3.job_origin);
    t("missing_text", s.adm3.missing_text);
    ts("folders", s.adm4.folders);
    t("editor_program", s.adm4.editor_program);
    t("symbol_file", s.adm4.symbol_file);
    t("choice16_program", s.adm4.choice16_program);
    t("choice16_text", s.adm4.choice16_text);
    ts("extensions", s.adm5.extensions);
    t("coordinate_system", s.res1.coordinate_system);
    t("paper_width", s.res1.paper_width);
    t("right_aligned_ids", s.res1.right_aligned_ids);
    t("height_system", s.res1.height_system);
    i("page_length", s.res2.page_length);
    ts("listing_decimals", s.res3.listing_decimals);
    ts("catalogue_decimals", s.res4.catalogue_decimals);
    t("setting_86", s.res5.setting_86);
    for (CText v :
         {CText(s.res6.code_system_type), CText(s.res6.height_above_geoid), CText(s.res6.distance_correction),
          CText(s.res6.direction_correction), CText(s.res6.overwrite_warning), CText(s.res7.filter_on_read),
          CText(s.res7.plot_symbols), CText(s.res7.screen_colour_sequence)})
        t("res6/7", v);
    t("point_catalogue_format", s.poi1.point_catalogue_format);
    t("observation_catalogue_format", s.poi1.observation_catalogue_format);
    t("excluded_drive", s.sdp1.excluded_drive);
    t("filter_combination", s.filt.filter_combination);
    ts("file_form", s.fileform.file_form);
    t("setting_219", s.dxf1.setting_219);
    t("transformation_file", s.syst5.transformation_file);
    t("setting_138", s.systa.setting_138);
    t("setting_139", s.systa.setting_139);
    t("geoid_file", s.systa.geoid_file);
    for (double v : {s.igr1.ig_resolution, s.igr1.setting_120, s.igr1.setting_89, s.igr1.setting_90})
        d("igr1", v);
    for (int32_t v : s.igr1.ig_ints)
        i("ig_ints", v);
    for (CText v :
         {CText(s.igr2.ig_convert_texts), CText(s.igr2.ig_symbol_directions), CText(s.igr2.setting_101),
          CText(s.igr2.ig_dimension), CText(s.igr2.ig_points_without_code),
          CText(s.igr2.ig_charset_conversion), CText(s.igr2.ig_text_kind), CText(s.igr2.ig_close_lines),
          CText(s.igr2.ig_font_symbol_placement), CText(s.igr2.ig_symbol_conversion),
          CText(s.igr2.ig_text_placement), CText(s.igr3.cell_library), CText(s.igr3.seed_file),
          CText(s.igr3.setting_100)})
        t("igr", v);
    ts("ig_point_texts", s.igr2.ig_point_texts);
    ts("code_table_files", s.igr4.code_table_files);
    for (double v : {s.plt1.setting_24, s.plt1.setting_25, s.plt1.setting_68, s.plt1.plot_text_size,
                     s.plt1.setting_67, s.plt1.setting_103, s.plt1.setting_104, s.plt1.plot_text_rotation,
                     s.plt1.spline_interval, s.plt5.line_dash_length})
        d("plt", v);
    for (double v : s.plt5.plot_filter_rotations)
        d("plot_filter_rotations", v);
    for (CText v : {CText(s.plt2.plot_frame), CText(s.plt2.setting_27), CText(s.plt2.setting_28),
                    CText(s.plt2.plot_point_texts), CText(s.plt2.plot_draw_lines), CText(s.plt2.plot_grid),
                    CText(s.plt2.setting_69), CText(s.plt2.plotter_type), CText(s.plt2.plot_mark_all),
                    CText(s.plt2.plot_area_fill), CText(s.plt2.spline_method), CText(s.plt7.colour_table),
                    CText(s.plt7.colour_table_2), CText(s.plt7.line_type_table), CText(s.plt7.paper_table),
                    CText(s.plt8.screen_type)})
        t("plt", v);
    for (int32_t v : {s.plt4.pen_speed, s.plt4.pen_pressure, s.plt4.point_mark_symbol, s.plt4.plot_font})
        i("plt4", v);
    ts("plot_filters", s.plt6.plot_filters);
    return out;
}

// Ten significant digits print a value such as 6378388 without decimals or exponent and hide the
// last-place noise, so the tables can give their expected values as plain text.
std::string num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

class SettingsTest : public LibraryTest {
  protected:
    // Writes TOVR.PAR (and an administration file, so that only the settings report) and loads.
    void load(const std::string& settings) {
        // Without this file getpar_ would add its own report of a missing TOVR.ADM, and the report
        // counts of the tests would be one too high.
        write_file(path("TOVR.ADM"), "");
        write_file(path("TOVR.PAR"), settings);
        getpar_(dir.string());
    }
    std::vector<std::string> defaults() {
        // The defaults are those a LibState is constructed with; lib() would not do, as it may
        // already hold loaded values.
        LibState fresh;
        return snapshot(fresh);
    }
};

// Two runs on one folder. The first finds nothing, reports the administration file and then the
// settings file, and creates both; the second must read what the first wrote and arrive at the
// same state without a report.
TEST_F(SettingsTest, EmptyFolderCreatesTheFilesAndKeepsTheDefaults) {
    getpar_(dir.string());
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(trim_right(log.errors[0]), " Fil med adm. oplysninger (TOVR.ADM) findes ikke");
    EXPECT_EQ(trim_right(log.errors[1]), "Fil med systemparametre (TOVR.PAR) findes ikke");
    EXPECT_EQ(lib().siv1.settings_failed, 1);
    EXPECT_EQ(snapshot(lib()), defaults());
    EXPECT_EQ(lib().adm3.admin_file_name.trimmed(), dir.string() + "/TOVR.ADM");
    EXPECT_EQ(lib().adm4.log_file_name.trimmed(), dir.string() + "/TOVR.LOG");
    EXPECT_EQ(lib().adm4.help_file_name.trimmed(), "LSYS.HLP");
    // The date changes from run to run, so only the century it begins with is checked.
    EXPECT_EQ(lib().adm3.run_date.view().substr(0, 2), "20");

    // An empty settings file changes nothing, so the next run gets the defaults from it.
    EXPECT_EQ(read_file(path("TOVR.PAR")), "");
    const std::vector<std::string> admin = read_lines(path("TOVR.ADM"));
    ASSERT_EQ(admin.size(), 8u);
    EXPECT_EQ(trim_right(admin[0]), " 8");
    // The sixth line is the one the job name is read from, which is why the next run finds TEST
    // there.
    EXPECT_EQ(trim_right(admin[5]), " 8  TEST");

    // The next run finds both files: no report, the same defaults.
    log.errors.clear();
    getpar_(padded(dir.string(), 255)); // trailing blanks of the folder are not part of it
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(lib().siv1.settings_failed, 0);
    EXPECT_EQ(snapshot(lib()), defaults());
    EXPECT_EQ(lib().adm3.job_name.trimmed(), "TEST");
    EXPECT_EQ(lib().adm2.admin_file_read, 1);
}

// No project folder names no files: none is looked for or made at the root of the file
// system, and the run has the defaults.
TEST_F(SettingsTest, AnEmptyFolderIsRefused) {
    // A folder made only of blanks counts as empty, whether it is short or a full 255-character
    // field.
    for (const std::string& folder : {std::string(), std::string(3, ' '), std::string(255, ' ')}) {
        SCOPED_TRACE("'" + folder + "'");
        log.errors.clear();
        // With nothing in front of it, "/TOVR.PAR" would be a path at the root. Files that stood
        // there before the call are noted first, so that they are neither blamed on getpar_ nor
        // removed.
        const bool were_there = std::filesystem::exists("/TOVR.PAR") || std::filesystem::exists("/TOVR.ADM");
        getpar_(folder);
        const bool made = !were_there && (std::filesystem::exists("/TOVR.PAR") || std::filesystem::exists("/TOVR.ADM"));
        if (made) { // (a run before this was mended)
            std::filesystem::remove("/TOVR.PAR");
            std::filesystem::remove("/TOVR.ADM");
        }
        EXPECT_FALSE(made);
        // One report for the folder replaces the two about missing files, since neither file is
        // looked for.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(trim_right(log.errors[0]), " Projektmappen kan ikke bruges: TOVR.PAR og TOVR.ADM er ikke l\xe6st");
        EXPECT_EQ(lib().siv1.settings_failed, 1);
        EXPECT_EQ(snapshot(lib()), defaults());
        EXPECT_TRUE(lib().adm3.settings_file_name.trimmed().empty());
    }
}

TEST_F(SettingsTest, TheDemoProjectLoadsCleanly) {
    // The copies keep their lower-case names, which makes this a test of finding the files under
    // either spelling too.
    for (const char* name : {"tovr.par", "tovr.adm"})
        std::filesystem::copy_file(std::filesystem::path(KVP_DEMO_DIR) / name, dir / name);
    getpar_(dir.string());
    // Each report becomes a failure with its own text, which says more than a wrong count would.
    for (const std::string& e : log.errors)
        ADD_FAILURE() << "unexpected report: " << e;
    const LibState& s = lib();
    EXPECT_EQ(s.siv1.settings_failed, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "TOVR.PAR")); // found as tovr.par, none created
    EXPECT_EQ(s.res1.coordinate_system.trimmed(), "UTM");
    // Nothing sets the axes directly: they follow from the coordinate system UTM checked above.
    EXPECT_EQ(s.kvc10.swap_axes, 1);
    EXPECT_EQ(s.kvc9.axis_convention.view(), "NE");
    EXPECT_EQ(s.adm3.job_name.trimmed(), "DEMO");
    EXPECT_EQ(s.adm3.job_origin.trimmed(), "DEMO");
    EXPECT_EQ(s.adm3.admin_lines[0].trimmed(), "Kvp demoprojekt, UTM zone 32 ved Aarhus");
    EXPECT_EQ(s.res2.page_length, 63);
    EXPECT_EQ(s.siv2.code_length.view(), "4");
    EXPECT_EQ(s.res6.code_system_type.view(), "3");
    EXPECT_EQ(s.adm4.folders[0].trimmed(), "./");
    EXPECT_EQ(s.adm4.editor_program.trimmed(), "/usr/bin/xdg-open");
    EXPECT_EQ(s.plt2.plotter_type.trimmed(), "LASER3");
    EXPECT_EQ(s.res7.filter_on_read.view(), "JA ");
    EXPECT_EQ(s.res6.overwrite_warning.view(), "NEJ");
    EXPECT_EQ(s.kvc13.observation_column_labels[0].view(), "    Hor     ");
    EXPECT_EQ(s.kvp3cm.max_special_code.trimmed(), "30");
    EXPECT_NEAR(s.plt1.setting_24, 104.0, 1e-9);
}

// One row of the rules table: lines is a whole settings file, field fetches the value to look at
// as text, and expected includes the padding blanks wherever field returns the view untrimmed.
struct SettingCase {
    const char* what;
    std::string lines;
    std::function<std::string(LibState&)> field;
    std::string expected;
    int reports; // refused values reported
};

// All rows run on the same library state, so they also show that a load starts again from the
// defaults: the row that sets the paper width to 72 is followed by one whose refused 100 must give
// 80, not 72.
TEST_F(SettingsTest, RulesOfTheSettings) {
    auto angle = [](LibState& s) { return std::string(s.siv2.angle_unit.view()); };
    auto paper = [](LibState& s) { return std::string(s.res1.paper_width.view()); };
    auto page = [](LibState& s) { return std::to_string(s.res2.page_length); };
    auto radius = [](LibState& s) { return num(s.kvc1.earth_radius); };
    // A refused value normally leaves the field as it was: "43 2" followed by "43 5" keeps 2.
    // Setup mode differs, as "45 2" followed by "45 7" ends at 1. Limits are inclusive: page
    // lengths 20 and 9999 are taken, 19 and 10000 give the default 55. A line that does not begin
    // with a number counts as setting 8, so "Bemaerk 5" stores a 5, while numbers outside 1 to 226
    // are passed over without a report.
    const SettingCase cases[] = {
        {"angle unit", "1 360 GMS\r\n", angle, "360 GMS   ", 0},
        {"angle unit in radians", "1 RAD\r\n", angle, "RAD       ", 0},
        {"first eight characters kept", "1 360 GRADER\r\n", angle, "360 GRAD  ", 0},
        {"angle unit is not upper-cased", "1 400 gon\r\n", angle, "400 GON   ", 1},
        {"paper width", "9 72\r\n", paper, "72 ", 0},
        {"paper width refused", "9 100\r\n", paper, "80 ", 1},
        {"page length too short", "10 19\r\n", page, "55", 1},
        {"page length too long", "10 10000\r\n", page, "55", 1},
        {"page length lower bound", "10 20\r\n", page, "20", 0},
        {"page length upper bound", "10 9999\r\n", page, "9999", 0},
        {"earth radius bounds", "19 6350000\r\n", radius, "6350000", 0},
        {"earth radius upper bound", "19 6450000\r\n", radius, "6450000", 0},
        {"earth radius refused", "19 6000000\r\n", radius, "6378388", 1},
        {"real range includes its bound", "20 1\r\n",
         [](LibState& s) { return num(s.kvc1.refraction_coefficient); }, "1", 0},
        {"yes word", "42 yes\r\n", [](LibState& s) { return std::string(s.res1.right_aligned_ids.view()); },
         "JA ", 0},
        {"yes/no refused", "42 maybe\r\n",
         [](LibState& s) { return std::string(s.res1.right_aligned_ids.view()); }, "NEJ", 1},
        {"yes/no setting once taken as it came is normalised", "164 yes\r\n170 NO\r\n",
         [](LibState& s) {
             // Two three-character fields are joined: "yes" is stored as "JA " with its padding
             // blank and "NO" as "NEJ", which gives "JA NEJ".
             return std::string(s.kvp61c.weight_start_sights.view()) +
                    std::string(s.kvp61c.curvature_correction.view());
         },
         "JA NEJ", 0},
        {"and its refused values are reported", "215 maybe\r\n",
         [](LibState& s) { return std::string(s.kvp61c.require_setup_heights.view()); }, "JA ", 1},
        {"refused setup mode becomes 1", "45 2\r\n45 7\r\n",
         [](LibState& s) { return std::string(s.kvc2.setup_mode.trimmed()); }, "1", 1},
        {"screen colours", "83 1\r\n",
         [](LibState& s) {
             // Setting 83 fills two fields that must agree, the number and the terminal sequence.
             // Value 1 goes with background code 40.
             return std::to_string(s.siv3.screen_colours) + std::string(s.res7.screen_colour_sequence.view());
         },
         "1[1;37;40m ", 0},
        {"screen colours refused", "83 5\r\n",
         [](LibState& s) {
             // After the refused 5 both fields must still be the default pair, number 2 with
             // background code 44.
             return std::to_string(s.siv3.screen_colours) + std::string(s.res7.screen_colour_sequence.view());
         },
         "2[1;37;44m ", 1},
        {"setting 179 other than 0 or 1 is taken and not stored", "179 0\r\n179 5\r\n",
         [](LibState& s) { return std::to_string(s.kvpl31.setting_179); }, "0", 0},
        {"setting 179 that is no number", "179 x\r\n",
         [](LibState& s) { return std::to_string(s.kvpl31.setting_179); }, "1", 1},
        {"setting 179", "179 0\r\n", [](LibState& s) { return std::to_string(s.kvpl31.setting_179); }, "0",
         0},
        {"digit 0 refused by 169", "169 0\r\n",
         [](LibState& s) { return std::string(s.res4.catalogue_decimals[5].view()); }, "5", 1},
        {"digit 0 taken by 49", "49 0\r\n",
         [](LibState& s) { return std::string(s.res4.catalogue_decimals[3].view()); }, "0", 0},
        {"a remark counts as setting 8", "Bemaerk noget\r\n",
         [](LibState& s) { return std::string(s.res3.listing_decimals[5].view()); }, "4", 1},
        {"a remark beginning with a digit", "Bemaerk 5\r\n",
         [](LibState& s) { return std::string(s.res3.listing_decimals[5].view()); }, "5", 0},
        {"numbers outside 1 to 226 and blank lines", "0 x\r\n300 x\r\n\r\n   \r\n227 x\r\n",
         [](LibState& s) { return std::string(s.res1.coordinate_system.trimmed()); }, "S34J", 0},
        {"the later line wins", "2 UTM\r\n2 S34S\r\n",
         [](LibState& s) { return std::string(s.res1.coordinate_system.trimmed()); }, "S34S", 0},
        {"lone missing mark refused", "3 -\r\n",
         [](LibState& s) { return std::string(s.adm3.missing_text.view()); }, std::string(20, '-'), 1},
        {"missing text", "3 *\r\n", [](LibState& s) { return std::string(s.adm3.missing_text.trimmed()); },
         "*", 0},
        {"missing text beginning with a digit", "3 9x\r\n",
         [](LibState& s) { return std::string(s.adm3.missing_text.view()); }, std::string(20, '-'), 1},
        {"axis switch", "2 UTM\r\n",
         [](LibState& s) {
             // The name UTM turns the axis switch on and the convention to NE; the two are joined
             // as "1NE".
             return std::to_string(s.kvc10.swap_axes) + std::string(s.kvc9.axis_convention.view());
         },
         "1NE", 0},
        {"no axis switch", "2 UTM32\r\n",
         [](LibState& s) {
             // Only the exact name switches the axes: UTM32 begins with UTM and still gives 0 and
             // NW.
             return std::to_string(s.kvc10.swap_axes) + std::string(s.kvc9.axis_convention.view());
         },
         "0NW", 0},
        {"folders keep their case", "51 /Home/User/Proj/\r\n163 ./Dsfl/\r\n",
         [](LibState& s) {
             // Setting 51 is the first folder and 163 the thirteenth, so the numbers do not run on
             // with the index. Both must keep their letters as written, unlike the file names
             // further down.
             return std::string(s.adm4.folders[0].trimmed()) + "|" +
                    std::string(s.adm4.folders[12].trimmed());
         },
         "/Home/User/Proj/|./Dsfl/", 0},
        {"a folder is its whole text", "51   /tmp/My Project/Data, 2024/  \r\n",
         [](LibState& s) { return std::string(s.adm4.folders[0].trimmed()); }, "/tmp/My Project/Data, 2024/", 0},
        {"a folder beyond the 80 columns", "58 /" + std::string(150, 'd') + "/Pkt Filer/\r\n",
         [](LibState& s) { return std::string(s.adm4.folders[7].trimmed()); },
         "/" + std::string(150, 'd') + "/Pkt Filer/", 0},
        {"a folder too long for its field", "51 /a/\r\n51 /" + std::string(260, 'd') + "/\r\n",
         [](LibState& s) { return std::string(s.adm4.folders[0].trimmed()); }, "/a/", 1},
        {"file names are their whole text", "87 /home/u/Mine Tabeller/sdi.kod\r\n146 C:\\Kms Data\\t.res\r\n",
         [](LibState& s) {
             // Blanks inside a file name do not end it, but its letters are turned to upper case,
             // the whole path included.
             return std::string(s.igr4.code_table_files[0].trimmed()) + "|" +
                    std::string(s.syst5.transformation_file.trimmed());
         },
         "/HOME/U/MINE TABELLER/SDI.KOD|C:\\KMS DATA\\T.RES", 0},
        {"programs keep their case", "65 /opt/Mine Programmer/ed -w\r\n84 /usr/bin/Vis Kort\r\n",
         [](LibState& s) {
             // Program entries keep their case and everything after the first blank, so the
             // argument "-w" stays with the editor.
             return std::string(s.adm4.editor_program.trimmed()) + "|" +
                    std::string(s.adm4.choice16_program.trimmed());
         },
         "/opt/Mine Programmer/ed -w|/usr/bin/Vis Kort", 0},
        {"other names are upper-cased", "87 sdi.kod\r\n",
         [](LibState& s) { return std::string(s.igr4.code_table_files[0].trimmed()); }, "SDI.KOD", 0},
        {"short header", "35 S1\r\n",
         [](LibState& s) { return std::string(s.kvc2.header_and_page_break.view()); }, "S1 ", 0},
        {"no grid, in Danish only", "31 NO\r\n31 NEJ\r\n",
         [](LibState& s) { return std::string(s.plt2.plot_grid.view()); }, "NEJ ", 1},
        {"columns as they stand", "37    Pkt.nr x\r\n",
         [](LibState& s) { return std::string(s.kvc3.point_column_labels(1).view()); }, "   Pkt.nr x ", 0},
        {"plot filter left-justified", "129     abc\r\n",
         [](LibState& s) { return std::string(s.plt6.plot_filters[0].trimmed()); }, "abc", 0},
        {"scale factor choice compared as text", "43 2\r\n43 5\r\n",
         [](LibState& s) { return std::string(s.kvc2.scale_factor_choice.trimmed()); }, "2", 1},
        {"planning network", "23 JA\r\n",
         [](LibState& s) { return std::to_string(s.adm2.planning_network_on); }, "1", 0},
        {"plotter type is not upper-cased", "78 laser3\r\n78 GRAPHTEC 2\r\n",
         [](LibState& s) { return std::string(s.plt2.plotter_type.view()); }, "GRAPHTEC 2", 1},
        {"only 80 columns count", "2 " + std::string(78, ' ') + "UTM\r\n",
         [](LibState& s) { return std::string(s.res1.coordinate_system.trimmed()); }, "S34J", 0},
    };
    // The log is cleared for every row, so that the count belongs to that row's load alone.
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.errors.clear();
        load(c.lines);
        EXPECT_EQ(c.field(lib()), c.expected);
        EXPECT_EQ(static_cast<int>(log.errors.size()), c.reports);
        // The flag follows the reports in both directions: one refused value sets it, and the next
        // load without any puts it back to 0.
        EXPECT_EQ(lib().siv1.settings_failed, c.reports ? 1 : 0);
    }
}

// Six lines, each with a value that is refused, must give six reports in the order of the lines
// and leave the state at the defaults.
TEST_F(SettingsTest, RefusedValuesAreReportedAndTheDefaultsKept) {
    load("  9 100\r\n10 19\r\n42 maybe\r\n1 400 gon\r\nremark x\r\n170 ja?\r\n");
    ASSERT_EQ(log.errors.size(), 6u);
    // The number after "linie" is the setting, not the place in the file: this is the first line,
    // and 9 is shown. The value is quoted from the record with the setting number blanked out, so
    // "  9 100" leaves four blanks before 100, and the message adds one more.
    EXPECT_EQ(log.errors[0], padded(" Fejl i parameterfil: TOVR.PAR, linie:   9 ,v\xe6rdi:     100", 80));
    EXPECT_EQ(log.errors[1], padded(" Fejl i parameterfil: TOVR.PAR, linie:  10 ,v\xe6rdi:    19", 80));
    // Here a single blank stands before the value, since the angle unit is quoted from its first
    // character on and not in its old columns. The lower-case letters are quoted as they were
    // written.
    EXPECT_EQ(log.errors[3], padded(" Fejl i parameterfil: TOVR.PAR, linie:   1 ,v\xe6rdi: 400 gon", 80));
    // The line "remark x" has no number and is reported as setting 8; the blanks before the x are
    // those of the blanked word.
    EXPECT_EQ(log.errors[4], padded(" Fejl i parameterfil: TOVR.PAR, linie:   8 ,v\xe6rdi:        x", 80));
    EXPECT_EQ(lib().siv1.settings_failed, 1);
    EXPECT_EQ(snapshot(lib()), defaults());
}

// The meaning of a line in TOVR.ADM depends on its place, as every line here starts with the same
// number 8. The first file is too short to reach the job name, the second runs one line past the
// last text.
TEST_F(SettingsTest, AdministrationFile) {
    // Three lines in the DOS letters: they fill the first three texts; the job stays.
    load("");
    // The bytes \x9b and \x92 must come out as \xf8 and \xc6, the codes the library uses for the
    // same letters.
    write_file(path("TOVR.ADM"), " 8  Landinspekt\x9b"
                                 "ren\r\n 8  \x92"
                                 "rholm\r\n8   three\r\n");
    getpar_(dir.string());
    // A reference to the one library state, so the checks after the second load see the new values
    // through it.
    const LibState& s = lib();
    EXPECT_EQ(s.adm3.admin_lines[0].trimmed(), "Landinspekt\xf8ren");
    EXPECT_EQ(s.adm3.admin_lines[1].trimmed(), "\xc6rholm");
    EXPECT_EQ(s.adm3.admin_lines[2].trimmed(), "three");
    // With three lines the sixth is missing, so job name and length stay at the default TEST and
    // 4.
    EXPECT_EQ(s.adm3.job_name.trimmed(), "TEST");
    EXPECT_EQ(s.adm1.job_name_length, 4);

    write_file(path("tovr.adm"), "");
    // With the upper-case file gone, only the lower-case one can supply the texts.
    std::filesystem::remove(path("TOVR.ADM"));
    std::string lines;
    // The sixth text is the job name and the eighth the initials. The ninth has no field among
    // those checked and must not disturb the others.
    for (const char* text :
         {"1", "2", "3", "4", "5", "Et meget langt opgavenavn til jobbet", "J-17", "ABC", "ninth"})
        lines += " 8  " + std::string(text) + "\r\n";
    write_file(path("tovr.adm"), lines);
    getpar_(dir.string());
    EXPECT_EQ(s.adm3.job_name.trimmed(), "Et meget langt opgavenavn til jobbet");
    // The length counts the name without its padding, blanks between the words included: 36
    // characters.
    EXPECT_EQ(s.adm1.job_name_length, 36);
    // The origin is the job name cut to its field of 12 characters, even in the middle of a word.
    EXPECT_EQ(s.adm3.job_origin.view(), "Et meget lan");
    EXPECT_EQ(s.adm3.initials.trimmed(), "ABC");
    // The job name also goes into the fourth header line. Columns 51 to 80 hold the ten characters
    // of "Opgave  : ", which leaves 20 for the name, so it is cut after "opgav".
    EXPECT_EQ(s.res1.header_lines[3].view().substr(50, 30), "Opgave  : Et meget langt opgav");
}

} // namespace
} // namespace kvp::modlib
