/*
 * Exercises the text commands of the drawing: placing, prompting for defaults, editing a
 * selection, filling a title block, annotating coordinates, importing a file and drawing a code
 * legend. The defaults live in d, the job data in the suite tables, and both must be set before
 * the call that reads them. User answers are queued in fake beforehand, and fake also records the
 * prompts, questions, messages and undo labels that came out. Annotation and legend need
 * attributes of their own while they work, and the tests check that the user's defaults are back
 * afterwards.
 */
#include "drawingfixture.h"

#include "common/data/textutil.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/textprocs.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <cmath>

namespace kvp::test {
namespace {

using TextProcs = DrawingTest;

// Collects the wording in list order, which is the order of placing, so one comparison covers
// number, content and sequence.
QStringList texts(const DrawingState& d) {
    QStringList t;
    for (const txt_type* x = d.textHead; x; x = x->next)
        t << x->txt;
    return t;
}

TEST_F(TextProcs, PlaceTextTakesTheDefaults) {
    codeTable({{"100", 1, true, 6}});
    d.curTextCode = QStringLiteral("100.0");
    d.curX = 3;
    d.curY = 4;
    d.curZ = 5;
    d.curTextSize = 250;
    d.curTextRot = 90;
    d.curTextJust = 7;
    txt_type* t = placeText(d, QStringLiteral("Skel"), true);
    EXPECT_EQ(t->txt, QStringLiteral("Skel"));
    EXPECT_EQ(t->size, 250);
    EXPECT_EQ(t->rot, 90);
    EXPECT_EQ(t->just, 7);
    EXPECT_EQ(t->zp, 5);
    // The colour is not a text default. It comes from the code table, where the row for 100 also
    // serves the text code 100.0.
    EXPECT_EQ(t->pcolor, 6);
    EXPECT_EQ(t->bloknr, 0);
    EXPECT_TRUE(t->selected && t->vis);
    // The text is flagged as selected but the count stays at 0; placeText leaves the counting to
    // its caller.
    EXPECT_EQ(d.selCount, 0);
    EXPECT_EQ(d.textCount, 1);
    // Until this is switched on a text gets block number 0. With it on, the number follows from
    // the position relative to the cell origin and cell size set here.
    d.blockNumbering = true;
    d.cellX0 = d.cellY0 = 0;
    d.cellW = d.cellH = 16;
    EXPECT_EQ(placeText(d, QString(), false)->bloknr, 1233); // (3, 4) in the 16 m box
}

TEST_F(TextProcs, PromptsAskAgainUntilAValueInRangeOrCancel) {
    d.curTextSize = 100;
    // 0 is out of range and abc is no number, so both lead to a new prompt; 25 is taken despite
    // its blanks. That makes three prompts in all.
    fake.textAnswers = {QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral(" 25 ")};
    askTextSize(d);
    EXPECT_EQ(d.curTextSize, 25);
    EXPECT_EQ(fake.errors, QStringList{"Fejl i numerisk input !"});
    EXPECT_EQ(fake.prompts, QStringList(3, " Ny Tekststørrelse: "));
    // A null string stands for Cancel: the prompting ends and the value from before, 25, is kept.
    fake.textAnswers = {QString()}; // Cancel
    askTextSize(d);
    EXPECT_EQ(d.curTextSize, 25);

    d.curTextRot = 45;
    // 0 and -10 are both turned down for a rotation, so the third answer is the one that counts.
    fake.textAnswers = {QStringLiteral("0"), QStringLiteral("-10"), QStringLiteral("12.5")};
    askTextRotation(d);
    EXPECT_EQ(d.curTextRot, 12.5);
    // Unlike size and rotation, justification accepts 0. The 7 is therefore not read, and the next
    // assignment to the queue discards it.
    fake.textAnswers = {QStringLiteral("0"), QStringLiteral("7")};
    askTextJust(d);
    EXPECT_EQ(d.curTextJust, 0);
    // 70000 is rejected, and the Cancel after it leaves the 0 in place.
    fake.textAnswers = {QStringLiteral("70000"), QString()};
    askTextJust(d);
    EXPECT_EQ(d.curTextJust, 0);
    fake.textAnswers = {QStringLiteral("15")};
    askLineSpacing(d);
    EXPECT_EQ(d.curLineSpacing, 15);
    fake.textAnswers = {QStringLiteral("90")};
    askSymbolRotation(d);
    EXPECT_EQ(d.curSymbolRot, 90);
}

TEST_F(TextProcs, EditingSelectedTextsAsksTakesOneUndoCopyAndFlags) {
    // The selection is checked before anything else: without one there is a message, but no
    // question and no undo copy.
    editSelectedTexts(d, 1);
    EXPECT_EQ(fake.errors, QStringList{"Der er ikke valgt tekster !"});
    EXPECT_TRUE(fake.undoLabels.isEmpty());
    EXPECT_TRUE(fake.questions.isEmpty());

    txt_type* a = text("a", "100", 0, 0);
    txt_type* b = text("b", "100", 0, 0);
    a->selected = true;
    d.selCount = 1;
    d.curTextSize = 333;
    d.curTextRot = 12;
    // Saying no ends the command before the drawing is touched: the size stays and the drawing is
    // not flagged as changed.
    fake.acceptAnswers = {false};
    editSelectedTexts(d, 1);
    EXPECT_EQ(fake.questions, QStringList{"Ret valgte tekster ?"});
    EXPECT_NE(a->size, 333);
    EXPECT_FALSE(d.drawingChanged);
    d.commandName = QStringLiteral("Ret tekster");
    // The number passed picks the attribute, 1 for the size and 2 for the rotation. Both calls ask
    // for themselves, hence two answers and two undo labels.
    fake.acceptAnswers = {true, true};
    editSelectedTexts(d, 1);
    editSelectedTexts(d, 2);
    EXPECT_EQ(a->size, 333);
    EXPECT_EQ(a->rot, 12);
    EXPECT_NE(b->size, 333);
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(fake.undoLabels, (QStringList{"Ret tekster", "Ret tekster"}));
}

TEST_F(TextProcs, TitleBlockReplacesWholePlaceholdersOnly) {
    SuiteTables& s = suite();
    s.currentJob = QStringLiteral("Opgave 12");
    for (int i = 1; i <= 8; ++i)
        s.admLines[std::size_t(i)] = QStringLiteral("L%1").arg(i);
    s.coordSystem = QStringLiteral("UTM");
    s.settingsFolder = QStringLiteral("/projekt");
    d.plotScale = 500;
    d.drawingFileName = QStringLiteral("/projekt/kort.pkt");
    // The last three must survive: a trailing blank, lower case letters or other wording keep a
    // text from matching a placeholder.
    for (const char* t :
         {"TXT_OPGAVE", "TXT_INIT", "TXT_JOURNAL", "TXT_LINIE1", "TXT_LINIE5", "TXT_MSTOK", "TXT_SYSTEM",
          "TXT_PROJEKT", "TXT_FILNAVN", "TXT_DATO", "TXT_DATO ", "txt_opgave", "andet"})
        text(t, "100", 0, 0);
    fillTitleBlock(d);
    EXPECT_EQ(texts(d), (QStringList{"Opgave 12", "L8", "L7", "L1", "L5", "1:500", "UTM", "/projekt",
                                     "/projekt/kort.pkt", TodayStr(), "TXT_DATO ", "txt_opgave", "andet"}));
    EXPECT_TRUE(d.drawingChanged);
    EXPECT_EQ(fake.undoLabels.size(), 1);
    // The flag is cleared so that the second call alone decides it. With no exact placeholder
    // left, the drawing must not count as changed.
    d.drawingChanged = false;
    fillTitleBlock(d); // nothing left to replace
    EXPECT_FALSE(d.drawingChanged);
}

TEST_F(TextProcs, CoordinateAnnotationByAxisOrder) {
    struct Case {
        const char* order;
        const char* first;
        const char* second;
        double secondRot;
    };
    // NE turns the sign of the stored x, so -720345.25 reads 720345.250, while NW shows it as
    // stored. The second text also faces the opposite way, 90 against 270.
    for (const Case c : {Case{"NE", " Y = 6177890.500", " X = 720345.250", 90},
                         Case{"NW", " Y = 6177890.500", " X = -720345.250", 270}}) {
        SCOPED_TRACE(c.order);
        resetDrawing();
        axes(c.order);
        d.posX = -720345.25;
        d.posY = 6177890.5;
        // Rotation 33 and justification 4 differ from what the annotation uses, 180 and 1 for its
        // first text. Finding them unchanged at the end shows that they were put back.
        d.curTextRot = 33;
        d.curTextJust = 4;
        annotateCoordinates(d);
        ASSERT_EQ(d.textCount, 2);
        EXPECT_EQ(texts(d), (QStringList{c.first, c.second}));
        EXPECT_EQ(d.textHead->rot, 180);
        EXPECT_EQ(d.textTail->rot, c.secondRot);
        EXPECT_EQ(d.textHead->just, 1);
        EXPECT_EQ(d.textHead->pkode, QStringLiteral("100.0"));
        EXPECT_EQ(d.curTextRot, 33);
        EXPECT_EQ(d.curTextJust, 4);
        EXPECT_TRUE(d.drawingChanged);
    }
}

TEST_F(TextProcs, ImportStacksOneSelectedTextPerLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("tekst.txt"));
    ASSERT_EQ(platform::writeTextFile(file, {"første", "anden", "tredje"}), platform::FileError::None);
    d.curTextSize = 200;
    d.curLineSpacing = 50;
    d.posX = 10;
    d.posY = 100;
    importTextFile(d, file);
    ASSERT_EQ(texts(d), (QStringList{"første", "anden", "tredje"}));
    // The step is 2.5 + 0.5 = 3, so the three lines stand at yp 100, 103 and 106.
    const double l = 200 * 0.0125 + 50 * 0.01;
    double y = 100;
    for (const txt_type* t = d.textHead; t; t = t->next, y += l) {
        EXPECT_NEAR(t->yp, y, 1e-9);
        EXPECT_NEAR(t->xp, 10, 1e-9);
        EXPECT_TRUE(t->selected);
    }
    // Importing brings the count into step with the flags it sets, one for each line of the file.
    EXPECT_EQ(d.selCount, 3);
    EXPECT_TRUE(d.drawingChanged);

