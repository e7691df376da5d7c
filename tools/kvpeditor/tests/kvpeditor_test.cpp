// The start of the text editor program and its window as the main window.
#include "tools/kvpeditor/editorstart.h"

#include "common/data/codetable.h"
#include "common/data/projectfolder.h"
#include "common/data/startupparameters.h"
#include "common/data/suitestate.h"
#include "common/dialogs/records/codeeditor.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/tests/dialogtest.h"
#include "common/dialogs/texteditor/core/printsettings.h"
#include "common/dialogs/texteditor/editform.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSpinBox>

using namespace kvp;
using platform::ScriptedPresenter;

namespace {

// Gives each test an empty temporary project folder, fresh suite and start-up state, and a
// scripted presenter that records messages instead of showing them. makeProject adds the two
// parameter files; a test that leaves it out sees a folder that fails the parameter check.
class KvpEditorStart : public testing::Test {
  protected:
    // The suite state and the registry outlive a single test, so both are cleared here; a project
    // name left by an earlier test would otherwise be picked up as the default or last project.
    void SetUp() override {
        resetSuite();
        resetStartUpState();
        ASSERT_TRUE(project.isValid());
        previous = QDir::currentPath();
        registry().deleteValue(KvpRegistryKey(), "Defproj");
        registry().deleteValue(KvpRegistryKey(), "Lastproj");
    }
    // PrepareEditorStart may have moved the process into the temporary folder. Going back happens
    // before the fixture's members are destroyed, so the folder is not the current one when it is
    // removed.
    void TearDown() override { QDir::setCurrent(previous); }
    static platform::Registry& registry() { return platform::Registry::user(); }
    void makeProject() {
        ASSERT_EQ(platform::writeTextFile(project.filePath("tovr.par"), {" 2 UTM"}),
                  platform::FileError::None);
        ASSERT_EQ(platform::writeTextFile(project.filePath("tovr.adm"), {" 1 -", " 2 -", " 3 -", " 4 -",
                                                                         " 5 -", " 6 DEMO", " 7 -", " 8 -"}),
                  platform::FileError::None);
    }
    // Raw bytes, without any decoding or line-end conversion, so that a comparison shows the
    // smallest change. A file that cannot be opened gives an empty array.
    QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir project;
    QString previous;
    ScriptedPresenter script;
    // Declared after script, which it refers to, so it is destroyed first and the presenter never
    // outlives its script.
    platform::ScopedPresenter scope{script};
};

// A chooser that acts like Cancel. It records that it was called and checks that the catalogue
// field would be preset to the unnamed file.
ProjectChooser refusing(bool* asked) {
    return [asked](const QString&, const QString& file) -> std::optional<ProjectChoice> {
        *asked = true;
        EXPECT_EQ(file, "uden_navn.pkt");
        return std::nullopt;
    };
}

} // namespace

// Follows one file the whole way: arguments, project settings, window title, line colours and
// saving. The three lines begin with the record types 2, 6 and 8, which are expected in red,
// normal and green.
TEST_F(KvpEditorStart, AProjectAndACatalogueOpenWithTheLineColoursAndSaveBackUnchanged) {
    makeProject();
    // The byte E6 is a single-byte letter that is not valid UTF-8 here, and the lines end in CR
    // LF; both must survive opening and saving.
    const QByteArray catalogue = " 2 100          STA          1.55 2 3 0 1\r\n"
                                 " 6 1001         K1          512345.678   6123456.789        12.500 GPS\r\n"
                                 " 8 Bem\xE6rkning\r\n";
    const QString file = project.filePath("kat.pkt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(catalogue);
    }
    // Set before the window is created, so that the window finds the colouring switched on when it
    // reads its settings.
    WriteLineColouring(true);
    const EditorStart start = PrepareEditorStart({project.path(), file});
    ASSERT_TRUE(start.run);
    EXPECT_EQ(suite().settingsFolder, project.path());
    std::unique_ptr<TEditForm> form(CreateEditorWindow(start));
    EXPECT_TRUE(startUpState().parametersRead);
    EXPECT_EQ(suite().currentJob, "DEMO");
    EXPECT_EQ(form->PathName, file);
    EXPECT_EQ(form->windowTitle(), "Kvp Editor - " + file);
    EXPECT_EQ(form->lineColour(0), LineColour::Red);
    EXPECT_EQ(form->lineColour(1), LineColour::Normal);
    EXPECT_EQ(form->lineColour(2), LineColour::Green);
    form->KvpEditor->recolor();
    const long pos = form->KvpEditor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2);
    EXPECT_EQ(form->KvpEditor->lexer()->color(
                  int(form->KvpEditor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos))),
              QColor(0, 128, 0));
    ASSERT_TRUE(form->FileSave());
    EXPECT_EQ(bytes(file), catalogue);
    EXPECT_TRUE(script.shown().isEmpty());
}

