// The terrain windows offscreen: the colour-scale preview of "3D Terræn" and its range picks,
// the control rules of "MAV 3D", and the list file that "Opret DHM-liste (DTM.PAR)" keeps.
#include "editor/calc/heightclassesform.h"
#include "editor/calc/terrainbitmapdialog.h"
#include "editor/calc/terrainlistwindow.h"
#include "editor/calc/viewer3ddialog.h"

#include "common/data/suitestate.h"
#include "common/dialogs/wavelengthcolours.h"
#include "editor/procedures/drawingstate.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/testmain/appenvironment.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Registered during static initialisation because googletest must know its environments before
// RUN_ALL_TESTS; it also takes ownership of the object. Widgets cannot be built without a
// QApplication.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

QColor rgb(const SpectrumRGB& c) { return QColor(c.red, c.green, c.blue); }

TEST(TerrainBitmapDialog, ScalePreviewRunsOverTheChosenColours) {
    Tdan3DBitmapF dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("3D Terræn"));
    // Spectrum: the ends are the lowest and highest colour values.
    QImage scale = dialog.scalePreview(100, 4);
    EXPECT_EQ(scale.pixelColor(0, 0), rgb(WavelengthToRGB(380)));
    EXPECT_EQ(scale.pixelColor(99, 3), rgb(WavelengthToRGB(700)));
    EXPECT_TRUE(dialog.Button1->isEnabled());

    dialog.twoColour->setChecked(true);
    dialog.minColour = QColor(0, 0, 0);
    dialog.maxColour = QColor(200, 100, 50);
    scale = dialog.scalePreview(100, 4);
    EXPECT_EQ(scale.pixelColor(0, 0), QColor(0, 0, 0));
    // Pixel 50 of 100 is exactly half way, so each channel is half of 200, 100, 50. Dividing by
    // the last index, 99, would give 101 for red instead.
    EXPECT_EQ(scale.pixelColor(50, 0), QColor(100, 50, 25));
    EXPECT_FALSE(dialog.Button1->isEnabled());
    EXPECT_FALSE(dialog.RzSpinEdit4->isEnabled());
}

TEST(TerrainBitmapDialog, PickingOnTheScaleMovesTheRange) {
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    Tdan3DBitmapF dialog;
    const int w = dialog.ImageScale->width();
    dialog.Button1->click();
    EXPECT_TRUE(dialog.RzSpinEdit4->isEnabled());
    EXPECT_FALSE(dialog.RzSpinEdit5->isEnabled());
    // This pick also shows that the minimum stays the end being picked: the next one moves it with
    // no new click on Button1.
    dialog.pickScale(0); // the left end leaves the minimum
    EXPECT_EQ(dialog.vmin, 380);
    dialog.pickScale(w / 2);
    // Half way along 380 to 700 is 380 + 320 / 2 = 540, and the spin box has to follow the field.
    EXPECT_EQ(dialog.vmin, 540);
    EXPECT_EQ(dialog.RzSpinEdit4->value(), 540);
    dialog.Button3->click();
    dialog.pickScale(w / 2);
    // The scale now runs from the new minimum, 540, to 700, so its middle is 540 + 160 / 2 = 620.
    // A scale still starting at 380 would give 540 again.
    EXPECT_EQ(dialog.vmax, 540 + 80);

    // The extents go in before the step, since it is the change of the spin box that brings the
    // label up to date: 10 / 2 times 20 / 2 gives 50 points.
    dialog.extentX = 10;
    dialog.extentY = 20;
    dialog.RzSpinEdit1->setValue(2);
    EXPECT_EQ(dialog.Label10->text(), QStringLiteral("Antal pkt.: 50"));
    dialog.inverseDistance->setChecked(true);
    EXPECT_TRUE(dialog.RzSpinEdit2->isEnabled());
    dialog.triangles->setChecked(true);
    EXPECT_FALSE(dialog.CheckBox3->isEnabled());
}

