// Closing the shell's main window ends the program, also while its text editor window is open.
#include "shelltest.h"

#include "common/dialogs/texteditor/editform.h"
#include "shell/shellapp.h"

#include <QTimer>

using namespace kvp;
using namespace kvp::shell;
using platform::Button;

namespace {

class ClosingTest : public ShellTest {
  protected:
    // The shell on the demo project, wired to the text editor as the program wires it, and the
    // editor window showing a changed file.
    std::unique_ptr<TKVPmain> ShellWithChangedText() {
        const QString demo = DemoProject();
        ShellOptions o = Options({demo});
        ConnectBuiltinEditor(o);
        auto w = std::make_unique<TKVPmain>(o);
        w->show();
        EditForm()->Open(demo + "/noter.pkt");
        EditForm()->setText(" 8 ændret\n");
        EditForm()->show();
        return w;
    }
    QStringList Questions() const { return Messages(); }
};

} // namespace

TEST_F(ClosingTest, TheProgramEndsAfterTheEditorsUnsavedTextWasAskedFor) {
    auto w = ShellWithChangedText();
    presenter.answer(Button::No);
    QTimer::singleShot(0, w.get(), [&w] { w->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // not ended: fail, not hang
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(EditForm()->isVisible());
    EXPECT_EQ(Questions(), QStringList({"Gem ændringer i noter.pkt?"}));
    EXPECT_FALSE(QFileInfo::exists(suite().settingsFolder + "/noter.pkt")); // "No": not saved
}

TEST_F(ClosingTest, CancelAtTheEditorsQuestionKeepsBothWindowsOpen) {
    auto w = ShellWithChangedText();
    presenter.answer(Button::Cancel);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(EditForm()->isVisible());
    EXPECT_TRUE(EditForm()->isModified());
    presenter.answer(Button::Yes); // saves, then both close
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(EditForm()->isVisible());
    EXPECT_TRUE(QFileInfo::exists(suite().settingsFolder + "/noter.pkt"));
}
