// The CAD conversion, sort, merge and observation listing windows under a real X server
// (Xvfb): each window's title as the server holds it, and a screenshot of every page in which
// each visible button and label of the page shows its text.
#include "shell/forms/dxfconversionform.h"
#include "shell/forms/mergeform.h"
#include "shell/forms/microstationexportform.h"
#include "shell/forms/microstationimportform.h"
#include "shell/forms/observationlistingform.h"
#include "shell/forms/sortform.h"
#include "shell/forms/tests/shellformfixture.h"

using namespace kvp;
using namespace kvp::shell;

namespace {

const char* childVariable = "KVP_XVFB_CADFORMS";

class XvfbCadFormsChild : public XvfbFormsChild {
  protected:
    void SetUp() override { SetUpChild(childVariable, {"demo.pkt"}); }
};

TEST_F(XvfbCadFormsChild, EveryPageShowsItsTexts) {
    TDXFFORM toDxf(TDXFFORM::toDxf);
    CheckPages(toDxf, QStringLiteral("Kvp --> DXF"), QStringLiteral("TDXFFORM2"));
    TDXFFORM fromDxf(TDXFFORM::fromDxf);
    CheckPages(fromDxf, QStringLiteral("DXF --> Kvp"), QStringLiteral("TDXFFORM3"));
    Tkvp12eForm exportForm;
    CheckPages(exportForm, QStringLiteral("Kvp --> Microstation"), QStringLiteral("Tkvp12eForm"));
    Tkvp12fForm importForm;
    CheckPages(importForm, QStringLiteral("Microstation --> Kvp"), QStringLiteral("Tkvp12fForm"));
    TsortForm sort;
    CheckPages(sort, QStringLiteral("Sortering"), QStringLiteral("TsortForm"));
    TsammenForm merge;
    CheckPages(merge, QStringLiteral("Sammenlæg 2 kataloger"), QStringLiteral("TsammenForm"));
    TprintobsFrm listing;
    CheckPages(listing, QStringLiteral("Print Observationskatalog"), QStringLiteral("TprintobsFrm"));
}

TEST(XvfbCadForms, WindowsUnderARealXServer) {
    RunChildUnderXvfb(childVariable, QStringLiteral("XvfbCadFormsChild.*"));
}

} // namespace
