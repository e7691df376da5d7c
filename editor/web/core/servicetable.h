#pragma once
// The list windows' operations on a service table (map, feature or coverage services): new,
// copy, delete, moves and deselect-all keep rows 0..count-1 gap-free, and a full table refuses
// with a message instead of writing past its end. The table's current entry follows: a copy
// becomes the current one, a moved entry stays current, and a deletion keeps the current
// entry (or, when it was the one deleted, the row that takes its place). Also the pictures a map service put into the
// drawing, found by their exact file names.
#include "common/data/servicerecords.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace kvp {
struct DrawingState;
}

namespace kvp::web {

// "Listen er fuld (51 tjenester)." when a table cannot take another entry.
QString ServiceTableFullText(int size);

template <typename T, size_t N> struct ServiceTable {
    std::array<T, N>& entries;
    int& count;
    int& current;

    // Appends entry; false (and no change) when the table is full.
    bool append(const T& entry) {
        if (count < 0) count = 0;
        if (count >= int(N)) return false;
        entries[size_t(count++)] = entry;
        return true;
    }
    // A new entry named name, inactive, otherwise empty.
    bool appendNew(const QString& name) {
        T e{};
        e.Navn = name;
        e.Aktiv = false;
        return append(e);
    }
    // A copy of row r named "<Navn> - kopi", made the current entry; false for a bad row or a
    // full table.
    bool appendCopy(int r) {
        if (r < 0 || r >= count) return false;
        T e = entries[size_t(r)];
        e.Navn += QStringLiteral(" - kopi");
        if (!append(e)) return false;
        current = count - 1;
        return true;
    }
    bool remove(int r) {
        if (r < 0 || r >= count) return false;
        for (int i = r; i + 1 < count; ++i) entries[size_t(i)] = entries[size_t(i + 1)];
        entries[size_t(--count)] = T{};
        if (r < current) --current;
        current = std::clamp(current, 0, std::max(0, count - 1));
        return true;
    }
    // Swaps rows r and r + step (step ±1), the moved entry becoming the current one; false when
    // either row is outside the rows.
    bool move(int r, int step) {
        const int to = r + step;
        if (r < 0 || r >= count || to < 0 || to >= count) return false;
        std::swap(entries[size_t(r)], entries[size_t(to)]);
        current = to;
        return true;
    }
    void deselectAll() {
        for (int i = 0; i < count; ++i) entries[size_t(i)].Aktiv = false;
    }
};

template <typename T, size_t N>
ServiceTable<T, N> TableOf(std::array<T, N>& entries, int& count, int& current) {
    return {entries, count, current};
}

// The picture slots holding files the map update wrote for svc in folder: "wms_" + the
// file-safe name + "_" + (with sepLayers, one of its layers + "_") + the tile numbers and the
// extension; never another service's whose name merely begins the same way.
std::vector<int> PictureSlotsOfService(const DrawingState& d, const QString& folder, const WMS_Type& svc);

} // namespace kvp::web
