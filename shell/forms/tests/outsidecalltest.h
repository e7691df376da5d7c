#pragma once
// The set-up of the tests of the forms that call an outside library: a demo project, the shell
// window and the stand-ins' call log (KVP_OUTSIDE_LOG), read back call by call.
#include "shell/forms/tests/shellformfixture.h"

#include <cstdlib>

class OutsideCallTest : public ShellFormTest {
  protected:
    QString log;
    void SetUp() override {
        SetUpDemoProject({}, ModuleMessages::Shown);
        log = root.path() + QStringLiteral("/outside.log");
        setenv("KVP_OUTSIDE_LOG", log.toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        unsetenv("KVP_OUTSIDE_LOG");
        ShellFormTest::TearDown();
    }
    // The log of the calls, one line each; the logged text arguments as Latin-1 (what was passed).
    QStringList Log() const {
        QString t = ReadAll(log);
        if (t.endsWith(u'\n')) t.chop(1);
        return t.isEmpty() ? QStringList() : t.split(u'\n');
    }
    // The arguments of the (first) call: "call X", the ints and the texts, up to INTINIT.
    QStringList Call() const {
        QStringList out;
        for (const QString& l : Log()) {
            if (l.startsWith(QStringLiteral("INTINIT"))) break;
            out << l;
        }
        return out;
    }
    // The lines of a temporary file as the library saw it at the call.
    QStringList FileAtCall(const QString& name) const {
        QStringList out;
        bool in = false;
        for (const QString& l : Log()) {
            if (l.startsWith(QStringLiteral("file ")) || l == QStringLiteral("end")) in = l == "file " + name;
            else if (in && l.startsWith(QStringLiteral("| "))) out << l.mid(2);
        }
        return out;
    }
    bool LoggedFile(const QString& name) const { return Log().contains("file " + name); }
    QString P(const QString& name) const { return project + u'/' + name; }
    // A Latin-1 "text" line of the log for a text with Danish letters.
    static QString Text(const QString& t) { return QStringLiteral("text ") + QString::fromLatin1(t.toLatin1()); }
};
