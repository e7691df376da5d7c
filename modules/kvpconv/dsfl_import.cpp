/*
 * Reads a DSFL map file and writes its points, lines, areas and texts into a point catalogue. The
 * entry function opens the units, prepares the database link and the code translation, and runs a
 * Reader that takes one code word at a time and dispatches on its first letter. Most words only
 * change state, such as coordinate order, offsets, current text, rotation or code, which shapes
 * the coordinates that follow, so the order of words in the file matters. Values are read through
 * a shared position in the current line, and a list of coordinates may run over many lines until
 * something that is not a number turns up.
 */
#include "modules/kvpconv/dsfl_import.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "modules/kvpconv/dsfl_codes.h"
#include "modules/kvpconv/dsfl_database.h"
#include "modules/kvpconv/dsfl_format.h"
#include "modules/kvpconv/frame.h"
#include "modules/lib/codes.h"

namespace kvp::conv::dsfl {

using namespace kvp::modlib;

namespace {

constexpr int32_t kDsflUnit = 13;
constexpr int32_t kCodeUnit = 15;
constexpr int32_t kResultUnit = 16;
constexpr int32_t kCatalogueUnit = 17;
constexpr double kMissing = -999.999;

struct Vertex {
    double y = kMissing, x = kMissing, h = kMissing;
};

// The reading of one DSFL file; everything it keeps is set afresh for each call.
class Reader {
  public:
    // Options, codes and link are kept by reference and must outlive the reader; the entry
    // function holds them all until it returns.
    Reader(const ImportOptions& o, CodeTranslation& codes, DatabaseLink& link, std::string prefix)
        : o_(o), codes_(codes), link_(link), prefix_(std::move(prefix)) {}

    void run();
    int32_t points() const { return point_count_; }
    int32_t texts() const { return text_count_; }

  private:
    bool next_line(bool blank_quotes);
    void header(const std::string& word);
    void read_points();
    void read_object(const std::string& word, bool area);
    void text(const std::string& word);
    void field(const std::string& word, char letter);
    void data_field(const std::string& word);
    void rotation();

    // Reads the numbers of one point (across lines). nullopt at the end of the object.
    std::optional<Vertex> read_vertex();
    void skip_values();
    bool have_order();
    std::string point_number(int32_t n) const;
    std::string code_with(int32_t digit);
    void write_point(const std::string& number, const std::string& code, const Vertex& v);
    void write_vertex(const Vertex& v, int32_t digit, bool new_number = true);
    void arc_middle(const Vertex& a, const Vertex& b, double r);

    const ImportOptions& o_;
    CodeTranslation& codes_;
    DatabaseLink& link_;
    std::string prefix_;

