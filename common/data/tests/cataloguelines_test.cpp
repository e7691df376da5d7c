/*
 * Tests the catalogue's line parsers and formatters, its reader and its writer against each other.
 * Text goes in through single-record functions or the catalogue parsers, lands in lists of points,
 * texts, info lines and orthogonal relations plus a parse state, and comes out through the
 * formatter. Many tests then read that output back and require the same bytes or the same drawing.
 * Coordinates depend on the axis order in the shared suite state at the time of the call, so a
 * test sets the order before it reads or writes. Later tests compare threaded, split and damaged
 * input with a plain run.
 */
#include "common/data/cataloguelines.h"
#include "common/data/cataloguelists.h"
#include "common/data/suitestate.h"
#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace of QString, here the global one, and not in kvp.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// The bytes are taken as Windows-1252 and turned into UTF-8, which keeps letters such as å
// readable in a failure message.
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << kvp::platform::cp1252ToUtf8(std::string_view(b.data(), std::size_t(b.size()))) << '"';
}

namespace kvp {
namespace {

// The axis order and the right-aligned setting live in one shared suite state. It is reset on both
// sides of a test, so that a test starts from the defaults and an order it sets does not leak into
// code that runs later.
class CatalogueLines : public testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
    static void axes(const char* order) { suite().axisOrder = QString::fromLatin1(order); }
};

QByteArray cp1252(const QString& t) {
    return platform::encodeCp1252(t);
}

// Keeps the results of one read together, so that a test can save the lists with the views of the
// same read. The lists own their records, so pointers into them are good only while the lists
// live.
struct Loaded {
    CatalogueLists lists;
    CatalogueParseState state;
    CatalogueReadResult result;
};

// Reads a whole catalogue into new, empty lists with nothing selected. The size is passed along
// with the pointer, so the bytes may hold zeros, as they do in the random-byte test.
Loaded load(const QByteArray& bytes) {
    Loaded l;
    l.result = ParseCatalogueText(std::string_view(bytes.data(), std::size_t(bytes.size())), false, l.lists,
                                  l.state);
    return l;
}

// The date and time are fixed because they go into the header line; with the clock in their place
// two saves of one drawing could differ. The views are kept in the parse state and not in the
// lists, so they have to be carried over here for the view lines to come out as read.
CatalogueWriteOptions saveOptions(const CatalogueParseState& state) {
    CatalogueWriteOptions o;
    o.date = QDate(2024, 3, 7);
    o.time = QTime(9, 5);
    o.views = state.views;
    return o;
}

// The pointers are borrowed and stand in list order, so two drawings can be compared index by
// index.
std::vector<punkttype*> points(const CatalogueLists& l) {
    std::vector<punkttype*> v;
    for (punkttype* p = l.pointHead; p; p = p->next)
        v.push_back(p);
    return v;
}

// ---- Point lines ---------------------------------------------------------------------------

TEST_F(CatalogueLines, CommaPointUnderENAndItsFixedForm) {
    axes("EN");
    CatalogueLists lists;
    CatalogueParseState state;
    ASSERT_TRUE(ParseCatalogueLine(u"6,1001,K1,512345.678,6123456.789", false, lists, state));
    ASSERT_EQ(lists.pointCount, 1);
    const punkttype& p = *lists.pointHead;
    EXPECT_EQ(p.pktnr, QStringLiteral("1001"));
    EXPECT_EQ(p.pkode, QStringLiteral("K1"));
    // Under EN the first number is the easting, kept negated in xp, and the second is the
    // northing, kept in yp: 512345.678 becomes -512345.678.
    EXPECT_NEAR(p.xp, -512345.678, 1e-9);
    EXPECT_NEAR(p.yp, 6123456.789, 1e-9);
    // The line stops after the coordinates. The missing height is undefined, yet the three
    // integers become 0, and that difference decides which fixed form the save uses.
    EXPECT_TRUE(IsUndef(p.zp));
    EXPECT_TRUE(p.oprind.isEmpty());
    EXPECT_EQ(p.iRot, 0);
    EXPECT_EQ(p.grp, 0);
    EXPECT_EQ(p.photoIdx, 0);
    EXPECT_FALSE(p.orto);
    EXPECT_EQ(p.info, nullptr);

    // Saved in the fixed form: the long form (its integers are 0), undefined values as dashes
    // of each field's width.
    CatalogueWriteOptions o;
    o.header = o.viewLines = false;
    EXPECT_EQ(FormatCatalogue(lists, o),
              QByteArray(" 6 1001         K1           512345.678   6123456.789  ------------ ---------- "
                         "---------- ---------- ----------          0          0          0 ----------\r\n"));
}

TEST_F(CatalogueLines, UndefinedValuesAreDashesOfTheFieldWidth) {
    PointFields f;
    f.number = QStringLiteral("7");
    f.code = QStringLiteral("K");
    // This is the short fixed form, which ends after the origin and three reals. A point that came
    // through the catalogue reader has integers of 0 and gets the long form instead.
    EXPECT_EQ(FormatPointRecordFixed(f),
              QStringLiteral(" 6 7            K          ------------  ------------  "
                             "------------ ---------- ---------- ---------- ----------"));
    // In the full comma form the coordinates and the height keep twelve dashes, while the origin
    // and the seven values after it shrink to one dash each, eight in all. The 2D form ends after
    // the coordinates.
    EXPECT_EQ(FormatPointRecord(f, u"FULDT"),
              QStringLiteral("6,7,K,------------,------------,------------,-,-,-,-,-,-,-,-"));
    EXPECT_EQ(FormatPointRecord(f, u"2D"), QStringLiteral("6,7,K,------------,------------"));
    // Dashes read back as undefined values.
    PointFields back;
    EXPECT_FALSE(ParsePointRecord(FormatPointRecordFixed(f), back)); // coordinates are required
    EXPECT_TRUE(IsUndef(back.z));
    EXPECT_TRUE(IsUndef(back.r3));
    ObservationFields obs;
    // An observation with nothing set gets type 4. Its empty number and code are written as a pair
    // of quotes, since an empty field in a line separated by blanks would vanish and shift the
    // fields after it.
    EXPECT_EQ(
        FormatObservationRecord(obs),
        QStringLiteral(" 4 \"\"           \"\"         --------  -------- ------ --------- ------ ------"));
}

TEST_F(CatalogueLines, AxisOrderOfPointLines) {
    // The internal pair is the same in the three cases, xp -500 and yp 6000. NE writes yp and then
    // xp with its sign turned, EN writes those two the other way round, and NW writes yp and then
    // xp as it stands.
    const struct {
        const char* order;
        double xp, yp;
        const char* firstThenSecond;
    } cases[] = {
        {"NE", -500, 6000, "    6000.000       500.000"},
        {"EN", -500, 6000, "     500.000      6000.000"},
        {"NW", -500, 6000, "    6000.000      -500.000"},
    };
    for (const auto& c : cases) {
        axes(c.order);
        CatalogueLists lists;
        auto p = std::make_unique<punkttype>();
        p->pktnr = QStringLiteral("1");
        p->pkode = QStringLiteral("K");
        p->xp = c.xp;
        p->yp = c.yp;
        p->zp = undefReal;
        p->rval1 = p->rval2 = p->rval3 = p->rval4 = undefReal;
        p->iRot = p->grp = p->photoIdx = undefInt;
        lists.appendPoint(std::move(p));
        CatalogueWriteOptions o;
        o.header = o.viewLines = false;
        const QByteArray line = FormatCatalogue(lists, o);
        // The coordinates start at column 27, after a type of 3 columns, a number of 13 and a code
        // of 11, gaps included. The 26 characters are twelve for the first coordinate, two blanks
        // and twelve for the second.
        EXPECT_EQ(line.mid(27, 26), QByteArray(c.firstThenSecond)) << c.order << ": " << line.constData();

        // The single-record parser gives (Y, X): easting, northing whatever the order.
        PointFields f;
        ASSERT_TRUE(ParsePointRecord(platform::decodeCp1252(line.trimmed()), f));
        // Of these three orders NE alone makes the parser swap the columns: 6000 500 gives y 500
        // and x 6000. EN and NW take the first column as y and the second as x, which under NW
        // gives y 6000 and x -500.
        if (QByteArray(c.order) == "NW") {
            EXPECT_NEAR(f.y, 6000, 1e-9);
            EXPECT_NEAR(f.x, -500, 1e-9);
        } else {
            EXPECT_NEAR(f.y, 500, 1e-9) << c.order;
            EXPECT_NEAR(f.x, 6000, 1e-9) << c.order;
        }
        // ... and formats it back to the same line.
        EXPECT_EQ(cp1252(FormatPointRecordFixed(f)) + "\r\n", line) << c.order;
    }
}

TEST_F(CatalogueLines, LongNumbersCodesAndOriginsAreNeverCut) {
    // The numbers, codes and origins are longer than their columns of 12, 10 and 10 characters.
    // The first two points differ in the last character of each, so cutting a field would make
    // them alike. Both values of the setting have to keep the fields whole.
    for (const char* rightAligned : {"NEJ", "JA"}) {
        suite().rightAligned = QString::fromLatin1(rightAligned);
        CatalogueLists lists;
        CatalogueParseState state;
        ASSERT_TRUE(
            ParseCatalogueLine(u"6 12345678901234 KODE12345678 1 2 3 OPRINDELSE123", false, lists, state));
        ASSERT_TRUE(
            ParseCatalogueLine(u"6 12345678901235 KODE12345679 3 4 5 OPRINDELSE124", false, lists, state));
        // Fields that would not read back as one field: empty or with separators.
        auto p = std::make_unique<punkttype>();
        // The blank in the number would split it in the fixed form, the comma in the origin would
        // split it in the comma form, and the empty code would let the next field slide into its
        // place.
        p->pktnr = QStringLiteral("A 1");
        p->pkode = QString();
        p->oprind = QStringLiteral("GPS,RTK");
        p->xp = 1, p->yp = 2, p->zp = 3;
        lists.appendPoint(std::move(p));

        CatalogueWriteOptions o;
        o.header = o.viewLines = false;
        for (bool comma : {false, true}) {
            o.fullCommaForm = comma;
            Loaded back = load(FormatCatalogue(lists, o));
            ASSERT_EQ(back.lists.pointCount, 3) << rightAligned;
            const auto got = points(back.lists);
            const auto want = points(lists);
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(got[i]->pktnr, want[i]->pktnr) << rightAligned << " comma " << comma;
                EXPECT_EQ(got[i]->pkode, want[i]->pkode);
                EXPECT_EQ(got[i]->oprind, want[i]->oprind);
                EXPECT_NEAR(got[i]->zp, want[i]->zp, 1e-9);
            }
        }
    }
}

