// The observation listing window: its fields, the checks at the start, and the listing of the
// demo observations, appended to with "Tilføj" and replaced without it.
#include "shell/forms/observationlistingform.h"

#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Starts the listing window on the demo observations and checks the result file, the refusals and
// the hand-over to an outside editor. The fixture copies the observations, but a new window does
// not pick them up by itself, so the tests name the catalogue before they start it. The editor
// test puts a small script in the editor's place, which writes down the arguments it was given.
class ObservationListingFormTest : public ShellFormTest {
  protected:
    void SetUp() override { SetUpDemoProject({"polar.obs"}, ModuleMessages::Shown); }
};

TEST_F(ObservationListingFormTest, ListsAppendedWithTilfoejReplacedWithout) {
    const QString result = project + QStringLiteral("/obs.res");
    // The old line marks the file: it must still come first after appending and be gone after
    // replacing.
    ASSERT_TRUE(WriteText(result, "gammel liste\r\n"));
    TprintobsFrm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Print Observationskatalog"));
    f.obsfil->setText(project + QStringLiteral("/polar.obs"));
    f.resfil->setText(result);
    ASSERT_TRUE(f.resfil->Append->isEnabled());
    f.resfil->Append->setChecked(true);
    f.StartButton->click();
    const QString appended = ReadAll(result);
    EXPECT_TRUE(appended.startsWith(QStringLiteral("gammel liste\r\n")));
    EXPECT_TRUE(appended.contains(QStringLiteral("F1"))) << Joined(Errors());

    f.resfil->Append->setChecked(false); // the setting 75 is "NEJ": no question
    f.StartButton->click();
    const QString replaced = ReadAll(result);
    EXPECT_FALSE(replaced.contains(QStringLiteral("gammel liste")));
    EXPECT_TRUE(replaced.contains(QStringLiteral("F1")));
    // The two listings may differ only by the old line, which is 12 characters and a line end, 14
    // in all.
    EXPECT_EQ(appended.size() - replaced.size(), QStringLiteral("gammel liste\r\n").size());
}

TEST_F(ObservationListingFormTest, ChecksStopTheStart) {
    // One fault in each case: first a blank result name with the catalogue present, then a missing
    // catalogue with a good result name.
    const struct {
        const char* observations;
        const char* result;
        const char* shown;
    } cases[] = {{"polar.obs", " ", "Der skal angives navn på resultatfil"},
                 {"mangler.obs", "ny.res", "Observationskatalog findes ikke"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        presenter.clear();
        TprintobsFrm f;
        f.obsfil->setText(project + u'/' + QString::fromLatin1(c.observations));
        f.resfil->setText(QString::fromLatin1(c.result));
        // The button can be clicked in both cases, because a missing catalogue does not disable it
        // here; the check is made by the start.
        f.StartButton->click();
        ASSERT_FALSE(presenter.shown().isEmpty());
        EXPECT_EQ(presenter.shown().first().text, QString::fromUtf8(c.shown));
        EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral("/ny.res")));
    }
    TprintobsFrm f; // no observation catalogue of the job: a blank field, start enabled
    EXPECT_EQ(f.obsfil->text(), QStringLiteral(" "));
    EXPECT_TRUE(f.StartButton->isEnabled());
}

TEST_F(ObservationListingFormTest, TheOutsideEditorGetsTheNameAsOneArgument) {
    const QString observations = project + QStringLiteral("/med blank.obs");
    ASSERT_TRUE(QFile::copy(project + QStringLiteral("/polar.obs"), observations));
    // The script prints one argument to a line. It writes to a temporary name and renames the file
    // when finished, so the waiting test cannot read it half written.
    ASSERT_TRUE(WriteScript(install + QStringLiteral("/editor"),
                            "printf '%s\\n' \"$@\" > \"$0.tmp\"; mv \"$0.tmp\" \"$0.txt\"\n"));
    // Both settings are needed: the built-in editor is turned off, and entry 65 names the program
    // to run instead.
    suite().useBuiltinEditor = false;
    suite().tovrPar[65].value = install + QStringLiteral("/editor");
    TprintobsFrm f;
    f.obsfil->setText(observations);
    f.Change();
    ASSERT_TRUE(f.obsfil->EditButton->isEnabled());
    f.obsfil->EditButton->click();
    const QString args = install + QStringLiteral("/editor.txt");
    // The editor runs as a process of its own, so the test waits up to 20 seconds for its file
    // while events are handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(args); }, 20000)) << Joined(Errors());
    // Had the name been split at its blank, the file would hold two lines instead of one.
    EXPECT_EQ(ReadAll(args), observations + u'\n');
}

TEST_F(ObservationListingFormTest, Registered) {
    // Removed first, so that the check below depends on the registration made here.
    UnregisterShellForm(QStringLiteral("TprintobsFrm"));
    RegisterObservationListingForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TprintobsFrm")));
}

} // namespace