    std::string raw_; // the line as read
    std::string line_ = dsfl_line("");
    // Column where scanning goes on in line_; negative means the line is used up and a new one
    // must be read.
    int pos_ = -1;
    bool end_ = false;
    int order_[3] = {-1, -1, -1}; // coordinate (0 Y, 1 X, 2 height) of each number of a point
    int dimension_ = 0;           // 0 until a %H3
    // Offsets and markers are indexed by the position of the number in the file, not by
    // coordinate; order_ connects the two.
    double offset_[3] = {0, 0, 0};
    double marker_[3] = {kMissing, kMissing, kMissing};
    bool order_missing_reported_ = false;
    // The text of the last %D. It stays after a %T, so several %T words can place the same text.
    std::string text_ = "";
    std::string d_name_;
    int32_t justification_ = 0;
    bool rotation_set_ = false;
    // The same angle twice: radians for the direction points, and the gon value as read for the
    // texts.
    double rotation_ = 0.0, rotation_gon_ = 0.0;
    int32_t text_height_ = 0;
    // The digit of the next inner vertex and that of the last vertex written. An 8 or 9 in the
    // latter means that no object is open, which is also how the file starts.
    int32_t segment_digit_ = 9, last_digit_ = 9;
    StyleTwoCodes style2_; // the codes of code style 2
    int32_t point_count_ = 0, text_count_ = 0;
    // The last height that was not missing; texts carry none, so the database link gets this one.
    double last_height_ = kMissing;
    std::string last_number_, last_code_;
};

// Both the end of the file and a read error set end_, and later calls then answer false at once.
// Quotes are blanked on lines fetched in the middle of coordinates, where a quote would otherwise
// count as a foreign token and end the list.
bool Reader::next_line(bool blank_quotes) {
    if (end_) return false;
    const ReadStatus st = lib().units.read_line(kDsflUnit, raw_);
    if (st != ReadStatus::Ok) {
        if (st == ReadStatus::Error) wrerr_("Fejl i DSFL-fil", 1);
        end_ = true;
        return false;
    }
    // In place, as dsfl_line makes it: no allocation per line.
    line_.assign(raw_, 0, std::min<std::size_t>(raw_.size(), kLineWidth));
    line_.resize(kLineWidth, ' ');
    if (blank_quotes)
        for (char& c : line_)
            if (c == '"') c = ' ';
    pos_ = 0;
    return true;
}

void Reader::run() {
    while (!end_) {
        // With no percent sign left, next_code_word sets the position to -1 and the loop comes
        // back here for the next line.
        if (pos_ < 0 && !next_line(false)) break;
        std::string word;
        if (!next_code_word(line_, pos_, word)) continue;
        if (word.empty()) continue;
        const char letter = word[0];
        if (!codes_.handled(letter)) continue;
        codes_.before_word(letter);
        switch (letter) {
        case 'H': header(word); break;
        case 'K': codes_.on_k(word); break;
        case 'U': codes_.on_u(word); break;
        case 'B': codes_.on_b(field_text(line_, pos_)); break;
        case 'D': data_field(word); break;
        case 'T': text(word); break;
        case 'P': read_points(); break;
        case 'L': read_object(word, false); break;
        case 'F': read_object(word, true); break;
        case 'V': rotation(); break;
        case 'N':
        case 'R': field(word, letter); break;
        // Anything after %S is left unread.
        case 'S': end_ = true; break;
        default: break; // a control code the format does not have is passed over
        }
    }
}

void Reader::header(const std::string& word) {
    const std::string what = word.substr(1);
    if (what == "3") {
        const std::string letters = take_word(line_, pos_);
        int y = 0, x = 0, h = 0;
        // Each letter's 1-based place is noted, then turned round into order_. ENH gives x = 1, y
        // = 2, h = 3 and so order_ = {1, 0, 2}: the first number of a point is X, the second Y.
        for (int k = 0; k < 3 && k < static_cast<int>(letters.size()); ++k) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(letters[static_cast<std::size_t>(k)])));
            if (c == 'Y' || c == 'N') y = k + 1;
            if (c == 'X' || c == 'E') x = k + 1;
            if (c == 'Z' || c == 'H') h = k + 1;
        }
        order_[0] = order_[1] = order_[2] = -1;
        if (y) order_[y - 1] = 0;
        if (x) order_[x - 1] = 1;
        if (h) order_[h - 1] = 2;
        dimension_ = h ? 3 : 2;
        if (y == x || x == h || y == h || y == 0 || x == 0) wrerr_("Fejl i %H3 - koordinatr\xe6kkef\xf8lgen", 1);
    } else if (what == "6") {
        // The number of offsets read depends on the dimension, so %H3 must come before %H6 for a
        // height offset to be taken. Reading stops at the first value that is not a number,
        // leaving the later offsets as they were.
        for (int k = 0; k < (dimension_ == 3 ? 3 : 2); ++k) {
            const Token t = peek_token(line_, pos_);
            if (t != Token::Number) break;
            take_number(line_, pos_, t, offset_[k]);
        }
    } else if (what == "7" || what == "8" || what == "9") {
        const Token t = peek_token(line_, pos_);
        // The digit picks the position: %H7 sets the marker of the first number, %H8 of the
        // second, %H9 of the third.
        if (t == Token::Number) take_number(line_, pos_, t, marker_[what[0] - '7']);
    }
}

// The missing order is reported once per file, though the coordinates of every object before %H3
// are skipped.
bool Reader::have_order() {
    if (dimension_ != 0) return true;
    if (!order_missing_reported_)
        wrerr_("Koordinater f\xf8r %H3 - koordinatr\xe6kkef\xf8lgen mangler; de er sprunget over", 1);
    order_missing_reported_ = true;
    return false;
}

// Eats numbers and dashes across lines up to the first other token and leaves the position there,
// so run() goes on at the next code word instead of inside the numbers.
void Reader::skip_values() {
    for (;;) {
        const Token t = peek_token(line_, pos_);
        if (t == Token::UsedUp) {
            if (!next_line(true)) return;
            continue;
        }
        if (t == Token::Other) return;
        double v = 0;
        take_number(line_, pos_, t, v);
    }
}

