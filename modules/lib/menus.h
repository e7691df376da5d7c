// The text-screen settings editor: the main menu and its submenus of general, print,
// catalogue and listing decimal settings, listing column labels, standard folders and file
// extensions, the external programs of the shell's menu choices (TOVR3.PAR) and the code
// system. The menus change the settings blocks in memory only; the external programs menu
// alone reads and writes a file. Every menu leaves at its first question when the console
// answers ENTER (key code 4).
#pragma once

namespace kvp::modlib {

void param_();
void param1_();
void param2_();
void param3_();
void param4_();
void param5_();
void param6_();
void param6a_();
void param7_();
void param8_();

} // namespace kvp::modlib
