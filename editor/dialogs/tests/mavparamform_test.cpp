/*
 * Runs the settings form against real files in a temporary project folder. The fixture writes a
 * code table and both settings files, reads the settings back into the suite tables, and lets a
 * scripted presenter stand in for message and file windows; its answers must be queued before the
 * click that asks for them. The tests set fields, call OKClick or reject, and compare file bytes
 * with the settings in memory. Suite and drawing state are shared, so the fixture resets them
 * before and after each test.
 */
#include "editor/dialogs/mavparamform.h"

#include "common/data/codetable.h"
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "common/dialogs/tests/dialogtest.h"
#include "editor/procedures/drawingstate.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using namespace kvp;

namespace {

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares line by line at equal positions and gives the new text of those that differ. An
// inserted line would therefore mark the lines after it too, and lines missing at the end are not
// reported. simplified() drops the column padding and the carriage return, so expected texts can
// be written as "10 90.500".
QStringList changedLines(const QByteArray& before, const QByteArray& after) {
    const QList<QByteArray> a = before.split('\n'), b = after.split('\n');
    QStringList changed;
    for (qsizetype i = 0; i < b.size(); ++i)
        if (i >= a.size() || a[i] != b[i]) changed << QString::fromLatin1(b[i]).simplified();
    return changed;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A message or error window whose text holds part.
bool shownText(const platform::ScriptedPresenter& script, const QString& part) {
    for (const auto& s : script.shown())
        if (s.text.contains(part)) return true;
    return false;
}

} // namespace

TEST(GridSpacingRule, SelectsByRoundedWholeNumbers) {
    // Small differences are rounded away: 100.4 selects the same item as 100, and 0.012 the same
    // as 0.01. A spacing that matches no item, such as 25, gives -1, which a combo box shows as no
    // selection.
    const struct {
        double spacing;
        int index;
    } cases[] = {{0.01, 0}, {0.012, 0}, {0.1, 1}, {1.0, 2}, {100, 4}, {100.4, 4}, {25, -1}, {0.4, -1}, {50000, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(GridSpacingIndex(c.spacing), c.index) << c.spacing;
    // Empty or unreadable text falls back to a spacing of 10.
    EXPECT_EQ(GridSpacingOfText(""), 10.0);
    EXPECT_EQ(GridSpacingOfText("abc"), 10.0);
    EXPECT_EQ(GridSpacingOfText("500.0"), 500.0);
    // The separator is added once at most, and upper and lower case are kept.
    EXPECT_EQ(FolderEntryText("/data/Dhm"), "/data/Dhm/");
    EXPECT_EQ(FolderEntryText("/data/dhm/"), "/data/dhm/");
}

class MavParamFormTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    QString project;
    platform::ScriptedPresenter script;
    // Held by pointer so that the script takes over at the end of SetUp, when the files are in
    // place, and can be released in TearDown while the script still exists.
    std::unique_ptr<platform::ScopedPresenter> scope;

    void SetUp() override {
        project = dir.path() + "/projekt";
        QDir().mkpath(project);
        resetSuite();
        resetDrawing();
        SuiteTables& s = suite();
        s.settingsFolder = project;
        FillTovrParDefaults(s.tovrPar);
        // Entry 52 holds the folder and entry 161 the bare file name; the form shows them joined
        // as the full path of sdi.kod.
        s.tovrPar[52].value = project + "/"; // code tables in the project
        s.tovrPar[161].value = "sdi.kod";
        ApplyTovrSettings(s);
        s.codeCount = 1;
        // Codes are stored from index 1, so a codeCount of 1 means that row 1 is in use.
        s.codeTable[1] = DefaultCodeRow();
        s.codeTable[1].kode = "200";
        ASSERT_TRUE(WriteCodeTableFile(project + "/sdi.kod", true, s));
        ASSERT_TRUE(SaveTovrPar(s));
        // Has one decimal more than the form shows, so an OK that wrote the shown 12.346 back
        // would change the file.
        s.mav.real[mavActiveHeight] = 12.3456;
        s.mav.real[6] = 25.0; // a spacing the list does not offer
        s.mav.number[mavPickTolerance] = 6;
        ASSERT_TRUE(SaveMavPar(s));
        int error = 0;
        ReadTovrPar(error, s);
        ASSERT_EQ(error, 0);
        // Saved again after reading so that the byte comparisons start from a settled file;
        // otherwise an OK without changes could still alter its layout.
        ASSERT_TRUE(SaveTovrPar(s)); // the file as a program writes it back after reading
        read_mav_par_file(error, s);
        ASSERT_EQ(error, 0);
        scope = std::make_unique<platform::ScopedPresenter>(script);
    }
    // The presenter is released before the shared state is reset, so nothing of this test reaches
    // the next one.
    void TearDown() override {
        scope.reset();
        resetSuite();
        resetDrawing();
    }
};

TEST_F(MavParamFormTest, ShowsTheCurrentSettings) {
    TMAVParamForm form;
    EXPECT_EQ(form.windowTitle(), "MAV Indstillinger");
    EXPECT_EQ(form.Pages->tabText(form.Pages->currentIndex()), "Filer");
    EXPECT_EQ(form.kodetabelEdit->text(), project + "/sdi.kod");
    // isHidden reads the control's own state and works although the form is not on screen, where
    // isVisible would be false for all of them.
    EXPECT_TRUE(form.warningOf(form.kodetabelEdit)->isHidden());
    EXPECT_TRUE(form.PngSpeedButton4->isEnabled());
    EXPECT_EQ(form.SpinEdit3->value(), 6);
    EXPECT_EQ(form.SpinEdit2->value(), 255);
    // The stored spacing of 25 is not in the list, so nothing is selected.
    EXPECT_EQ(form.Netstr->currentIndex(), -1);
    EXPECT_EQ(form.Edit2->text(), "180.000");
    EXPECT_EQ(form.Edit5->text(), "100");
    // 12.3456 is shown rounded to three decimals.
    EXPECT_EQ(form.Edit6->text(), "12.346");
    EXPECT_EQ(form.Edit9->text(), "3.000");
    EXPECT_TRUE(form.RadioButton8->isChecked()); // label kind "I"
    EXPECT_TRUE(form.RadioButton6->isChecked()); // splines "J"
    EXPECT_TRUE(form.RadioGroup4Mav->isChecked());
    EXPECT_FALSE(form.CheckBox8->isChecked());
    EXPECT_TRUE(form.CheckBox9->isChecked());
    // A missing folder is marked, with the folder hint.
    form.dtmMappeEdit->setText(dir.path() + "/ingen");
    EXPECT_FALSE(form.warningOf(form.dtmMappeEdit)->isHidden());
    EXPECT_EQ(form.warningOf(form.dtmMappeEdit)->toolTip(), "Mappe findes ikke!");
    EXPECT_FALSE(form.Button3->isEnabled());
    EXPECT_EQ(script.unanswered(), 0);
}

TEST_F(MavParamFormTest, OkWritesOnlyTheChangedEntriesAndCancelNothing) {
    const QString mavPath = MavParPath(), tovrPath = TovrParPath();
    // Both files are kept as bytes, so that any rewriting shows, also one that changes only the
    // layout.
    const QByteArray mavBefore = fileBytes(mavPath), tovrBefore = fileBytes(tovrPath);
    {
        TMAVParamForm form;
        form.SpinEdit3->setValue(9);
        form.CheckBox8->setChecked(true);
        form.reject();
    }
    EXPECT_EQ(fileBytes(mavPath), mavBefore);
    EXPECT_EQ(fileBytes(tovrPath), tovrBefore);
    // Cancel must leave the settings in memory alone as well as the files.
    EXPECT_EQ(suite().mav.number[mavPickTolerance], 6);

    {
        // An OK without changes keeps every setting, also the 4-decimal height and the
        // spacing that no item shows.
        TMAVParamForm form;
        EXPECT_TRUE(form.OKClick());
        EXPECT_EQ(fileBytes(mavPath), mavBefore);
        EXPECT_EQ(fileBytes(tovrPath), tovrBefore);
    }

    // Made first, so that the folder typed below exists.
    QDir().mkpath(project + "/dhm");
    TMAVParamForm form;
    form.SpinEdit3->setValue(9);
    form.SpinEdit2->setValue(12);
    form.CheckBox8->setChecked(true);
    // A decimal comma is accepted here and written with a point, as 90.500.
    form.Edit2->setText("90,5");
    form.RadioButton2->setChecked(true);
    // Item 4 is the spacing 100. It replaces the 25 in entry 6, which the OK without changes had
    // to keep.
    form.Netstr->setCurrentIndex(4);
    form.dtmMappeEdit->setText(project + "/dhm/");
    EXPECT_TRUE(form.OKClick());
    // Each text is the entry number and its new value. Six controls change seven lines, because
    // the 12 from SpinEdit2 goes to both entry 20 and entry 38.
    EXPECT_EQ(changedLines(mavBefore, fileBytes(mavPath)),
              QStringList({"3 K", "4 J", "6 100.000", "10 90.500", "20 12", "21 9", "38 12"}));
    EXPECT_EQ(changedLines(tovrBefore, fileBytes(tovrPath)), QStringList({"248 " + project + "/dhm/"}));
    EXPECT_EQ(suite().mav.real[10], 90.5);
    EXPECT_EQ(suite().dhmFolder, project + "/dhm/");
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(MavParamFormTest, HeightFieldDashesMeanNoHeight) {
    TMAVParamForm form;
    form.Edit6->setText("----------");
    form.OKClick();
    EXPECT_TRUE(IsUndef(suite().mav.real[mavActiveHeight]));
    int error = 0;
    // Read back from disk to show that the file, too, holds a missing height and not just the
    // tables in memory.
    read_mav_par_file(error);
    EXPECT_TRUE(IsUndef(suite().mav.real[mavActiveHeight]));
}

TEST_F(MavParamFormTest, CodeTableIsWrittenOnOpenAndReloadedOnlyWhenChanged) {
    SuiteTables& s = suite();
    s.codeTable[2] = DefaultCodeRow();
    s.codeTable[2].kode = "300";
    s.codeCount = 2;
    // Marks the table in memory as newer than its file; the form writes the file when it opens and
    // clears the mark.
    s.codeTableChanged = true;
    {
        TMAVParamForm form; // writes the added code first
        EXPECT_FALSE(s.codeTableChanged);
        EXPECT_TRUE(fileBytes(project + "/sdi.kod").contains("300"));
        // The file still says 300, so a reload on OK would bring that back and lose 301.
        s.codeTable[2].kode = "301"; // in memory only
        form.OKClick();
        EXPECT_EQ(s.codeTable[2].kode, "301"); // not reloaded
    }
    // A copy that differs in one code, so finding 400 in memory proves that this file was read.
    writeFile(project + "/andet.kod", fileBytes(project + "/sdi.kod").replace("300", "400"));
    TMAVParamForm form;
    script.answerFiles(platform::FileChoice{{project + "/andet.kod"}, 1});
    form.ChooseCodeTableClick();
    EXPECT_TRUE(form.kodefilechanged);
    form.OKClick();
    // A table picked in the file window is stored with its full path, not as a bare name like the
    // "sdi.kod" before it.
    EXPECT_EQ(s.tovrPar[161].value, project + "/andet.kod");
    EXPECT_EQ(s.codeTable[2].kode, "400");
}

TEST_F(MavParamFormTest, MissingCodeTableIsReportedAndKept) {
    QFile::remove(project + "/sdi.kod");
    TMAVParamForm form;
    // The message gives the file name in capitals although the entry is written in small letters.
    EXPECT_TRUE(shownText(script, "Kodetabel " + project + "/SDI.KOD eksisterer ikke !"));
    EXPECT_FALSE(form.warningOf(form.kodetabelEdit)->isHidden());
    EXPECT_FALSE(form.PngSpeedButton4->isEnabled());
    form.kodetabelEdit->setText(project + "/mangler.kod");
    // Drops the messages from opening the form, so the check below sees only what OK shows.
    script.clear();
    form.OKClick();
    EXPECT_TRUE(shownText(script, "mangler.kod eksisterer ikke !"));
    // The name of a missing file is not stored; the old entry stays, even though its own file is
    // gone too.
    EXPECT_EQ(suite().tovrPar[161].value, "sdi.kod");
}

TEST_F(MavParamFormTest, NewCodeTable) {
    const QString existing = project + "/sdi.kod";
    const QByteArray before = fileBytes(existing);
    TMAVParamForm form;
    // Refusing the overwrite leaves the file.
    script.answerFiles(platform::FileChoice{{existing}, 1}).answer(platform::Button::No);
    form.NewCodeTableClick();
    EXPECT_EQ(fileBytes(existing), before);
    // The flag is set even though the overwrite was refused, so it does not prove that a file was
    // written.
    EXPECT_TRUE(form.kodefilechanged);
    // A new table without the drawing's codes holds the header lines only.
    const QString fresh = project + "/ny.kod";
    // ny.kod does not exist yet and no overwrite question comes; this No declines the codes of the
    // drawing.
    script.answerFiles(platform::FileChoice{{fresh}, 1}).answer(platform::Button::No);
    form.NewCodeTableClick();
    EXPECT_EQ(form.kodetabelEdit->text(), fresh);
    QStringList lines = QString::fromLatin1(fileBytes(fresh)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("999"));
    EXPECT_TRUE(form.warningOf(form.kodetabelEdit)->isHidden());
    // With the drawing's codes: the used codes, sorted, a missing one described as such.
    DrawingState& d = drawing();
    // Added in falling order, so that the sorting shows. The code table holds only 200, which
    // leaves 5001 without a description.
    for (const char* code : {"5001", "2001"}) {
        auto p = std::make_unique<punkttype>();
        p->pkode = code;
        p->pktnr = "1";
        d.appendPoint(std::move(p));
    }
    // Now ny.kod exists: the first Yes allows the overwrite, the second takes the codes of the
    // drawing.
    script.answerFiles(platform::FileChoice{{fresh}, 1}).answer(platform::Button::Yes).answer(platform::Button::Yes);
    form.NewCodeTableClick();
    lines = QString::fromLatin1(fileBytes(fresh)).split("\r\n", Qt::SkipEmptyParts);
    // Two header lines and one line for each of the two codes.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[2].trimmed().startsWith("200")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].trimmed().startsWith("500")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains("Ikke i kodetabel")) << lines[3].toStdString();
    EXPECT_EQ(script.unanswered(), 0);
}

TEST_F(MavParamFormTest, TypedColourTableLoadsAtOnceAndOkStoresIt) {
    QByteArray map;
    // Builds 22 lines, all 0 but the last. Its $00123456 is hexadecimal and must arrive as
    // 0x123456, which also shows that the table was read to its end.
    for (int i = 1; i <= 22; ++i)
        map += QByteArray::number(i) + (i == 22 ? " $00123456" : " 0") + "\r\n";
    writeFile(project + "/farver.tab", map);
    {
        TMAVParamForm form;
        // Setting the text is enough to load the table; no OK is needed.
        form.farvetabelEdit->setText("farver.tab");
        EXPECT_EQ(suite().colours.colourMap[22].value, 0x123456);
        EXPECT_TRUE(form.kodefilechanged);
        form.reject();
    }
    EXPECT_EQ(suite().colours.colourMap[22].value, 0x123456); // not undone
    // Cancel keeps the entry at its default name, so the colours in memory and the stored name
    // differ from here on.
    EXPECT_EQ(suite().tovrPar[127].value, "COLMAP2.TAB");
    TMAVParamForm form;
    form.farvetabelEdit->setText("farver.tab");
    form.OKClick();
    // Stored as typed, without the folder in which the file was found.
    EXPECT_EQ(suite().tovrPar[127].value, "farver.tab");
    EXPECT_EQ(suite().colours.colourMap[22].value, 0x123456);
}

TEST_F(MavParamFormTest, ChosenFolderKeepsItsSpellingAndEndsWithASeparator) {
    QDir().mkpath(project + "/Teksturer");
    TMAVParamForm form;
    // The choice comes without a separator at its end; the form adds it and keeps the capital T.
    script.answerFiles(platform::FileChoice{{project + "/Teksturer"}, 1});
    form.ChooseFolderClick(form.billedeMappeEdit);
    EXPECT_EQ(form.billedeMappeEdit->text(), project + "/Teksturer/");
    EXPECT_TRUE(form.warningOf(form.billedeMappeEdit)->isHidden());
    // Cancelled: the field stays.
    script.answerFiles(std::nullopt);
    form.ChooseFolderClick(form.billedeMappeEdit);
    EXPECT_EQ(form.billedeMappeEdit->text(), project + "/Teksturer/");
}

TEST_F(MavParamFormTest, PictureSymbolListRoundTripAndEmptyLists) {
    TMAVParamForm form;
    form.ShowPictureSymbolsClick();
    form.SavePictureListClick();
    // With an empty list both calls end in a message and nothing is asked, so no file choice is
    // queued for them.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, "Der er ikke indlæst billede-symboler til liste");
    EXPECT_EQ(script.shown()[1].text, "Listen er tom");
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(project + "/a.png"));
    // Has the name of a picture but cannot be loaded as one, so the list must leave it out and
    // keep a.png.
    writeFile(project + "/b.png", "not a picture");
    script.answerFiles(platform::FileChoice{{project + "/a.png", project + "/b.png"}, 1});
    form.AddPictureSymbolsClick();
    EXPECT_EQ(form.pictureSymbolFiles, QStringList({project + "/a.png"}));
    ASSERT_EQ(form.pictureSymbolImages.size(), 1);
    // The 8 by 8 picture is scaled up to the list's 64 by 64.
    EXPECT_EQ(form.pictureSymbolImages[0].size(), QSize(64, 64));
    script.answerFiles(platform::FileChoice{{project + "/mavpng.lis"}, 1});
    form.SavePictureListClick();
    EXPECT_EQ(form.billedeSymbEdit->text(), project + "/mavpng.lis");
    form.ClearPictureListClick();
    EXPECT_TRUE(form.pictureSymbolFiles.isEmpty());
    EXPECT_TRUE(form.billedeSymbEdit->text().isEmpty());
    script.answerFiles(platform::FileChoice{{project + "/mavpng.lis"}, 1});
    form.LoadPictureListClick();
    EXPECT_EQ(form.pictureSymbolFiles, QStringList({project + "/a.png"}));
    EXPECT_TRUE(form.symbolListsChanged);
    // A new dialog starts from the project's list.
    TMAVParamForm again;
    EXPECT_EQ(again.pictureSymbolFiles, QStringList({project + "/a.png"}));
}

TEST_F(MavParamFormTest, FailedWriteIsReported) {
    TMAVParamForm form;
    form.SpinEdit3->setValue(9);
    const QString tovrPath = TovrParPath();
    // The file must go first, since a folder cannot be made under a name that is in use.
    QFile::remove(tovrPath);
    QDir().mkpath(tovrPath); // a folder where the file should be: the write fails
    // The changed tolerance belongs to the other settings file, yet the failure of this one is
    // enough to make OKClick return false.
    EXPECT_FALSE(form.OKClick());
    EXPECT_TRUE(shownText(script, "kan ikke gemmes"));
}
