/*
 * Holds the registered shell in a function-local static, null at first; registering swaps the
 * pointer and returns the old one.
 */
#include "common/dialogs/editorservices.h"

#include <utility>

namespace kvp {

namespace {
EditorShell*& shellSlot() {
    static EditorShell* shell = nullptr;
    return shell;
}
} // namespace

EditorShell* editorShell() {
    return shellSlot();
}

EditorShell* setEditorShell(EditorShell* shell) {
    return std::exchange(shellSlot(), shell);
}

} // namespace kvp
