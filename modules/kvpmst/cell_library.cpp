/*
 * Reads a cell library into memory and writes its cells, scaled, turned and moved, into a design
 * file. load() splits the element stream into cells, each a header and the components after it,
 * and notes whether the library is 2D or 3D. place() finds a cell by name, converts its components
 * into a list and collects their points, because the header written before them needs their total
 * size and range. Nothing is written until the cell is found and its component types are accepted,
 * so a refused cell leaves the output as it was.
 */
#include "modules/kvpmst/cell_library.h"

#include <algorithm>
#include <cmath>

#include "modules/kvpmst/dgn_codec.h"
#include "modules/lib/modlib.h"

namespace kvp::mst {

using namespace kvp::modlib;

void CellLibrary::load(std::string bytes, bool design_3d) {
    cells_.clear();
    loaded_ = true;
    three_d_ = false;
    bool dimension_known = false;
    ElementReader reader(std::move(bytes));
    Element e;
    for (;;) {
        const auto next = reader.next(e, false);
        if (next == ElementReader::Next::End) break;
        if (next != ElementReader::Next::Element) continue;
        if (e.type == 1) {
            // Reading stops here, so a cell beyond the limit cannot hand its components to the
            // last cell kept.
            if (cells_.size() >= kMaxCells) break;
            // Each radix-50 word gives three characters, so a name is six long, blanks included.
            cells_.push_back({radix50_text(e.word(17)) + radix50_text(e.word(18)), e, {}});
            continue;
        }
        if (e.type == 3 && !dimension_known) {
            dimension_known = true;
            // The first line tells the dimension: 18 words before its points and two points of 6
            // words make 30, and word 2 counts those after itself, 28; in 2D it would be 24.
            // Without a line the library counts as 2D.
            three_d_ = e.word(2) == 28;
            if (three_d_ && !design_3d) wrerr_(" Advarsel: 3D celle-bibliotek i 2D fil !", 1);
        }
        // Elements ahead of the first cell header belong to no cell and are dropped.
        if (!cells_.empty()) cells_.back().components.push_back(e);
    }
}

std::vector<std::string> CellLibrary::names() const {
    std::vector<std::string> out;
    for (const Cell& c : cells_)
        out.push_back(c.name);
    return out;
}

namespace {

using Point = ElementWriter::Point;

struct Transform {
    const CellLibrary::Placement& p;
    // A library point (design units, relative to the cell's origin) placed.
    Point operator()(double x, double y, double z) const {
        // Scaling comes before turning, so the factors act along the cell's own axes; heights are
        // only moved. With sx 2, a quarter turn and the place 100, 50, the point 10, 0 goes to
        // 100, 70.
        const double sx = x * p.sx, sy = y * p.sy, c = std::cos(p.rotation), s = std::sin(p.rotation);
        return {p.at.x + sx * c - sy * s, p.at.y + sx * s + sy * c, p.at.z + z};
    }
};

// Texts are copied word for word, so only between 2D library and 2D design file.
bool handled(int32_t type, bool texts) {
    // Each type listed here needs its branch in place(), whose last one takes what remains as an
    // ellipse or arc.
    return type == 3 || type == 4 || type == 6 || type == 11 || type == 12 || type == 14 || type == 15 ||
           type == 16 || (type == 17 && texts);
}

// The words of a component copied, with the placed cell's level and symbology.
std::vector<uint16_t> copied(const Element& c, const ElementWriter::Symbology& s) {
    std::vector<uint16_t> w = c.w;
    w[0] = static_cast<uint16_t>((w[0] & 0xFFC0) | (s.level & 63));
    w[17] = static_cast<uint16_t>((s.colour & 255) * 256 + (s.weight & 31) * 8 + (s.style & 7));
    return w;
}

void set32(std::vector<uint16_t>& w, std::size_t word, double v) {
    const auto pair = int32_words(v);
    // The word number counts from 1; a pair reaching past the end is left out, so the element
    // never grows.
    if (word + 1 > w.size()) return;
    w[word - 1] = pair[0];
    w[word] = pair[1];
}

void set_range(std::vector<uint16_t>& w, const ElementWriter::Range& r) {
    for (int hi = 0; hi < 2; ++hi)
        for (int axis = 0; axis < 3; ++axis) {
            const auto pair = range_words(hi ? r.hi[axis] : r.lo[axis]);
            w[static_cast<std::size_t>(2 + hi * 6 + axis * 2)] = pair[0];
            w[static_cast<std::size_t>(3 + hi * 6 + axis * 2)] = pair[1];
        }
}

} // namespace

CellLibrary::Placed CellLibrary::place(const std::string& name, const Placement& p, ElementWriter& out,
                                       int32_t& bad_type) const {
    // Padded the way load() stores names; with two cells of one name the first is used.
    const std::string key = padded(name, 6);
    const Cell* cell = nullptr;
    for (const Cell& c : cells_)
        if (c.name == key) {
            cell = &c;
            break;
        }
    if (!cell) return Placed::Missing;
    const bool texts = !three_d_ && !out.three_d();
    for (const Element& c : cell->components)
        if (!handled(c.type, texts)) {
            bad_type = c.type;
            return Placed::Unhandled;
        }
    const Transform t{p};
    const int32_t vw = three_d_ ? 6 : 4;
    auto vertex = [&](const Element& e, std::size_t word) {
        return t(e.int32(word), e.int32(word + 2), three_d_ ? e.int32(word + 4) : 0.0);
    };
    std::vector<std::vector<uint16_t>> components;
    std::vector<std::size_t> complex_headers; // their range encloses the whole cell
    std::vector<Point> all;
    for (const Element& c : cell->components) {
        if (c.type == 12 || c.type == 14) {
            complex_headers.push_back(components.size());
            components.push_back(copied(c, p.symbology));
        } else if (c.type == 17) {
            // The origin placed, the turn added, the size multipliers scaled.
            std::vector<uint16_t> w = copied(c, p.symbology);
            const Point o = t(c.int32(26), c.int32(28), 0.0);
            set32(w, 26, o.x);
            set32(w, 28, o.y);
            set32(w, 24, c.int32(24) + p.rotation * 180.0 / M_PI * 360000.0);
            set32(w, 20, c.int32(20) * p.sx);
            set32(w, 22, c.int32(22) * p.sy);
            const double size = std::fabs(c.int32(22) * p.sy) * 6.0 / 10.0 + 1;
            ElementWriter::Range r =
                ElementWriter::range_of({{o.x - size, o.y - size, 0}, {o.x + size, o.y + size, 0}});
            set_range(w, r);
            components.push_back(w);
            all.push_back({r.lo[0], r.lo[1], 0});
            all.push_back({r.hi[0], r.hi[1], 0});
        } else if (c.type == 3) {
            const Point a = vertex(c, 19), b = vertex(c, 19 + vw);
            components.push_back(out.line(a, b, p.symbology, true));
            all.insert(all.end(), {a, b});
        } else if (c.type == 4 || c.type == 6 || c.type == 11) {
            std::vector<Point> v;
            // The stored count is held to the words present: 39 words in 2D leave room for (39 −
            // 19) / 4 = 5 points.
            const std::size_t n = std::min<std::size_t>(c.word(19), (c.w.size() - 19) / vw);
            for (std::size_t k = 0; k < n; ++k)
                v.push_back(vertex(c, 20 + k * vw));
            if (v.size() < 2) continue;
            components.push_back(out.line_string(c.type, v, p.symbology, true));
            all.insert(all.end(), v.begin(), v.end());
        } else {
            // Ellipse or arc: the primary axis scaled, the centre placed.
            const std::size_t at = c.type == 16 ? 23 : 19;
            const double radius = c.real(at) * p.sx;
            // The two axes take 8 words; then comes the rotation, a 2-word angle in 2D or an
            // 8-word quaternion in 3D.
            const std::size_t centre = at + 8 + (three_d_ ? 8 : 2);
            const Point m = t(c.real(centre), c.real(centre + 4), three_d_ ? c.real(centre + 8) : 0.0);
            if (c.type == 15) {
                components.push_back(out.ellipse(m, radius, p.symbology));
            } else {
                const double start = c.int32(19) / 360000.0 + p.rotation * 180.0 / M_PI;
                const uint16_t high = c.word(21);
                // The sweep is a sign bit and a 31-bit size, not two's complement: the words
                // 0x81EE and 25216 give -32400000 / 360000 = -90 degrees.
                const double sweep = ((high & 0x8000) ? -1.0 : 1.0) *
                                     ((static_cast<int64_t>(high & 0x7FFF) << 16) | c.word(22)) / 360000.0;
                components.push_back(out.arc(m, radius, start, sweep, p.symbology));
            }
            // ellipse() and arc() are given no flag for a member of a complex element, as line()
            // is, so the bit is set here.
            components.back()[0] |= 0x80;
            all.push_back({m.x - radius, m.y - radius, m.z});
            all.push_back({m.x + radius, m.y + radius, m.z});
        }
    }
    // A cell without any drawn points still needs a range, so it shrinks to the placement point.
    if (all.empty()) all.push_back(p.at);
    std::size_t total = 0;
    for (const auto& c : components)
        total += c.size();
    // The cell header (type 2): its words, the name, class, level mask, range,
    // transformation and origin.
    const ElementWriter::Range range = ElementWriter::range_of(all);
    for (std::size_t k : complex_headers)
        set_range(components[k], range);
    auto h = out.header(2, range, p.symbology, false);
    h.push_back(static_cast<uint16_t>(std::min<std::size_t>(total, 0xFFFF)));
    h.push_back(cell->header.word(17));
    h.push_back(cell->header.word(18));
    h.push_back(1); // class
    uint16_t mask[4] = {0, 0, 0, 0};
    const int32_t lv = std::max(1, p.symbology.level);
    // Level 20 gives bit 19 % 16 = 3 of the second word, the value 8; the four words hold levels 1
    // to 64, and 0 counts as 1.
    mask[(lv - 1) / 16] = static_cast<uint16_t>(1u << ((lv - 1) % 16));
    h.insert(h.end(), mask, mask + 4);
    // K is the stored form of a factor 1: an unscaled, unturned cell has K on the matrix diagonal.
    constexpr double K = 214748.958;
    const double c = std::cos(p.rotation), s = std::sin(p.rotation);
    if (out.three_d()) {
        for (int a = 0; a < 3; ++a)
            ElementWriter::put32(h, range.lo[a] - (a == 0 ? p.at.x : a == 1 ? p.at.y : p.at.z));
        for (int a = 0; a < 3; ++a)
            ElementWriter::put32(h, range.hi[a] - (a == 0 ? p.at.x : a == 1 ? p.at.y : p.at.z));
        for (double v : {p.sx * c * K, -p.sy * s * K, 0.0, p.sx * s * K, p.sy * c * K, 0.0, 0.0, 0.0, K})
            ElementWriter::put32(h, v);
        for (double v : {p.at.x, p.at.y, p.at.z})
            ElementWriter::put32(h, v);
        ElementWriter::close(h, 63);
    } else {
        for (double v :
             {range.lo[0] - p.at.x, range.lo[1] - p.at.y, range.hi[0] - p.at.x, range.hi[1] - p.at.y})
            ElementWriter::put32(h, v);
        for (double v : {p.sx * c * K, p.sx * s * K, -p.sy * s * K, p.sy * c * K})
            ElementWriter::put32(h, v);
        for (double v : {p.at.x, p.at.y})
            ElementWriter::put32(h, v);
        ElementWriter::close(h, 46);
    }
    out.append(h);
    for (const auto& comp : components)
        out.append(comp);
    return Placed::Done;
}

} // namespace kvp::mst
