// The main window: start-up, the port, the command dialog and both kinds of transfer, with a
// scripted instrument on a pseudo-terminal behind COM1.
#include "tools/kvpcomm/forms/tmainform.h"

#include "common/dialogs/projectdialog.h"
#include "tools/kvpcomm/forms/tests/commtest.h"
#include "tools/kvpcomm/forms/tselectport.h"
#include "tools/kvpcomm/forms/tsendkom.h"
#include "tools/kvpcomm/forms/tterminal.h"

#include <QAction>
#include <QClipboard>
#include <QFontDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kvp::comm {
namespace {

using Start = TMainForm::StartResult;

// Tests the main window against the scripted instrument. The usual order is StartInstrument,
// FormCreate, then the prepared answers for the file chooser and the dialogs, and last the click
// that uses them.
class MainFormTest : public test::CommTest {
  protected:
    void SetUp() override {
        test::CommTest::SetUp();
        TMainForm::splashMilliseconds = 0;
    }
    // Puts a file into the raw data folder and returns its full path. The QFile is closed by its
    // destructor on return, so the bytes are written out before the caller uses the path.
    QString RawFile(const QString& name, const QByteArray& bytes) {
        const QString path = rawFolder + u'/' + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // Finds the action by its object name. An action that does not exist counts as not shown, so a
    // renamed one would make the positive checks fail, not the negative ones.
    static bool AfbrydShown(TMainForm& w) {
        const auto* a = w.findChild<QAction*>(QStringLiteral("AfbrydBAction"));
        return a && a->isVisible();
    }
    // Runs the event loop until the condition holds or the time is up; the port and the timers of
    // the window need that loop to get anywhere. Running out of time is no failure here, so the
    // caller has to check the result afterwards.
    static void Wait(const std::function<bool()>& done, int ms) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(MainFormTest, WithoutAnArgumentTheProjectDialogComesAndItsCancelEnds) {
    QStringList captions;
    AnswerDialogs([&](QDialog& d) {
        captions << d.windowTitle();
        return int(QDialog::Rejected);
    });
    TMainForm w;
    EXPECT_EQ(w.windowTitle(), "Kvp Seriel Kommunikation");
    // An empty argument list first gives the message on how to start the program and then the
    // project dialog. Cancelling that is a normal end, Ended, and not Failed.
    EXPECT_EQ(w.FormCreate({}), Start::Ended);
    EXPECT_EQ(Messages(), QStringList({" Program startes med: KVPCOMM <KVPDIR> !"}));
    EXPECT_EQ(captions, QStringList({"Kvp - Åbn Projektdirectory"}));
}

TEST_F(MainFormTest, TheProjectDialogChoosesTheProjectAndThePortOpens) {
    StartInstrument();
    AnswerDialogs([&](QDialog& d) {
        auto* open = qobject_cast<Topenproj*>(&d);
        if (!open) return int(QDialog::Rejected);
        // isHidden tells whether the button itself was hidden, whatever the state of its parent
        // window.
        EXPECT_TRUE(open->NewFolderButton->isHidden());
        open->setFolder(project);
        return int(QDialog::Accepted);
    });
    TMainForm w;
    ASSERT_EQ(w.FormCreate({}), Start::Running);
    EXPECT_EQ(suite().settingsFolder, project);
    EXPECT_TRUE(w.ComPort.isOpen());
    w.show();
    EXPECT_EQ(w.statusSection(0), " COM1 7E1 9600");
    EXPECT_TRUE(w.statusSection(3).isEmpty());
}

TEST_F(MainFormTest, AnArgumentThatIsNoFolderEndsTheProgram) {
    TMainForm w;
    // The argument ends in a blank that the expected message does not have, so the name is trimmed
    // before it is used.
    EXPECT_EQ(w.FormCreate({dir.filePath("no such folder ")}), Start::Failed);
    EXPECT_EQ(Messages(), QStringList({"Directory " + dir.filePath("no such folder") + " findes ikke!"}));
}

TEST_F(MainFormTest, AnUnreadableInstrumentFileEndsTheProgram) {
    ASSERT_TRUE(QFile::remove(dir.filePath("tovr2.par")));
    // A folder with the file's name cannot be opened as a file, even by a user whom access rights
    // would not stop. The real file has to be removed first, or mkdir would fail.
    ASSERT_TRUE(QDir(project).mkdir("tovr2.par"));
    int dialogs = 0;
    // The comma expression counts the dialog and then returns the answer, so a dialog that should
    // not come is noticed below.
    AnswerDialogs([&](QDialog&) { return ++dialogs, int(QDialog::Rejected); });
    TMainForm w;
    EXPECT_EQ(w.FormCreate({project}), Start::Failed);
    EXPECT_EQ(Messages(), QStringList({"Filen " + dir.filePath("tovr2.par") + " kan ikke åbnes !"}));
    EXPECT_EQ(dialogs, 0); // no port chooser after the failure
}

TEST_F(MainFormTest, APortThatWillNotOpenBringsTheChooser) {
    StartInstrument();
    // COM1 now leads to a path that does not exist, while COM2 leads to the scripted instrument.
    // The first attempt therefore fails and the choice of COM2 succeeds.
    ASSERT_TRUE(SetComDevice(1, dir.filePath("gone")));
    ASSERT_TRUE(SetComDevice(2, pty->nearEnd()));
    QStringList texts;
    AnswerDialogs([&](QDialog& d) {
        auto* chooser = qobject_cast<TSelectPort*>(&d);
        if (!chooser) return int(QDialog::Rejected);
        texts << d.windowTitle() << chooser->Label1->text() << chooser->Label2->text();
        // Rows count from 0, so row 1 is COM2 and comNumber becomes 2.
        chooser->PortList->setCurrentRow(1); // COM2
        chooser->accept();
        return d.result();
    });
    {
        TMainForm w;
        ASSERT_EQ(w.FormCreate({project}), Start::Running);
        EXPECT_EQ(texts, QStringList({"Select Port", "The configured serial port is not valid.", "Please choose another port."}));
        EXPECT_EQ(w.portSettings().comNumber, 2);
        EXPECT_TRUE(w.ComPort.isOpen());
        // QSerialPort gives the port name without the leading /dev/, so only the end of the path
        // can be compared.
        EXPECT_TRUE(pty->nearEnd().endsWith(w.ComPort.portName()));
    }
    AnswerDialogs([](QDialog&) { return int(QDialog::Rejected); });
    // With COM1 and COM2 both leading nowhere, the chooser comes again. Turning it down ends the
    // program normally, since there is no port to work with.
    ASSERT_TRUE(SetComDevice(2, dir.filePath("gone too")));
    TMainForm again;
    EXPECT_EQ(again.FormCreate({project}), Start::Ended);
}

TEST_F(MainFormTest, LineByLineSendFromTheCommandDialog) {
    StartInstrument();
    // After each data line the program sends w and waits, and the instrument replies with a
    // question mark, which lets the next line go.
    instrument->answer("w\r\n", "?");
    const QString file = RawFile("job.GEO", "110001+1 2\r\n110002+3 4\r\n110003+5 6\r\n");
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), Start::Running);
    // The file chooser's answer is laid ready first, because UploadBtnClick asks for the file
    // during the call.
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    AnswerDialogs([&](QDialog& d) {
        auto* kom = qobject_cast<TSendKom*>(&d);
        if (!kom) return int(QDialog::Rejected);
        kom->Kommando->setText("OM=JOB1");
        // This box selects the line-by-line transfer with its handshake. Without it the file goes
        // through the ASCII protocol, as the later tests show.
        kom->GsiCheck->setChecked(true);
        return int(QDialog::Accepted);
    });
    w.UploadBtnClick();
    const auto& request = presenter.lastFileRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->caption, "Vælg fil");
    EXPECT_EQ(request->fileName, ".GEO");
    EXPECT_EQ(request->filter, "Rådata filer|*.GEO|Alle filer|*.*");
    EXPECT_EQ(request->folder, rawFolder + "/");
    ASSERT_TRUE(instrument->waitFor("110003+5 6 \r\nw\r\n", 2000));
    // The command goes first, without a handshake. Each line then gets a blank before its line end
    // and is followed by w: "110001+1 2" goes out as "110001+1 2 ", so three lines give three
    // times w.
    EXPECT_EQ(instrument->received(),
              "OM=JOB1\r\n110001+1 2 \r\nw\r\n110002+3 4 \r\nw\r\n110003+5 6 \r\nw\r\n");
    EXPECT_EQ(w.Terminal1->screen().lines(), QStringList({"+110001+1 2 +", "+110002+3 4 +", "+110003+5 6 +"}));
    EXPECT_EQ(Messages(), QStringList({" Data overført !"}));
    EXPECT_TRUE(w.Terminal1->Active());
    EXPECT_TRUE(AfbrydShown(w)); // until the next ASCII transfer ends or it is pressed
    w.AfbrydBClick();
    EXPECT_FALSE(AfbrydShown(w));
}

