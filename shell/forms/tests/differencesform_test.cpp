// "Differens mellem kataloger": its fields and defaults, the checks before the call, and what
// DIFF makes of the demo project.
#include "shell/forms/differencesform.h"

#include "shell/formregistry.h"
#include "shell/forms/tests/forms35support.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

using DifferencesFormTest = CatalogueFormTest;

TEST_F(DifferencesFormTest, FieldsAndDefaults) {
    Tdifferenser f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Differens mellem kataloger"));
    EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("&Filer"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("&Parametre"));
    EXPECT_TRUE(f.kvpfil->text().endsWith(QStringLiteral("demo.pkt"))) << f.kvpfil->text().toStdString();
    EXPECT_TRUE(f.diffil->text().endsWith(QStringLiteral(".dif"), Qt::CaseInsensitive)) << f.diffil->text().toStdString();
    EXPECT_TRUE(f.StartButton->isEnabled());
    EXPECT_EQ(f.maxEdit->text(), QStringLiteral("2.00"));
    EXPECT_FALSE(f.maxEdit->isEnabled());
    f.kotsachk->setChecked(true);
    EXPECT_TRUE(f.maxEdit->isEnabled());
    f.kvpfil->setText(P("mangler.pkt"));
    EXPECT_FALSE(f.StartButton->isEnabled());

    // The list's popup: "Fjern" clears a list of one name with nothing selected; with two
    // names it takes the selected one only.
    const QList<QAction*> popup = f.ListBox1->List->actions();
    ASSERT_EQ(popup.size(), 2);
    EXPECT_EQ(popup[0]->text(), QStringLiteral("Fjern"));
    EXPECT_EQ(popup[1]->text(), QStringLiteral("Rediger"));
    f.ListBox1->addNames({P("fix.pkt")});
    popup[0]->trigger();
    EXPECT_TRUE(f.ListBox1->names().isEmpty());
    f.ListBox1->addNames({P("fix.pkt"), P("ref.pkt")});
    popup[0]->trigger();
    EXPECT_EQ(f.ListBox1->names().size(), 2);
    f.ListBox1->List->setCurrentRow(1);
    popup[0]->trigger();
    EXPECT_EQ(f.ListBox1->names(), QStringList{P("fix.pkt")});
    // Alt+D in the list removes too.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.ListBox1->List->setFocus();
    QTest::keyClick(f.ListBox1->List, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(f.ListBox1->names().isEmpty());
    UnregisterShellForm(QStringLiteral("Tdifferenser"));
    RegisterDifferencesForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("Tdifferenser")));
}

TEST_F(DifferencesFormTest, DiffComparesTheDemoCatalogues) {
    Tdifferenser f;
    f.kvpfil->setText(P("demo.pkt"));
    // Point 1 of the demo catalogue 1 cm from a reference point.
    ASSERT_TRUE(WriteText(P("ref.pkt"), " 6 R1 FIX 6224020.010 575020.000 42.000\r\n"));
    f.ListBox1->addNames({P("fix.pkt"), P("ref.pkt"), P("fix.pkt")});
    EXPECT_EQ(f.ListBox1->names().size(), 2);
    f.kotsachk->setChecked(true);
    f.maxEdit->setText(QStringLiteral("0.5"));
    f.diffil->setText(P("demo.dif"));
    f.resfil->setText(P("demo.res"));
    f.kotbechk->setChecked(true);
    f.goClick();
    EXPECT_TRUE(QFileInfo::exists(P("demo.res"))) << Joined(Errors());
    EXPECT_TRUE(QFileInfo::exists(P("demo.dif")));
    // DIFF read both reference catalogues of files.tmp, searched within the distance field's
    // 0.5 m and paired point 1 alone.
    const QString listing = ReadAll(P("demo.res"));
    EXPECT_TRUE(listing.contains(" Fikspunktkatalog    : " + P("ref.pkt"))) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("Antal punkter i ref.kat.:            7")));
    EXPECT_TRUE(listing.contains(QStringLiteral("Max. soge-afstand       :        0.500")));
    EXPECT_TRUE(listing.contains(QStringLiteral("Antal fundet    Y         :            1")));
    const QStringList differences = ReadAll(P("demo.dif")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(differences.size(), 1);
    EXPECT_TRUE(differences[0].startsWith(QStringLiteral(" 6 1 "))) << differences[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(P("files.tmp")));
    EXPECT_TRUE(f.diffil->Marker->isVisible() || !f.isVisible());
    EXPECT_TRUE(f.resfil->EditButton->isEnabled());

    // Missing names stop before the call.
    QFile::remove(P("demo.res"));
    presenter.clear();
    f.diffil->setText(QStringLiteral(" "));
    f.goClick();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], QStringLiteral("Der skal angives navn på nyt differens-katalog"));
    EXPECT_FALSE(QFileInfo::exists(P("demo.res")));
    f.kvpfil->setText(P("mangler.pkt"));
    f.goClick();
    EXPECT_EQ(Errors().last(), QStringLiteral("Punktkatalog findes ikke"));
}

TEST_F(DifferencesFormTest, OverwriteIsAskedWhenTheSettingSaysSo) {
    suite().tovrPar[75].value = QStringLiteral("JA");
    ASSERT_TRUE(WriteText(P("demo.dif"), "gammel\r\n"));
    presenter.answer(platform::Button::No);
    Tdifferenser f;
    f.kvpfil->setText(P("demo.pkt"));
    f.diffil->setText(P("demo.dif"));
    f.resfil->setText(P("demo.res"));
    f.goClick();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().first().text, "Overskriv " + P("demo.dif"));
    EXPECT_EQ(ReadAll(P("demo.dif")), QStringLiteral("gammel\r\n"));
    EXPECT_FALSE(QFileInfo::exists(P("demo.res")));
}

} // namespace
