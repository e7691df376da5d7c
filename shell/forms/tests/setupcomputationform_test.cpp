// The set-up view of the polar detail survey, in its modal window and embedded, on the demo
// observation file and fixed points: what the grids and result fields show equals the run's
// own computation on the same data, and the files a run writes equal those the same steps
// write without a window.
#include "shell/forms/polardetailform.h"
#include "shell/forms/setupcomputationform.h"

#include "common/data/cataloguelines.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/geometry/angle_units.h"
#include "shell/formregistry.h"
#include "shell/forms/tests/shellformfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

using namespace kvp;
using namespace kvp::shell;

namespace {

// A cell that has no item yet reads as an empty string, so a wrong expectation fails as a text
// comparison and not as a null pointer.
QString Cell(const QTableWidget* grid, int row, int column) {
    const auto* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Lines of a written file without those that carry the time of writing.
QStringList Stable(const QString& text) {
    // Both sides of a file comparison go through this filter, because the window and the reference
    // write at different moments. A line is dropped whole when it holds today's date anywhere, so
    // whatever else stands on such a line is not compared.
    QStringList lines;
    for (const QString& l : text.split(QStringLiteral("\r\n")))
        if (!l.contains(QStringLiteral("Katalog oprettet")) && !l.contains(TodayStr())) lines << l;
    return lines;
}

// Each test fills the form through Fill and, where a run opens the modal window, registers a
// driver with WhenModal before the click that starts it, as that click returns only once the
// window has closed. Reference repeats the run from the form's own field values, so it must be
// called after Fill.
class SetupComputationFormTest : public ShellFormTest {
  protected:
    void SetUp() override { SetUpDemoProject({"polar.obs", "fix.pkt"}); }
    void Fill(Tkvp6Frm1& f) const {
        // The inputs are the two demo files, the outputs ny.pkt and ny.res. The fields are set
        // from code, so Change is called once at the end, when all four are in place, to let the
        // form take them in.
        f.RegComboBox1->setText(project + QStringLiteral("/polar.obs"));
        f.ListBox1->addNames({project + QStringLiteral("/fix.pkt")});
        f.pktEdit->setText(project + QStringLiteral("/ny.pkt"));
        f.resEdit->setText(project + QStringLiteral("/ny.res"));
        f.Change();
    }
    // The same survey computed without a window, its files written beside the window's.
    geodesy::PolarSurveyRun Reference(const Tkvp6Frm1& f) const {
        geodesy::PolarSurveyRun run;
        geodesy::SurveyInput in;
        in.catalogueNames = f.ListBox1->names();
        // The names in the list are already full paths, so they serve as both name and path.
        in.cataloguePaths = in.catalogueNames;
        in.observationName = in.observationPath = f.RegComboBox1->text();
        in.newCatalogueName = f.pktEdit->text();
        // The name stays that of the window's result file and only the path differs, so a name
        // that enters the written text is the same on both sides of the comparison.
        in.resultName = f.resEdit->text();
        in.resultPath = project + QStringLiteral("/ref.res");
        run.Load(in);
        run.allSetupsMode = true;
        // The order per set-up is the one the buttons give: show, compute the station, compute the
        // detail points, go on. Next follows each of the two set-ups, the first inside the loop
        // and the second behind it, before FinishRun.
        for (int k = 0; k < 2; ++k) {
            run.ShowSetup(k);
            run.ComputeStation(false);
            run.ComputeDetailPoints(suite().currentJob);
            if (k == 0) run.Next();
        }
        run.Next();
        run.FinishRun(project + QStringLiteral("/ref.pkt"), false);
        return run;
    }
    // Runs driver on the modal window once it shows; closes it should the driver not.
    static void WhenModal(std::function<void(Tkvp6OpstF&)> driver) {
        // The zero timer fires in the event loop that the modal window itself runs. The driver is
        // copied into the lambda and outlives this call, but what the driver captures by reference
        // must live until the window has closed.
        QTimer::singleShot(0, [driver] {
            auto* w = qobject_cast<Tkvp6OpstF*>(QApplication::activeModalWidget());
            // A failed assertion here leaves only this lambda; the test function goes on, so tests
            // that need the driver to have run check its effects afterwards.
            ASSERT_NE(w, nullptr);
            driver(*w);
            // Without this, a driver that stopped half-way would leave the window open and the
            // starting click would never return.
            if (w->isVisible()) w->reject();
        });
    }
};

TEST_F(SetupComputationFormTest, BeregnAlleStepsThroughKnownAndFreeStation) {
    Tkvp6Frm1 f;
    Fill(f);
    f.show();
    ASSERT_TRUE(f.BeregnButton->isEnabled());
    f.BeregnButton->click(); // the "Beregn" page loads
    ASSERT_EQ(f.Pages->currentWidget(), f.CalcPage);
    // One heading row and two set-ups: grid row r belongs to set-up index r - 1.
    ASSERT_EQ(f.StringGrid1->rowCount(), 3);
    EXPECT_EQ(Cell(f.StringGrid1, 1, 2), QStringLiteral("100"));
    EXPECT_EQ(Cell(f.StringGrid1, 1, 6), QStringLiteral("XYZ"));
    EXPECT_EQ(Cell(f.StringGrid1, 2, 6), QStringLiteral("-"));
    EXPECT_EQ(Cell(f.StringGrid1, 2, 7), QStringLiteral("4-0-0"));
    EXPECT_EQ(f.SetupCountLabel->text(), QStringLiteral("Antal opstillinger: 2"));
    EXPECT_EQ(f.FixCountLabel->text(), QStringLiteral("Antal fikspunkter: 6"));

    // The reference files are written here, before the window's run starts.
    const geodesy::PolarSurveyRun ref = Reference(f);
    // What the reference shows of set-up 1 and 2, taken on the way (its state holds set-up 2).
    geodesy::PolarSurveyRun known = ref;
    // The copy is moved back to set-up 1 and computed again, while ref stays on set-up 2 for the
    // second half of the driver.
    known.ShowSetup(0);
    known.ComputeStation(false);
    // The axis order decides which of N and E stands in the first coordinate column, and likewise
    // which residual does.
    const bool ne = suite().axisOrder == QLatin1String("NE");

    // Set as the driver's last step, so a driver that never ran or left early fails the test after
    // the click.
    bool reachedEnd = false;
    WhenModal([&](Tkvp6OpstF& w) {
        TSetupView& v = *w.View;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Beregn opstilling"));
        EXPECT_EQ(v.Panel1->text(), QStringLiteral(" Opstilling: 1"));
        EXPECT_EQ(v.Panel2->text(), QStringLiteral(" Antal fastholdte punkter: 3"));
        EXPECT_EQ(v.StatusPanel0->text(), QStringLiteral("Opstillingspunkt fundet"));
        // A heading row and three sightings, matching the three fixed points named in Panel2.
        EXPECT_EQ(v.SigteStringGrid->rowCount(), 4);
        EXPECT_EQ(Cell(v.SigteStringGrid, 1, 0), QStringLiteral("F1"));
        v.OpstillingButton->click();
        // The orientation is held in radians and converted to the shown angle unit. The comparison
        // includes the padding: 12.5 must read as three blanks and 12.5000, ten characters in all.
        EXPECT_EQ(v.Edit1->text(), QString::asprintf("%10.4f", RadToAngle(known.result.orientation)));
        EXPECT_EQ(v.Edit2->text(), QString::asprintf("%9.6f", known.result.computedScale));
        EXPECT_FALSE(v.Panel3->isVisible()); // a known station
        EXPECT_EQ(Cell(v.SigteStringGrid, 0, 6), QStringLiteral("Rtn.afv."));
        EXPECT_EQ(Cell(v.SigteStringGrid, 1, 8), FormatReal9(known.state.sightings[0].aafv));
        EXPECT_TRUE(v.SigteStringGrid->isColumnHidden(13)); // no fit for a known station
        // "Justér instrumenthøjde" on and off: the station row's instrument height and back.
        const QString height = Cell(v.OpstStringGrid, 1, 1);
        v.CheckBox2->click();
        EXPECT_EQ(Cell(v.OpstStringGrid, 1, 1), FormatReal6(known.setup().stahd + known.heightCheckDiff));
        v.CheckBox2->click();
        EXPECT_EQ(Cell(v.OpstStringGrid, 1, 1), height);
        v.DetailButton->click();
        EXPECT_EQ(v.StatusPanel1->text(), QStringLiteral("Antal detailpunkter beregnet: 3"));
        EXPECT_EQ(v.NextButton->text(), QStringLiteral("Næste opstilling"));
        // The same window and view go on with set-up 2, so v stays valid and the checks below read
        // the new contents.
        v.NextButton->click();

        EXPECT_EQ(v.Panel1->text(), QStringLiteral(" Fri Opstilling: 2"));
        EXPECT_EQ(v.StatusPanel0->text(), QStringLiteral("Opstillingspunkt ikke fundet"));
        v.OpstillingButton->click();
        EXPECT_TRUE(v.Panel3->isVisible());
        EXPECT_EQ(v.Label7->text(), QStringLiteral("Opstillingspunkt beregnet ved transformation"));
        EXPECT_EQ(v.Label5->text(),
                  QStringLiteral(" Middelfejl = ") + QString::asprintf("%9.4f", ref.result.helmertMeanError));
        EXPECT_EQ(v.Label6->text(),
                  QStringLiteral(" Målestok = ") + QString::asprintf("%9.6f", ref.result.helmertScale));
        EXPECT_EQ(Cell(v.OpstStringGrid, 1, 2), FormatCoord(ne ? ref.state.stationN : ref.state.stationE));
        EXPECT_EQ(Cell(v.OpstStringGrid, 1, 3), FormatCoord(ne ? ref.state.stationE : ref.state.stationN));
        EXPECT_EQ(v.StatusPanel0->text(),
                  QStringLiteral("Opstillingspunkt beregnet ved transformation/udjævning"));
        EXPECT_EQ(v.Edit1->text(), QString::asprintf("%10.4f", RadToAngle(ref.result.orientation)));
        // The fit's residuals of the first sighting, in the axis order.
        EXPECT_FALSE(v.SigteStringGrid->isColumnHidden(13));
        double first = 0, second = 0;
        // The two residuals come back through the reference arguments. Column 13 shows the second
        // of them with axis order NE and the first otherwise.
        ref.FitResiduals(ref.state.sightings[0], first, second);
        const QString d49 = suite().tovrPar[49].value.trimmed();
        // One decimal more than parameter 49 asks for, with its default standing in for a blank
        // value. A value of 3 gives 4 decimals, so 1.5 is expected as 1.5000, padded to nine
        // characters.
        const int decimals = (d49.isEmpty() ? TovrParDefault(49).trimmed() : d49).toInt() + 1;
        EXPECT_EQ(Cell(v.SigteStringGrid, 1, 13), QString::asprintf("%9.*f", decimals, ne ? second : first));
        v.DetailButton->click();
        EXPECT_EQ(v.StatusPanel1->text(),
                  QStringLiteral("Antal detailpunkter: 3 (Beregnet ved transformation)"));
        EXPECT_EQ(v.NextButton->text(), QStringLiteral("Afslut"));
        v.NextButton->click();
        reachedEnd = !w.isVisible();
    });
    // Blocks until the driver has closed the window; only then are the labels, colours and files
    // below final.
    f.AllButton->click();
    EXPECT_TRUE(reachedEnd);
    // Three detail points from each of the two set-ups.
    EXPECT_EQ(f.ComputedLabel->text(), QStringLiteral("Antal punkter beregnet: 6"));
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(f.StringGrid1->item(r, 0)->background().color(), QColor(144, 238, 144)) << r;

    EXPECT_EQ(Stable(ReadAll(project + QStringLiteral("/ny.pkt"))),
              Stable(ReadAll(project + QStringLiteral("/ref.pkt"))));
    EXPECT_EQ(Stable(ReadAll(project + QStringLiteral("/ny.res"))),
              Stable(ReadAll(project + QStringLiteral("/ref.res"))));
    // Two equally empty files would also pass the comparisons above; this record of a point from
    // set-up 2 shows that something was written.
    EXPECT_TRUE(ReadAll(project + QStringLiteral("/ny.pkt")).contains(QStringLiteral(" 6 2001")));
}

// The overwrite question of the result file: refused, nothing is computed or written;
// accepted, the file is replaced; with "Tilføj" it is not asked.
TEST_F(SetupComputationFormTest, RunAsksBeforeReplacingTheResultFile) {
    suite().tovrPar[75].value = QStringLiteral("JA");
    const QString res = project + QStringLiteral("/ny.res");
    // The single old line is the marker for all that follows: it must survive the refusal and be
    // gone after the acceptance.
    ASSERT_TRUE(WriteText(res, "gammel\r\n"));
    Tkvp6Frm1 f;
    Fill(f);
    f.show();
    f.BeregnButton->click();

    // Answers are queued before the click, because the question is asked while the click is still
    // being handled.
    presenter.answer(platform::Button::No);
    bool opened = false;
    // WhenModal would demand a window, and here none may open. The repeating timer also runs
    // inside a modal loop, so a window opened by mistake is noted and closed, and the test fails
    // without hanging.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (qobject_cast<Tkvp6OpstF*>(QApplication::activeModalWidget())) {
            opened = true;
            QApplication::activeModalWidget()->close();
        }
    });
    probe.start(0);
    f.AllButton->click();
    // A refused run may return without any event loop having run; this gives the probe a chance to
    // fire before its result is read.
    QCoreApplication::processEvents();
    // A probe still running would close the windows that the next steps open on purpose.
    probe.stop();
    EXPECT_FALSE(opened);
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().last().text, QStringLiteral("Overskriv ") + res);
    EXPECT_EQ(ReadAll(res), QStringLiteral("gammel\r\n"));

    // Accepted: one set-up computed through its own window, then "Afslut".
    const auto computeOne = [](Tkvp6OpstF& w) {
        w.View->OpstillingButton->click();
        w.View->DetailButton->click();
        // A run of a single set-up ends at once, so the button offers the end even though set-up 2
        // remains.
        EXPECT_EQ(w.View->NextButton->text(), QStringLiteral("Afslut"));
        w.View->NextButton->click();
    };
    presenter.clear();
    presenter.answer(platform::Button::Yes);
    WhenModal(computeOne);
    f.BeregnOpstillingClick(1);
    // Nothing left in the queue proves that the question was asked and took the Yes.
    EXPECT_EQ(presenter.pending(), 0);
    const QString replaced = ReadAll(res);
    EXPECT_FALSE(replaced.contains(QStringLiteral("gammel")));
    EXPECT_TRUE(replaced.contains(QStringLiteral(" Observationskatalog : ") + project +
                                  QStringLiteral("/polar.obs")));

    // "Tilføj": appended after the file's lines without a question (a new load first).
    presenter.clear();
    f.resEdit->Append->setChecked(true);
    f.ResetButton->click();
    WhenModal(computeOne);
    f.BeregnOpstillingClick(2);
    for (const auto& s : presenter.shown())
        EXPECT_FALSE(s.text.startsWith(QStringLiteral("Overskriv"))) << s.text.toStdString();
    const QString appended = ReadAll(res);
    // The earlier content must be an unchanged prefix; the size check below then shows that
    // something was added behind it.
    EXPECT_TRUE(appended.startsWith(replaced));
    EXPECT_GT(appended.size(), replaced.size());
}