TEST_F(MainFormTest, LineByLineReceiveFromTheCommandDialog) {
    StartInstrument();
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), Start::Running);
    instrument->send("stale bytes before the transfer");
    // Waits until the terminal has taken the old bytes from the port. Left unread, they could end
    // up at the start of the received file.
    Wait([&] { return !w.Terminal1->screen().lines().isEmpty(); }, 3000);
    const QString file = rawFolder + "/in.GEO";
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    AnswerDialogs([&](QDialog& d) {
        auto* kom = qobject_cast<TSendKom*>(&d);
        if (!kom) return int(QDialog::Rejected);
        kom->Kommando->setText("OM=JOB1");
        kom->GsiCheck->setChecked(true);
        return int(QDialog::Accepted);
    });
    // Clears the screen, so that the later check of its lines sees the transfer alone.
    w.Rydvindue1Click();
    // The instrument starts once it has the command, and sends each next line after "?".
    instrument->answer("OM=JOB1\r\n", "*110001+12\r\n");
    instrument->sendInTurn({QByteArray(), "*110002+34\r\n", "*110003+56\r\n"}, "?\r\n");
    QElapsedTimer t;
    t.start();
    // The call returns only when the transfer is over, so the time around it includes the final
    // wait for more data. This test therefore takes at least ten seconds.
    w.DownloadBtnClick();
    EXPECT_GE(t.elapsed(), 10000); // ten seconds after the last line
    EXPECT_EQ(test::ReadBytes(file), "*110001+12\r\n*110002+34\r\n*110003+56\r\n");
    // The command brings the first line, and the first two question marks bring the second and
    // third. The last question mark gets no answer, and that silence is what ends the transfer.
    EXPECT_EQ(instrument->received(), "OM=JOB1\r\n?\r\n?\r\n?\r\n");
    EXPECT_EQ(w.Terminal1->screen().lines(), QStringList({"*110001+12", "*110002+34", "*110003+56"}));
    EXPECT_EQ(Messages(), QStringList({" Data overført !"}));
    EXPECT_TRUE(w.Terminal1->Active());
}

