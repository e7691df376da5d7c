/*
 * Reorders the network point table, whose entries are spread over parallel arrays in the shared
 * state and addressed by 1-based slots. Copying, exchanging and rotating go through one list of
 * field arrays, so an entry's fields stay together. `sortp_` sorts two neighbouring groups
 * separately and uses the slot after the last entry as scratch, overwriting what stood there.
 */
#include "modules/lib/pointarrays.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "modules/lib/messages.h"
#include "modules/lib/state.h"
#include "modules/lib/text.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

// Applies `f` to every field array of the network point table.
template <class F> void each_field(LibState& s, F&& f) {
    // An array that is to travel with its entry must be listed here; one left out would keep its
    // old order while the others move.
    f(s.ref2.ref_number);
    f(s.ref2.ref_code);
    f(s.ref2.ref_origin);
    f(s.ref1.ref_y);
    f(s.ref1.ref_x);
    f(s.ref1.ref_h);
    f(s.ph1.point_x);
    f(s.ph1.point_y);
    f(s.ph1.point_h);
    f(s.netr8.net_value_1);
    f(s.netr8.net_value_2);
    f(s.netr8.net_value_3);
    f(s.neti1.move_to_end);
    f(s.neti1.number_length);
}

void copy_entry(int32_t to, int32_t from) {
    if (to == from) return;
    each_field(lib(), [&](auto& v) { v[static_cast<std::size_t>(to - 1)] = v[static_cast<std::size_t>(from - 1)]; });
}

void exchange_entries(int32_t i, int32_t j) {
    each_field(lib(), [&](auto& v) { std::swap(v[static_cast<std::size_t>(i - 1)], v[static_cast<std::size_t>(j - 1)]); });
}

bool in_table(int32_t slot) {
    return slot >= 1 && slot <= kPointListSize;
}

bool number_greater(int32_t i, int32_t j) {
    const LibState& s = lib();
    return compare_text(s.ref2.ref_number[static_cast<std::size_t>(i - 1)].view(),
                        s.ref2.ref_number[static_cast<std::size_t>(j - 1)].view()) > 0;
}

int32_t& length_of(int32_t k) {
    return lib().neti1.number_length[static_cast<std::size_t>(k - 1)];
}

// Exchange pass by number over entries first..last.
void by_number(int32_t first, int32_t last) {
    // After each round of the outer loop slot i holds the lowest number of i to last.
    for (int32_t i = first; i < last; ++i)
        for (int32_t j = i + 1; j <= last; ++j)
            if (number_greater(i, j)) exchange_entries(i, j);
}

// Stable insertion by number length over entries first..last, through the scratch slot.
void by_length(int32_t first, int32_t last, int32_t scratch) {
    for (int32_t i = first; i < last; ++i) {
        copy_entry(scratch, i + 1);
        int32_t p = i;
        // The strict comparison leaves equal lengths in the order `by_number` gave them: 10, 100,
        // 9 in text order becomes 9, 10, 100.
        while (p >= first && length_of(p) > length_of(scratch)) {
            copy_entry(p + 1, p);
            --p;
        }
        copy_entry(p + 1, scratch);
    }
}

} // namespace

void movpkt_(int32_t& to, int32_t& from, int32_t& /*unused*/) {
    if (!in_table(to) || !in_table(from)) return;
    copy_entry(to, from);
}

void sortp_(int32_t& /*passed_on*/) {
    LibState& s = lib();
    const int32_t n = s.neti1.first_group_count, m = s.neti2.entry_count;
    if (m < 0 || m > kPointListSize - 1 || n < 0 || n > m) {
        wrerr_("For mange punkter til sortering (max. 4999)", 1);
        return;
    }
    const int32_t scratch = m + 1;
    // The length is the last non-blank column. It must be set before sorting, since it is a field
    // that moves with its entry.
    for (int32_t k = 1; k <= m; ++k) {
        int32_t first = 1, last = 1;
        chrnbl_(s.ref2.ref_number[static_cast<std::size_t>(k - 1)], first, last);
        length_of(k) = last;
    }
    by_number(1, n);
    by_length(1, n, scratch);

    int32_t moved = 0;
    // After a move the next entry has slid into slot k, so k stays and only `looked` advances.
    // With A and C flagged, A B C becomes B C A, then B A C, and one entry is kept.
    for (int32_t k = 1, looked = 0; k <= n && looked < n; ++looked) {
        if (s.neti1.move_to_end[static_cast<std::size_t>(k - 1)] != 1) {
            ++k;
            continue;
        }
        ++moved;
        copy_entry(scratch, k);
        s.neti1.move_to_end[static_cast<std::size_t>(scratch - 1)] = 2;
        for (int32_t j = k + 1; j <= n; ++j)
            copy_entry(j - 1, j);
        copy_entry(n, scratch);
    }
    s.neti2.first_group_kept = n - moved;

    by_number(n + 1, m);
    by_length(n + 1, m, scratch);
}

void ofasny_(int32_t& a, int32_t& b) {
    if (a == 0 || b == 0) return;
    // Comparing a with the room left beside b avoids forming a + b, which could overflow.
    if (a < 0 || b < 0 || a > kPointListSize - b) {
        wrerr_("For mange punkter til ombytning", 1);
        return;
    }
    // Rotating each field array over 1..a+b moves every field with its entry.
    each_field(lib(), [&](auto& v) { std::rotate(v.begin(), v.begin() + a, v.begin() + a + b); });
}

} // namespace kvp::modlib
