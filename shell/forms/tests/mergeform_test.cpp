// The merge window: its fields, the checks at the start, and a merge of the demo catalogue
// whose listing is written also when the result file does not exist yet.
#include "shell/forms/mergeform.h"

#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QCheckBox>
#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Runs the merge window on a project holding only the demo catalogue and judges it by the files it
// leaves and the messages it shows. The fixture prepares the project before each test, so a new
// window finds catalogue A by itself, while the name of the merged catalogue has to be filled in.
// Starts go through StartButton where it is enabled, and straight to goClick() where a missing
// input would disable it.
class MergeFormTest : public ShellFormTest {
  protected:
    void SetUp() override { SetUpDemoProject({"demo.pkt"}, ModuleMessages::Shown); }
};

TEST_F(MergeFormTest, MergeWithoutBWritesTheCatalogueAndANewListing) {
    TsammenForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sammenlæg 2 kataloger"));
    EXPECT_EQ(f.pktb->text(), QStringLiteral("-"));
    EXPECT_TRUE(f.kvpfil->text().isEmpty());
    EXPECT_TRUE(f.StartButton->isEnabled()); // catalogue A exists
    EXPECT_FALSE(f.resfil->Append->isEnabled());
    const QString result = project + QStringLiteral("/samlet.res");
    f.resfil->setText(result);
    // An emptied field for catalogue B is turned back into "-" by the start, and the merge then
    // runs on catalogue A alone.
    f.pktb->setText(QString());
    f.kvpfil->setText(project + QStringLiteral("/samlet.pkt"));
    f.StartButton->click();
    EXPECT_EQ(f.pktb->text(), QStringLiteral("-"));
    EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral("/samlet.pkt"))) << Joined(Errors());
    // Without "Tilføj" the listing is created.
    ASSERT_TRUE(QFileInfo::exists(result)) << Joined(Errors());
    // The size of one listing is the measure for the next two starts: appending must make the file
    // larger, and replacing must bring it back to exactly this size.
    const qint64 once = QFileInfo(result).size();
    EXPECT_GT(once, 0);
    EXPECT_TRUE(f.resfil->Append->isEnabled());
    f.resfil->Append->setChecked(true);
    f.StartButton->click();
    EXPECT_GT(QFileInfo(result).size(), once);
    f.resfil->Append->setChecked(false);
    f.StartButton->click();
    EXPECT_EQ(QFileInfo(result).size(), once);
}

TEST_F(MergeFormTest, ChecksStopTheStart) {
    // Each case breaks one thing: the first has catalogue A but a blank name for the result, the
    // second a good name but no catalogue A.
    const struct {
        const char* a;
        const char* merged;
        const char* shown;
    } cases[] = {{"demo.pkt", " ", "Der skal angives navn på nyt punktkatalog"},
                 {"mangler.pkt", "ny.pkt", "Punktkatalog A findes ikke"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        presenter.clear();
        TsammenForm f;
        f.pkta->setText(project + u'/' + QString::fromLatin1(c.a));
        f.kvpfil->setText(QString::fromLatin1(c.merged));
        // Called directly because a missing catalogue A disables StartButton, as the end of this
        // test shows, and a click would then do nothing.
        f.goClick();
        ASSERT_FALSE(presenter.shown().isEmpty());
        EXPECT_EQ(presenter.shown().first().text, QString::fromUtf8(c.shown));
        EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral("/ny.pkt")));
    }
    TsammenForm f;
    f.pkta->setText(project + QStringLiteral("/mangler.pkt"));
    EXPECT_FALSE(f.StartButton->isEnabled());
}

TEST_F(MergeFormTest, Registered) {
    UnregisterShellForm(QStringLiteral("TsammenForm"));
    RegisterMergeForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TsammenForm")));
}

} // namespace
