// The shell's answers to the module libraries' messages and errors, through a real module
// call and through the suite's error window.
#include "shelltest.h"

#include "common/dialogs/widgetpresenter.h"
#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "shell/modulelibraries.h"
#include "shell/modulemessages.h"

#include <QCheckBox>
#include <QFileInfo>

#include <string>
#include <vector>

using namespace kvp;
using namespace kvp::shell;

class ModuleMessagesTest : public ShellTest {
  protected:
    // The handlers go in after the base fixture is up and come out before it is taken down, so
    // they are not installed while the shell's test surroundings are missing.
    void SetUp() override {
        ShellTest::SetUp();
        InstallModuleMessageHandlers();
    }
    void TearDown() override {
        RemoveModuleMessageHandlers();
        ShellTest::TearDown();
    }
    // Builds a message as the library functions take it here: one 32-bit number per character,
    // filled up with blanks to KVPDLL_TEXT_LENGTH, longer texts cut. The cast through unsigned
    // char keeps "æ" at 230; where char is signed it would otherwise become -26.
    static std::vector<int32_t> Codes(const QString& text) {
        std::vector<int32_t> codes(KVPDLL_TEXT_LENGTH, ' ');
        const QByteArray bytes = text.toLatin1();
        for (int i = 0; i < bytes.size() && i < KVPDLL_TEXT_LENGTH; ++i)
            codes[i] = static_cast<unsigned char>(bytes[i]);
        return codes;
    }
};

TEST_F(ModuleMessagesTest, MessageOffersOkAndStop) {
    // The answers are used in order: Ok makes WR_MSG return 0, and Abort makes it return 1.
    presenter.answer(platform::Button::Ok).answer(platform::Button::Abort);
    EXPECT_EQ(WR_MSG(Codes("Beregning slut").data()), 0);
    EXPECT_EQ(WR_MSG(Codes("Næste punkt").data()), 1);
    ASSERT_EQ(Messages(), QStringList({"Beregning slut", "Næste punkt"}));
    EXPECT_EQ(presenter.shown()[0].buttons, platform::Button::Ok | platform::Button::Abort);
}

TEST_F(ModuleMessagesTest, AModuleCallReportsItsErrorThroughTheShell) {
    const QString demo = DemoProject();
    const std::string raw = (demo + "/mangler.gsi").toStdString();
    const std::string catalogue = (demo + "/ny.pkt").toStdString();
    const std::string labels = "-";
    const std::string folder = demo.toStdString();
    const int32_t mode = -1;
    // Two answers are ready because the test does not fix how many messages the call gives; only
    // the text of the first error is checked.
    presenter.answer(platform::Button::Ok).answer(platform::Button::Ok);
    // Each text goes in as a pointer without an end mark, and the lengths follow after all the
    // pointers in the same order as the texts. A new text argument therefore needs its length at
    // the matching place.
    LEICA2KVP(&mode, raw.data(), catalogue.data(), labels.data(), folder.data(),
              static_cast<int32_t>(raw.size()), static_cast<int32_t>(catalogue.size()),
              static_cast<int32_t>(labels.size()), static_cast<int32_t>(folder.size()));
    ASSERT_FALSE(Errors().isEmpty()) << Joined(Messages());
    EXPECT_TRUE(Errors().first().startsWith("Fil findes ikke: ")) << Joined(Errors());
    EXPECT_TRUE(Errors().first().endsWith("mangler.gsi")) << Joined(Errors());
}

TEST_F(ModuleMessagesTest, TickingTheErrorWindowsBoxSilencesTheFunction) {
    WidgetPresenter windows;
    // Takes the place of the scripted presenter until the end of the test, since the tick box
    // exists only in a real window.
    platform::ScopedPresenter shown(windows);
    // Has to be set up before WR_ERROR is called: the call does not return until the window is
    // closed, so the click must already be waiting.
    whenModal([](QWidget* modal) {
        auto* box = modal->findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisible());
        box->setChecked(true);
        buttonWithText(modal, "OK")->click();
    });
    int32_t first = 0, second = 0;
    {
        // Names the function that the tick will apply to. Both errors must fall within this scope
        // to count as the same function's.
        ErrorFunctionScope function("LEICA2KVP");
        first = WR_ERROR(Codes("Fejl i linje 3").data());
        second = WR_ERROR(Codes("Fejl i linje 4").data()); // silent
    }
    // Both calls answer 1: the first because the box was ticked, the second without a window, as
    // no click was prepared for it.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Another function still reports; without the box ticked the answer is 0.
    whenModal([](QWidget* modal) { buttonWithText(modal, "OK")->click(); });
    // The tick given for LEICA2KVP does not carry over to this name, so a window opens again and
    // needs the click prepared above.
    ErrorFunctionScope other("kvp2dxf");
    EXPECT_EQ(WR_ERROR(Codes("Fejl i blok").data()), 0);
}

TEST(ModuleLibraries, AreLoadedWithTheShell) {
    for (const ModuleLibrary& m : LoadedModuleLibraries()) {
        // Compares only the start of the file name, so whatever follows the library's name is left
        // open.
        EXPECT_TRUE(QFileInfo(m.file).fileName().startsWith("lib" + m.name)) << m.file.toStdString();
        EXPECT_TRUE(QFileInfo::exists(m.file)) << m.file.toStdString();
    }
}
