#pragma once
// The dimension-line settings of the distance window, kept by the main window while the
// editor runs (lengths in metres).
namespace kvp {

struct DimensionSettings {
    double dimArrowLength = 1.0;
    double dimArrowWidth = 0.5;
    bool dimFilledArrow = false;
    bool dimDoubleArrow = false;
    bool dimLengthText = false;
    bool dimParallel = false;
    double dimParallelDist = 0.0; // negative: to the left
    bool dimHelpLines = false;
};

} // namespace kvp
