/*
 * Runs the list-file loaders, the file copy and the web map cache naming against real files in a
 * temporary folder. A test puts bytes on disk or values into the shared suite() and suiteLists()
 * state, calls the function, then compares the tables, the files or the shown error texts. Because
 * that state is global, it is reset before each test, and once more between a save and a load so
 * that the values must come from the file. The tables are filled from index 1, while the web map
 * services count from 0. File names are matched whatever their case, and the list bytes are
 * Latin-1.
 */
#include "common/data/listfiles.h"

#include "common/data/filekinds.h"
#include "common/data/tests/test_support.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <ostream>
#include <random>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

// Adds the suite state to the temporary folder of the base class. The base SetUp runs first, and
// the program folder is set last, since resetSuite() would otherwise put it back to its default.
class ListFiles : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        resetSuite();
        resetSuiteLists();
        suite().programFolder = tmp.path() + u'/';
    }
};

TEST_F(ListFiles, FontListKeepsTwentyEntries) {
    QByteArray bytes;
    // Odd entries end in CR LF and even ones in a bare LF, so both line ends are read in one file.
    // The numbers are ten times the position, which keeps a number from being mistaken for a table
    // index.
    for (int i = 1; i <= 25; ++i)
        bytes += QByteArray::number(i * 10) + " Font " + QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
    writeBytes(QStringLiteral("KVPWIN.FON"), bytes); // found whatever its case
    SuiteLists& l = suiteLists();
    ASSERT_TRUE(LoadNumberedTexts());
    EXPECT_TRUE(l.numberedTextsLoaded);
    // Entries 21 to 25 are dropped without a message, and the load still counts as a success.
    ASSERT_EQ(l.numberedTextCount, 20);
    EXPECT_EQ(l.numberedTextNos[1], QStringLiteral("10"));
    EXPECT_EQ(l.numberedTexts[1], QStringLiteral("Font 1"));
    EXPECT_EQ(l.numberedTextNos[20], QStringLiteral("200"));
    EXPECT_EQ(l.numberedTexts[20], QStringLiteral("Font 20"));
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(ListFiles, FontListWritesAndReadsBack) {
    SuiteLists& l = suiteLists();
    const char* names[] = {"Arial", "Courier New Bold", " Indrykket", "Æøå Sans"};
    for (int i = 0; i < 4; ++i) {
        // Slots 1 to 4 are filled and slot 5 stays empty, so the writer has to pass over both an
        // unused slot and the blank number in slot 6.
        l.numberedTextNos[std::size_t(i + 1)] = QString::number(i + 1);
        l.numberedTexts[std::size_t(i + 1)] = QString::fromUtf8(names[i]);
    }
    l.numberedTextNos[6] = QStringLiteral("  "); // a blank number is not written
    l.numberedTexts[6] = QStringLiteral("Ikke gemt");
    ASSERT_TRUE(SaveNumberedTexts());
    // One blank separates number and text. The leading blank of " Indrykket" is part of the name,
    // so its line holds two blanks and the name survives the reading back. Æ, ø and å are written
    // as single bytes.
    EXPECT_EQ(readBytes(QStringLiteral("kvpWin.fon")),
              QByteArray("1 Arial\r\n2 Courier New Bold\r\n3  Indrykket\r\n4 \xC6\xF8\xE5 Sans\r\n"));

    resetSuiteLists();
    ASSERT_TRUE(LoadNumberedTexts());
    ASSERT_EQ(suiteLists().numberedTextCount, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(suiteLists().numberedTexts[std::size_t(i + 1)], QString::fromUtf8(names[i]));
}

TEST_F(ListFiles, FontListMissingOrDamaged) {
    // A stale count shows that the load clears the table even when there is no file. A missing
    // list gives true and no message, and numberedTextsLoaded is what tells it from a list that
    // was read.
    suiteLists().numberedTextCount = 3;
    EXPECT_TRUE(LoadNumberedTexts());
    EXPECT_EQ(suiteLists().numberedTextCount, 0);
    EXPECT_FALSE(suiteLists().numberedTextsLoaded);
    EXPECT_TRUE(errors().isEmpty());

    // Of the five lines only "1 Arial" and "2 Times" are kept, and they are packed into slots 1
    // and 2 with no gap for the rejected ones. The result is false and a single message names the
    // file, yet the good entries remain usable.
    writeBytes(QStringLiteral("kvpWin.fon"), "1 Arial\r\nx Tahoma\r\n\r\n\xff\x01\r\n2 Times\r\n");
    EXPECT_FALSE(LoadNumberedTexts());
    ASSERT_EQ(suiteLists().numberedTextCount, 2);
    EXPECT_EQ(suiteLists().numberedTexts[2], QStringLiteral("Times"));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Fejl ved filen: ") + path(QStringLiteral("kvpWin.fon"))});
}

TEST_F(ListFiles, FailedFontListWriteIsReported) {
    // The folder "mangler" does not exist, so the file cannot be created.
    suiteLists().numberedTextFile = path(QStringLiteral("mangler/kvpWin.fon"));
    suiteLists().numberedTextNos[1] = QStringLiteral("1");
    EXPECT_FALSE(SaveNumberedTexts());
    EXPECT_EQ(errors().size(), 1);
}

TEST_F(ListFiles, ConversionListStoresTheFirst256AndCountsEveryLine) {
    QByteArray bytes;
    // The count goes on to 300 while the tables stop at 256, so code that walks the tables must
    // bound its index by the table size and not by convertCount alone. Codes are stored in upper
    // case: "old1,new1" becomes OLD1 and NEW1.
    for (int i = 1; i <= 300; ++i)
        bytes += "old" + QByteArray::number(i) + ",new" + QByteArray::number(i) + "\r\n";
    writeBytes(QStringLiteral("konv.lst"), bytes);
    SuiteLists& l = suiteLists();
    ASSERT_TRUE(LoadConvertCodes(path(QStringLiteral("KONV.LST"))));
    EXPECT_EQ(l.convertCount, 300);
    EXPECT_EQ(l.convertFrom[1], QStringLiteral("OLD1"));
    EXPECT_EQ(l.convertTo[1], QStringLiteral("NEW1"));
    EXPECT_EQ(l.convertFrom[256], QStringLiteral("OLD256"));
    EXPECT_EQ(l.convertTo[256], QStringLiteral("NEW256"));

    // Blank or tab ends the code, and blanks around the text are removed. Codes turn to upper case
    // but texts keep theirs. The empty third line takes up an index, which is why "9" lands in
    // slot 4 with an empty text.
    writeBytes(QStringLiteral("info.lst"), "4100 Skel  \r\nhegn\t  Hegn, tr\xe6 \r\n\r\n9\r\n");
    ASSERT_TRUE(LoadCodeInfoList(path(QStringLiteral("info.lst"))));
    EXPECT_EQ(l.codeInfoCount, 4);
    EXPECT_EQ(l.codeInfoCodes[1], QStringLiteral("4100"));
    EXPECT_EQ(l.codeInfoTexts[1], QStringLiteral("Skel"));
    EXPECT_EQ(l.codeInfoCodes[2], QStringLiteral("HEGN"));
    EXPECT_EQ(l.codeInfoTexts[2], QStringLiteral("Hegn, træ"));
    EXPECT_EQ(l.codeInfoCodes[4], QStringLiteral("9"));
    EXPECT_EQ(l.codeInfoTexts[4], QString());

    // A missing list empties the tables without a message; one that cannot be read is reported.
    EXPECT_TRUE(LoadConvertCodes(path(QStringLiteral("findes.ikke"))));
    EXPECT_EQ(l.convertCount, 0);
    EXPECT_TRUE(l.convertFrom[1].isEmpty());
    EXPECT_TRUE(errors().isEmpty());
    // A folder under the list's name exists but cannot be read as a file, which separates this
    // case from a missing list.
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("mappe.lst")));
    EXPECT_FALSE(LoadCodeInfoList(path(QStringLiteral("mappe.lst"))));
    EXPECT_EQ(l.codeInfoCount, 0);
    EXPECT_EQ(errors().size(), 1);
}

