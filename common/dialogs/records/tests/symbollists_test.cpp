// The symbol lists of the code-table row editor: where they are found and what they load.
#include "common/dialogs/records/core/symbollists.h"

#include "common/data/suitestate.h"
#include "common/dialogs/tests/dialogtest.h"
#include "common/pictures/pictures.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QImage>

using namespace kvp;

namespace {

// Checks where the bitmap and SVG lists of the code-table editor are looked for and what ends up
// in codeEditorSymbols(). Each test lays out a project folder and a program folder in a temporary
// directory, writes list files and pictures there, and calls LoadCodeEditorSymbols(). The call
// returns the paths and counts it found, while the symbols themselves go to the shared state that
// the editor reads.
class SymbolLists : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        codeEditorSymbols() = {};
        ASSERT_TRUE(root.isValid());
        project = root.path() + "/projekt";
        program = root.path() + "/bin";
        QDir().mkpath(project);
        QDir().mkpath(program);
        suite().settingsFolder = project;
        suite().programFolder = program + "/";
    }
    // The SVG icons are shared and would otherwise outlast the temporary folder that their files
    // came from.
    void TearDown() override { svgIcons().clearIcons(); }
    // A single colour throughout, so any pixel still identifies the picture after it has been
    // scaled.
    void picture(const QString& path, QColor colour) {
        QImage p(8, 8, QImage::Format_RGB32);
        p.fill(colour);
        ASSERT_TRUE(p.save(path));
    }
    void svg(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                "<rect width=\"10\" height=\"10\" fill=\"blue\"/></svg>");
    }
    QTemporaryDir root;
    QString project, program;
    platform::ScriptedPresenter script;
    platform::ScopedPresenter scope{script};
};

} // namespace

TEST_F(SymbolLists, TheProjectsListComesFirstThenTheProgramsAndNamesCountFromTheListsFolder) {
    picture(program + "/a.png", Qt::red);
    picture(program + "/b.png", Qt::green);
    // Only the program folder has a bitmap list, so it is used, and its bare names are looked up
    // beside the list. The name in the middle has no file.
    ASSERT_EQ(platform::writeTextFile(program + "/mavpng.lis", {"a.png", "mangler.png", "b.png"}),
              platform::FileError::None);
    svg(project + "/x.svg");
    // Both folders have an SVG list, and the project's wins as a whole: the count is 1, not 3. The
    // two file names differ in capitals, and the entry here is a full path.
    ASSERT_EQ(platform::writeTextFile(project + "/MavSvg.lis", {project + "/x.svg"}), platform::FileError::None);
    ASSERT_EQ(platform::writeTextFile(program + "/mavsvg.lis", {"y.svg", "z.svg"}), platform::FileError::None);

    const LoadedSymbolLists loaded = LoadCodeEditorSymbols();
    EXPECT_EQ(loaded.bitmapList, program + "/mavpng.lis");
    EXPECT_EQ(loaded.svgList, project + "/MavSvg.lis");
    const CodeEditorSymbols& shown = codeEditorSymbols();
    // The missing picture adds no image: the numbers follow the pictures that loaded.
    ASSERT_EQ(loaded.bitmapCount, 2);
    ASSERT_EQ(shown.bitmaps.images.size(), 2);
    // The 8 by 8 picture is brought to the size that the editor shows.
    EXPECT_EQ(shown.bitmaps.images[0].size(), QSize(64, 64));
    // The third line of the list has become number 1, because the missing file before it takes no
    // number.
    EXPECT_EQ(shown.bitmaps.images[1].pixelColor(32, 32), QColor(Qt::green));
    ASSERT_TRUE(shown.svg);
    EXPECT_EQ(loaded.svgCount, 1);
    EXPECT_EQ(shown.svg->render(0, QSize(20, 20)).pixelColor(10, 10), QColor(Qt::blue));
}

TEST_F(SymbolLists, WithoutListFilesNothingIsShownAndAnEarlierProjectsSymbolsGo) {
    picture(project + "/a.png", Qt::red);
    ASSERT_EQ(platform::writeTextFile(project + "/mavpng.lis", {"a.png"}), platform::FileError::None);
    ASSERT_EQ(LoadCodeEditorSymbols().bitmapCount, 1);
    // The temporary root holds no list, and neither does the program folder. Loading again must
    // therefore empty the shared symbols and not leave those of the first load.
    suite().settingsFolder = root.path();
    const LoadedSymbolLists loaded = LoadCodeEditorSymbols();
    EXPECT_TRUE(loaded.bitmapList.isEmpty());
    EXPECT_TRUE(loaded.svgList.isEmpty());
    EXPECT_TRUE(codeEditorSymbols().bitmaps.images.isEmpty());
    EXPECT_EQ(codeEditorSymbols().svg, nullptr);
    // Having no lists is a normal state and gives no message.
    EXPECT_TRUE(script.shown().isEmpty());
}