TEST(Viewer3DDialog, DataChoicesExcludeEachOtherAndSwitchTheBoxes) {
    Tmav3dF dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MAV 3D"));
    // click() is used rather than setChecked() because it also emits clicked(), as a user's click
    // does.
    dialog.CheckBox1->click();
    EXPECT_FALSE(dialog.RzMRUComboBox3->isEnabled());
    dialog.CheckBox6->click();
    EXPECT_FALSE(dialog.CheckBox1->isChecked());
    // The box stays grey while the choice passes from CheckBox1 to CheckBox6; it comes back only
    // when neither is checked.
    EXPECT_FALSE(dialog.RzMRUComboBox3->isEnabled());
    dialog.CheckBox6->click();
    EXPECT_TRUE(dialog.RzMRUComboBox3->isEnabled());

    EXPECT_FALSE(dialog.CheckBox4->isEnabled());
    dialog.CheckBox3->click();
    EXPECT_TRUE(dialog.CheckBox4->isEnabled());
    // click() does nothing on a disabled button, so the check box is enabled by hand first.
    dialog.CheckBox2->setEnabled(true);
    dialog.CheckBox2->click();
    EXPECT_FALSE(dialog.RzMRUComboBox2->isEnabled());
}

TEST(TerrainListWindow, ClosingMeasuresAndWritesTheListEvenUnchanged) {
    resetSuite();
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("a.asc")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three columns of 10 from x 1000 put the right edge at 1000 + 3 * 10 = 1030, the value looked
    // for in the list below. It is not in the file itself, so finding it shows that the header was
    // measured.
    f.write("ncols 3\nnrows 2\nxllcorner 1000\nyllcorner 2000\ncellsize 10\n1 2 3\n4 5 6\n");
    f.close();

    TdtmFiles window(dir.path() + u'/');
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Opret DHM-liste (DTM.PAR)"));
    EXPECT_EQ(window.countLabel->text(), QStringLiteral("1 filer."));
    EXPECT_EQ(window.createButton->text(), QStringLiteral("Opret"));
    // last() must not be called on an empty list, hence the ASSERT before it.
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().last().text, QStringLiteral("Tryk Opret for danne DTM parameter-fil."));

    // Opret has not been clicked, so the list read next can only come from closing.
    window.closeButton->click();
    const platform::ReadLinesResult list = platform::readTextFile(window.listFile());
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(list.lines.size(), 1);
    EXPECT_TRUE(list.lines[0].startsWith(QStringLiteral("a.asc,")));
    EXPECT_TRUE(list.lines[0].contains(QStringLiteral("1030.000")));

    // Reopened with one file more: the list is said to be outdated.
    QFile::copy(dir.filePath(QStringLiteral("a.asc")), dir.filePath(QStringLiteral("b.asc")));
    // The list on disk names a.asc alone while the folder now holds two files, which is what turns
    // the button to Opdatér.
    TdtmFiles again(dir.path() + u'/');
    EXPECT_EQ(again.createButton->text(), QStringLiteral("Opdatér"));
    EXPECT_EQ(presenter.shown().last().text, QStringLiteral("DTM parameter-fil bør opdateres."));
    // Removal works on the selection, and the count drops from two to one.
    again.fileList->item(0)->setSelected(true);
    again.removeButton->click();
    EXPECT_EQ(again.countLabel->text(), QStringLiteral("1 filer."));
}

// "&Vis" gives the list file and the chosen code to the main window, and is only offered once
// the main window takes them.
TEST(TerrainListWindow, ShowGivesTheListAndTheCode) {
    resetSuite();
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    QTemporaryDir dir;
    TdtmFiles window(dir.path() + u'/');
    EXPECT_FALSE(window.showButton->isEnabled());
    QStringList asked;
    window.setShowFootprints([&asked](const QString& list, const QString& code) { asked << list << code; });
    // An ASSERT, since clicking a button that is still disabled would leave the list empty and
    // hide the real cause.
    ASSERT_TRUE(window.showButton->isEnabled());
    // The code is added as an item first, because setCurrentText() on a combo box that is not
    // editable only selects an existing entry.
    window.codeBox->addItem(QStringLiteral("FP"));
    window.codeBox->setCurrentText(QStringLiteral("FP"));
    window.showButton->click();
    EXPECT_EQ(asked, (QStringList{window.listFile(), QStringLiteral("FP")}));
}