TEST_F(ListFiles, ListsReadAnyBytes) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes(int(random() % 30000), '\0');
        // About one byte in five is a line end, blank, quote, tab or comma, so that the random
        // data breaks into many lines and fields and does not form one long run.
        for (char& b : bytes)
            b = char(random() % 5 == 0 ? "\n \"\t,"[random() % 5] : random() % 256);
        writeBytes(QStringLiteral("r.lst"), bytes);
        writeBytes(QStringLiteral("kvpWin.fon"), bytes);
        LoadConvertCodes(path(QStringLiteral("r.lst")));
        LoadCodeInfoList(path(QStringLiteral("r.lst")));
        LoadNumberedTexts();
        // The results of the loads are ignored, since random bytes may rightly be refused. What
        // must hold is that the font count stays within its table and that the conversion count
        // equals the number of lines.
        EXPECT_LE(suiteLists().numberedTextCount, numberedTextMax);
        EXPECT_EQ(suiteLists().convertCount, platform::splitTextLines(bytes).size());
    }
}

TEST_F(ListFiles, CopyReplacesTheTargetExactly) {
    // The source is 2.5 MiB and the old target 3 MiB, so a copy that failed to shorten the target
    // would leave half a MiB of "x" at its end.
    QByteArray big(int(2.5 * (1 << 20)), '\0');
    std::mt19937 random(3);
    for (char& b : big)
        b = char(random());
    writeBytes(QStringLiteral("kilde.pkt"), big);
    writeBytes(QStringLiteral("MAAL.BAK"), QByteArray(3 << 20, 'x')); // longer, other case
    CopyFileStream(path(QStringLiteral("kilde.pkt")), path(QStringLiteral("maal.bak")));
    EXPECT_EQ(readBytes(QStringLiteral("MAAL.BAK")), big);
    // The existing file is overwritten under its own spelling, and no second file appears beside
    // it in the requested case.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("maal.bak"))));

    CopyFileStream(path(QStringLiteral("KILDE.PKT")), path(QStringLiteral("ny.bak")));
    EXPECT_EQ(readBytes(QStringLiteral("ny.bak")), big);

    // An empty source is a valid copy and leaves an empty target.
    writeBytes(QStringLiteral("tom"), QByteArray());
    CopyFileStream(path(QStringLiteral("tom")), path(QStringLiteral("ny.bak")));
    EXPECT_TRUE(readBytes(QStringLiteral("ny.bak")).isEmpty());
}

