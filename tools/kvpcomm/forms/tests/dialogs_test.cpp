// The parameters dialog with the instrument entries of tovr2.par, the protocol option
// dialogs and their registry values, and the captions of every window.
#include "tools/kvpcomm/forms/tcomportoptions.h"

#include "tools/kvpcomm/forms/radiogroup.h"
#include "tools/kvpcomm/forms/taboutform.h"
#include "tools/kvpcomm/forms/tasciioptionsform.h"
#include "tools/kvpcomm/forms/tcommsplash.h"
#include "tools/kvpcomm/forms/tedudstyr.h"
#include "tools/kvpcomm/forms/tests/commtest.h"
#include "tools/kvpcomm/forms/tgeneralprotocoloptionsform.h"
#include "tools/kvpcomm/forms/tmainform.h"
#include "tools/kvpcomm/forms/tprotocolstatus.h"
#include "tools/kvpcomm/forms/tregform.h"
#include "tools/kvpcomm/forms/tselectport.h"
#include "tools/kvpcomm/forms/tsendkom.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSerialPort>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>

namespace kvp::comm {
namespace {

using platform::Registry;

// Adds a known three-instrument file to the shared fixture, and a way to read a written file back
// as text. A handler given to AnswerDialogs has to be in place before the click that opens a modal
// dialog, because that click does not return until the dialog is answered.
class DialogsTest : public test::CommTest {
  protected:
    void SetUp() override {
        test::CommTest::SetUp();
        // The member is static, so setting it here covers the main windows that a test makes
        // afterwards.
        TMainForm::splashMilliseconds = 0;
    }
    // Three instruments, the second active.
    void ThreeInstruments() {
        // The entries are numbered from 1. Their fields are texts as in the file, and active holds
        // "2" for the chosen instrument and "1" for the others.
        kvpcomm_type a = DefaultInstrument(1), b = DefaultInstrument(2), c = DefaultInstrument(3);
        a.active = "1";
        a.besk = "NORD";
        a.baud = "9600";
        b.active = "2";
        b.besk = "SYD";
        b.baud = "4800";
        // The tests that start the main window with this entry active expect COM1 in the status
        // line.
        b.comnr = "1";
        c.besk = "VESTKYST";
        c.baud = "2400";
        // The entries go through the file and the reader instead of straight into the suite, so
        // the tests start from what the parser makes of the lines.
        WriteLines("tovr2.par", {FormatTovr2Line(a), FormatTovr2Line(b), FormatTovr2Line(c)});
        int error = 0;
        // ReadTovr2Par is given no path, only the suite, so the folder has to be set before the
        // call.
        suite().settingsFolder = project;
        ReadTovr2Par(error, suite());
        // ASSERT macros return from the enclosing function, so this helper has to be void. A
        // failure ends the helper, not the test that called it.
        ASSERT_EQ(error, 0);
    }
    // Decodes with the external iconv tool, so the check does not lean on the program's own
    // conversion. If iconv cannot be started the result is an empty string, which splits into one
    // line and fails the caller's count of 11.
    static QString Utf8OfWindows1252File(const QString& path) {
        QProcess p;
        p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                                         QStringLiteral("UTF-8"), path});
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(DialogsTest, ThreeInstrumentsShowFourAndTheFourthIsWrittenActive) {
    ThreeInstruments();
    // The dialog takes this number by reference and writes the user's choice back into it, so the
    // variable has to outlive the dialog.
    int active = 2;
    TComPortOptions d(active, PortSettings{});
    EXPECT_EQ(d.windowTitle(), "Kommunikationsparametre: " + dir.filePath("tovr2.par"));
    // Three instruments in the file give four in the list: after the last used entry comes a free
    // one, still named "Standard", which can be turned into a new instrument.
    ASSERT_EQ(d.udstyr->count(), 4);
    EXPECT_EQ(d.udstyr->itemText(3), "Standard");
    EXPECT_EQ(d.udstyr->currentIndex(), 1);
    EXPECT_EQ(d.Bauds->itemText(), "4800");
    EXPECT_EQ(d.Paritet->itemText(), "Even");

    // List positions count from 0 and instrument numbers from 1, so position 3 makes active 4. The
    // change takes effect at once, without OK, and the fields switch to the fourth entry's values.
    d.udstyr->setCurrentIndex(3);
    EXPECT_EQ(active, 4);
    EXPECT_EQ(d.Bauds->itemText(), "1200");
    d.Edit3->setText("raw");
    // The handler is called directly with the new text, so the result does not hang on which
    // signal the edit box sends. The lower-case "raw" is found as RAW in the written line.
    d.Edit3Change("raw");
    AnswerDialogs([](QDialog& dlg) {
        auto* name = qobject_cast<TEdudstyr*>(&dlg);
        if (!name) return int(QDialog::Rejected);
        EXPECT_EQ(name->text(), "Standard");
        name->Edit1->setText("Måler 2");
        return int(QDialog::Accepted);
    });
    // Opens the rename dialog, which the handler above fills in and accepts. The new name then
    // shows in the list at the same position.
    d.Button2Click();
    EXPECT_EQ(d.udstyr->itemText(3), "Måler 2");
    d.Button1Click();
    EXPECT_EQ(Messages(), QStringList({"Parametre gemt"}));

    const QString pad = QString(33, u' ');
    // The name field is 40 characters wide: NORD is 4 plus 36 blanks, SYD 3 plus 37, VESTKYST 8
    // plus 32. A name with a blank in it is quoted and the quotes count, so "Måler 2" takes 9 plus
    // 31. The first column is the active mark, which has moved from SYD to the fourth line.
    const QStringList golden = {
        " 1 NORD" + QString(36, u' ') + " 7 E 1 1  9600 N  0  0 GEO J 0  0",
        " 1 SYD" + QString(37, u' ') + " 7 E 1 1  4800 N  0  0 GEO J 0  0",
        " 1 VESTKYST" + QString(32, u' ') + " 7 E 1 1  2400 N  0  0 GEO J 0  0",
        " 2 \"Måler 2\"" + QString(31, u' ') + " 7 E 1 1  1200 N  0  0 RAW J 0  0",
    };
    QStringList lines = Utf8OfWindows1252File(dir.filePath("tovr2.par")).split("\r\n");
    ASSERT_EQ(lines.size(), 11); // ten lines, each ended by CR LF
    EXPECT_TRUE(lines.takeLast().isEmpty());
    EXPECT_EQ(lines.mid(0, 4), golden);
    // Entries that were never filled in are written too, as "Standard" lines, so the file holds
    // ten lines however many instruments are in use.
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(lines[i], " 1 Standard" + pad + "7 E 1 1  1200 N  0  0 GEO J 0  0") << i;
    // Looks at the raw bytes: å is the single byte E5 in Windows-1252, where UTF-8 would have two.
    // The hex escape ends before the l because that is not a hex digit.
    EXPECT_TRUE(test::ReadBytes(dir.filePath("tovr2.par")).contains("\"M\xe5ler 2\""));

    // Read back: the fourth is the active one, and an eleventh line is not taken.
    lines << FormatTovr2Line(DefaultInstrument(1));
    WriteLines("tovr2.par", lines);
    int error = 0;
    ReadTovr2Par(error, suite());
    EXPECT_EQ(suite().instrumentCount, 10);
    // Reading drops the quotes and turns a to z into capitals but leaves å alone, so "Måler 2"
    // comes back as "MåLER 2". The array is used from index 1, so the fourth line is
    // instruments[4].
    EXPECT_EQ(suite().instruments[4].besk, QStringLiteral("MåLER 2"));
    EXPECT_EQ(suite().instruments[4].active, "2");
    int again = 1;
    TComPortOptions ten(again, PortSettings{});
    // The free entry is added only while there is room: 3 instruments gave 4 in the list, but 10
    // stay 10.
    EXPECT_EQ(ten.udstyr->count(), 10);
}

TEST_F(DialogsTest, MarkParityIsStoredAsMAndTheMainWindowOpensThePortWithIt) {
    // Has to come before FormCreate, which opens the port that the scripted instrument sits
    // behind.
    StartInstrument();
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), TMainForm::StartResult::Running);
    AnswerDialogs([](QDialog& dlg) {
        auto* d = qobject_cast<TComPortOptions*>(&dlg);
        if (!d) return int(QDialog::Rejected);
        d->Paritet->setItemIndex(3); // "Mark"
        d->RTSCTS->setChecked(true);
        d->SoftwareXmit->setChecked(true);
        d->Edit1->setText("17");
        d->Edit2->setText("x"); // not a number: the character stays
        // OKClick stores the values and closes the dialog. Its result is then handed on, so
        // S1Click sees an accepted dialog and opens the port with the new settings.
        d->OKClick();
        return d->result();
    });
    w.S1Click();
    EXPECT_EQ(suite().instruments[1].parity, "M");
    EXPECT_EQ(w.statusSection(0), " COM1 7M1 9600");
    EXPECT_TRUE(w.ComPort.isOpen());
    EXPECT_EQ(w.ComPort.parity(), QSerialPort::MarkParity);
    // Asks the terminal device itself for its flags instead of trusting what QSerialPort reports.
    // On Linux, parodd together with cmspar means mark parity; parodd alone would be odd parity.
    QProcess stty;
    stty.start("stty", {"-a", "-F", pty->nearEnd()});
    stty.waitForFinished(5000);
    const QString flags = QString::fromLocal8Bit(stty.readAllStandardOutput());
    // stty prints a flag that is off with a leading minus, as in -parodd. The pattern wants a
    // blank or the start of the text before the name, so a switched-off flag does not match.
    EXPECT_TRUE(flags.contains(QRegularExpression("(^|\\s)parodd(\\s|$)")) && flags.contains(QRegularExpression("(^|\\s)cmspar(\\s|$)")))
        << flags.toStdString();
    EXPECT_TRUE(flags.contains(QRegularExpression("(^|\\s)crtscts(\\s|$)"))) << flags.toStdString();