std::optional<Vertex> Reader::read_vertex() {
    double c[3] = {kMissing, kMissing, kMissing};
    for (int k = 0; k < dimension_; ++k) {
        Token t = peek_token(line_, pos_);
        while (t == Token::UsedUp) {
            // A file that ends, or a foreign token that turns up, in the middle of a point drops
            // the numbers already read for it.
            if (!next_line(true)) return std::nullopt;
            t = peek_token(line_, pos_);
        }
        if (t == Token::Other) return std::nullopt;
        double v = 0;
        take_number(line_, pos_, t, v);
        // A missing value must not get the offset, or it would no longer be known as missing. The
        // tolerance covers rounding in the file: -1000.00 is within 0.01 of the marker -999.999.
        if (t == Token::Dash || std::fabs(v - marker_[k]) <= 0.01 || miss_real_(v))
            v = kMissing;
        else
            v += offset_[k];
        if (order_[k] >= 0) c[order_[k]] = v;
    }
    return Vertex{c[0], c[1], c[2]};
}

// The running count is added to the start value: prefix "A", start value 100 and count 1 give
// "A101". The result is cut to the 12 characters of the number field.
std::string Reader::point_number(int32_t n) const {
    std::string s = prefix_ + std::to_string(static_cast<int64_t>(n) + o_.start_value);
    return s.substr(0, std::min<std::size_t>(s.size(), 12));
}

// The digit tells the role of the point: 0 for a single point, 1 to 3 for an inner vertex, 7 for a
// direction point, 8 and 9 for the last vertex of an area or a line. Code style 2 builds its codes
// through style2_ instead of form_code.
std::string Reader::code_with(int32_t digit) {
    const std::string& base = codes_.base_code();
    if (lib().res6.code_system_type.view() == "2") return style2_.code(base, digit);
    char code[10];
    std::fill(code, code + 10, ' ');
    form_code(Text(code), CText(padded(base, 10)), digit);
    return std::string(trim_right(std::string_view(code, 10)));
}

void Reader::write_point(const std::string& number, const std::string& code, const Vertex& v) {
    std::string n = padded(number, 12), c = padded(code, 10);
    // The axes are swapped in local copies, so the caller's vertex keeps its order for arc and
    // direction calculations.
    double first = v.y, second = v.x;
    if (lib().kvc10.swap_axes == 1) ombytr_(first, second);
    wpkt_(kCatalogueUnit, Text(n), Text(c), first, second, v.h, lib().adm3.job_origin);
    if (v.h != kMissing) last_height_ = v.h;
}

void Reader::read_points() {
    if (!have_order()) return skip_values();
    while (auto v = read_vertex()) {
        ++point_count_;
        write_point(point_number(point_count_), code_with(0), *v);
        const auto style = lib().res6.code_system_type.view();
        // The rotation is kept as a second point one unit away, with its own number and digit 7.
        // At 100 gon the sine is 1 and the cosine 0, so it lies at y + 1 with x unchanged.
        if (o_.directions && rotation_set_ && (style == "1" || style == "3")) {
            ++point_count_;
            const Vertex d{v->y + std::sin(rotation_), v->x + std::cos(rotation_), v->h};
            write_point(point_number(point_count_), code_with(7), d);
        }
    }
}

// Keeps the number and code it wrote, because an arc's middle point is written with those of its
// start vertex.
void Reader::write_vertex(const Vertex& v, int32_t digit, bool new_number) {
    if (new_number) ++point_count_;
    last_number_ = point_number(point_count_);
    last_code_ = code_with(digit);
    write_point(last_number_, last_code_, v);
    last_digit_ = digit;
}

