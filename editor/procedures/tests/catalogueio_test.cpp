/*
 * Runs loading and saving of catalogues through real files in a temporary folder and compares the
 * drawing, the bytes on disk and the messages shown. A typical test writes bytes, loads them with
 * get_data by way of d.loadFileName, changes the drawing state, saves through Save_win and
 * compares Snapshots or file contents. loadFileName names the file to read, while drawingFileName
 * is the drawing's own file and changes when a full load or a save under a new name succeeds.
 * Dialog and question answers are queued beforehand in the scripted presenter, fake and cmd.
 */
#include "commandfake.h"

#include "common/data/codetable.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/picturelist.h"
#include "editor/procedures/selectionedit.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace kvp::test {
namespace {

using platform::FileChoice;
using platform::ScriptedPresenter;

// A catalogue with header and view lines, an info sequence shared by a text and the point
// after it, another carried by a point, an orthogonal point and a text with a height, and a
// comment after the last record (easting first: axis order "EN").
const char* const sample = " 8 1==> Kvp Grafisk Editor            , Katalog oprettet: 2024.01.02,10:00\r\n"
                           " 8 2==> Opgave: Test, Jnr.: 7, Init.: AB\r\n"
                           " 8 V1==>   512000.000  6123000.000   513000.000  6124000.000\r\n"
                           " 8 V2==>   512100.000  6123100.000   512200.000  6123200.000\r\n"
                           " 8 V3==>   512000.000  6123000.000   512500.000  6123500.000\r\n"
                           " 8 V4==>   511000.000  6122000.000   514000.000  6125000.000\r\n"
                           " 8 kommentar til tekst og punkt\r\n"
                           "10 100.0 512345.000 6123456.000 12.5000 150 2 Hej verden\r\n"
                           "6,1001,K1.1,512345.678,6123456.789,12.345,GPS,0.015,-,-,3,4,5,1.5\r\n"
                           "90 Ejer : Jensen\r\n"
                           "90 Matr : 7a\r\n"
                           "6,1002,K1.9,512350.000,6123460.000,13.000,GPS\r\n"
                           "51 1001\r\n"
                           "52 1002\r\n"
                           " 5 1003        K2            1.500       -2.250\r\n"
                           "12 T.0 512360.000 6123470.000 14.000 0.0000 100 1 med kote\r\n"
                           " 8 slut-kommentar\r\n";

// What a load gives, record by record, with each record's info lines.
struct Snapshot {
    // Records are kept as formatted text, so coordinates are compared to three decimals and a
    // failed comparison can be printed.
    QStringList points, texts, infos, ortos;
    // Indexed 1 to 4 like viewTable; entry 0 stays unused.
    std::array<view_type, 5> views{};
    bool operator==(const Snapshot& o) const {
        for (int i = 1; i <= 4; ++i) {
            // The corners are compared exactly and by hand, since view_type holds more than these
            // four values.
            const view_type &a = views[std::size_t(i)], &b = o.views[std::size_t(i)];
            if (a.xmin != b.xmin || a.ymin != b.ymin || a.xmax != b.xmax || a.ymax != b.ymax) return false;
        }
        return points == o.points && texts == o.texts && infos == o.infos && ortos == o.ortos;
    }
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails. The
// views are not printed, so two Snapshots that differ in their views alone show the same text.
void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << (s.points + s.texts + s.infos + s.ortos).join(QLatin1Char('\n')).toStdString();
}

// Joins the info lines of one sequence with bars. All sequences lie in one linked list, so the end
// of one is the start of the next or the end of the list; a null first gives an empty string.
QString sequence(const infotype* first) {
    QStringList lines;
    for (const infotype* i = first; i; i = i->next) {
        // The first line carries the start flag itself and must not end the walk.
        if (i != first && i->seqStart) break;
        lines << i->info;
    }
    return lines.join(QLatin1Char('|'));
}

Snapshot snapshot(const DrawingState& d) {
    Snapshot s;
    // Selection and deletion marks are not part of the text, so two drawings that differ just in
    // those count as equal.
    for (const punkttype* p = d.pointHead; p; p = p->next)
        s.points << QString::asprintf("%s %s %s %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d %d %d %d ",
                                      qPrintable(p->pktnr), qPrintable(p->pkode), qPrintable(p->oprind),
                                      p->xp, p->yp, p->zp, p->rval1, p->rval2, p->rval3, p->rval4, p->iRot,
                                      p->grp, p->photoIdx, int(p->orto)) +
                        sequence(p->info);
    for (const txt_type* t = d.textHead; t; t = t->next)
        s.texts << QString::asprintf("%s %.3f %.3f %.3f %.4f %d %d ", qPrintable(t->pkode), t->xp, t->yp,
                                     t->zp, t->rot, t->size, t->just) +
                       t->txt + QLatin1Char(' ') + sequence(t->info);
    // The whole list is taken as well, because a comment after the last record belongs to no point
    // or text and would not show up above.
    for (const infotype* i = d.infoHead; i; i = i->next)
        s.infos << i->info;
    // The orthogonal point of the sample becomes "1001-1002>1003": its two base points, then its
    // own number.
    for (const ortotype* o = d.ortoHead; o; o = o->next)
        s.ortos << o->pnr1 + QLatin1Char('-') + o->pnr2 + QLatin1Char('>') + o->pnr;
    for (int i = 1; i <= 4; ++i)
        s.views[std::size_t(i)] = d.viewTable[std::size_t(i)];
    return s;
}

class CatalogueIoTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Easting first, as in the sample; tests that need the other order call axes again.
        axes("EN");
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        // ASSERT_TRUE returns from the function on failure, which is why this returns void. The
        // file is closed when f goes out of scope, so the bytes can be read back at once.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        // A file that cannot be opened reads as empty; tests that care about the difference ask
        // QFile::exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void load(const QString& file, bool add = false) {
        d.loadFileName = file;
        // A full load and an added one differ in both flags: add is passed on and its opposite
        // goes last.
        get_data(d, add, catalogueList, !add);
    }
    bool save(int32_t method) {
        d.saveMethod = method;
        // Starts as false, so a save that returns early without setting it counts as not saved.
        bool saved = false;
        Save_win(d, saved, method <= saveAs);
        return saved;
    }
    // The drawing of a file loaded into a fresh drawing.
    Snapshot loaded(const QString& file) {
        // Emptied first so that nothing of the previous drawing can make the comparison succeed.
        resetDrawing();
        load(file);
        return snapshot(d);
    }
    // The first line holds the time of writing. Without a line feed indexOf gives -1 and
    // everything is returned.
    static QByteArray withoutFirstLine(const QByteArray& b) { return b.mid(b.indexOf('\n') + 1); }

    QTemporaryDir dir;
    ScriptedPresenter presenter;
    // Must come after presenter: members are destroyed in reverse order, so the scope ends while
    // its presenter still exists.
    platform::ScopedPresenter presenterScope{presenter};
};