    Registry& reg = Registry::user();
    EXPECT_EQ(reg.readInteger(flowOptKey, "RTSCTS"), 1);
    EXPECT_EQ(reg.readInteger(flowOptKey, "DTRRTS"), 0);
    EXPECT_EQ(reg.readInteger(flowOptKey, "SoftwareXmit"), 1);
    EXPECT_EQ(reg.readInteger(flowOptKey, "SoftwareRcv"), 0);
    EXPECT_EQ(reg.readInteger(flowOptKey, "XOnChar"), 17);
    EXPECT_EQ(reg.readInteger(flowOptKey, "XOffChar"), 0);
    EXPECT_TRUE(w.state().flowSettings.rtsCts);

    // The next opening shows what was stored.
    bool shownRtsCts = false, shownXmit = false;
    AnswerDialogs([&](QDialog& dlg) {
        auto* d = qobject_cast<TComPortOptions*>(&dlg);
        // The comma joins both assignments into one statement, so both stand under the if.
        if (d) shownRtsCts = d->RTSCTS->isChecked(), shownXmit = d->SoftwareXmit->isChecked();
        return int(QDialog::Rejected);
    });
    w.S1Click();
    EXPECT_TRUE(shownRtsCts);
    EXPECT_TRUE(shownXmit);
}

