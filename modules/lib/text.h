// Fixed-width, blank-padded texts of Windows-1252 bytes, as the module routines pass them.
//
// A text is a byte sequence with an explicit width; it is never NUL-terminated and only the
// space character counts as a blank. `Text` is a writable view of the caller's bytes, `CText`
// a read-only one; both may be empty (null data, width 0), which reads as an all-blank text.
// `Fixed<N>` owns N bytes and is what the library's state blocks hold.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kvp::modlib {

class Text {
  public:
    Text() = default;
    Text(char* data, int32_t width) : data_(data), width_(data ? std::max<int32_t>(width, 0) : 0) {}
    template <std::size_t N> Text(char (&buffer)[N]) : data_(buffer), width_(static_cast<int32_t>(N)) {}
    Text(std::string& s) : data_(s.data()), width_(static_cast<int32_t>(s.size())) {}

    char* data() const { return data_; }
    int32_t width() const { return width_; }
    bool empty() const { return width_ == 0; }
    // 1-based column access, as the routines count columns.
    char& col(int32_t c) const { return data_[c - 1]; }
    std::string_view view() const { return {data_ ? data_ : "", static_cast<std::size_t>(width_)}; }

    // Cut or blank-pad `s` into the whole width.
    void assign(std::string_view s) const {
        const std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(width_));
        if (n) std::memcpy(data_, s.data(), n);
        if (static_cast<std::size_t>(width_) > n) std::memset(data_ + n, ' ', width_ - n);
    }
    void blank() const {
        if (width_) std::memset(data_, ' ', width_);
    }
    // Columns [from, from+width) of this text, clipped to the text.
    Text sub(int32_t from, int32_t width) const {
        if (from < 1 || from > width_) return {};
        return {data_ + from - 1, std::min(width, width_ - from + 1)};
    }

  private:
    char* data_ = nullptr;
    int32_t width_ = 0;
};

class CText {
  public:
    CText() = default;
    CText(const char* data, int32_t width) : data_(data), width_(data ? std::max<int32_t>(width, 0) : 0) {}
    // A string literal: its width is its length without the terminating NUL.
    template <std::size_t N>
    CText(const char (&literal)[N]) : data_(literal), width_(static_cast<int32_t>(N ? N - 1 : 0)) {}
    // A writable buffer: its full width (buffers are blank-padded, never NUL-terminated).
    template <std::size_t N> CText(char (&buffer)[N]) : data_(buffer), width_(static_cast<int32_t>(N)) {}
    CText(std::string_view s) : data_(s.data()), width_(static_cast<int32_t>(s.size())) {}
    CText(const std::string& s) : data_(s.data()), width_(static_cast<int32_t>(s.size())) {}
    CText(Text t) : data_(t.data()), width_(t.width()) {}

    const char* data() const { return data_; }
    int32_t width() const { return width_; }
    bool empty() const { return width_ == 0; }
    char col(int32_t c) const { return data_[c - 1]; }
    std::string_view view() const { return {data_ ? data_ : "", static_cast<std::size_t>(width_)}; }

  private:
    const char* data_ = nullptr;
    int32_t width_ = 0;
};

// Texts compare character by character, the shorter one blank-padded (case-sensitive).
inline bool same_text(std::string_view a, std::string_view b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char ca = i < a.size() ? a[i] : ' ';
        const char cb = i < b.size() ? b[i] : ' ';
        if (ca != cb) return false;
    }
    return true;
}

// -1, 0 or 1 as `a` comes before, equals or comes after `b` in character-code order (bytes
// unsigned), the shorter one blank-padded.
inline int compare_text(std::string_view a, std::string_view b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
        const auto cb = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

// The text without its trailing blanks.
inline std::string_view trim_right(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return s.substr(0, n);
}

// `s` cut or blank-padded to `width` characters.
inline std::string padded(std::string_view s, std::size_t width) {
    std::string r(s.substr(0, std::min(s.size(), width)));
    r.resize(width, ' ');
    return r;
}

template <int N> struct Fixed {
    static_assert(N > 0);
    std::array<char, N> c;

    Fixed() { c.fill(' '); }
    Fixed(std::string_view s) { set(s); }

    void set(std::string_view s) { Text(c.data(), N).assign(s); }
    void fill(char ch) { c.fill(ch); }
    std::string_view view() const { return {c.data(), static_cast<std::size_t>(N)}; }
    std::string_view trimmed() const { return trim_right(view()); }
    operator Text() { return Text(c.data(), N); }
    operator CText() const { return CText(c.data(), N); }
    bool operator==(std::string_view s) const { return same_text(view(), s); }
    static constexpr int32_t width = N;
};

} // namespace kvp::modlib
