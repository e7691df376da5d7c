/*
 * Checks two Windows-1252 codecs, one on Qt types and one on std strings, against each other and
 * against the system's iconv program. The first test takes the 256 byte values one at a time and
 * is skipped where iconv is not installed. The second sends them through as one buffer. The last
 * two cover characters that have no byte and input that is not valid UTF-8, both of which must
 * come out as question marks.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include "qtprint.h"

#include <QProcess>
#include <QStandardPaths>

#include <set>

using namespace kvp::platform;

namespace {

// iconv's reading of one Windows-1252 byte, or nullopt when iconv finds it undefined.
std::optional<QString> iconvDecode(unsigned char byte) {
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"),
                                          QStringLiteral("UTF-8")});
    // A failed start gives the same nullopt as an undefined byte, so the test looks for the
    // program before it relies on this answer.
    if (!iconv.waitForStarted())
        return std::nullopt;
    iconv.write(QByteArray(1, static_cast<char>(byte)));
    // iconv reads its input to the end, so without this close it would not exit and the unlimited
    // wait below would hang.
    iconv.closeWriteChannel();
    iconv.waitForFinished(-1);
    if (iconv.exitStatus() != QProcess::NormalExit || iconv.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(iconv.readAllStandardOutput());
}

} // namespace

TEST(Cp1252, EveryByteAgreesWithIconvAndRoundTrips) {
    if (QStandardPaths::findExecutable(QStringLiteral("iconv")).isEmpty())
        GTEST_SKIP() << "iconv is not installed";
    std::set<int> undefined;
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        const QString decoded = decodeCp1252(byte);
        ASSERT_EQ(decoded.size(), 1) << "byte " << b;
        if (const auto expected = iconvDecode(static_cast<unsigned char>(b)))
            EXPECT_EQ(decoded, *expected) << "byte 0x" << std::hex << b;
        else
            undefined.insert(b);
        // This also runs for the bytes iconv rejects: 0x81 must come back as 0x81, not as a
        // question mark.
        EXPECT_EQ(encodeCp1252(decoded), byte) << "byte 0x" << std::hex << b;
        // The std-only path agrees with the Qt one.
        EXPECT_EQ(cp1252ToUtf8(byte.toStdString()), decoded.toUtf8().toStdString()) << "byte " << b;
        EXPECT_EQ(utf8ToCp1252(decoded.toUtf8().toStdString()), byte.toStdString()) << "byte " << b;
    }
    // The five undefined bytes stand for the C1 control of the same value.
    EXPECT_EQ(undefined, (std::set<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
    for (int b : undefined)
        EXPECT_EQ(decodeCp1252(QByteArray(1, static_cast<char>(b))), QString(QChar(b)));
}

TEST(Cp1252, WholeBufferRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(encodeCp1252(decodeCp1252(all)), all);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all.toStdString())), all.toStdString());
}

TEST(Cp1252, UnmappableCharactersBecomeOneQuestionMarkEach) {
    struct Case {
        const char* name;
        QString text;
        QByteArray expected;
    };
    // U+0080 has no byte because byte 0x80 is the euro sign. The b and the d are written as \x62
    // and \x64 since a hex escape swallows every hex digit after it.
    const Case cases[] = {
        {"danish letters and euro", QStringLiteral("Æblegrød € “x”"), QByteArray("\xC6\x62legr\xF8\x64 \x80 \x93x\x94")},
        {"C1 control that is defined elsewhere", QString(QChar(0x80)), "?"},
        {"CJK", QStringLiteral("a中b"), "a?b"},
        {"surrogate pair", QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x?y"},
        {"lone surrogate", QString(QChar(0xD800)) + u'z', "?z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeCp1252(c.text), c.expected) << c.name;
        EXPECT_EQ(utf8ToCp1252(c.text.toUtf8().toStdString()), c.expected.toStdString()) << c.name;
    }
}

TEST(Cp1252, InvalidUtf8GivesQuestionMarks) {
    struct Case {
        std::string in, out;
    };
    // The count is one mark per byte that fits no valid sequence, so the three bytes ED A0 80 give
    // three marks, not one.
    const Case cases[] = {
        {"\xC3", "?"},              // cut short
        {"\xC0\xAF", "??"},         // overlong
        {"\xED\xA0\x80", "???"},    // encoded surrogate
        {"\xF4\x90\x80\x80", "????"}, // past U+10FFFF
        {"a\xC3\xA6", "a\xE6"},     // valid "æ"
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp1252(c.in), c.out);
}