TEST_F(DialogsTest, AfbrydKeepsTheChosenInstrumentActiveButLeavesThePort) {
    ThreeInstruments();
    StartInstrument();
    TMainForm w;
    ASSERT_EQ(w.FormCreate({project}), TMainForm::StartResult::Running);
    w.show();
    EXPECT_EQ(w.state().activeInstrument, 2);
    EXPECT_EQ(w.statusSection(0), " COM1 7E1 4800");
    AnswerDialogs([](QDialog& dlg) {
        auto* d = qobject_cast<TComPortOptions*>(&dlg);
        // Choosing an entry already changes the active instrument, and the Rejected that follows
        // does not undo it.
        if (d) d->udstyr->setCurrentIndex(0);
        return int(QDialog::Rejected);
    });
    w.S1Click();
    EXPECT_EQ(w.state().activeInstrument, 1);
    EXPECT_EQ(suite().instruments[1].active, "2");
    EXPECT_EQ(suite().instruments[2].active, "1");
    EXPECT_EQ(w.statusSection(0), " COM1 7E1 4800"); // not reopened with the first entry's 9600
    EXPECT_EQ(w.ComPort.baudRate(), 4800);
    // A cancelled dialog writes no flow settings, so on a fresh registry the key does not even
    // come into being.
    EXPECT_FALSE(Registry::user().keyExists(flowOptKey));
}