// Only the folder has to exist. The file itself is not created beforehand, and the window still
// takes its name rather than the unnamed one.
TEST_F(KvpEditorStart, ANewFileNameInAValidFolderOpensUnderThatName) {
    makeProject();
    const QString file = project.filePath("ny.pkt");
    const EditorStart start = PrepareEditorStart({project.path(), file});
    ASSERT_TRUE(start.run);
    std::unique_ptr<TEditForm> form(CreateEditorWindow(start));
    EXPECT_EQ(form->PathName, file);
    EXPECT_EQ(form->unnamedFile(), "uden_navn.pkt");
}

// The folder check comes before the parameter files are looked for, so exactly one message
// appears, and it names the file argument as given.
TEST_F(KvpEditorStart, OneArgumentInAMissingFolderEndsTheProgram) {
    const EditorStart start = PrepareEditorStart({"/findes/ikke/kat.pkt"});
    EXPECT_FALSE(start.run);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Mappe for /findes/ikke/kat.pkt findes ikke !\r\n\r\nKvp Editor afsluttes ...");
}

// With no folder part there is nothing to check, and the name stays relative. SetUp removed the
// default project, so the last project written here is the one that is used.
TEST_F(KvpEditorStart, OneBareFileNameIsNotCheckedAndTheRegistryNamesTheProject) {
    makeProject();
    registry().writeText(KvpRegistryKey(), "Lastproj", project.path());
    const EditorStart start = PrepareEditorStart({"kat.pkt"});
    ASSERT_TRUE(start.run);
    EXPECT_EQ(start.startFile, "kat.pkt");
    EXPECT_EQ(suite().settingsFolder, project.path());
    EXPECT_TRUE(script.shown().isEmpty());
}

// Two separate failures: first the folder cannot be entered, then an existing folder lacks the
// parameter files because makeProject was not called.
TEST_F(KvpEditorStart, TwoArgumentsWithAMissingFolderOrNoParameterFilesEndTheProgram) {
    EXPECT_FALSE(PrepareEditorStart({"/findes/ikke", "kat.pkt"}).run);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "Mappe /findes/ikke findes ikke !\r\n\r\nKvp Editor afsluttes ...");
    // Without this the second start's message would be counted together with the first.
    script.clear();
    EXPECT_FALSE(PrepareEditorStart({project.path(), "kat.pkt"}).run);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text,
              "Parameterfiler findes ikke i " + project.path() + "\n\nKVP EDITOR afsluttes ...");
}

// The chooser is passed in so that no real dialog opens. A refusal must lead to the usage text as
// the single message.
TEST_F(KvpEditorStart, NoArgumentsAndACancelledDialogShowTheUsage) {
    bool asked = false;
    const EditorStart start = PrepareEditorStart({}, suite(), refusing(&asked));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(start.run);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.startsWith("Kvp Editor startes med: "));
    EXPECT_TRUE(script.shown()[0].text.endsWith("Kvp Editor afsluttes ..."));
}