// ---- Text lines ----------------------------------------------------------------------------

TEST_F(CatalogueLines, TextLines) {
    TextFields t;
    // Type 10 has no height: after the code and two coordinates come the angle, the size, the
    // alignment and the text, here 12.6, 0, 1 and "to ord". Type 12 has the height before the
    // angle.
    ASSERT_TRUE(ParseTextRecord(u"10 K 1 2 12.6 0 1 to ord", t));
    EXPECT_EQ(t.size, 100); // 0 or less reads as 100
    EXPECT_EQ(t.text, QStringLiteral("to ord"));
    EXPECT_TRUE(IsUndef(t.z));
    // One blank after the alignment is the separator, and a second one already belongs to the
    // text.
    ASSERT_TRUE(ParseTextRecord(u"10 K 1 2 0 50 3  indrykket", t));
    EXPECT_EQ(t.text, QStringLiteral(" indrykket"));
    ASSERT_TRUE(ParseTextRecord(u"10 K 1 2 0 50 3", t));
    EXPECT_EQ(t.text, QString());
    // Once the alignment is read, the rest of the line is text, so the comma in "a,b" does not
    // start a new field.
    ASSERT_TRUE(ParseTextRecord(u"12,K,1,2,7.5,0,50,3,a,b", t));
    EXPECT_NEAR(t.z, 7.5, 1e-9);
    EXPECT_EQ(t.text, QStringLiteral("a,b"));
    EXPECT_FALSE(ParseTextRecord(u"12 K 1 2 7.5 0 50", t)); // no alignment
    EXPECT_FALSE(ParseTextRecord(u"10 K 1 2 x 50 1 t", t)); // bad angle

    // The angle keeps its decimals: a text is never turned by a load and save.
    t = {};
    t.code = QStringLiteral("TXT");
    t.y = 512300, t.x = 6123400;
    t.angle = 12.6;
    t.size = 250;
    t.just = 1;
    t.text = QStringLiteral("Skel");
    const QString line = FormatTextRecord(t);
    EXPECT_EQ(line, QStringLiteral("10 TXT          512300.000  6123400.000 12.6000   250  1 Skel"));
    TextFields back;
    ASSERT_TRUE(ParseTextRecord(line, back));
    EXPECT_NEAR(back.angle, 12.6, 1e-9);
    EXPECT_EQ(FormatTextRecord(back), line);
    t.z = 45.12;
    EXPECT_EQ(FormatTextRecord(t),
              QStringLiteral("12 TXT          512300.000  6123400.000       45.120 12.6000   250  1 Skel"));
}

TEST_F(CatalogueLines, TextRecordEditedUnderNEKeepsItsCoordinates) {
    axes("NE");
    // Under NE the northing stands first, so the parser puts the second number, 512300, in y and
    // the first in x, and the formatter has to swap them back. If one side ignored the order,
    // editing a text would exchange its coordinates.
    const QString line = QStringLiteral("10 TXT         6123400.000   512300.000 0.0000   250  1 Skel");
    TextFields t;
    ASSERT_TRUE(ParseTextRecord(line, t));
    EXPECT_NEAR(t.y, 512300, 1e-9); // (Y, X) as the point parser gives them
    EXPECT_NEAR(t.x, 6123400, 1e-9);
    EXPECT_EQ(FormatTextRecord(t), line);
}

// ---- Set-up, observation and comment lines -------------------------------------------------

