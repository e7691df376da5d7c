// Info lines as grid rows and back, and the grid and memo of "Info linier".
#include "recorddialogfixture.h"

#include "editor/dialogs/infolinesdialog.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace kvp;

namespace {

class InfoLines : public test::RecordDialogTest {};

TEST_F(InfoLines, ALineSplitsAtItsFirstColonAndJoinsBackAsNameAndValue) {
    struct Case {
        const char* line;
        const char* name;
        const char* value;
        bool numbered;
        const char* joined; // name and value joined again
    };
    // Longer than 255 characters, to show that a value is kept whole.
    const QString longValue(300, QLatin1Char('v'));
    const Case cases[] = {
        {"90 Navn:Data", "Navn", "Data", false, "Navn : Data"},
        {"90 A:B:C", "A", "B:C", false, "A : B:C"}, // colon at character 5
        {"90:x", "1", "90:x", true, "1 : 90:x"},    // before character 5: whole line
        {"80 uden kolon", "1", "80 uden kolon", true, "1 : 80 uden kolon"},
        {"90  Navn : Data ", " Navn ", " Data ", false, "Navn : Data"},
    };
    for (const Case& c : cases) {
        // The counter holds the last number given out. It starts at 0 for each case, so a line
        // without a usable colon is named "1".
        int number = 0;
        const InfoRow row = splitInfoLine(QString::fromLatin1(c.line), number);
        EXPECT_EQ(row.name, c.name) << c.line;
        EXPECT_EQ(row.value, c.value) << c.line;
        EXPECT_EQ(row.numbered, c.numbered) << c.line;
        // Splitting keeps the blanks and joining trims them: " Navn " and " Data " become "Navn :
        // Data".
        EXPECT_EQ(joinInfoRow(row.name, row.value), c.joined) << c.line;
    }
    int number = 4;
    EXPECT_EQ(splitInfoLine("90 Lang:" + longValue, number).value, longValue); // not cut
    // The named line before this one left the counter at 4, so this is row 5.
    EXPECT_EQ(splitInfoLine("ingen", number).name, "5");
    // Without a name the value stands alone, with no " : " before it.
    EXPECT_EQ(joinInfoRow("", " v "), "v");
    EXPECT_EQ(joinInfoRow(" ", " "), "");
}

TEST_F(InfoLines, TheFormGivesGridRowsInTheirShownOrderAndMemoLinesWithoutATrailingEmptyOne) {
    TpktInfoFrm form;
    EXPECT_EQ(form.windowTitle(), "Info linier");
    EXPECT_EQ(form.StringGrid1->rowCount(), infoFormRows);
    // The form is not shown, so isVisible would be false for every control; isVisibleTo asks
    // whether the control would appear along with the form.
    EXPECT_FALSE(form.CheckBox1->isVisibleTo(&form));
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));
    form.StringGrid1->setItem(0, 0, new QTableWidgetItem("Ejer"));
    form.StringGrid1->setItem(0, 1, new QTableWidgetItem("Kommunen"));
    form.StringGrid1->setItem(3, 1, new QTableWidgetItem(" fri tekst "));
    // Row 3 keeps its index but is now drawn at the top, so its text must come first. It has no
    // name item at all, and the empty rows give no lines.
    form.StringGrid1->verticalHeader()->moveSection(3, 0);
    EXPECT_EQ(form.gridLines(), (QStringList{"fri tekst", "Ejer : Kommunen"}));

    struct Case {
        const char* text;
        QStringList lines;
    };
    for (const Case& c : {Case{"", {}}, Case{"a\nb\n", {"a", "b"}}, Case{"a\n\nb", {"a", "", "b"}}}) {
        form.Memo1->setPlainText(QString::fromLatin1(c.text));
        EXPECT_EQ(form.memoLines(), c.lines) << c.text;
    }
}

} // namespace