// "Beregn valgt": the embedded view in place of the pages, the chosen set-up only; at its end
// the pages come back with the set-ups loaded anew.
TEST_F(SetupComputationFormTest, EmbeddedViewComputesTheChosenSetup) {
    Tkvp6Frm1 f;
    Fill(f);
    f.show();
    f.BeregnButton->click();
    f.StringGrid1->setCurrentCell(2, 0);
    // Moving the current cell from code does not emit cellClicked, so the signal is sent by hand
    // as a mouse click would.
    emit f.StringGrid1->cellClicked(2, 0);
    ASSERT_TRUE(f.ChosenButton->isEnabled());
    f.ChosenButton->click();
    // The form's Panel3 is the whole embedded view, not to be confused with the Panel3 inside a
    // TSetupView, which shows the results of a free station. The view is only hidden at the end,
    // so v can still be read then.
    TSetupView& v = *f.Panel3;
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(f.Pages->isVisible());
    EXPECT_EQ(v.Panel1->text(), QStringLiteral(" Fri Opstilling: 2"));
    EXPECT_FALSE(v.Button1->isVisible()); // "Nulstil" comes with "Beregn opstilling"
    // The view is part of the form and no modal loop runs, so the clicks can follow each other
    // directly without WhenModal.
    v.OpstillingButton->click();
    EXPECT_TRUE(v.Button1->isVisible());
    EXPECT_TRUE(v.Button1->isEnabled()); // the station had to be computed
    EXPECT_FALSE(v.CheckBox2->isVisible());
    v.DetailButton->click();
    EXPECT_EQ(v.NextButton->text(), QStringLiteral("Afslut"));
    v.NextButton->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(f.Pages->isVisible());
    EXPECT_EQ(f.Pages->currentWidget(), f.CalcPage);
    // Loading anew has cleared the colour, unlike after a run over all set-ups, where the rows
    // stay green.
    EXPECT_NE(f.StringGrid1->item(2, 0)->background().color(), QColor(144, 238, 144));
    // Point 2001 belongs to set-up 2 and 1001 to set-up 1, so the pair of checks shows that only
    // the chosen set-up was written.
    EXPECT_TRUE(ReadAll(project + QStringLiteral("/ny.pkt")).contains(QStringLiteral(" 6 2001")));
    EXPECT_FALSE(ReadAll(project + QStringLiteral("/ny.pkt")).contains(QStringLiteral(" 6 1001")));
    const QImage shot = f.grab().toImage();
    EXPECT_TRUE(shot.save(root.path() + QStringLiteral("/Tkvp6Frm1-Beregn.png")));
}

