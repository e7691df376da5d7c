// The result listing of the design-file conversions: opened on its unit when a name is
// given, with the run's title and catalogue table; closed at the end of the call.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kvp::mst {

inline constexpr int32_t kListingUnit = 55;

// Opens the listing; a listing that cannot be opened is left out for the run.
void open_listing(const std::string& name);
void close_listing();

// Elements by type (0..127), counted for the overview.
using ElementCounts = std::array<int32_t, 128>;

// show_elem_: the element overview of a run (top-level elements by kind, ellipses and arcs
// together) and the records converted, to the listing.
void element_overview(const ElementCounts& counts, int32_t converted);

// The closing message through the message routine, saying so when a write of the call
// failed.
void summary_message(const std::string& text);

} // namespace kvp::mst
