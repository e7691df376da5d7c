// Kvp: the computation shell. "Kvp [project folder]".
#include "shell/shellapp.h"

int main(int argc, char** argv) {
    return kvp::shell::RunShell(argc, argv);
}
