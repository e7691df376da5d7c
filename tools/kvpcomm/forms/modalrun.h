#pragma once
// Every modal window of the program is run through RunModal, so that a test can answer it
// (set its fields and close it) instead of a person.
#include <functional>

class QDialog;

namespace kvp::comm {

using ModalRunner = std::function<int(QDialog&)>;

// Runs the dialog modally (exec) or through the runner a test has put in place.
int RunModal(QDialog& dialog);
// Puts runner in place (an empty one: exec again); gives the previous one.
ModalRunner SetModalRunner(ModalRunner runner);

} // namespace kvp::comm
