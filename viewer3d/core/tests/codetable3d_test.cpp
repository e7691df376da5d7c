// The viewer's 3D code table file: reading (defaults, skipped lines, the scale rule, the
// 1024-entry bound, names found whatever their case), writing and the round trip.
#include "viewer3d/core/codetable3d.h"

#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;
using platform::ScriptedPresenter;

namespace {

// Each test gets a temporary folder of its own and a table pointed into it, so nothing carries
// over between tests. Messages raised while a test runs land in `messages`, where the tests read
// their number and text.
class CodeTable3D : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the texture folder is made on disk; the symbol folder set below is just a name.
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("tex")));
        // The closing slash matters: the tests form file names by appending straight to
        // textureFolder, with no separator of their own.
        table.textureFolder = tmp.filePath(QStringLiteral("tex")) + u'/';
        table.symbolFolder = tmp.filePath(QStringLiteral("sym")) + u'/';
        table.codeFile = tmp.filePath(QStringLiteral("kode3d.kod"));
    }
    void writeTable(const QStringList& lines) {
        ASSERT_EQ(platform::writeTextFile(table.codeFile, lines), platform::FileError::None);
    }
    // Joins n copies with single blanks and puts none at either end, so numbers(3) gives "0 0 0"
    // and the caller supplies the blank before the next field. Most entry lines below use 11 of
    // them between the scale and the pickable flag.
    static QString numbers(int n, const char* value = "0") {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QString::fromLatin1(value);
        return l.join(u' ');
    }

    QTemporaryDir tmp;
    ScriptedPresenter messages;
    // Declared after `messages` because it refers to it. Members are destroyed in reverse order,
    // so the scope ends before the presenter it points at.
    platform::ScopedPresenter scope{messages};
    Code3DTable table;
};

} // namespace

