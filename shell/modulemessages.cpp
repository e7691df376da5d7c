#include "shell/modulemessages.h"

#include "common/dialogs/errorwindow.h"
#include "modules/kvpdll/kvpdll.h"
#include "platform/messages.h"

namespace kvp::shell {

namespace {

QString TextOf(const int32_t* codes) {
    char buffer[4 * KVPDLL_TEXT_LENGTH + 1];
    const int32_t n = kvpdll_to_utf8(codes, buffer, static_cast<int32_t>(sizeof buffer));
    return QString::fromUtf8(buffer, n);
}

// The handlers must not throw into the module.
int32_t MessageHandler(const int32_t* codes, void*) {
    try {
        return ShowModuleMessage(TextOf(codes));
    } catch (...) {
        return 0;
    }
}

int32_t ErrorHandler(const int32_t* codes, void*) {
    try {
        return ShowModuleError(TextOf(codes));
    } catch (...) {
        return 0;
    }
}

} // namespace

int32_t ShowModuleMessage(const QString& text) {
    const platform::Button answer =
        platform::askMessage({platform::MessageIcon::Information, QStringLiteral("Kvp"), text,
                              platform::Button::Ok | platform::Button::Abort, platform::Button::Ok});
    return answer == platform::Button::Abort ? 1 : 0;
}

int32_t ShowModuleError(const QString& text) {
    const QString source = ErrorReportSource(QString(), text);
    ShowError(text, true, source);
    return errorSilencing().isSilenced(source) ? 1 : 0;
}

void InstallModuleMessageHandlers() {
    kvpdll_set_handlers(&MessageHandler, &ErrorHandler, nullptr);
}

void RemoveModuleMessageHandlers() {
    kvpdll_set_handlers(nullptr, nullptr, nullptr);
}

} // namespace kvp::shell
