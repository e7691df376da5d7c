// The accept dialogs: "Accepter Punkt" (auto accept, the rows, "&Afbryd"), "Snap Punkt"
// (offsets start clear, which offsets can be edited, what OK and "&Nej" store), "Snap
// Linie" (its three forms, the rotate button, the whole-number angle) and "Valg"; each with
// the marker shown exactly while it is open.
#include "editor/dialogs/acceptpointdialog.h"
#include "editor/dialogs/radiodialog.h"
#include "editor/dialogs/snaplinedialog.h"
#include "editor/dialogs/snappointdialog.h"

#include "common/data/records.h"
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

namespace kvp {
namespace {

using platform::ScriptedPresenter;

// Gives each test fresh suite data, a scripted presenter in place of real message windows, and a
// host whose callbacks note the marker instead of drawing it.
class AcceptDialogs : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        FillTovrParDefaults(suite().tovrPar);
        // markerAt is not cleared on hiding, so a test can still compare the place after the
        // dialog has closed.
        host.showMarker = [this](QPoint p) {
            markerShown = true;
            markerAt = p;
        };
        host.hideMarker = [this] { markerShown = false; };
    }
    // Texts of the error windows shown so far, in order. Windows of other kinds are left out, so
    // the list can be compared whole.
    QStringList errors() const {
        QStringList texts;
        for (const auto& s : script.shown())
            if (s.kind == ScriptedPresenter::Kind::Error) texts << s.text;
        return texts;
    }
    // Runs act on the dialog once it is open (the marker state is noted then).
    void onOpen(std::function<void(QDialog*)> act) {
        // The accept functions return only when their dialog has closed, so act must be queued
        // before the call. The marker is noted first, since it is hidden again by the time the
        // call returns.
        whenModal([this, act](QWidget* w) {
            markerWhileOpen = markerShown;
            act(qobject_cast<QDialog*>(w));
        });
    }

    ScriptedPresenter script;
    // Declared after script, so it is destroyed first and does not outlive the presenter it refers
    // to.
    platform::ScopedPresenter scope{script};
    AcceptHost host;
    bool markerShown = false, markerWhileOpen = false;
    QPoint markerAt;
};

// Sets number, code and group; the other fields keep the defaults of punkttype.
punkttype pointOf(const char* number, const char* code, int group) {
    punkttype p;
    p.pktnr = QString::fromLatin1(number);
    p.pkode = QString::fromLatin1(code);
    p.grp = group;
    return p;
}

TEST_F(AcceptDialogs, AcceptPointAsksUnlessAutoAccept) {
    const punkttype p = pointOf("  17 ", "4101", 3);
    // With the first flag set the call answers true without a dialog. Nothing is queued with
    // onOpen here, and both marker flags must stay false.
    AcceptPointSettings auto_{true, false, false};
    EXPECT_TRUE(acceptP_win(p, " ", " ", 50, 60, 0, auto_, host));
    EXPECT_FALSE(markerShown);
    EXPECT_FALSE(markerWhileOpen);

    // "&Nej" and "&Afbryd" both make the call return false; acceptAborted is what tells them
    // apart.
    const struct {
        const char* button;
        bool groupLock;
        bool accepted, aborted;
        const char* groupRow;
    } cases[] = {
        {"&Ja", true, true, false, "3 - Gruppe lås er til"},
        {"&Nej", false, false, false, "3 - Gruppe lås er fra"},
        {"&Afbryd", false, false, true, "3 - Gruppe lås er fra"},
    };
    for (const auto& c : cases) {
        AcceptPointSettings s{false, c.groupLock, false};
        QStringList rows;
        QString caption;
        onOpen([&](QDialog* d) {
            auto* f = static_cast<TacceptPForm*>(d);
            caption = d->windowTitle();
            // The label numbers do not follow the rows: Label2 and Label5 are caption and value of
            // the number, Label3 and Label6 those of the code, then come the extra text in Label4
            // and the group in Label1. The number "  17 " is expected without its blanks.
            rows = {f->Label2->text(), f->Label5->text(), f->Label3->text(), f->Label6->text(), f->Label4->text(),
                    f->Label1->text()};
            saveScreenshot(d, QStringLiteral("accepter_punkt"));
            buttonWithText(d, QString::fromUtf8(c.button))->click();
        });
        EXPECT_EQ(acceptP_win(p, " ", QStringLiteral("Løbenr        5"), 50, 60, 0, s, host), c.accepted) << c.button;
        EXPECT_EQ(s.acceptAborted, c.aborted) << c.button;
        EXPECT_TRUE(markerWhileOpen) << c.button;
        EXPECT_FALSE(markerShown) << c.button;
        EXPECT_EQ(markerAt, QPoint(50, 60));
        EXPECT_EQ(caption, QStringLiteral("Accepter Punkt"));
        EXPECT_EQ(rows, (QStringList{"Pktnr", "17", "Kode", "4101", "Løbenr        5", QString::fromUtf8(c.groupRow)}));
    }
    // A point of group 0 leaves the group row empty.
    TacceptPForm form;
    // Filled directly and not opened, since the label text can be read without showing the form.
    form.fill(pointOf("1", "100", 0), " ", " ", true);
    EXPECT_TRUE(form.Label1->text().isEmpty());
}

