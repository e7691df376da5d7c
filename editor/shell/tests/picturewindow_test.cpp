// The picture manager and the map's picture commands, offscreen: what the list shows after
// closing and reordering, the settings dialog's preview and cancel, the level inputs, the
// picture list file written and read back, a picture placed by two clicks, and pictures
// drawn under or over the points.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"
#include "editor/shell/tests/demoproject.h"

#include "editor/dialogs/picturemanager.h"
#include "editor/dialogs/picturesettingsdialog.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/picturecommands.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class PictureWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        loadProject(demoFolder);
        suite().axisOrder = QStringLiteral("NE");
        form = std::make_unique<TMavMainForm>();
        form->resize(700, 500);
        form->show();
        form->kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    }
    void TearDown() override {
        drawing().drawingChanged = false;
        form.reset();
    }
    // A one-colour picture of w x h pixels whose world file puts its upper-left corner at
    // (east, north) with 1 m pixels.
    QString picture(const QString& name, QColor colour, double east, double north, int w = 20, int h = 10,
                    bool withWorld = true) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        const QString file = tmp.path() + u'/' + name + QStringLiteral(".png");
        EXPECT_TRUE(img.save(file));
        if (withWorld) {
            EXPECT_EQ(platform::writeTextFile(tmp.path() + u'/' + name + QStringLiteral(".pgw"),
                                              {"1", "0", "0", "-1", QString::number(east + 0.5, 'f', 3),
                                               QString::number(north - 0.5, 'f', 3)}),
                      platform::FileError::None);
        }
        return file;
    }
    int open(const QString& file) { return openPictureFile(drawing(), file, {}, QStringLiteral("NE")).slot; }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < form->PictF->CheckListBox1->count(); ++i)
            out << form->PictF->CheckListBox1->item(i)->text();
        return out;
    }
    void select(int row) {
        form->PictF->CheckListBox1->setCurrentRow(row);
        const QRect r = form->PictF->CheckListBox1->visualItemRect(form->PictF->CheckListBox1->item(row));
        QTest::mouseClick(form->PictF->CheckListBox1->viewport(), Qt::LeftButton, {}, r.center() + QPoint(20, 0));
    }

    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    QTemporaryDir tmp;
    std::unique_ptr<TMavMainForm> form;
};

