// The point dialog driven through its fields and buttons.
#include "recorddialogfixture.h"

#include "common/data/cataloguelines.h"
#include "editor/dialogs/infolinesdialog.h"
#include "editor/dialogs/pointeditdialog.h"
#include "editor/procedures/viewtransform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTableWidget>
#include <QToolButton>

using namespace kvp;
using platform::Button;

namespace {

// Drives the point dialog from record to fields and back. The tests create points in the shared
// drawing, hand one to loadPoint, type into the fields and click OK, which writes a changed point
// back after an undo copy. The stepping buttons move to a neighbouring point and ask first if
// there are changes. The fixture's scripted presenter supplies the answers and keeps the messages,
// while its services record undo labels, redraws and the marker for the checks.
class PointDialog : public test::RecordDialogTest {};

// QTableWidget returns null for a cell that was never given an item, so such a cell reads as empty
// text here.
QString cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

TEST_F(PointDialog, AnUnchangedOkKeepsThePointInEveryAxisOrder) {
    // Stored xp is the negated easting under "NE" and "EN"; the fields show the project's
    // order: northing then easting under "NE", easting then northing under "EN".
    struct Case {
        const char* order;
        const char* first;
        const char* second;
    };
    // Under "NW" the stored xp appears with its sign unchanged, so the second field reads
    // -512345.678 where the other two orders show the positive easting.
    for (const Case& c : {Case{"NE", "6123456.789", "512345.678"}, Case{"EN", "512345.678", "6123456.789"},
                          Case{"NW", "6123456.789", "-512345.678"}}) {
        SCOPED_TRACE(c.order);
        // Each round starts with an empty drawing, but services belongs to the fixture and lives
        // through all three, so the undo labels add up to 3.
        resetDrawing();
        suite().axisOrder = QString::fromLatin1(c.order);
        punkttype* p = point("1", -512345.678, 6123456.789, 12.345);

        TredPunkt dialog;
        dialog.loadPoint(p);
        EXPECT_EQ(dialog.Edit3->text(), c.first);
        EXPECT_EQ(dialog.Edit4->text(), c.second);
        typeInto(dialog.Edit6, "GPS"); // a change, so that OK writes the point back
        dialog.OKButton->click();

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.editChanged);
        // The field reader adds 1e-13 to what it reads.
        EXPECT_NEAR(p->xp, -512345.678, 1e-9);
        EXPECT_NEAR(p->yp, 6123456.789, 1e-9);
        // Doubles near 512345 lie about 6e-11 apart, so an added 1e-13 is lost in rounding there.
        // Near 12.345 the spacing is about 2e-15 and the addition stays in the value, so an exact
        // comparison would fail.
        EXPECT_NEAR(p->zp, 12.345, 1e-9);
        EXPECT_EQ(p->oprind, "GPS");
        EXPECT_EQ(dialog.node(), p);
    }
    EXPECT_EQ(services.undoLabels.size(), 3);
    EXPECT_EQ(services.undoLabels.value(0), "Redigér punkt");
}

