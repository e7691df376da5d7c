/*
 * Joins points that carry the same number, within one catalogue or across two, into one point of a
 * new catalogue, and lists how each joined point came about. merge_catalogues reads both inputs
 * completely, sorts them and walks them in step, handing groups of Member to a Combiner that
 * writes the result. Members point into the two vectors, so these must not be sorted or resized
 * once grouping has begun. The listing unit, its open flag and the page counters sit in the shared
 * lib() state and have to be set before the first listing line.
 */
#include "modules/kvphelp/merge.h"

#include <array>
#include <vector>

#include "modules/kvpconv/frame.h"
#include "modules/kvpconv/libcalls.h"
#include "modules/kvphelp/helpcommon.h"

namespace kvp::help {

using namespace kvp::modlib;

namespace {

constexpr int32_t kMergedUnit = 12;
constexpr int32_t kUnitA = 13;
constexpr int32_t kUnitB = 14;
constexpr int32_t kListingUnit = 15;
constexpr std::size_t kMaxPoints = 5000;
constexpr int32_t kKeep = 5;

struct Member {
    const CataloguePoint* point;
    std::string label; // " A    " or " B    " and the position in its sorted catalogue
};

// Works on a copy because hjuster_ changes its argument. Right-justified, 9 sorts before 10;
// left-justified text would put 10 first.
Fixed<12> right_justified(const Fixed<12>& number) {
    Fixed<12> r = number;
    hjuster_(r);
    return r;
}

// Compares the fields as stored, blanks included, so a number with a leading blank differs from
// the same digits without one, although rj_compare finds the two equal.
bool same_number(const CataloguePoint& a, const CataloguePoint& b) {
    return a.number.view() == b.number.view();
}

int rj_compare(const CataloguePoint& a, const CataloguePoint& b) {
    return compare_text(right_justified(a.number).view(), right_justified(b.number).view());
}

// Reads the point records of a catalogue; false after a format error (reported).
bool read_points(int32_t unit, std::vector<CataloguePoint>& points, const std::string& format_error,
                 const char* which) {
    char record[80];
    for (;;) {
        int32_t type = 0, status = 0;
        rdrec_(unit, record, type, status);
        if (status == 1) {
            wrerr_(format_error, 1);
            return false;
        }
        if (status != 0) return true;
        if (type != 6) continue;
        // Points dropped by the filter do not count. A further point record met when 5000 are held
        // is reported, and the merge goes on with those 5000 because the result is still true.
        if (points.size() >= kMaxPoints) {
            wrerr_("For mange punkter i katalog, max.: " + format_int(kMaxPoints, 4) + " punkter i (" + which + ")", 1);
            return true;
        }
        CataloguePoint p = split_point(record);
        if (conv::filtered_out(p.number, p.code)) continue;
        points.push_back(p);
    }
}

// Exchange sort, up to 12,497,500 comparisons for 5000 points. Equal numbers may change places, 2a
// 2b 1 becoming 1 2b 2a, and the final order decides the listed positions and which value mode 3
// meets first.
void sort_by_number(std::vector<CataloguePoint>& p) {
    for (std::size_t j = 0; j + 1 < p.size(); ++j)
        for (std::size_t k = j + 1; k < p.size(); ++k)
            if (rj_compare(p[j], p[k]) > 0) std::swap(p[j], p[k]);
}

// Always three characters, since the difference table has only columns 2 to 4 before the value at
// column 5; slot 10 and above show as (*).
std::string slot_text(std::size_t slot) {
    return slot < 10 ? "(" + std::to_string(slot) + ")" : "(*)";
}

// The plane coordinates in the order of the point record.
std::array<double, 3> record_order(double first, double second, double height) {
    // Used for listing only: the means and the written point keep the reader's order, so this swap
    // never reaches the merged catalogue.
    if (lib().kvc10.swap_axes == 1) return {second, first, height};
    return {first, second, height};
}

class Combiner {
  public:
    explicit Combiner(int32_t mode) : mode_(mode) {}

    // Needs at least one member. A lone point is written without averaging and without a listing
    // entry, so the listing details joined points only.
    void handle(const std::vector<Member>& group) {
        if (group.size() == 1) return write_point(kMergedUnit, *group[0].point);
        combine(group);
    }

