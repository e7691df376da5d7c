// "Kvp --> DSFL" and "DSFL --> Kvp": their fields and defaults, the axis orders offered, the
// arguments the conversion modules get, the filter file of the shell's interval lists, and a
// run on the demo project that goes out to DSFL and back.
#include "shell/forms/dsflexportform.h"
#include "shell/forms/dsflimportform.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/dialogs/records/filterdialog.h"
#include "platform/textfile.h"
#include "shell/core/sharedpointfilter.h"
#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

using namespace kvp;
using namespace kvp::shell;

namespace {

class DsflFormsTest : public ShellFormTest {
  protected:
    void SetUp() override {
        SetUpDemoProject({"demo.pkt", "SDI.KOD"}, ModuleMessages::Shown);
        ClearPktnrIntervals();
    }
    QString file(const char* name) const { return project + u'/' + QString::fromLatin1(name); }
    // The demo's code table with DSFL codes: %K "KR" in columns 8-9, %U in 11-17.
    void DsflCodeTable() {
        QByteArray rows;
        for (QString line : platform::readTextFile(file("SDI.KOD")).lines) {
            if (!line.startsWith(QStringLiteral("999")) && line.size() > 17)
                line.replace(7, 10, QStringLiteral("KR ") + (QStringLiteral("U") + line.left(4)).leftJustified(7));
            rows += line.toLatin1() + "\r\n";
        }
        ASSERT_TRUE(WriteText(file("dsfl.kod"), rows));
    }
    // A form ready to start on the demo catalogue.
    void Ready(TKVP_DSFL& f) {
        ASSERT_TRUE(WriteText(file("DSFL.SVA"), ""));
        DsflCodeTable();
        f.kvpfil->setText(file("demo.pkt"));
        f.dsflhdr->setText(file("DSFL.SVA"));
        f.kodefil->setText(file("dsfl.kod"));
        f.dsflfil->setText(file("ud.dsf"));
        f.resfil->setText(file("ud.res"));
    }
    // The point numbers of a catalogue.
    static QStringList Numbers(const QString& catalogue) {
        QStringList out;
        for (const QString& line : platform::readTextFile(catalogue).lines) {
            PointFields p;
            if (FieldToInt(line) == 6 && ParsePointRecord(line, p)) out << p.number;
        }
        return out;
    }
};

TEST_F(DsflFormsTest, ExportFieldsAndDefaults) {
    suite().tovrPar[2].value = QStringLiteral("DKTM2");
    suite().tovrPar[114].value = QStringLiteral("DVR90");
    TKVP_DSFL f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kvp --> DSFL"));
    EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("Parametre"));
    EXPECT_EQ(f.Pages->currentIndex(), 0);
    EXPECT_EQ(f.StartButton->text(), QStringLiteral("&Start"));
    EXPECT_EQ(f.CloseButton->text(), QStringLiteral("&Luk"));
    EXPECT_EQ(f.FilterCheckBox->text(), QStringLiteral("&Filter"));
    EXPECT_EQ(f.FilterButton->text(), QStringLiteral("&Def"));
    EXPECT_FALSE(f.FilterButton->isEnabled());
    EXPECT_EQ(f.resfil->Append->text(), QStringLiteral("&Tilføj"));
    EXPECT_EQ(f.RadioGroup2->title(), QStringLiteral("Koordinatrækkefølge"));
    ASSERT_EQ(f.ComboBox1->count(), 31);
    EXPECT_EQ(f.ComboBox1->itemText(15), QStringLiteral("FÆRØ"));
    EXPECT_EQ(f.ComboBox1->itemText(30), QStringLiteral("DKS"));
    EXPECT_EQ(f.ComboBox2->count(), 3);
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("DKTM2"));
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("DVR90"));
    const QList<std::pair<QCheckBox*, bool>> boxes = {{f.CheckBox1, false}, {f.CheckBox2, true}, {f.CheckBox3, false},
                                                      {f.CheckBox4, false}, {f.CheckBox5, false}, {f.CheckBox6, false},
                                                      {f.CheckBox7, true}};
    for (const auto& [box, checked] : boxes)
        EXPECT_EQ(box->isChecked(), checked) << box->text().toStdString();
    EXPECT_EQ(f.CheckBox2->text(), QStringLiteral("Oversæt %N- og %D felter til DSFL"));
    EXPECT_FALSE(f.CheckBox5->isEnabled());
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("1000"));
    EXPECT_EQ(f.Edit8->text(), QStringLiteral("0"));
    // No header file and no catalogue in the demo project's job: the inputs stay empty.
    EXPECT_TRUE(f.dsflhdr->text().isEmpty());
    EXPECT_TRUE(f.dsflfil->text().endsWith(QStringLiteral(".DSF"))) << f.dsflfil->text().toStdString();
    EXPECT_FALSE(f.StartButton->isEnabled());
    Ready(f);
    EXPECT_TRUE(f.StartButton->isEnabled());
    f.kodefil->setText(file("mangler.kod"));
    EXPECT_FALSE(f.StartButton->isEnabled());
}