// Records after each click which offset fields can be edited, compares the five records once the
// dialog has closed, and then checks what "&Ja" and "&Nej" do to the options.
TEST_F(AcceptDialogs, SnapPointOffsetsStartClearAndFollowTheSwitches) {
    SnapPointOptions o;
    o.snap3D = false;
    o.snapOffset = true; // used last time: the dialog still starts clear
    o.snapOffsetE = 4;
    bool clearAtStart = false, zeroAtStart = false;
    struct Enabled {
        bool e3, e4, e5;
    };
    std::vector<Enabled> steps;
    onOpen([&](QDialog* d) {
        auto* f = static_cast<TaccSPfrm*>(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Snap Punkt"));
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("12"));
        EXPECT_EQ(f->Edit6->text(), QStringLiteral("10.250"));
        clearAtStart = !f->offsetBox->isChecked();
        zeroAtStart = f->Edit3->text() == "0.0" && f->Edit4->text() == "0.0" && f->Edit5->text() == "0.0";
        // Notes the three states instead of testing them here, so that a wrong one is reported
        // below with the index of its step.
        const auto note = [&] { steps.push_back({f->Edit3->isEnabled(), f->Edit4->isEnabled(), f->Edit5->isEnabled()}); };
        note();
        f->offsetBox->setChecked(true); // "Snap Kote" clear: only the plane offsets
        note();
        f->snapZBox->setChecked(true);
        note();
        f->snapZBox->setChecked(false);
        note();
        f->offsetBox->setChecked(false);
        note();
        saveScreenshot(d, QStringLiteral("snap_punkt"));
        // The steps above ended with both switches clear. They are ticked again because offsets
        // are stored only while "Forskydning" is on, and the height offset can be edited only with
        // "Snap Kote" on too.
        f->offsetBox->setChecked(true);
        f->snapZBox->setChecked(true);
        f->samePktnrBox->setChecked(true);
        // Three different values, one of them negative, so that fields stored under the wrong axis
        // would show: Edit3 goes to snapOffsetE, Edit4 to snapOffsetN and Edit5 to snapOffsetZ.
        f->Edit3->setText("1.5");
        f->Edit4->setText("-2");
        f->Edit5->setText("0.25");
        f->yesButton->click();
    });
    // The blanks around the number and the short height test the display: " 12 " is shown as "12"
    // and 10.25 as "10.250".
    EXPECT_TRUE(acceptSnapPkt(" 12 ", "100", 10.25, 30, 40, o, host));
    EXPECT_TRUE(clearAtStart);
    EXPECT_TRUE(zeroAtStart);
    ASSERT_EQ(steps.size(), 5u);
    const Enabled expected[] = {{false, false, false}, {true, true, false}, {true, true, true},
                                {true, true, false},   {false, false, false}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(steps[i].e3, expected[i].e3) << i;
        EXPECT_EQ(steps[i].e4, expected[i].e4) << i;
        EXPECT_EQ(steps[i].e5, expected[i].e5) << i;
    }
    EXPECT_TRUE(o.snapOffset && o.snap3D && o.samePointNumber);
    EXPECT_NEAR(o.snapOffsetE, 1.5, 1e-9); // first axis
    EXPECT_NEAR(o.snapOffsetN, -2, 1e-9);  // second axis
    EXPECT_NEAR(o.snapOffsetZ, 0.25, 1e-9);
    EXPECT_FALSE(markerShown);

    // "&Nej" stores nothing.
    const SnapPointOptions before = o;
    onOpen([](QDialog* d) {
        auto* f = static_cast<TaccSPfrm*>(d);
        // snap3D and snapOffset are both true from the first run, so a dialog that stored its
        // clear boxes on "&Nej" would turn them false.
        f->snapZBox->setChecked(false);
        f->offsetBox->setChecked(false);
        f->noButton->click();
    });
    // The height is undefined this time, so the dialog must also open for a point without one.
    EXPECT_FALSE(acceptSnapPkt("12", "100", undefReal, 30, 40, o, host));
    EXPECT_EQ(o.snap3D, before.snap3D);
    EXPECT_EQ(o.snapOffset, before.snapOffset);
    EXPECT_EQ(o.snapOffsetE, before.snapOffsetE);
}

