// A set-up file read back: every line to its field or value, missing lines keep what was there,
// a first line naming no folder is reported with the rest still read, and numbers that are none
// fall back (0 for the centre and height, -1 for the box sides, the box load never switched off).
#include "viewer3d/core/setupfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

TEST(ReadSetupLines, LinesToFieldsAndValues) {
    QTemporaryDir tmp;
    StartValues v;
    SetupFields f = ReadSetupLines({tmp.path(), "terr.tif", "foto.jpg", "pkt.kpt", "600010", " 6200020 ", "3", "100",
                                    "50", "kode3d.kod", "ignored"},
                                   v);
    EXPECT_EQ(f.projectFolder.value_or(QString()), tmp.path());
    EXPECT_FALSE(f.folderMissing);
    EXPECT_EQ(f.gridFile.value_or(QString()), u"terr.tif");
    EXPECT_EQ(f.drapeFile.value_or(QString()), u"foto.jpg");
    EXPECT_EQ(f.pointFile.value_or(QString()), u"pkt.kpt");
    EXPECT_EQ(f.codeFile3D.value_or(QString()), u"kode3d.kod");
    EXPECT_FLOAT_EQ(v.startX, 600010);
    EXPECT_FLOAT_EQ(v.startY, 6200020);
    EXPECT_FLOAT_EQ(v.startZ, 3);
    EXPECT_TRUE(v.boxLoad);
    EXPECT_TRUE(f.boxHeightRead);

    // Nine lines, a folder that is gone, numbers that are none: the box load stays on.
    f = ReadSetupLines({tmp.filePath("borte"), "-", "-", "-", "x", "1,5", "", "-", "y"}, v);
    EXPECT_TRUE(f.folderMissing);
    EXPECT_FALSE(f.projectFolder);
    EXPECT_EQ(MissingSetupFolderMessage(f.missingFolder, "a.3ds"),
              QString("Mappe findes ikke:#" + tmp.filePath("borte") + "#Fejl i 3D opsætnings-fil:#a.3ds"));
    EXPECT_EQ(f.gridFile.value_or(QString()), u"-");
    EXPECT_FALSE(f.codeFile3D) << "nine lines keep the code table field";
    EXPECT_EQ(v.startX, 0);
    EXPECT_EQ(v.startY, 0);
    EXPECT_EQ(v.startZ, 0);
    EXPECT_EQ(v.boxWidth, -1);
    EXPECT_EQ(v.boxHeight, -1);
    EXPECT_TRUE(v.boxLoad) << "never switched off";

    // Two lines: the rest stays.
    StartValues w;
    w.startX = 7;
    f = ReadSetupLines({"", "g.asc"}, w);
    EXPECT_TRUE(f.folderMissing);
    EXPECT_EQ(f.gridFile.value_or(QString()), u"g.asc");
    EXPECT_FALSE(f.drapeFile);
    EXPECT_FALSE(f.boxHeightRead);
    EXPECT_EQ(w.startX, 7);
    EXPECT_FALSE(w.boxLoad);
    // No lines at all: nothing.
    f = ReadSetupLines({}, w);
    EXPECT_FALSE(f.folderMissing || f.projectFolder || f.gridFile);
}
