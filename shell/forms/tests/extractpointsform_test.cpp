// "Punktkatalog Filter": its pages and fields, the marker of the new catalogue, a run with a
// window, prefix and backup, the overwrite question also when appending, pasting a point into
// the bounds, the checklists and the filter files.
#include "shell/forms/extractpointsform.h"

#include "shell/formregistry.h"
#include "shell/forms/tests/forms35support.h"
#include "shell/setfilter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

using ExtractPointsFormTest = CatalogueFormTest;

// Fills the fields of the catalogue filter window directly, calls its handlers and compares the
// files, field texts and messages that result. Files are written before their names are entered,
// because the window inspects a name as it is set. A run takes its input from the list and its
// output from pktEdit. Questions are answered by the presenter, so an answer has to be queued
// before the click that needs it, and clearing the presenter separates one step's messages from
// the next.
TEST_F(ExtractPointsFormTest, PagesFieldsAndTheNewCataloguesMarker) {
    TudtraekFrm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Punktkatalog Filter"));
    EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("Filter"));
    EXPECT_EQ(f.Pages->tabText(2), QStringLiteral("Modifikation"));
    // The doubled ampersand is Qt's escape for a literal one; a single "&" would mark a shortcut
    // key.
    EXPECT_EQ(f.CheckBox1->text(), QStringLiteral("Ombyt X && Y"));
    EXPECT_EQ(f.pnotex->toolTip(), QStringLiteral("Komma-separeret, intervaller angives som fx. 2>7"));
    EXPECT_TRUE(f.StartButton->isEnabled());
    EXPECT_FALSE(f.ListBox1->EditButton->isEnabled());
    EXPECT_FALSE(f.pktEdit->EditButton->isEnabled());
    EXPECT_FALSE(f.CheckBox3->isChecked());

    f.pktEdit->setText(P("demo.pkt"));
    // Naming a file that exists ticks the backup box by itself, and a name in a missing folder
    // clears it again.
    EXPECT_TRUE(f.CheckBox3->isChecked());
    EXPECT_TRUE(f.pktEdit->Append->isEnabled());
    EXPECT_EQ(f.pktEdit->Marker->text(), QStringLiteral("Fil findes !"));
    EXPECT_EQ(f.pktEdit->Edit->toolTip(), P("demo.pkt"));
    f.pktEdit->setText(P("mangler/ny.pkt"));
    EXPECT_FALSE(f.CheckBox3->isChecked());
    EXPECT_EQ(f.pktEdit->Marker->text(), QStringLiteral("Fejl ved mappe"));
    f.pktEdit->setText(P("ny.pkt"));
    EXPECT_FALSE(f.pktEdit->Append->isEnabled());

    f.ListBox1->addNames({P("demo.pkt")});
    EXPECT_TRUE(f.ListBox1->EditButton->isEnabled());
    f.ListBox1->RemoveButton->click(); // the only entry, none selected
    EXPECT_EQ(f.ListBox1->List->count(), 0);
    EXPECT_FALSE(f.ListBox1->EditButton->isEnabled());

    // Pasting a point line into the lower bounds.
    QApplication::clipboard()->setText(QStringLiteral(" 6 P1 100 1000.0 2000.0 10.0"));
    f.PasteLower->click();
    // The fields of the pasted line are type 6, number P1, code 100 and then the coordinates:
    // 1000.0 goes to Y, 2000.0 to X and 10.0 to Z, each rewritten with three decimals.
    EXPECT_EQ(f.yminEdit->text(), QStringLiteral("1000.000"));
    EXPECT_EQ(f.xminEdit->text(), QStringLiteral("2000.000"));
    EXPECT_EQ(f.zminEdit->text(), QStringLiteral("10.000"));
    // Text without a point leaves the bound empty and gives one message; the cleared clipboard
    // further down gives the other, in that order.
    QApplication::clipboard()->setText(QStringLiteral("ingen punkter"));
    f.PasteUpper->click();
    EXPECT_TRUE(f.ymaxEdit->text().isEmpty());
    QApplication::clipboard()->clear();
    f.PasteUpper->click();
    EXPECT_EQ(Errors(), (QStringList{QStringLiteral("Ingen punkt-data i udklipsholder"),
                                     QStringLiteral("Ingen data i udklipsholder")}));
}

