/*
 * Compares the points of one catalogue with fixed points gathered from other catalogues, and
 * writes the differences to a listing and a difference file. The fixed points and the point pairs
 * are loaded in full first; then the catalogue is read once, each point is matched by number or by
 * nearest distance, and per-axis sums are built up on the way. The summary and the table of pair
 * distances are printed from those sums and from stored points after the last record. The units
 * and the listing state live in the shared library state, so that state has to be set before the
 * comparison starts.
 */
#include "modules/kvphelp/diff.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvphelp/helpcommon.h"

namespace kvp::help {

using namespace kvp::modlib;

namespace {

constexpr int32_t kListUnit = 12;
constexpr int32_t kFixedUnit = 13;
constexpr int32_t kCatalogueUnit = 14;
constexpr int32_t kDifferenceUnit = 15;
constexpr int32_t kListingUnit = 16;
// The limits act differently: one fixed point too many makes the load fail, while pairs and kept
// points beyond their limits are dropped without a message and the run goes on.
constexpr std::size_t kMaxFixed = 5000;
constexpr std::size_t kMaxPairs = 50;
constexpr std::size_t kMaxKept = 5000;

// A catalogue point held in memory for the pair distances, since the catalogue is read through
// once and its records are gone by the time the pairs are worked out.
struct Kept {
    Fixed<12> number;
    double first = 0, second = 0, height = 0;
};

// Running totals of one axis. Count, sum and sum of squares are enough for mean, spread and root
// mean square, so the single differences need not be stored.
struct Axis {
    int32_t count = 0;
    double sum = 0, squares = 0;
};

// Two point numbers whose mutual distance is to be printed. They are looked up among the fixed
// points and the kept points at the end of the run.
struct Pair {
    Fixed<12> a, b;
};

// Holds the state of one comparison. The sums and lists start empty and are not reset, so each
// comparison needs an object of its own. Options and file names are held by reference and must
// outlive it.
class Comparison {
  public:
    Comparison(const DiffOptions& o, const DiffFiles& f) : opt_(o), files_(f) {}

    void run() {
        LibState& s = lib();
        int32_t position = 1, status = 0;
        rdrtas_(CText(opt_.search_distance), search_, position, status);

        conv::open_file(kListUnit, CText(files_.list_file), -1, 0);
        inikat_();
        dattid_();
        const bool loaded = load_fixed_points();
        // The list file is a temporary file of the caller's: it goes whatever the load did.
        const std::string list_path = s.units.path(kListUnit);
        s.units.close(kListUnit);
        // An empty path means there is nothing to delete. The error code keeps a failed removal
        // from throwing, so the comparison continues even if the list file stays behind.
        if (!list_path.empty()) {
            std::error_code ec;
            std::filesystem::remove(list_path, ec);
        }
        // The load is judged after the list file has been closed and removed. On failure the
        // catalogue and the output files have not been opened yet.
        if (!loaded) {
            wrerr_("Fejl ved indl\xe6sning af fixpunkter !", 1);
            return finish();
        }

        conv::open_file(kCatalogueUnit, CText(files_.catalogue), 1, 8);
        // Both the open status and the unit are checked. Without a difference file the comparison
        // still runs, and the writing of differences is skipped.
        difference_open_ = conv::open_file(kDifferenceUnit, CText(files_.difference), -1, 8) == 0 &&
                           s.units.is_open(kDifferenceUnit);
        const bool listing = conv::open_file(kListingUnit, CText(files_.listing), opt_.listing_mode, 4) == 0 &&
                             s.units.is_open(kListingUnit);
        s.adm2.listing_open = listing ? 1 : 0;

        ColumnLine first_page(1);
        wrres_(Text(first_page.str()), 0, 0);
        wrkata_();
        list_blank();
        heading();

        // A malformed record ends the run without summary or pair distances. The detail lines and
        // differences already written stay in their files.
        if (!compare_points()) {
            wrerr_("Fejl i format af input fil !", 1);
            return close_units();
        }
        summary();
        if (!pairs_.empty()) distances();
        finish();
    }

  private:
    int width() const { return opt_.heights ? 132 : 80; }