TEST_F(DsflFormsTest, AxisOrderFollowsTheCoordinateSystemAndHeights) {
    const struct {
        const char* system;
        bool heights;
        const char* first;
        const char* second;
        int chosen;
    } cases[] = {{"UTM", false, "EN", "NE", 1},    {"KP2000S", true, "ENH", "NEH", 1}, {"DKTM2", true, "ENH", "NEH", 0},
                 {"DKTM4", false, "EN", "NE", 0},  {"dktm1", false, "XY", "YX", 1},    {"S34J", true, "XYZ", "YXZ", 1},
                 {"", false, "XY", "YX", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        const AxisOrderChoice a = AxisOrderFor(QString::fromLatin1(c.system), c.heights);
        EXPECT_EQ(a.first, QLatin1String(c.first));
        EXPECT_EQ(a.second, QLatin1String(c.second));
        EXPECT_EQ(a.chosen, c.chosen);
    }
    TKVP_DSFL f;
    f.ComboBox1->setCurrentText(QStringLiteral("DKTM2"));
    f.CheckBox1->click(); // "Koter medtages"
    EXPECT_EQ(f.Order[0]->text(), QStringLiteral("ENH"));
    EXPECT_EQ(f.Order[1]->text(), QStringLiteral("NEH"));
    EXPECT_TRUE(f.Order[0]->isChecked());
    f.Order[1]->setChecked(true);
    EXPECT_EQ(f.arguments().texts[3], QStringLiteral("NEH")); // the user's choice is passed
    f.kvpfil->setText(QStringLiteral("andet.pkt"));             // any file field puts the default back
    EXPECT_TRUE(f.Order[0]->isChecked());
    f.ComboBox1->setCurrentText(QStringLiteral("dktm1"));
    EXPECT_EQ(f.Order[0]->text(), QStringLiteral("XYZ"));
    EXPECT_TRUE(f.Order[1]->isChecked());
}

TEST_F(DsflFormsTest, ExportArgumentsAsTheModuleTakesThem) {
    TKVP_DSFL f;
    Ready(f);
    f.Edit8->setText(QStringLiteral("12,5"));
    f.Edit9->setText(QString());
    f.Edit2->setText(QStringLiteral("1.5"));
    f.CheckBox4->click();
    EXPECT_TRUE(f.CheckBox5->isEnabled());
    f.CheckBox5->setChecked(true);
    f.CheckBox4->click(); // disabled again, but it stays checked and is passed as checked
    EXPECT_FALSE(f.CheckBox5->isEnabled());
    f.ComboBox1->setCurrentText(QStringLiteral("KK"));
    ASSERT_TRUE(WriteText(file("ud.res"), "gammel\r\n"));
    f.Change();
    f.resfil->setText(QStringLiteral("  ") + file("ud.res") + QStringLiteral(" "));
    f.resfil->Append->setChecked(true);
    const Kvp2DsflArguments a = f.arguments();
    EXPECT_EQ(a.numbers, (std::array<int32_t, 10>{2000, 0, 0, 1, 0, 0, 1, 0, 1, 1}));
    const QStringList expected = {"12.5", "0.00", "KK", "YX", suite().tovrPar[114].value.trimmed(), project,
                                  file("ud.dsf"), file("demo.pkt"), file("dsfl.kod"), file("DSFL.SVA"),
                                  file("ud.res") + "/APPEND", file("filter.tmp")};
    EXPECT_EQ(a.texts, expected);
    EXPECT_EQ(ModuleText(a.texts[10]).length(), file("ud.res").size() + 7);

    // The checks before the call, in their order.
    f.dsflfil->setText(QStringLiteral(" "));
    f.goClick();
    f.dsflfil->setText(file("ud.dsf"));
    f.ComboBox1->setCurrentText(QStringLiteral("  "));
    f.goClick();
    EXPECT_EQ(Errors(), (QStringList{QStringLiteral("Der skal angives navn på ny DSFL-fil"),
                                     QStringLiteral("Der skal være valgt gyldigt koordinatsystem")}));
    EXPECT_FALSE(QFileInfo::exists(file("ud.dsf")));
}

TEST_F(DsflFormsTest, FilterFileHoldsTheSharedIntervalsAtEveryStart) {
    // The filter dialog's "&OK": lines as typed, an empty one written but no interval.
    ASSERT_TRUE(SaveDialogFilter({QStringLiteral(" 1>5"), QString()}, {QStringLiteral("1000")}, file("filter.tmp")));
    EXPECT_EQ(platform::readTextFile(file("filter.tmp")).lines,
              (QStringList{QStringLiteral("47  1>5"), QStringLiteral("47 "), QStringLiteral("48 1000")}));
    EXPECT_EQ(suite().pktnrIntervals.count, 1);
    EXPECT_EQ(SharedNumberLines(), QStringList{QStringLiteral("1>5")});
    EXPECT_EQ(MemoLines(QString()), QStringList());
    EXPECT_EQ(MemoLines(QStringLiteral("a\nb\n")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    suite().tovrPar[75].value = QStringLiteral("NEJ");
    TKVP_DSFL f;
    Ready(f);
    f.ComboBox1->setCurrentText(QStringLiteral("DKTM1"));
    f.FilterCheckBox->setChecked(true);
    EXPECT_TRUE(f.FilterButton->isEnabled());
    EXPECT_EQ(f.arguments().numbers[1], 1);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        QFile::remove(file("ud.dsf"));
        f.goClick();
        // Points 1 to 5 of code 1000 make one area: their coordinates, and no other point's.
        const QString dsfl = ReadAll(file("ud.dsf"));
        ASSERT_FALSE(dsfl.isEmpty()) << Joined(Errors());
        EXPECT_TRUE(dsfl.contains(QStringLiteral("575045.000"))) << dsfl.toStdString();   // point 2
        EXPECT_FALSE(dsfl.contains(QStringLiteral("575095.000"))) << dsfl.toStdString();  // point 13
        EXPECT_FALSE(QFileInfo::exists(file("filter.tmp"))); // gone after the call
    }
}

TEST_F(DsflFormsTest, DefShowsTheSharedListsAndOkReplacesThem) {
    ASSERT_TRUE(AddPktnrInterval(pktnrIntervalKind, QStringLiteral("7>9")));
    TKVP_DSFL f;
    f.FilterCheckBox->setChecked(true);
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFiltFrm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shown << dialog->Memo1->toPlainText() << dialog->Memo2->toPlainText() << dialog->Label3->text();
        dialog->Memo1->setPlainText(QStringLiteral("10>20\n\n30"));
        dialog->Memo2->setPlainText(QStringLiteral("2000"));
        dialog->OKButton->click();
    });
    f.FilterButton->click();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("7>9"), QString(), file("filter.tmp")}));
    EXPECT_EQ(platform::readTextFile(file("filter.tmp")).lines,
              (QStringList{QStringLiteral("47 10>20"), QStringLiteral("47 "), QStringLiteral("47 30"),
                           QStringLiteral("48 2000")}));
    EXPECT_EQ(SharedNumberLines(), (QStringList{QStringLiteral("10>20"), QStringLiteral("30")}));
    EXPECT_EQ(SharedCodeLines(), QStringList{QStringLiteral("2000")});
    // What a start writes: the lists, point numbers before codes.
    QFile::remove(file("filter.tmp"));
    ASSERT_TRUE(WriteSharedFilterFile(file("filter.tmp")));
    EXPECT_EQ(platform::readTextFile(file("filter.tmp")).lines,
              (QStringList{QStringLiteral("47 10>20"), QStringLiteral("47 30"), QStringLiteral("48 2000")}));

    // A filter file that cannot be written stops the start with its message.
    QFile::remove(file("filter.tmp"));
    ASSERT_TRUE(QDir().mkdir(file("filter.tmp")));
    Ready(f);
    f.goClick();
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Fejl ved filter-fil")});
    EXPECT_FALSE(QFileInfo::exists(file("ud.dsf")));
}