// "Afslut" on a set-up neither computed nor confirmed asks and, refused, writes nothing; a
// set-up without sightings computes local coordinates and ends without a question; "Luk"
// before the end asks.
TEST_F(SetupComputationFormTest, ConfirmationsAtTheEndOfARun) {
    ASSERT_TRUE(
        WriteText(project + QStringLiteral("/lokal.obs"),
                  " 2 900         ST         1.500    1    1    0    0\r\n"
                  " 3 D1          HJ          100.0000  100.0000  1.500    10.000   0.000   0.000\r\n"));
    Tkvp6Frm1 f;
    Fill(f);
    f.show();
    f.BeregnButton->click();
    const QString pkt = project + QStringLiteral("/ny.pkt");

    // The answers are used in the order of the clicks below: the first No by NextButton, the
    // second No by the first click on Button3, the Yes by its second click.
    presenter.answer(platform::Button::No); // "Fortsæt ?"
    presenter.answer(platform::Button::No); // "Afslut ?"
    presenter.answer(platform::Button::Yes);
    WhenModal([&](Tkvp6OpstF& w) {
        // A click on a disabled button does nothing, so the button is enabled by hand to reach the
        // question about an uncomputed set-up.
        w.View->NextButton->setEnabled(true);
        w.View->NextButton->click();
        EXPECT_TRUE(w.isVisible());
        w.View->Button3->click(); // refused: the window stays
        EXPECT_TRUE(w.isVisible());
        w.View->Button3->click();
        EXPECT_FALSE(w.isVisible());
    });
    f.BeregnOpstillingClick(1);
    // Asserted, as the lines below index into the list.
    ASSERT_GE(presenter.shown().size(), 3);
    EXPECT_TRUE(presenter.shown()[0].text.contains(QStringLiteral("Opstilling er IKKE beregnet.")));
    EXPECT_TRUE(presenter.shown()[1].text.contains(QStringLiteral("Beregning er IKKE afsluttet.")));
    EXPECT_FALSE(QFileInfo::exists(pkt));

    presenter.clear();
    // Leaving the page and coming back makes the form load the new observation file; the change of
    // the field alone is not relied on.
    f.Pages->setCurrentWidget(f.FilesPage);
    f.RegComboBox1->setText(project + QStringLiteral("/lokal.obs"));
    f.Pages->setCurrentWidget(f.CalcPage);
    WhenModal([&](Tkvp6OpstF& w) {
        TSetupView& v = *w.View;
        EXPECT_TRUE(v.Panel2->text().endsWith(QStringLiteral(" (Der beregnes lokal koordinater)")));
        EXPECT_FALSE(v.OpstillingButton->isEnabled());
        ASSERT_TRUE(v.DetailButton->isEnabled());
        v.DetailButton->click();
        EXPECT_EQ(Cell(v.SigteStringGrid, 1, 0), QStringLiteral("D1"));
        // No answer is queued here: any question would turn up in the presenter's list, which must
        // be empty below.
        v.NextButton->click();
    });
    f.BeregnOpstillingClick(1);
    // The message after the check is evaluated only on failure, so first is never called on an
    // empty list.
    EXPECT_TRUE(presenter.shown().isEmpty()) << presenter.shown().first().text.toStdString();
    PointFields p;
    bool found = false;
    for (const QString& l : ReadAll(pkt).split(QStringLiteral("\r\n")))
        if (PointFields q; ParsePointRecord(l, q) && q.number == QLatin1String("D1")) {
            p = q;
            found = true;
        }
    ASSERT_TRUE(found);
    // The direction 100.0000 is a quarter turn and the sight is level, so a distance of 10.000
    // from a station at 0, 0 gives y = 10 and x = 0.
    EXPECT_NEAR(p.y, 10.0, 1e-3); // about the origin, not about the undefined value
    EXPECT_NEAR(p.x, 0.0, 1e-3);
}

