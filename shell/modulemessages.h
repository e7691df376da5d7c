#pragma once
// The shell's answers to the computation modules' messages and errors (the message library
// kvpdll): a message shows in a message box with "OK" and "Afbryd", and "Afbryd" (answer 1)
// stops the module's call; an error shows in the suite's error window, and when its box
// "Vis ikke flere fejlmeddelelser for funktion" is ticked (answer 1) the module reports no
// further error of the call.
#include <QString>

#include <cstdint>

namespace kvp::shell {

// WR_MSG of the shell: 1 when the user chose to stop, else 0.
int32_t ShowModuleMessage(const QString& text);
// WR_ERROR of the shell: 1 when the error's source is silenced (before or by this report).
// The source is the function under way (ErrorFunctionScope) or else the text.
int32_t ShowModuleError(const QString& text);

// Registers the two as kvpdll's handlers (for the process); Remove puts the defaults back.
void InstallModuleMessageHandlers();
void RemoveModuleMessageHandlers();

} // namespace kvp::shell
