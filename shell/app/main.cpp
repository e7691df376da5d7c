// Kvp: the computation shell. "Kvp [project folder]".
#include "shell/forms/polardetailform.h" // free33b: the polar detail survey window
#include "shell/forms/trans2form.h" // free33: the transformation window
// forms35b: differences, new code table, print points, extract points
#include "shell/forms/differencesform.h"
#include "shell/forms/extractpointsform.h"
#include "shell/forms/newcodetableform.h"
#include "shell/forms/printpointsform.h"
#include "shell/shellapp.h"

int main(int argc, char** argv) {
    kvp::shell::RegisterTransformationForm(); // free33
    kvp::shell::RegisterPolarDetailForm();    // free33b
    // forms35b
    kvp::shell::RegisterDifferencesForm();
    kvp::shell::RegisterNewCodeTableForm();
    kvp::shell::RegisterPrintPointsForm();
    kvp::shell::RegisterExtractPointsForm();
    return kvp::shell::RunShell(argc, argv);
}