// Opens the dialog once per form to see which controls it shows, then tests the rotate button and
// what "&Ja" stores.
TEST_F(AcceptDialogs, SnapLineFormsAndStoredOptions) {
    // Which controls each form shows.
    const struct {
        // angleCase is passed as an argument of the call, while angleMode and plain are set in the
        // options. Either of the first two brings out the angle controls.
        const char* what;
        bool angleCase, angleMode, plain;
        const char* caption;
        bool angleShown, optionsShown;
    } forms[] = {
        {"normal form", false, false, false, "Snap Linie", false, true},
        {"normal form while a point is drawn", true, false, false, "Snap Linie", true, true},
        {"text placement", false, true, false, "Snap Linie", true, true},
        {"plain form", false, false, true, "Acceptér linje", false, false},
    };
    for (const auto& c : forms) {
        SnapLineOptions o;
        o.angleMode = c.angleMode;
        o.questionOnly = c.plain;
        bool angle = false, options = false, distance = false;
        QString caption;
        onOpen([&](QDialog* d) {
            auto* f = static_cast<TaccSLFrm*>(d);
            caption = d->windowTitle();
            // isVisible is true only while the dialog itself is on screen, so it must be read here
            // and not after the call. Each flag joins a whole group: a false one says that at
            // least one control of the group is hidden.
            angle = f->angleBox->isVisible() && f->Edit3->isVisible() && f->SpeedButton1->isVisible();
            options = f->splitBox->isVisible() && f->midpointBox->isVisible() && f->snapZBox->isVisible();
            distance = f->orthoBox->isVisible() && f->Edit4->isVisible();
            if (c.plain) saveScreenshot(d, QStringLiteral("accepter_linje"));
            else if (c.angleMode) saveScreenshot(d, QStringLiteral("snap_linie"));
            // Closed with "&Nej", so each row also proves that the two mode flags are cleared when
            // the line is refused.
            f->noButton->click();
        });
        EXPECT_FALSE(acceptSnapLin("1", "2", 10, 10, c.angleCase, o, host)) << c.what;
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.what;
        EXPECT_EQ(angle, c.angleShown) << c.what;
        EXPECT_EQ(options, c.optionsShown) << c.what;
        // The distance controls are expected to come and go with the option boxes, so the table
        // has no column of its own for them.
        EXPECT_EQ(distance, c.optionsShown) << c.what;
        EXPECT_FALSE(o.angleMode) << c.what;    // cleared however it ends
        EXPECT_FALSE(o.questionOnly) << c.what; // used once
    }

    // The rotate button turns the setting at once, also when the answer is "&Nej".
    SnapLineOptions o;
    o.angleMode = true;
    // Chosen so that one click passes the full circle: 270 becomes 0, not 360.
    o.snapLineAngle = 270;
    QStringList shown;
    onOpen([&](QDialog* d) {
        auto* f = static_cast<TaccSLFrm*>(d);
        shown << f->Edit3->text();
        f->SpeedButton1->click();
        shown << f->Edit3->text();
        f->noButton->click();
    });
    EXPECT_FALSE(acceptSnapLin("1", "2", 10, 10, false, o, host));
    EXPECT_EQ(shown, (QStringList{"270", "0"}));
    EXPECT_EQ(o.snapLineAngle, 0);

    // OK stores the options; the angle only while its controls are shown.
    o = SnapLineOptions();
    o.snapLineAngle = 33.4;
    onOpen([](QDialog* d) {
        auto* f = static_cast<TaccSLFrm*>(d);
        f->splitBox->setChecked(true);
        f->midpointBox->setChecked(true);
        f->orthoBox->setChecked(true);
        f->Edit4->setText("1.25");
        f->Edit3->setText("80"); // hidden: not read
        f->yesButton->click();
    });
    EXPECT_TRUE(acceptSnapLin("1", "2", 10, 10, false, o, host));
    EXPECT_TRUE(o.snapInsert && o.snapMidpoint && o.snapPerp);
    EXPECT_NEAR(o.snapPerpDist, 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(o.snapLineAngle, 33.4);
}

// Types 12.5 in the angle field and expects it refused twice, first on leaving the field and then
// on "&Ja", before 12 is accepted.
TEST_F(AcceptDialogs, SnapLineAngleTakesWholeNumbersOnly) {
    SnapLineOptions o;
    o.angleMode = true;
    o.snapLineAngle = 10;
    bool stillOpen = false, focusBack = false;
    int errorsAfterLeaving = 0;
    onOpen([&](QDialog* d) {
        auto* f = static_cast<TaccSLFrm*>(d);
        // The window must be active before the focus is moved, otherwise the fields get no focus
        // events and the check on leaving would not run.
        d->activateWindow();
        QApplication::processEvents();
        f->Edit3->setFocus(Qt::OtherFocusReason);
        f->Edit3->setText("12.5");
        f->Edit4->setFocus(Qt::TabFocusReason); // leaving the angle field
        QApplication::processEvents();
        // Counted here, because the refused "&Ja" below adds a second error and the total alone
        // would not show when the first one came.
        errorsAfterLeaving = int(errors().size());
        focusBack = QApplication::focusWidget() == f->Edit3;
        f->yesButton->click(); // refused too: the dialog stays
        QApplication::processEvents();
        stillOpen = d->isVisible();
        // A valid angle is needed to end the test: while the text is refused the dialog stays open
        // and acceptSnapLin does not return.
        f->Edit3->setText("12");
        f->angleBox->setChecked(true);
        f->yesButton->click();
    });
    EXPECT_TRUE(acceptSnapLin("1", "2", 10, 10, false, o, host));
    EXPECT_EQ(errorsAfterLeaving, 1);
    EXPECT_TRUE(focusBack);
    EXPECT_TRUE(stillOpen);
    // Exactly two messages: the accepted "12" must not add a third.
    EXPECT_EQ(errors(), (QStringList{invalidNumberMessage, invalidNumberMessage}));
    EXPECT_TRUE(o.snapAngle);
    EXPECT_EQ(o.snapLineAngle, 12);
}

TEST_F(AcceptDialogs, RadioChooserGivesTheIndexOnOkOnly) {
    const QStringList items{"Absolut", "Relativ", "Absolut (fra opr)", "Relativ (fra opr)"};
    QStringList shown;
    QString caption, group;
    onOpen([&](QDialog* d) {
        caption = d->windowTitle();
        group = d->findChild<QGroupBox*>()->title();
        // The starred text marks the preselected button. Start index 1 must star "Relativ", so
        // indexes count from 0.
        for (QRadioButton* b : d->findChildren<QRadioButton*>())
            shown << b->text() + (b->isChecked() ? "*" : "");
        saveScreenshot(d, QStringLiteral("valg"));
        // Picks another item than the preselected one, so the result 2 cannot be the start index
        // handed back.
        d->findChildren<QRadioButton*>()[2]->setChecked(true);
        buttonWithText(d, "&OK")->click();
    });
    EXPECT_EQ(chooseFromRadio(items, 1), 2);
    EXPECT_EQ(caption, QStringLiteral("Valg"));
    EXPECT_EQ(group, QStringLiteral("Valg"));
    EXPECT_EQ(shown, (QStringList{"Absolut", "Relativ*", "Absolut (fra opr)", "Relativ (fra opr)"}));
    onOpen([](QDialog* d) { d->close(); });
    // Item 0 is preselected, yet closing gives no value. A caller must therefore tell nullopt from
    // index 0.
    EXPECT_EQ(chooseFromRadio(items, 0), std::nullopt);
}

} // namespace
} // namespace kvp