TEST_F(CatalogueLines, SetupLinesKeepTheirRepetitionCounts) {
    SetupFields s;
    ASSERT_TRUE(ParseSetupRecord(u" 2 ST1 K 1.560 2 3 1 0", s));
    // The last count is a written 0 and has to be kept as such, not taken for a count that is
    // missing.
    EXPECT_EQ(s.repetitions, (std::array<int32_t, 4>{2, 3, 1, 0}));
    const QString line = FormatSetupRecord(s);
    EXPECT_EQ(line, QStringLiteral(" 2 ST1          K            1.56 2 3 1 0"));
    SetupFields again;
    ASSERT_TRUE(ParseSetupRecord(line, again));
    EXPECT_EQ(again.repetitions, s.repetitions);
    EXPECT_EQ(FormatSetupRecord(again), line);
    // A line without counts stays without them.
    ASSERT_TRUE(ParseSetupRecord(u" 2 ST2 K 1.5", again));
    // The same object held the counts 2 3 1 0 just before, so the parser has to clear old counts
    // when a line brings none.
    EXPECT_EQ(FormatSetupRecord(again), QStringLiteral(" 2 ST2          K            1.50"));
    EXPECT_FALSE(ParseSetupRecord(u" 2", again));        // the number is required
    // A line of another type is passed over with true, so true alone does not show that a set-up
    // was read.
    EXPECT_TRUE(ParseSetupRecord(u" 6 1 K 1 2", again)); // another type: nothing read
}

TEST_F(CatalogueLines, ObservationLinesKeepTheirType) {
    ObservationFields o;
    ASSERT_TRUE(ParseObservationRecord(u" 3 101 K2 123.4567 98.7654 1.5 45.678 0.01 -0.02", o));
    // Type 3 differs from the type 4 of an empty observation, so a parser or formatter that fell
    // back on the default would be caught here.
    EXPECT_EQ(o.type, 3);
    const QString line = FormatObservationRecord(o);
    EXPECT_EQ(line,
              QStringLiteral(" 3 101          K2         123.4567   98.7654   1.50    45.678  0.010 -0.020"));
    ObservationFields again;
    ASSERT_TRUE(ParseObservationRecord(line, again));
    EXPECT_EQ(FormatObservationRecord(again), line);
    // This line has five reals after its code where the accepted one has six, and a missing last
    // value makes the parser refuse it.
    EXPECT_FALSE(ParseObservationRecord(u" 4 101 K2 123.4567 98.7654 1.5 45.678 0.01", again));

    QString comment;
    EXPECT_TRUE(ParseCommentRecord(u" 8   Målt med GPS  ", comment));
    EXPECT_EQ(comment, QStringLiteral("Målt med GPS"));
    EXPECT_EQ(FormatCommentRecord(comment), QStringLiteral(" 8 Målt med GPS"));
    EXPECT_FALSE(ParseCommentRecord(u" 6 1 K 1 2", comment));
    // Leading blanks and whatever follows the digits are ignored, while a field that does not
    // begin with a number gives -1.
    EXPECT_EQ(FieldToInt(u"  12 x"), 12);
    EXPECT_EQ(FieldToInt(u"x 12"), -1);

    PointOrXyzFields xyz;
    // Bare coordinates have no type or number, so the number becomes a dash and i1 becomes 0. One
    // value alone is refused.
    ASSERT_TRUE(ReadPointOrXYZLine(u"100.5 200.25 3", xyz));
    EXPECT_EQ(xyz.number, QStringLiteral("-"));
    EXPECT_NEAR(xyz.second, 200.25, 1e-9);
    EXPECT_EQ(xyz.i1, 0);
    EXPECT_FALSE(ReadPointOrXYZLine(u"100.5", xyz));
}

// ---- The catalogue reader ------------------------------------------------------------------

TEST_F(CatalogueLines, HeaderViewAndInfoLines) {
    axes("NW");
    CatalogueLists lists;
    CatalogueParseState state;
    // The header and view lines, the blank line and the line that begins with a word must not open
    // an info sequence, or the first real comment would not be the start of one. The word line
    // even holds a complete point after its first word, and that point must not be read.
    const char16_t* lines[] = {
        u" 8 1==> Kvp Grafisk Editor            , Katalog oprettet: 2024.03.07, 9:05",
        u" 8 2==> Opgave: Vej, Jnr.: 12, Init.: AB",
        u" 8 V3==> 1 2 3 4",
        u"",
        u"ord 6 1 K 1 2",
        u" 8 første kommentar",
        u" 8 anden kommentar",
        u" 6 1 K 10 20",
        u" 6 2 K 11 21",
    };
    for (const char16_t* l : lines)
        EXPECT_TRUE(ParseCatalogueLine(QStringView(l), false, lists, state));
    EXPECT_EQ(state.linesRead, 9);
    EXPECT_TRUE(state.viewLinesRead);
    EXPECT_TRUE(state.viewRead[3]);
    EXPECT_FALSE(state.viewRead[1]);
    // View corners follow the axis order as points do: under NW the second number is x, so 1 2 3 4
    // gives xmin 2 and ymin 1. The reader's added 1e-13 is far more than the few last places
    // EXPECT_DOUBLE_EQ allows, so leaving it out would fail here.
    EXPECT_DOUBLE_EQ(state.views[3].xmin, 2 + 1e-13);
    EXPECT_DOUBLE_EQ(state.views[3].ymin, 1 + 1e-13);
    EXPECT_DOUBLE_EQ(state.views[3].xmax, 4 + 1e-13);
    EXPECT_DOUBLE_EQ(state.views[3].ymax, 3 + 1e-13);
    // Headers, the blank line and the word line are not kept; the two comments are one
    // sequence that both points carry.
    ASSERT_EQ(lists.infoCount, 2);
    EXPECT_TRUE(lists.infoHead->seqStart);
    EXPECT_FALSE(lists.infoHead->next->seqStart);
    EXPECT_EQ(lists.infoHead->info, QStringLiteral(" 8 første kommentar"));
    ASSERT_EQ(lists.pointCount, 2);
    // Both points hold the address of the first line of the sequence, not of the last line read,
    // so records that share a sequence also share a pointer.
    EXPECT_EQ(lists.pointHead->info, lists.infoHead);
    EXPECT_EQ(lists.pointTail->info, lists.infoHead);
    EXPECT_EQ(lists.pointTail->prev, lists.pointHead);

    CatalogueWriteOptions o = saveOptions(state);
    o.header = o.viewLines = false;
    // The sequence is written before the first point that carries it, and the second point follows
    // without a repeat. The coordinates come out in the columns they were read from.
    EXPECT_EQ(FormatCatalogue(lists, o),
              cp1252(QStringLiteral(" 8 første kommentar\r\n 8 anden kommentar\r\n")) +
                  QByteArray(" 6 1            K                10.000        20.000  "
                             "------------ ---------- ---------- ---------- ---------- "
                             "         0          0          0 ----------\r\n"
                             " 6 2            K                11.000        21.000  "
                             "------------ ---------- ---------- ---------- ---------- "
                             "         0          0          0 ----------\r\n"));

    // Header lines as the save writes them.
    EXPECT_EQ(FormatHeaderLine1(QDate(2024, 3, 7), QTime(9, 5)), QString::fromUtf16(lines[0]));
    EXPECT_EQ(FormatHeaderLine2(QStringLiteral("Vej"), QStringLiteral(" 12 "), QStringLiteral("AB ")),
              QString::fromUtf16(lines[1]));
}