    bool load_fixed_points() {
        LibState& s = lib();
        // Stops at the number of catalogues given or at the end of the list, whichever comes
        // first.
        for (int32_t i = 0; i < opt_.fixed_catalogues; ++i) {
            std::string name;
            if (s.units.read_line(kListUnit, name) != ReadStatus::Ok) break;
            name = std::string(trim_right(name));
            conv::open_file(kFixedUnit, CText(name), 1, 9);
            char record[128];
            for (;;) {
                int32_t type = 0, status = 0;
                // Status 1 is a format error and fails the whole load, any other non-zero status
                // ends this catalogue, and zero means a record was read.
                rdrec_(kFixedUnit, record, type, status);
                if (status == 1) {
                    wrerr_("Fejl i format af fixpunktsfil ! ", 1);
                    s.units.close(kFixedUnit);
                    return false;
                }
                if (status != 0) {
                    s.units.close(kFixedUnit);
                    // The count is cumulative, since all catalogues go into one list: files of 100
                    // and 50 points report 100 and then 150.
                    wrerr_("Der er indl\xe6st " + format_int(static_cast<int64_t>(fixed_.size()), 6) + " punkter ", 1);
                    break;
                }
                if (type == 6) {
                    // Tested before the point is added, so exactly 5000 points fit and the next
                    // one fails the load.
                    if (fixed_.size() >= kMaxFixed) {
                        wrerr_("Der er for mange punkter i fixpunktsfil !", 1);
                        s.units.close(kFixedUnit);
                        return false;
                    }
                    fixed_.push_back(split_point(CText(record)));
                } else if (type == 40) {
                    // Set on the first pair record, whatever catalogue it is in. All catalogues
                    // are loaded before comparing starts, so the flag is settled when the points
                    // to keep are chosen.
                    switched_on_pairs_ = true;
                    Pair p;
                    // Both reads share the position, so the second number is taken from where the
                    // first one ended.
                    int32_t position = 1, status_a = 0, status_b = 0;
                    rdatas_(CText(record), p.a, position, status_a);
                    rdatas_(CText(record), p.b, position, status_b);
                    if (pairs_.size() < kMaxPairs) pairs_.push_back(p);
                }
            }
        }
        return true;
    }

    // Writes the two heading lines. The columns have to follow those of the detail lines, so a
    // change of layout must be made in both places, for each of the two widths.
    void heading() {
        const auto& labels = lib().kvc3.point_column_labels;
        const std::string n = std::string(labels.e1.view()).substr(0, 11);
        const std::string y(labels.e3.view()), x(labels.e4.view()), z(labels.e5.view());
        const char ly = letter(labels.e3.view()), lx = letter(labels.e4.view()), lz = letter(labels.e5.view());
        ColumnLine h1(static_cast<std::size_t>(width())), h2(static_cast<std::size_t>(width()));
        if (!opt_.heights) {
            h1.put(12, "     Fixpunktkatalog     ");
            h1.put(38, "       Punktkatalog      ");
            h1.put(64, "  Differenser    ");
            h2.put(2, n);
            h2.put(13, y);
            h2.put(25, x);
            h2.put(39, y);
            h2.put(51, x);
            h2.put(66, std::string(1, ly));
            h2.put(74, std::string(1, lx));
        } else {
            h1.put(12, "           Fixpunktkatalog           ");
            h1.put(50, "             Punktkatalog            ");
            h1.put(88, "         Differenser       ");
            h2.put(2, n);
            h2.put(13, y);
            h2.put(25, x);
            h2.put(39, z);
            h2.put(51, y);
            h2.put(63, x);
            h2.put(77, z);
            h2.put(92, std::string(1, ly));
            h2.put(100, std::string(1, lx));
            h2.put(108, std::string(1, lz));
        }
        wrres_(Text(h1.str()), 1, lib().res2.page_length);
        wrres_(Text(h2.str()), 0, lib().res2.page_length);
    }

    // First non-blank character of a label, used as the short heading of a difference column. A
    // blank label gives a blank.
    static char letter(std::string_view label) {
        for (char c : label)
            if (c != ' ') return c;
        return ' ';
    }