TEST_F(DsflFormsTest, DemoCatalogueGoesToDsflAndBack) {
    // The modules read the project's system from tovr.par: a DKTM project keeps the easting first.
    QString par = ReadAll(file("tovr.par"));
    ASSERT_TRUE(par.contains(QStringLiteral(" 2 UTM")));
    ASSERT_TRUE(WriteText(file("tovr.par"), par.replace(QStringLiteral(" 2 UTM"), QStringLiteral(" 2 DKTM2")).toLatin1()));
    suite().tovrPar[75].value = QStringLiteral("JA");
    TKVP_DSFL f;
    Ready(f);
    f.ComboBox1->setCurrentText(QStringLiteral("DKTM2"));
    f.CheckBox1->click();
    ASSERT_EQ(f.arguments().texts[3], QStringLiteral("ENH"));
    ASSERT_TRUE(f.StartButton->isEnabled());
    f.StartButton->click();
    QStringList dsfl;
    for (const QString& line : platform::readTextFile(file("ud.dsf")).lines)
        dsfl << line.trimmed();
    ASSERT_FALSE(dsfl.isEmpty()) << Joined(Errors());
    EXPECT_TRUE(dsfl.contains(QStringLiteral("%H1 DKTM2")));
    EXPECT_TRUE(dsfl.contains(QStringLiteral("%H3 ENH"))) << dsfl.join(u'\n').toStdString();
    EXPECT_TRUE(f.dsflfil->EditButton->isEnabled()); // the new file shows red
    // Every single point carries three numbers, its height the last.
    const QRegularExpression three(QStringLiteral("^%P1K\\s+-?\\d+\\.\\d+\\s+-?\\d+\\.\\d+\\s+-?\\d+\\.\\d+$"));
    EXPECT_EQ(dsfl.filter(QRegularExpression(QStringLiteral("^%P"))).size(), 9);
    EXPECT_EQ(dsfl.filter(three).size(), 9) << dsfl.join(u'\n').toStdString();
    // "ENH" puts the second plane coordinate first.
    EXPECT_TRUE(dsfl.contains(QStringLiteral("%P1K      575090.000 6224075.000      43.800"))) << dsfl.join(u'\n').toStdString();

    // Again: the question comes first; "no" leaves the file as it was.
    presenter.answer(platform::Button::No);
    const QString before = ReadAll(file("ud.dsf"));
    ASSERT_TRUE(WriteText(file("ud.dsf"), "gammel\r\n"));
    f.goClick();
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_TRUE(presenter.shown().last().text.startsWith(QStringLiteral("Overskriv ") + file("ud.dsf")))
        << presenter.shown().last().text.toStdString();
    EXPECT_EQ(ReadAll(file("ud.dsf")), QStringLiteral("gammel\r\n"));
    ASSERT_TRUE(WriteText(file("ud.dsf"), before.toLatin1()));

    TDSFL_KVP g;
    EXPECT_EQ(g.windowTitle(), QStringLiteral("DSFL --> Kvp"));
    g.dsflfil->setText(file("ud.dsf"));
    g.kodefil->setText(file("dsfl.kod"));
    g.kvpfil->setText(file("tilbage.pkt"));
    g.resfil->setText(file("tilbage.res"));
    ASSERT_TRUE(g.StartButton->isEnabled());
    g.StartButton->click();
    const QList<QString> lines = platform::readTextFile(file("tilbage.pkt")).lines;
    QList<PointFields> back;
    for (const QString& line : lines) {
        PointFields p;
        if (FieldToInt(line) == 6 && ParsePointRecord(line, p)) back << p;
    }
    QList<PointFields> demo;
    for (const QString& line : platform::readTextFile(file("demo.pkt")).lines) {
        PointFields p;
        if (FieldToInt(line) == 6 && ParsePointRecord(line, p)) demo << p;
    }
    QStringList shown;
    for (const auto& m : presenter.shown())
        shown << m.text;
    ASSERT_FALSE(back.isEmpty()) << Joined(shown) << ReadAll(file("tilbage.pkt")).toStdString()
                                 << ReadAll(file("tilbage.res")).toStdString();
    // Every point read back lies on a point of the catalogue, with its height.
    for (const PointFields& p : back) {
        const bool found = std::any_of(demo.begin(), demo.end(), [&](const PointFields& d) {
            return std::abs(d.x - p.x) < 1e-3 && std::abs(d.y - p.y) < 1e-3 && std::abs(d.z - p.z) < 1e-3;
        });
        EXPECT_TRUE(found) << p.number.toStdString() << " " << p.y << " " << p.x << " " << p.z;
    }
    EXPECT_GE(back.size(), 30);
}