TEST_F(CatalogueLines, OrthogonalPointsAndSelection) {
    axes("EN");
    CatalogueLists lists;
    CatalogueParseState state;
    for (const char16_t* l :
         {u"6 100 K 10 20", u"6 200 K 30 40", u"51 100", u"52 200", u" 5 300 K5 3.5 -10.25"})
        ASSERT_TRUE(ParseCatalogueLine(QStringView(l), true, lists, state));
    ASSERT_EQ(lists.pointCount, 3);
    EXPECT_EQ(lists.selCount, 3);
    const punkttype& o = *lists.pointTail;
    EXPECT_TRUE(o.orto);
    // Orthogonal measures are not coordinates, so the sign change does not apply to them: the
    // first goes to yp and the second to xp, though under EN an ordinary point has its negated
    // easting there.
    EXPECT_NEAR(o.yp, 3.5, 1e-9); // the measures as they stand
    EXPECT_NEAR(o.xp, -10.25, 1e-9);
    EXPECT_TRUE(IsUndef(o.zp));
    ASSERT_EQ(lists.ortoCount, 1);
    EXPECT_EQ(lists.ortoHead->pnr1, QStringLiteral("100"));
    EXPECT_EQ(lists.ortoHead->pnr2, QStringLiteral("200"));
    EXPECT_EQ(lists.ortoHead->pnr, QStringLiteral("300"));
    // Selected records do not widen the extents.
    EXPECT_GT(lists.extXmin, lists.extXmax);

    CatalogueWriteOptions w;
    w.header = w.viewLines = false;
    const QByteArray saved = FormatCatalogue(lists, w);
    EXPECT_TRUE(saved.endsWith(
        "51 100         \r\n52 200         \r\n 5 300          K5                3.500       -10.250\r\n"))
        << saved.constData();
    // Without one of its base points the orthogonal point is left out.
    lists.pointHead->slettet = 1;
    EXPECT_FALSE(FormatCatalogue(lists, w).contains(" 5 300"));
}

TEST_F(CatalogueLines, AnOrthogonalPointKeepsItsOwnInfoLines) {
    CatalogueLists lists;
    CatalogueParseState state;
    // The comment stands before the base lines, so 51 and 52 must not cut the link between it and
    // point 300. On saving, the comment belongs to that point and has to come out exactly once.
    for (const char16_t* l : {u"6 100 K 10 20", u"6 200 K 30 40", u" 8 om 300", u"51 100", u"52 200",
                              u" 5 300 K5 3.5 -10.25"})
        ASSERT_TRUE(ParseCatalogueLine(QStringView(l), false, lists, state));
    CatalogueWriteOptions w;
    w.header = w.viewLines = false;
    const QByteArray saved = FormatCatalogue(lists, w);
    EXPECT_EQ(saved.count("om 300"), 1) << saved.constData();
    Loaded back = load(saved);
    ASSERT_NE(back.lists.pointTail, nullptr);
    ASSERT_NE(back.lists.pointTail->info, nullptr);
    EXPECT_EQ(FormatCatalogue(back.lists, w), saved);
}

TEST_F(CatalogueLines, ASequenceSharedByATextAndThePointsAfterItIsWrittenOnce) {
    CatalogueLists lists;
    CatalogueParseState state;
    for (const char16_t* l : {u" 8 om teksten", u"10 T 1 2 0 100 1 tekst", u" 6 1 K 10 20"})
        ASSERT_TRUE(ParseCatalogueLine(QStringView(l), false, lists, state));
    // The text and the point share one sequence but sit in separate lists, so the writer has to
    // notice across the lists that the sequence is already written. A second copy would come back
    // as another info line.
    EXPECT_EQ(lists.pointHead->info, lists.textHead->info);
    CatalogueWriteOptions w;
    w.header = w.viewLines = false;
    const QByteArray once = FormatCatalogue(lists, w);
    EXPECT_EQ(once.count("om teksten"), 1);
    Loaded back = load(once);
    EXPECT_EQ(back.lists.infoCount, 1);
    EXPECT_EQ(FormatCatalogue(back.lists, w), once);
}

TEST_F(CatalogueLines, ATextBetweenAPointsSequenceAndAnotherIsWrittenBesideThePoints) {
    // Texts T1 (sequence S) and T2 (sequence U), the point after T1 carrying S: writing all
    // texts first would write S a second time before the point.
    CatalogueLists lists;
    CatalogueParseState state;
    // Separate lists do not record that T1, the point and T2 stood in this order. The shared
    // sequence is the clue: S joins T1 to the point, so the point has to be written before U and
    // T2.
    for (const char16_t* l : {u" 8 om S", u"10 T1 1 2 0 100 1 en", u" 6 1 K 10 20", u" 8 om U",
                              u"10 T2 3 4 0 100 1 to"})
        ASSERT_TRUE(ParseCatalogueLine(QStringView(l), false, lists, state));
    CatalogueWriteOptions w;
    w.header = w.viewLines = false;
    const QByteArray saved = FormatCatalogue(lists, w);
    EXPECT_EQ(saved.count("om S"), 1) << saved.constData();
    EXPECT_EQ(saved.count("om U"), 1);
    Loaded back = load(saved);
    ASSERT_EQ(back.lists.infoCount, 2);
    // Counting the comment lines is not enough, since a wrong order could leave both comments in
    // the file but tie U to the point. The links are therefore checked after reading back.
    EXPECT_EQ(back.lists.pointHead->info->info, QStringLiteral(" 8 om S"));
    EXPECT_EQ(back.lists.textHead->info->info, QStringLiteral(" 8 om S"));
    EXPECT_EQ(back.lists.textTail->info->info, QStringLiteral(" 8 om U"));
    EXPECT_EQ(FormatCatalogue(back.lists, w), saved);
}

