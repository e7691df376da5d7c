/*
 * Cuts GSI lines into words by fixed columns and turns those words into texts and numbers. The
 * three line readers work alike: they bring the line to full width, take the ids of its ten words
 * once, look up the slot of each wanted id and hand the line from that slot on to a word reader.
 * The caller's WordFormat is shared by all of this: its line format must be set before a line is
 * read, and its divisor carries over from word to word. The readers return 0 in every case, so a
 * bad field shows only in the value delivered.
 */
#include "modules/kvpconv/gsi_words.h"

#include <algorithm>
#include <cmath>

namespace kvp::conv::gsi {

using namespace kvp::modlib;

namespace {

// rddetw_ tests for this value with ==, so it must be stored exactly as it stands here and never
// be scaled first.
constexpr double kMissing = -999.999;
constexpr int32_t kMaxLabels = 50;
// The remark words 1 to 4.
constexpr WordId kRemarkIds[4] = {WordId("71"), WordId("72"), WordId("73"), WordId("74")};

// Columns first..last (1-based) of a word, blanks beyond the text: at most a long word's
// width, held in place so that reading a word allocates nothing.
class WordColumns {
  public:
    // The widest range asked for here is 7 to 23, sign and 16 data characters, which fits kMax; a
    // wider one would be cut. A last column before the first gives an empty field.
    WordColumns(CText word, int32_t first, int32_t last) {
        width_ = std::clamp<int32_t>(last - first + 1, 0, kMax);
        for (int32_t i = 0; i < width_; ++i) {
            const int32_t c = first + i;
            bytes_[i] = c <= word.width() ? word.col(c) : ' ';
        }
    }
    char* begin() { return bytes_; }
    char* end() { return bytes_ + width_; }
    // Points into this object, so it may be used only while the object lives; a temporary lasts
    // until the end of the full expression that reads it.
    CText text() const { return CText(bytes_, width_); }
    std::string_view view() const { return {bytes_, static_cast<std::size_t>(width_)}; }
    char& operator[](std::size_t i) { return bytes_[i]; }

