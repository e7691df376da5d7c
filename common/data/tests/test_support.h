// Helpers shared by the tests of common/: readable failures for Qt values, whole files written
// and read back as bytes (both as the platform's tests have them), and a fixture with a
// temporary folder and every message recorded.
#pragma once

#include "platform/messages.h"
#include "platform/tests/filebytes.h"
#include "platform/tests/qtprint.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>
#include <ostream>

// Readable failures for lists of texts (found by argument-dependent lookup, so global).
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}

namespace kvp::test {

// The texts of the error messages a presenter was shown, in order.
inline QStringList errorTexts(const platform::ScriptedPresenter& presenter) {
    QStringList t;
    for (const auto& s : presenter.shown())
        if (s.kind == platform::ScriptedPresenter::Kind::Error) t << s.text;
    return t;
}

// The C locale, a fresh temporary folder and a presenter that records every message.
// A fixture that overrides SetUp calls this one first.
class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(tmp.isValid());
    }
    QString path(const QString& name) const { return tmp.filePath(name); }
    void writeBytes(const QString& name, const QByteArray& bytes) { test::writeBytes(path(name), bytes); }
    QByteArray readBytes(const QString& name) const { return test::readBytes(path(name)); }
    QStringList errors() const { return errorTexts(presenter); }

    QTemporaryDir tmp;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

} // namespace kvp::test
