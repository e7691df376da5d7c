// The main window's codes, offscreen: the code box and its symbology images, the code-system
// change, the point colours and the point-text button, the code overview's commands.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/codetable.h"
#include "common/dialogs/records/colourscale.h"
#include "editor/dialogs/codeoverviewwindow.h"
#include "editor/dialogs/codesystemdialog.h"
#include "editor/procedures/codecommands.h"
#include "editor/procedures/drawingstate.h"
#include "editor/render/renderer.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace {
// GoogleTest takes ownership of the environment; registering it here puts its set-up ahead of the
// first test.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

// Gives each test a shown main window with the demo drawing loaded. Messages from the loading are
// cleared at the end of the set-up, so a test sees just those it causes itself.
class Codes : public ::testing::Test {
  protected:
    void SetUp() override {
        loadProject(demoFolder);
        form = std::make_unique<TMavMainForm>();
        form->resize(800, 600);
        form->show();
        form->kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
        presenter.clear();
    }
    void TearDown() override {
        // The window is destroyed here while the presenter is still registered, and with the
        // shared drawing marked as unchanged.
        drawing().drawingChanged = false;
        form.reset();
    }
    // Reads without clearing, so earlier errors come back on the next call unless the test clears
    // the presenter in between.
    QStringList errors() const {
        QStringList out;
        for (const auto& s : presenter.shown())
            if (s.kind == platform::ScriptedPresenter::Kind::Error) out << s.text;
        return out;
    }
    // Gives the first point in list order with this number, or null when there is none; callers
    // assert on it before use.
    punkttype* pointNumbered(const char* number) {
        for (punkttype* p = drawing().pointHead; p; p = p->next)
            if (p->pktnr == QLatin1String(number)) return p;
        return nullptr;
    }
    // The dialog "Kodesystem" answered with a type and the check box.
    void changeCodeSystem(int type, bool convert) {
        // Queued before the command is called, because the modal dialog holds up Kodesystem1Click
        // until it is closed. The type counts from 1 and Types from 0, so type 3 checks Types[2].
        onNextModal([type, convert](QWidget* modal) {
            auto* k = qobject_cast<TkodeSystemF*>(modal);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->windowTitle(), QStringLiteral("Kodesystem"));
            k->Types[std::size_t(type - 1)]->setChecked(true);
            k->CheckBox1->setChecked(convert);
            k->OKButton->click();
        });
        form->Kodesystem1Click();
    }

    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    std::unique_ptr<TMavMainForm> form;
};

// 1234 in system 1 becomes 12.34 with two code digits and 1234.0 with four; the change is an
// undoable change of the drawing. Without "Ret koder i data" only the setting changes.
TEST_F(Codes, CodeSystemChangeConvertsTheDrawingsCodes) {
    SuiteTables& s = suite();
    DrawingState& d = drawing();
    punkttype* p = pointNumbered("1");
    ASSERT_NE(p, nullptr);
    for (const auto& [digits, converted] : {std::pair{2, "12.34"}, {4, "1234.0"}}) {
        // Both rounds start again from system 1 and the code 1234, since the round before has left
        // system 3 and a converted code.
        s.codeSystemType = 1;
        s.codeLength = digits;
        p->pkode = QStringLiteral("1234");
        // Cleared so that the check below shows this very change setting it.
        d.drawingChanged = false;
        const int undoBefore = d.undoLevels;
        changeCodeSystem(3, true);
        EXPECT_EQ(s.codeSystemType, 3);
        EXPECT_EQ(p->pkode, QLatin1String(converted));
        EXPECT_TRUE(d.drawingChanged);
        EXPECT_EQ(d.undoLevels, undoBefore + 1);
    }
    d.drawingChanged = false;
    changeCodeSystem(1, false);
    EXPECT_EQ(s.codeSystemType, 1);
    // The code is still the 1234.0 of the last round: the system went back to 1 but the data was
    // not converted.
    EXPECT_EQ(p->pkode, QStringLiteral("1234.0"));
    EXPECT_FALSE(d.drawingChanged);
}

// The box lists the code table's rows and selects the active code; choosing another entry
// makes it active and the point image takes its symbol colour.
TEST_F(Codes, TheCodeBoxAndItsImagesFollowTheActiveCode) {
    const SuiteTables& s = suite();
    ASSERT_GE(s.codeCount, 2);
    QComboBox* box = form->ComboBox2;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(form->usedCodeList.size(), box->count());
    // usedCodeList runs parallel to the box, so one index serves both.
    EXPECT_EQ(form->usedCodeList.value(box->currentIndex()), drawing().activeCode);
    // Table rows count from 1 here and box entries from 0: row 1 is entry 0, row 2 is entry 1.
    for (int i = 1; i <= 2; ++i) {
        const table_type& row = s.codeTable[std::size_t(i)];
        box->setCurrentIndex(i - 1);
        // Called directly because Qt does not send its activated signal when the index is set by
        // code.
        form->ComboBox2Click(i - 1);
        EXPECT_EQ(drawing().activeCode, row.kode.trimmed());
        EXPECT_EQ(box->toolTip(), QStringLiteral("Objekt-kode\n") + row.kode.trimmed() + QStringLiteral(" - ") +
                                      row.beskriv.trimmed());
        const QImage& point = form->symbologyPictures[0];
        // The centre pixel lies on the symbol and the pixel at (2, 2) on the white background.
        EXPECT_EQ(point.pixelColor(point.width() / 2, point.height() / 2), colourOfIndex(row.symbColor));
        EXPECT_EQ(point.pixelColor(2, 2), QColor(Qt::white));
    }
}

