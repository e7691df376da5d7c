// The polar detail survey window: its pages and options, the checks before "&AutoBeregn",
// and what reaches the outside library's POLDET (read back from the stand-in's call log).
#include "shell/forms/polardetailform.h"

#include "shell/formregistry.h"
#include "shell/forms/tests/outsidecalltest.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

using PolarDetailFormTest = OutsideCallTest;

// Checks the way from the settings to the controls and back. The entries are set before the form
// is built, and the new choices are looked up in memory and in tovr.par after the form is closed.
TEST_F(PolarDetailFormTest, PagesShowTheOptionsOfTovrPar) {
    suite().tovrPar[45].value = QStringLiteral("3");
    suite().tovrPar[8].value = QStringLiteral("2");
    suite().tovrPar[165].value = QStringLiteral("JA");
    Tkvp6Frm1 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Polær detailmåling"));
    EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("Parametre"));
    EXPECT_EQ(f.StartButton->text(), QStringLiteral("&AutoBeregn"));
    // The button id is not the stored text: entry 45 holds "3" and the button with id 2 is
    // checked.
    EXPECT_EQ(f.SetupChoice->checkedId(), 2);
    EXPECT_EQ(f.ScaleChoice->checkedId(), 1); // default "1": scale 1.00
    EXPECT_EQ(f.ListingTypeLabel->text(), QStringLiteral("Basis data + fl/ft"));
    EXPECT_TRUE(f.SortByCode->isChecked());
    EXPECT_TRUE(f.ViaTransformation->isChecked()); // default "JA"
    EXPECT_FALSE(f.WeightScale->isChecked());      // default "NEJ"
    EXPECT_TRUE(f.resEdit->text().endsWith(QStringLiteral("DEMO.RES"))) << f.resEdit->text().toStdString();
    EXPECT_FALSE(f.StartButton->isEnabled()); // no observation file yet

    // Chosen options go back to tovr.par as their stored texts.
    f.ScaleChoice->button(2)->setChecked(true);
    f.ListingType->setCurrentText(QStringLiteral("7"));
    f.EarthCurvature->setChecked(false);
    f.CloseButton->click(); // "&Luk" saves the options
    // The stored texts don't follow the ids in step either: scale button 1 belongs to "1", but
    // button 2 is stored as "4".
    EXPECT_EQ(suite().tovrPar[43].value, QStringLiteral("4"));
    EXPECT_EQ(suite().tovrPar[8].value, QStringLiteral("7"));
    EXPECT_EQ(suite().tovrPar[170].value, QStringLiteral("NEJ"));
    EXPECT_TRUE(ReadAll(project + QStringLiteral("/tovr.par")).contains(QStringLiteral("NEJ")));
}

TEST_F(PolarDetailFormTest, AutoBeregnPassesThePoldetArguments) {
    ASSERT_TRUE(WriteText(project + QStringLiteral("/polar.obs"), " 2 ST1 K 1.5 1 1 0 0\r\n"));
    Tkvp6Frm1 f;
    f.RegComboBox1->setText(project + QStringLiteral("/polar.obs"));
    f.pktEdit->setText(QStringLiteral("ny.pkt"));
    f.resEdit->setText(QStringLiteral("ny.res"));
    f.ObsFilter->FilterBox->setChecked(true); // checked, but both lists empty: no filter file
    f.FreeStation->button(1)->setChecked(true);
    f.AutoBeregnClassic();
    const QStringList expected = {
        "call POLDET", "int 0", "int -1", "int -1", "int 0", "int 1", "int 2", "text " + project,
        "text " + project + "/files.tmp", "text ny.res", "text ny.pkt", "text " + project + "/polar.obs",
        "text -", "text -", "text  ", "text  "};
    const QStringList got = Log();
    // The length is asserted first, so a short log stops the test here with its content printed.
    ASSERT_GE(got.size(), expected.size()) << Joined(got);
    EXPECT_EQ(got.mid(0, expected.size()), expected);
    // A "file" line means that the library found the file at the moment of the call, so the list
    // of files has to be written before it.
    EXPECT_TRUE(got.contains(QStringLiteral("file files.tmp")));
    EXPECT_FALSE(got.contains(QStringLiteral("file filter3.tmp")));
    // This run is expected to end in exactly one error, which names POLDET; presenter.clear()
    // below removes it before the second run.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains(QStringLiteral("POLDET"))) << Joined(Errors());

    // A fixed-point filter with lines and the append boxes reach the call as well.
    QFile::remove(log);
    presenter.clear();
    ASSERT_TRUE(WriteText(project + QStringLiteral("/ny.res"), "gammel\r\n"));
    // With this entry at "JA" an existing result file brings up the overwrite question, as the
    // next test shows, so its absence below is due to the Append tick.
    suite().tovrPar[75].value = QStringLiteral("JA");
    f.Change();
    f.resEdit->Append->setChecked(true); // appended to: no overwrite question
    f.FixFilter->FilterBox->setChecked(true);
    f.FixFilter->lists.numbers = {QStringLiteral("100-200")};
    f.ListBox1->addNames({QStringLiteral("a.fix"), QStringLiteral("b.fix")});
    f.AutoBeregnClassic();
    const QStringList second = Log();
    ASSERT_GE(second.size(), 14) << Joined(second);
    EXPECT_EQ(second[1], QStringLiteral("int 2"));
    // Appending turns this number from -1 into 2000.
    EXPECT_EQ(second[3], QStringLiteral("int 2000"));
    // Position 12 held "-" in the first call, when no filter had any lines; now it carries the
    // path of the filter file, whose content is checked on the next line.
    EXPECT_EQ(second[12], "text " + project + "/filter1.tmp");
    EXPECT_TRUE(second.contains(QStringLiteral("| 47 100-200")));
    EXPECT_TRUE(second.contains(QStringLiteral("| a.fix")));
    for (const auto& s : presenter.shown())
        EXPECT_FALSE(s.text.startsWith(QStringLiteral("Overskriv"))) << s.text.toStdString();
}