// With only set-up 3 of 5 marked, "Beregn alle" visits 1, 3 and 5; those stay green.
TEST_F(SetupComputationFormTest, RunOverAllVisitsTheMarkedSetupsFirstAndLast) {
    QString text;
    const QStringList obs = ReadAll(project + QStringLiteral("/polar.obs")).split(QStringLiteral("\r\n"));
    for (int k = 0; k < 5; ++k)
        text += obs.mid(1, 7).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); // set-up 100 again
    ASSERT_TRUE(WriteText(project + QStringLiteral("/fem.obs"), text.toLatin1()));
    Tkvp6Frm1 f;
    Fill(f);
    f.RegComboBox1->setText(project + QStringLiteral("/fem.obs"));
    f.show();
    f.BeregnButton->click();
    ASSERT_EQ(f.StringGrid1->rowCount(), 6);
    // Every set-up is marked after the load; toggling these four leaves only row 3 marked.
    for (int r : {1, 2, 4, 5})
        f.ToggleMark(r);
    QStringList visited;
    WhenModal([&](Tkvp6OpstF& w) {
        // Six rounds are one more than there are set-ups, enough to record a run that wrongly
        // visits all five, while a window that never closes still ends the loop and is then
        // rejected by WhenModal.
        for (int guard = 0; guard < 6 && w.isVisible(); ++guard) {
            visited << w.View->Panel1->text().trimmed();
            w.View->OpstillingButton->click();
            w.View->DetailButton->click();
            w.View->NextButton->click();
        }
    });
    f.AllButton->click();
    // Set-ups 1 and 5 are visited although they are unmarked; 2 and 4 are skipped.
    EXPECT_EQ(visited, QStringList({"Opstilling: 1", "Opstilling: 3", "Opstilling: 5"}));
    // Compares two truth values: odd rows must be green, even rows must not.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(f.StringGrid1->item(r, 0)->background().color() == QColor(144, 238, 144), r % 2 == 1) << r;
}