TEST_F(CodeTable3D, HeaderOnlyAndMissingFilesKeepTheDefaults) {
    writeTable({QStringLiteral("999   Kvp kodetabel V6 (2026.01.02) #3D")});
    table.read();
    EXPECT_EQ(table.count(), 0);
    // Rows that no line has filled hold a default code of 100 plus their index, as in 1024 + 100 =
    // 1124. They can be asked for even though count() is 0.
    EXPECT_EQ(table.entry(0).mat_code, u"100");
    EXPECT_EQ(table.entry(1).mat_code, u"101");
    EXPECT_EQ(table.entry(1024).mat_code, u"1124");
    EXPECT_EQ(table.entry(5).mat_lib_used, -1);
    // A code file named "-" leaves the table empty and raises no message.
    table.codeFile = QStringLiteral("-");
    table.read();
    EXPECT_EQ(table.count(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CodeTable3D, ReadsEntriesSkipsBadLinesAndFixesTheScale) {
    QFile box(table.textureFolder + QStringLiteral("Box.png")); // spelled otherwise on disk
    ASSERT_TRUE(box.open(QIODevice::WriteOnly));
    box.close();
    writeTable({
        QStringLiteral("999   Kvp kodetabel V6 (2026.01.02) #3D"),
        QStringLiteral("CUBE 200 $000000FF box.png 0.5 ") + numbers(11) + QStringLiteral(" 1 bygning"),
        QStringLiteral("WALL 201 0 - 1 ") + numbers(11) + QStringLiteral(" 1 X"), // unknown keyword
        QStringLiteral("SPHERE 202 255 - 0 ") + numbers(11) + QStringLiteral(" 0"), // no theme
        QStringLiteral("PLANE 203 0 flise#grå.jpg 0 ") + numbers(11) + QStringLiteral(" 1 GULV"),
        QStringLiteral("LINE 204 $zz - 1 ") + numbers(11) + QStringLiteral(" 1 X"), // bad colour
        QStringLiteral("3DS 205 0 hus.3ds 2 ") + numbers(10), // a field short
        QStringLiteral("line 206 0 - 2 ") + numbers(11) + QStringLiteral(" 1 T"), // read upper-cased
    });
    table.read();
    ASSERT_EQ(table.count(), 4);
    const table_data_3d& cube = table.entry(1);
    EXPECT_EQ(cube.mat_type, u"CUBE");
    EXPECT_EQ(cube.mat_code, u"200");
    // The colour field takes two spellings: $000000FF is hexadecimal and gives 255, the same value
    // the SPHERE line writes in decimal.
    EXPECT_EQ(cube.mat_color, 0xFF);
    EXPECT_EQ(cube.mat_theme, u"BYGNING");
    EXPECT_FLOAT_EQ(cube.mat_scale, 0.5f);
    EXPECT_EQ(cube.mat_lib_used, -1);
    // The name read upper-cased is the file on disk.
    EXPECT_EQ(cube.mat_filename, table.textureFolder + QStringLiteral("Box.png"));
    EXPECT_TRUE(QFile::exists(cube.mat_filename));

    EXPECT_EQ(table.entry(2).mat_type, u"SPHERE");
    EXPECT_FLOAT_EQ(table.entry(2).mat_scale, 1); // scale 0 becomes 1
    EXPECT_FALSE(table.entry(2).mat_pickable);
    // A line that ends after the pickable flag is still an entry and gets this theme, whereas the
    // 3DS line, which stops after ten numbers, is dropped.
    EXPECT_EQ(table.entry(2).mat_theme, u"DEFAULT");
    EXPECT_FLOAT_EQ(table.entry(3).mat_scale, 0); // a plane keeps its whole-picture tile
    // Blanks separate the fields, so a blank inside a name is written as "#" and turned back here.
    // No such file exists in the folder, so no spelling on disk replaces the upper-cased name.
    EXPECT_EQ(table.entry(3).mat_filename, table.textureFolder + QStringLiteral("FLISE GRå.JPG")); // a to z only
    EXPECT_EQ(table.entry(4).mat_type, u"LINE");
}

TEST_F(CodeTable3D, HoldsAt1024Entries) {
    QStringList lines;
    // Six lines more than the table holds, and no header line. Entry 1024 having the code "1024"
    // below shows that the very first line was taken as an entry and that the surplus was cut from
    // the end.
    for (int i = 0; i < 1030; ++i)
        lines << QStringLiteral("LINE %1 0 - 1 ").arg(i + 1) + numbers(11) + QStringLiteral(" 1 T");
    writeTable(lines);
    table.read();
    EXPECT_EQ(table.count(), 1024);
    EXPECT_EQ(table.entry(1024).mat_code, u"1024");
    table_data_3d e = Code3DTable::defaultEntry(0);
    // append answers 0 when there is no room and leaves the table as it was, so a caller must
    // check the result before using it as a row.
    EXPECT_EQ(table.append(e), 0);
    EXPECT_EQ(table.count(), 1024);
}

TEST_F(CodeTable3D, WritesAndReadsBack) {
    table_data_3d cube = Code3DTable::defaultEntry(0);
    cube.mat_type = QStringLiteral("CUBE");
    cube.mat_code = QStringLiteral("200");
    cube.mat_color = 0xFF;
    cube.mat_scale = 0.5f;
    cube.mat_filename = table.textureFolder + QStringLiteral("BOX.PNG");
    cube.mat_theme = QStringLiteral("BYGNING");
    table_data_3d plane = Code3DTable::defaultEntry(0);
    plane.mat_type = QStringLiteral("PLANE");
    plane.mat_code = QStringLiteral("201");
    // This picture lies outside textureFolder, which makes the writer keep the whole path instead
    // of the bare file name.
    plane.mat_filename = tmp.filePath(QStringLiteral("ANDRE/MIN FLISE.JPG"));
    plane.mat_txtCoord = {0, 0, 2, 0, 2, 3, 0, 3, 0, 0};
    plane.mat_direction = {0.25f, 0, 1};
    table.append(cube);
    table.append(plane);
    // Set by hand so that the check after write() shows a successful write clearing it.
    table.changed = true;
    ASSERT_TRUE(table.write());
    EXPECT_FALSE(table.changed);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, u'"' + table.codeFile + QStringLiteral("\" gemt !"));

    const auto file = platform::readTextFile(table.codeFile);
    // The header and one line for each of the two entries.
    ASSERT_EQ(file.lines.size(), 3);
    EXPECT_TRUE(file.lines[0].startsWith(QStringLiteral("999   Kvp kodetabel V6 (")));
    EXPECT_TRUE(file.lines[0].endsWith(QStringLiteral(") #3D")));
    // The folder is stripped from the name and the rest lower-cased, the colour becomes eight
    // hexadecimal digits, the scale gets three decimals and the other numbers two. The text is
    // compared whole, so a change of column widths or decimals shows up here.
    EXPECT_EQ(file.lines[1],
              QStringLiteral("    CUBE      200 $000000FF box.png 0.500 1.00 0.00 0.00 0.00 0.00 1.00 0.00 1.00 1.00 "
                             "0.00 1.00 1    BYGNING"));
    // Another folder is written whole, lower-cased, blanks as "#".
    EXPECT_TRUE(file.lines[2].contains(tmp.filePath(QStringLiteral("andre/min#flise.jpg")).toLower()));

    Code3DTable back;
    // The file holds only "box.png" for the cube, so the second table needs the same texture
    // folder to arrive at the same full name.
    back.textureFolder = table.textureFolder;
    back.codeFile = table.codeFile;
    back.read();
    ASSERT_EQ(back.count(), 2);
    // Unlike Box.png in the reading test, this picture is not on disk, so the upper-cased name
    // stands.
    EXPECT_EQ(back.entry(1).mat_filename, table.textureFolder + QStringLiteral("BOX.PNG"));
    // Read upper-cased; the folders that exist keep their spelling on disk.
    EXPECT_EQ(back.entry(2).mat_filename, tmp.filePath(QStringLiteral("ANDRE/MIN FLISE.JPG")));
    // 0.25 is chosen because it survives two decimals exactly; a value such as 0.125 would not
    // come back equal.
    EXPECT_FLOAT_EQ(back.entry(2).mat_direction[0], 0.25f);
    EXPECT_FLOAT_EQ(back.entry(2).mat_txtCoord[5], 3);
    EXPECT_FLOAT_EQ(back.entry(1).mat_scale, 0.5f);
}

TEST_F(CodeTable3D, AFailedWriteKeepsTheOldFileAndSaysSo) {
    writeTable({QStringLiteral("999 gammel #3D"), QStringLiteral("LINE 1 0 - 1 ") + numbers(11) + QStringLiteral(" 1 T")});
    // Raw bytes, not parsed lines, so that a changed line end would count as a difference too.
    const QByteArray before = [&] {
        QFile f(table.codeFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Fills the table from the good file while codeFile still points there; only afterwards is the
    // name moved to a place that cannot be written.
    table.read();
    // The folder of the file is replaced by a plain file: nothing can be written there.
    const QString blocked = tmp.filePath(QStringLiteral("blok"));
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString old = table.codeFile;
    table.codeFile = blocked + QStringLiteral("/kode3d.kod");
    table.changed = true;
    EXPECT_FALSE(table.write());
    // The flag must outlive a failed write, otherwise the table would pass for saved while its
    // entries exist only in memory.
    EXPECT_TRUE(table.changed);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Filen ") + table.codeFile + QStringLiteral(" kan ikke gemmes !"));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
