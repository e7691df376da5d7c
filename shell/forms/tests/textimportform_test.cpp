// "Tekst-fil --> Kvp" on the demo project: its fields and defaults, the preview of the sample
// line, the layout file saved and loaded through the file chooser, Start with its checks and
// its count, and the catalogue field's colours.
#include "shell/forms/textimportform.h"

#include "common/data/cataloguelines.h"
#include "shell/tests/shelltest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace kvp;
using namespace kvp::shell;
using Kind = kvp::platform::ScriptedPresenter::Kind;

namespace {

class TextImportFormTest : public ShellWindowTest {
  protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        ASSERT_TRUE(WriteText(file("pts.csv"), "navn,x,y\r\nP1,100.5,200.5\r\nP2,101.5,201.5\r\n"));
    }
    QString file(const char* name) const { return project + u'/' + QString::fromLatin1(name); }
    QStringList Infos() const { return Shown(Kind::Message); }
};

TEST_F(TextImportFormTest, FieldsAndDefaults) {
    Tkvp3eForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tekst-fil --> Kvp"));
    EXPECT_EQ(f.Pages->tabText(0), QStringLiteral("Filer"));
    EXPECT_EQ(f.Pages->tabText(1), QStringLiteral("Indstillinger"));
    const auto* form = qobject_cast<QFormLayout*>(f.FilesPage->layout());
    EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(f.inputListBox))->text(), QStringLiteral("Input tekst-filer"));
    EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(f.pktEdit))->text(), QStringLiteral("Nyt punktkatalog"));
    EXPECT_EQ(f.CheckBox3->text(), QStringLiteral("Kompakt"));
    EXPECT_EQ(f.CheckBox3->toolTip(), QStringLiteral("Skriv kompakt Kvp-format"));
    EXPECT_TRUE(f.pktEdit->text().endsWith(QStringLiteral(".PKT"), Qt::CaseInsensitive)) << f.pktEdit->text().toStdString();
    EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral(","));
    EXPECT_EQ(f.ComboBox2->count(), 10);
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("."));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("100"));
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("1"));
    EXPECT_EQ(f.RzSpinEdit2->value(), 1);
    EXPECT_EQ(f.RzSpinEdit1->maximum(), 20);
    EXPECT_EQ(f.ValueListEditor1->horizontalHeaderItem(0)->text(), QStringLiteral("Felt"));
    EXPECT_EQ(f.ValueListEditor1->horizontalHeaderItem(1)->text(), QStringLiteral("Type"));
    EXPECT_EQ(f.PngSpeedButton8->text(), QStringLiteral("Åbn fil med opsætning"));
    EXPECT_EQ(f.PngSpeedButton6->text(), QStringLiteral("Gem fil med opsætning"));
    EXPECT_TRUE(f.StartButton->isEnabled());

    // The catalogue field: black while only its folder exists, red with "Fejl ved mappe" when
    // the folder is missing too, red with "Fil findes !" when the file exists.
    EXPECT_FALSE(f.pktEdit->Marker->isVisible());
    f.pktEdit->setText(file("ingen/ud.pkt"));
    EXPECT_EQ(f.pktEdit->Edit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(f.pktEdit->Marker->isHidden());
    EXPECT_EQ(f.pktEdit->Marker->toolTip(), QStringLiteral("Fejl ved mappe"));
    EXPECT_FALSE(f.appendKvpFil->isEnabled());
    f.pktEdit->setText(file("pts.csv"));
    EXPECT_EQ(f.pktEdit->Marker->toolTip(), QStringLiteral("Fil findes !"));
    EXPECT_TRUE(f.appendKvpFil->isEnabled());

    // The decimal sign may not be the separator.
    f.ComboBox2->setCurrentText(QStringLiteral(","));
    f.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Skilletegn og deimaltegn kan ikke være ens!")});
}

TEST_F(TextImportFormTest, PreviewLayoutFileAndStart) {
    Tkvp3eForm f;
    f.inputListBox->addNames({file("pts.csv")});
    f.Pages->setCurrentWidget(f.SettingsPage); // entering the page runs the preview
    ASSERT_EQ(f.rowFields(), QStringList({"navn", "x", "y"}));
    EXPECT_EQ(f.rowTypes(), QStringList({"-", "-", "-"}));
    f.RzSpinEdit2->setValue(2);
    f.CheckBox1->setChecked(true);
    f.Button3->click();
    EXPECT_EQ(f.rowFields().value(1), QStringLiteral("x").leftJustified(20) + QStringLiteral(" | 100.5"));
    f.setRowType(0, QStringLiteral("PKT"));
    f.setRowType(1, QStringLiteral("K1"));
    f.setRowType(2, QStringLiteral("K2"));
    f.RzSpinEdit1->setValue(1);
    f.Edit2->setText(QStringLiteral("55"));

    // Saved through the chooser, then loaded back over a changed table.
    presenter.answerFiles(platform::FileChoice{{file("csvpar.txt")}, 1});
    f.PngSpeedButton6->click();
    ASSERT_TRUE(QFile::exists(file("csvpar.txt"))) << Joined(Errors());
    EXPECT_TRUE(ReadAll(file("csvpar.txt")).startsWith(QStringLiteral(",\r\n.\r\n1\r\n2\r\n55\r\n1\r\n0\r\n3\r\n")));
    for (int i = 0; i < 3; ++i)
        f.setRowType(i, QStringLiteral("-"));
    f.RzSpinEdit1->setValue(0);
    f.Edit2->setText(QStringLiteral("1"));
    presenter.answerFiles(platform::FileChoice{{file("csvpar.txt")}, 1});
    f.PngSpeedButton8->click();
    EXPECT_EQ(f.rowTypes(), QStringList({"PKT", "K1", "K2"}));
    EXPECT_EQ(f.RzSpinEdit1->value(), 1);
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("55"));
    EXPECT_TRUE(Errors().isEmpty()) << Joined(Errors());

    // A layout file of seven lines is refused.
    ASSERT_TRUE(WriteText(file("kort.txt"), "1\n2\n3\n4\n5\n6\n7\n"));
    presenter.answerFiles(platform::FileChoice{{file("kort.txt")}, 1});
    f.PngSpeedButton8->click();
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Parameterfil er ikke i korrekt format")});
    EXPECT_EQ(f.rowTypes(), QStringList({"PKT", "K1", "K2"}));

    // Start: the points and the count.
    f.pktEdit->setText(QStringLiteral(" ") + file("ud.pkt") + QStringLiteral(" "));
    f.goClick();
    EXPECT_EQ(f.pktEdit->text(), file("ud.pkt"));
    EXPECT_EQ(Infos().value(0), QStringLiteral("2 punkter gemt")) << Joined(Infos());
    const QStringList lines = platform::readTextFile(file("ud.pkt")).lines;
    ASSERT_EQ(lines.size(), 3);
    PointFields p;
    ASSERT_TRUE(ParsePointRecord(lines[2], p));
    EXPECT_EQ(p.number, QStringLiteral("P2"));
    EXPECT_EQ(p.code, QStringLiteral("55"));
    // The catalogue now exists: "Tilføj" appends without a question.
    EXPECT_TRUE(f.appendKvpFil->isEnabled());
    f.appendKvpFil->setChecked(true);
    f.goClick();
    EXPECT_EQ(platform::readTextFile(file("ud.pkt")).lines.size(), 6);

    // No name, no start.
    presenter.clear();
    f.pktEdit->setText(QStringLiteral("  "));
    f.goClick();
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Der skal angives navn på punktkatalog")});
}

} // namespace