// Each case passes the checks before its own and stops at a different one: no result name, no
// observation file, and a refused overwrite.
TEST_F(PolarDetailFormTest, BadInputStopsBeforeTheCall) {
    ASSERT_TRUE(WriteText(project + QStringLiteral("/polar.obs"), " 2 ST1 K 1.5 1 1 0 0\r\n"));
    ASSERT_TRUE(WriteText(project + QStringLiteral("/old.res"), "gammel\r\n"));
    suite().tovrPar[75].value = QStringLiteral("JA");
    const struct {
        const char* observations;
        const char* result;
        const char* shown; // the error, or the question that is refused
    } cases[] = {{"polar.obs", " ", "Der skal angives navn på resultatfil"},
                 {"mangler.obs", "ny.res", "Observationskatalog findes ikke"},
                 {"polar.obs", "old.res", "Overskriv %P/old.res"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        presenter.clear();
        // The answer is given beforehand, since the question comes up while AutoBeregnClassic is
        // running.
        presenter.answer(platform::Button::No);
        Tkvp6Frm1 f;
        f.RegComboBox1->setText(project + u'/' + QString::fromLatin1(c.observations));
        const QString result = QString::fromLatin1(c.result).trimmed();
        // The case without a name puts a single blank in the field, so a name of blanks alone must
        // count as missing.
        f.resEdit->setText(result.isEmpty() ? QStringLiteral(" ") : project + u'/' + result);
        f.AutoBeregnClassic();
        ASSERT_FALSE(presenter.shown().isEmpty());
        // The project folder is known only at run time, so the table writes %P for it.
        EXPECT_EQ(presenter.shown().first().text, QString::fromUtf8(c.shown).replace(QStringLiteral("%P"), project));
        EXPECT_TRUE(Log().isEmpty());
        // The list of files must not have been written either, so the stop comes before the run
        // prepares anything on disk.
        EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral("/files.tmp")));
    }
}

TEST_F(PolarDetailFormTest, RegisteredAndShownAtItsSize) {
    UnregisterShellForm(QStringLiteral("Tkvp6Frm1"));
    // This shows that the form is really out of the registry, which gives the check after the
    // registration its meaning.
    EXPECT_FALSE(ShellFormBuilt(QStringLiteral("Tkvp6Frm1")));
    RegisterPolarDetailForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("Tkvp6Frm1")));
    Tkvp6Frm1 f;
    f.show();
    const QImage shot = f.grab().toImage();
    // These are lower limits, so a window that fonts or style make larger still passes.
    EXPECT_GE(shot.width(), 750);
    EXPECT_GE(shot.height(), 424);
    EXPECT_TRUE(shot.save(root.path() + QStringLiteral("/Tkvp6Frm1.png")));
}

} // namespace
