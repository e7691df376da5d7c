// The module library's state: the named blocks of settings, job administration and constants
// that every routine of a module library reads, gathered in one object per library copy.
//
// Each module shared library links its own copy of this library (hidden visibility), so each
// has its own `lib()`. Block and field names are those the routines are written against;
// an array field is 0-based here (entry k of a block table is index k - 1).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "modules/lib/text.h"
#include "modules/lib/units.h"

namespace kvp::modlib {

// Indices into `Res4::catalogue_decimals` and `Res3::listing_decimals`.
enum DecimalKind : int {
    kSetupHeightDecimals = 0, // instrument and target heights
    kAngleDecimals = 1,
    kDistanceDecimals = 2,
    kCoordinateDecimals = 3, // plane coordinates and the point's real values
    kHeightDecimals = 4,
    kGeographicDecimals = 5, // catalogues; in listings entry 6 is the observation line form
};

// Angle constants and run switches. The library's pi is 3.14159265358979 on purpose.
struct Siv1 {
    double pi = 3.14159265358979;
    double half_pi = 1.570796326794895;
    double missing_value = -999.999;
    int32_t pause_flag = 1;
    int32_t settings_failed = 0;
    double three_half_pi = 4.712388980384685;
    double two_pi = 6.28318530717958;
};

struct Siv2 {
    Fixed<10> angle_unit; // "400 GON", "360 GRAD", "360 GMS" or "RAD"
    Fixed<1> code_length;
};

struct Siv3 {
    int32_t screen_colours = 2;
    int32_t missing_integer = -999;
    int32_t pending_nine = 0; // a type-2 code suffix ending in "9" was met (findkod_)
};

// Observation weights, earth model and scale.
struct Kvc1 {
    double apriori_direction = 10.0;
    double apriori_direction_centring = 1.0;
    double apriori_distance = 5.0;
    double apriori_distance_centring = 1.0;
    double apriori_vertical_angle = 10.0;
    double apriori_vertical_centring = 1.0;
    double apriori_levelling = 5.0;
    double apriori_coordinate = 0.01;
    double earth_radius = 6378388.0; // metres
    double refraction_coefficient = 0.15;
    double setting_22 = 3.0;
    double setting_33 = 1000.0;
    double local_scale_factor = 1.0;
    double symbol_scale = 1.0;
};

struct Kvc2 {
    Fixed<16> setting_21;
    Fixed<16> planning_network;
    Fixed<10> setting_44;
    Fixed<10> setup_mode;
    Fixed<10> scale_factor_choice;
    Fixed<1> setting_32;
    Fixed<3> header_and_page_break;
    Fixed<1> plot_head_type;
    Fixed<3> free_station_transform;
    Fixed<3> start_with_page_break;
    Fixed<3> end_with_page_break;
};

// The five point column labels have widths 12, 10, 12, 12 and 10.
struct PointColumnLabels {
    Fixed<12> e1;
    Fixed<10> e2;
    Fixed<12> e3;
    Fixed<12> e4;
    Fixed<10> e5;
    // Entry k, 1 to 5.
    Text operator()(int k);
};

struct Kvc3 {
    Fixed<1> page_break_kind;
    Fixed<3> setting_36;
    PointColumnLabels point_column_labels;
};

struct Kvc13 {
    std::array<Fixed<12>, 5> observation_column_labels;
};

struct Kvc5 {
    Fixed<1> yes_letter{"J"};
    Fixed<1> no_letter{"N"};
    Fixed<1> third_letter{"T"};
};

struct Kvc6 {
    Fixed<3> yes_text{"JA "};
    Fixed<3> no_text{"NEJ"};
    Fixed<3> and_word{"OG "};
    Fixed<5> or_word{"ELLER"};
};

struct Kvc7 {
    std::array<Fixed<10>, 13> kind_words;
};

struct Kvc8 {
    int32_t filter_switch = 1;
};

struct Kvc9 {
    Fixed<2> axis_convention{"NW"};
};

struct Kvc10 {
    int32_t swap_axes = 0;
    int32_t too_wide_reported = 0; // the writers' too-wide warning was given
    int32_t errors_silenced = 0;
};

struct Kvc11 {
    Fixed<256> help_folder;
};

struct Kvc12 {
    int32_t help_folder_length = 0;
};

struct Kvp3cm {
    Fixed<10> max_special_code;
    Fixed<10> setting_207;
    Fixed<10> info_code_system;
};

struct Kvp61c {
    Fixed<3> weight_start_sights;
    Fixed<3> weight_start_sights_scale;
    Fixed<3> sort_by_code_system;
    Fixed<3> curvature_correction;
    Fixed<3> require_setup_heights;
};

struct Kvp11c {
    Fixed<3> max_iterations;
    Fixed<3> print_std_errors;
    Fixed<3> print_error_ellipses;
};

struct Kvp11r {
    double min_start_distance = 0.0;
};

struct Kvp12c {
    Fixed<3> setting_211;
    Fixed<3> setting_212;
    Fixed<3> setting_213;
    Fixed<3> setting_214;
    Fixed<255> dsfl_code_file;
    Fixed<3> ig_symbols_on_lines;
};

struct Kvp14i {
    std::array<int32_t, 24> print_layout{};
};

struct Kvpc31 {
    std::array<Fixed<10>, 6> code_texts;
};
struct Kvpr31 {
    double setting_178 = 0.002;
};
struct Kvpl31 {
    int32_t setting_179 = 1;
};

struct Adm1 {
    int32_t admin_unit = 11;
    int32_t parameter_unit = 9;
    int32_t job_name_length = 4;
};

struct Adm2 {
    int32_t admin_file_read = 0;
    int32_t listing_open = 0; // set by the module while its listing is open
    int32_t planning_network_on = 0;
    int32_t catalogue_table_on = 0; // opfile_ records files: on from inikat_ to the next getpar_
};

struct Adm3 {
    Fixed<255> admin_file_name;
    Fixed<255> settings_file_name;
    Fixed<255> printer_port;
    std::array<Fixed<80>, 5> admin_lines;
    Fixed<80> job_name;
    Fixed<80> journal_number;
    Fixed<80> initials;
    Fixed<8> run_date; // YYYYMMDD, local time
    Fixed<8> run_time; // HHMM and four blanks, local time
    Fixed<80> job_name_copy;
    Fixed<12> job_origin;
    Fixed<20> missing_text;
};

struct Adm4 {
    // Standard folders by file kind; as wide as a file name, so a long folder is never cut.
    std::array<Fixed<255>, 15> folders;
    Fixed<255> help_file_name;
    Fixed<255> log_file_name;
    Fixed<255> editor_program;
    Fixed<255> symbol_file;
    Fixed<255> choice16_program;
    Fixed<25> choice16_text;
    Fixed<255> save_file_name;
};

struct Adm5 {
    std::array<Fixed<3>, 12> extensions;
};

struct Res1 {
    Fixed<80> program_title;
    Fixed<80> version_text;
    Fixed<20> coordinate_system;
    Fixed<3> paper_width;
    Fixed<3> right_aligned_ids;
    Fixed<10> height_system;
    std::array<Fixed<132>, 11> header_lines; // the listing's page header (filhead_, wrres_)
};

struct Res2 {
    int32_t page_length = 55;
    int32_t listing_unit = 0; // the listing's unit, page and next line (set by the module)
    int32_t page_number = 0;
    int32_t line_number = 1;
};

struct Res3 {
    std::array<Fixed<1>, 6> listing_decimals;
};

struct Res4 {
    std::array<Fixed<1>, 6> catalogue_decimals;
};

struct Res5 {
    Fixed<3> fixed_unit_scale;
    Fixed<3> setting_86;
};

struct Res6 {
    Fixed<1> code_system_type;
    Fixed<3> height_above_geoid;
    Fixed<3> distance_correction;
    Fixed<3> direction_correction;
    Fixed<3> overwrite_warning;
};

struct Res7 {
    Fixed<3> always_overwrite;
    Fixed<3> filter_on_read;
    Fixed<3> plot_symbols;
    Fixed<10> screen_colour_sequence;
    std::array<Fixed<255>, 10> catalogue_names; // the catalogue table of the listing
};

struct Res8 {
    int32_t catalogue_count = 0;
    std::array<int32_t, 10> catalogue_kinds{};
};

struct Poi1 {
    Fixed<10> point_catalogue_format;       // "2D", "3D", "OPR", "RVAL" or "FULDT"
    Fixed<10> observation_catalogue_format; // "AFS", "RVAL", "FT" or "FULDT"
    Fixed<128> record_line;                 // shared work line of the wide writers
};

struct Poi2 {
    std::array<double, 3> point_reals{-999.999, -999.999, -999.999};
    std::array<int32_t, 2> point_ints{-999, -999};
};

struct Sdp1 {
    Fixed<255> parameter_folder;
    Fixed<60> excluded_drive;
};

struct Filt {
    Fixed<6> filter_combination;
};

struct Fileform {
    std::array<Fixed<1>, 2> file_form;
};

struct Dxf1 {
    Fixed<3> setting_219;
};

struct Hlp2 {
    int32_t screen_captured = 0;
};

struct Syst5 {
    Fixed<255> transformation_file; // a file name: as wide as the others
};

struct Systa {
    Fixed<3> setting_138;
    Fixed<3> setting_139;
    Fixed<255> geoid_file; // a file name: as wide as the others
};

struct Igr1 {
    double ig_resolution = 1000.0;
    double setting_120 = 0.1;
    double setting_89 = 1.0;
    double setting_90 = 1.0;
    std::array<int32_t, 8> ig_ints{2, 0, 12, 14, 1, 0, 1, 0};
};

struct Igr2 {
    Fixed<3> ig_convert_texts;
    Fixed<3> ig_symbol_directions;
    std::array<Fixed<3>, 4> ig_point_texts;
    Fixed<3> setting_101;
    Fixed<3> ig_dimension;
    Fixed<3> ig_points_without_code;
    Fixed<1> ig_charset_conversion;
    Fixed<3> ig_text_kind;
    Fixed<3> ig_close_lines;
    Fixed<1> ig_font_symbol_placement;
    Fixed<1> ig_symbol_conversion;
    Fixed<1> ig_text_placement;
};

struct Igr3 {
    Fixed<255> cell_library;
    Fixed<255> seed_file;
    Fixed<255> setting_100;
};

struct Igr4 {
    std::array<Fixed<255>, 3> code_table_files;
    std::array<int32_t, 15> column_present{}; // code-table fields 1 to 13 to be read (rcode_)
};

// The code table's layout (init_code_tab_): columns of fields 1 to 13.
struct Cod1 {
    std::array<int32_t, 15> column_start{};
    std::array<int32_t, 15> column_end{};
    int32_t keyword_layout = 0;
    int32_t layout_version = 1;
};

// The catalogue filter's ranges, kept from one module call to the next.
struct Filt1 {
    std::array<Fixed<12>, 20> number_from;
    std::array<Fixed<12>, 20> number_to;
    std::array<Fixed<10>, 20> code_from;
    std::array<Fixed<10>, 20> code_to;
};
struct Filt2 {
    int32_t number_range_count = 0;
    int32_t code_range_count = 0;
};

// What the filter dialogue keeps between calls.
struct FilterDialog {
    Fixed<160> number_entry;
    Fixed<160> code_entry;
    Fixed<60> file_name;
    int32_t file_open = 0; // the dialogue has the filter file open on unit 14
};

// The reference catalogue: 5000 entries, index 0 is entry 1. Coordinates (first, second,
// height) in metres as the point records hold them.
inline constexpr int32_t kReferenceSize = 5000;
struct Ref1 {
    std::vector<double> ref_y = std::vector<double>(kReferenceSize, 0.0);
    std::vector<double> ref_x = std::vector<double>(kReferenceSize, 0.0);
    std::vector<double> ref_h = std::vector<double>(kReferenceSize, 0.0);
};
struct Ref2 {
    std::vector<Fixed<12>> ref_number = std::vector<Fixed<12>>(kReferenceSize);
    std::vector<Fixed<10>> ref_code = std::vector<Fixed<10>>(kReferenceSize);
    std::vector<Fixed<12>> ref_origin = std::vector<Fixed<12>>(kReferenceSize);
};

// The point list and the network point table of a computation: entry i of every array
// belongs to point i (index i - 1). The point list's coordinates, observations and local
// pairs of a plane transformation; the network table is the reference catalogue's entries
// with the point-list coordinates and three further values of the same index.
inline constexpr int32_t kPointListSize = 5000;
inline constexpr int32_t kLocalListSize = 2500;
inline constexpr int32_t kResidualListSize = 500;
struct Geo2 {
    Fixed<12> last_point_number; // the last number and code the point store handled
    Fixed<10> last_point_code;
};
struct Geo3 {
    int32_t point_count = 0;
    int32_t ref_point_count = 0; // reference-catalogue points the point question looks through
};
struct Geo4 {
    int32_t catalogue_open = 0;   // a point catalogue receives points
    int32_t point_files_open = 0; // point files are open to look points up in
};
struct Ph1 {
    std::vector<double> point_x = std::vector<double>(kPointListSize, 0.0); // second record coordinate
    std::vector<double> point_y = std::vector<double>(kPointListSize, 0.0); // first record coordinate
    std::vector<double> point_h = std::vector<double>(kPointListSize, 0.0);
    std::array<double, 4> helmert_means{}; // system x, system y, local x, local y
    std::vector<double> obs_direction = std::vector<double>(kPointListSize, 0.0);
    std::vector<double> obs_distance = std::vector<double>(kPointListSize, 0.0);
    std::vector<double> obs_zenith = std::vector<double>(kPointListSize, 0.0);
};
struct Ph2 {
    std::vector<double> obs_target_height = std::vector<double>(kLocalListSize, 0.0);
    std::vector<double> local_x = std::vector<double>(kLocalListSize, 0.0);
    std::vector<double> local_y = std::vector<double>(kLocalListSize, 0.0);
    std::vector<double> obs_height = std::vector<double>(kLocalListSize, 0.0);
    std::vector<double> residual_y = std::vector<double>(kResidualListSize, 0.0);
    std::vector<double> residual_x = std::vector<double>(kResidualListSize, 0.0);
};
struct Ph3 {
    std::vector<Fixed<12>> point_number = std::vector<Fixed<12>>(kPointListSize);
    std::vector<Fixed<10>> point_code = std::vector<Fixed<10>>(kPointListSize);
};
struct Netr8 {
    std::vector<double> net_value_1 = std::vector<double>(kPointListSize, 0.0);
    std::vector<double> net_value_2 = std::vector<double>(kPointListSize, 0.0);
    std::vector<double> net_value_3 = std::vector<double>(kPointListSize, 0.0);
};
struct Neti1 {
    std::vector<int32_t> move_to_end = std::vector<int32_t>(kPointListSize, 0);
    std::vector<int32_t> number_length = std::vector<int32_t>(kPointListSize, 0);
    int32_t first_group_count = 0;
};
struct Neti2 {
    int32_t entry_count = 0;
    int32_t first_group_kept = 0;
};

// The programs and menu texts of the shell's choices 17 to 25, as the external programs menu
// read them from TOVR3.PAR.
struct MenuChoices {
    std::array<Fixed<60>, 9> menu_choice_programs;
    std::array<Fixed<25>, 9> menu_choice_texts;
};

// The open code database table (dBASE III): at most 30 fields of at most 80 characters.
inline constexpr int32_t kDbMaxFields = 30;
inline constexpr int32_t kDbMaxFieldLength = 80;
struct Db1 {
    int32_t db_unit = 12;
    int32_t db_record_count = 0;
    int32_t db_header_length = 0;
    int32_t db_record_length = 0;
    std::array<int32_t, kDbMaxFields> db_field_length{};
    std::array<int32_t, kDbMaxFields> db_field_offset{};
    std::array<int32_t, kDbMaxFields> db_field_decimals{};
    int32_t db_field_count = 0;
};
struct Db2 {
    Fixed<1> db_eof_mark{"\x1a"};
    Fixed<1> db_record_flag;
    std::array<Fixed<1>, kDbMaxFields> db_field_type;
    std::array<Fixed<10>, kDbMaxFields> db_field_name;
    std::array<Fixed<kDbMaxFieldLength>, kDbMaxFields> db_field_value;
};
struct Db3 {
    int32_t db_open = 0;
};

// The instrument parameter table INSTR.TAB, 16 lines (opparf_).
struct Ipar1 {
    std::array<double, 16> instr_real1{};
    std::array<double, 16> instr_real2{};
    std::array<double, 16> instr_real3{};
    std::array<double, 16> instr_real4{};
    std::array<double, 16> instr_real5{};
    std::array<double, 16> instr_real6{};
    std::array<double, 16> instr_real8{};
    int32_t instr_unit = 20;
    int32_t instr_table_open = 0;
    std::array<double, 16> instr_real7{};
};
struct Ipar2 {
    std::array<Fixed<3>, 16> instr_text1;
    std::array<Fixed<3>, 16> instr_selected;
    std::array<Fixed<12>, 16> instr_text2;
    std::array<Fixed<8>, 16> instr_text3;
    Fixed<60> instr_file_name;
};

struct Plt1 {
    double setting_24 = 500.0;
    double setting_25 = 500.0;
    double setting_68 = 1.0;
    double plot_text_size = 0.15;
    double setting_67 = 0.15;
    double setting_103 = 0.0;
    double setting_104 = 0.0;
    double plot_text_rotation = 0.0;
    double spline_interval = 1.0;
};

struct Plt2 {
    Fixed<4> plot_frame;
    Fixed<4> setting_27;
    Fixed<4> setting_28;
    Fixed<4> plot_point_texts;
    Fixed<4> plot_draw_lines;
    Fixed<4> plot_grid;
    Fixed<4> setting_69;
    Fixed<10> plotter_type;
    Fixed<3> plot_mark_all;
    Fixed<3> plot_area_fill;
    Fixed<3> spline_method;
};

struct Plt4 {
    int32_t pen_speed = 20;
    int32_t pen_pressure = 6;
    int32_t point_mark_symbol = 4;
    int32_t plot_font = 1;
};

struct Plt5 {
    std::array<double, 4> plot_filter_rotations{};
    double line_dash_length = 2.0;
};

struct Plt6 {
    std::array<Fixed<40>, 4> plot_filters;
};

struct Plt7 {
    Fixed<255> colour_table;
    Fixed<255> colour_table_2;
    Fixed<255> line_type_table;
    Fixed<255> paper_table;
};

struct Plt8 {
    Fixed<10> screen_type;
};

// State of the current module call beside the blocks: a failed line write is remembered here
// so that the closing message does not report success over lost records.
struct RunState {
    int32_t write_failed = 0;
};

// One answer of the console: the typed text and the key code (0 typed, 1 to 4 special keys).
struct ConsoleAnswer {
    std::string text;
    int32_t key = 4;
};

// Answers the console gives, for tests of the text-screen dialogues; with none left every
// console read answers key code 4, as the inert console of the module libraries does.
struct ConsoleScript {
    std::deque<ConsoleAnswer> answers;
};

struct LibState {
    LibState();
    LibState(LibState&&) = default;
    LibState& operator=(LibState&&) = default;