TEST_F(CatalogueIoTest, LoadSaveLoadKeepsEveryRecordAndItsInfoLines) {
    const QString file = path("job.pkt");
    write(file, sample);
    const Snapshot original = loaded(file);
    ASSERT_EQ(original.points.size(), 3);
    ASSERT_EQ(original.texts.size(), 2);
    // The shared comment, the two lines at point 1002 and the final comment; header and view lines
    // are not kept as info lines.
    EXPECT_EQ(original.infos.size(), 4);
    EXPECT_TRUE(original.texts[0].endsWith(QStringLiteral(" 8 kommentar til tekst og punkt")));
    EXPECT_TRUE(original.points[0].endsWith(QStringLiteral(" 8 kommentar til tekst og punkt")));
    EXPECT_EQ(d.drawingFileName, file);
    EXPECT_FALSE(d.drawingChanged);
    EXPECT_DOUBLE_EQ(d.viewTable[1].xmin, -512000); // "EN": xp is the negated easting
    // The corners keep the file's order when the sign is turned, so here xmin is greater than
    // xmax.
    EXPECT_DOUBLE_EQ(d.viewTable[1].xmax, -513000);
    EXPECT_DOUBLE_EQ(d.viewTable[4].ymax, 6125000);

    ASSERT_TRUE(save(saveToDrawingFile));
    // The backup holds the bytes as they were before the save.
    EXPECT_EQ(read(dir.filePath(QStringLiteral("job.bak"))), QByteArray(sample));
    const QByteArray saved = read(file);
    // Text and point share one sequence. Writing it at each of them would give 2 here and a second
    // sequence on the next load.
    EXPECT_EQ(saved.count(" 8 kommentar til tekst og punkt"), 1);
    EXPECT_EQ(saved.count("90 Ejer : Jensen"), 1);
    EXPECT_TRUE(saved.endsWith(" 8 slut-kommentar\r\n"));
    EXPECT_EQ(loaded(file), original);

    // A second cycle writes the same file again (but for the time in header line 1).
    ASSERT_TRUE(save(saveToDrawingFile));
    EXPECT_EQ(withoutFirstLine(read(file)), withoutFirstLine(saved));
}