// "&Luk" moves the later pictures up and empties the last slot even in a full table; the map
// click's close leaves its slot empty, which the list skips; moving up and down reorders.
TEST_F(PictureWindow, ClosingAndReorderingKeepTheListAndTheSlotsApart) {
    DrawingState& d = drawing();
    const QString a = picture(QStringLiteral("a"), Qt::red, 1000, 2000);
    const QString b = picture(QStringLiteral("b"), Qt::green, 1000, 2000);
    const QString c = picture(QStringLiteral("c"), Qt::blue, 1100, 2000);
    for (const QString& f : {a, b, c})
        open(f);
    form->Billede2Click();
    TPictF* w = form->PictF;
    EXPECT_EQ(listed(), (QStringList{"a.png", "b.png", "c.png"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Billeder (Baggrundskort)"));

    select(2);
    w->MoveUpClick();
    EXPECT_EQ(listed(), (QStringList{"a.png", "c.png", "b.png"}));
    EXPECT_EQ(d.activePict, 2);
    w->MoveUpClick();
    w->MoveUpClick(); // the first item goes no further
    EXPECT_EQ(listed(), (QStringList{"c.png", "a.png", "b.png"}));
    select(2);
    w->MoveDownClick(); // nor the last
    EXPECT_EQ(listed(), (QStringList{"c.png", "a.png", "b.png"}));

    // The map click on a and b (they overlap at E 1010, N 1995) closes both in place.
    currentView(d) = view_type{-1200, 1900, -950, 2100, 0};
    form->plotpunkter(0);
    form->LukBillede1Click();
    EXPECT_EQ(form->machine.State, 906);
    const QPoint at = worldToScreen(d, -1010, 1995);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, at);
    EXPECT_EQ(form->machine.State, 906); // stays for the next click
    EXPECT_EQ(listed(), QStringList{"c.png"});
    EXPECT_EQ(d.pictureCount, 3);
    EXPECT_FALSE(d.pictures[2].Used || d.pictures[3].Used);
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, at);
    EXPECT_EQ(form->machine.State, 100);

    // A full table: "&Luk" on slot 1 leaves slot 1024 empty, not a second copy of 1023.
    for (int i = 1; i <= maxPictures; ++i) {
        d.pictures[std::size_t(i)] = d.pictures[1];
        d.pictures[std::size_t(i)].Used = true;
        d.pictures[std::size_t(i)].PictName = QString::number(i);
    }
    d.pictureCount = maxPictures;
    d.activePict = 1;
    w->UpdateListBox();
    w->Luk1Click();
    EXPECT_EQ(d.pictures[1].PictName, QStringLiteral("2"));
    EXPECT_EQ(d.pictures[maxPictures - 1].PictName, QStringLiteral("1024"));
    EXPECT_FALSE(d.pictures[maxPictures].Used);
    EXPECT_EQ(d.pictures[maxPictures].Bitmap, nullptr);
    EXPECT_EQ(w->CheckListBox1->count(), maxPictures - 1);
    EXPECT_EQ(d.activePict, -1);
}

// The settings dialog previews every change on the map and "&Afbryd" restores the record;
// the level inputs take numbers only and bring them into the filters' range.
TEST_F(PictureWindow, SettingsPreviewCancelAndClampedLevels) {
    DrawingState& d = drawing();
    open(picture(QStringLiteral("a"), Qt::red, 1000, 2000));
    form->Billede2Click();
    select(0);
    int redraws = 0;
    onNextModal([&](QWidget* modal) {
        auto* s = static_cast<TPictSettingsF*>(modal);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Billedeparametre"));
        s->TrackBar1->setValue(40);
        s->CheckBox1->click();
        EXPECT_EQ(d.pictures[1].AlphaPct, 40);
        EXPECT_TRUE(d.pictures[1].Mono);
        EXPECT_EQ(s->Edit1->text(), QStringLiteral("40"));
        redraws = 1;
        s->cancelButton->click();
    });
    form->PictF->Parametre1Click();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(d.pictures[1].AlphaPct, 0);
    EXPECT_FALSE(d.pictures[1].Mono);

    struct Case {
        QAction* entry;
        QString answer;
        int Picture_type::*field;
        int expected;
    };
    TPictF* w = form->PictF;
    const QList<Case> cases{{w->action("Vis", "&Gennemsigtighed"), "150", &Picture_type::AlphaPct, 100},
                            {w->action("Vis", "&Lys"), "-300", &Picture_type::Light, -255},
                            {w->action("Vis", "&Kontrast"), "70", &Picture_type::Contrast, 70},
                            {w->action("Vis", "&Kontrast"), "mange", &Picture_type::Contrast, 70}};
    for (const Case& k : cases) {
        ASSERT_NE(k.entry, nullptr);
        presenter.answerText(k.answer);
        k.entry->trigger();
        EXPECT_EQ(d.pictures[1].*k.field, k.expected) << k.answer.toStdString();
    }
}

// "&Gem liste" then "&Hent liste": rectangles, settings and rotation come back; a line whose
// picture is gone is skipped; a cancelled "&Hent liste" still switches pictures on.
TEST_F(PictureWindow, PictureListRoundTrip) {
    DrawingState& d = drawing();
    const int a = open(picture(QStringLiteral("a"), Qt::red, 1000, 2000));
    const QString loose = picture(QStringLiteral("b"), Qt::green, 0, 0, 20, 10, false);
    const int b = open(loose);
    const QString gone = picture(QStringLiteral("gone"), Qt::blue, 1200, 2000);
    open(gone);
    d.pictures[std::size_t(b)].Rect = view_type{-1050, 1980, -1030, 1990, 0};
    d.pictures[std::size_t(b)].RectOrig = d.pictures[std::size_t(b)].Rect;
    d.pictures[std::size_t(b)].located = true;
    Picture_type& pa = d.pictures[std::size_t(a)];
    pa.AlphaPct = 30;
    pa.Contrast = -20;
    pa.Light = 15;
    pa.Mono = pa.onTop = true;
    pa.TransP = true;
    pa.TransPColor = 0x00FF00;
    pa.Rect.rot = 0.25;
    const Picture_type savedA = pa, savedB = d.pictures[std::size_t(b)];
    form->Billede2Click();
    const QString list = tmp.path() + QStringLiteral("/pictures.lis");
    presenter.answerFiles(platform::FileChoice{{list}, 1});
    form->PictF->action("Filer", "&Gem liste")->trigger();
    ASSERT_TRUE(QFile::exists(list));
    ASSERT_TRUE(QFile::remove(gone));

    form->setPictures(false);
    presenter.answerFiles(platform::FileChoice{{list}, 1});
    form->PictF->action("Filer", "&Hent liste")->trigger();
    EXPECT_TRUE(form->renderer.settings.showPictures);
    EXPECT_EQ(listed(), (QStringList{"a.png", "b.png"}));
    const Picture_type& ra = d.pictures[1];
    const Picture_type& rb = d.pictures[2];
    for (const auto& [got, want] : {std::pair{&ra, &savedA}, {&rb, &savedB}}) {
        EXPECT_NEAR(got->RectOrig.xmin, want->RectOrig.xmin, 1e-3);
        EXPECT_NEAR(got->RectOrig.ymax, want->RectOrig.ymax, 1e-3);
        EXPECT_EQ(got->FileName, want->FileName);
    }
    EXPECT_EQ(ra.AlphaPct, 30);
    EXPECT_EQ(ra.Contrast, -20);
    EXPECT_EQ(ra.Light, 15);
    EXPECT_TRUE(ra.Mono && ra.onTop && ra.TransP);
    EXPECT_EQ(ra.TransPColor, 0x00FF00);
    EXPECT_FALSE(rb.Mono || rb.onTop);

    form->setPictures(false);
    presenter.answerFiles(std::nullopt);
    form->PictF->action("Filer", "&Hent liste")->trigger();
    EXPECT_TRUE(form->renderer.settings.showPictures);
    EXPECT_TRUE(form->Billeder1->isChecked());
}

// "Åbn Billede(r)" of a picture without placement asks for its area: two clicks place it,
// shortened to its own aspect ratio.
TEST_F(PictureWindow, PictureWithoutPlacementIsPlacedByTwoClicks) {
    DrawingState& d = drawing();
    const QString loose = picture(QStringLiteral("loose"), Qt::green, 0, 0, 40, 20, false);
    currentView(d) = view_type{-1200, 1900, -1000, 2100, 0};
    form->plotpunkter(0);
    presenter.answerFiles(platform::FileChoice{{loose}, 1});
    form->bnbillede1Click();
    EXPECT_EQ(form->machine.State, 12);
    EXPECT_EQ(form->machine.SubState, 12);
    EXPECT_EQ(form->machine.FunctionText, QStringLiteral("Angiv område for: loose.png"));
    const QPoint p1 = worldToScreen(d, -1150, 1950), p2 = worldToScreen(d, -1050, 2050);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, p1);
    // The placement ends with the size dialog; closed without OK it keeps the picked size.
    QString sizeCaption;
    onNextModal([&](QWidget* modal) { sizeCaption = modal->windowTitle(); });
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, p2);
    EXPECT_EQ(sizeCaption, QStringLiteral("Billedstørrelse"));
    EXPECT_EQ(form->machine.State, 100);
    const Picture_type& pic = d.pictures[std::size_t(d.curPicture)];
    ASSERT_TRUE(pic.located);
    const QPointF c1 = screenToWorld(d, p1.x(), p1.y()), c2 = screenToWorld(d, p2.x(), p2.y());
    // A square pick for a 2:1 picture keeps the width and halves the height.
    EXPECT_NEAR(pic.Rect.xmax - pic.Rect.xmin, std::abs(c2.x() - c1.x()), 1e-9);
    EXPECT_NEAR(pic.Rect.ymax - pic.Rect.ymin, std::abs(c2.y() - c1.y()) / 2, 1.5);
    EXPECT_EQ(pic.RectOrig.ymax, pic.Rect.ymax);
}

