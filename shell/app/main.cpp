// Kvp: the computation shell. "Kvp [project folder]".
#include "shell/forms/polardetailform.h" // free33b: the polar detail survey window
#include "shell/forms/trans2form.h" // free33: the transformation window
#include "shell/shellapp.h"
// forms35a: adjustment, levelling, setting-out, traverse, extraction, plot and network forms
#include "shell/forms/fixedpointextractionform.h"
#include "shell/forms/horizontaladjustmentform.h"
#include "shell/forms/levellingreductionform.h"
#include "shell/forms/networkadjustmentform.h"
#include "shell/forms/plotsetupform.h"
#include "shell/forms/settingoutform.h"
#include "shell/forms/traverseform.h"

int main(int argc, char** argv) {
    kvp::shell::RegisterTransformationForm(); // free33
    kvp::shell::RegisterPolarDetailForm();    // free33b
    // forms35a
    kvp::shell::RegisterHorizontalAdjustmentForm();
    kvp::shell::RegisterLevellingReductionForm();
    kvp::shell::RegisterSettingOutForm();
    kvp::shell::RegisterTraverseForm();
    kvp::shell::RegisterFixedPointExtractionForm();
    kvp::shell::RegisterPlotSetupForm();
    kvp::shell::RegisterNetworkAdjustmentForm();
    return kvp::shell::RunShell(argc, argv);
}
