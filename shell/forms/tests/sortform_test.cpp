// The sort window: its fields, the checks at the start, and a sort of a catalogue with info
// and text lines into a new catalogue, replaced or appended to.
#include "shell/forms/sortform.h"

#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

class SortFormTest : public ShellFormTest {
  protected:
    void SetUp() override { SetUpDemoProject(); }
};

// The points stand in the reverse of their sorted order, so an unsorted copy cannot pass. The
// other lines each test a place: a header before the first point, an info line directly before
// point 12, and a text line between two points.
const QByteArray catalogue = " 8 Header\r\n"
                             " 6 A7  100.1 10.000 10.000 1.000\r\n"
                             " 8 info om 12\r\n"
                             " 6 12  100.1 20.000 20.000 1.000\r\n"
                             "10 900 5.000 5.000 0.0000 100 1 Tekst\r\n"
                             " 6 3   100.1 30.000 30.000 1.000\r\n";

TEST_F(SortFormTest, SortsIntoTheNewCatalogueKeepingEveryLine) {
    ASSERT_TRUE(WriteText(project + QStringLiteral("/usort.pkt"), catalogue));
    TsortForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sortering"));
    EXPECT_EQ(f.RadioGroup1->checkedId(), 0);
    EXPECT_EQ(f.RadioGroup1->button(4)->text(), QStringLiteral("Koordinater"));
    EXPECT_TRUE(f.Label1->isHidden());
    EXPECT_TRUE(f.kvpfil->text().endsWith(QStringLiteral(".SRT"))) << f.kvpfil->text().toStdString();
    f.pktfil->setText(project + QStringLiteral("/usort.pkt"));
    f.kvpfil->setText(project + QStringLiteral("/sorteret.pkt"));
    f.StartButton->click();
    // Numbers sort by value, 3 before 12, where a comparison as text would put 12 first; A7 comes
    // after both. The info line moves along with point 12, which it preceded. The header stays on
    // top and the text line goes to the end.
    EXPECT_EQ(ReadAll(project + QStringLiteral("/sorteret.pkt")),
              QStringLiteral(" 8 Header\r\n"
                             " 6 3   100.1 30.000 30.000 1.000\r\n"
                             " 8 info om 12\r\n"
                             " 6 12  100.1 20.000 20.000 1.000\r\n"
                             " 6 A7  100.1 10.000 10.000 1.000\r\n"
                             "10 900 5.000 5.000 0.0000 100 1 Tekst\r\n"));
    EXPECT_FALSE(f.Label1->isHidden());
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Sortering afsluttet ..."));
    // The catalogue exists now, so there is something to append to.
    EXPECT_TRUE(f.kvpfil->Append->isEnabled());

    // "Tilføj": the sorted lines after the old ones.
    f.kvpfil->Append->setChecked(true);
    f.RadioGroup1->button(4)->setChecked(true);
    f.StartButton->click();
    const QString twice = ReadAll(project + QStringLiteral("/sorteret.pkt"));
    EXPECT_EQ(twice.count(QStringLiteral(" 8 Header")), 2);
    // By coordinates the order is A7, 12, 3 (10, 20, 30), so point 3 is now last of the points,
    // where the first sort had it first. This shows that the new key was used; the text line still
    // follows the points.
    EXPECT_TRUE(twice.endsWith(QStringLiteral(" 6 3   100.1 30.000 30.000 1.000\r\n"
                                              "10 900 5.000 5.000 0.0000 100 1 Tekst\r\n")));
}

TEST_F(SortFormTest, ChecksStopTheStart) {
    ASSERT_TRUE(WriteText(project + QStringLiteral("/usort.pkt"), catalogue));
    ASSERT_TRUE(WriteText(project + QStringLiteral("/gammel.pkt"), "gammel\r\n"));
    suite().tovrPar[75].value = QStringLiteral("JA");
    // Each case breaks one condition: no output name, no input file, an output file that exists.
    // "%P" stands for the project folder, which is known only at run time.
    const struct {
        const char* input;
        const char* output;
        const char* shown;
    } cases[] = {{"usort.pkt", " ", "Der skal angives navn på nyt punktkatalog"},
                 {"mangler.pkt", "ny.pkt", "Punktkatalog findes ikke"},
                 {"usort.pkt", "gammel.pkt", "Overskriv %P/gammel.pkt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        presenter.clear();
        // Only the overwrite case asks a question; the answer must be waiting before Start is
        // clicked.
        presenter.answer(platform::Button::No);
        TsortForm f;
        f.pktfil->setText(project + u'/' + QString::fromLatin1(c.input));
        const QString out = QString::fromLatin1(c.output).trimmed();
        // A blank name is set without the folder, since the folder and a slash would already count
        // as a name. The single space shows that a name of blanks is refused as well.
        f.kvpfil->setText(out.isEmpty() ? QStringLiteral(" ") : project + u'/' + out);
        f.StartButton->click();
        ASSERT_FALSE(presenter.shown().isEmpty());
        EXPECT_EQ(presenter.shown().first().text,
                  QString::fromUtf8(c.shown).replace(QStringLiteral("%P"), project));
        // Checked after every case, whichever message came: no new catalogue is made and the old
        // one keeps its contents.
        EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral("/ny.pkt")));
        EXPECT_EQ(ReadAll(project + QStringLiteral("/gammel.pkt")), QStringLiteral("gammel\r\n"));
    }
}

TEST_F(SortFormTest, Registered) {
    // Removed first, so that only the call below can make the form known.
    UnregisterShellForm(QStringLiteral("TsortForm"));
    RegisterSortForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TsortForm")));
}

} // namespace