TEST_F(PointDialog, MissingValuesStayUndefinedAndNumbersAreWrittenBack) {
    punkttype* p = point("7", -100, 200, undefReal);
    p->grp = undefInt;
    p->rval2 = undefReal;

    TredPunkt dialog;
    dialog.loadPoint(p);
    // An undefined coordinate shows as a row of dashes, the other undefined numbers as a single
    // dash. Both must read back as undefined, not as zero or as bad input.
    EXPECT_EQ(dialog.Edit5->text(), "-----------");
    EXPECT_EQ(dialog.Edit10->text(), "-");
    EXPECT_EQ(dialog.Edit12->text(), "-");
    typeInto(dialog.Edit9, "450");
    typeInto(dialog.Edit11, "abc"); // bad text in an extra field is no value, without a message
    typeInto(dialog.Edit14, "2.5");
    dialog.OKButton->click();

    EXPECT_TRUE(IsUndef(p->zp));
    EXPECT_TRUE(IsUndefInt(p->grp));
    EXPECT_TRUE(IsUndef(p->rval1));
    EXPECT_TRUE(IsUndef(p->rval2));
    // The value is stored as typed, not reduced to a single turn.
    EXPECT_EQ(p->iRot, 450);
    EXPECT_NEAR(p->rval4, 2.5, 1e-9);
    EXPECT_TRUE(errorsShown().isEmpty());
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(PointDialog, FieldKeysEnterCommasAsPointsAndRefuseBadNumbers) {
    punkttype* p = point("1", 0, 0);
    TredPunkt dialog;
    dialog.loadPoint(p);
    dialog.show();
    // Qt reports a focus widget only for the active window, and the focus checks below depend on
    // it.
    QApplication::setActiveWindow(&dialog);
    for (QLineEdit* field : {dialog.Edit1, dialog.Edit3, dialog.Edit6, dialog.Edit11}) {
        typeInto(field, "1,5");
        EXPECT_EQ(field->text(), "1.5");
    }
    EXPECT_TRUE(dialog.editChanged);

    dialog.Edit4->setFocus();
    // Return moves on to the next field instead of pressing OK.
    QTest::keyClick(dialog.Edit4, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Edit5);

    typeInto(dialog.Edit5, "12a");
    dialog.Edit6->setFocus(Qt::TabFocusReason);
    // Runs the pending events, so that a focus change queued by the refused field is done before
    // the checks.
    QApplication::processEvents();
    EXPECT_EQ(errorsShown(), QStringList{"Indtast gyldigt tal"});
    EXPECT_EQ(QApplication::focusWidget(), dialog.Edit5);
    dialog.reject();
}

TEST_F(PointDialog, InfoLinesRoundTripExactlyAndAnEditGivesTheRecordAChainOfItsOwn) {
    punkttype* p = point("1", 0, 0, undefReal, "100", {"90 Navn:Data", "80 uden kolon"});
    punkttype* sharing = point("2", 1, 1); // carries the same chain, as a catalogue gives it
    // The rest of the test rests on both points holding the same chain pointer, not equal copies.
    ASSERT_EQ(sharing->info, p->info);
    infotype* const chain = p->info;

    TredPunkt dialog;
    dialog.loadPoint(p);
    ASSERT_EQ(dialog.StringGrid1->rowCount(), 3); // two lines and an empty row
    EXPECT_EQ(cell(dialog.StringGrid1, 0, 0), "Navn");
    EXPECT_EQ(cell(dialog.StringGrid1, 0, 1), "Data");
    EXPECT_EQ(cell(dialog.StringGrid1, 1, 0), "1");
    EXPECT_EQ(cell(dialog.StringGrid1, 1, 1), "80 uden kolon");
    typeInto(dialog.Edit6, "X"); // another field changed: the point is written back
    dialog.OKButton->click();
    // Comparing pointers shows that the chain itself was kept. Text rebuilt from the grid would
    // not match either, since an edited line gets blanks around its colon.
    EXPECT_EQ(p->info, chain);
    EXPECT_EQ(infoChainLines(p->info), (QStringList{"90 Navn:Data", "80 uden kolon"}));
    EXPECT_EQ(d.infoCount, 2);

    TredPunkt edit;
    edit.loadPoint(p);
    // Row 0 has a name and is written back as name, colon and value; row 2 is the empty row, and a
    // value without a name becomes a plain line with code 90. The untouched 80 line keeps its
    // code.
    edit.StringGrid1->item(0, 1)->setText("Ny");
    edit.StringGrid1->item(2, 1)->setText("Mere");
    edit.OKButton->click();
    EXPECT_EQ(infoChainLines(p->info), (QStringList{"90 Navn : Ny", "80 uden kolon", "90 Mere"}));
    EXPECT_EQ(sharing->info, chain); // the other point keeps its lines
    EXPECT_EQ(infoChainLines(sharing->info), (QStringList{"90 Navn:Data", "80 uden kolon"}));
    // The two old lines stay because the other point still carries them, and the edited chain adds
    // three: 2 + 3 = 5.
    EXPECT_EQ(d.infoCount, 5);

    // The edited chain is not handed to the next point drawn.
    EXPECT_NE(point("3", 2, 2)->info, p->info);

    // A second edit frees the chain that no record carries any more.
    TredPunkt again;
    again.loadPoint(p);
    // Emptying the value drops the line. The new chain has two lines and the replaced one had
    // three, so the count goes 5 + 2 - 3 = 4.
    again.StringGrid1->item(2, 1)->setText("");
    again.OKButton->click();
    EXPECT_EQ(infoChainLines(p->info), (QStringList{"90 Navn : Ny", "80 uden kolon"}));
    EXPECT_EQ(d.infoCount, 4);
}

TEST_F(PointDialog, SteppingAsksBeforeLeavingChangesAndNoLosesThem) {
    point("A", 0, 0);
    punkttype* b = point("B", -10, 20);
    punkttype* c = point("C", -30, 40);
    currentView(d) = {-100, -100, 100, 100, 0};

    TredPunkt dialog;
    dialog.loadPoint(b);
    // The caller supplies the running number; the dialog then counts it along, to 3 on the step to
    // C and back to 2 on the return to B.
    dialog.setRunningNumber(2);
    EXPECT_TRUE(dialog.Button6->isEnabled());
    EXPECT_TRUE(dialog.Button7->isEnabled());

    typeInto(dialog.Edit6, "tabt");
    // The question comes up during the click, so its answer has to be queued beforehand.
    script.answer(Button::No);
    dialog.Button7->click();
    EXPECT_EQ(questionsAsked(), QStringList{" Gem ændringer J/N ?"});
    EXPECT_EQ(b->oprind, "");
    EXPECT_FALSE(dialog.navSaved);
    EXPECT_FALSE(dialog.editChanged);
    EXPECT_EQ(dialog.node(), c);
    EXPECT_EQ(dialog.Edit1->text(), "C");
    EXPECT_EQ(dialog.Edit7->text(), "3");
    EXPECT_FALSE(dialog.Button7->isEnabled()); // C is the last point
    // The view keeps its size, centred on C; the map is redrawn and C marked.
    EXPECT_DOUBLE_EQ(currentView(d).xmin, -130);
    EXPECT_DOUBLE_EQ(currentView(d).ymax, 140);
    EXPECT_EQ(services.redraws, QList<int>{0});
    EXPECT_TRUE(services.markerShown);
    EXPECT_EQ(services.markerNumber, "C");

    dialog.stepTo(true); // past the last point: nothing
    EXPECT_EQ(dialog.node(), c);
    EXPECT_EQ(services.redraws.size(), 1);

    typeInto(dialog.Edit6, "gemt");
    script.answer(Button::Yes);
    dialog.Button6->click();
    EXPECT_EQ(c->oprind, "gemt");
    EXPECT_TRUE(dialog.navSaved);
    EXPECT_EQ(dialog.node(), b);
    EXPECT_EQ(dialog.Edit7->text(), "2");
    dialog.CancelButton->click();
    EXPECT_EQ(c->oprind, "gemt"); // saved while stepping, kept after cancel

    TredPunkt fixed;
    // B has neighbours on both sides, so the disabled buttons below come from setSteppingAllowed
    // and not from the ends of the list.
    fixed.loadPoint(b);
    fixed.setSteppingAllowed(false);
    fixed.setFramePointShown(true);
    EXPECT_FALSE(fixed.Button6->isEnabled());
    EXPECT_FALSE(fixed.Button7->isEnabled());
    // This dialog is never shown, so isVisible would be false for any label. isVisibleTo tells
    // whether the label itself was hidden.
    EXPECT_FALSE(fixed.Label9->isVisibleTo(&fixed));
}

TEST_F(PointDialog, ValgtChangesTheSelectionCountByOne) {
    punkttype* p = point("1", 0, 0);
    // No point is selected yet, so 4 matches nothing in the drawing. It shows that OK adjusts the
    // count by the change in this point and does not count the points anew.
    d.selCount = 4;
    for (const bool check : {true, true, false}) {
        TredPunkt dialog;
        dialog.loadPoint(p);
        dialog.ValgtCheckBox->setChecked(check);
        dialog.OKButton->click();
        EXPECT_EQ(p->selected, check);
    }
    EXPECT_EQ(d.selCount, 4); // +1, unchanged, -1
    TredPunkt dialog;
    dialog.loadPoint(p);
    dialog.ValgtCheckBox->setChecked(true);
    dialog.OKButton->click();
    EXPECT_EQ(d.selCount, 5);
}

TEST_F(PointDialog, TheCodeButtonAddsAMissingCodeButNeverOverfillsTheTable) {
    codeTable({{"100", "Skel"}, {"200", "Hegn"}});
    int rebuilt = 0;
    QStringList shownCodes;
    recordDialogHooks().rebuildCodeList = [&] { ++rebuilt; };
    recordDialogHooks().setActiveCode = [&](const QString& code) { shownCodes << code; };
    punkttype* p = point("1", 0, 0, undefReal, "200");

    TredPunkt dialog;
    dialog.loadPoint(p);
    EXPECT_EQ(dialog.windowTitle(), "Punkt info - Hegn");
    // Only the part before the point becomes the table's key: 150.1 is added, and made active, as
    // 150.
    dialog.RzButtonEdit1->setText("150.1");
    dialog.CodeButton->click();
    EXPECT_EQ(errorsShown(), QStringList{"Kode er ikke i tabel! - Tilføjes"});
    SuiteTables& s = suite();
    ASSERT_EQ(s.codeCount, 3);
    bool found = false;
    const int row = FindCode("150", found);
    ASSERT_TRUE(found);
    EXPECT_TRUE(s.codeTable[std::size_t(row)].vis);
    EXPECT_EQ(s.codeTable[std::size_t(row)].beskriv, DefaultCodeRow().beskriv);
    EXPECT_TRUE(s.codeTableChanged);
    EXPECT_EQ(d.activeCode, "150");
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(shownCodes, QStringList{"150"});
    // The new 150 sorts in between 100 and 200, moving 200 from row 2 to row 3, so the row index
    // kept in the point has to follow.
    EXPECT_EQ(p->codeTableIdx, FindCode("200", found)); // attributes refreshed after the sort

    // A code the table has: no message, no new row.
    dialog.RzButtonEdit1->setText("100");
    dialog.CodeButton->click();
    EXPECT_EQ(errorsShown().size(), 1);
    EXPECT_EQ(s.codeCount, 3);
    EXPECT_EQ(d.activeCode, "100");

    // A full table refuses.
    for (int i = 1; i <= codeTableRows - 1; ++i) {
        s.codeTable[std::size_t(i)] = DefaultCodeRow();
        s.codeTable[std::size_t(i)].kode = QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    s.codeCount = codeTableRows - 1;
    dialog.RzButtonEdit1->setText("999");
    dialog.CodeButton->click();
    // value(1) is the second error of the test, after the one for code 150; it gives an empty
    // string, not a crash, if there is none.
    EXPECT_EQ(errorsShown().value(1), codeTableFullMessage);
    EXPECT_EQ(s.codeCount, codeTableRows - 1);
    EXPECT_EQ(d.activeCode, "100");
}

TEST_F(PointDialog, TheClipboardLineReadsBackAsThePoint) {
    suite().axisOrder = QStringLiteral("EN");
    punkttype* p = point("17", -512345.678, 6123456.789, 42.5, "K1");
    p->oprind = "GPS";
    TredPunkt dialog;
    dialog.loadPoint(p);
    const QString line = dialog.copyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line);

    PointFields f;
    ASSERT_TRUE(ParsePointRecord(line, f)) << line.toStdString();
    EXPECT_EQ(f.number, "17");
    EXPECT_EQ(f.code, "K1");
    EXPECT_EQ(f.origin, "GPS");
    // The clipboard line carries the easting with its sign turned back to positive, and the parsed
    // y holds the easting while x holds the northing, the reverse of xp and yp in the record.
    EXPECT_NEAR(f.y, 512345.678, 1e-9); // easting
    EXPECT_NEAR(f.x, 6123456.789, 1e-9);
    EXPECT_NEAR(f.z, 42.5, 1e-9);
}

TEST_F(PointDialog, ThePhotoButtonShowsTheLinkedPhotoAndFjernFotoDropsTheLink) {
    QTemporaryDir folder;
    const QString file = folder.filePath("foto.jpg");
    QImage(8, 8, QImage::Format_RGB32).save(file);
    d.photoList = {folder.filePath("mangler.jpg"), file};
    punkttype* p = point("1", 0, 0);
    // The index counts from 1, with 0 for no photo, so 2 picks the second path, the file that was
    // really written.
    p->photoIdx = 2;
    QStringList shown;
    recordDialogHooks().showPhoto = [&](const QString& f, const QString& caption, bool turn) {
        shown << f << caption << (turn ? "turn" : "upright");
    };

    TredPunkt dialog;
    dialog.loadPoint(p);
    EXPECT_TRUE(dialog.PhotoButton->isVisibleTo(&dialog));
    dialog.PhotoButton->click();
    EXPECT_EQ(shown, (QStringList{file, file + "(1)", "upright"}));

    // The button disappears at once; the link in the record is checked after OK has written the
    // point back.
    dialog.delPhotoRel->click();
    EXPECT_FALSE(dialog.PhotoButton->isVisibleTo(&dialog));
    dialog.OKButton->click();
    EXPECT_EQ(p->photoIdx, 0);
}

} // namespace
