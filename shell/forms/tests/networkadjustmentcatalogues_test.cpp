// The network adjustment's fixed-point catalogues: every one goes to the adjustment, the
// first ten are remembered in the project settings, and a shorter list clears the rest.
#include "shell/forms/networkadjustmentform.h"

#include "outsidecalltest.h"

#include "common/data/tovrfiles.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

using NetworkAdjustmentCataloguesTest = OutsideCallTest;

TEST_F(NetworkAdjustmentCataloguesTest, AllArePassedAndTheFirstTenKept) {
    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("fix%1.pkt").arg(i);
    const auto reread = [&] {
        resetSuite();
        suite().settingsFolder = project;
        int error = 0;
        ReadTovrPar(error, suite());
        ASSERT_EQ(error, 0);
    };
    {
        TKVP11Form f;
        f.FixListBox->addNames(eleven);
        f.StartButton->click();
        const QStringList call = Call();
        ASSERT_GE(call.size(), 3) << Joined(Log());
        EXPECT_EQ(call[2], QStringLiteral("int 11"));
        EXPECT_EQ(FileAtCall("files.tmp"), eleven);
    }
    reread();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(suite().tovrPar[std::size_t(249 + i)].value.trimmed(), eleven[i]) << 249 + i;

    // The next opening offers the ten; a list of two leaves 251 to 258 empty.
    TKVP11Form g;
    EXPECT_EQ(g.FixListBox->names(), eleven.mid(0, 10));
    g.FixListBox->List->clear();
    g.FixListBox->addNames({QStringLiteral("a.fix"), QStringLiteral("b.fix")});
    g.resFil->setText(QStringLiteral("ny.res"));
    g.pktFil->setText(QStringLiteral("ny.pkt"));
    QFile::remove(log);
    g.StartButton->click();
    ASSERT_FALSE(Call().isEmpty()) << Joined(Errors());
    reread();
    EXPECT_EQ(suite().tovrPar[249].value.trimmed(), QStringLiteral("a.fix"));
    EXPECT_EQ(suite().tovrPar[250].value.trimmed(), QStringLiteral("b.fix"));
    for (int n = 251; n <= 258; ++n)
        EXPECT_TRUE(suite().tovrPar[std::size_t(n)].value.trimmed().isEmpty()) << n;
}

} // namespace
