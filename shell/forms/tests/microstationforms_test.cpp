// The MicroStation export and import windows: settings shown and saved by their tables, the
// number-field check, the start's checks, and a round trip of the demo catalogue through a
// design file started from GDAL's 2D seed file and read by GDAL's DGN driver.
#include "shell/forms/microstationexportform.h"
#include "shell/forms/microstationimportform.h"

#include "common/data/tovrfiles.h"
#include "shell/core/sharedpointfilter.h"
#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>

using namespace kvp;
using namespace kvp::shell;

namespace {

// Exports the demo catalogue to a design file, reads it back through the import window and
// compares the places of the points, next to tests of the settings, field checks and registration
// of both windows. Settings() writes entries to tovr.par before a window is built, and Saved()
// reads the file afterwards, so the tests see what reached the disk and not what is in memory. The
// fixture puts the seed file into the project for the export to start from.
const QString gdalSeed = QStringLiteral("/usr/share/gdal/seed_2d.dgn");

// "<first> <second>" coordinate of each point record, to the centimetre.
QSet<QString> Places(const QString& file) {
    QSet<QString> out;
    for (const QString& line : ReadAll(file).split(u'\n')) {
        if (!line.startsWith(QStringLiteral(" 6 "))) continue;
        // A record " 6 1 P 1000.0 2000.0 10.0" splits into six parts, so the coordinates are parts
        // 3 and 4 and the place becomes "1000.00 2000.00".
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        // Formatting both numbers again with two decimals lets places from different files be
        // compared as text, however many decimals each file has.
        out.insert(QString::number(f.value(3).toDouble(), 'f', 2) + u' ' +
                   QString::number(f.value(4).toDouble(), 'f', 2));
    }
    return out;
}

class MicrostationFormsTest : public ShellFormTest {
  protected:
    void SetUp() override {
        SetUpDemoProject({"demo.pkt", "SDI.KOD"}, ModuleMessages::Shown);
        QFile::copy(gdalSeed, project + QStringLiteral("/SEED2D.DGN"));
    }
    // Settings written to tovr.par before a window reads them again.
    void Settings(std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [entry, value] : values)
            suite().tovrPar[std::size_t(entry)].value = QString::fromLatin1(value);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(SaveTovrPar());
    }
    QString Saved(int entry) const {
        for (const QString& line :
             ReadAll(project + QStringLiteral("/tovr.par")).split(QStringLiteral("\r\n")))
            if (line.startsWith(QString::number(entry) + u' '))
                return line.mid(QString::number(entry).size() + 1);
        return QStringLiteral("<none>");
    }
};

TEST_F(MicrostationFormsTest, ExportShowsAndSavesItsSettings) {
    Settings({{206, "1"}, {125, "1"}, {93, "500.00"}, {209, "2"}, {116, "3"}, {107, "12"}, {231, "12.5"}});
    Tkvp12eForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kvp --> Microstation"));
    const QStringList pages = {"Filer", "Parametre", "Punkt tekster", "Tekster", "Symboler"};
    ASSERT_EQ(f.Pages->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(f.Pages->tabText(i), pages[i]);
    EXPECT_EQ(f.RadioGroup4->checkedButton()->text(), QStringLiteral("Celler"));
    EXPECT_EQ(f.RadioGroup3->checkedButton()->text(), QStringLiteral("CC"));
    EXPECT_EQ(f.RadioGroup2->checkedButton()->text(), QStringLiteral("Viewindependent"));
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1); // "500.00" is no item
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("3"));
    EXPECT_EQ(f.PlacementFields[1]->value(), 12);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("12.5"));
    EXPECT_EQ(f.cellfil->text(), QStringLiteral("-")); // no cell library in the project
    EXPECT_TRUE(f.seedfil->text().endsWith(QStringLiteral("SEED2D.DGN")));
    EXPECT_TRUE(f.StartButton->isEnabled()); // "-" never disables it

    // Button ids and saved values are not the same in all groups: button 2 of RadioGroup4 and
    // button 1 of RadioGroup3 are both saved as "2", and button 0 of RadioGroup2 as "1".
    f.RadioGroup4->button(2)->setChecked(true); // "Font"
    f.RadioGroup3->button(1)->setChecked(true); // "LB"
    f.RadioGroup2->button(0)->setChecked(true);
    f.RadioGroup1->button(1)->setChecked(true);
    f.CheckBox9->setChecked(false);
    f.CheckBox5->setChecked(true);
    f.BlankCountFields[3]->setValue(7);
    f.ComboBox3->setEditText(QStringLiteral("noget andet"));
    f.Edit12->setText(QStringLiteral("2.5"));
    f.GemPar->click();
    // Besides the changed fields, the table holds entries that must survive saving: 93 keeps
    // "500.00" although ComboBox1 has no such item selected, and 116 keeps its "3".
    const struct {
        int entry;
        const char* value;
    } saved[] = {{206, "2"}, {125, "2"}, {209, "1"},  {91, "3D"},     {216, "NEJ"}, {101, "JA"},
                 {113, "7"}, {115, "0"}, {89, "2.5"}, {93, "500.00"}, {116, "3"},   {88, "-"}};
    for (const auto& s : saved)
        EXPECT_EQ(Saved(s.entry), QString::fromLatin1(s.value)) << s.entry;
}

