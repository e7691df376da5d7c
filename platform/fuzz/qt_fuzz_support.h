// The Qt side of the fuzz support: the input bytes as a file named by a QString, and message
// boxes that answer as a presenter that cannot ask, without printing (a fuzzing run shows
// millions of them).
#pragma once

#include "platform/fuzz/fuzz_support.h"
#include "platform/messages.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>

#include <algorithm>
#include <cstdio>

#include <cstdint>
#include <string>

namespace kvp::fuzz {

class QuietPresenter : public platform::MessagePresenter {
  public:
    platform::Button messageBox(const platform::MessageRequest& request) override {
        return platform::StderrPresenter::refusal(request.buttons);
    }
    void errorWindow(const QString&, const QString&) override {}
    std::optional<QString> askText(const platform::TextRequest&) override { return std::nullopt; }
    std::optional<platform::FileChoice> chooseFile(const platform::FileRequest&) override {
        return std::nullopt;
    }
};

// Puts the quiet presenter in place and the user's folders into the scratch folder; call at
// the start of every input (only the first call does anything).
inline void quiet_and_isolated() {
    static const bool done = [] {
        Scratch::isolate_user_folders();
        static QuietPresenter presenter;
        platform::setPresenter(&presenter);
        // Qt's own warnings (a file name holding a NUL, ...) are expected here.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)done;
}

inline QString qt_path(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The input bytes as the file `name` in the scratch folder.
inline QString input_file(const std::string& name, const uint8_t* data, std::size_t size) {
    return qt_path(Scratch::file(name, data, size));
}

// Two renderings of what was read must be the same (a round trip through a writer and the
// reader again); otherwise both are shown and the run aborts.
inline void expect_same(const QStringList& first, const QStringList& second, const char* what) {
    if (first == second) return;
    for (qsizetype i = 0; i < std::max(first.size(), second.size()); ++i) {
        const QString a = i < first.size() ? first[i] : QStringLiteral("<none>");
        const QString b = i < second.size() ? second[i] : QStringLiteral("<none>");
        if (a != b) {
            std::fprintf(stderr, "line %lld differs:\n  first:  %s\n  second: %s\n", static_cast<long long>(i + 1),
                         qPrintable(a), qPrintable(b));
            break;
        }
    }
    expect(false, what);
}

// The scratch folder (no trailing separator).
inline QString scratch_folder() {
    return qt_path(Scratch::folder());
}

} // namespace kvp::fuzz