TEST_F(CatalogueLines, TheWriterStreamsTheSameBytesInBlocksAndStopsWhenTheSinkFails) {
    CatalogueLists lists;
    CatalogueParseState state;
    for (int i = 0; i < 20000; ++i) { // about 3 MiB of fixed lines
        if (i % 1000 == 0) {
            ASSERT_TRUE(ParseCatalogueLine(QStringView(QStringLiteral(" 8 blok %1").arg(i)), false, lists, state));
        }
        ASSERT_TRUE(ParseCatalogueLine(QStringView(QStringLiteral(" 6 %1 K %1 20").arg(i)), false, lists, state));
    }
    const CatalogueWriteOptions o = saveOptions(state);
    QByteArray streamed;
    int blocks = 0;
    // The sink returns true to go on. A block ends with a complete line, and the blocks joined in
    // order are the bytes that FormatCatalogue gives in one piece.
    EXPECT_TRUE(WriteCatalogue(lists, o, [&](const QByteArray& b) {
        ++blocks;
        EXPECT_TRUE(b.endsWith("\r\n"));
        streamed += b;
        return true;
    }));
    EXPECT_GT(blocks, 1);
    EXPECT_EQ(streamed, FormatCatalogue(lists, o));

    int calls = 0;
    // The expression ++calls < 2 is true for the first block and false for the second. The writer
    // then has to stop and return false, so the count stays at 2.
    EXPECT_FALSE(WriteCatalogue(lists, o, [&](const QByteArray&) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2); // nothing handed on after the failed block
}

// A catalogue with every kind of line: headers, views, comments, texts, set-ups,
// observations, foreign records, points in the fixed short and long form and in each comma
// form, quoted and long fields, orthogonal points with their base lines.
QByteArray sampleCatalogue() {
    const QString text = QStringLiteral(
        " 8 1==> Kvp Grafisk Editor            , Katalog oprettet: 2023.01.02,10:11\n"
        " 8 2==> Opgave: Vej, Jnr.: 12, Init.: AB\r\n"
        " 8 V1==>   512000.000  6123000.000   513000.000  6124000.000\r\n"
        " 8 V2==>   512100.000  6123100.000   512900.000  6123900.000\r\n"
        " 8 V3==>   1 2 3 4\r\n"
        " 8 V4==>   5 6 7 8\r\n"
        " 8 Måling af skel ved Ærø\r\n"
        " 8 Instrument: TS 15\r\n"
        "10 TXT1       512300.000  6123400.000 12.6   250  1 Skelsten  nr. 5   \r\n"
        "12 txt2       512310.000  6123410.000       45.120 100.25   0  3 Høj\r\n"
        " 2 ST1        K          1.560 1 2 3 0\r\n"
        " 3 101        K2         123.4567  98.7654  1.500   45.678  0.010 -0.020\r\n"
        " 4 102        K2         223.4567  99.7654  1.600  145.678  0.000  0.000\r\n"
        " 9 fremmed post, beholdes\r\n"
        " 6 1001       K1         512345.678  6123456.789      12.345 GPS        1.000 2.000 3.000\r\n"
        " 6 1002       K1         512346.678  6123457.789      ------------ ---------- ---------- ---------- "
        "---------- 4 5 6 7.25\r\n"
        "6,1003,k2,512347.1,6123457.2\r\n"
        "6,1004,K2,512348.1,6123458.2,13.5\r\n"
        "6,1005,K2,512349,6123459,14,NIV\r\n"
        "6,1006,K2,512350,6123460,15,NIV,1,2,3\r\n"
        "6,1007,K2,512351,6123461,16,NIV,1,2,3,4,5,6,7.5\r\n"
        " 8 næste objekt\r\n"
        " 6 \"A 1\"      K3         512352.000  6123462.000  17 \"GPS RTK\"\r\n"
        " 6 12345678901234 KODE123456789 512353 6123463 18 OPRINDELSE12345\r\n"
        "51 1001\r\n"
        "52 1002\r\n"
        " 5 2001       K5              3.500       10.250\r\n"
        " 6\t1008\tK1\t512354\t6123464\t-0.5\r\n"
        " 8 slut på filen\r\n");
    return cp1252(text);
}

TEST_F(CatalogueLines, PointsFormattedOnThreadsGiveTheSameBytes) {
    // Long runs of points between info lines, orthogonal points, texts and deleted or
    // unselected points: any number of threads writes the bytes of one.
    for (const char* order : {"EN", "NE"}) {
        axes(order);
        CatalogueLists lists;
        CatalogueParseState state;
        std::mt19937 rng(5);
        for (int i = 0; i < 60000; ++i) {
            // Out of 20000 values, 3 give an info line, 2 a pair of base lines, 2 an orthogonal
            // point and 1 a text. Over 60000 rounds that is a few of each, with thousands of plain
            // points in between.
            const unsigned r = rng() % 20000;
            // For i = 8 the line is "6,8,K1,512008.125,6123008.5,8".
            QString line = QStringLiteral("6,%1,K%2,%3.125,%4.5,%5").arg(i).arg(i % 7).arg(512000 + i).arg(6123000 + i).arg(i % 90);
            if (r < 3) line = QStringLiteral(" 8 afsnit %1").arg(i);
            else if (r < 5) line = QStringLiteral("51 %1\r\n52 %2").arg(i - 1).arg(i - 2);
            else if (r < 7) line = QStringLiteral(" 5 O%1 K 1.5 2.5").arg(i);
            else if (r < 8) line = QStringLiteral("10 T %1 %2 0 100 1 tekst").arg(512000 + i).arg(6123000 + i);
            // A base pair is two lines in one string, and the parser takes one line at a time.
            // Where i is a multiple of 3 the records are read as selected, which leaves a mixture
            // for the selectedOnly runs.
            for (const QString& l : line.split(QStringLiteral("\r\n")))
                ASSERT_TRUE(ParseCatalogueLine(QStringView(l), i % 3 == 0, lists, state));
        }
        int n = 0;
        // Points 7, 1007, 2007 and so on are marked as deleted, so that the runs shared out among
        // threads hold records that give no output.
        for (punkttype* p = lists.pointHead; p; p = p->next, ++n)
            if (n % 1000 == 7) p->slettet = 1;
        for (const bool selectedOnly : {false, true})
            for (const bool comma : {false, true}) {
                CatalogueWriteOptions o = saveOptions(state);
                o.selectedOnly = selectedOnly;
                o.fullCommaForm = comma;
                const QByteArray one = FormatCatalogue(lists, o);
                // With selectedOnly about a third of the points are left, near 20000 lines. The
                // check guards against an output so short that comparing thread counts would show
                // little.
                ASSERT_GT(one.count('\n'), 10000);
                for (const int threads : {2, 5, 8}) {
                    o.threads = threads;
                    QByteArray streamed;
                    EXPECT_TRUE(WriteCatalogue(lists, o, [&](const QByteArray& b) {
                        streamed += b;
                        return true;
                    }));
                    EXPECT_EQ(streamed, one) << order << " " << threads << " threads";
                    // The thread count is also set for FormatCatalogue here, and the bytes in one
                    // piece must not depend on it either.
                    EXPECT_EQ(FormatCatalogue(lists, o), one);
                }
            }
    }
}

TEST_F(CatalogueLines, ACatalogueWritesBackByteIdenticalOnTheSecondSave) {
    for (const char* order : {"EN", "NE", "NW"}) {
        axes(order);
        Loaded first = load(sampleCatalogue());
        EXPECT_EQ(first.result.rejected, 0) << order;
        EXPECT_EQ(first.lists.pointCount, 11) << order;
        EXPECT_EQ(first.lists.textCount, 2) << order;
        EXPECT_EQ(first.lists.infoCount, 8) << order;
        EXPECT_EQ(first.lists.ortoCount, 1) << order;
        // This save may differ from the sample, since short comma lines are rewritten in the fixed
        // form and the header gets the test's own date. What has to hold is that reading this save
        // and saving again changes nothing.
        const QByteArray save1 = FormatCatalogue(first.lists, saveOptions(first.state));

        Loaded second = load(save1);
        EXPECT_EQ(second.result.rejected, 0) << order;
        const QByteArray save2 = FormatCatalogue(second.lists, saveOptions(second.state));
        EXPECT_EQ(save2, save1) << order;

        // Nothing was lost or moved on the way.
        EXPECT_EQ(second.lists.pointCount, first.lists.pointCount);
        EXPECT_EQ(second.lists.textCount, first.lists.textCount);
        EXPECT_EQ(second.lists.infoCount, first.lists.infoCount);
        const auto a = points(first.lists), b = points(second.lists);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(b[i]->pktnr, a[i]->pktnr) << order;
            // An empty origin is written, and so comes back, as dashes of its width.
            const QString origin = a[i]->oprind.isEmpty() ? QStringLiteral("----------") : a[i]->oprind;
            EXPECT_EQ(b[i]->oprind, origin) << order << " " << a[i]->pktnr.toStdString();
            EXPECT_NEAR(b[i]->xp, a[i]->xp, 1e-9) << order;
            EXPECT_NEAR(b[i]->yp, a[i]->yp, 1e-9) << order;
            EXPECT_EQ(b[i]->iRot, a[i]->iRot);
            EXPECT_EQ(b[i]->orto, a[i]->orto);
        }
        EXPECT_NEAR(second.lists.textHead->rot, 12.6, 1e-9) << order;
        // The sample has two blanks inside this text and three after it. The inner ones are kept
        // and the trailing ones dropped.
        EXPECT_EQ(second.lists.textHead->txt, QStringLiteral("Skelsten  nr. 5")) << order;
        // Views are indexed from 1 to 4, as in the V1 to V4 lines.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(second.state.views[i].xmin, first.state.views[i].xmin, 1e-9)
                << order << " view " << i;
            EXPECT_NEAR(second.state.views[i].ymax, first.state.views[i].ymax, 1e-9)
                << order << " view " << i;
        }
    }
}

