#include "common/dialogs/presenterhints.h"

#include <utility>

namespace kvp {

namespace {

// The windows run on the main thread only; one slot is enough.
std::optional<PresentHints>& slot() {
    static std::optional<PresentHints> hints;
    return hints;
}

} // namespace

ScopedPresentHints::ScopedPresentHints(PresentHints hints)
    : m_previous(std::exchange(slot(), std::move(hints))) {}

ScopedPresentHints::~ScopedPresentHints() {
    slot() = std::move(m_previous);
}

std::optional<PresentHints> takePresentHints() {
    return std::exchange(slot(), std::nullopt);
}

} // namespace kvp
