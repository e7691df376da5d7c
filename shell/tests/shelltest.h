#pragma once
// Shared set-up of the shell's tests: a fresh suite, launcher and shell state, a scripted
// presenter, an empty registry section, an install folder with the shell's parameter-file
// templates, and project folders made from the demo project.
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/tests/dialogtest.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/textfile.h"
#include "shell/core/shellstate.h"
#include "shell/kvpmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <memory>

inline QString ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll());
}

inline bool WriteText(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// An executable shell script.
inline bool WriteScript(const QString& path, const QByteArray& body) {
    if (!WriteText(path, "#!/bin/sh\n" + body)) return false;
    return QFile::setPermissions(path,
                                 QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}

class ShellTest : public testing::Test {
  protected:
    QTemporaryDir root;
    QString install; // the install folder, with the templates
    kvp::platform::ScriptedPresenter presenter;
    std::unique_ptr<kvp::platform::ScopedPresenter> scope;

    void SetUp() override {
        kvp::resetSuite();
        kvp::resetLauncher();
        kvp::shell::resetShellState();
        kvp::errorSilencing().reset();
        kvp::platform::Registry::user().deleteKey(QStringLiteral("Software\\Kvp"));
        scope = std::make_unique<kvp::platform::ScopedPresenter>(presenter);
        install = root.path() + QStringLiteral("/install");
        QDir().mkpath(install);
        const QString templates = QStringLiteral(KVP_SOURCE_DIR "/shell/install");
        for (const QString& name : QDir(templates).entryList(QDir::Files))
            QFile::copy(templates + u'/' + name, install + u'/' + name);
    }

    void TearDown() override {
        scope.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // A copy of the demo project (tovr.par and tovr.adm) in a new folder under the root.
    QString DemoProject(const QString& name = QStringLiteral("demo")) {
        const QString folder = root.path() + u'/' + name;
        QDir().mkpath(folder);
        for (const char* file : {"tovr.par", "tovr.adm"})
            QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/") + QString::fromLatin1(file),
                        folder + u'/' + QString::fromLatin1(file));
        for (const char* file : {"tovr.par", "tovr.adm"})
            QFile::setPermissions(folder + u'/' + QString::fromLatin1(file),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return folder;
    }

    kvp::shell::ShellOptions Options(const QStringList& arguments) const {
        kvp::shell::ShellOptions o;
        o.arguments = arguments;
        o.installFolder = install;
        o.desktopFolder = root.path() + QStringLiteral("/desktop");
        o.debugLogFolder = root.path();
        return o;
    }

    std::unique_ptr<kvp::shell::TKVPmain> Window(const QStringList& arguments) {
        return std::make_unique<kvp::shell::TKVPmain>(Options(arguments));
    }

    // Texts shown of one kind.
    QStringList Shown(kvp::platform::ScriptedPresenter::Kind kind) const {
        QStringList texts;
        for (const auto& s : presenter.shown())
            if (s.kind == kind) texts << s.text;
        return texts;
    }
    QStringList Errors() const { return Shown(kvp::platform::ScriptedPresenter::Kind::Error); }
    QStringList Messages() const { return Shown(kvp::platform::ScriptedPresenter::Kind::Message); }
};

// The shell's window on a fresh copy of the demo project: the start of most form tests.
class ShellWindowTest : public ShellTest {
  protected:
    QString project;
    std::unique_ptr<kvp::shell::TKVPmain> window;

    void SetUp() override {
        ShellTest::SetUp();
        project = DemoProject();
        window = Window({project});
    }
};

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

// For the messages of a failed expectation.
inline std::string Joined(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
}
