// Fuzz target of the observation file reader: the bytes are an observation file, grouped into
// set-ups; each set-up's sightings, detail output and result block are then made from it.
#include "platform/fuzz/qt_fuzz_support.h"
#include "shell/geodesy/observationfile.h"
#include "shell/geodesy/setupresult.h"

#include <cstdint>

using namespace kvp;
using namespace kvp::geodesy;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("fuzz.obs", data, size);
    for (int saveMode : {1, 2}) {
        SetupState s;
        s.saveMode = saveMode;
        (void)ReadObservationFile(s, file);
        ResultListing listing;
        listing.Start(false);
        QStringList output;
        for (int k = 0; k < int(s.setups.size()); ++k) {
            s.currentSetup = k;
            getOpstInfo(s);
            WriteSetupResult(s, SetupResult{}, listing);
            CollectDetailOutput(s, output);
        }
        SortNewFixPoints(s, s.fixCountRead, int(s.fixPoints.size()));
    }
    return 0;
}