TEST_F(CatalogueLines, EveryLineEndAndEncodingGivesTheSameDrawing) {
    // The sample with its line ends as LF, CR LF and lone CR (older Mac programs), and in
    // UTF-8 and UTF-16 with their byte-order marks, reads as the same drawing.
    axes("EN");
    const QByteArray crlf = sampleCatalogue();
    Loaded reference = load(crlf);
    ASSERT_EQ(reference.lists.pointCount, 11);
    const QByteArray expected = FormatCatalogue(reference.lists, saveOptions(reference.state));
    QByteArray lf = crlf, cr = crlf;
    lf.replace("\r\n", "\n");
    // The sample mixes LF and CR LF, so it is brought to LF first. Replacing CR LF with CR
    // directly would leave the lone LF of the first line behind.
    cr.replace("\r\n", "\n").replace('\n', '\r');
    const QString text = platform::decodeCp1252(cr);
    QByteArray utf16("\xFF\xFE");
    // The low byte goes first, as the mark FF FE says: å, U+00E5, becomes E5 00.
    for (const QChar c : text)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"lf", lf},
        {"cr", cr},
        {"cr, no end after the last line", cr.chopped(1)},
        {"utf-8, cr", "\xEF\xBB\xBF" + text.toUtf8()},
        {"utf-16, cr", utf16},
    };
    for (const auto& c : cases) {
        Loaded l = load(c.bytes);
        EXPECT_EQ(l.result.rejected, 0) << c.name;
        // The line counts have to agree as well: an end after the last line adds no empty line,
        // and a missing end loses no line.
        EXPECT_EQ(l.result.lines, reference.result.lines) << c.name;
        EXPECT_EQ(FormatCatalogue(l.lists, saveOptions(l.state)), expected) << c.name;
    }
}

TEST_F(CatalogueLines, ENAndNEGiveTheSameDrawing) {
    // A catalogue read under "EN", saved under "NE" and read back under "NE" is the same
    // drawing: the internal axes mean the same under both orders.
    axes("EN");
    Loaded en = load(sampleCatalogue());
    // The order changes between reading and saving. Point 1001, read as 512345.678 and
    // 6123456.789, is held with xp -512345.678, and under NE it goes out with 6123456.789 first.
    // Both the save and the second read have to run under NE to meet in the same internal values.
    axes("NE");
    Loaded ne = load(FormatCatalogue(en.lists, saveOptions(en.state)));
    const auto a = points(en.lists), b = points(ne.lists);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(b[i]->xp, a[i]->xp, 1e-9) << a[i]->pktnr.toStdString();
        EXPECT_NEAR(b[i]->yp, a[i]->yp, 1e-9) << a[i]->pktnr.toStdString();
    }
    EXPECT_NEAR(ne.lists.textHead->xp, en.lists.textHead->xp, 1e-9);
    EXPECT_NEAR(ne.lists.textHead->yp, en.lists.textHead->yp, 1e-9);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(ne.state.views[i].xmin, en.state.views[i].xmin, 1e-9);
        EXPECT_NEAR(ne.state.views[i].ymin, en.state.views[i].ymin, 1e-9);
    }
}