TEST_F(MicrostationFormsTest, NumberFieldsHoldOneNumber) {
    Tkvp12eForm f;
    // An empty field is allowed. The decimal sign is a point, so "1,5" is refused like text, and
    // so are two numbers in one field.
    const struct {
        const char* text;
        bool passes;
    } cases[] = {{"1.5", true}, {"-3", true}, {"", true}, {"1 2", false}, {"abc", false}, {"1,5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        presenter.clear();
        f.Edit13->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(f.ValidateNumberEdit(f.Edit13), c.passes);
        EXPECT_EQ(Messages(), c.passes ? QStringList() : QStringList{QStringLiteral("Ulovligt input")});
    }
}

TEST_F(MicrostationFormsTest, ExportNeedsAResultName) {
    Tkvp12eForm f;
    // Blanks alone count as no name, and the start ends before the design file is made.
    f.resfil->setText(QStringLiteral("  "));
    f.StartButton->click();
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Der SKAL angives navn på resultatfil")});
    EXPECT_FALSE(QFileInfo::exists(f.mstfil->text()));
}

TEST_F(MicrostationFormsTest, MissingInputsAreNamedInOrderAndDisableTheStart) {
    Tkvp12eForm f;
    ASSERT_TRUE(f.StartButton->isEnabled());
    f.seedfil->setText(project + QStringLiteral("/mangler.dgn"));
    EXPECT_FALSE(f.StartButton->isEnabled());
    // The seed is made valid again so that the cell library alone disables the start in the next
    // check.
    f.seedfil->setText(gdalSeed);
    f.cellfil->setText(project + QStringLiteral("/mangler.cel"));
    EXPECT_FALSE(f.StartButton->isEnabled());
    f.kodefil->setText(project + QStringLiteral("/mangler.kod"));
    // goClick() is called directly because the missing files have disabled the button.
    f.goClick(); // the messages do not stop the start
    // Only the first two messages are compared, as the run goes on and may add more. The code
    // table is named before the cell library although it was changed last.
    EXPECT_EQ(Errors().mid(0, 2),
              QStringList({"Filen " + project + QStringLiteral("/mangler.kod findes ikke"),
                           "Filen " + project + QStringLiteral("/mangler.cel findes ikke")}));
    EXPECT_EQ(Saved(87), project + QStringLiteral("/mangler.kod")); // saved before the call
}

TEST_F(MicrostationFormsTest, DemoCatalogueThroughADesignFileAndBack) {
    const QString design = project + QStringLiteral("/demo_ud.dgn");
    // Kept outside the block as the unfiltered count that the filtered export is measured against.
    int elements = 0;
    {
        Tkvp12eForm f;
        f.FilterCheckBox->setChecked(false);
        f.mstfil->setText(design);
        // National coordinates fit the design file's 32-bit units at 100 units a metre.
        f.ComboBox1->setCurrentIndex(0);
        f.Edit1->setText(QStringLiteral("0.00"));
        f.Edit2->setText(QStringLiteral("0.00"));
        ASSERT_TRUE(f.StartButton->isEnabled());
        f.StartButton->click();
        ASSERT_TRUE(QFileInfo::exists(design)) << Joined(Errors());
        elements = OgrFeatureCount(design);
        // Coded runs of points become lines and areas: fewer elements than points.
        EXPECT_GT(elements, 0);
        EXPECT_TRUE(QFileInfo::exists(f.resfil->text()));
    }
    {
        // The filter is written from the shared lists at each start and gone afterwards.
        SetSharedFilterLists({QStringLiteral("1>3")}, {});
        Tkvp12eForm f;
        f.mstfil->setText(project + QStringLiteral("/filtreret.dgn"));
        ASSERT_TRUE(f.FilterCheckBox->isChecked());
        f.StartButton->click();
        const int filtered = OgrFeatureCount(project + QStringLiteral("/filtreret.dgn"));
        EXPECT_GT(filtered, 0);
        // The filter must leave something out without emptying the file, so the count lies
        // strictly between 0 and that of the full export.
        EXPECT_LT(filtered, elements);
        EXPECT_FALSE(QFileInfo::exists(f.filterFile()));
        // The first start removed the filter file, so the same count again shows that the second
        // one wrote it anew.
        f.StartButton->click();
        EXPECT_EQ(OgrFeatureCount(project + QStringLiteral("/filtreret.dgn")), filtered);
        EXPECT_FALSE(QFileInfo::exists(f.filterFile()));
    }

    Tkvp12fForm in;
    EXPECT_EQ(in.windowTitle(), QStringLiteral("Microstation --> Kvp"));
    EXPECT_EQ(in.Pages->tabText(2), QStringLiteral("Symboler/Tekster"));
    EXPECT_EQ(in.preEdit->text(), QStringLiteral("-"));
    EXPECT_EQ(in.offEdit->text(), QStringLiteral("1"));
    in.igsfil->setText(design);
    in.kvpfil->setText(project + QStringLiteral("/fra_dgn.pkt"));
    in.kodfil->setText(QString()); // no code table: built as the run goes
    // An emptied field is set back to "-" by the start, as checked after the click.
    in.preEdit->setText(QString());
    ASSERT_TRUE(in.StartButton->isEnabled());
    in.StartButton->click();
    EXPECT_EQ(in.preEdit->text(), QStringLiteral("-"));
    EXPECT_GE(PointRecords(project + QStringLiteral("/fra_dgn.pkt")), 1) << Joined(Errors());
    // Every point read back lies where a point of the catalogue lies.
    const QSet<QString> places = Places(project + QStringLiteral("/demo.pkt"));
    // Checked in this direction only: points of the catalogue may be missing from the file read
    // back, but none may lie in a new place.
    for (const QString& place : Places(project + QStringLiteral("/fra_dgn.pkt")))
        EXPECT_TRUE(places.contains(place)) << place.toStdString();
    EXPECT_EQ(Saved(91), QStringLiteral("2D"));

    // An existing catalogue is asked about under setting 75; no keeps it.
    suite().tovrPar[75].value = QStringLiteral("JA");
    // The contents are kept for comparison, since the file's mere existence would not show whether
    // the refused start had written to it.
    const QString before = ReadAll(project + QStringLiteral("/fra_dgn.pkt"));
    presenter.clear();
    presenter.answer(platform::Button::No);
    in.StartButton->click();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().first().text, "Overskriv " + project + QStringLiteral("/fra_dgn.pkt"));
    EXPECT_EQ(ReadAll(project + QStringLiteral("/fra_dgn.pkt")), before);
}

TEST_F(MicrostationFormsTest, ImportStartNeedsTheDesignFile) {
    Tkvp12fForm in;
    // The fixture copies only the seed file, which is not taken as the design file to import, so
    // the field is empty and the start disabled.
    EXPECT_TRUE(in.igsfil->text().isEmpty()); // no design file of the job
    EXPECT_FALSE(in.StartButton->isEnabled());
}

TEST_F(MicrostationFormsTest, Registered) {
    for (const char* name : {"Tkvp12eForm", "Tkvp12fForm"})
        UnregisterShellForm(QString::fromLatin1(name));
    RegisterMicrostationExportForm();
    RegisterMicrostationImportForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("Tkvp12eForm")));
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("Tkvp12fForm")));
}

} // namespace