    // Slope distance if heights are in use and both points have one, otherwise plane distance.
    // With 3 in the plane and 4 in height the result is 5, but 3 if either height is missing. A
    // nearest-point search can therefore weigh both kinds against each other.
    double distance(const CataloguePoint& p, const CataloguePoint& f) const {
        const double plane = afstan_(p.first, p.second, f.first, f.second);
        if (opt_.heights && !miss_real_(p.height) && !miss_real_(f.height)) {
            const double dz = p.height - f.height;
            return std::sqrt(plane * plane + dz * dz);
        }
        return plane;
    }

    // Catalogue value minus fixed value. If either is missing the result is the missing value
    // itself, which the statistics test for, so no false difference is summed.
    static double difference(double a, double b) {
        return miss_real_(a) || miss_real_(b) ? lib().siv1.missing_value : a - b;
    }

    // Goes through the catalogue once and returns false on a malformed record, true at its end.
    // Records other than type 6 are passed over.
    bool compare_points() {
        LibState& s = lib();
        char record[80];
        for (;;) {
            int32_t type = 0, status = 0;
            rdrec_(kCatalogueUnit, record, type, status);
            if (status == 1) return false;
            if (status != 0) return true;
            if (type != 6) continue;
            CataloguePoint p = split_point(CText(record));
            // Filtered points drop out here, before they are kept or counted, so they are absent
            // from the listing, the statistics and the pair distances alike.
            if (conv::filtered_out(p.number, p.code)) continue;
            // Kept before matching, so a pair can use a point that has no partner among the fixed
            // points by the rule chosen.
            if (switched_on_pairs_ && kept_.size() < kMaxKept) kept_.push_back({p.number, p.first, p.second, p.height});
            ++read_;
            if (read_ % 100 == 0) wrerr_("Der er behandlet " + format_int(read_, 6) + " punkter...", 1);

            const CataloguePoint* f = nullptr;
            double d = 0;
            if (opt_.by_coordinates) {
                // Start value for the nearest search; a fixed point at this distance or beyond is
                // not chosen. The strict comparison below lets the first of several equally near
                // points win.
                double best = 99999999.0;
                for (const CataloguePoint& c : fixed_) {
                    const double dc = distance(p, c);
                    if (dc < best) best = dc, f = &c;
                }
                d = best;
                if (!f) {
                    // Nothing to pair with: neither listed nor written, and said once.
                    if (!told_no_fixed_) wrerr_("Der er ingen fixpunkter at sammenligne med !", 1);
                    told_no_fixed_ = true;
                    continue;
                }
            } else {
                // The first fixed point with the same number is used, so a later duplicate has no
                // effect. A point without a match is still counted as read but gets no detail
                // line.
                for (const CataloguePoint& c : fixed_)
                    if (c.number.view() == p.number.view()) {
                        f = &c;
                        break;
                    }
                if (!f) continue;
                d = distance(p, *f);
            }

            const std::array<double, 3> diff = {difference(p.first, f->first), difference(p.second, f->second),
                                                difference(p.height, f->height)};
            // Strictly less than: a point exactly at the search distance stays out of the
            // statistics, and a search distance of 0 lets none in.
            const bool within = d < search_;
            if (within)
                for (int a = 0; a < 3; ++a)
                    if (!miss_real_(diff[static_cast<std::size_t>(a)])) {
                        // Each axis counts for itself, so a point without a height still adds to
                        // the two plane axes.
                        Axis& ax = axes_[static_cast<std::size_t>(a)];
                        ++ax.count;
                        ax.sum += diff[static_cast<std::size_t>(a)];
                        ax.squares += diff[static_cast<std::size_t>(a)] * diff[static_cast<std::size_t>(a)];
                    }
            // Points matched by number are written however far apart they are; points matched by
            // distance must lie within the search distance. The detail line below is printed in
            // either case.
            if (difference_open_ && (within || !opt_.by_coordinates)) {
                // The copy keeps the number and the other fields of the catalogue point; its
                // coordinates and height are replaced by the differences.
                CataloguePoint out = p;
                out.first = diff[0];
                out.second = diff[1];
                out.height = diff[2];
                write_point(kDifferenceUnit, out);
            }
            detail(p, *f, diff);
            (void)s;
        }
    }