// Finds the arc's centre from its two ends and the signed radius, then the point halfway along the
// shorter arc. With ends 8 apart and radius 5, the cosine is 4/5, the centre lies 3 from the
// chord, and the middle point 2 from it on the other side.
void Reader::arc_middle(const Vertex& a, const Vertex& b, double r) {
    const double s = afstan_(a.x, a.y, b.x, b.y);
    // Ends further apart than the diameter have no circle of this radius, and coinciding ends give
    // the chord no direction. The arc is then reported and the object goes on as a straight
    // segment.
    if (r == 0.0 || s > 2.0 * std::fabs(r) + 1e-9 || s < 1e-9) {
        wrerr_("Bue med radius " + format_real(r, 10, 3) + " passer ikke til sine endepunkter", 1);
        return;
    }
    int32_t st = 0;
    // The check above allows s to exceed the diameter by a hair, so the ratio is held at 1, since
    // acos of more is not a number. The sign of the radius chooses the side of the centre.
    double theta = std::acos(std::min(1.0, s / (2.0 * std::fabs(r))));
    if (r < 0) theta = -theta;
    const double chord = alfa_(a.x, a.y, b.x, b.y, st);
    const double cx = a.x + std::fabs(r) * std::cos(chord + theta);
    const double cy = a.y + std::fabs(r) * std::sin(chord + theta);
    const double ba = alfa_(cx, cy, a.x, a.y, st), bb = alfa_(cx, cy, b.x, b.y, st);
    double d = bb - ba;
    const double pi = lib().siv1.pi;
    // Brings the turn into -pi to pi, so that half of it follows the shorter arc even when the two
    // bearings lie on either side of zero.
    while (d > pi)
        d -= 2 * pi;
    while (d < -pi)
        d += 2 * pi;
    const double m = ba + d / 2.0;
    write_point(last_number_, last_code_, Vertex{cy + std::fabs(r) * std::sin(m), cx + std::fabs(r) * std::cos(m), a.h});
}

// Writes each vertex one step late, because its digit depends on what follows: an inner vertex
// gets the segment digit, the last one 9 for a line or 8 for an area. Three vertices of a plain
// line get 1, 1 and 9. The loop ends at the first token that is not a number, an accepted keyword
// or a continuation of the same object.
void Reader::read_object(const std::string& word, bool area) {
    if (!have_order()) return skip_values();
    const auto kind_digit = [](const std::string& w) {
        // The fourth character of the code word gives the segment kind; a shorter word counts as
        // the ordinary kind, digit 1.
        const char k = w.size() > 3 ? w[3] : 'R';
        return k == 'S' ? 2 : k == 'C' ? 3 : 1;
    };
    segment_digit_ = kind_digit(word);
    const int32_t end_digit = area ? 8 : 9;
    if (!style2_.in_curve() && (last_digit_ == 9 || last_digit_ == 8)) style2_.next_line();
    // held is the vertex still to be written; previous keeps its place after a continuation has
    // written and cleared held, so an arc can still start from it.
    std::optional<Vertex> held, previous;
    double radius = 0.0;
    bool arc_pending = false;
    for (;;) {
        if (auto v = read_vertex()) {
            // The start vertex must be written before the arc's middle point, which reuses the
            // number and code stored by that call.
            if (held) write_vertex(*held, segment_digit_);
            // The arc's middle point follows its start vertex, with its number and code.
            if (arc_pending && previous) arc_middle(*previous, *v, radius);
            arc_pending = false;
            held = previous = v;
            continue;
        }
        if (end_) break;
        // Not a number: a keyword between vertices, a continuation code word, or the end.
        int p = pos_;
        const Token t = peek_token(line_, p);
        if (t == Token::UsedUp) break;
        const char c = line_[static_cast<std::size_t>(p)];
        if (c == 'R' || c == 'H') {
            int q = p;
            const std::string kw = take_word(line_, q);
            if (kw == "R" || kw == "H1" || kw == "H2") {
                pos_ = q;
                double v = 0;
                const Token n = peek_token(line_, pos_);
                // The value after H1 or H2 is taken so that it is not read as a coordinate, and
                // then dropped. A radius waits until the next vertex has been read, since the arc
                // needs both ends.
                if (n == Token::Number || n == Token::Dash) take_number(line_, pos_, n, v);
                if (kw == "R" && n == Token::Number) {
                    radius = v;
                    arc_pending = true;
                }
                continue;
            }
        }
        if (c == '%') {
            int q = p;
            std::string next;
            next_code_word(line_, q, next);
            // The same letter again continues the object, unless the next character is 1, 2 or 4.
            // The waiting vertex is then written with the new segment's digit, as the new segment
            // starts there.
            if (next.size() > 1 && next[0] == word[0] && next[1] != '1' && next[1] != '2' && next[1] != '4') {
                segment_digit_ = kind_digit(next);
                if (held) write_vertex(*held, segment_digit_);
                held.reset();
                pos_ = q;
                continue;
            }
        }
        // Leaves the position on the foreign token, so that run() handles a code word standing
        // there.
        pos_ = p;
        break;
    }
    if (held) write_vertex(*held, end_digit);
    else if (last_digit_ != 9 && last_digit_ != 8) last_digit_ = end_digit;
}

