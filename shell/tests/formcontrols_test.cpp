// The file list and the point filter of the front-end forms.
#include "shelltest.h"

#include "common/data/codes.h"
#include "common/dialogs/records/core/filterfile.h"
#include "common/dialogs/records/filterdialog.h"
#include "common/dialogs/texteditorhost.h"
#include "shell/core/formconventions.h"
#include "shell/moduleform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

// A form that takes several catalogues and a point filter.
class TListForm : public TModuleForm {
  public:
    TListForm() : TModuleForm("Demo") {
        Catalogues = addFileList("Fikspunktskataloger", 9, "Åbn fikspunktskatalog");
        Filter = addPointFilter("Filter for fikspunkter");
        Change();
    }
    TFileListField* Catalogues;
    TPointFilter* Filter;

  protected:
    void run() override {}
};

} // namespace

class FormControlsTest : public ShellWindowTest {
  protected:
    QStringList edited;
    void SetUp() override {
        ShellWindowTest::SetUp();
        suite().useBuiltinEditor = true;
        setBuiltinTextEditor([this](const QString& file, bool) { edited << file; });
    }
    void TearDown() override {
        setBuiltinTextEditor({});
        ShellTest::TearDown();
    }
};

TEST_F(FormControlsTest, TheFileListTakesSeveralFilesOnceEachAndEditsAndRemovesTheSelectedOne) {
    TListForm f;
    f.show();
    EXPECT_EQ(f.Catalogues->RemoveButton->toolTip(), "Fjern fil fra liste");
    EXPECT_EQ(f.Catalogues->PickButton->toolTip(), "Vælg fil");
    EXPECT_EQ(f.Catalogues->EditButton->toolTip(), "Redigér fil");
    auto* label = qobject_cast<QLabel*>(
        static_cast<QFormLayout*>(f.FilesPage->layout())->labelForField(f.Catalogues));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Fikspunktskataloger");

    const QString a = project + "/a.fix", b = project + "/b.fix", c = project + "/c.fix";
    presenter.answerFiles(platform::FileChoice{{a, b}, 1});
    f.Catalogues->PickButton->click();
    EXPECT_EQ(presenter.lastFileRequest()->mode, platform::FileRequest::Mode::OpenMany);
    EXPECT_EQ(presenter.lastFileRequest()->caption, "Åbn fikspunktskatalog");
    EXPECT_EQ(presenter.lastFileRequest()->fileName, "");
    presenter.answerFiles(platform::FileChoice{{b, c, c}, 1});
    f.Catalogues->PickButton->click();
    EXPECT_EQ(f.Catalogues->names(), QStringList({a, b, c}));
    ASSERT_EQ(f.Catalogues->List->count(), 3);
    EXPECT_EQ(f.Catalogues->List->item(2)->text(), c); // what the list shows

    f.Catalogues->EditButton->click(); // nothing selected: nothing opened
    f.Catalogues->RemoveButton->click();
    EXPECT_EQ(f.Catalogues->names(), QStringList({a, b, c}));
    EXPECT_TRUE(edited.isEmpty());
    f.Catalogues->List->setCurrentRow(1);
    f.Catalogues->EditButton->click();
    EXPECT_EQ(edited, QStringList({b}));
    f.Catalogues->RemoveButton->click();
    EXPECT_EQ(f.Catalogues->names(), QStringList({a, c}));

    // The module reads the list from files.tmp, in list order.
    ASSERT_TRUE(WriteFileList(f.Catalogues->names(), suite()));
    EXPECT_EQ(ReadAll(project + "/files.tmp"), a + "\r\n" + c + "\r\n");
}

TEST_F(FormControlsTest, TheFilterBoxEnablesDefWhichEditsTheListsTheStartWritesToFilter1) {
    TListForm f;
    f.show();
    EXPECT_EQ(f.Filter->FilterBox->text(), "Filter");
    EXPECT_EQ(f.Filter->DefButton->text(), "&Def.");
    EXPECT_FALSE(f.Filter->DefButton->isEnabled());
    EXPECT_EQ(f.Filter->moduleArgument(1), QString("-")); // no lines: no file
    EXPECT_FALSE(QFileInfo::exists(project + "/filter1.tmp"));
    f.Filter->FilterBox->setChecked(true);
    EXPECT_TRUE(f.Filter->DefButton->isEnabled());

    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TFiltFrm*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Filter for fikspunkter");
        d->Memo1->setPlainText("  100>200 \n\n 7");
        d->Memo2->setPlainText("K*\n");
        d->OKButton->click();
    });
    f.Filter->DefButton->click();
    EXPECT_EQ(f.Filter->lists.numbers, QStringList({"100>200", "7"}));
    EXPECT_EQ(f.Filter->lists.codes, QStringList({"K*"}));

    // Cancel keeps the lists; the next opening shows them.
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TFiltFrm*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Memo1->toPlainText(), "100>200\n7");
        d->Memo1->setPlainText("1");
        d->CancelButton->click();
    });
    f.Filter->DefButton->click();
    EXPECT_EQ(f.Filter->lists.numbers, QStringList({"100>200", "7"}));

    const std::optional<QString> file = f.Filter->moduleArgument(1);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, project + "/filter1.tmp");
    EXPECT_EQ(ReadAll(*file), "47 100>200\r\n47 7\r\n48 K*\r\n");
    // The filter file reads back into the suite's filter as the two lists.
    ASSERT_TRUE(LoadFilterLines({"47 100>200", "47 7", "48 K*"}));
    EXPECT_EQ(IntervalLines(suite().pktnrIntervals), QStringList({"100>200", "7"}));
    EXPECT_EQ(IntervalLines(suite().codeIntervals), QStringList({"K*"}));
}

TEST_F(FormControlsTest, AFilterThatCannotBeWrittenStopsTheStartWithTheWritersMessage) {
    PointFilterLists lists;
    lists.codes = {"K1"};
    auto s = std::make_unique<SuiteTables>(suite());
    s->settingsFolder = project + "/findes-ikke";
    EXPECT_FALSE(WritePointFilter(lists, 2, *s));
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_TRUE(presenter.shown()[0].text.contains("filter2.tmp"));
    EXPECT_EQ(AppendNewNames({"a", "b"}, {"b", "A", "a", "c"}), QStringList({"a", "b", "A", "c"}));
}