// A picture is drawn under the points; "Ø&verst" draws it over them.
TEST_F(PictureWindow, OnTopDrawsThePictureOverThePoints) {
    DrawingState& d = drawing();
    ASSERT_NE(d.pointHead, nullptr);
    const punkttype* p = d.pointHead;
    d.crossVisible = false; // the grid is drawn over everything
    form->plotpunkter(0);
    const QPoint at = worldToScreen(d, p->xp, p->yp);
    const QColor pointColour = form->Image1->Bitmap.pixelColor(at);
    ASSERT_NE(pointColour, QColor(Qt::magenta));
    const int slot = open(picture(QStringLiteral("under"), Qt::magenta, -p->xp - 50, p->yp + 50, 100, 100));
    ASSERT_GT(slot, 0);
    form->plotpunkter(0);
    EXPECT_EQ(form->Image1->Bitmap.pixelColor(at), pointColour);
    EXPECT_EQ(form->Image1->Bitmap.pixelColor(at + QPoint(0, 30)), QColor(Qt::magenta));
    form->Billede2Click();
    select(0);
    form->PictF->action("Vis", "Ø&verst")->trigger();
    ASSERT_TRUE(d.pictures[std::size_t(slot)].onTop);
    EXPECT_EQ(form->Image1->Bitmap.pixelColor(at), QColor(Qt::magenta));
    // "&Ramme": the active picture's frame in red on its edge; pressed again, gone.
    const view_type& r = d.pictures[std::size_t(slot)].Rect;
    const QPoint edge = worldToScreen(d, r.xmin, (r.ymin + r.ymax) / 2);
    QAction* frame = form->PictF->action("Vis", "&Ramme");
    frame->trigger();
    EXPECT_EQ(form->Image1->Bitmap.pixelColor(edge), QColor(Qt::red));
    frame->trigger();
    EXPECT_NE(form->Image1->Bitmap.pixelColor(edge), QColor(Qt::red));
}

} // namespace
} // namespace kvp