void Reader::data_field(const std::string& word) {
    d_name_ = word.substr(1, std::min<std::size_t>(word.size() - 1, 10));
    codes_.on_d(d_name_);
    if (codes_.has_text_height()) text_height_ = codes_.text_height();
    std::string t = field_text(line_, pos_);
    // The copied field is at most 80 columns: 2 for %D, 10 for the name, 1 blank and 67 of text.
    // It is written before the quotes are taken off.
    if (o_.field_copy) wdfelt_(kCatalogueUnit, CText("%D" + padded(d_name_, 10) + " " + t.substr(0, std::min<std::size_t>(t.size(), 67))));
    if (!t.empty() && t[0] == '"') t.erase(0, 1);
    // The opening quote is removed and the next one blanked, so "Skel 12" in quotes becomes Skel
    // 12 once trimmed.
    if (const std::size_t q = t.find('"'); q != std::string::npos) t[q] = ' ';
    text_ = std::string(trim_right(t));
    link_.capture(d_name_, text_);
    // The text ends at the next "%" of the line, where scanning goes on.
}

void Reader::text(const std::string& word) {
    if (text_.empty()) {
        // With no text to place, the link is still told of the %D name, with missing coordinates.
        link_.link(d_name_, kMissing, kMissing, last_height_);
        return;
    }
    if (word.rfind("TT5", 1) == 1 || word.rfind("TT", 1) == 1) {
        if (word.substr(1) == "TT5") {
            const Token t = peek_token(line_, pos_);
            if (t == Token::Number) {
                double s = 0;
                take_number(line_, pos_, t, s);
                // Size 2.0 at scale 1000 gives 200, the reverse of what the export writes. A scale
                // of 0 is kept out because it is the divisor.
                if (o_.text_sizes && o_.text_scale != 0) text_height_ = static_cast<int32_t>(std::lround(s * 100000.0 / o_.text_scale));
            }
        }
        pos_ = -1;
        return;
    }
    if (word.size() < 2 || !std::isdigit(static_cast<unsigned char>(word[1]))) {
        pos_ = -1;
        return;
    }
    justification_ = justification_from_dsfl(word[1] - '0');
    double v[2];
    for (double& value : v) {
        // Both numbers must stand on this line; unlike coordinates of points, no further line is
        // fetched, and a text without both is not written.
        const Token t = peek_token(line_, pos_);
        if (t != Token::Number) return;
        take_number(line_, pos_, t, value);
    }
    // The numbers of a %T come as Y and then X whatever %H3 says, while offsets are stored by
    // position. With order ENH, the Y offset is therefore found in offset_[1].
    const auto offset_of = [&](int coordinate) {
        for (int k = 0; k < 3; ++k)
            if (order_[k] == coordinate) return offset_[k];
        return 0.0;
    };
    double y = v[0] + offset_of(0), x = v[1] + offset_of(1);
    // Without a rotation the text gets 180 degrees, the same as a %V of 200 gon would give.
    const double deg = rotation_set_ ? rotation_from_gon(rotation_gon_) : 180.0;
    ++text_count_;
    if (lib().kvc10.swap_axes == 1) ombytr_(y, x);
    std::string code = padded(codes_.text_code(), 10);
    wtext_(kCatalogueUnit, Text(code), y, x, deg, text_height_, justification_, CText(padded(text_, 80)));
    // Swapped back so that the link gets the coordinates in the reader's own order.
    if (lib().kvc10.swap_axes == 1) ombytr_(y, x);
    link_.link(d_name_, y, x, last_height_);
}

void Reader::rotation() {
    const Token t = peek_token(line_, pos_);
    // A %V without a number switches the rotation off; otherwise it holds for all later points and
    // texts until the next %V.
    if (t != Token::Number) {
        rotation_set_ = false;
        return;
    }
    double vv = 0;
    take_number(line_, pos_, t, vv);
    rotation_gon_ = vv;
    rotation_ = vv * lib().siv1.pi / 200.0;
    if (rotation_ < -0.0001) rotation_ += lib().siv1.two_pi;
    rotation_set_ = true;
}