    Siv1 siv1;
    Siv2 siv2;
    Siv3 siv3;
    Kvc1 kvc1;
    Kvc2 kvc2;
    Kvc3 kvc3;
    Kvc13 kvc13;
    Kvc5 kvc5;
    Kvc6 kvc6;
    Kvc7 kvc7;
    Kvc8 kvc8;
    Kvc9 kvc9;
    Kvc10 kvc10;
    Kvc11 kvc11;
    Kvc12 kvc12;
    Kvp3cm kvp3cm;
    Kvp61c kvp61c;
    Kvp11c kvp11c;
    Kvp11r kvp11r;
    Kvp12c kvp12c;
    Kvp14i kvp14i;
    Kvpc31 kvpc31;
    Kvpr31 kvpr31;
    Kvpl31 kvpl31;
    Adm1 adm1;
    Adm2 adm2;
    Adm3 adm3;
    Adm4 adm4;
    Adm5 adm5;
    Res1 res1;
    Res2 res2;
    Res3 res3;
    Res4 res4;
    Res5 res5;
    Res6 res6;
    Res7 res7;
    Res8 res8;
    Poi1 poi1;
    Poi2 poi2;
    Sdp1 sdp1;
    Filt filt;
    Fileform fileform;
    Dxf1 dxf1;
    Hlp2 hlp2;
    Syst5 syst5;
    Systa systa;
    Igr1 igr1;
    Igr2 igr2;
    Igr3 igr3;
    Igr4 igr4;
    Plt1 plt1;
    Plt2 plt2;
    Plt4 plt4;
    Plt5 plt5;
    Plt6 plt6;
    Plt7 plt7;
    Plt8 plt8;
    Cod1 cod1;
    Filt1 filt1;
    Filt2 filt2;
    FilterDialog filter_dialog;
    Ref1 ref1;
    Ref2 ref2;
    Geo2 geo2;
    Geo3 geo3;
    Geo4 geo4;
    Ph1 ph1;
    Ph2 ph2;
    Ph3 ph3;
    Netr8 netr8;
    Neti1 neti1;
    Neti2 neti2;
    MenuChoices menu_choices;
    Db1 db1;
    Db2 db2;
    Db3 db3;
    Ipar1 ipar1;
    Ipar2 ipar2;
    RunState run;
    ConsoleScript console;

    UnitTable units; // the files open on unit numbers
};

// The state of this library copy.
LibState& lib();

// Back to the state the library has when it is loaded, with the settings at their defaults;
// every open unit is closed first. For tests and for a fresh start.
void reset_library();

// Every settings field to its built-in default, as the settings loading does first at each
// module entry: also clears `errors_silenced`, `write_failed`, `pending_nine`, the catalogue
// table's switch and count, and the point's extra values. Fields that the loading does not
// write keep what they hold: `help_folder`, `help_folder_length`, `parameter_folder`,
// `too_wide_reported`, the module's listing state (`program_title`, `listing_open`,
// `listing_unit`, page and line), the filter, the reference catalogue, the code-table layout,
// the code database, the instrument table, the console script and the open units.
void apply_defaults(LibState& s);

} // namespace kvp::modlib
