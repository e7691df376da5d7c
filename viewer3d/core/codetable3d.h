#pragma once
// The viewer's 3D code table: 1025 slots of table_data_3d (slot 0 the defaults, slots 1..count
// the entries, at most 1024), its file name and folders, read from and written to the
// 3D code table file one line an entry (Parse3DCodeLine / Format3DCodeLine).
#include "common/data/codetable.h"
#include "common/data/records.h"

#include <QDate>
#include <QString>

#include <array>

namespace kvp::viewer3d {

class Code3DTable {
public:
    static constexpr int slotCount = 1025;
    static constexpr int maxEntries = slotCount - 1;

    Code3DTable();

    // The default entry of a slot: code slot + 100, theme "DEFAULT", type "POLYGON", scale 1,
    // direction (1, 0, 0), the unit square's texture corners, no material, pickable.
    static table_data_3d defaultEntry(int slot);

    // Fills every slot with its defaults, empties the table and, when codeFile names an
    // existing file, reads its entries (lines that do not parse or whose keyword is unknown
    // are skipped and logged). A file that exists but cannot be read shows "Fejl i filen: ".
    void read();
    // Writes the header and entries 1..count to codeFile, replacing the file only when every
    // byte was written. Shows "\"<name>\" gemt !", or "Filen <name> kan ikke gemmes !" with
    // the old file kept. Clears changed on success.
    bool write();

    // Appends an entry; the slot number, or 0 when the table is full (nothing changes).
    int append(const table_data_3d& entry);
    // Empties the table (slots keep their contents).
    void clear() { m_count = 0; }

    int count() const { return m_count; }
    // The first row whose code is code (blanks around either ignored); 0 when there is none.
    int findCode(const QString& code) const;
    const table_data_3d& entry(int slot) const { return m_slots[std::size_t(slot)]; }
    table_data_3d& entry(int slot) { return m_slots[std::size_t(slot)]; }

    QString codeFile = QStringLiteral("-");
    QString textureFolder; // in front of bare texture names; empty when unset
    QString symbolFolder;  // in front of bare 3D-symbol names; empty when unset
    bool changed = false;

    Code3DFolders folders() const { return {symbolFolder, textureFolder}; }

private:
    std::array<table_data_3d, slotCount> m_slots;
    int m_count = 0;
};

// The header line of a 3D code table written on date.
QString Code3DHeaderLine(const QDate& date);

} // namespace kvp::viewer3d
