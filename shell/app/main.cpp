// Kvp: the computation shell. "Kvp [project folder]".
#include "shell/forms/polardetailform.h" // free33b: the polar detail survey window
// dsfl37: the DSFL and shape conversion forms
#include "shell/forms/dsflexportform.h"
#include "shell/forms/dsflimportform.h"
#include "shell/forms/shapeconversionform.h"
#include "shell/forms/trans2form.h" // free33: the transformation window
// dxf37: the CAD conversion, sort, merge and listing windows
#include "shell/forms/dxfconversionform.h"
#include "shell/forms/mergeform.h"
#include "shell/forms/microstationexportform.h"
#include "shell/forms/microstationimportform.h"
#include "shell/forms/observationlistingform.h"
#include "shell/forms/sortform.h"
// forms35b: differences, new code table, print points, extract points
#include "shell/forms/differencesform.h"
#include "shell/forms/extractpointsform.h"
#include "shell/forms/newcodetableform.h"
#include "shell/forms/printpointsform.h"
#include "shell/shellapp.h"
// forms35a: adjustment, levelling, setting-out, traverse, extraction, plot and network forms
#include "shell/forms/fixedpointextractionform.h"
#include "shell/forms/horizontaladjustmentform.h"
#include "shell/forms/levellingreductionform.h"
#include "shell/forms/networkadjustmentform.h"
#include "shell/forms/plotsetupform.h"
#include "shell/forms/settingoutform.h"
#include "shell/forms/traverseform.h"
// forms36: the raw-data conversions and the text-file import
#include "shell/forms/rawdataconversionform.h"
#include "shell/forms/rawdataexportform.h"
#include "shell/forms/textimportform.h"

int main(int argc, char** argv) {
    kvp::shell::RegisterTransformationForm(); // free33
    kvp::shell::RegisterPolarDetailForm();    // free33b
    kvp::shell::RegisterDxfConversionForm(); // dxf37
    kvp::shell::RegisterMicrostationExportForm();
    kvp::shell::RegisterMicrostationImportForm();
    kvp::shell::RegisterSortForm();
    kvp::shell::RegisterMergeForm();
    kvp::shell::RegisterObservationListingForm();
    // dsfl37
    kvp::shell::RegisterDsflExportForm();
    kvp::shell::RegisterDsflImportForm();
    kvp::shell::RegisterShapeConversionForm();
    // forms35b
    kvp::shell::RegisterDifferencesForm();
    kvp::shell::RegisterNewCodeTableForm();
    kvp::shell::RegisterPrintPointsForm();
    kvp::shell::RegisterExtractPointsForm();
    // forms35a
    kvp::shell::RegisterHorizontalAdjustmentForm();
    kvp::shell::RegisterLevellingReductionForm();
    kvp::shell::RegisterSettingOutForm();
    kvp::shell::RegisterTraverseForm();
    kvp::shell::RegisterFixedPointExtractionForm();
    kvp::shell::RegisterPlotSetupForm();
    kvp::shell::RegisterNetworkAdjustmentForm();
    // forms36
    kvp::shell::RegisterRawDataConversionForm();
    kvp::shell::RegisterRawDataExportForm();
    kvp::shell::RegisterTextImportForm();
    return kvp::shell::RunShell(argc, argv);
}