TEST_F(CatalogueIoTest, SequencesSharedByTextsAndLaterPointsAreWrittenOnce) {
    // Two cells as the square net makes them: an info line, four corners, then a name text
    // that carries the same line.
    d.curOprind = QStringLiteral("NET");
    d.curText.size = 100;
    for (int cell = 0; cell < 2; ++cell) {
        newInfoLine(d, 80, QStringLiteral("KN1kmDK: 1km_%1").arg(cell));
        // The snapshot includes photoIdx and a point loaded from the file has 0 there, so these
        // points need the same value.
        for (int k = 0; k < 4; ++k)
            point("1", k == 3 ? "100.8" : "100.1", cell * 10 + k, 0, 1)->photoIdx = 0;
        text("navn", "100.0", cell * 10, 5);
    }
    const QString file = path("net.pkt");
    // With a name set, the save goes straight to the file and asks for no target.
    d.drawingFileName = file;
    const Snapshot before = snapshot(d);
    ASSERT_TRUE(save(saveToDrawingFile));
    const QByteArray saved = read(file);
    EXPECT_EQ(saved.count("80 KN1kmDK: 1km_0"), 1);
    EXPECT_EQ(saved.count("80 KN1kmDK: 1km_1"), 1);
    Snapshot after = loaded(file);
    // This test is about records and info lines, so the views are made equal before comparing.
    after.views = before.views;
    EXPECT_EQ(after, before);
}

TEST_F(CatalogueIoTest, PictureAndPhotoListsBesideTheCatalogue) {
    const QString file = path("job.pkt");
    write(file, sample);
    load(file);
    const QString picture = path("orto.png");
    // One byte is enough, because the fake set in onOpenPicture below never decodes the file.
    write(picture, "x");
    // A used picture in the last slot in use: the list is written, not deleted.
    d.pictureCount = 2;
    Picture_type& slot = d.pictures[2];
    slot.Used = true;
    slot.FileName = picture;
    slot.RectOrig = slot.Rect = view_type{-512400, 6123400, -512300, 6123500, 0};
    d.photoList = QStringList{"foto1.jpg", "foto2.jpg"};
    d.photoListLoaded = true;
    d.drawingChanged = true;
    ASSERT_TRUE(save(saveToDrawingFile));
    // Both lists take the catalogue's name with another extension: job.pkt gives job.lis and
    // job.fli.
    const QString lis = path("job.lis"), fli = path("job.fli");
    ASSERT_TRUE(QFile::exists(lis));
    EXPECT_EQ(read(fli), QByteArray("foto1.jpg\r\nfoto2.jpg\r\n"));

    // Open again: the picture and the photos come back.
    fake.onOpenPicture = [](DrawingState& st, const QString& f) {
        const int32_t s = allocatePictureSlot(st);
        // The slot starts out blank, so the Rect checked after opening can come from the picture
        // list alone and not from this fake.
        st.pictures[std::size_t(s)] = Picture_type{};
        st.pictures[std::size_t(s)].FileName = f;
        st.pictures[std::size_t(s)].Used = true;
        st.curPicture = s;
        return 0;
    };
    resetDrawing();
    presenter.answerFiles(FileChoice{{file}, 1});
    ASSERT_TRUE(openCatalogue(d));
    EXPECT_EQ(fake.openedPictures, QStringList{picture});
    EXPECT_DOUBLE_EQ(d.pictures[std::size_t(d.curPicture)].Rect.xmin, -512400);
    EXPECT_TRUE(d.photoListLoaded);
    EXPECT_EQ(d.photoList, (QStringList{"foto1.jpg", "foto2.jpg"}));

    // Without used pictures and photos a stale list is deleted.
    freePictures(d, false);
    d.photoListLoaded = false;
    ASSERT_TRUE(save(saveToDrawingFile));
    EXPECT_FALSE(QFile::exists(lis));
    EXPECT_FALSE(QFile::exists(fli));
}

