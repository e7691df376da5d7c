// Kvp: the computation shell. "Kvp [project folder]".
#include "shell/forms/polardetailform.h" // free33b: the polar detail survey window
#include "shell/forms/trans2form.h" // free33: the transformation window
#include "shell/shellapp.h"

int main(int argc, char** argv) {
    kvp::shell::RegisterTransformationForm(); // free33
    kvp::shell::RegisterPolarDetailForm();    // free33b
    return kvp::shell::RunShell(argc, argv);
}
