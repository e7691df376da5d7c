// Start-up values from a start-up file and from plain arguments, and which path each
// argument count takes.
#include "viewer3d/core/startup.h"

#include "platform/textfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

// The first four lines are enough for a start-up file. X, Y, Z, box width, box height and the 3D
// code file come from lines five to ten and keep their start values when the lines are missing.
TEST(StartUp, StartUpFileLines) {
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("scene.3ds"));
    ASSERT_EQ(platform::writeTextFile(file, {QStringLiteral("/p"), QStringLiteral("t.tif"), QStringLiteral("-"),
                                             QStringLiteral("pkt.kpt")}),
              platform::FileError::None);
    StartValues v;
    StartDecision d = ReadStartArguments({file}, v);
    EXPECT_EQ(d.path, StartPath::StartFile);
    EXPECT_TRUE(d.error.isEmpty());
    EXPECT_EQ(v.projectFolder, u"/p");
    EXPECT_EQ(v.gridFile, u"t.tif");
    EXPECT_EQ(v.pointFile, u"pkt.kpt");
    EXPECT_EQ(v.startX, 0);
    EXPECT_EQ(v.startY, 0);
    EXPECT_FALSE(v.boxLoad);
    EXPECT_EQ(v.codeFile3D, u"-"); // the project's default table

    StartValues w;
    QString error;
    // The eleventh line is passed over and the blanks round X are dropped. Text that is no number
    // gives Z 0 and box width -1, and a height of 50 alone does not turn the box load on.
    ASSERT_TRUE(ReadStartUpLines({"p", "g", "d", "q", " 600000.5 ", "6200000", "z", "x", "50", "k3d.kod", "more"}, w, error));
    EXPECT_FLOAT_EQ(w.startX, 600000.5f);
    EXPECT_EQ(w.startZ, 0);
    EXPECT_EQ(w.boxWidth, -1);
    EXPECT_EQ(w.boxHeight, 50);
    EXPECT_FALSE(w.boxLoad);
    EXPECT_EQ(w.codeFile3D, u"k3d.kod");

    // The height is the ninth line and the code file the tenth, so a writer that left out the
    // unset width would shift both.
    StartValues back;
    ASSERT_TRUE(ReadStartUpLines(StartUpLines(w), back, error));
    EXPECT_EQ(back.boxHeight, 50);
    EXPECT_EQ(back.codeFile3D, u"k3d.kod");

    // The sixth line is stricter than Z and the box width: leading digits do not save "12abc", and
    // the message repeats the text.
    StartValues bad;
    EXPECT_FALSE(ReadStartUpLines({"p", "g", "d", "q", "1", "12abc"}, bad, error));
    EXPECT_EQ(error, StartNumberMessage(QStringLiteral("12abc")));
}

TEST(StartUp, ArgumentCounts) {
    QTemporaryDir tmp;
    const QStringList nine = {"/p", "g.tif", "d.jpg", "q.kpt", "10", "20", "5", "100", "200"};
    StartValues v;
    EXPECT_EQ(ReadStartArguments(nine, v).path, StartPath::Arguments);
    EXPECT_TRUE(v.boxLoad);
    EXPECT_EQ(v.startZ, 5);
    EXPECT_EQ(v.codeFile3D, QString()); // nine arguments: empty, not "-"

    StartValues ten;
    ReadStartArguments(nine + QStringList{"k.kod"}, ten);
    EXPECT_EQ(ten.codeFile3D, u"k.kod");

    // Counts between the accepted ones take nothing at all, not even the folder that stands first.
    for (int n : {5, 6, 8}) {
        StartValues d;
        EXPECT_EQ(ReadStartArguments(nine.mid(0, n), d).path, StartPath::Defaults) << n;
        EXPECT_TRUE(d.projectFolder.isEmpty());
        EXPECT_EQ(d.codeFile3D, u"-");
    }
    StartValues two;
    ReadStartArguments({"/p", "g.tif"}, two);
    EXPECT_EQ(two.drapeFile, u"-");
    EXPECT_EQ(two.gridFile, u"g.tif");

    // A single argument is told apart by what it names: a folder opens the setup window with that
    // folder filled in, while the file in the test above was read.
    StartValues folder;
    EXPECT_EQ(ReadStartArguments({tmp.path()}, folder).path, StartPath::SetupWindow);
    EXPECT_EQ(folder.projectFolder, tmp.path());
    StartValues none;
    EXPECT_EQ(ReadStartArguments({}, none).path, StartPath::SetupWindow);

    // Seven arguments do reach the number check, so the bad X is reported by its text.
    StartValues badX;
    EXPECT_EQ(ReadStartArguments({"/p", "g", "d", "q", "x", "1", "1"}, badX).error,
              StartNumberMessage(QStringLiteral("x")));
}
