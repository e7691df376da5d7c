/*
 * Covers how records enter and leave a drawing: numbering, linking into the lists, deleting and
 * undoing, and the figures, imports and orthogonal points built on top. New records take their
 * values from the drawing's cur... fields, and the figure functions go on numbering from the
 * points already there. A deletion marks a record and remembers its generation, so the record
 * stays in memory and undeleteLast can bring back the latest generation. Counts, selection and the
 * neighbours' links have to follow each step. DrawingChange wraps text commands and undo, which do
 * not flag the drawing themselves.
 */
#include "drawingfixture.h"

#include "editor/procedures/creation.h"
#include "editor/procedures/drawingchange.h"

#include <random>

namespace kvp::test {
namespace {

using Creation = DrawingTest;

TEST_F(Creation, NextPointNumber) {
    // One point has to exist, because an empty drawing answers "1" whatever number is passed in.
    point("1", "100.0", 0, 0);
    struct Case {
        const char* number;
        const char* next;
    };
    // The part after the "." is a whole number, not a decimal fraction, so 12.9 goes on to 12.10.
    // Leading zeros are lost (K.0099 gives K.100), and numbers beyond 64 bits still count on.
    for (const Case c :
         {Case{"100", "101"}, Case{"  7  ", "8"}, Case{"007", "8"}, Case{"-5", "-4"}, Case{"A12", "A12.1"},
          Case{"12.3", "12.4"}, Case{"12.9", "12.10"}, Case{"K.12", "K.13"}, Case{"K.0099", "K.100"},
          Case{"99999999999999999999", "100000000000000000000"},
          Case{"9223372036854775807", "9223372036854775808"},
          // The part after the "." is not a whole number: the number followed by ".1".
          Case{"K.A", "K.A.1"}, Case{"12.3.4", "12.3.4.1"}, Case{"12.", "12.1"}})
        EXPECT_EQ(nextPointNumber(d, QString::fromLatin1(c.number), false), QString::fromLatin1(c.next))
            << c.number;
}

TEST_F(Creation, NextPointNumberInAnEmptyDrawingIsOne) {
    EXPECT_EQ(nextPointNumber(d, QStringLiteral("57"), true), QStringLiteral("1"));
}

TEST_F(Creation, UniqueNextNumberSkipsTakenNumbers) {
    point("100", "100.0", 0, 0);
    point("101", "100.0", 0, 0);
    // Without the flag the plain successor is returned even though 101 is taken. With it the
    // search goes on from the taken number: 101 becomes 101.1, and once that is taken, 101.2.
    EXPECT_EQ(nextPointNumber(d, QStringLiteral("100"), false), QStringLiteral("101"));
    EXPECT_EQ(nextPointNumber(d, QStringLiteral("100"), true), QStringLiteral("101.1"));
    point("101.1", "100.0", 0, 0);
    EXPECT_EQ(nextPointNumber(d, QStringLiteral("100"), true), QStringLiteral("101.2"));
    // A deleted point keeps its number taken.
    deletePoint(d, *point("101.2", "100.0", 0, 0), true);
    EXPECT_EQ(nextPointNumber(d, QStringLiteral("100"), true), QStringLiteral("101.3"));
}

// A made-up number (after a suffix that is not a whole number) never names an existing point,
// with or without the uniqueness flag; with the flag no result ever does.
TEST_F(Creation, NextPointNumberNeverProposesAnExistingNumberWhereItMakesOneUp) {
    point("K.A", "100.0", 0, 0);
    point("K.A.1", "100.0", 0, 0);
    // K.A.1 is taken and its part after the first "." is no whole number either, so another ".1"
    // is appended.
    EXPECT_EQ(nextPointNumber(d, QStringLiteral("K.A"), false), QStringLiteral("K.A.1.1"));
    point("12.", "100.0", 0, 0);
    point("12.1", "100.0", 0, 0);
    EXPECT_EQ(nextPointNumber(d, QStringLiteral("12."), false), QStringLiteral("12.1.1"));

    // A fixed seed gives the same 300 numbers in every run, so a failure can be repeated.
    std::mt19937 random(7);
    const QStringList pieces{"1", "9", "A", ".", "0", "K", "12", " "};
    for (int i = 0; i < 300; ++i) {
        QString n;
        // One to five pieces, so the numbers also include blanks, several dots and leading zeros.
        for (int k = 1 + int(random() % 5); k > 0; --k)
            n += pieces[int(random() % pieces.size())];
        const QString next = nextPointNumber(d, n, true);
        ASSERT_FALSE(pointNumberExists(d, next)) << n.toStdString() << " -> " << next.toStdString();
        // Each result becomes a point, so the later rounds have ever more taken numbers to avoid.
        point(next.toLatin1().constData(), "100.0", 0, 0);
    }
}

TEST_F(Creation, InsertedPointIsLinkedBothWays) {
    punkttype* a = point("1", "100.1", 0, 0);
    punkttype* c = point("3", "100.9", 2, 0);
    d.curPktnr = QStringLiteral("2");
    d.curPkode = QStringLiteral("100.1");
    // newPoint moves this pointer on to the new point, so a caller can insert several in a row. A
    // copy is passed to keep a for the checks.
    punkttype* after = a;
    punkttype* b = newPoint(d, after);
    EXPECT_EQ(after, b);
    // All four links around the new point are checked, since a missed back link would not show
    // when walking forwards. The tail stays at c because the insertion was in the middle.
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(d.pointTail, c);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(d.pointCount, 3);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(Creation, NewPointTakesItsDefaultsAndCodeAttributes) {
    codeTable({{"200", 1, true, 5, 0, 2}});
    d.curIRot = 450;
    d.curGrp = 3;
    d.curPhotoIdx = 12;
    d.curOprind = QStringLiteral("JOB");
    punkttype* p = point("1", "200.9", 1, 2, 3);
    EXPECT_EQ(p->gkod, 9);
    EXPECT_EQ(p->pcolor, 5);
    EXPECT_EQ(p->pwidth, 1); // a row width of 0 draws 1
    EXPECT_EQ(p->pStyle, 2);
    EXPECT_EQ(p->iRot, 450);
    EXPECT_EQ(p->grp, 3);
    EXPECT_EQ(p->photoIdx, 12);
    // The photo index is used up by the first new point and reset, so the next point does not
    // inherit it. Rotation, group and origin have no such check here.
    EXPECT_EQ(d.curPhotoIdx, undefInt);
    EXPECT_EQ(p->oprind, QStringLiteral("JOB"));
    // An undefined red value means that the point has no colour of its own and is drawn by its
    // code.
    EXPECT_EQ(p->rval1, undefReal);
    EXPECT_TRUE(p->vis && p->scaleOK);
}

TEST_F(Creation, InfoLinesGroupIntoRunsThatTheNextRecordTakes) {
    infotype* first = newInfoLine(d, 8, QStringLiteral("85 kommentar"));
    infotype* second = newInfoLine(d, 8, QStringLiteral("42 andet"));
    EXPECT_TRUE(first->seqStart);
    EXPECT_FALSE(second->seqStart);
    // A leading 85 is taken as the line's kind and the text stays as it is. A leading 42 is not,
    // so the line keeps the given kind 8, which is put in front of its text.
    EXPECT_EQ(first->infoType, 85);
    EXPECT_EQ(first->info, QStringLiteral("85 kommentar"));
    EXPECT_EQ(second->infoType, 8);
    EXPECT_EQ(second->info, QStringLiteral("8 42 andet"));
    punkttype* p = point("1", "100.0", 0, 0);
    // The point refers to the first line of the run, and taking it closes the run. The next info
    // line therefore starts a new one, which goes to the text.
    EXPECT_EQ(p->info, first);
    infotype* third = newInfoLine(d, 8, QStringLiteral("x"));
    EXPECT_TRUE(third->seqStart);
    EXPECT_EQ(d.infoSeqStart, third);
    txt_type* t = text("T", "100", 0, 0);
    EXPECT_EQ(t->info, third);
}

TEST_F(Creation, AuxiliaryListReadsAsOneLine) {
    makeTempPoint(d, QStringLiteral("a"), 0, 0, 0);
    makeTempPoint(d, QStringLiteral("b"), 1, 0, 0);
    makeTempPoint(d, QStringLiteral("c"), 2, 0, 0);
    QList<int> digits;
    for (punkttype* p = d.auxHead; p; p = p->next)
        digits << p->gkod;
    // Just the newest auxiliary point carries the end digit 9; those before it read as line
    // points, so the list can be handled like an ordinary line.
    EXPECT_EQ(digits, (QList<int>{1, 1, 9}));
    EXPECT_EQ(d.auxTail->prev->prev, d.auxHead);
    freePointBuffer(d);
    EXPECT_EQ(d.auxCount, 0);
    EXPECT_EQ(d.auxHead, nullptr);
}

// Deleting the end point of a line can hand its end digit to the point before it.
TEST_F(Creation, DeletingAnEndPointMovesItsDigitWhenAccepted) {
    struct Case {
        const char* name;
        const char* prevCode;
        bool accept;
        const char* prevAfter;
    };
    for (const Case c : {Case{"accepted", "100.1", true, "100.9"}, Case{"declined", "100.1", false, "100.1"},
                         Case{"other base", "200.1", true, "200.1"}}) {
        SCOPED_TRACE(c.name);
        resetDrawing();
        point("1", c.prevCode, 0, 0);
        punkttype* end = point("2", "100.9", 1, 0);
        fake.acceptAnswers = {c.accept};
        fake.questions.clear();
        deletePoint(d, *end, false);
        // The question comes in all three cases, even where the bases differ. With 200.1 before
        // 100.9 a yes still moves nothing, because the digit is handed over only within the same
        // base.
        EXPECT_EQ(fake.questions, QStringList{"Skal Geomtrikode flyttes til før-punkt"});
        EXPECT_EQ(d.pointHead->pkode, QString::fromLatin1(c.prevAfter));
        EXPECT_EQ(d.pointHead->gkod, c.accept && QLatin1String(c.prevCode) == QLatin1String("100.1") ? 9 : 1);
        // Deleting marks and hides the record without freeing it, which is why end can still be
        // read here.
        EXPECT_EQ(end->slettet, 1);
        EXPECT_FALSE(end->vis);
        EXPECT_EQ(d.pointCount, 1);
    }
    // A line point asks nothing.
    fake.questions.clear();
    deletePoint(d, *point("3", "100.1", 0, 0), false);
    EXPECT_TRUE(fake.questions.isEmpty());
}

TEST_F(Creation, UndeletingOnceBringsBackOnlyTheLastDeletion) {
    punkttype* a = point("1", "100.0", 0, 0);
    punkttype* b = point("2", "100.0", 1, 0);
    txt_type* t = text("T", "100", 0, 0);
    a->selected = true;
    d.selCount = 1;
    deletePoint(d, *a, true);
    deletePoint(d, *b, true);
    EXPECT_EQ(d.selCount, 0);
    EXPECT_EQ(d.pointCount, 0);
    // The two deletions have generations 1 and 2. Each undo restores the records of the highest
    // one and lowers the counter, so b comes back first and a stays deleted.
    undeleteLast(d);
    EXPECT_EQ(b->slettet, 0);
    EXPECT_TRUE(b->vis);
    EXPECT_EQ(a->slettet, 1);
    EXPECT_EQ(d.pointCount, 1);
    EXPECT_EQ(d.deleteGeneration, 1);
    undeleteLast(d);
    EXPECT_EQ(a->slettet, 0);
    // Undoing a deletion does not bring back the selection the point had before.
    EXPECT_FALSE(a->selected);
    undeleteLast(d); // nothing left to undo
    EXPECT_EQ(d.deleteGeneration, 0);
    // Texts share the generation counter with points, so the same undo call restores them.
    deleteText(d, *t);
    EXPECT_EQ(d.textCount, 0);
    undeleteLast(d);
    EXPECT_EQ(d.textCount, 1);
}

// Creating or deleting texts and undoing a deletion do not flag the drawing themselves; the
// command around them does, and takes one undo copy under its label.
TEST_F(Creation, TextCommandsAreFlaggedByTheCommandPattern) {
    txt_type* t = text("T", "100", 0, 0);
    EXPECT_FALSE(d.drawingChanged);
    deleteText(d, *t);
    EXPECT_FALSE(d.drawingChanged);
    d.commandName = QStringLiteral("Slet tekst");
    {
        DrawingChange change(d);
        // Announced before each change, because the undo copy must hold the state before it. The
        // second call takes no further copy, so one undo step covers the whole command.
        change.aboutToChange();
        undeleteLast(d);
        change.aboutToChange();
        text("U", "100", 0, 0);
        change.finish(0);
    }
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(fake.undoLabels, QStringList{"Slet tekst"});
    EXPECT_EQ(fake.redraws, QList<int>{0});
    // A command that leaves early still flags what it changed; one that changed nothing
    // neither copies nor flags.
    d.drawingChanged = false;
    {
        // The inner block matters: leaving it without finish runs the destructor, and that sets
        // the flag checked below.
        DrawingChange change(d, QStringLiteral("Afbrudt"));
        change.aboutToChange();
    }
    EXPECT_TRUE(d.drawingChanged);
    d.drawingChanged = false;
    {
        DrawingChange change(d, QStringLiteral("Intet"));
        change.finish(0);
    }
    EXPECT_FALSE(d.drawingChanged);
    EXPECT_EQ(fake.undoLabels, (QStringList{"Slet tekst", "Afbrudt"}));
}

TEST_F(Creation, FiguresAreNumberedOnAndCodedByGeometryDigit) {
    d.activeCode = QStringLiteral("300");
    // Three corners give four points: the last repeats the first, height included, and closes the
    // area with digit 8.
    addClosedTriangle(d, {FigurePoint{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(codes(), (QStringList{"300.1", "300.1", "300.1", "300.8"}));
    EXPECT_EQ(d.pointTail->xp, d.pointHead->xp);
    EXPECT_EQ(d.pointTail->zp, 1);
    addLineSegment(d, {20, 0}, {30, 0});
    // With false the outline still returns to its first corner, giving five points, but it ends as
    // an open line with digit 9 instead of 8.
    addClosedQuadrangle(d, false, {FigurePoint{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    addFourPointLine(d, {FigurePoint{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(numbers().mid(4), (QStringList{"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
    EXPECT_EQ(codes().mid(4), (QStringList{"300.1", "300.9", "300.1", "300.1", "300.1", "300.1", "300.9",
                                           "300.1", "300.1", "300.1", "300.9"}));
    // The code passed in is used instead of the active code 300, while the numbering goes on at
    // 16.
    addCodedPoint(d, QLatin1Char('0'), QStringLiteral("400"), 5, 5, undefReal);
    EXPECT_EQ(d.pointTail->pkode, QStringLiteral("400.0"));
    EXPECT_EQ(d.pointTail->pktnr, QStringLiteral("16"));
}

TEST_F(Creation, FigureOriginFollowsTheOriginMode) {
    suite().currentJob = QStringLiteral("OPG7");
    suite().admLines[8] = QStringLiteral("ABC");
    d.specialOrigin = QStringLiteral("SPEC");
    // One entry per origin mode: the current job, a line of the administration data, the date and
    // the drawing's own text. The date changes from day to day, so its entry is null and its
    // length is checked instead.
    const char* expected[] = {"OPG7", "ABC", nullptr, "SPEC"};
    for (int mode = 0; mode < 4; ++mode) {
        d.originMode = mode;
        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), 0, 0, 0);
        if (expected[mode]) {
            EXPECT_EQ(d.pointTail->oprind, QString::fromLatin1(expected[mode]));
        }
    }
    // The loop ends with mode 3 at the tail, so the point before it is the one from mode 2.
    EXPECT_EQ(d.pointTail->prev->oprind.size(), 10); // the date, "yyyy.mm.dd"
}

TEST_F(Creation, PointFromLineByAxisOrder) {
    struct Case {
        const char* order;
        double xp, yp;
    };
    const QString line = QStringLiteral("6177890.5 720345.25 12.5");
    // The order names what the two numbers are. Stored x grows westwards, so an easting changes
    // sign and a westing does not: "NE" stores x = -720345.25, "NW" stores +720345.25.
    for (const Case c : {Case{"NE", -720345.25, 6177890.5}, Case{"EN", -6177890.5, 720345.25},
                         Case{"NW", 720345.25, 6177890.5}}) {
        SCOPED_TRACE(c.order);
        resetDrawing();
        axes(c.order);
        ASSERT_TRUE(addPointFromLine(d, line, true, false));
        const punkttype* p = d.pointTail;
        EXPECT_NEAR(p->xp, c.xp, 1e-6);
        EXPECT_NEAR(p->yp, c.yp, 1e-6);
        EXPECT_NEAR(p->zp, 12.5, 1e-6);
        // A line without colour values gives 0 here, not the undefined value.
        EXPECT_EQ(p->rval1, 0);
        EXPECT_TRUE(p->selected);
        EXPECT_EQ(d.selCount, 1);
        EXPECT_EQ(p->pktnr, QStringLiteral("1"));
    }
    // A line that cannot be read is refused before a point is made, so the count stays at 1.
    EXPECT_FALSE(addPointFromLine(d, QStringLiteral("6177890.5 abc"), false, false));
    EXPECT_FALSE(addPointFromLine(d, QString(), false, false));
    EXPECT_EQ(d.pointCount, 1);
}

TEST_F(Creation, ImportedFacesAndCloudPoints) {
    d.importVertices = {{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}};
    // A fourth index of -1 marks a triangle. The first face gives 4 points and the second 5, each
    // with its closing point; the last two name vertices 9 and 7, which do not exist.
    d.importFaces = {{0, 1, 2, -1}, {0, 1, 2, 3}, {0, 1, 9, -1}, {0, 1, 2, 7}};
    EXPECT_EQ(addFacesAsObjects(d), 2);
    EXPECT_EQ(d.pointCount, 4 + 5); // the faces naming a missing vertex are skipped
    resetDrawing();
    d.importVertices = {{0, 0, 1}, {1, 0, 2}};
    // Colours belong to the vertices by position, so the second point takes green 128.
    d.importColours = {{255, 0, 0}, {0, 128, 255}};
    addCloudPoints(d);
    ASSERT_EQ(d.pointCount, 2);
    EXPECT_EQ(d.pointTail->rval2, 128);
    EXPECT_EQ(d.pointTail->pkode, QStringLiteral("100.0"));
}

// An orthogonal point: a positive offset lies to the right of the base line on the map,
// seen from its first point; along -1000 - P is P percent of the base line.
TEST_F(Creation, OrthogonalPointsFromTheirBaseLine) {
    axes("NE");
    // With axes "NE" the stored x is the negative easting, which is why the checks below compare
    // -x.
    punkttype* b1 = point("B1", "100.1", -1000, 5000); // easting 1000, northing 5000
    punkttype* b2 = point("B2", "100.9", -1000, 5100); // due north of B1
    punkttype* p = point("P", "100.0", 0, 0);
    addOrthoRelation(d, *p, *b1, *b2);
    double x = 0, y = 0;
    ASSERT_TRUE(getOrthoPoint(d, QStringLiteral("P"), 5, 20, x, y));
    EXPECT_NEAR(-x, 1005, 1e-9); // east of a line running north
    EXPECT_NEAR(y, 5020, 1e-9);
    // -1050 is read as -1000 - 50, so 50 percent of the 100 long base line, which gives northing
    // 5050. The offset of -5 lies to the left, at easting 995.
    ASSERT_TRUE(getOrthoPoint(d, QStringLiteral("P"), -5, -1050, x, y));
    EXPECT_NEAR(-x, 995, 1e-9);
    EXPECT_NEAR(y, 5050, 1e-9);
    // A marker value: a refused call has to leave the results untouched, which the last check
    // relies on.
    x = y = 7;
    EXPECT_FALSE(getOrthoPoint(d, QStringLiteral("Q"), 5, 20, x, y));
    // With both base points in one place the line has no direction, so no offset can be measured
    // from it.
    b2->xp = b1->xp;
    b2->yp = b1->yp;
    EXPECT_FALSE(getOrthoPoint(d, QStringLiteral("P"), 5, 20, x, y));
    deletePoint(d, *b1, true);
    EXPECT_FALSE(getOrthoPoint(d, QStringLiteral("P"), 5, 20, x, y));
    EXPECT_EQ(x, 7);
}

TEST_F(Creation, OrthogonalFigureOnBothSides) {
    punkttype* b1 = point("1", "100.1", 0, 0);
    punkttype* b2 = point("2", "100.9", 0, 10);
    d.orthoFigSide = 3;
    d.orthoFigAlong = 4;
    d.orthoFigClosed = true;
    d.orthoFigBoth = true;
    addOrthoFigure(d, *b1, *b2);
    // The two base points and three new ones on each side. Each new point gets its own orthogonal
    // relation, hence six.
    EXPECT_EQ(d.pointCount, 8);
    EXPECT_EQ(d.ortoCount, 6);
    EXPECT_EQ(codes().mid(2), (QStringList{"100.1", "100.1", "100.8", "100.1", "100.1", "100.8"}));
    EXPECT_EQ(d.ortoTail->pnr1, QStringLiteral("2"));
    EXPECT_TRUE(d.pointTail->orto);
    // The base line lies on x = 0, so -3 is the side length on the side drawn last.
    EXPECT_EQ(d.pointTail->xp, -3);
}

} // namespace
} // namespace kvp::test