TEST_F(ExtractPointsFormTest, WindowPrefixAndBackup) {
    // The single old line can be followed afterwards: it must be in the .bak file and absent from
    // the new catalogue.
    ASSERT_TRUE(WriteText(P("out.pkt"), " 6 gammel 1000 1 2\r\n"));
    TudtraekFrm f;
    f.ListBox1->addNames({P("demo.pkt")});
    f.pktEdit->setText(P("out.pkt"));
    ASSERT_TRUE(f.CheckBox3->isChecked());
    // Under the demo project's axis order the Y field bounds the first coordinate of a line.
    f.yminEdit->setText(QStringLiteral("6224030"));
    f.prefixEdit->setText(QStringLiteral("K"));
    f.goClick();
    EXPECT_EQ(ReadAll(P("out.pkt.bak")), QStringLiteral(" 6 gammel 1000 1 2\r\n"));
    const QStringList lines = ReadAll(P("out.pkt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    int points = 0, texts = 0;
    for (const QString& l : lines) {
        // The bool adds 0 or 1, so lines of type 12 or 10 are counted as texts before the next
        // test skips whatever is not a point.
        texts += l.startsWith(QStringLiteral("12 ")) || l.startsWith(QStringLiteral("10 "));
        if (!l.startsWith(QStringLiteral(" 6 "))) continue;
        ++points;
        EXPECT_TRUE(l.mid(3).startsWith(u'K')) << l.toStdString();
        // Sections count from 0 and skip empty ones, so number 3 is the first coordinate: in " 6
        // gammel 1000 1 2" they are 6, gammel, 1000 and 1.
        EXPECT_GE(l.section(u' ', 3, 3, QString::SectionSkipEmpty).toDouble(), 6224030.0) << l.toStdString();
    }
    int expected = 0; // counted from the demo catalogue's lines themselves
    for (const QString& l : ReadAll(P("demo.pkt")).split(QStringLiteral("\r\n")))
        expected += l.startsWith(QStringLiteral(" 6 ")) &&
                    l.section(u' ', 3, 3, QString::SectionSkipEmpty).toDouble() >= 6224030.0;
    EXPECT_EQ(points, expected);
    // Guards against an empty result, where 0 == 0 would satisfy the comparison above.
    EXPECT_GT(points, 0);
    EXPECT_EQ(texts, 1); // the one text north of the bound
    const QStringList info = Shown(platform::ScriptedPresenter::Kind::Message);
    ASSERT_FALSE(info.isEmpty()) << Joined(Errors());
    // The message counts points and texts together: 12 points and the one text would read "13
    // punkter/tekster gemt".
    EXPECT_EQ(info.last(), QStringLiteral("%1 punkter/tekster gemt").arg(points + texts));
    EXPECT_FALSE(lines.contains(QStringLiteral(" 6 gammel 1000 1 2")));
}

TEST_F(ExtractPointsFormTest, StopsAndTheOverwriteQuestionAlsoWhenAppending) {
    TudtraekFrm f;
    // Neither input nor output is set, yet only the input is reported: the run stops at the first
    // thing missing. The second attempt has an input and a name of one blank, which counts as no
    // name.
    f.goClick();
    f.ListBox1->addNames({P("demo.pkt")});
    f.pktEdit->setText(QStringLiteral(" "));
    f.goClick();
    EXPECT_EQ(Errors(), (QStringList{QStringLiteral("Der skal vælges input punktkatalog"),
                                     QStringLiteral("Der skal angives navn på nyt punktkatalog")}));

    // Set before the run so that the window asks about an existing output file.
    suite().tovrPar[75].value = QStringLiteral("JA");
    ASSERT_TRUE(WriteText(P("out.pkt"), " 6 gammel 1000 1 2\r\n"));
    f.pktEdit->setText(P("out.pkt"));
    f.pktEdit->Append->setChecked(true);
    presenter.clear();
    // The refusal must leave the file byte for byte as it was, which the comparison after the
    // click checks.
    presenter.answer(platform::Button::No);
    f.goClick();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().first().text, "Overskriv " + P("out.pkt"));
    EXPECT_EQ(ReadAll(P("out.pkt")), QStringLiteral(" 6 gammel 1000 1 2\r\n"));
    presenter.answer(platform::Button::Yes);
    f.goClick();
    // After "Yes" the old line still comes first and the new header follows it, so the run
    // appended even though the question spoke of overwriting.
    EXPECT_TRUE(ReadAll(P("out.pkt")).startsWith(QStringLiteral(" 6 gammel 1000 1 2\r\n 8 Input0: ")));
}

TEST_F(ExtractPointsFormTest, CodeChecklistAndTheFormRegisters) {
    TudtraekFrm f;
    f.ListBox1->addNames({P("demo.pkt")});
    f.pkotex->setText(QStringLiteral("2000"));
    QStringList shown;
    // Looks through all top-level windows for the checklist and records each code, with a star if
    // it is ticked, before changing anything.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TsetFilterF*>(w)) {
                for (int i = 0; i < d->CheckListBox1->count(); ++i)
                    shown << d->CheckListBox1->item(i)->text() +
                                 (d->CheckListBox1->item(i)->checkState() == Qt::Checked ? "*" : "");
                d->CheckListBox1->item(0)->setCheckState(Qt::Checked);
                d->accept();
            }
    });
    f.DefCodesClick();
    // Only 2000 was typed in the field, so it alone starts ticked. Ticking item 0 as well gives
    // "1000,2000": the codes come back in the order of the list.
    EXPECT_EQ(shown, (QStringList{"1000", "2000*", "3000", "4000", "5000", "6000"}));
    EXPECT_EQ(f.pkotex->text(), QStringLiteral("1000,2000"));

    // Dropped first, so that a registration made earlier in the process cannot satisfy the check
    // below.
    UnregisterShellForm(QStringLiteral("TudtraekFrm"));
    RegisterExtractPointsForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TudtraekFrm")));
}

} // namespace