TEST_F(DsflFormsTest, ImportFieldsDefaultsAndArguments) {
    suite().tovrPar[160].value = QStringLiteral("mangler.kod");
    TDSFL_KVP g;
    EXPECT_EQ(g.Pages->tabText(1), QStringLiteral("Parametre"));
    EXPECT_EQ(g.kodefil->text(), QStringLiteral("-")); // no code table found
    EXPECT_EQ(g.kodefil->Edit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(g.startval->text(), QStringLiteral("1"));
    EXPECT_EQ(g.Edit2->text(), QStringLiteral("1000"));
    EXPECT_FALSE(g.pkt_retning->isChecked());
    EXPECT_TRUE(g.d_felter->isChecked());
    EXPECT_TRUE(g.CheckBox7->isChecked());
    EXPECT_FALSE(g.mslink->isVisibleTo(&g));
    EXPECT_FALSE(g.StartButton->isEnabled()); // no DSFL file
    EXPECT_TRUE(g.kvpfil->text().endsWith(QStringLiteral("/demo.pkt"), Qt::CaseInsensitive)); // the job's

    g.prefix->setText(QStringLiteral("ab"));
    EXPECT_EQ(g.prefix->text(), QStringLiteral("AB"));
    g.prefix->setText(QStringLiteral("abcdefg"));
    EXPECT_EQ(g.prefix->text(), QStringLiteral("ABCDE"));
    g.startval->setText(QStringLiteral("x1"));
    g.Edit2->setText(QStringLiteral("2.5"));
    g.kvpfil->setText(QStringLiteral("ny.pkt"));
    g.resfil->setText(QStringLiteral("ny.res"));
    Dsfl2KvpArguments a = g.arguments();
    EXPECT_EQ(a.numbers, (std::array<int32_t, 9>{-1, 0, 1, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(a.texts.mid(2), (QStringList{"-", "ny.pkt", "ny.res", "-----", "ABCDE"}));
    g.prefix->clear();
    g.startval->clear();
    g.kodefil->setText(file("SDI.KOD"));
    EXPECT_EQ(g.kodefil->Edit->palette().color(QPalette::Text), QColor(Qt::black));
    ASSERT_TRUE(WriteText(file("ny.res"), "gammel\r\n"));
    g.resfil->setText(file("ny.res"));
    g.resfil->Append->setChecked(true);
    a = g.arguments();
    EXPECT_EQ(a.numbers[0], 2000);
    // Appended to, the result file is not asked about; the existing catalogue is.
    suite().tovrPar[75].value = QStringLiteral("JA");
    ASSERT_TRUE(WriteText(file("ny.pkt"), " 6 1 1.0 1 2\r\n"));
    ASSERT_TRUE(WriteText(file("ind.dsf"), "%H3 YX\r\n%S\r\n"));
    g.dsflfil->setText(file("ind.dsf"));
    g.kvpfil->setText(file("ny.pkt"));
    presenter.answer(platform::Button::No);
    g.goClick();
    QStringList questions;
    for (const auto& m : presenter.shown())
        if (m.text.startsWith(QStringLiteral("Overskriv"))) questions << m.text;
    EXPECT_EQ(questions, QStringList{QStringLiteral("Overskriv ") + file("ny.pkt")});
    EXPECT_EQ(ReadAll(file("ny.pkt")), QStringLiteral(" 6 1 1.0 1 2\r\n"));
    EXPECT_EQ(a.numbers[4], 0);
    EXPECT_EQ(a.numbers[6], 0);
    EXPECT_EQ(a.texts[6], QStringLiteral("-"));
    EXPECT_EQ(ModuleText(a.texts[6]).length(), 1);
}

TEST_F(DsflFormsTest, RegisteredForTheMenu) {
    for (const char* form : {"TKVP_DSFL", "TDSFL_KVP"})
        UnregisterShellForm(QString::fromLatin1(form));
    EXPECT_FALSE(ShellFormBuilt(QStringLiteral("TKVP_DSFL")));
    RegisterDsflExportForm();
    RegisterDsflImportForm();
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TKVP_DSFL")));
    EXPECT_TRUE(ShellFormBuilt(QStringLiteral("TDSFL_KVP")));
}

} // namespace
