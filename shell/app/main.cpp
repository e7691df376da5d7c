// Kvp: the computation shell. "Kvp [project folder]".
#include "shell/forms/polardetailform.h" // free33b: the polar detail survey window
// dsfl37: the DSFL and shape conversion forms
#include "shell/forms/dsflexportform.h"
#include "shell/forms/dsflimportform.h"
#include "shell/forms/shapeconversionform.h"
#include "shell/forms/trans2form.h" // free33: the transformation window
#include "shell/shellapp.h"

int main(int argc, char** argv) {
    kvp::shell::RegisterTransformationForm(); // free33
    kvp::shell::RegisterPolarDetailForm();    // free33b
    // dsfl37
    kvp::shell::RegisterDsflExportForm();
    kvp::shell::RegisterDsflImportForm();
    kvp::shell::RegisterShapeConversionForm();
    return kvp::shell::RunShell(argc, argv);
}