void Reader::field(const std::string& word, char letter) {
    const std::string name = word.substr(1, std::min<std::size_t>(word.size() - 1, 10));
    const std::string t = field_text(line_, pos_);
    if (o_.field_copy) {
        wnfelt_(kCatalogueUnit, CText(std::string(1, '%') + letter + padded(name, 10) + " " + t.substr(0, std::min<std::size_t>(t.size(), 67))));
        // A %N without a name whose text starts with a number sets the level of the code
        // translation, cut to a whole number. This happens only while fields are being copied.
        if (letter == 'N' && name.empty()) {
            // The token readers look at a whole 80-column line.
            const std::string level = dsfl_line(t);
            int p = 0;
            const Token k = peek_token(level, p);
            if (k == Token::Number) {
                double v = 0;
                take_number(level, p, k, v);
                codes_.set_level(static_cast<int32_t>(v));
            }
        }
    }
}

} // namespace

// Answers the number of database links made, or 0 when the DSFL file, the catalogue or the code
// table does not open. The result file is optional.
int32_t dsfl2kvp(const ImportOptions& o, CText folder, CText dsfl_file, CText code_table, CText catalogue,
                 CText result_file, CText database_name, CText prefix_in) {
    begin_export("DSFL --> KVP", folder);
    LibState& s = lib();
    const std::string dsfl(dsfl_file.view()), table(code_table.view()), cat(catalogue.view()),
        result(result_file.view());
    const bool listing = open_or_report(kResultUnit, result, o.result_mode, 4);
    if (listing) {
        s.res2.listing_unit = kResultUnit;
        s.adm2.listing_open = 1;
        listing_line(CText(" DSFL Fil     : " + dsfl));
        listing_line(CText(" Punktkatalog : " + cat));
        listing_line(CText(" Kode-tabel   : " + table));
        listing_line(CText(" Resultatfil  : " + result.substr(0, std::min<std::size_t>(result.size(), 60))));
        listing_line("");
    }
    const bool input = open_or_report(kDsflUnit, dsfl, 1, 13);
    // The catalogue is opened only once the DSFL file has been, so a wrong input name leaves an
    // existing catalogue alone.
    const bool output = input && open_or_report(kCatalogueUnit, cat, -1, 8);
    // A code table that exists is read, never written anew, whatever the caller says.
    bool creating = o.new_code_table;
    bool table_open = false;
    if (output) {
        table_open = open_or_report(kCodeUnit, table, -1, 2);
        if (table_open && creating) {
            std::string probe;
            // Only an empty table counts as new. The probe has used up the first line, so the unit
            // is rewound before the table is read.
            if (s.units.read_line(kCodeUnit, probe) != ReadStatus::End) creating = false;
            s.units.rewind(kCodeUnit);
        }
    }
    if (!input || !output || !table_open) {
        s.units.close_all();
        s.adm2.listing_open = 0;
        return 0;
    }
    std::string prefix(trim_right(prefix_in.view()));
    if (const auto f = prefix.find_first_not_of(' '); f != std::string::npos) prefix.erase(0, f);
    // A prefix that starts with a dash means no prefix.
    if (prefix == "-" || prefix.empty() || prefix[0] == '-') prefix.clear();

    DatabaseLink link(kCatalogueUnit);
    if (o.control_database) link.prepare(database_name, folder);
    wfilhead_(kCatalogueUnit);
    CodeTranslation codes(kCodeUnit, creating);
    Reader reader(o, codes, link, prefix);
    // If the code translation cannot start, no line is read, but the closing and the report below
    // still run with counts of 0.
    if (codes.start()) reader.run();

    // The catalogue is closed first, so that a write failing only as it is closed is told too.
    s.units.close(kDsflUnit);
    // The link was given the catalogue unit, so it is closed while that unit is still open.
    link.close();
    s.units.close(kCatalogueUnit);
    count_message_out(reader.points(), " punkter konverteret");
    listing_line("");
    listing_line(CText(" " + std::to_string(reader.points()) + " punkter konverteret"));
    listing_line(CText(" " + std::to_string(reader.texts()) + " tekster konverteret"));
    // The report comes before the result file and the code table are closed, because the
    // translation was built on the code table's unit.
    codes.report();
    s.units.close(kResultUnit);
    s.adm2.listing_open = 0;
    s.units.close(kCodeUnit);
    return link.links();
}

} // namespace kvp::conv::dsfl