  private:
    void combine(const std::vector<Member>& g) {
        LibState& s = lib();
        const int d = listing_decimals(4), h = listing_decimals(5);
        auto& labels = s.kvc3.point_column_labels;
        const CataloguePoint& lead = *g[0].point;

        ColumnLine title;
        title.put(1, " Punktnummer: ");
        title.put(15, lead.number.view());
        title.put(27, " Punktkode: ");
        title.put(39, lead.code.view());
        // Holding back kKeep lines makes the page change come earlier, so a title is not left
        // alone at the foot of a page.
        list_line(title, kKeep);
        list_blank();

        ColumnLine heading;
        heading.put(1, " Nr    Fil    rec ");
        heading.put(19, labels.e1.view());
        heading.put(31, labels.e2.view());
        heading.put(42, labels.e3.view());
        heading.put(56, labels.e4.view());
        heading.put(69, labels.e5.view());
        list_line(heading);
        list_blank();

        for (std::size_t i = 0; i < g.size(); ++i) {
            const CataloguePoint& p = *g[i].point;
            const auto v = record_order(p.first, p.second, p.height);
            ColumnLine line;
            line.put(2, slot_text(i + 1));
            line.put(8, g[i].label);
            line.put(19, p.number.view());
            line.put(31, p.code.view());
            line.real(42, 12, v[0], d);
            line.real(56, 12, v[1], d);
            line.real(69, 10, v[2], h);
            list_line(line);
        }

        // Every member is selected: the members are not chosen one by one here.
        std::array<double, 3> mean{}, result{};
        // Each axis is averaged over the members that have a value for it. Heights 10, missing and
        // 12 give sum 22, n 2 and mean 11; mode 3 takes 10 instead. With no value at all the
        // result is the missing value, which also avoids dividing by zero.
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            int n = 0;
            for (const Member& m : g) {
                const double v = component(*m.point, c);
                if (!miss_real_(v)) sum += v, ++n;
            }
            mean[c] = n ? sum / n : s.siv1.missing_value;
            result[c] = mean[c];
            if (mode_ == 3) {
                result[c] = s.siv1.missing_value;
                for (const Member& m : g)
                    if (!miss_real_(component(*m.point, c))) {
                        result[c] = component(*m.point, c);
                        break;
                    }
            }
        }

        list_blank(kKeep);
        ColumnLine selected;
        std::string chosen = " Udvalgte punkter:";
        for (std::size_t i = 0; i < g.size(); ++i)
            chosen += " " + slot_text(i + 1);
        selected.put(1, chosen);
        list_line(selected, kKeep);
        list_blank();

        ColumnLine diff_heading;
        diff_heading.put(2, "Nr");
        diff_heading.put(5, labels.e3.view());
        diff_heading.put(18, "   Diff.");
        diff_heading.put(27, labels.e4.view());
        diff_heading.put(40, "   Diff.");
        diff_heading.put(49, padded(labels.e5.view(), 12));
        diff_heading.put(62, "   Diff.");
        list_line(diff_heading);
        list_blank();

        // Values and mean both pass through record_order, so swapped axes stay paired. The
        // reference is the mean in mode 3 too: 100.0 and 100.4 list -0.2 and 0.2 although 100.0 is
        // written.
        const auto mean_listed = record_order(mean[0], mean[1], mean[2]);
        for (std::size_t i = 0; i < g.size(); ++i) {
            const CataloguePoint& p = *g[i].point;
            const auto v = record_order(p.first, p.second, p.height);
            ColumnLine line;
            line.put(2, slot_text(i + 1));
            const int value_at[3] = {5, 27, 49}, value_width[3] = {12, 12, 10}, diff_at[3] = {18, 40, 62};
            for (int c = 0; c < 3; ++c) {
                if (miss_real_(v[c]) || miss_real_(mean_listed[c])) continue;
                const int dec = c == 2 ? h : d;
                line.real(value_at[c], value_width[c], v[c], dec);
                line.put(diff_at[c], format_real(v[c] - mean_listed[c], 8, dec));
            }
            list_line(line);
        }

        // Number, origin and the further reals and integers come from the first member and are not
        // averaged.
        CataloguePoint out = lead;
        const char missing_mark = s.adm3.missing_text.c[0];
        // A code beginning with the missing mark gives way to the second member's code, whatever
        // that holds; later members are not consulted.
        if (out.code.c[0] == missing_mark && g.size() > 1) out.code = g[1].point->code;
        out.first = result[0];
        out.second = result[1];
        out.height = result[2];

        list_blank();
        const auto listed = record_order(out.first, out.second, out.height);
        ColumnLine fresh;
        fresh.put(1, " Nye koordinater:");
        fresh.put(19, out.number.view());
        fresh.put(31, out.code.view());
        fresh.real(42, 12, listed[0], d);
        fresh.real(56, 12, listed[1], d);
        fresh.real(70, 10, listed[2], h);
        list_line(fresh);
        list_blank();
        list_blank();

        write_point(kMergedUnit, out);
    }

    static double component(const CataloguePoint& p, int c) {
        return c == 0 ? p.first : c == 1 ? p.second : p.height;
    }

