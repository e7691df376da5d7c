// "Opret kodetabel" on the demo project: its fields and defaults, the new table and the
// overview, the information window's counts, and the stops before the run.
#include "shell/forms/newcodetableform.h"

#include "common/data/codetable.h"
#include "shell/formregistry.h"
#include "shell/forms/tests/forms35support.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

using NewCodeTableFormTest = CatalogueFormTest;

// Runs the new code table window on the demo project, then reads its two output files back: the
// table through the program's own reader and the overview as plain lines. The second test uses one
// window for a blank name, a result file that cannot be opened and a refused overwrite, clearing
// presenter between them so that the messages of one start do not count for the next.
TEST_F(NewCodeTableFormTest, MakesTheTableAndTheOverviewOfTheDemoCatalogue) {
    TnyKodeF f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Opret kodetabel"));
    EXPECT_TRUE(f.kvpfil->text().endsWith(QStringLiteral("demo.pkt"))) << f.kvpfil->text().toStdString();
    EXPECT_TRUE(f.kodefil->text().endsWith(QStringLiteral("SDI.KOD"))) << f.kodefil->text().toStdString();
    EXPECT_TRUE(f.nyefil->text().endsWith(QStringLiteral("DEMO.KOD"))) << f.nyefil->text().toStdString();
    EXPECT_TRUE(f.StartButton->isEnabled());
    EXPECT_FALSE(f.resfil->Append->isEnabled());
    f.nyefil->setText(P("ny.kod"));
    f.resfil->setText(P("ny.res"));
    f.goClick();
    ASSERT_TRUE(QFileInfo::exists(P("ny.kod"))) << Joined(Errors());
    // The info window: every point and text record of demo.pkt, and its codes.
    const QStringList info = Shown(platform::ScriptedPresenter::Kind::Message);
    ASSERT_FALSE(info.isEmpty()) << Joined(Errors());
    // 35 points and 3 texts, six base codes (1000 to 6000).
    EXPECT_EQ(info.last(), QStringLiteral("Der er læst 38 punkter/tekster.\nDer er fundet 6 koder."));

    // Empties the code table in memory, so that the six codes counted below can only come from the
    // file just written.
    resetSuite();
    ASSERT_TRUE(ReadCodeTableFile(P("ny.kod")));
    EXPECT_EQ(suite().codeCount, 6);
    bool found = false;
    FindCode(QStringLiteral("1000"), found);
    EXPECT_TRUE(found);
    const QStringList overview = ReadAll(P("ny.res")).split(QStringLiteral("\r\n"));
    // Guards the indexes below. They count from 0, so overview[15] is the sixteenth line of the
    // file.
    ASSERT_GT(overview.size(), 20);
    EXPECT_EQ(overview[15], "       Kodeoversigt for fil:" + f.kvpfil->text());
    // The start and the end of the line are checked separately, which leaves the number between
    // them open.
    EXPECT_TRUE(overview[18].startsWith(QStringLiteral("       Der er fundet: "))) << overview[18].toStdString();
    EXPECT_TRUE(overview[18].endsWith(QStringLiteral(" punkter uden kode.")));
    EXPECT_TRUE(f.resfil->Append->isEnabled());
}

TEST_F(NewCodeTableFormTest, StopsAndAnUnwritableResultFile) {
    TnyKodeF f;
    f.nyefil->setText(QStringLiteral(" "));
    f.goClick();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], QStringLiteral("Der skal angives navn på ny kodefil"));

    presenter.clear();
    f.nyefil->setText(P("ny.kod"));
    // The folder mangler does not exist, so the overview cannot be opened. The new table is still
    // written, and the folder is not created.
    f.resfil->setText(P("mangler/ny.res"));
    f.goClick();
    EXPECT_TRUE(Errors().contains(QStringLiteral("Fejl: Resultat fil ikke åbnet"))) << Joined(Errors());
    EXPECT_TRUE(QFileInfo::exists(P("ny.kod")));
    EXPECT_FALSE(QFileInfo::exists(P("mangler")));

    // A refused overwrite question stops before anything is written.
    presenter.clear();
    suite().tovrPar[75].value = QStringLiteral("JA");
    presenter.answer(platform::Button::No);
    QFile::remove(P("ny.kod"));
    // Known contents replace the table of the previous start, so any writing after the refusal
    // would show in the comparison.
    ASSERT_TRUE(WriteText(P("ny.kod"), "gammel\r\n"));
    f.Change();
    f.goClick();
    EXPECT_EQ(ReadAll(P("ny.kod")), QStringLiteral("gammel\r\n"));

    UnregisterShellForm(QStringLiteral("TnyKodeF"));
    RegisterNewCodeTableForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TnyKodeF")));
}

} // namespace
