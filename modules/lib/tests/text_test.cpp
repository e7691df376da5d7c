#include <iconv.h>

#include "modules/lib/tests/test_support.h"

namespace kvp::modlib {
namespace {

using testing::LibraryTest;

class TextTest : public LibraryTest {};

// Converts bytes between code pages with the C library's iconv, the outside oracle.
std::string iconv_convert(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "<no iconv>";
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return "<iconv failed>";
    out.resize(out.size() - dst_left);
    return out;
}

// The DOS codes of æ ø å Æ Ø Å in code page 865.
const std::string kDosLetters = "\x91\x9b\x86\x92\x9d\x8f";

TEST_F(TextTest, DosToWindowsAgreesWithIconv) {
    const std::string windows = iconv_convert("CP1252", "CP865", kDosLetters);
    ASSERT_EQ(windows, "\xe6\xf8\xe5\xc6\xd8\xc5");
    std::string text = "Gr" + kDosLetters.substr(0, 1) + "d p" + kDosLetters.substr(2, 1) + " " + kDosLetters;
    dkdoswin_(text);
    EXPECT_EQ(text, "Gr\xe6"
                    "d p\xe5 " +
                        windows);
    // Text already in Windows-1252 stays (but see below).
    std::string already = "\xe6\xf8\xe5\xc6\xd8\xc5 abc";
    dkdoswin_(already);
    EXPECT_EQ(already, "\xe6\xf8\xe5\xc6\xd8\xc5 abc");
    // The Windows quotes, dagger and angle quote share codes with the DOS letters and turn
    // into letters too, as do the unused codes 143 and 157.
    std::string marks = "\x91\x92\x86\x9b\x8f\x9d";
    dkdoswin_(marks);
    EXPECT_EQ(marks, "\xe6\xc6\xe5\xf8\xc5\xd8");
}

TEST_F(TextTest, DanishCaseAgreesWithIconv) {
    // Small and capital letters as iconv gives them from code page 865.
    const std::string small = iconv_convert("CP1252", "CP865", "abcxyz\x91\x9b\x86");
    const std::string capital = iconv_convert("CP1252", "CP865", "ABCXYZ\x92\x9d\x8f");
    std::string t = small;
    low2up_(t);
    EXPECT_EQ(t, capital);
    up2low_(t);
    EXPECT_EQ(t, small);
    std::string phrase = "\xe6"
                         "blegr\xf8"
                         "d p\xe5 \xf8 \xe9\xe4\xf6\xfc 1-2";
    low2up_(phrase);
    EXPECT_EQ(phrase, "\xc6"
                      "BLEGR\xd8"
                      "D P\xc5 \xd8 \xe9\xe4\xf6\xfc 1-2"); // é ä ö ü stay
}

TEST_F(TextTest, Utf8ConversionRoundTrip) {
    std::string all;
    for (int c = 32; c < 256; ++c)
        if (c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d) all += static_cast<char>(c);
    const std::string utf8 = codepage::cp1252_to_utf8(all);
    EXPECT_EQ(utf8, iconv_convert("UTF-8", "CP1252", all));
    bool valid = false;
    EXPECT_EQ(codepage::utf8_to_cp1252(utf8, &valid), all);
    EXPECT_TRUE(valid);
    EXPECT_EQ(codepage::utf8_to_cp1252("\xe6\xff", &valid), "\xe6\xff"); // not UTF-8: unchanged
    EXPECT_FALSE(valid);
    EXPECT_EQ(codepage::utf8_to_cp1252("\xe2\x82\xac \xe4\xb8\xad"), "\x80 ?"); // € and a CJK letter
    // Every byte, the five that Windows-1252 leaves undefined too, survives the way there and back.
    std::string bytes;
    for (int c = 1; c < 256; ++c)
        bytes += static_cast<char>(c);
    EXPECT_EQ(codepage::utf8_to_cp1252(codepage::cp1252_to_utf8(bytes), &valid), bytes);
    EXPECT_TRUE(valid);
}

TEST_F(TextTest, FirstAndLastNonBlank) {
    int32_t first = 0, last = 0;
    chrnbl_("     ", first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    chrnbl_("  A  ", first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    chrnbl_(" \tB ", first, last); // a tab is not a blank
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 3);
    chrnbl_(CText(), first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
}

TEST_F(TextTest, Justifying) {
    std::string t = "  AB C";
    stgbln_(t);
    EXPECT_EQ(t, "AB C  ");
    hjuster_(t);
    EXPECT_EQ(t, "  AB C");
    std::string blank(6, ' ');
    stgbln_(blank);
    hjuster_(blank);
    EXPECT_EQ(blank, std::string(6, ' '));
    // Only the first 80 columns take part in right-justifying.
    std::string wide(100, ' ');
    for (int i = 0; i < 90; ++i)
        wide[i] = static_cast<char>('A' + i % 26);
    const std::string first80 = wide.substr(0, 80);
    hjuster_(wide);
    EXPECT_EQ(wide, std::string(20, ' ') + first80);
}

TEST_F(TextTest, FirstWordFillAndExchange) {
    std::string t = "ABC DEF";
    int32_t kept = 0;
    clean_(t, kept);
    EXPECT_EQ(t, "ABC    ");
    EXPECT_EQ(kept, 3);
    t = " ABC";
    clean_(t, kept);
    EXPECT_EQ(t, "    ");
    EXPECT_EQ(kept, 1);
    std::string long_word(100, 'x');
    clean_(long_word, kept);
    EXPECT_EQ(kept, 100);
    EXPECT_EQ(long_word, std::string(80, 'x') + std::string(20, ' '));

    std::string f(5, ' ');
    fill_(f, "-x");
    EXPECT_EQ(f, "-----");

    std::string a = "FIRST-TEXT", b = "SECOND", work(16, ' '), short_work(4, ' ');
    ombytc_(a, b, work);
    EXPECT_EQ(a, "SECOND    ");
    EXPECT_EQ(b, "FIRST-");
    std::string c = "ABCDEFGH", d = "XY";
    ombytc_(c, d, short_work); // the work text cuts the first text's tail
    EXPECT_EQ(d, "AB");
    EXPECT_EQ(c, "XY      ");
}

} // namespace
} // namespace kvp::modlib
