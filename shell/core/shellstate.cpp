/*
 * Supplies the version texts and the one ShellState, built at the first shellState() call. A reset
 * assigns defaults into that same object, so references taken earlier stay valid and see the fresh
 * values.
 */
#include "shell/core/shellstate.h"

namespace kvp::shell {

QString VersionCaption() {
    return QStringLiteral("Kvp Version 6.6.0");
}

QString VersionDateText() {
    return QStringLiteral("Kvp Version 6.6.0 (2026.06.01)");
}

QString VersionPrintText() {
    return QStringLiteral("Kvp Version 6.6.0 - 2026.06.01");
}

QString ProjectCaption(const QString& job) {
    return VersionCaption() + QStringLiteral(" - ") + job;
}

ShellState& shellState() {
    static ShellState state;
    return state;
}

void resetShellState() {
    shellState() = ShellState();
}

} // namespace kvp::shell