TEST_F(DialogsTest, AsciiOptionsReachTheRegistryAndComeBack) {
    AsciiOptions running;
    {
        // The form works on running by reference. The inner block destroys the form before the
        // options are checked.
        TAsciiOptionsForm f(running);
        EXPECT_EQ(f.EolChar->text(), "13");
        EXPECT_EQ(f.DelayChar->text(), "10");
        EXPECT_EQ(f.DelayLine->text(), "20");
        EXPECT_EQ(f.AscTimeout->text(), "364");
        EXPECT_EQ(f.UploadCR->itemText(), "Send");
        f.UploadCR->setItemIndex(1);  // "Send LF Efter"
        f.DownloadLF->setItemIndex(2); // "Fjern"
        f.StopCtrlZ->setChecked(true);
        f.DelayChar->setText("0");
        f.EolChar->setText("1x"); // not a whole number: kept
        f.OKClick();
    }
    // The list position decides the value: position 1 is Add and position 2 is Strip. The same
    // numbers go to the registry below.
    EXPECT_EQ(running.sendCr, Translate::Add);
    EXPECT_EQ(running.receiveLf, Translate::Strip);
    EXPECT_EQ(running.charDelayMs, 0);
    EXPECT_EQ(running.eolChar, 13);
    Registry& reg = Registry::user();
    EXPECT_EQ(reg.readInteger(asciiOptKey, "UploadCR"), 1);
    EXPECT_EQ(reg.readInteger(asciiOptKey, "DownloadLF"), 2);
    EXPECT_EQ(reg.readInteger(asciiOptKey, "StopCtrlZ"), 1);
    EXPECT_EQ(reg.readInteger(asciiOptKey, "DelayChar"), 0);
    EXPECT_EQ(reg.readInteger(asciiOptKey, "EolChar"), 13);

    AsciiOptions nextRun; // start values, replaced at the first opening
    TAsciiOptionsForm again(nextRun);
    // The constructor has already replaced the start values with the stored ones, before anything
    // is clicked.
    EXPECT_EQ(nextRun.sendCr, Translate::Add);
    EXPECT_EQ(again.UploadCR->itemText(), "Send LF Efter");
    EXPECT_EQ(again.DownloadLF->itemText(), "Fjern");
    EXPECT_TRUE(again.StopCtrlZ->isChecked());
    EXPECT_EQ(again.DelayChar->text(), "0");
    again.DelayLine->setText("999");
    // A real click on the button also tests its connection, where the OK checks call the handler
    // directly. The typed 999 is dropped and 20 stays in both the registry and the options.
    again.AfbrydButton->click(); // writes nothing
    EXPECT_EQ(reg.readInteger(asciiOptKey, "DelayLine"), 20);
    EXPECT_EQ(nextRun.lineDelayMs, 20);

    GeneralOptions general;
    {
        TGeneralProtocolOptionsForm g(general);
        EXPECT_FALSE(g.RTSWrite->isChecked());
        g.RTSWrite->setChecked(true);
        g.OKClick();
    }
    EXPECT_TRUE(general.rtsWhenWriting);
    EXPECT_EQ(reg.readInteger(genOptKey, "RTSWrite"), 1);
    EXPECT_EQ(reg.readInteger(genOptKey, "SavePartials"), 0);
    GeneralOptions fresh;
    TGeneralProtocolOptionsForm g2(fresh);
    // A new options object takes over the stored value as soon as the form is built, and the check
    // box follows it.
    EXPECT_TRUE(g2.RTSWrite->isChecked());
    EXPECT_TRUE(fresh.rtsWhenWriting);
}

