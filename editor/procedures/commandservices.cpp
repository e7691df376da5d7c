/*
 * Gives the editor's procedures one shared object that answers their questions and shows their
 * messages. A static pointer holds the installed object and commandServices() reads it anew on a
 * call, the headless object taking over while the pointer is null. A reference kept across
 * setCommandServices therefore goes on naming the earlier object. The two number prompts bypass
 * this object and loop over dialogServices() instead.
 */
#include "editor/procedures/commandservices.h"

#include "common/data/textutil.h"
#include "editor/procedures/drawingservices.h"
#include "platform/debuglog.h"
#include "platform/messages.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

namespace kvp {

namespace {

class HeadlessCommandServices final : public CommandServices {
  public:
    int chooseItem(const QStringList&, int) override { return -1; }
    std::optional<QString> getObjCode(DrawingState&) override {
        std::optional<QString> text = platform::askText(QStringLiteral("Kode"), QStringLiteral("Kode"));
        if (!text) return std::nullopt;
        // Cuts a picker-style line down to its code: "12 | Vej" gives "12". Nothing before the bar
        // counts as Cancel, so the caller gets no empty code.
        const qsizetype bar = text->indexOf(QLatin1Char('|'));
        const QString code = (bar >= 0 ? text->left(bar) : *text).trimmed();
        if (code.isEmpty()) return std::nullopt;
        return code;
    }
    std::optional<DoublePointOptions> askDoublePointOptions() override { return std::nullopt; }
    int confirm_win(const QString& question) override {
        switch (platform::askYesNoCancel(QStringLiteral("Bekræft"), question)) {
        case platform::Button::Yes:
            return confirmYes;
        case platform::Button::No:
            return confirmNo;
        // Takes in Cancel and whatever else the box returns, so an unclear answer is not read as
        // Yes or No.
        default:
            return confirmCancel;
        }
    }
    void info_win(const QString& text) override {
        platform::showMessage(QString(text).replace(QLatin1Char('#'), QLatin1Char('\n')),
                              QStringLiteral("MAV INFO"));
    }
    void showMessage(const QString& text) override { platform::showMessage(text); }
    void wr_status2(const QString& text) override { platform::logWrite(text); }
    void setBusy(bool) override {}
    void processMessages() override {}
    void Vektor_txt(DrawingState&, txt_type*, punkttype*) override {
        platform::logWrite(QStringLiteral("Vektor_txt uden editor"));
    }
    bool setClipboardText(const QString& text) override {
        // QGuiApplication::clipboard() needs a GUI application; under a plain QCoreApplication, or
        // with none, the cast gives null and the text is refused.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) return false;
        clipboard->setText(text);
        return true;
    }
};

HeadlessCommandServices& headless() {
    static HeadlessCommandServices services;
    return services;
}

CommandServices*& installed() {
    static CommandServices* services = nullptr;
    return services;
}

} // namespace

CommandServices& headlessCommandServices() {
    return headless();
}

CommandServices& commandServices() {
    CommandServices* s = installed();
    return s ? *s : headless();
}

CommandServices* setCommandServices(CommandServices* services) {
    // Read before the overwrite, so ScopedCommandServices can put it back; nested scopes must end
    // in reverse order.
    CommandServices* previous = installed();
    installed() = services;
    return previous;
}

std::optional<double> inputReal(const QString& prompt, double defaultValue, int width, int decimals) {
    DialogServices& dialogs = dialogServices();
    // Formatted once, so after a rejected answer the dialog opens with the default again, not with
    // what was typed.
    const QString shown = QString::asprintf("%*.*f", width, decimals, defaultValue);
    for (;;) {
        const std::optional<QString> answer = dialogs.InputText(shown, prompt);
        if (!answer) return std::nullopt;
        const QString t = QString(*answer).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
        if (!IsNumberText(t)) continue;
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return std::nullopt; // dashes: a missing value
        return v;
    }
}

std::optional<int> inputInteger(const QString& prompt, int defaultValue) {
    DialogServices& dialogs = dialogServices();
    for (;;) {
        const std::optional<QString> answer = dialogs.InputText(QString::number(defaultValue), prompt);
        if (!answer) return std::nullopt;
        bool ok = false;
        // toInt also refuses 2.5 and 3000000000 (beyond int), so these ask again rather than being
        // cut.
        const int v = answer->trimmed().toInt(&ok);
        if (ok) return v;
    }
}

} // namespace kvp