TEST_F(ListFiles, FailedCopiesThrowAndLeaveTheTarget) {
    writeBytes(QStringLiteral("maal.bak"), "gammel");
    // Caught by hand because the text of the exception is checked too, not just its type. The
    // source must be opened before the target is touched, or "gammel" would be lost.
    try {
        CopyFileStream(path(QStringLiteral("mangler.pkt")), path(QStringLiteral("maal.bak")));
        FAIL() << "no error";
    } catch (const FileCopyError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Filen ") + path(QStringLiteral("mangler.pkt")) +
                                   QStringLiteral(" kan ikke åbnes !"));
    }
    EXPECT_EQ(readBytes(QStringLiteral("maal.bak")), QByteArray("gammel"));
    writeBytes(QStringLiteral("kilde.pkt"), "ny");
    EXPECT_THROW(CopyFileStream(path(QStringLiteral("kilde.pkt")), path(QStringLiteral("mangler/maal.bak"))),
                 FileCopyError);
    EXPECT_THROW(CopyFileStream(tmp.path(), path(QStringLiteral("maal.bak"))), FileCopyError); // a folder
    EXPECT_EQ(readBytes(QStringLiteral("maal.bak")), QByteArray("gammel"));
}

TEST_F(ListFiles, WebMapCacheName) {
    SuiteTables& s = suite();
    QString name;
    int index = 7;
    // The index starts at 7 to show that it is overwritten: without a service the name is "-" and
    // the index -1.
    getWMSFileName(name, index, 1, 2, 3, 4);
    EXPECT_EQ(name, QStringLiteral("-"));
    EXPECT_EQ(index, -1);

    s.kindFolder[kindPicture] = tmp.path() + QStringLiteral("/billeder/");
    s.tovrPar[261].value = QStringLiteral("1"); // new names in lower case
    s.wmsLoaded = true;
    s.wmsCount = 4;
    s.wmsList[0].Navn = QStringLiteral("Slukket");
    s.wmsList[0].imageType = QStringLiteral("image/png");
    getWMSFileName(name, index, 1, 2, 3, 4);
    EXPECT_EQ(name, QStringLiteral("-")) << "no active service";
    EXPECT_EQ(index, -1);

    s.wmsList[2].Navn = QStringLiteral("Ortofoto");
    s.wmsList[2].Aktiv = true;
    s.wmsList[2].imageType = QStringLiteral("image/png");
    // Services 2 and 3 are both active, and the first one found is used.
    s.wmsList[3] = s.wmsList[2];
    s.wmsList[3].Navn = QStringLiteral("Senere");
    // The name takes the second coordinate and the negated third, both rounded: 6170000.4 gives
    // 6170000 and -512345.6 gives 512346. The first and fourth do not enter it.
    getWMSFileName(name, index, 512000.2, 6170000.4, -512345.6, 6171000);
    EXPECT_EQ(name, tmp.path() + QStringLiteral("/billeder/ortofoto_6170000_512346.png"));
    EXPECT_EQ(index, 2);

    // An existing cache file keeps its spelling; the image type chooses the extension.
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("billeder")));
    writeBytes(QStringLiteral("billeder/Ortofoto_10_-20.JPG"), "jpg");
    s.wmsList[2].imageType = QStringLiteral("image/jpeg");
    getWMSFileName(name, index, 0, 10, 20, 0);
    EXPECT_EQ(name, tmp.path() + QStringLiteral("/billeder/Ortofoto_10_-20.JPG"));
    // An image type without a known extension gives "-" but keeps index 2, so a caller can tell it
    // from having no active service.
    s.wmsList[2].imageType = QStringLiteral("image/tiff");
    getWMSFileName(name, index, 0, 10, 20, 0);
    EXPECT_EQ(name, QStringLiteral("-"));
    EXPECT_EQ(index, 2);

    // A service name cannot lead the file out of the picture folder.
    s.wmsList[2].Navn = QStringLiteral("../../etc/x:y\\z");
    // The type is accepted without the "image/" part and in upper case. Slashes, colon and
    // backslash in the service name each become "_", while dots stay.
    s.wmsList[2].imageType = QStringLiteral("GIF");
    getWMSFileName(name, index, 0, 1, 2, 0);
    EXPECT_EQ(name, tmp.path() + QStringLiteral("/billeder/.._.._etc_x_y_z_1_-2.gif"));
}

} // namespace
} // namespace kvp
