#include "common/data/suitestate.h"

#include <memory>

namespace kvp {

namespace {
// Heap-held: the code tables alone are several hundred kilobytes.
std::unique_ptr<SuiteTables>& holder() {
    static std::unique_ptr<SuiteTables> state = std::make_unique<SuiteTables>();
    return state;
}
} // namespace

SuiteTables& suite() {
    return *holder();
}

void resetSuite() {
    auto fresh = std::make_unique<SuiteTables>();
    *holder() = std::move(*fresh);
}

} // namespace kvp