TEST_F(DialogsTest, TheMainWindowsPlacementIsKept) {
    {
        TMainForm w;
        w.setGeometry(40, 50, 640, 420);
        w.show();
        // The placement is expected in the registry after this close, without any explicit save.
        w.close();
    }
    Registry& reg = Registry::user();
    EXPECT_EQ(reg.readInteger(kvpcommKey, "RCWidth"), 640);
    EXPECT_EQ(reg.readInteger(kvpcommKey, "RCHeight"), 420);
    EXPECT_EQ(reg.readBinary(kvpcommKey, "RCWindowState"), QByteArray(1, '\0'));
    EXPECT_EQ(reg.readInteger(kvpcommKey, "ZOrder"), 0);
    TMainForm again;
    // The size is there before show, so it is the constructor that restores it.
    EXPECT_EQ(again.size(), QSize(640, 420));
    TRegForm keeper(&again, "\\Software\\Kvp\\other\\");
    // A backslash at the end of the key is cut off, while the one at the front stays.
    EXPECT_EQ(keeper.regKey(), "\\Software\\Kvp\\other");
}

TEST_F(DialogsTest, CaptionsAndTextsOfEveryWindow) {
    TSendKom kom;
    EXPECT_EQ(kom.windowTitle(), "Send Kommando til udstyr");
    EXPECT_EQ(kom.VentCheck->text(), "Vent på klartegn fra udstyr");
    EXPECT_EQ(kom.KlarTegn->text(), "*");
    EXPECT_EQ(kom.GsiCheck->text(), "GSI protokol");
    EXPECT_EQ(kom.HjaelpMemo->toPlainText().split('\n').size(), 8);
    EXPECT_TRUE(kom.HjaelpMemo->toPlainText().startsWith("Geodimeter:\nHent job-fil: OM=<job>\n"));
    TEdudstyr name("x");
    EXPECT_EQ(name.windowTitle(), "Ret tekst");
    TAboutForm about;
    EXPECT_EQ(about.windowTitle(), "Om Kvp ...");
    EXPECT_EQ(about.Version->text(), "Version: 2004.02.01");
    AsciiOptions a;
    TAsciiOptionsForm ascii(a);
    EXPECT_EQ(ascii.windowTitle(), "ASCII Protokol Parametre");
    GeneralOptions g;
    TGeneralProtocolOptionsForm general(g);
    EXPECT_EQ(general.windowTitle(), "Generelle Protokol Parametre");
    TSelectPort chooser;
    EXPECT_EQ(chooser.windowTitle(), "Select Port");
    // No instrument is started in this test, so COM1 still leads to its usual device name.
    EXPECT_EQ(chooser.PortList->item(0)->text(), "COM1  /dev/ttyS0");
    TCommSplash splash;
    EXPECT_EQ(splash.Comments->text(), "Seriel Import/Export af rådata");
    TMainForm w;
    AsciiProtocol p;
    TProtocolStatus status(p);
    EXPECT_EQ(status.windowTitle(), "Protocol Status");
    // FormCreate has not run, so no port is known and a question mark stands for its number. Here
    // the parity comes before the data bits, as N81, while a started window writes 7E1.
    EXPECT_EQ(w.statusSection(0), "COM? N81 19200");
    QStringList menus;
    for (QAction* m : w.menuBar()->actions())
        menus << m->text();
    EXPECT_EQ(menus, QStringList({"&Filer", "&Redigér", "&Parametre", "&Hjælp"}));
}

} // namespace
} // namespace kvp::comm