// The Z ramp: the highest point takes the ramp's last column; equal heights are refused.
TEST_F(Codes, ColoursFromHeightsAndEqualHeightsRefused) {
    DrawingState& d = drawing();
    punkttype* a = pointNumbered("1");
    punkttype* b = pointNumbered("2");
    ASSERT_TRUE(a && b);
    a->selected = b->selected = true;
    // With both selected points at 42 the height range is zero, so there is nothing to spread the
    // ramp over; the refusal must leave the colour and the changed flag alone.
    a->zp = b->zp = 42;
    const double before = a->rval1;
    // Two questions are answered in this order, No and then Yes; the second run needs the same
    // pair queued again.
    presenter.answer(platform::Button::No).answer(platform::Button::Yes);
    form->Punktfarve1->trigger();
    EXPECT_EQ(errors(), QStringList{flatHeightsMessage});
    EXPECT_EQ(a->rval1, before);
    EXPECT_FALSE(d.drawingChanged);

    // The range is now 42 to 50, which makes b the highest point.
    b->zp = 50;
    presenter.clear();
    presenter.answer(platform::Button::No).answer(platform::Button::Yes);
    onNextModal([](QWidget* modal) {
        ASSERT_EQ(modal->windowTitle(), QStringLiteral("3D Farver"));
        // Invoked by name, so the test needs no knowledge of the dialog's class.
        QMetaObject::invokeMethod(modal, "accept");
    });
    form->Punktfarve1->trigger();
    // The ramp picture may not have been drawn yet; it is then drawn here to have something to
    // compare with.
    const QImage ramp = colourScale().scale.isNull() ? DrawColourScale(colourScale()) : colourScale().scale;
    ASSERT_FALSE(ramp.isNull());
    const QColor last = ramp.pixelColor(ramp.width() - 1, 1);
    EXPECT_EQ(b->rval1, last.red());
    EXPECT_EQ(b->rval2, last.green());
    EXPECT_EQ(b->rval3, last.blue());
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(Codes, PointTextButtonSetsTheLabelKind) {
    // Letter i belongs to action i: the third action, i = 2, must set the label mode to L. The
    // button takes over the text of the action chosen last.
    const QString letters = QStringLiteral("PKLZOI");
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(form->labelModeActions[std::size_t(i)]->isEnabled());
        form->labelModeActions[std::size_t(i)]->trigger();
        EXPECT_EQ(form->renderer.settings.labelMode, QString(letters[i]));
        EXPECT_EQ(form->ToolButton30->text(), form->labelModeActions[std::size_t(i)]->text());
        EXPECT_TRUE(form->labelModeActions[std::size_t(i)]->isChecked());
    }
}

// "Benyttede koder" over the code table: sorting by "Kode" puts 2 before 10, and "S&let"
// after a priority sort deletes the code its row shows.
TEST_F(Codes, OverviewSortsAndDeletesTheCodeOfTheRow) {
    SuiteTables& s = suite();
    for (const char* code : {"10", "2"}) {
        // Starts from a copy of row 0, so the new rows differ from it in their code alone.
        table_type row = s.codeTable[0];
        row.kode = QLatin1String(code);
        ASSERT_GT(AppendCodeRow(row, s), 0);
    }
    bool found = false;
    // The high priority is there to bring code 10 to the top grid row in the priority sort below.
    s.codeTable[std::size_t(FindCode(QStringLiteral("10"), found))].priority = 9;
    const int count = s.codeCount;
    TshCodeFrm* w = showCodeTable(form.get());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Kodetabel - ")));
    QTableWidget* grid = w->StringGrid1;
    // Reads the column anew at each call, as sorting changes which code a grid row shows.
    const auto codes = [grid] {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << grid->item(r, codeColCode)->text();
        return out;
    };
    w->headingDoubleClicked(codeColCode);
    const QStringList sorted = codes();
    // Compared as text, "10" would come before "2", so this order shows a numeric sort.
    EXPECT_LT(sorted.indexOf(QStringLiteral("2")), sorted.indexOf(QStringLiteral("10")));
    w->headingDoubleClicked(codeColPriority);
    ASSERT_EQ(grid->item(0, codeColCode)->text(), QStringLiteral("10"));
    // The delete command works on the current row, which is therefore set first; the question text
    // then confirms which code was taken.
    grid->setCurrentCell(0, codeColCode);
    presenter.answer(platform::Button::Yes);
    w->Slet1->trigger();
    EXPECT_EQ(presenter.shown().value(0).text, QStringLiteral("Slet kode: 10, Acceptér J/N ?"));
    FindCode(QStringLiteral("10"), found);
    EXPECT_FALSE(found);
    // The other added code must survive, and both the table and the grid must shrink by exactly
    // one row.
    FindCode(QStringLiteral("2"), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(s.codeCount, count - 1);
    EXPECT_EQ(grid->rowCount(), count - 1);
    w->close();
}

// Over the codes in use the window offers insertion but neither deletion nor saving.
TEST_F(Codes, OverviewOfTheUsedCodesCountsThem) {
    TshCodeFrm* w = showUsedCodes(form.get());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Koder i data - ")));
    EXPECT_FALSE(w->Slet1->isEnabled());
    EXPECT_FALSE(w->SaveButton->isEnabled());
    EXPECT_TRUE(w->Indst1->isEnabled());
    int total = 0;
    for (int r = 0; r < w->StringGrid1->rowCount(); ++r)
        total += w->StringGrid1->item(r, codeColCount)->text().toInt();
    const DrawingState& d = drawing();
    // The counts must add up to all points and texts together, so an element left out or counted
    // twice shows here.
    EXPECT_EQ(total, d.pointCount + d.textCount);
    w->close();
    // Closing the window empties the list of used codes in the drawing.
    EXPECT_TRUE(drawing().usedCodes.empty());
}

} // namespace
} // namespace kvp
