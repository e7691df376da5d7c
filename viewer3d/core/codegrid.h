#pragma once
// Codes in the scene and the 3D code table as rows of text: the code overview's lines and its
// show/hide by code, the code-table grid's rows (edited, inserted, deleted, sorted) read back
// into the table, and the objects' table slots set again by code after the rows moved.
#include "common/data/suitestate.h"
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::viewer3d {

// The code overview's line of a code in use: the code, "(p)" when pickable, for a pickable code
// " | " and the type name of its table entry, and " | " and the description of the suite's code
// table when that has the code.
QString CodeOverviewLine(const UsedCode& used, const Code3DTable& table, const SuiteTables& s = suite());

// Whether objects of table slot tag are shown: never for a deleted object (negative tag), always
// while no codes are in use, else the switch of the first code in use with that slot (shown when
// none has it).
bool CodeVisible(const SceneModel& model, int tag);

// Every object of the listed kinds gets the visibility of its code; sprites are left as they are,
// and face edges unless withEdges. The objects whose visibility changed.
std::vector<ObjectRef> ShowHideByCode(SceneModel& model, bool withEdges);

// The grid: header row and one row of codeGridColumns texts an entry.
inline constexpr int codeGridColumns = 19;
inline constexpr int codeGridLokColumn = 17, codeGridChangedColumn = 18;
QStringList CodeGridHeaders();
QString CodeGridColour(int32_t colour); // "$" and eight upper-case hexadecimal digits
QStringList CodeGridRow(const table_data_3d& entry, bool changed = false);
std::vector<QStringList> CodeGridRows(const Code3DTable& table);
// The row "&Indsæt" puts in: code 999 of theme "TEMA", a red face, marked changed.
QStringList InsertedCodeGridRow();
// Sorts the rows by column 0, 1 or 2, case-insensitively in the user's order; rows move whole.
void SortCodeGridRows(std::vector<QStringList>& rows, int column);

// Reads the rows into entries 1..n of table, up to the first row whose code is blank (at most
// the table's entries). A cell that is no number leaves the table as it was and gives false with
// badText the cell's text. On success the table is marked changed and changedSlots holds the
// slots of rows marked "Rettet"; their texture materials are made again, the others keep theirs.
bool ReadCodeGridRows(const std::vector<QStringList>& rows, Code3DTable& table, std::vector<int>& changedSlots,
                      QString& badText);

// After the table's rows were rewritten: every object's tag and every code in use's slot become
// the slot of its code's entry again (a deleted object stays deleted; a live object whose code
// lost its entry gets slot 0, the defaults).
void RetagByCode(SceneModel& model, const Code3DTable& table);

// The live objects whose look comes from one of codeSlots (table slots) and whose kind is the scene class of that
// entry's type: those whose symbology is applied again.
std::vector<ObjectRef> ObjectsOfChangedEntries(const SceneModel& model, const Code3DTable& table,
                                               const std::vector<int>& codeSlots);

// The message for a value that cannot be read.
QString BadNumberMessage(const QString& text);

} // namespace kvp::viewer3d