TEST_F(MainFormTest, AnInstrumentThatIsNotReadyIsSaidAndTheTransferFollows) {
    StartInstrument();
    const QString file = RawFile("up.GEO", "X 1\r\n");
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), Start::Running);
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    AnswerDialogs([&](QDialog& d) {
        auto* kom = qobject_cast<TSendKom*>(&d);
        if (!kom) return int(QDialog::Rejected);
        kom->Kommando->setText("OM=JOB1");
        // Asks the program to wait for a ready sign after the command. The instrument has no reply
        // prepared, so the wait runs out.
        kom->VentCheck->setChecked(true);
        return int(QDialog::Accepted);
    });
    w.UploadBtnClick();
    EXPECT_EQ(Messages(), QStringList({"Udstyr er ikke klar"}));
    // The message does not stop the transfer. It goes on by the ASCII protocol after the click has
    // returned, so the event loop has to run until it is finished.
    Wait([&] { return !w.Protocol.inProgress(); }, 5000);
    ASSERT_TRUE(instrument->waitFor("X 1\r\n", 2000));
    EXPECT_EQ(instrument->received(), "OM=JOB1\r\nX 1\r\n");
    EXPECT_EQ(Messages(), QStringList({"Udstyr er ikke klar", "Overførsel slut !"}));
}

TEST_F(MainFormTest, ACancelledCommandDialogGivesAnAsciiTransfer) {
    StartInstrument();
    const QByteArray bytes = "A 1\r\nB 2\r\n";
    const QString file = RawFile("up.GEO", bytes);
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), Start::Running);
    EXPECT_FALSE(AfbrydShown(w));
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    // Turning down the command dialog does not cancel the transfer; it only means that no command
    // is sent before the file.
    AnswerDialogs([](QDialog&) { return int(QDialog::Rejected); });
    w.UploadBtnClick();
    ASSERT_TRUE(w.Protocol.inProgress());
    // The terminal is switched off during a transfer and comes back when it ends, so the two do
    // not compete for the incoming bytes.
    EXPECT_FALSE(w.Terminal1->Active());
    EXPECT_TRUE(AfbrydShown(w));
    // Both calls are made while the upload is still running and are refused, each with its own
    // message. The settings dialog and a second transfer would otherwise get in the way of the
    // open port.
    w.S1Click();
    w.DownloadBtnClick();
    Wait([&] { return !w.Protocol.inProgress(); }, 5000);
    EXPECT_EQ(Messages(), QStringList({"Dataoverførsel er aktiv !", "Hent/send fil er aktiv !", "Overførsel slut !"}));
    ASSERT_TRUE(instrument->waitFor("B 2\r\n", 2000));
    // The ASCII protocol with its start values passes the file on byte for byte, without the extra
    // blank of the line-by-line transfer.
    EXPECT_EQ(instrument->received(), bytes);
    EXPECT_TRUE(w.Terminal1->Active());
    EXPECT_FALSE(AfbrydShown(w));
}