    // Prints one line for a matched pair. The axis swap works on local copies, so the difference
    // file and the sums keep the stored order.
    void detail(const CataloguePoint& p, const CataloguePoint& f, std::array<double, 3> diff) {
        double f1 = f.first, f2 = f.second, p1 = p.first, p2 = p.second;
        if (lib().kvc10.swap_axes == 1) {
            std::swap(f1, f2);
            std::swap(p1, p2);
            std::swap(diff[0], diff[1]);
        }
        const int c = listing_decimals(4), h = listing_decimals(5);
        ColumnLine line(static_cast<std::size_t>(width()));
        // Cut to 11 characters to fill columns 2 to 12, because the first coordinate field starts
        // in column 13.
        line.put(2, std::string(p.number.view()).substr(0, 11));
        line.real(13, 12, f1, c);
        line.real(25, 12, f2, c);
        if (!opt_.heights) {
            line.real(39, 12, p1, c);
            line.real(51, 12, p2, c);
            line.real(64, 7, diff[0], c);
            line.real(72, 7, diff[1], c);
        } else {
            line.real(37, 12, f.height, h);
            line.real(51, 12, p1, c);
            line.real(63, 12, p2, c);
            line.real(75, 12, p.height, h);
            line.real(89, 8, diff[0], c);
            line.real(97, 8, diff[1], c);
            line.real(105, 8, diff[2], h);
        }
        list_line(line);
    }

    // The number starts right after the label, so labels of equal length line up their values.
    // With a blank value the label is printed alone.
    void summary_line(const std::string& label, double value, bool blank_value = false) {
        ColumnLine line;
        line.put(1, label);
        if (!blank_value) line.real(static_cast<int>(label.size()) + 1, 12, value, listing_decimals(3));
        list_line(line);
    }

    void summary() {
        const auto& labels = lib().kvc3.point_column_labels;
        const std::array<std::string, 3> heads = {std::string(labels.e3.view()) + " : ",
                                                  std::string(labels.e4.view()) + " : ",
                                                  std::string(labels.e5.view()) + "   : "};
        // The third axis may have been summed even when heights are off, but it is printed when
        // they are on.
        const int axes = opt_.heights ? 3 : 2;
        const std::string indent(15, ' ');
        auto text_line = [](const std::string& text) {
            ColumnLine line;
            line.put(1, text);
            list_line(line);
        };
        list_blank();
        text_line("  Antal punkter indl\xe6st   : " + format_int(read_, 12));
        text_line("  Antal punkter i ref.kat.: " + format_int(static_cast<int64_t>(fixed_.size()), 12));
        list_blank();
        summary_line("  Max. soge-afstand       : ", search_);
        list_blank();
        for (int a = 0; a < axes; ++a)
            text_line((a == 0 ? std::string("  Antal fundet ") : indent) + heads[static_cast<std::size_t>(a)] +
                      format_int(axes_[static_cast<std::size_t>(a)].count, 12));
        list_blank();
        const char* titles[3] = {"  Middelv\xe6rdi  ", "  Spredning    ", "  Middelfejl   "};
        // One round each for mean, spread and root mean square. Differences 1, 2 and 3 give sum 6
        // and squares 14: mean 2, spread sqrt((14 - 36/3) / 2) = 1, and root mean square
        // sqrt(14/3), about 2.16. Rounding can push the spread's numerator just below zero, hence
        // the floor at 0 before the root.
        for (int k = 0; k < 3; ++k) {
            for (int a = 0; a < axes; ++a) {
                const Axis& ax = axes_[static_cast<std::size_t>(a)];
                // An axis without differences is left out, which also avoids a division by zero.
                if (ax.count <= 0) continue;
                const std::string label = (a == 0 ? std::string(titles[k]) : indent) + heads[static_cast<std::size_t>(a)];
                if (k == 0) summary_line(label, ax.sum / ax.count);
                else if (k == 1 && ax.count == 1) summary_line(label, 0, true); // no spread of one value
                else if (k == 1)
                    summary_line(label, std::sqrt(std::max(0.0, (ax.squares - ax.sum * ax.sum / ax.count) / (ax.count - 1))));
                else summary_line(label, std::sqrt(ax.squares / ax.count));
            }
            list_blank();
        }
    }