TEST_F(CatalogueIoTest, UnnamedDrawingWithTheDialogCancelled) {
    point("1", "100", 1, 1);
    ASSERT_EQ(d.drawingFileName, unnamedDrawingName());
    // An empty optional is a cancelled dialog.
    presenter.answerFiles(std::nullopt);
    EXPECT_FALSE(save(saveToDrawingFile));
    EXPECT_EQ(d.drawingFileName, QStringLiteral("uden_navn.pkt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    ASSERT_TRUE(presenter.lastFileRequest());
    EXPECT_EQ(presenter.lastFileRequest()->caption, QStringLiteral("Gem data"));
    // The dialog is offered no file name, although the drawing carries the placeholder
    // uden_navn.pkt.
    EXPECT_TRUE(presenter.lastFileRequest()->fileName.isEmpty());

    // Chosen: the drawing takes the name (Save turned into Save As).
    presenter.answerFiles(FileChoice{{path("ny.pkt")}, 1});
    EXPECT_TRUE(save(saveToDrawingFile));
    EXPECT_EQ(d.drawingFileName, path("ny.pkt"));
    EXPECT_FALSE(d.drawingChanged);
}

TEST_F(CatalogueIoTest, YesAndACancelledDialogKeepTheDrawing) {
    point("1", "100", 1, 1);
    d.drawingChanged = true;
    // Yes, then the save dialog cancelled: New is abandoned.
    cmd.confirmAnswers = {confirmYes};
    presenter.answerFiles(std::nullopt);
    // False means the command was given up; the drawing and its changed flag must then be as
    // before, or unsaved work would be lost.
    EXPECT_FALSE(newDrawing(d));
    EXPECT_EQ(cmd.confirmQuestions, QStringList{"Gem ændringer?"});
    EXPECT_EQ(d.pointCount, 1);
    EXPECT_TRUE(d.drawingChanged);
    // Cancel: abandoned too.
    cmd.confirmAnswers = {confirmCancel};
    EXPECT_FALSE(newDrawing(d));
    EXPECT_EQ(d.pointCount, 1);
    // Yes with a file: saved, then the new drawing.
    cmd.confirmAnswers = {confirmYes};
    presenter.answerFiles(FileChoice{{path("gemt.pkt")}, 1});
    EXPECT_TRUE(newDrawing(d));
    EXPECT_TRUE(QFile::exists(path("gemt.pkt")));
    EXPECT_EQ(d.pointCount, 0);
    // The name is reset too. If gemt.pkt stayed, saving the new drawing would overwrite the file
    // just written.
    EXPECT_EQ(d.drawingFileName, unnamedDrawingName());
    // No changes: no question.
    cmd.confirmQuestions.clear();
    EXPECT_TRUE(newDrawing(d));
    EXPECT_TRUE(cmd.confirmQuestions.isEmpty());
    // No: discarded.
    point("2", "100", 1, 1);
    cmd.confirmAnswers = {confirmNo};
    EXPECT_TRUE(newDrawing(d));
    EXPECT_EQ(d.pointCount, 0);
}

TEST_F(CatalogueIoTest, NamedDrawingQuestionAndOpenAbandoned) {
    const QString file = path("job.pkt");
    write(file, sample);
    load(file);
    d.drawingChanged = true;
    cmd.confirmAnswers = {confirmCancel};
    EXPECT_FALSE(openCatalogue(d));
    // A named drawing is asked about by its file name without the folder; an unnamed one gets "Gem
    // ændringer?".
    EXPECT_EQ(cmd.confirmQuestions, QStringList{"Gem job.pkt?"});
    EXPECT_EQ(d.pointCount, 3);
}

TEST_F(CatalogueIoTest, CodeTableFlagClearedOnlyAfterAWriteOrNo) {
    SuiteTables& s = suite();
    s.editorCodeTable = path("SDI.KOD");
    // Rows count from 1, so codeCount is also the index of the last row.
    s.codeTable[1] = DefaultCodeRow();
    s.codeTable[1].kode = QStringLiteral("K1");
    s.codeCount = 1;
    s.codeTableChanged = true;
    // Yes and the chooser cancelled: still changed, the command goes on.
    fake.acceptAnswers = {true};
    presenter.answerFiles(std::nullopt);
    // True lets the calling command go on. A cancelled chooser does not stop it, but the flag
    // stays set so that the table is asked about again next time.
    EXPECT_TRUE(askSaveChanges(d));
    EXPECT_TRUE(s.codeTableChanged);
    EXPECT_EQ(fake.questions, QStringList{"Kodetabel ændret - Skal den gemmes"});
    // Yes and a file: written, cleared.
    fake.acceptAnswers = {true};
    presenter.answerFiles(FileChoice{{path("SDI.KOD")}, 1});
    EXPECT_TRUE(askSaveChanges(d));
    EXPECT_FALSE(s.codeTableChanged);
    EXPECT_TRUE(read(path("SDI.KOD")).contains("K1"));
    // No: cleared without writing.
    s.codeTableChanged = true;
    fake.acceptAnswers = {false};
    EXPECT_TRUE(askSaveChanges(d));
    // No is an answer too: the flag is cleared so that the question does not come back at the next
    // command.
    EXPECT_FALSE(s.codeTableChanged);
}

TEST_F(CatalogueIoTest, FailedWriteIsReportedAndTheOldFileStays) {
    const QString file = path("stor.pkt");
    write(file, sample);
    load(file);
    // The coordinates alone take 13 digits a point, 260000 bytes in all, well past the 65536
    // allowed below.
    for (int i = 0; i < 20000; ++i)
        point("p", "100", -512000 - i, 6123000 + i, 1);
    fake.errors.clear();
    // Writes beyond 64 KiB fail (the backup of the small old file still fits).
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Just the soft limit is lowered; an unprivileged process could not raise the hard one again.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = save(saveToDrawingFile);
    // Restored before the checks, since the limit holds for the whole process and would affect
    // later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(fake.errors, QStringList{QStringLiteral("Filen %1 kan ikke gemmes !").arg(file)});
    // The failed save must leave the old catalogue whole, not a file cut off at the limit.
    EXPECT_EQ(read(file), QByteArray(sample));
    EXPECT_EQ(read(path("stor.bak")), QByteArray(sample));
    EXPECT_TRUE(d.drawingChanged);
    // The listing also shows that no half-written temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"stor.bak", "stor.pkt"}));
}

TEST_F(CatalogueIoTest, LoadingStopsAtThePointLimit) {
    const QString file = path("mange.pkt");
    write(file, "6,1,K,1,1\r\n6,2,K,2,2\r\n 8 info\r\n6,3,K,3,3\r\n6,4,K,4,4\r\n10 T 5 5 0 100 1 efter\r\n");
    d.loadFileName = file;
    // The last argument is the point limit. Points 1 to 3 are taken, point 4 ends the reading, and
    // so the text after it is not read either.
    get_data(d, false, catalogueList, true, 3);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(d.textCount, 0);
    EXPECT_EQ(fake.errors, QStringList{"Der er indlæst max. antal punkter (3)"});
    // Reaching the limit still counts as a load: the drawing takes the file's name.
    EXPECT_EQ(d.drawingFileName, file);
}

TEST_F(CatalogueIoTest, AddingSelectsTheNewRecordsAndKeepsViewsAndName) {
    const QString file = path("job.pkt");
    write(file, sample);
    load(file);
    const view_type v1 = d.viewTable[1];
    const QString more = path("mere.pkt");
    // The view line is there to be ignored: an added file must not move the views of the open
    // drawing.
    write(more, " 8 V1==> 1 2 3 4\r\n6,2001,K1,512400,6123500,1\r\n10 100.0 512401 6123501 0 100 1 ny\r\n");
    load(more, true);
    EXPECT_EQ(d.pointCount, 4);
    // One point and one text: the selection counts both kinds together.
    EXPECT_EQ(d.selCount, 2);
    EXPECT_TRUE(d.pointTail->selected);
    EXPECT_TRUE(d.textTail->selected);
    EXPECT_FALSE(d.pointHead->selected);
    EXPECT_EQ(d.viewTable[1].xmin, v1.xmin);
    // The added records belong to the open drawing from now on, so it keeps its own name and is
    // marked as changed.
    EXPECT_EQ(d.drawingFileName, file);
    EXPECT_TRUE(d.drawingChanged);
}

TEST_F(CatalogueIoTest, ViewsFromTheDataAndTheCoordinateWarning) {
    const QString file = path("uden.pkt");
    write(file, "6,1,K,100,6100000\r\n6,2,K,200,6100100\r\n");
    load(file);
    // The views take the data's extents; the current one is then squared with its margins.
    for (int i = 2; i <= viewCount; ++i) {
        EXPECT_DOUBLE_EQ(d.viewTable[std::size_t(i)].xmin, -200) << i;
        EXPECT_DOUBLE_EQ(d.viewTable[std::size_t(i)].ymax, 6100100) << i;
    }
    const view_type& current = d.viewTable[1];
    // The data span 100 each way, and a margin of 1 on both sides makes 102: x runs from -201 to
    // -99.
    EXPECT_NEAR(current.xmin, -201, 1e-6);
    EXPECT_NEAR(current.xmax - current.xmin, 102, 1e-6);
    EXPECT_NEAR(current.ymax - current.ymin, 102, 1e-6);
    EXPECT_EQ(fake.errors,
              QStringList{"Koordinatsystem er måske forkert - Ret evt. til UTM i Indstillinger"});
    fake.errors.clear();
    // Read northing first, the same numbers bring no warning.
    axes("NE");
    load(file);
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST_F(CatalogueIoTest, RejectedLinesAreReportedOnce) {
    const QString file = path("fejl.pkt");
    write(file, "6,1,K,1,1\r\n6,2,K,x,2\r\n6,3,K,3,3\r\n10 T 1\r\n");
    load(file);
    EXPECT_EQ(numbers(), (QStringList{"1", "3"}));
    // Two lines are rejected, the point with "x" for a coordinate and the text that breaks off,
    // but one message covers both and the readable points are kept.
    EXPECT_EQ(fake.errors, QStringList{"Der er fejl i data ..."});
}

TEST_F(CatalogueIoTest, ClipboardViewerAndUnchangedSaves) {
    const QString file = path("job.pkt");
    write(file, sample);
    load(file);
    points()[0]->selected = true;
    points()[2]->selected = true; // the orthogonal point: not copied
    d.textHead->selected = true;
    // The flags were set directly, so the count has to be set by hand to match them.
    d.selCount = 3;
    // Method 1 without changes writes nothing and asks nothing.
    EXPECT_FALSE(save(saveBeforeReplace));
    EXPECT_FALSE(presenter.lastFileRequest());
    // The clipboard: no file, no backup.
    ASSERT_TRUE(save(copySelectionToClipboard));
    const QStringList lines = cmd.clipboard.split(QStringLiteral("\r\n"));
    // One text and one point, with no line end after the last; the info lines they carry are left
    // out.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("10 ")));
    // The clipboard gets the form with blanks, whereas the viewer's copy below uses commas.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" 6 1001")));
    EXPECT_FALSE(QFile::exists(path("job.bak")));
    // The viewer's copy: the comma form, no header, view or info lines.
    d.fixedFullTarget = path("viewer.pkt");
    ASSERT_TRUE(save(saveForViewer));
    const QByteArray viewer = read(d.fixedFullTarget);
    EXPECT_TRUE(viewer.contains("6,1001,K1.1,512345.678,6123456.789"));
    // Header, view and comment lines all begin with " 8 ", so one search covers them.
    EXPECT_FALSE(viewer.contains(" 8 "));
    EXPECT_TRUE(viewer.contains(" 5 1003"));
    EXPECT_FALSE(d.drawingChanged);
}

TEST_F(CatalogueIoTest, OrthogonalPointWithoutBasePointsIsDropped) {
    const QString file = path("job.pkt");
    write(file, sample);
    load(file);
    // Point 1003 is given by offsets from 1001 and 1002 and cannot be placed when either is gone.
    points()[1]->selected = true; // base point 1002
    d.selCount = 1;
    deleteSelected(d, true);
    // The bytes are made in memory; the file on disk is not touched.
    const QByteArray bytes = drawingCatalogueBytes(d, saveToDrawingFile);
    EXPECT_FALSE(bytes.contains(" 5 1003"));
    EXPECT_FALSE(bytes.contains("51 1001"));
}

TEST_F(CatalogueIoTest, LoneCrLineEndsLoadAsCrLfDo) {
    // The sample with CR alone (files of older Mac programs) gives the same drawing.
    const QString crlf = path("crlf.pkt"), cr = path("cr.pkt");
    write(crlf, sample);
    write(cr, QByteArray(sample).replace("\r\n", "\r"));
    const Snapshot expected = loaded(crlf);
    // Without this check two empty drawings would also compare as equal.
    ASSERT_EQ(expected.points.size(), 3);
    EXPECT_EQ(loaded(cr), expected);
    EXPECT_FALSE(d.loadErrors);

    // Across the reader's blocks of 1 MiB: a long info line puts a CR LF astride the first
    // block's end, and CR-only point lines follow over several blocks.
    const int count = 150000;
    // Three bytes of prefix and 1048572 of x make 1048575, so the CR is the last byte of the first
    // 1048576 and the LF the first byte of the next block.
    QByteArray big = " 8 " + QByteArray((1 << 20) - 4, 'x') + "\r\n";
    for (int i = 0; i < count; ++i)
        big += "6," + QByteArray::number(i) + ",K,1,2\r";
    const QString file = path("stor.pkt");
    write(file, big);
    resetDrawing();
    load(file);
    EXPECT_EQ(d.pointCount, count);
    // The info line and the points. A CR LF pair taken apart at the block border would count as
    // one line more.
    EXPECT_EQ(d.linesRead, count + 1);
    EXPECT_EQ(d.infoCount, 1);
    // The stored line keeps its " 8 " prefix (3 + 1048572) and has neither CR nor LF at its end.
    EXPECT_EQ(d.infoHead->info.size(), (1 << 20) - 1);
    EXPECT_EQ(points().back()->pktnr, QString::number(count - 1));
}

TEST_F(CatalogueIoTest, AFileOfWhichNoLineReadsIsReportedAndTheDrawingKept) {
    const QString job = path("job.pkt");
    write(job, sample);
    load(job);
    d.drawingChanged = true;
    const Snapshot before = snapshot(d);

    const QString folder = path("mappe.pkt");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mappe.pkt")));
    // Entries with zero bytes give their length, since QByteArray would otherwise stop at the
    // first zero.
    const struct {
        const char* name;
        QByteArray bytes; // empty: the folder
        const char* error;
    } cases[] = {
        {"words", "Punktliste\r\nNr;Kode;Y;X\r\n1001;K1;512345.678;6123456.789\r\n", "Der er fejl i punktfil"},
        {"binary", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xD8", 18), "Der er fejl i punktfil"},
        {"only rejected point lines", "6,1,K,x,1\r\n 6 2 K\r\n\r\n", "Der er fejl i punktfil"},
        {"utf-16 words", QByteArray("\xFF\xFEN\0r\0\r\0\n\0", 10), "Der er fejl i punktfil"},
        {"a folder", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString file = folder;
        // The folder fails on opening and has its own message; files that open but give no record
        // get the text from the table.
        QString error = platform::fileErrorMessage(platform::FileError::CannotOpen, folder);
        if (!c.bytes.isEmpty()) {
            file = path("ulæselig.pkt");
            write(file, c.bytes);
            error = QString::fromUtf8(c.error);
        }
        fake.errors.clear();
        d.loadFileName = file;
        EXPECT_FALSE(get_data(d, false, catalogueList, true));
        EXPECT_EQ(fake.errors, QStringList{error});
        EXPECT_EQ(snapshot(d), before);
        // A refused load must not take over the name, or the next save would write the drawing
        // over the file that could not be read.
        EXPECT_EQ(d.drawingFileName, job);
        EXPECT_TRUE(d.drawingChanged);
        // The Open command says the same and opens nothing.
        fake.errors.clear();
        presenter.answerFiles(FileChoice{{file}, 1});
        // The drawing is marked as changed, so Open asks first. Even after No the old drawing has
        // to stay, because there is nothing to replace it with.
        cmd.confirmAnswers = {confirmNo};
        EXPECT_FALSE(openCatalogue(d));
        EXPECT_EQ(fake.errors, QStringList{error});
        EXPECT_EQ(snapshot(d), before);
        EXPECT_EQ(d.drawingFileName, job);
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(read(file), c.bytes);
        }
    }
    // Saving now writes the drawing to its own file, never over the unreadable one.
    ASSERT_TRUE(save(saveToDrawingFile));
    EXPECT_EQ(loaded(job), before);

    // Blank lines only, and lines of which one reads, are no error.
    const QString blank = path("tom.pkt"), one = path("en.pkt");
    write(blank, "\r\n  \r\n\t\r\n");
    write(one, "Punktliste\r\n6,1,K,1,2\r\n");
    fake.errors.clear();
    d.loadFileName = blank;
    // A blank file is a valid empty drawing: it replaces the old one and gives its name.
    EXPECT_TRUE(get_data(d, false, catalogueList, true));
    EXPECT_EQ(d.pointCount, 0);
    EXPECT_EQ(d.drawingFileName, blank);
    d.loadFileName = one;
    // The heading is skipped without a message because it is not a record at all; a broken record
    // line, as in RejectedLinesAreReportedOnce, is reported.
    EXPECT_TRUE(get_data(d, false, catalogueList, true));
    EXPECT_EQ(numbers(), QStringList{"1"});
    EXPECT_TRUE(fake.errors.isEmpty());
}

TEST_F(CatalogueIoTest, ByteOrderMarks) {
    const QString file = path("utf8.pkt");
    // The literal is split because a hex escape takes all hex digits that follow: written
    // together, \xBF and 10 would be read as one number.
    write(file, "\xEF\xBB\xBF"
                "10 T 1 1 0 100 1 Æblegård\r\n");
    load(file);
    ASSERT_EQ(d.textCount, 1);
    EXPECT_EQ(d.textHead->txt, QStringLiteral("Æblegård"));
    const QString utf16 = path("utf16.pkt");
    QByteArray b("\xFF\xFE");
    const QString line = QStringLiteral("10 T 1 1 0 100 1 Søen\r\n");
    // utf16() gives units of two bytes in the machine's own order, which matches the FF FE mark on
    // little-endian machines.
    b.append(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
    write(utf16, b);
    load(utf16);
    // Still one text: a full load replaces the drawing left from the first file.
    ASSERT_EQ(d.textCount, 1);
    EXPECT_EQ(d.textHead->txt, QStringLiteral("Søen"));
}

} // namespace
} // namespace kvp::test
