#pragma once
// Shared set-up of the shell form tests: a copy of the demo project with the demo files a test
// needs, opened in the shell's main window, optionally with the shell's answers to the modules'
// messages; and the two sides of the window checks under a real X server (Xvfb): the child run
// on the demo project that shows the forms, and the parent test that starts it.
#include "platform/tests/xwindowcheck.h"
#include "shell/modulemessages.h"
#include "shell/moduleform.h"
#include "shell/tests/shelltest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QProcess>
#include <QTabWidget>

#include <initializer_list>

// Copies the named files of the demo folder into folder.
inline void CopyDemoFiles(const QString& folder, std::initializer_list<const char*> files) {
    for (const char* file : files)
        QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/") + QString::fromLatin1(file),
                    folder + u'/' + QString::fromLatin1(file));
}

// ogrinfo's feature count of every layer of a file, summed; -1 when it cannot read it.
inline int OgrFeatureCount(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-so"), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    int count = 0;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Feature Count: "))) count += line.mid(15).trimmed().toInt();
    return count;
}

// The point records (" 6 ") of a catalogue.
inline int PointRecords(const QString& file) {
    int n = 0;
    for (const QString& line : ReadAll(file).split(u'\n'))
        if (line.startsWith(QStringLiteral(" 6 "))) ++n;
    return n;
}

// Whether a test's modules report through the shell's message box and error window.
enum class ModuleMessages { Default, Shown };

class ShellFormTest : public ShellTest {
  protected:
    QString project;
    std::unique_ptr<kvp::shell::TKVPmain> window;

    // For SetUp: the shell test's set-up, then the demo project with the named demo files
    // opened in the main window.
    void SetUpDemoProject(std::initializer_list<const char*> demoFiles = {},
                          ModuleMessages messages = ModuleMessages::Default) {
        ShellTest::SetUp();
        project = DemoProject();
        CopyDemoFiles(project, demoFiles);
        window = Window({project});
        if (messages == ModuleMessages::Shown) {
            kvp::shell::InstallModuleMessageHandlers();
            m_messagesShown = true;
        }
    }
    void TearDown() override {
        if (m_messagesShown) kvp::shell::RemoveModuleMessageHandlers();
        m_messagesShown = false;
        ShellTest::TearDown();
    }

  private:
    bool m_messagesShown = false;
};

// The child's side of a window check under Xvfb. It runs only in the child run that
// RunChildUnderXvfb starts, whose variable names the folder for the screenshots.
class XvfbFormsChild : public ShellFormTest {
  protected:
    QString shots;

    // For SetUp: skips the test outside the child run; else the demo project with the files.
    void SetUpChild(const char* childVariable, std::initializer_list<const char*> demoFiles = {}) {
        shots = qEnvironmentVariable(childVariable);
        if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
        SetUpDemoProject(demoFiles);
    }

    // Every page in turn: the title on the server and each enabled text drawn in the page's shot
    // "<name>_<page>.png" (disabled controls draw their text too light to count).
    void CheckPages(QDialog& form, QTabWidget* pages, const QString& caption, const QString& name) {
        for (int page = 0; page < pages->count(); ++page) {
            SCOPED_TRACE(pages->tabText(page).toStdString());
            pages->setCurrentIndex(page);
            kvp::test::expectCaptionAndTexts(&form, caption, shots + QStringLiteral("/%1_%2.png").arg(name).arg(page),
                                             [](const QWidget* c) { return c->isEnabled(); });
        }
        form.close();
    }
    void CheckPages(kvp::shell::TModuleForm& form, const QString& caption, const QString& name) {
        CheckPages(form, form.Pages, caption, name);
    }

    // Shows the window and expects its title on the server and each button's text drawn dark in
    // its shot (written to shots/shotName); gives the shot.
    QImage ExpectButtonTexts(QWidget& form, const QString& caption, const QString& shotName,
                             std::initializer_list<QAbstractButton*> buttons) {
        kvp::test::showAndWait(&form);
        EXPECT_EQ(kvp::test::xName(&form), caption);
        const QImage shot = kvp::test::xShot(&form, shots + u'/' + shotName);
        EXPECT_FALSE(shot.isNull()) << shotName.toStdString();
        if (shot.isNull()) return shot;
        for (QAbstractButton* b : buttons) {
            const QRect r(b->mapTo(&form, QPoint(0, 0)), b->size());
            EXPECT_GT(kvp::test::darkPixels(shot, r.adjusted(4, 4, -4, -4), 100), 10)
                << shotName.toStdString() << ": " << b->text().toStdString();
        }
        return shot;
    }
};

// The parent's side: runs the child's tests (filter) on a new Xvfb; skipped in the child run.
inline void RunChildUnderXvfb(const char* childVariable, const QString& filter, int tests = 1) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    kvp::test::runChildUnderXvfb(childVariable, filter, tests);
}