    // Turned a quarter: the texts step along xp.
    resetDrawing();
    d.curTextRot = 90;
    importTextFile(d, file);
    // The reset brought back other defaults, with a step of 100 * 0.0125 = 1.25. The third text is
    // two steps from the start, at xp 2.5.
    EXPECT_NEAR(d.textTail->xp, 2 * (100 * 0.0125), 1e-9);
    EXPECT_NEAR(d.textTail->yp, 0, 1e-9);
}

TEST_F(TextProcs, ImportOfAnEmptyFileGivesOneEmptyTextAndAMissingFileAMessage) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("tom.txt"));
    ASSERT_EQ(platform::writeTextFile(empty, {}), platform::FileError::None);
    importTextFile(d, empty);
    // The list holds one element and is not an empty list. Qt treats a null and an empty string as
    // equal here.
    EXPECT_EQ(texts(d), QStringList{QString()});
    const QString missing = dir.filePath(QStringLiteral("mangler.txt"));
    importTextFile(d, missing);
    EXPECT_EQ(fake.errors, QStringList{"Fejl ved filen: " + missing});
    // The failed import adds nothing, so the one text is that of the empty file.
    EXPECT_EQ(d.textCount, 1);
}

TEST_F(TextProcs, LegendDrawsASampleAndTheDescriptionOfEveryShownCode) {
    // The row for 300 has false as its third value and is left out of the legend, although a point
    // in the drawing uses that code.
    codeTable({{"100", 1, true, 1, 1, 0, 2, "Skel"},
               {"200", 1, true, 1, 1, 0, 3, "Hus"},
               {"300", 1, false, 1, 1, 0, 1, "Skjult"}});
    point("1", "100.1", 0, 0);
    point("2", "200.8", 0, 0);
    point("3", "300.0", 0, 0);
    // The legend's sample points are appended after the existing ones, so this count marks where
    // they begin.
    const int before = d.pointCount;
    // The legend switches code and justification while it draws; its texts get justification 2,
    // not 5. These values let the checks at the end see that the user's own are restored.
    d.activeCode = QStringLiteral("999");
    d.textCodeBase = QStringLiteral("TXT");
    d.curTextJust = 5;
    d.curTextSize = 80; // e = 1
    d.posX = 0;
    d.posY = 0;
    drawCodeLegend(d);
    EXPECT_EQ(texts(d), (QStringList{"Skel", "Hus"}));
    EXPECT_EQ(d.textHead->pkode, QStringLiteral("TXT"));
    EXPECT_EQ(d.textHead->just, 2);
    // Size 80 gives the unit 80 * 0.0125 = 1: the descriptions start one unit from posX, and the
    // second row lies one unit below the first.
    EXPECT_NEAR(d.textHead->xp, -1, 1e-12);
    EXPECT_NEAR(d.textTail->yp, -1, 1e-12);
    // A four-point line for the line code, a closed quadrangle for the area code, each with
    // the code it shows.
    EXPECT_EQ(codes().mid(before),
              (QStringList{"100.1", "100.1", "100.1", "100.9", "200.1", "200.1", "200.1", "200.1", "200.8"}));
    EXPECT_EQ(d.activeCode, QStringLiteral("999"));
    EXPECT_EQ(d.textCodeBase, QStringLiteral("TXT"));
    EXPECT_EQ(d.curTextJust, 5);
}

// With no code to show, the command leaves no trace: no points or texts, no undo copy and no
// change flag.
TEST_F(TextProcs, LegendWithoutCodesCreatesNothing) {
    d.curTextJust = 5;
    drawCodeLegend(d);
    EXPECT_EQ(d.pointCount, 0);
    EXPECT_EQ(d.textCount, 0);
    EXPECT_EQ(d.curTextJust, 5);
    EXPECT_FALSE(d.drawingChanged);
    EXPECT_TRUE(fake.undoLabels.isEmpty());
}

} // namespace
} // namespace kvp::test
