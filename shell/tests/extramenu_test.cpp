// The Special-menu editor, the "Filter" check list and the symbol pictures.
#include "shelltest.h"

#include "common/data/settingsfiles.h"
#include "shell/core/extramenu.h"
#include "shell/core/symbolpictures.h"
#include "shell/setfilter.h"
#include "shell/extramenueditor.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>

using namespace kvp;
using namespace kvp::shell;

class SpecialMenuTest : public ShellTest {
  protected:
    QString project;
    void SetUp() override {
        ShellTest::SetUp();
        project = DemoProject();
        suite().settingsFolder = project;
    }
    // Answers the next "Ret special-menu" dialog with text and program (ok false: Afbryd).
    void AnswerLine(const QString& text, const QString& program, bool ok = true) {
        whenModal([=](QWidget* modal) {
            auto* f = qobject_cast<TedtMFrm*>(modal);
            ASSERT_TRUE(f);
            f->Edit1->setText(text);
            f->Edit2->setText(program);
            (ok ? f->OKButton : f->CancelButton)->click();
        });
    }
    QStringList ListTexts(const TEdtSpFrm& e) const {
        QStringList t;
        for (int i = 0; i < e.ListBox1->count(); ++i)
            t << e.ListBox1->item(i)->text();
        return t;
    }
};

TEST_F(SpecialMenuTest, EditorListsTheEntriesAndKeepsOneWithoutText) {
    suite().supMenu[1] = {" Editor ", " gedit "};
    suite().supMenu[3] = {"Tom", ""};
    suite().supMenu[4] = {"  ", "/usr/bin/true"};
    TEdtSpFrm editor(suite());
    EXPECT_EQ(ListTexts(editor), QStringList({"Editor", "Tom", ""}));
    EXPECT_EQ(editor.lines()[2], (SpecialLine{"", "/usr/bin/true"}));
    editor.OKButton->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    MenuTable read{};
    ASSERT_EQ(ParseTovr3Lines(platform::readTextFile(project + "/tovr3.par").lines, read), 0);
    EXPECT_EQ(read[1].exe, "gedit");
    EXPECT_EQ(read[2].txt, "Tom");
    EXPECT_EQ(read[3].exe, "/usr/bin/true");
    EXPECT_TRUE(read[4].exe.isEmpty());
}

TEST_F(SpecialMenuTest, AddEditAndDeleteChangeOnlyTheDialogUntilOk) {
    suite().supMenu[1] = {"A", "a.sh"};
    TEdtSpFrm editor(suite());
    AnswerLine("B", "b.sh", false); // Afbryd adds nothing
    editor.AddButton->click();
    EXPECT_EQ(ListTexts(editor), QStringList({"A"}));
    AnswerLine("B", "b.sh");
    editor.AddButton->click();
    EXPECT_EQ(ListTexts(editor), QStringList({"A", "B"}));
    editor.ListBox1->setCurrentRow(0);
    AnswerLine("A2", "a2.sh");
    editor.RetButton->click();
    EXPECT_EQ(editor.lines()[0], (SpecialLine{"A2", "a2.sh"}));
    editor.ListBox1->setCurrentRow(1);
    editor.DeleteButton->click();
    EXPECT_EQ(ListTexts(editor), QStringList({"A2"}));
    EXPECT_FALSE(QFile::exists(project + "/tovr3.par"));
    editor.CancelButton->click();
    EXPECT_FALSE(QFile::exists(project + "/tovr3.par"));
    EXPECT_EQ(suite().supMenu[1].txt, "A");
}

TEST_F(SpecialMenuTest, NineEntriesAreTheMost) {
    for (int i = 1; i <= 9; ++i)
        suite().supMenu[i] = {QStringLiteral("P%1").arg(i), QStringLiteral("p%1").arg(i)};
    TEdtSpFrm editor(suite());
    EXPECT_FALSE(editor.AddButton->isEnabled());
    editor.ListBox1->setCurrentRow(8);
    editor.DeleteButton->click();
    EXPECT_TRUE(editor.AddButton->isEnabled());
}

TEST_F(SpecialMenuTest, OkInTheWindowRebuildsTheSpecialMenu) {
    auto w = Window({project});
    EXPECT_TRUE(w->specialActions().isEmpty());
    whenModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TEdtSpFrm*>(modal);
        ASSERT_TRUE(editor);
        AnswerLine("Lommeregner", "kalk.sh");
        editor->AddButton->click();
        editor->OKButton->click();
    });
    w->action("SpecialMenuEditor")->trigger();
    ASSERT_EQ(w->specialActions().size(), 1);
    EXPECT_EQ(w->specialActions()[0]->text(), "Lommeregner");
    EXPECT_EQ(w->specialActions()[0]->statusTip(), "kalk.sh");
    EXPECT_TRUE(ReadAll(project + "/tovr3.par").contains(" 1 kalk.sh\r\n"));
}

TEST_F(SpecialMenuTest, ChooseFileFillsTheProgram) {
    TedtMFrm f;
    presenter.answerFiles(platform::FileChoice{{"/opt/tools/run.sh"}, 2});
    f.ChooseButton->click();
    EXPECT_EQ(f.Edit2->text(), "/opt/tools/run.sh");
    EXPECT_EQ(presenter.lastFileRequest()->filter, "Program-filer|*.*|Kommando-filer|*.sh;*.cmd;*.bat");
}

TEST(SetFilter, ChecksAllAndNone) {
    TsetFilterF f;
    f.setLines({"a", "b", "c"}, {false, true});
    EXPECT_EQ(f.checks(), QList<bool>({false, true, false}));
    f.CheckAllButton->click();
    EXPECT_EQ(f.checks(), QList<bool>({true, true, true}));
    f.UncheckAllButton->click();
    EXPECT_EQ(f.checks(), QList<bool>({false, false, false}));
    EXPECT_EQ(f.UncheckAllButton->toolTip(), "Fravælg alle");
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(SpecialMenuTest, PicturesByExtensionAndTheSymbolList) {
    QImage red(10, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(project + "/rød.png"));
    ASSERT_TRUE(QFile::copy(project + "/rød.png", project + "/rød.jpeg"));
    ASSERT_TRUE(WriteText(project + "/skadet.BMP", "no picture"));

    const auto png = LoadBitmapByExtension(project + "/RØD.PNG"); // any letter case
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), QSize(10, 6));
    EXPECT_EQ(png->format(), QImage::Format_ARGB32);
    EXPECT_FALSE(LoadBitmapByExtension(project + "/mangler.png"));
    EXPECT_TRUE(presenter.shown().isEmpty());
    EXPECT_FALSE(LoadBitmapByExtension(project + "/rød.jpeg"));
    EXPECT_EQ(Errors(), QStringList({"Vælg et gyldigt bitmap format.."}));
    const auto damaged = LoadBitmapByExtension(project + "/skadet.BMP");
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->isNull());

    // The list is one of the suite's text files (Windows-1252).
    ASSERT_EQ(
        platform::writeTextFile(project + "/symboler.txt", {project + "/mangler.png", project + "/rød.png"}),
        platform::FileError::None);
    SymbolPictureList list;
    ASSERT_TRUE(LoadImageListFromFile(project + "/symboler.txt", list));
    EXPECT_EQ(list.names.size(), 2);
    ASSERT_EQ(list.images.size(), 1);
    EXPECT_EQ(list.images[0].size(), QSize(64, 64));
    EXPECT_EQ(list.images[0].pixelColor(32, 32), QColor(Qt::red));
}