TEST_F(CatalogueLines, DamagedLinesGiveTheirStatusAndLoseNoNeighbour) {
    axes("EN");
    // Accepted does not mean that a record was made. A point, text or orthogonal line without a
    // needed field, or with a bad one, gives false. A line that does not begin with a usable type,
    // such as one opening with a quote, is passed over with true and adds nothing. The unknown
    // types -5 and 7 are kept as info lines. A bad value after the coordinates of a point does not
    // cost the point.
    const struct {
        // A std::string with a given length can hold a zero byte. In the case of length 12 the
        // zero stands after "6 2 K 1", and the count also takes in the literal's closing zero.
        std::string line;
        bool accepted;
        int points, texts, infos; // records the line adds
    } cases[] = {
        {"6 2 K abc 2", false, 0, 0, 0},
        {"6 2 K 1", false, 0, 0, 0},
        {"6 2", false, 0, 0, 0},
        {"6", false, 0, 0, 0},
        {"6 2 K 1 2 h", true, 1, 0, 0},
        {"6 2 K 1 2 3 O x 1..2 - 1.5 2 3", true, 1, 0, 0},
        {std::string("6 2 K 1\0002 3", 12), false, 0, 0, 0},
        {"6 \"2 K 1 2", false, 0, 0, 0},
        {"10 K 1 2 x 100 1 t", false, 0, 0, 0},
        {"12 K 1 2 3 4", false, 0, 0, 0},
        {"5 2 K 1", false, 0, 0, 0},
        {"\x01\xFF\x80 6 2 K 1 2", true, 0, 0, 0},
        {"\"6 2 K 1 2", true, 0, 0, 0},
        {"99999999999 K 1 2", true, 0, 0, 0},
        {"8 V1==> 1 2 x 4", true, 0, 0, 0},
        {"-5 fremmed", true, 0, 0, 1},
        {"7 \xE6\xF8\xE5 \x81\x9D", true, 0, 0, 1},
        {std::string(100000, '9') + " 1 2", true, 0, 0, 0},
        {"6 2 K " + std::string(5000, '1') + " 2", false, 0, 0, 0}, // too large for a double
    };
    for (const auto& c : cases) {
        CatalogueLists lists;
        CatalogueParseState state;
        // A good point is read before and after the damaged line into the same lists and state, so
        // the expected count is 2 plus what the line adds. Point 3 shows that nothing from the
        // damaged line carries over.
        ASSERT_TRUE(ParseCatalogueLine(std::string_view("6 1 K 1 2"), false, lists, state));
        EXPECT_EQ(ParseCatalogueLine(std::string_view(c.line), false, lists, state), c.accepted)
            << c.line.substr(0, 40);
        ASSERT_TRUE(ParseCatalogueLine(std::string_view("6 3 K 5 6"), false, lists, state));
        EXPECT_EQ(lists.pointCount, 2 + c.points) << c.line.substr(0, 40);
        EXPECT_EQ(lists.textCount, c.texts) << c.line.substr(0, 40);
        EXPECT_EQ(lists.infoCount, c.infos) << c.line.substr(0, 40);
        EXPECT_EQ(lists.pointHead->pktnr, QStringLiteral("1"));
        EXPECT_EQ(lists.pointTail->pktnr, QStringLiteral("3"));
        EXPECT_NEAR(lists.pointTail->yp, 6, 1e-9);
        // The damaged V1 line is accepted too, but with x as its third number it must not count as
        // a view that was read.
        EXPECT_FALSE(state.viewLinesRead);

        // The same line as UTF-16 gives the same status.
        CatalogueLists again;
        CatalogueParseState againState;
        const QString decoded =
            platform::decodeCp1252(QByteArrayView(c.line.data(), qsizetype(c.line.size())));
        EXPECT_EQ(ParseCatalogueLine(QStringView(decoded), false, again, againState), c.accepted);
    }
    // A bad height or extra value leaves that value undefined and keeps the point.
    CatalogueLists lists;
    CatalogueParseState state;
    ASSERT_TRUE(ParseCatalogueLine(std::string_view("6 2 K 1 2 3 O x 1..2 - 1.5 2 3"), false, lists, state));
    const punkttype& p = *lists.pointHead;
    EXPECT_NEAR(p.zp, 3, 1e-9);
    EXPECT_TRUE(IsUndef(p.rval1));
    EXPECT_TRUE(IsUndef(p.rval2));
    EXPECT_TRUE(IsUndef(p.rval3));
    // The field holds 1.5, which is not an integer: it gives 0, neither cut to 1 nor left
    // undefined. The 2 and 3 after it still land in their own fields.
    EXPECT_EQ(p.iRot, 0);
    EXPECT_EQ(p.grp, 2);
    EXPECT_EQ(p.photoIdx, 3);
}

// Random bytes and damaged copies of a good catalogue: never a crash, and bytes and their
// decoded text give the same drawing.
TEST_F(CatalogueLines, AnyBytesAreSafe) {
    axes("NE");
    std::mt19937 rng(99);
    const QByteArray good = sampleCatalogue();
    // The list holds a zero byte, so its length is taken with sizeof, less the closing zero. With
    // strlen the zero and the 0xFF would be left out.
    static const char tricky[] = "\" ,\t\n\r-.0123456789\x00\xff";
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        const int edits = 1 + int(rng() % 40);
        for (int e = 0; e < edits; ++e) {
            // The size cannot reach 0 here: at most 40 edits remove at most 7 bytes each, 280 in
            // all, and the sample is much longer.
            const int at = int(rng() % unsigned(bytes.size()));
            switch (rng() % 4) {
            case 0:
                bytes[at] = char(rng());
                break;
            case 1:
                bytes.remove(at, int(rng() % 8));
                break;
            case 2:
                bytes.insert(at, tricky[rng() % (sizeof tricky - 1)]);
                break;
            default:
                bytes.insert(at, QByteArray(int(rng() % 5), char(rng())));
                break;
            }
        }
        // The noise replaces the edited copy and may be empty, so a read of no bytes at all can be
        // covered too.
        if (round % 10 == 0) { // pure noise
            bytes.resize(int(rng() % 3000));
            for (char& c : bytes)
                c = char(rng());
        }
        if (round % 7 == 0) bytes.prepend("\xEF\xBB\xBF"); // the UTF-8 path

        Loaded fromBytes = load(bytes);
        // The same lines decoded first (without a byte-order mark the bytes are Windows-1252).
        CatalogueLists lists;
        CatalogueParseState state;
        // With a byte-order mark the reader decodes the bytes in another way, so the line-by-line
        // comparison would not be a fair one. Noise can begin with FF FE or FE FF by chance, hence
        // the tests for those two.
        if (!bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") &&
            !bytes.startsWith("\xFE\xFF")) {
            for (const QString& l : platform::splitTextLines(bytes))
                (void)ParseCatalogueLine(QStringView(l), false, lists, state);
            EXPECT_EQ(lists.pointCount, fromBytes.lists.pointCount);
            EXPECT_EQ(lists.textCount, fromBytes.lists.textCount);
            EXPECT_EQ(FormatCatalogue(lists, saveOptions(state)),
                      FormatCatalogue(fromBytes.lists, saveOptions(fromBytes.state)));
        }
        // Whatever was read writes and reads back.
        const QByteArray save1 = FormatCatalogue(fromBytes.lists, saveOptions(fromBytes.state));
        Loaded back = load(save1);
        EXPECT_EQ(back.result.rejected, 0) << "round " << round;
        EXPECT_EQ(FormatCatalogue(back.lists, saveOptions(back.state)), save1) << "round " << round;
    }
}

// Everything a read leaves: every record with the index of its info line, the info lines with
// their sequence starts, the relations, counters, extents and the parse state.
std::string readState(const CatalogueLists& l, const CatalogueParseState& st, const CatalogueReadResult& r) {
    std::vector<const infotype*> infos;
    for (const infotype* i = l.infoHead; i; i = i->next)
        infos.push_back(i);
    // A null link gives -1. A link to a line that is not in the list gives the length of the list,
    // so it shows up as an index beyond the last line.
    const auto infoIndex = [&](const infotype* i) {
        return i ? int(std::find(infos.begin(), infos.end(), i) - infos.begin()) : -1;
    };
    QString s;
    for (const punkttype* p = l.pointHead; p; p = p->next) {
        s += QString::asprintf("P %s %s %s %.3f %.3f %.3f %d %d %d|", qPrintable(p->pktnr), qPrintable(p->pkode),
                               qPrintable(p->oprind), p->xp, p->yp, p->zp, infoIndex(p->info), int(p->orto),
                               int(p->selected));
        if (p->next) {
            // Back links are not part of the string, so they are checked here as the list is
            // walked.
            EXPECT_EQ(p->next->prev, p);
        }
    }
    for (const txt_type* t = l.textHead; t; t = t->next)
        s += QString::asprintf("T %s %s %d|", qPrintable(t->pkode), qPrintable(t->txt), infoIndex(t->info));
    for (const infotype* i : infos)
        s += QString::asprintf("I %s %d|", qPrintable(i->info), int(i->seqStart));
    for (const ortotype* o = l.ortoHead; o; o = o->next)
        s += QStringLiteral("O %1 %2 %3|").arg(o->pnr1, o->pnr2, o->pnr);
    // The start of the current sequence and lastWasInfo matter beyond this read: they tell the
    // next line whether it continues an info run.
    s += QString::asprintf("counts %d %d %d %d sel %d seq %d last %d ext %.3f %.3f %.3f %.3f %.3f %.3f|",
                           l.pointCount, l.textCount, l.infoCount, l.ortoCount, l.selCount,
                           infoIndex(l.infoSeqStart), int(l.lastWasInfo), l.extXmin, l.extXmax, l.extYmin,
                           l.extYmax, l.extZmin, l.extZmax);
    s += QString::asprintf("state %lld %lld %lld %s %s %d|", (long long)st.linesRead, (long long)st.linesTaken,
                           (long long)st.linesIgnored, qPrintable(st.lastBase1), qPrintable(st.lastBase2),
                           int(st.viewLinesRead));
    for (int v = 1; v <= 4; ++v)
        s += QString::asprintf("V%d %d %.3f %.3f|", v, int(st.viewRead[v]), st.views[v].xmin, st.views[v].ymax);
    s += QString::asprintf("result %lld %lld %d", (long long)r.lines, (long long)r.rejected,
                           int(r.pointLimitReached));
    return s.toStdString();
}

