#pragma once
// What the window tests share: an application, a project folder with its parameter files,
// a pseudo-terminal pair behind COM1 with a scripted instrument, scripted messages, and
// dialogs answered by the test.
#include "common/data/settingsfiles.h"
#include "common/data/tovrfiles.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "platform/tests/qtprint.h"
#include "tools/kvpcomm/core/portsettings.h"
#include "tools/kvpcomm/core/tests/ptyinstrument.h"
#include "tools/kvpcomm/forms/modalrun.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kvp::comm::test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "kvpcomm_forms_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class CommTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        resetSuite();
        project = dir.path();
        rawFolder = dir.filePath("raa");
        QDir().mkpath(rawFolder);
        WriteLines("tovr.par", {FormatTovrParLine(51, "/opt/kvp/"), FormatTovrParLine(56, rawFolder + "/")});
        WriteLines("tovr.adm", {"6 JOB"});
        kvpcomm_type e = DefaultInstrument(1);
        e.baud = "9600";
        WriteLines("tovr2.par", {FormatTovr2Line(e)});
    }
    void TearDown() override {
        SetModalRunner({});
        instrument.reset();
        pty.reset();
        resetSuite();
    }
    void WriteLines(const QString& name, const QStringList& lines) {
        ASSERT_EQ(platform::writeTextFile(dir.filePath(name), lines), platform::FileError::None);
    }
    // COM1 is the near end of a fresh pty pair; the instrument sits on the far end.
    void StartInstrument() {
        pty = std::make_unique<PtyPair>();
        ASSERT_TRUE(pty->ok());
        ASSERT_TRUE(SetComDevice(1, pty->nearEnd()));
        instrument = std::make_unique<ScriptedInstrument>(pty->farEnd());
        ASSERT_TRUE(instrument->ok());
    }
    // Every modal window goes to answer (which gives the dialog's result).
    void AnswerDialogs(std::function<int(QDialog&)> answer) { SetModalRunner(std::move(answer)); }
    QStringList Messages() const {
        QStringList m;
        for (const auto& s : presenter.shown())
            if (s.kind == platform::ScriptedPresenter::Kind::Message) m << s.text;
        return m;
    }

    QTemporaryDir dir;
    QString project, rawFolder;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<ScriptedInstrument> instrument;
};

} // namespace kvp::comm::test