    void distances() {
        auto text_line = [](const std::string& text) {
            ColumnLine line;
            line.put(1, text);
            list_line(line);
        };
        list_blank(10);
        text_line(" Dimensioner");
        text_line(" ----------");
        list_blank();
        text_line(" Afst1 = Skr\xe5 afstand i fixpunktkatalog");
        text_line(" Afst2 = Vandret afstand i fixpunktkatalog");
        text_line(" Afst3 = Skr\xe5 afstand i punktkatalog");
        text_line(" Afst4 = Vandret afstand i punktkatalog");
        list_blank();
        text_line(" 1.Punkt      2.Punkt           Afst1       Afst2       Afst3       Afst4");
        const int a = listing_decimals(3);
        const double missing = lib().siv1.missing_value;
        for (const Pair& pr : pairs_) {
            const CataloguePoint *fa = find_fixed(pr.a), *fb = find_fixed(pr.b);
            const Kept *ka = find_kept(pr.a), *kb = find_kept(pr.b);
            // A pair is printed when both its points are found in both sets; otherwise it is
            // passed over without a message.
            if (!fa || !fb || !ka || !kb) continue;
            auto slope = [&](double x1, double y1, double z1, double x2, double y2, double z2) {
                // A slope distance needs both heights; without them the missing value is printed,
                // while the plane distance in the next column is still worked out.
                if (miss_real_(z1) || miss_real_(z2)) return missing;
                const double p = afstan_(x1, y1, x2, y2);
                return std::sqrt(p * p + (z1 - z2) * (z1 - z2));
            };
            std::string text = " " + std::string(pr.a.view()) + " " + std::string(pr.b.view());
            text += format_real(slope(fa->first, fa->second, fa->height, fb->first, fb->second, fb->height), 12, a);
            text += format_real(afstan_(fa->first, fa->second, fb->first, fb->second), 12, a);
            text += format_real(slope(ka->first, ka->second, ka->height, kb->first, kb->second, kb->height), 12, a);
            text += format_real(afstan_(ka->first, ka->second, kb->first, kb->second), 12, a);
            text_line(text);
        }
    }

    // Linear search for the first point with that number, or null. The pointer goes into the
    // vector, so it holds as long as nothing is added; loading is over when this is called.
    const CataloguePoint* find_fixed(const Fixed<12>& n) const {
        for (const CataloguePoint& f : fixed_)
            if (f.number.view() == n.view()) return &f;
        return nullptr;
    }
    const Kept* find_kept(const Fixed<12>& n) const {
        for (const Kept& k : kept_)
            if (k.number.view() == n.view()) return &k;
        return nullptr;
    }

    // Closed first: a write that fails only as a file is closed is then told by the message.
    void finish() {
        close_ref_();
        close_units();
        closing_message("Slut ...");
    }

    // Closes all five units whatever the path that led here, so some may be closed already or were
    // not opened, as after a failed load. The listing flag is cleared with them.
    static void close_units() {
        for (int32_t unit : {kDifferenceUnit, kFixedUnit, kCatalogueUnit, kListingUnit, kListUnit})
            lib().units.close(unit);
        lib().adm2.listing_open = 0;
    }

    const DiffOptions& opt_;
    const DiffFiles& files_;
    double search_ = 0;
    std::vector<CataloguePoint> fixed_;
    std::vector<Pair> pairs_;
    std::vector<Kept> kept_;
    std::array<Axis, 3> axes_{};
    int32_t read_ = 0;
    bool switched_on_pairs_ = false;
    bool difference_open_ = false;
    bool told_no_fixed_ = false;
};

} // namespace

// Prepares the shared state and then runs one comparison. The listing unit and the page and line
// counters are set before the first line is written, and the listing counts as closed until the
// run has opened it.
void compare_catalogues(const DiffOptions& options, CText folder, const DiffFiles& files) {
    LibState& s = lib();
    conv::begin_export("Differenser", folder);
    s.adm2.listing_open = 0;
    s.res2.listing_unit = kListingUnit;
    s.res2.page_number = 0;
    s.res2.line_number = 1;
    conv::filter_without_criteria();
    Comparison(options, files).run();
}

} // namespace kvp::help