// The folder comes from the dialog alone, as the registry is empty. It must then be found in the
// registry as the last project, ready for a later start.
TEST_F(KvpEditorStart, TheDialogsFolderBecomesTheLastProject) {
    makeProject();
    const EditorStart start = PrepareEditorStart({}, suite(), [this](const QString&, const QString&) {
        return std::optional<ProjectChoice>(ProjectChoice{project.path(), "kat.pkt"});
    });
    ASSERT_TRUE(start.run);
    EXPECT_EQ(start.startFile, "kat.pkt");
    EXPECT_EQ(registry().readText(KvpRegistryKey(), "Lastproj"), project.path());
}

// Runs the real program, since main turns the start result into the process exit code. The
// offscreen platform lets it run without a display, and the time limit makes a hanging program
// fail the test.
TEST_F(KvpEditorStart, TheProgramEndsOnAMissingFolder) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(KVP_EDITOR_PROGRAM, {"/findes/ikke/kat.pkt"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
}

// Edits a code row through the real dialog and accepts it unchanged. The symbol list, the number
// and the preview must match the project's files, and the row's text must come back exactly as it
// was.
TEST_F(KvpEditorStart, TheCodeRowEditorShowsTheProjectsBitmapSymbolsAndKeepsTheRowsNumber) {
    makeProject();
    // Six symbols, each a plain colour, listed by names relative to the project folder.
    QDir(project.path()).mkdir("symboler");
    QStringList names;
    // The colour is computed from the index so that each symbol can be recognised: symbol 5 gets
    // (200, 50, 90), the colour the preview is checked for below.
    for (int i = 0; i < 6; ++i) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(QColor(40 * i, 200 - 30 * i, 90));
        const QString name = QString("symboler/s%1.png").arg(i);
        ASSERT_TRUE(picture.save(project.filePath(name)));
        names << name;
    }
    ASSERT_EQ(platform::writeTextFile(project.filePath("MAVPNG.LIS"), names), platform::FileError::None);
    table_type row = DefaultCodeRow();
    row.kode = "4100";
    row.beskriv = "Brønd";
    row.symbType = TredKodfrm::symbolBitmap;
    row.symb = "5";
    CodeTableRows rows{};
    rows[1] = row;
    const QString file = project.filePath("tabel.kod");
    ASSERT_EQ(platform::writeTextFile(file, FormatCodeTableLines(rows, 1, true)), platform::FileError::None);

    const EditorStart start = PrepareEditorStart({project.path(), file});
    ASSERT_TRUE(start.run);
    std::unique_ptr<TEditForm> form(CreateEditorWindow(start));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Lines count from 0 here; the cursor must stand on the code row, as the key edits the row
    // under it.
    form->KvpEditor->setCursorPosition(2, 0);
    const QString before = form->lineText(2);
    bool shown = false;
    // Registered before the key is sent, because the dialog runs its own event loop and the test
    // does not continue past the key click until it closes.
    whenModal([&shown](QWidget* w) {
        auto* d = qobject_cast<TredKodfrm*>(w);
        ASSERT_TRUE(d);
        shown = true;
        d->PageControl1->setCurrentIndex(1); // "&Punkt"
        EXPECT_EQ(d->SymbCount->text(), "Antal: 6");
        EXPECT_TRUE(d->SymbCount->isVisible());
        EXPECT_TRUE(d->SymbNr->isVisible());
        EXPECT_TRUE(d->SymbNrLabel->isVisible());
        EXPECT_EQ(d->SymbNr->value(), 5);
        EXPECT_EQ(d->SymbolMessage->text(), "");
        // The preview shows symbol 5 inside its frame.
        const QImage preview = d->SymbPreview->pixmap().toImage();
        // A point on the middle axis near the top, clear of the frame, where symbol 5 must show
        // its colour.
        EXPECT_EQ(preview.pixelColor(preview.width() / 2, 8), QColor(200, 50, 90));
        d->OKButton->click();
    });
    QTest::keyClick(form->KvpEditor, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(codeRowEdit().accepted);
    EXPECT_EQ(codeRowEdit().row.symb.trimmed(), "5");
    EXPECT_EQ(form->lineText(2), before);
}
