// The edit buttons of the print, extract and shape conversion windows: the outside editor of
// the project gets the file's name as one argument, blanks and all.
#include "shell/forms/extractpointsform.h"
#include "shell/forms/printpointsform.h"
#include "shell/forms/shapeconversionform.h"

#include "shell/tests/shelltest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Replaces the outside editor with a small script that writes its arguments to a file, so that an
// edit button is checked by what the script received. SetUp() turns the built-in editor off and
// names the script in the settings; each case then builds its own form, gives it the file and
// presses edit. EditorArguments() collects the result before the next case starts.
class EditorArgumentTest : public ShellTest {
  protected:
    QString project, file;
    std::unique_ptr<TKVPmain> window;
    void SetUp() override {
        ShellTest::SetUp();
        project = DemoProject();
        // The blank is what the test turns on: a name split there would arrive as two lines, one
        // ending in "/med" and the other "blank.pkt".
        file = project + QStringLiteral("/med blank.pkt");
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/demo.pkt"), file));
        window = Window({project});
        // "$@" prints one line for each argument. Writing to a temporary name and renaming it
        // means that the waiting test cannot read a half-written file.
        ASSERT_TRUE(WriteScript(install + QStringLiteral("/editor"),
                                "printf '%s\\n' \"$@\" > \"$0.tmp\"; mv \"$0.tmp\" \"$0.txt\"\n"));
        suite().useBuiltinEditor = false;
        suite().tovrPar[65].value = install + QStringLiteral("/editor");
    }
    // The editor's arguments, one a line; empty when it was not started.
    QString EditorArguments() const {
        const QString args = install + QStringLiteral("/editor.txt");
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(args); }, 20000)) return {};
        const QString t = ReadAll(args);
        // Left in place, this file would end the next case's wait at once with the old arguments.
        QFile::remove(args);
        return t;
    }
};

TEST_F(EditorArgumentTest, EditButtonsPassTheNameWhole) {
    const struct Case {
        const char* name;
        std::function<void(const QString&)> edit;
    } cases[] = {
        {"print points, catalogue list",
         [](const QString& f) {
             Tprintpktfrm form;
             form.ListBox1->addNames({f});
             // click() does nothing on a disabled button, so this also needs addNames() to have
             // enabled it.
             form.ListBox1->EditButton->click();
         }},
        {"print points, result file",
         [](const QString& f) {
             Tprintpktfrm form;
             form.resfil->setText(f);
             form.resfil->EditClick();
         }},
        {"extract points, catalogue list",
         [](const QString& f) {
             TudtraekFrm form;
             form.ListBox1->addNames({f});
             form.ListBox1->EditButton->click();
         }},
        {"extract points, new catalogue",
         [](const QString& f) {
             TudtraekFrm form;
             form.pktEdit->setText(f);
             form.pktEdit->EditClick();
         }},
        {"catalogue to shape, input",
         [](const QString& f) {
             Tkvp3shpF form(catalogueToShape);
             form.RaaFil->setText(f);
             form.editInFileClick();
         }},
        {"shape to catalogue, output",
         [](const QString& f) {
             Tkvp3shpF form(shapeToCatalogue);
             form.kvpfil->setText(f);
             form.editOutfileClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The form is a local of the lambda and already destroyed when the wait for the editor
        // begins, so the started editor must not depend on it.
        c.edit(file);
        EXPECT_EQ(EditorArguments(), file + u'\n') << Joined(Errors());
    }
}

} // namespace
