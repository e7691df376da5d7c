// The elements of a V7 design file or cell library as words: the reader walks the file's
// elements (deleted ones skipped), the writer builds elements with their 18-word header and
// collects the words of one output file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvp::mst {

// The longest element kept; a longer one is skipped by its words to follow.
inline constexpr std::size_t kMaxElementWords = 768;

struct Element {
    std::vector<uint16_t> w; // words 1 .. 2 + words to follow (w[0] is word 1)
    int32_t type = 0, level = 0;
    bool complex = false;
    int64_t position = 1; // word position of word 1 in the file

    // Word n (1-based); 0 past the element's end.
    uint16_t word(std::size_t n) const { return n >= 1 && n <= w.size() ? w[n - 1] : 0; }
    // The 32-bit integer at words n, n+1.
    int32_t int32(std::size_t n) const;
    // The VAX D-float at words n .. n+3.
    double real(std::size_t n) const;
    int32_t properties() const { return word(17); }
    int32_t style() const { return word(18) & 7; }
    int32_t weight() const { return (word(18) >> 3) & 31; }
    int32_t colour() const { return word(18) >> 8; }
};

// Walks the elements of a file held in memory.
class ElementReader {
  public:
    // `library`: a cell library, whose first element need not be a design-file header.
    explicit ElementReader(std::string bytes) : bytes_(std::move(bytes)) {}

    enum class Next { Element, End, NotDesignFile, TooLong };
    // The next element that is not deleted. End at the end marker, at the end of the file or
    // at an element cut short by it. NotDesignFile when the file's first element is not a
    // design-file header (type 9) and `check_header`. TooLong for an element over 768 words:
    // it is skipped, the next call goes on after it.
    Next next(Element& e, bool check_header);

  private:
    bool word_at(int64_t position, uint16_t& w) const;
    std::string bytes_;
    int64_t position_ = 1;
};

// Builds elements into the words of one output file.
class ElementWriter {
  public:
    explicit ElementWriter(bool three_d) : three_d_(three_d) {}

    struct Symbology {
        int32_t level = 1, colour = 0, weight = 0, style = 0;
    };
    struct Range {
        double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    };
    struct Point {
        double x = 0, y = 0, z = 0;
    };

    bool three_d() const { return three_d_; }
    int32_t words_per_vertex() const { return three_d_ ? 6 : 4; }

    // The words of an element, ready for `append` (the caller may count them first).
    std::vector<uint16_t> line(const Point& a, const Point& b, const Symbology& s, bool complex) const;
    std::vector<uint16_t> line_string(int32_t type, const std::vector<Point>& v, const Symbology& s,
                                      bool complex) const;
    std::vector<uint16_t> complex_header(int32_t type, int32_t component_words, int32_t components,
                                         const Range& range, const Symbology& s) const;
    std::vector<uint16_t> ellipse(const Point& centre, double radius, const Symbology& s) const;
    // start and sweep in degrees, counter-clockwise.
    std::vector<uint16_t> arc(const Point& centre, double radius, double start, double sweep,
                              const Symbology& s) const;
    // size_cm: height and width in centimetres; angle in degrees; text of 1 .. 255 bytes.
    std::vector<uint16_t> text(const Point& origin, const std::string& text, int32_t font,
                               int32_t justification, double height_cm, double width_cm, double angle,
                               double uor, bool view_independent, const Symbology& s) const;

    static Range range_of(const std::vector<Point>& v);

    // Appends an element; top-level elements are counted by type.
    void append(const std::vector<uint16_t>& element) {
        if (!element.empty() && (element[0] & 0x80) == 0) ++counts_[(element[0] >> 8) & 127];
        words_.insert(words_.end(), element.begin(), element.end());
    }
    // The top-level elements appended, by type (what was copied from a seed not among them).
    const std::array<int32_t, 128>& counts() const { return counts_; }
    void append_words(const uint16_t* w, std::size_t n) { words_.insert(words_.end(), w, w + n); }
    // The end marker: two words 0xFFFF.
    void finish() { words_.insert(words_.end(), {0xFFFF, 0xFFFF}); }
    // The file's bytes, each word low byte first.
    std::string bytes() const;
    bool empty() const { return words_.empty(); }

    // The 18 header words of an element (words to follow set later by `close`).
    std::vector<uint16_t> header(int32_t type, const Range& r, const Symbology& s, bool complex) const;
    // Sets the element's words to follow and attribute index from its size.
    static void close(std::vector<uint16_t>& e, int32_t attribute_index);
    static void put32(std::vector<uint16_t>& e, double v);
    static void put_real(std::vector<uint16_t>& e, double v);

  private:
    void vertex(std::vector<uint16_t>& e, const Point& p) const;
    void identity_rotation(std::vector<uint16_t>& e) const;
    bool three_d_;
    std::vector<uint16_t> words_;
    std::array<int32_t, 128> counts_{};
};

} // namespace kvp::mst