TEST_F(CatalogueLines, LinesReadInPartsOnThreadsGiveTheDrawingOfReadingThemInOrder) {
    // Random catalogues of every kind of line, read in parts as small as a line: info runs,
    // base lines and view lines cross the parts' borders, and the point limit falls anywhere.
    axes("EN");
    // The formats other than the empty one take four integers, so one call can fill whichever is
    // drawn. With 2, 1, 105 and 205 the first gives "6,2,K1,105.5,205.25,1.5,GPS". The one with x
    // as a coordinate is there to be rejected.
    const char* const kinds[] = {
        "6,%d,K%d,%d.5,%d.25,1.5,GPS", " 6 %d K%d %d %d", " 8 kommentar %d %d %d %d", "90 ejer %d %d %d %d",
        "10 T%d %d %d 0 100 1 tekst %d",  "51 B%d %d %d %d", "52 C%d %d %d %d", " 5 %d K%d %d %d",
        " 8 V%d==> 1 2 3 4 %d %d %d", " 8 1==> hoved %d %d %d %d", "6,%d,K%d,x,%d %d", "Ord %d %d %d %d", "",
    };
    const char* const ends[] = {"\r\n", "\n", "\r"};
    std::mt19937 rng(2024);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int lines = 1 + int(rng() % 120);
        for (int i = 0; i < lines; ++i) {
            const char* kind = kinds[rng() % (sizeof kinds / sizeof *kinds)];
            // Values from 1 to 4 make the view lines name views that exist, and make point numbers
            // and base numbers repeat often.
            const int a = int(rng() % 4) + 1;
            bytes += QString::asprintf(kind, a, int(rng() % 3), 100 + i, 200 + i).toLatin1();
            bytes += ends[rng() % 3];
        }
        if (rng() % 4 == 0) bytes.chop(1); // a last line without its end, or a torn CR LF
        const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
        const bool select = rng() % 2;
        // One round in three gets a limit from 0 to 39, which may be met in the middle of a part.
        // The limit of the others is far above the at most 120 lines.
        const int64_t maxPoints = rng() % 3 == 0 ? int64_t(rng() % 40) : 10000000;
        const bool withInfo = rng() % 2; // lists that already hold an info run
        // Each call fills new lists from the same bytes, so the runs differ only in the number of
        // threads and the size of the parts.
        const auto read = [&](int threads, std::size_t partBytes) {
            CatalogueLists l;
            CatalogueParseState st;
            // With an info run already in the lists, comments at the top of the bytes have to
            // continue that run instead of starting their own.
            if (withInfo) l.appendInfoLine(QStringLiteral(" 8 før"), 8);
            const CatalogueReadResult r = ParseCatalogueLines(view, false, select, l, st, maxPoints, threads, partBytes);
            return readState(l, st, r);
        };
        // One thread and a part size of 1 MiB, more than the bytes can fill, read the input in one
        // piece. That is the result the split reads have to match.
        const std::string inOrder = read(1, 1 << 20);
        // Parts of 1 to 64 bytes may be shorter than a line, so borders fall inside lines, between
        // CR and LF and within info runs.
        for (const int threads : {2, 3, 8})
            ASSERT_EQ(read(threads, 1 + rng() % 64), inOrder) << "round " << round << ", " << threads
                                                              << " threads:\n" << bytes.toStdString();
    }
}

TEST_F(CatalogueLines, ReadingStopsAtThePointLimit) {
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += "6 " + QByteArray::number(i) + " K 1 2\n";
    Loaded l;
    // The limit is 4 for ten point lines. Reading stops right after the fourth, so the line count
    // is 4 as well and the other six are not looked at.
    l.result = ParseCatalogueText(std::string_view(bytes.data(), std::size_t(bytes.size())), true, l.lists,
                                  l.state, 4);
    EXPECT_EQ(l.lists.pointCount, 4);
    EXPECT_EQ(l.lists.selCount, 4);
    EXPECT_TRUE(l.result.pointLimitReached);
    EXPECT_EQ(l.result.lines, 4);
}

TEST_F(CatalogueLines, ListsOwnAndFreeTheirRecords) {
    CatalogueLists lists;
    CatalogueParseState state;
    // The flag true selects records as they are read: two points and one text make the selection
    // count of 3. The info line and the base line add nothing to it.
    for (const char16_t* l : {u" 8 a", u"6 1 K 1 2", u"10 T 1 2 0 1 1 x", u"51 1", u"5 2 K 1 1"})
        ASSERT_TRUE(ParseCatalogueLine(QStringView(l), true, lists, state));
    // The move has to leave the source without records. If both objects kept the pointers, both
    // would free them.
    CatalogueLists moved = std::move(lists);
    EXPECT_EQ(lists.pointHead, nullptr);
    EXPECT_EQ(moved.pointCount, 2);
    EXPECT_EQ(moved.selCount, 3);
    // Freeing the info lines also has to clear the links to them, or the points would keep
    // addresses of freed memory. Resetting lastWasInfo makes the next info line start a new
    // sequence.
    moved.clearInfoLines();
    EXPECT_EQ(moved.pointHead->info, nullptr);
    EXPECT_FALSE(moved.lastWasInfo);
    // The selected text goes out of the selection count together with its list, which takes the
    // count from 3 to 2.
    moved.clearTexts();
    EXPECT_EQ(moved.selCount, 2);
    moved.clear();
    EXPECT_EQ(moved.pointCount + moved.textCount + moved.infoCount + moved.ortoCount + moved.selCount, 0);
    // The tail has to be null as well as the counts 0, since a tail left behind would make the
    // next append link to a freed point.
    EXPECT_EQ(moved.pointTail, nullptr);
}

} // namespace
} // namespace kvp