    int32_t mode_;
};

std::string position_label(const char* which, std::size_t index) {
    return std::string(" ") + which + "    " + format_int(static_cast<int64_t>(index + 1), 4);
}

// Every way out of merge_catalogues passes through here, so the flag does not go on claiming an
// open listing after its unit is closed.
void close_all_units() {
    for (int32_t unit : {kUnitA, kUnitB, kMergedUnit, kListingUnit})
        lib().units.close(unit);
    lib().adm2.listing_open = 0;
}

} // namespace

void merge_catalogues(int32_t listing_mode, int32_t merge_mode, CText folder, const MergeFiles& files) {
    LibState& s = lib();
    conv::begin_export("Sammenl\xe6g punktkataloger", folder);
    s.adm2.listing_open = 0;
    s.res2.listing_unit = kListingUnit;
    s.res2.page_number = 0;
    s.res2.line_number = 2;
    conv::filter_without_criteria();
    inikat_();

    std::vector<CataloguePoint> a, b;
    if (!conv::open_or_report(kUnitA, files.a, 1, 8)) return close_all_units();
    const bool a_read = read_points(kUnitA, a, "Fejl i format af punktkatalog ", "A");
    s.units.close(kUnitA);
    if (!a_read) return close_all_units();

    conv::filter_without_criteria();
    // B is optional: with an empty name, one starting with "-" or a file that cannot be opened, b
    // stays empty and A is merged alone. A format error in B still ends the call before any output
    // is opened.
    if (!files.b.empty() && files.b[0] != '-' && conv::open_or_report(kUnitB, files.b, 1, 8)) {
        const bool b_read = read_points(kUnitB, b, "Fejl i format af punktkatalog " + files.b, "B");
        s.units.close(kUnitB);
        if (!b_read) return close_all_units();
    }

    if (!conv::open_or_report(kMergedUnit, files.merged, -1, 8)) return close_all_units();
    // Unlike the merged catalogue, a listing that fails to open does not stop the merge; the flag
    // is then 0 and the points are still written.
    const int32_t status = conv::open_file(kListingUnit, CText(files.listing), listing_mode, 4);
    s.adm2.listing_open = status == 0 && s.units.is_open(kListingUnit) ? 1 : 0;
    wfilhead_(kMergedUnit);

    ColumnLine first_page(1); // a page length of 1 starts the first page and its head
    wrres_(Text(first_page.str()), 0, 1);
    wrkata_();
    list_blank();
    // Only 3 changes the calculation. Combiner averages for any other value, and an unknown mode
    // merely leaves out this line.
    const char* mode_line = merge_mode == 1   ? " Koordinater midles individuelt"
                            : merge_mode == 2 ? " Koordinater midles automatisk"
                            : merge_mode == 3 ? " Ved sammenfald v\xe6lges 1. koordinat fra 1. katalog"
                                              : nullptr;
    if (mode_line) {
        ColumnLine line;
        line.put(1, mode_line);
        list_line(line);
    }
    list_blank();

    sort_by_number(a);
    sort_by_number(b);

    Combiner combiner(merge_mode);
    std::vector<bool> not_in_a(b.size(), false), used(b.size(), false);
    std::size_t ib = 0;
    for (std::size_t ia = 0; ia < a.size();) {
        std::vector<Member> group;
        const std::size_t start = ia;
        for (; ia < a.size() && same_number(a[ia], a[start]); ++ia)
            group.push_back({&a[ia], position_label("A", ia)});
        // ib never moves back, as both lists are sorted. With A holding 1, 3 and B holding 2, 3,
        // 4, the walk stops at 2 for point 1; for point 3 it passes 2, takes 3 and stops at 4.
        for (; ib < b.size(); ++ib) {
            if (same_number(b[ib], a[start])) {
                group.push_back({&b[ib], position_label("B", ib)});
                used[ib] = true;
            } else if (rj_compare(b[ib], a[start]) <= 0) {
                not_in_a[ib] = true;
            } else {
                break;
            }
        }
        combiner.handle(group);
    }
    // Points found in B alone follow after all of A, so the merged file need not be in number
    // order: the same example is written as 1, 3, 2, 4.
    for (std::size_t k = 0; k < b.size();) {
        // Point 2 gets through by its not_in_a flag, point 4 because it lies after A's last
        // number. The empty test must precede a.back(), which needs an element; with A empty, no B
        // point is skipped.
        if (used[k] || (!not_in_a[k] && !a.empty() && rj_compare(b[k], a.back()) <= 0)) {
            ++k;
            continue;
        }
        std::vector<Member> group;
        const std::size_t start = k;
        for (; k < b.size() && same_number(b[k], b[start]); ++k)
            group.push_back({&b[k], position_label("B", k)});
        combiner.handle(group);
    }

    // Closed first: a write that fails only as a file is closed is then told by the message.
    close_all_units();
    closing_message("Slut ...");
}

} // namespace kvp::help
