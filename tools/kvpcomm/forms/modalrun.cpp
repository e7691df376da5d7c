/*
 * Sends modal dialogs through one process-wide replaceable function, and falls back to the
 * dialog's own exec while that function is empty.
 */
#include "tools/kvpcomm/forms/modalrun.h"

#include <QDialog>

namespace kvp::comm {

namespace {
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}
} // namespace

int RunModal(QDialog& dialog) {
    if (Runner()) return Runner()(dialog);
    return dialog.exec();
}

ModalRunner SetModalRunner(ModalRunner runner) {
    ModalRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}

} // namespace kvp::comm
