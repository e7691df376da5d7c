#include "shell/formregistry.h"

#include <QHash>

namespace kvp::shell {

namespace {
QHash<QString, FormOpener>& forms() {
    static QHash<QString, FormOpener> table;
    return table;
}
} // namespace

void RegisterShellForm(const QString& form, FormOpener opener) {
    forms().insert(form, std::move(opener));
}

void UnregisterShellForm(const QString& form) {
    forms().remove(form);
}

bool ShellFormBuilt(const QString& form) {
    return !form.isEmpty() && forms().contains(form);
}

bool OpenShellForm(QWidget* owner, const FormPreset& preset) {
    const auto it = forms().constFind(preset.form);
    if (it == forms().constEnd() || !*it) return false;
    // A copy: the form may register or unregister forms while it is open.
    const FormOpener open = *it;
    open(owner, preset);
    return true;
}

} // namespace kvp::shell
