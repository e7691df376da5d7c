// The terrain windows "Triangulering", "Z-Intervaller", "Højdekurver" and "Volumen-beregning"
// under a real X server (Xvfb, no window manager): each title as the server holds it, and the window's
// picture from the server shows the texts of its controls. Their behaviour (the class table
// filled from the bounds, the text code enabled by "Kurve-tekster", the options read back)
// is checked on the same windows. The checks run in a child run of this test program.
#include "editor/calc/contoursform.h"
#include "editor/calc/heightclassesform.h"
#include "editor/calc/triangulationform.h"
#include "editor/calc/volumeform.h"

#include "platform/tests/xwindowcheck.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_TERRAIN_FORMS";

class XvfbTerrainFormsChild : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = qEnvironmentVariable(childVariable);
        if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    }
    // The title on the server, and dark text in the shot for every control with text.
    QImage check(QWidget* w, const QString& title, const QString& shotName) {
        return test::expectCaptionAndTexts(w, title, folder + u'/' + shotName + QStringLiteral(".png"));
    }
    int darkIn(const QImage& shot, QWidget* w, QWidget* c) {
        return test::darkPixels(shot, QRect(c->mapTo(w, QPoint(0, 0)), c->size()), 110);
    }
    QString folder;
};

TEST_F(XvfbTerrainFormsChild, TriangulationClassesAndContourWindows) {
    TkvpTrekantF triangulation({QStringLiteral("100"), QStringLiteral("BRUD")}, QStringLiteral("100"), 12.5);
    const QImage shot = check(&triangulation, QStringLiteral("Triangulering"), QStringLiteral("triangulering"));
    EXPECT_GT(darkIn(shot, &triangulation, triangulation.Edit4), 3); // the proposed side shows
    triangulation.ComboBox2->setEditText(QStringLiteral("BRUD"));
    triangulation.CheckBox4->setChecked(true);
    const TriangulationOptions o = triangulation.options();
    EXPECT_EQ(o.boundaryCode, QStringLiteral("100"));
    EXPECT_EQ(o.breaklineCode, QStringLiteral("BRUD"));
    EXPECT_EQ(o.maxSideText.trimmed().toDouble(), 12.5);
    EXPECT_TRUE(o.checkOverlap && o.makeCentroids && o.show && !o.useBoundary && !o.dataInGrid);
    EXPECT_EQ(o.triangleCode, QStringLiteral("TRK"));
    EXPECT_EQ(o.centroidCode, QStringLiteral("CTR"));

    TgridzintF classes(10, 16, QStringLiteral("100"));
    classes.SpinEdit1->setValue(3);
    classes.StringGrid1->item(1, 2)->setText(QStringLiteral("MID"));
    classes.SpinEdit1->setValue(4); // the typed code stays, the bounds follow
    const QImage classShot = check(&classes, QStringLiteral("Z-Intervaller"), QStringLiteral("z_intervaller"));
    ASSERT_EQ(classes.StringGrid1->rowCount(), 4);
    EXPECT_EQ(classes.StringGrid1->item(1, 0)->text().toDouble(), 11.5);
    EXPECT_EQ(classes.StringGrid1->item(3, 1)->text().toDouble(), 16);
    EXPECT_EQ(classes.StringGrid1->item(1, 2)->text(), QStringLiteral("MID"));
    EXPECT_GT(darkIn(classShot, &classes, classes.StringGrid1->viewport()), 20); // the bounds show
    const auto chosen = classes.classes();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->codes.size(), 4);
    EXPECT_EQ(chosen->codes[1], QStringLiteral("MID"));
    classes.Edit2->setText(QStringLiteral("x"));
    EXPECT_FALSE(classes.classes().has_value());

    ThdKurverF contours(10.25, 19.5, 12);
    EXPECT_EQ(contours.Label8->text(), QStringLiteral("Antal 3-kanter: 12"));
    EXPECT_FALSE(contours.Edit3->isEnabled());
    const QImage before = check(&contours, QStringLiteral("Højdekurver"), QStringLiteral("hoejdekurver"));
    contours.CheckBox1->click();
    EXPECT_TRUE(contours.Edit3->isEnabled());
    contours.Edit3->setText(QStringLiteral("KT"));
    contours.ComboBox1->setEditText(QStringLiteral("1"));
    contours.RadioButton2->setChecked(true);
    auto read = contours.options();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->labelCode, QStringLiteral("KT"));
    EXPECT_EQ(read->subLevels, 1);
    EXPECT_EQ(read->digit, QLatin1Char('1'));
    EXPECT_EQ(read->mainCode, QStringLiteral("100"));
    EXPECT_EQ(read->subCode, QStringLiteral("101"));
    EXPECT_EQ(read->interval, 1);
    contours.ComboBox1->setEditText(QStringLiteral("to"));
    EXPECT_FALSE(contours.options().has_value());
    // The disabled "-" of the text code draws grey, enabled it draws dark.
    const QImage after = test::xShot(&contours, folder + QStringLiteral("/hoejdekurver_tekster.png"));
    EXPECT_LT(darkIn(before, &contours, contours.Edit3), darkIn(after, &contours, contours.Edit3));
}

TEST_F(XvfbTerrainFormsChild, VolumeWindow) {
    TVolumenF volume;
    check(&volume, QStringLiteral("Volumen-beregning"), QStringLiteral("volumen_beregning"));
    std::vector<QString> labels;
    for (const QLabel* l : volume.findChildren<QLabel*>())
        labels.push_back(l->text());
    for (const char* text : {"Kode for net 1", "Kode for net 2", "Kode for påfyldning ", "Kode for afgravning "})
        EXPECT_NE(std::find(labels.begin(), labels.end(), QString::fromUtf8(text)), labels.end()) << text;
}

TEST(XvfbTerrainForms, WindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbTerrainFormsChild.*"), 2);
}

} // namespace
} // namespace kvp
