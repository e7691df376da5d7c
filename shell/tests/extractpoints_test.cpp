// The extraction into a new catalogue: window, lists, origin, the changes of kept records,
// copy-all, backup and append; filter files; a point pasted into the bounds.
#include "shell/core/extractpoints.h"

#include "common/data/cataloguelines.h"
#include "shell/tests/shelltest.h"

using namespace kvp;
using namespace kvp::shell;

namespace {

class ExtractPointsTest : public ShellTest {
  protected:
    QString a, b;
    void SetUp() override {
        ShellTest::SetUp();
        suite().codeSystemType = 3;
        a = root.path() + QStringLiteral("/a.pkt");
        b = root.path() + QStringLiteral("/b.pkt");
        ASSERT_TRUE(WriteText(a, " 8 hoved\r\n"
                                 " 6 1 1000.1 100.0 200.0 10.0 GPS\r\n"
                                 " 6 2 2000.1 150.0 250.0 11.0 \"GPS,2\"\r\n"
                                 " 6 3 1000.2 500.0 500.0\r\n"
                                 " 6 4 1000.1 xx 500.0\r\n" // unreadable: dropped
                                 "12 1000 120.0 220.0 5.0 0 100 1 tekst\r\n"
                                 "10 2000 900.0 900.0 0 100 1 langt ude\r\n"
                                 "77 fremmed linje\r\n"));
        ASSERT_TRUE(WriteText(b, " 6 5 1000.1 110.0 210.0 12.0 GPS\r\n"));
    }
    static QStringList Points(const QStringList& lines) {
        QStringList numbers;
        for (const QString& l : lines) {
            PointFields p;
            if (FieldToInt(l) == 6 && ParsePointRecord(l, p)) numbers << p.number;
        }
        return numbers;
    }
};

TEST_F(ExtractPointsTest, WindowListsAndOrigin) {
    ExtractOptions o;
    o.yMax = 200;
    ExtractResult r = ExtractPointLines({a, root.path() + QStringLiteral("/mangler.pkt"), b}, o);
    EXPECT_EQ(Points(r.lines), (QStringList{"1", "2", "5"}));
    EXPECT_EQ(r.count, 4); // three points and the text inside the window
    EXPECT_EQ(r.lines[0], " 8 Input0: " + a);
    EXPECT_TRUE(r.lines.contains(QStringLiteral("77 fremmed linje")));
    EXPECT_TRUE(r.lines.contains(" 8 Input2: " + b));
    EXPECT_TRUE(r.lines.contains(QStringLiteral(" 8 hoved")));

    // Only codes: texts filtered by their code; a point without height passes a Z window only
    // when it holds the undefined value.
    o = {};
    o.codes = QStringLiteral("1000");
    r = ExtractPointLines({a}, o);
    EXPECT_EQ(Points(r.lines), (QStringList{"1", "3"}));
    EXPECT_EQ(r.count, 3);
    o.zMin = 0;
    r = ExtractPointLines({a}, o);
    EXPECT_EQ(Points(r.lines), (QStringList{"1"}));

    // An origin holding a comma is one text.
    o = {};
    o.origin = QStringLiteral("GPS,2");
    EXPECT_EQ(Points(ExtractPointLines({a}, o).lines), (QStringList{"2"}));
    o.numbers = QStringLiteral("1>2, 5");
    o.origin = QStringLiteral("GPS");
    EXPECT_EQ(Points(ExtractPointLines({a, b}, o).lines), (QStringList{"1", "5"}));
}

TEST_F(ExtractPointsTest, ChangesOfKeptRecordsAndCopyAll) {
    ExtractOptions o;
    o.numbers = QStringLiteral("1");
    o.codes = QStringLiteral("1000");
    o.prefix = QStringLiteral("K");
    o.newOrigin = QStringLiteral("NY");
    o.shiftY = 1;
    o.shiftZ = 0.5;
    o.values[0] = QStringLiteral("9.5");
    o.values[4] = QStringLiteral("x"); // not a number: undefined
    o.newCode = QStringLiteral("3000");
    o.exchange = true;
    o.copyAll = true;
    const ExtractResult r = ExtractPointLines({a}, o);
    EXPECT_EQ(r.count, 5); // every readable point and text
    PointFields p;
    ASSERT_TRUE(ParsePointRecord(r.lines[2], p)) << r.lines[2].toStdString();
    EXPECT_EQ(p.number, QStringLiteral("K1"));
    EXPECT_EQ(p.code, QStringLiteral("3000.1"));
    EXPECT_EQ(p.origin, QStringLiteral("NY"));
    EXPECT_DOUBLE_EQ(p.y, 200.0);
    EXPECT_NEAR(p.x, 101.0, 1e-9);
    EXPECT_NEAR(p.z, 10.5, 1e-9);
    EXPECT_NEAR(p.r1, 9.5, 1e-9);
    EXPECT_TRUE(IsUndefInt(p.i1));
    ASSERT_TRUE(ParsePointRecord(r.lines[3], p)); // did not pass: as read
    EXPECT_EQ(p.number, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(p.y, 150.0);
    TextFields t;
    ASSERT_TRUE(ParseTextRecord(r.lines[5], t)) << r.lines[5].toStdString();
    EXPECT_EQ(t.code, QStringLiteral("3000.0")); // the old geometry digit kept
    EXPECT_DOUBLE_EQ(t.y, 220.0);
    EXPECT_NEAR(t.x, 121.0, 1e-9);
}

TEST_F(ExtractPointsTest, BackupAppendAndFilterFiles) {
    const QString out = root.path() + QStringLiteral("/out.pkt");
    ASSERT_TRUE(WriteText(out, " 6 9 1000 1 2\r\n"));
    ExtractOptions o;
    o.backup = true;
    o.append = true;
    o.numbers = QStringLiteral("5");
    const auto r = ExtractPoints({b}, o, out);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->count, 1);
    EXPECT_EQ(ReadAll(out + QStringLiteral(".bak")), QStringLiteral(" 6 9 1000 1 2\r\n"));
    EXPECT_EQ(Points(ReadAll(out).split(QStringLiteral("\r\n"))), (QStringList{"9", "5"}));
    o.append = false;
    ASSERT_TRUE(ExtractPoints({b}, o, out).has_value());
    EXPECT_EQ(Points(ReadAll(out).split(QStringLiteral("\r\n"))), (QStringList{"5"}));
    EXPECT_FALSE(ExtractPoints({b}, o, root.path() + QStringLiteral("/mangler/out.pkt")).has_value());
    EXPECT_EQ(Errors().size(), 1);

    const QString filter = root.path() + QStringLiteral("/f.txt");
    ASSERT_TRUE(WriteExtractFilter(filter, QStringLiteral("1>7, ,9"), QStringLiteral("1000")));
    EXPECT_EQ(ReadAll(filter), QStringLiteral("47 1>7\r\n47 9\r\n48 1000\r\n"));
    const auto texts = ReadExtractFilter(filter);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->numbers, QStringLiteral("1>7,9"));
    EXPECT_EQ(texts->codes, QStringLiteral("1000"));
    EXPECT_FALSE(ReadExtractFilter(root.path() + QStringLiteral("/ingen.txt")).has_value());

    EXPECT_EQ(CatalogueNumbers({a, b}), (QStringList{"1", "2", "3", "5"}));
    EXPECT_EQ(CatalogueBaseCodes({a, b}), (QStringList{"1000", "2000"}));
}

TEST_F(ExtractPointsTest, PastedPointFillsTheBounds) {
    for (const char* text : {" 6 P1 100 1000.0 2000.0 10.0", "1000 2000 10"}) {
        SCOPED_TRACE(text);
        const auto b = PastedPointBounds(QString::fromLatin1(text));
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->y, QStringLiteral("1000.000"));
        EXPECT_EQ(b->x, QStringLiteral("2000.000"));
        EXPECT_EQ(b->z, QStringLiteral("10.000"));
    }
    EXPECT_FALSE(PastedPointBounds(QStringLiteral("ingen punkt")).has_value());
    EXPECT_DOUBLE_EQ(BoundValue(QStringLiteral(" "), extractNoLowerBound), extractNoLowerBound);
    EXPECT_DOUBLE_EQ(BoundValue(QStringLiteral("12.5"), 0), 12.5);
}

} // namespace