TEST_F(MainFormTest, AnAsciiReceiveEndsAtCtrlZAndTheTerminalShowsWhatComesBetween) {
    StartInstrument();
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), Start::Running);
    instrument->send("hello\r\n");
    Wait([&] { return w.Terminal1->screen().lines() == QStringList({"hello"}); }, 3000);
    EXPECT_EQ(w.Terminal1->screen().lines(), QStringList({"hello"}));

    // Set directly in the window's state, after FormCreate and before the click that starts the
    // receive.
    w.state().asciiOptions.stopAtCtrlZ = true;
    const QString file = rawFolder + "/down.GEO";
    presenter.answerFiles(platform::FileChoice{{file}, 1});
    AnswerDialogs([](QDialog&) { return int(QDialog::Rejected); });
    w.DownloadBtnClick();
    ASSERT_TRUE(w.Protocol.inProgress());
    // The byte 1A is Ctrl-Z. It ends the receive and is itself left out of the file.
    instrument->send("P1 1.0\r\n\x1a");
    Wait([&] { return !w.Protocol.inProgress(); }, 5000);
    EXPECT_EQ(test::ReadBytes(file), "P1 1.0\r\n");
    EXPECT_EQ(Messages(), QStringList({"Overførsel slut !"}));
    // The received line has not reached the screen, which still shows just what came before the
    // transfer.
    EXPECT_EQ(w.Terminal1->screen().lines(), QStringList({"hello"}));
}

TEST_F(MainFormTest, TheTerminalAnswersBackAndEchoesInHalfDuplex) {
    StartInstrument();
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), Start::Running);
    // The byte 05 is ENQ, the request for an identification. The terminal replies with its
    // answerback text without any key being pressed.
    instrument->send("\x05");
    Wait([&] { return instrument->received().contains("APROterm"); }, 3000);
    EXPECT_EQ(instrument->received(), "APROterm");
    w.Duplex1Click();
    EXPECT_TRUE(w.Terminal1->HalfDuplex());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(w.Terminal1, &key);
    Wait([&] { return instrument->received() == "APROterma"; }, 2000);
    EXPECT_EQ(instrument->received(), "APROterma");
    EXPECT_EQ(w.Terminal1->screen().line(0), "a");
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Terminal1, &insert);
    EXPECT_TRUE(w.Terminal1->ScrollbackMode());
}

TEST_F(MainFormTest, FontClearCopyAndAbout) {
    StartInstrument();
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), Start::Running);
    // Writes straight to the screen without using the port. Copying then joins the lines with CR
    // LF and adds none after the last.
    w.Terminal1->write("line one\r\nline two");
    w.C3Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "line one\r\nline two");
    w.Rydvindue1Click();
    EXPECT_TRUE(w.Terminal1->screen().lines().isEmpty());

    QStringList captions;
    AnswerDialogs([&](QDialog& d) {
        // Both dialogs pass through this one handler, so the font dialog is captions[0] and the
        // About window captions[1].
        captions << d.windowTitle();
        if (auto* fonts = qobject_cast<QFontDialog*>(&d)) {
            EXPECT_TRUE(fonts->testOption(QFontDialog::MonospacedFonts));
            QFont f(QStringLiteral("DejaVu Sans Mono"), 14);
            fonts->setCurrentFont(f);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Accepted);
    });
    w.F2Click();
    const QSize cell = w.Terminal1->cellSize();
    // The terminal keeps 80 columns by 25 rows and changes its size with the font: a cell of 11 by
    // 22 pixels would give 884 by 554.
    EXPECT_EQ(w.Terminal1->size(), QSize(cell.width() * 80 + 4, cell.height() * 25 + 4));
    w.AboutItemClick();
    ASSERT_EQ(captions.size(), 2);
    EXPECT_EQ(captions[1], "Om Kvp ...");
}

} // namespace
} // namespace kvp::comm
