/*
 * Reads design-file elements from a byte string and builds new ones as word vectors. Reading goes
 * through `next`, which steps by each element's own length, and then through the accessors of
 * Element, which decode words by 1-based number. A builder starts with `header`, pushes its fields
 * in file order and ends with `close`, which needs the final size. The result joins the output
 * only when the caller passes it to `append`; `finish` belongs after the last element and before
 * `bytes`. The 3D flag set at construction decides the width of points and rotations.
 */
#include "modules/kvpmst/dgn_elements.h"

#include <algorithm>
#include <cmath>

#include "modules/kvpmst/dgn_codec.h"

namespace kvp::mst {

// Words past the element's end read as 0, so a short element gives zeros or a partial value here
// instead of an out-of-bounds read.
int32_t Element::int32(std::size_t n) const {
    return int32_of(word(n), word(n + 1));
}

double Element::real(std::size_t n) const {
    const uint16_t v[4] = {word(n), word(n + 1), word(n + 2), word(n + 3)};
    return vax_of(v);
}

bool ElementReader::word_at(int64_t position, uint16_t& w) const {
    // Positions count words from 1, so position 2 covers bytes 2 and 3. Both bytes must exist: an
    // odd last byte is not a word.
    const int64_t byte = 2 * position - 2;
    if (position < 1 || byte + 1 >= static_cast<int64_t>(bytes_.size())) return false;
    w = static_cast<uint16_t>(static_cast<unsigned char>(bytes_[byte]) |
                              (static_cast<unsigned char>(bytes_[byte + 1]) << 8));
    return true;
}

ElementReader::Next ElementReader::next(Element& e, bool check_header) {
    for (;;) {
        uint16_t first = 0, follow = 0;
        // The marker is tested before the word is split, as 0xFFFF would otherwise pass for a
        // deleted element of type 127. The position stays put on End, so a further call returns
        // End again.
        if (!word_at(position_, first) || first == 0xFFFF) return Next::End;
        if (!word_at(position_ + 1, follow)) return Next::End;
        const int32_t type = (first >> 8) & 0x7F;
        const bool deleted = (first & 0x8000) != 0;
        // This comes before the deleted flag is acted on, so a deleted first element must be of
        // type 9 too.
        if (position_ == 1 && check_header && type != 9) return Next::NotDesignFile;
        const int64_t start = position_;
        const int64_t total = 2 + static_cast<int64_t>(follow);
        if (start + total - 1 > static_cast<int64_t>(bytes_.size() / 2)) return Next::End; // cut short
        // The position moves on before either skip below. Without that, a deleted element would
        // loop forever and one that is too long would be returned again on the next call.
        position_ += total;
        if (deleted) continue;
        if (static_cast<std::size_t>(total) > kMaxElementWords) return Next::TooLong;
        e.w.resize(static_cast<std::size_t>(total));
        for (int64_t k = 0; k < total; ++k)
            word_at(start + k, e.w[static_cast<std::size_t>(k)]);
        e.type = type;
        e.level = first & 0x3F;
        e.complex = (first & 0x80) != 0;
        e.position = start;
        return Next::Element;
    }
}

void ElementWriter::put32(std::vector<uint16_t>& e, double v) {
    const auto w = int32_words(v);
    e.insert(e.end(), w.begin(), w.end());
}

void ElementWriter::put_real(std::vector<uint16_t>& e, double v) {
    const auto w = vax_words(v);
    e.insert(e.end(), w.begin(), w.end());
}

// The range has three axes in 2D as well, which keeps the header at 2 + 12 + 4 = 18 words.
// Symbology values are masked, not clamped: level 64 becomes 0, and so does colour 256.
std::vector<uint16_t> ElementWriter::header(int32_t type, const Range& r, const Symbology& s,
                                            bool complex) const {
    std::vector<uint16_t> e;
    e.reserve(64);
    e.push_back(static_cast<uint16_t>(type * 256 + (complex ? 128 : 0) + (s.level & 63)));
    e.push_back(0);
    for (int hi = 0; hi < 2; ++hi)
        for (int axis = 0; axis < 3; ++axis) {
            const auto w = range_words(hi ? r.hi[axis] : r.lo[axis]);
            e.insert(e.end(), w.begin(), w.end());
        }
    e.push_back(0); // graphic group
    e.push_back(0); // attribute index, set by close
    e.push_back(0); // properties
    // Colour 3, weight 2 and style 1 pack into 768 + 16 + 1 = 785; the accessors of Element take
    // them apart again.
    e.push_back(static_cast<uint16_t>((s.colour & 255) * 256 + (s.weight & 31) * 8 + (s.style & 7)));
    return e;
}

// Call this after the last word is pushed, since the length comes from the size. A 2D line has 18
// + 8 = 26 words and stores 24; `next` adds the 2 back.
void ElementWriter::close(std::vector<uint16_t>& e, int32_t attribute_index) {
    e[1] = static_cast<uint16_t>(e.size() - 2);
    e[15] = static_cast<uint16_t>(attribute_index);
}

void ElementWriter::vertex(std::vector<uint16_t>& e, const Point& p) const {
    put32(e, p.x);
    put32(e, p.y);
    if (three_d_) put32(e, p.z);
}

void ElementWriter::identity_rotation(std::vector<uint16_t>& e) const {
    if (three_d_) {
        // The identity as the quaternion (1, 0, 0, 0): a component of exactly 1 has the bit
        // pattern 0x80000000.
        e.insert(e.end(), {0x8000, 0});
        for (int k = 0; k < 3; ++k)
            put32(e, 0);
    } else {
        put32(e, 0);
    }
}

ElementWriter::Range ElementWriter::range_of(const std::vector<Point>& v) {
    Range r;
    if (v.empty()) return r;
    // Starting from the first point keeps the design origin out of the range when all points lie
    // away from it. An empty list leaves a range of zeros.
    r.lo[0] = r.hi[0] = v[0].x;
    r.lo[1] = r.hi[1] = v[0].y;
    r.lo[2] = r.hi[2] = v[0].z;
    for (const Point& p : v) {
        const double c[3] = {p.x, p.y, p.z};
        for (int a = 0; a < 3; ++a) {
            r.lo[a] = std::min(r.lo[a], c[a]);
            r.hi[a] = std::max(r.hi[a], c[a]);
        }
    }
    return r;
}

std::vector<uint16_t> ElementWriter::line(const Point& a, const Point& b, const Symbology& s,
                                          bool complex) const {
    auto e = header(3, range_of({a, b}), s, complex);
    vertex(e, a);
    vertex(e, b);
    close(e, three_d_ ? 15 : 11);
    return e;
}

// Nothing here limits the length. To stay within the 768 words that `next` accepts, pass at most
// 187 points in 2D (19 + 4 * 187 = 767) or 124 in 3D (19 + 6 * 124 = 763).
std::vector<uint16_t> ElementWriter::line_string(int32_t type, const std::vector<Point>& v,
                                                 const Symbology& s, bool complex) const {
    auto e = header(type, range_of(v), s, complex);
    e.push_back(static_cast<uint16_t>(v.size()));
    for (const Point& p : v)
        vertex(e, p);
    close(e, static_cast<int32_t>(words_per_vertex() * v.size() + 3));
    return e;
}

// Only the level of the symbology is kept. The complex bit stays clear, so `append` counts this
// header as a top-level element; components built with `complex` true are left out of the counts.
std::vector<uint16_t> ElementWriter::complex_header(int32_t type, int32_t component_words, int32_t components,
                                                    const Range& range, const Symbology& s) const {
    Symbology none = s;
    none.colour = none.weight = none.style = 0;
    auto e = header(type, range, none, false);
    e[16] = 0x800;
    e.push_back(static_cast<uint16_t>(component_words));
    e.push_back(static_cast<uint16_t>(components));
    e.insert(e.end(), {0, 0, 0, 0});
    close(e, 4);
    return e;
}

namespace {

// The radius is applied to z as well, so the box holds the circle however its plane is turned.
ElementWriter::Range circle_range(const ElementWriter::Point& c, double r) {
    ElementWriter::Range g;
    const double v[3] = {c.x, c.y, c.z};
    for (int a = 0; a < 3; ++a) {
        g.lo[a] = v[a] - r;
        g.hi[a] = v[a] + r;
    }
    return g;
}

} // namespace

std::vector<uint16_t> ElementWriter::ellipse(const Point& c, double radius, const Symbology& s) const {
    auto e = header(15, circle_range(c, radius), s, false);
    // Both axes take the same radius, so the result is a circle. Radius and centre are rounded to
    // whole design units by `vax_words`: 12.5 is stored as 12.
    put_real(e, radius);
    put_real(e, radius);
    identity_rotation(e);
    put_real(e, c.x);
    put_real(e, c.y);
    if (three_d_) put_real(e, c.z);
    close(e, 30);
    return e;
}

// The range covers the full circle whatever the sweep, so it can be larger than the arc itself.
std::vector<uint16_t> ElementWriter::arc(const Point& c, double radius, double start, double sweep,
                                         const Symbology& s) const {
    auto e = header(16, circle_range(c, radius), s, false);
    put32(e, start * 360000.0);
    // The sweep is a magnitude with a sign bit.
    const auto m = int32_words(std::fabs(sweep) * 360000.0);
    // A sweep of -90 has the magnitude 32400000, words 01EE 6280, and is stored as 81EE 6280, not
    // as a two's complement number. The clamp in `int32_words` keeps the magnitude below the sign
    // bit.
    e.push_back(static_cast<uint16_t>(m[0] | (sweep < 0 ? 0x8000 : 0)));
    e.push_back(m[1]);
    put_real(e, radius);
    put_real(e, radius);
    identity_rotation(e);
    put_real(e, c.x);
    put_real(e, c.y);
    if (three_d_) put_real(e, c.z);
    close(e, 30);
    return e;
}

std::vector<uint16_t> ElementWriter::text(const Point& o, const std::string& t, int32_t font,
                                          int32_t justification, double height_cm, double width_cm,
                                          double angle, double uor, bool view_independent,
                                          const Symbology& s) const {
    const std::string chars = t.substr(0, 255);
    // An empty text counts as one character here, so that its box still has a length.
    const double n = static_cast<double>(std::max<std::size_t>(chars.size(), 1));
    // The box of the text from its origin along its angle (for the range only).
    const double a = angle * M_PI / 180.0, len = n * width_cm * 0.01 * uor, h = height_cm * 0.01 * uor;
    // The corners are the origin, the end of the line, the top of the start and the top of the
    // end. At 90 degrees the length runs along +y and the height along -x.
    std::vector<Point> box = {
        o,
        {o.x + len * std::cos(a), o.y + len * std::sin(a), o.z},
        {o.x - h * std::sin(a), o.y + h * std::cos(a), o.z},
        {o.x + len * std::cos(a) - h * std::sin(a), o.y + len * std::sin(a) + h * std::cos(a), o.z}};
    auto e = header(17, range_of(box), s, false);
    if (view_independent) e[16] = 0x1000;
    e.push_back(static_cast<uint16_t>((justification & 255) * 256 + (font & 255)));
    // A width of 3 cm at 1000 units per metre is 30 design units and is stored as 3 * 1000 * 10 /
    // 6 = 5000.
    put32(e, width_cm * uor * 10.0 / 6.0);
    put32(e, height_cm * uor * 10.0 / 6.0);
    if (three_d_) {
        // The quaternion of a turn by `angle` about z: (cos a/2, 0, 0, sin a/2).
        const double w = std::cos(a / 2), z = std::sin(a / 2);
        auto q = [&](double c) {
            // A component of 1 would scale to 2^31, which `put32` clamps to 7FFF FFFF, so its bit
            // pattern is written directly. Angle 0 takes this path for w.
            if (c >= 1.0) {
                e.insert(e.end(), {0x8000, 0});
            } else {
                put32(e, c * 2147483648.0);
            }
        };
        q(w);
        q(0);
        q(0);
        q(z);
    } else {
        put32(e, angle * 360000.0);
    }
    vertex(e, o);
    e.push_back(static_cast<uint16_t>(chars.size()));
    // Two characters share a word, the first in the low byte, so `bytes` puts them out in reading
    // order. "ABC" becomes 0x4241 and 0x0043; the count pushed above stays 3 and tells the zero
    // padding from text.
    for (std::size_t i = 0; i < chars.size(); i += 2) {
        const unsigned lo = static_cast<unsigned char>(chars[i]);
        const unsigned hi = i + 1 < chars.size() ? static_cast<unsigned char>(chars[i + 1]) : 0;
        e.push_back(static_cast<uint16_t>(lo | (hi << 8)));
    }
    close(e, static_cast<int32_t>((chars.size() + 1) / 2) - 1 + 23);
    return e;
}

// The low byte goes first, the order in which `word_at` reads. It does not add the end marker.
std::string ElementWriter::bytes() const {
    std::string out;
    out.reserve(words_.size() * 2);
    for (uint16_t w : words_) {
        out.push_back(static_cast<char>(w & 0xFF));
        out.push_back(static_cast<char>(w >> 8));
    }
    return out;
}

} // namespace kvp::mst