// Un-marking set-ups in the grid; the load's two refusals return to "Filer".
TEST_F(SetupComputationFormTest, GridMarksAndLoadRefusals) {
    Tkvp6Frm1 f;
    Fill(f);
    f.show();
    f.BeregnButton->click();
    // The signals are emitted directly, so no mouse position is needed. Grid row 1 is set-up index
    // 0 in the survey state.
    emit f.StringGrid1->cellDoubleClicked(1, 1);
    // An unmarked set-up shows one blank, not an empty text, which Cell would also give for a
    // missing item.
    EXPECT_EQ(Cell(f.StringGrid1, 1, 1), QStringLiteral(" "));
    EXPECT_FALSE(f.survey.state.setups[0].aktiv);
    // Column 3 is checked, not the mark's own column 1, as the colour reaches beyond the mark.
    EXPECT_EQ(f.StringGrid1->item(1, 3)->background().color(), QColor(255, 182, 193));
    emit f.StringGrid1->cellEntered(1, 6);
    EXPECT_EQ(f.HintLine->text(), QStringLiteral("XYZ-Koordinater for opstillingspunkt 100 fundet"));

    f.Pages->setCurrentWidget(f.FilesPage);
    // No such file is created, so the load on entering the page is refused and the form itself
    // goes back to the files page.
    f.RegComboBox1->setText(project + QStringLiteral("/mangler.obs"));
    f.Pages->setCurrentWidget(f.CalcPage);
    EXPECT_EQ(f.Pages->currentWidget(), f.FilesPage);
    // Only the heading row is left: the set-ups of the earlier load must not remain after a
    // refusal.
    EXPECT_EQ(f.StringGrid1->rowCount(), 1);
    ASSERT_FALSE(Errors().isEmpty());
    EXPECT_EQ(Errors().last(), QStringLiteral("Observationskatalog findes ikke"));
}

} // namespace
