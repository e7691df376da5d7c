/*
 * Checks how text lines become symbol records and font strokes, first from lines in memory and
 * then from files on disk. Symbol records are appended to the list from d.symbHead to d.symbTail,
 * while strokes go to the slot of d.fontStrokes that belongs to one character. The record readers
 * report through `found` and are called until the source is at its end; the file readers return
 * the number of records and replace what an earlier reading left. Moving the symbol origins comes
 * last, since it works on a library already loaded.
 */
#include "drawingfixture.h"

#include "editor/procedures/symbolreaders.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <random>

namespace kvp::test {
namespace {

using SymbolReaders = DrawingTest;

// Follows the links instead of trusting d.symbCount, so a list that was not emptied before a
// second reading shows up.
QList<const symbtype*> symbols(const DrawingState& d) {
    QList<const symbtype*> list;
    for (const symbtype* s = d.symbHead; s; s = s->next)
        list << s;
    return list;
}

TEST_F(SymbolReaders, OnlyUsableType6LinesGiveSymbolRecords) {
    RecordLineSource file{
        {"5 1 S1 100 200", "8 kommentar", "", "6 2 s1.1 a b c", "6,3,\"s2.9\",1,2,3", "6 4 S3"}};
    bool found = false;
    // One call goes on past lines of other types, empty lines and the type 6 line without readable
    // coordinates until it has a record. Blanks and commas both separate fields, and quotes around
    // the code are dropped.
    readSymbolRecord(d, file, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(file.next, 5); // the unreadable line was passed over, the next one read
    ASSERT_EQ(d.symbCount, 1);
    EXPECT_EQ(d.symbHead->pkode, QStringLiteral("S2.9")); // symbol codes are upper-cased
    // The digit comes from the suffix of the code, here the 9 of S2.9.
    EXPECT_EQ(d.symbHead->gkod, 9);
    readSymbolRecord(d, file, found);
    EXPECT_FALSE(found); // "6 4 S3" has no coordinates
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(d.symbCount, 1);
}

TEST_F(SymbolReaders, SymbolCoordinatesFollowTheAxisOrder) {
    struct Case {
        const char* order;
        double xp, yp;
    };
    // The drawing's x grows to the west and its y to the north. With NE the 100 is a northing and
    // the 200 an easting, giving (-200, 100); with EN they change places; with NW the second
    // number already counts westward and keeps its sign.
    for (const Case c : {Case{"NE", -200, 100}, Case{"EN", -100, 200}, Case{"NW", 200, 100}}) {
        SCOPED_TRACE(c.order);
        resetDrawing();
        axes(c.order);
        RecordLineSource file{{"6, 1, S1, 100, 200, 5"}};
        bool found = false;
        readSymbolRecord(d, file, found);
        ASSERT_TRUE(found);
        EXPECT_NEAR(d.symbHead->xp, c.xp, 1e-9);
        EXPECT_NEAR(d.symbHead->yp, c.yp, 1e-9);
        EXPECT_NEAR(d.symbHead->zp, 5, 1e-9);
    }
    // One readable coordinate is enough; the others stay undefined.
    RecordLineSource file{{"6 1 S1 x 7"}};
    bool found = false;
    readSymbolRecord(d, file, found);
    ASSERT_TRUE(found);
    // The last round's record is still at the head of the list, so the new one is found at the
    // tail.
    EXPECT_EQ(d.symbTail->zp, undefReal);
}

TEST_F(SymbolReaders, FontStrokesGoToTheLastCharacterOfTheirCode) {
    RecordLineSource file{
        {"6 1 AB 1 2", "6 2 XB 3 4", "6 3 b 5 6", "6 4 \"Q B\" 7 8", "6 5 €  9 9", "6 6 C x x"}};
    bool found = true;
    // The loop depends on the end of the source and not on `found`, because a line without a
    // usable stroke must not end the reading.
    while (!file.atEnd())
        readFontRecord(d, file, found);
    // AB, XB and "Q B" all end in B and share this slot, in the order of the file.
    const FontStrokes& upper = d.fontStrokes['B'];
    ASSERT_EQ(upper.count, 3);
    EXPECT_EQ(upper.first->pkode, QStringLiteral("AB"));
    EXPECT_NEAR(upper.first->xp, 2, 1e-9); // second coordinate first, no axis handling
    EXPECT_NEAR(upper.first->yp, 1, 1e-9);
    EXPECT_EQ(upper.last->pkode, QStringLiteral("Q B"));
    EXPECT_EQ(upper.first->next->pkode, QStringLiteral("XB"));
    const FontStrokes& lower = d.fontStrokes['b'];
    ASSERT_EQ(lower.count, 1);
    EXPECT_EQ(lower.first->pkode, QStringLiteral("b")); // font codes keep their case
    // Summing over all slots shows that the rejected lines did not land under some other
    // character: 3 for B and 1 for b.
    int total = 0;
    for (const FontStrokes& c : d.fontStrokes)
        total += c.count;
    EXPECT_EQ(total, 4); // the euro sign lies beyond the 256 characters, C has no coordinates
}

TEST_F(SymbolReaders, FilesAreReadWholeAndReadAgainWithoutDuplicates) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The library is written in capitals and later opened in small letters as well, so the reader
    // must find it whatever the case, even on a case-sensitive file system.
    const QString lib = dir.filePath(QStringLiteral("SYMBOL.LIB")),
                  font = dir.filePath(QStringLiteral("mav.fon"));
    ASSERT_EQ(platform::writeTextFile(
                  lib, {"8 symbolbibliotek", "6 1 K1.1 0 0", "6 2 K1.1 0 1", "5 3 K1 0 0", "6 4 K1.9 1 1"}),
              platform::FileError::None);
    ASSERT_EQ(platform::writeTextFile(font, {"6 1 A 0 0", "6 2 A 1 2", "6 3 B 0 0"}),
              platform::FileError::None);
    EXPECT_EQ(readSymbolLibrary(d, dir.filePath(QStringLiteral("symbol.lib"))), 3);
    EXPECT_EQ(readSymbolLibrary(d, lib), 3);
    // The second reading must empty the list first, otherwise six records would stand here.
    ASSERT_EQ(symbols(d).size(), 3);
    EXPECT_EQ(d.symbTail->next, nullptr);
    EXPECT_EQ(readVectorFont(d, font), 3);
    EXPECT_EQ(readVectorFont(d, font), 3);
    EXPECT_EQ(d.fontStrokes['A'].count, 2);
}

TEST_F(SymbolReaders, AMissingFileGivesNoRecordsQuietly) {
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scope(presenter);
    EXPECT_EQ(readSymbolLibrary(d, QStringLiteral("/no/such/file.lib")), 0);
    EXPECT_EQ(readSymbolLibrary(d, QString()), 0);
    EXPECT_EQ(readVectorFont(d, QStringLiteral("/no/such/mav.fon")), 0);
    // Both ways of telling the user are checked, the presenter and the fake's error list.
    EXPECT_TRUE(presenter.shown().isEmpty());
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST_F(SymbolReaders, AnyLinesGiveRecordsOrNothing) {
    // The fixed seed gives the same lines on each run, so a failure can be repeated.
    std::mt19937 random(11);
    const QString alphabet = QStringLiteral("6 5,.\"-0123456789ABab\t€æ");
    for (int round = 0; round < 200; ++round) {
        RecordLineSource file;
        for (int l = 0; l < 5; ++l) {
            QString line;
            for (int k = int(random() % 24); k > 0; --k)
                line += alphabet[int(random() % alphabet.size())];
            file.lines << line;
        }
        // Both readers get the same lines; the copy is taken before the first one moves its
        // position.
        RecordLineSource copy = file;
        bool found = true;
        // The loop ends only if each call uses up at least one line, whatever the line holds.
        while (!file.atEnd())
            readSymbolRecord(d, file, found);
        while (!copy.atEnd())
            readFontRecord(d, copy, found);
    }
    // 200 rounds of 5 lines can give at most one symbol record a line.
    EXPECT_LE(d.symbCount, 1000);
}

TEST_F(SymbolReaders, EverySymbolStartsAtItsFirstLonePoint) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lib = dir.filePath(QStringLiteral("symbol.lib"));
    // Two symbols, their origins at their first lone point; "H" has two lone points.
    ASSERT_EQ(platform::writeTextFile(lib, {"6 1 T 100 200", "6 2 T 101 203", "6 3 H 10 10", "6 4 H 12 10",
                                            "6 5 H 20 30"}),
              platform::FileError::None);
    ASSERT_EQ(readSymbolLibrary(d, lib), 5);
    // Pointers to the records are kept in file order, so the checks below hold even if the list is
    // rearranged.
    std::vector<symbtype*> r;
    for (symbtype* s = d.symbHead; s; s = s->next)
        r.push_back(s);
    for (symbtype* s : r)
        s->gkod = 1;
    // Digit 0 marks a lone point. The digits are set by hand: one lone point for T, and the first
    // and last record for H.
    r[0]->gkod = r[2]->gkod = r[4]->gkod = 0;
    // The coordinates are copied because the call overwrites them in place.
    const std::vector<std::pair<double, double>> before = {{r[0]->xp, r[0]->yp}, {r[1]->xp, r[1]->yp},
                                                          {r[2]->xp, r[2]->yp}, {r[3]->xp, r[3]->yp},
                                                          {r[4]->xp, r[4]->yp}};
    normalizeSymbolOrigins(d);
    EXPECT_EQ(d.symbolNames, (QStringList{"H", "T"}));
    // Index of the record whose old position is subtracted. The second lone point of H starts no
    // new origin: (20,30) becomes (10,20), measured from (10,10).
    const int originOf[] = {0, 0, 2, 2, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(r[std::size_t(i)]->xp, before[std::size_t(i)].first - before[std::size_t(originOf[i])].first);
        EXPECT_DOUBLE_EQ(r[std::size_t(i)]->yp, before[std::size_t(i)].second - before[std::size_t(originOf[i])].second);
    }
}

} // namespace
} // namespace kvp::test