  private:
    static constexpr int32_t kMax = 24;
    char bytes_[kMax];
    int32_t width_ = 0;
};

// A failed read may still return a number, so callers must look at the status before they use it.
double read_real(CText field, int32_t& status) {
    double v = 0;
    int32_t position = 1;
    rdrtas_(field, v, position, status);
    return v;
}

// Divisor of a unit digit; 0 for a character that is not a unit digit.
double unit_divisor(char digit) {
    switch (digit) {
    case '0':
    case '1':
        return 1000.0;
    case '2':
    case '3':
    case '4':
    case '8':
        return 100000.0;
    case '5':
    case '6':
    case '7':
        return 10000.0;
    default:
        return 0.0;
    }
}

void set_missing(Text t) {
    t.assign(lib().adm3.missing_text.view());
}

// The line cut or blank-padded to a raw line's width, so every word column exists: a line
// of that width or more is read in place, a shorter one is padded into `room`.
CText full_line(CText line, std::string& room) {
    // The result points into the caller's line or into room, so both must outlive it. The last
    // long word starts in column 218, well within the width.
    if (line.width() >= kLineWidth) return CText(line.data(), kLineWidth);
    room = padded(line.view(), kLineWidth);
    return CText(room);
}

} // namespace

WordFormat::WordFormat() {
    for (int32_t i = 0; i < kWords; ++i) {
        leicai.start[0][i] = 16 * i + 1;
        // The extra column skips the leading "*": slot 3 starts in column 33 of a short line and
        // in column 50 of a long one.
        leicai.start[1][i] = 24 * i + 2;
    }
}

void WordFormat::set_line_format(bool long_line) {
    // The two fields must change together: start() goes by format and data_width() by long_line,
    // so setting one alone would read words at the wrong place or width.
    leical.long_line = long_line;
    leicai.format = long_line ? 2 : 1;
}

CText word_at(const WordFormat& f, CText line, int32_t slot) {
    const int32_t start = f.start(slot);
    if (start > line.width()) return {};
    return CText(line.data() + start - 1, line.width() - start + 1);
}

WordId word_id(const WordFormat& f, CText line, int32_t slot) {
    const CText word = word_at(f, line, slot);
    const auto column = [&word](int32_t c) { return c <= word.width() ? word.col(c) : ' '; };
    // Three plain bytes, compared before they are stored.
    const char first = column(1), second = column(2);
    char third = column(3);
    if (first == '0' && second == '0' && third == ' ') return WordId();
    // Lets two-digit keys match: "21.322" gives "21 ", and a first word "110001" gives "11 ", its
    // third place being no part of the index.
    if (third == '.' || slot == 1) third = ' ';
    WordId id;
    id.c = {first, second, third};
    return id;
}

WordIds word_ids(const WordFormat& f, CText line) {
    WordIds ids;
    for (int32_t slot = 1; slot <= kWords; ++slot)
        ids[slot - 1] = word_id(f, line, slot);
    return ids;
}

int32_t find_word(const WordIds& ids, WordId key) {
    // Searching from the right makes the last of repeated words count. A blank key would find the
    // last absent word.
    for (int32_t slot = kWords; slot >= 1; --slot)
        if (ids[slot - 1] == key) return slot;
    return 0;
}

int32_t findwi_(const WordFormat& f, CText line, CText wanted) {
    // Works out all ten ids on each call; for several lookups in one line, take word_ids once and
    // use find_word.
    return find_word(word_ids(f, line), WordId(wanted.view()));
}

int32_t rdaord_(const WordFormat& f, CText word, Text text) {
    const int32_t s = f.data_width();
    WordColumns data(word, 8, 7 + s);
    for (char& c : data)
        if (c == ' ') c = '0';
    const std::string_view digits = data.view();
    const std::size_t first = digits.find_first_not_of('0');
    text.assign(first == std::string_view::npos ? std::string_view("-") : digits.substr(first));
    return 0;
}

int32_t rdiord_(const WordFormat& f, CText word, int32_t& value) {
    const WordColumns field(word, 7, 7 + f.data_width());
    int32_t position = 1, status = 0;
    rditas_(field.text(), value, position, status);
    return 0;
}

int32_t rdrord_(WordFormat& f, CText word, double& value, int32_t kind) {
    WordColumns field(word, 7, 7 + f.data_width());
    int32_t status = 0;
    if (kind == 1) {
        const double d = unit_divisor(6 <= word.width() ? word.col(6) : ' ');
        // Stored before the data field is read, so the divisor changes even when that field turns
        // out not to be a number.
        if (d > 0) f.divisor = d;
        const double v = read_real(field.text(), status);
        // Unit digit 0 with data +00012345 gives 12345 / 1000 = 12.345.
        value = status == kFieldTaken ? v / f.divisor : kMissing;
        return 0;
    }
    const std::size_t minus = field.view().find('-');
    // Overwriting the sign with a zero leaves a plain number: "+0000-150" is read as 150 and
    // returned as -150.
    if (minus != std::string_view::npos) field[minus] = '0';
    const double v = read_real(field.text(), status);
    // The status is tested first so that the missing value never has its sign turned.
    value = status != kFieldTaken ? kMissing : (minus != std::string_view::npos ? -v : v);
    return 0;
}

int32_t rdstaw_(WordFormat& f, CText line_in, Text station, Text text, double& easting, double& northing,
                double& height, double& instrument_height) {
    std::string room;
    const CText l = full_line(line_in, room);
    const WordIds ids = word_ids(f, l);
    set_missing(station);
    // No word of this line fills the text, so it leaves as the missing text.
    set_missing(text);
    if (const int32_t w = find_word(ids, WordId("11"))) rdaord_(f, word_at(f, l, w), station);
    double* reals[4] = {&easting, &northing, &height, &instrument_height};
    constexpr WordId keys[4] = {WordId("84"), WordId("85"), WordId("86"), WordId("88")};
    // Words are read in key order, not line order; one without a unit digit takes the divisor of
    // the word read before it.
    for (int i = 0; i < 4; ++i)
        if (const int32_t w = find_word(ids, keys[i])) rdrord_(f, word_at(f, l, w), *reals[i], 1);
    return 0;
}

// The texts are reset on each call but the reals are not: when its word is absent, a real keeps
// what the caller passed in.
int32_t rddetw_(WordFormat& f, CText line_in, Text point_number, Text remark1, double& hz, double& v,
                double& slope_distance, double& ppm, double& mm_constant, double& reflector_height,
                Text remark2, Text remark3, Text remark4) {
    std::string room;
    const CText l = full_line(line_in, room);
    const WordIds ids = word_ids(f, l);
    for (Text t : {point_number, remark1, remark2, remark3, remark4})
        set_missing(t);
    if (const int32_t w = find_word(ids, WordId("11"))) rdaord_(f, word_at(f, l, w), point_number);
    if (const int32_t w = find_word(ids, WordId("21"))) rdrord_(f, word_at(f, l, w), hz, 1);
    if (const int32_t w = find_word(ids, WordId("22"))) rdrord_(f, word_at(f, l, w), v, 1);
    if (const int32_t w = find_word(ids, WordId("31"))) rdrord_(f, word_at(f, l, w), slope_distance, 1);
    const Text remarks[4] = {remark1, remark2, remark3, remark4};
    for (int i = 0; i < 4; ++i)
        if (const int32_t w = find_word(ids, kRemarkIds[i])) rdaord_(f, word_at(f, l, w), remarks[i]);
    if (const int32_t w = find_word(ids, WordId("87"))) {
        double raw = 0;
        // Kind 2 neither uses nor changes the divisor.
        rdrord_(f, word_at(f, l, w), raw, 2);
        // Millimetres whatever the unit digit says; -1 means that none was recorded.
        reflector_height = (raw > -1.5 && raw < -0.5) || raw == kMissing ? kMissing : raw * 0.001;
    }
    if (const int32_t w = find_word(ids, WordId("51"))) {
        const CText word = word_at(f, l, w);
        const bool long_line = f.leical.long_line;
        int32_t status = 0;
        // Word 51 holds two signed numbers in one data field: in a short word "+0012+034" is 12 in
        // columns 7 to 11 and 34 in columns 12 to 15.
        const double p = read_real(WordColumns(word, 7, long_line ? 19 : 11).text(), status);
        ppm = status == kFieldTaken ? p : kMissing;
        const double m =
            read_real(WordColumns(word, long_line ? 20 : 12, long_line ? 23 : 15).text(), status);
        mm_constant = status == kFieldTaken ? m : kMissing;
    }
    // Must follow word 51, because both set mm_constant and this one is to win, even when its
    // field is unreadable.
    if (const int32_t w = find_word(ids, WordId("58"))) {
        double raw = 0;
        rdrord_(f, word_at(f, l, w), raw, 2);
        // 1/10 mm, scaled by the single-precision constant 0.1 as the instruments' data is.
        mm_constant = raw == kMissing ? kMissing : raw * static_cast<double>(0.1f);
    }
    return 0;
}

int32_t rdpktw_(WordFormat& f, CText line_in, Text point_number, Text remark1, double& easting,
                double& northing, double& height, double& value37, Text remark2, Text remark3, Text remark4) {
    std::string room;
    const CText l = full_line(line_in, room);
    const WordIds ids = word_ids(f, l);
    for (Text t : {point_number, remark1, remark2, remark3, remark4})
        set_missing(t);
    // The other three reals are left alone and keep the caller's values when their words are
    // absent.
    value37 = kMissing;
    if (const int32_t w = find_word(ids, WordId("11"))) rdaord_(f, word_at(f, l, w), point_number);
    double* reals[4] = {&easting, &northing, &height, &value37};
    constexpr WordId keys[4] = {WordId("81"), WordId("82"), WordId("83"), WordId("37")};
    for (int i = 0; i < 4; ++i)
        if (const int32_t w = find_word(ids, keys[i])) rdrord_(f, word_at(f, l, w), *reals[i], 1);
    const Text remarks[4] = {remark1, remark2, remark3, remark4};
    for (int i = 0; i < 4; ++i)
        if (const int32_t w = find_word(ids, kRemarkIds[i])) rdaord_(f, word_at(f, l, w), remarks[i]);
    return 0;
}

void load_labels(int32_t unit, std::vector<Label>& labels) {
    labels.clear();
    int32_t counted = 0;
    char line[80];
    while (lib().units.read_line(unit, Text(line)) == ReadStatus::Ok) {
        int32_t type = 0, position = 1, status = 0;
        rditas_(CText(line), type, position, status);
        // Tested before counting, so a rejected type does not use up one of the 50 places.
        if (type > 100) {
            wrerr_("Label type: " + format_int(type, 3) + " ikke fundet", 1);
            continue;
        }
        if (++counted > kMaxLabels) {
            wrerr_("Der er for mange labels i labels-fil !", 1);
            continue;
        }
        Label label;
        label.type = type;
        for (int32_t k = 0; k < kWords; ++k) {
            char field[3];
            // Reading goes on at the position the type left behind, each key moving it further.
            rdatas_(CText(line), Text(field), position, status);
            // Keys not given stay blank, which is also the id of an absent word: an entry with
            // three keys fits a line with just those three words.
            if (status == kFieldNone) break;
            label.keys[k] = WordId(std::string_view(field, 3));
        }
        labels.push_back(label);
    }
}

int32_t label_type(const std::vector<Label>& labels, const WordIds& ids) {
    // All ten slots must agree, so one extra word in the line prevents a match. Among entries with
    // equal keys, file order decides.
    for (const Label& label : labels)
        if (label.keys == ids) return label.type;
    return 0;
}

} // namespace kvp::conv::gsi