// "Z-Intervaller": OK with a Min. Z or Max. Z that is no number shows the conversion error and
// ends the command; good bounds give the classes.
TEST(HeightClassesForm, MalformedBoundsEndTheCommand) {
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    TgridzintF form(1, 5, QStringLiteral("100"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Z-Intervaller"));
    // Taken while both bounds are still those given to the constructor; the loop below overwrites
    // Edit2.
    const HeightClassChoice good = form.choice();
    EXPECT_FALSE(good.endCommand);
    ASSERT_TRUE(good.classes);
    EXPECT_DOUBLE_EQ(good.classes->zmax, 5);
    for (const char* bad : {"1,5.3", "abc", ""}) {
        // Messages pile up in the presenter, so it is emptied each round for the count of one to
        // mean this input.
        presenter.clear();
        form.Edit2->setText(QString::fromLatin1(bad));
        const HeightClassChoice c = form.choice();
        EXPECT_TRUE(c.endCommand) << bad;
        EXPECT_FALSE(c.classes) << bad;
        ASSERT_EQ(presenter.shown().size(), 1) << bad;
        EXPECT_TRUE(presenter.shown()[0].text.endsWith(QStringLiteral("er ikke en gyldig talværdi"))) << bad;
    }
}

// "&OK" of "MAV 3D" keeps each box's text in its own history, which the next window offers.
TEST(Viewer3DDialog, OkKeepsEachBoxInItsHistory) {
    platform::Registry& r = platform::Registry::user();
    // The order matters: index 0 to 3 is the history of RzMRUComboBox1 to 4, and the checks below
    // rely on it.
    const QStringList sections{"3dgridfil", "3dbmpfil", "3dpktfil", "3dkodfil"};
    const auto key = [](const QString& section) {
        return RegistryKeyPath(QString::fromLatin1(viewerHistoryKey) + u'\\' + section);
    };
    // The histories live in the user's registry and outlast a run, so they are cleared first for
    // the count of 0 to hold, and again at the end.
    for (const QString& section : sections)
        r.deleteKey(key(section));
    {
        Tmav3dF dialog;
        EXPECT_EQ(dialog.RzMRUComboBox1->count(), 0);
        dialog.RzMRUComboBox1->setCurrentText(QStringLiteral("/data/dtm_1.tif"));
        dialog.RzMRUComboBox2->setCurrentText(QStringLiteral("/data/ortho.png"));
        dialog.RzMRUComboBox4->setCurrentText(QStringLiteral("/data/kvp3d.tab"));
        dialog.Button1->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ReadHistory(r, key(sections[0])), QStringList{"/data/dtm_1.tif"});
    EXPECT_EQ(ReadHistory(r, key(sections[1])), QStringList{"/data/ortho.png"});
    // The third box was left blank, and a blank text must not become a history entry.
    EXPECT_TRUE(ReadHistory(r, key(sections[2])).isEmpty());
    EXPECT_EQ(ReadHistory(r, key(sections[3])), QStringList{"/data/kvp3d.tab"});
    Tmav3dF again;
    ASSERT_EQ(again.RzMRUComboBox1->count(), 1);
    EXPECT_EQ(again.RzMRUComboBox1->itemText(0), QStringLiteral("/data/dtm_1.tif"));
    // The old path is offered in the list but not filled in.
    EXPECT_TRUE(again.RzMRUComboBox1->currentText().isEmpty());
    // Cancel keeps no history.
    again.RzMRUComboBox3->setCurrentText(QStringLiteral("/data/p.pkt"));
    // The third history is still empty here, so anything Cancel wrote would show.
    again.Button2->click();
    EXPECT_TRUE(ReadHistory(r, key(sections[2])).isEmpty());
    for (const QString& section : sections)
        r.deleteKey(key(section));
}

} // namespace
} // namespace kvp
