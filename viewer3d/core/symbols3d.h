#pragma once
// 3D symbols placed in the viewer: the model files it takes, the axes of a symbol turned,
// pitched and rolled, and the storing of a placed symbol as a scene object with its catalogue
// line and its 3D code-table row (type "3DSP").
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/core/sceneframe.h"
#include "viewer3d/core/scenemodel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kvp::viewer3d {

inline const QString unknownSymbolKindMessage =
    QStringLiteral("Ukendt 3D filtype. Benyt (.3DS,.OBJ,.STL,.GLB,.PLY)");

// True for the model files a symbol is loaded from (".3DS", ".OBJ", ".GLB", ".PLY", ".STL" in
// any case).
bool KnownSymbolFile(const QString& file);

// The code a new symbol is offered: "100", or with a filled table the first code above 100 that
// no entry holds.
QString NewSymbolCode(const Code3DTable& table);

struct SymbolAxes {
    std::array<float, 3> direction{0, 0, 1};
    std::array<float, 3> up{0, 1, 0};
};
// The reading direction and up of a symbol turned about the up axis, then pitched and rolled
// (degrees).
SymbolAxes SymbolAxesOf(double turn, double pitch, double roll);

// A symbol as the placement window leaves it.
struct PlacedSymbol {
    QString file;   // the model file
    QString number; // point number
    QString code;
    ScenePosition position;
    SymbolAxes axes;
    float scale = 0.1f;
};

struct StoredSymbol {
    ObjectRef object;         // in the FreeForm list
    int row = 0;              // its 3D code-table slot (its tag)
    bool rowWritten = false;  // the row took the symbol (false when the user kept an existing one)
    int line = -1;            // its line in inputList
};

// Stores a placed symbol: a FreeForm object, its point line appended to inputList and its
// code's 3D code-table row of type "3DSP". A code the table already holds asks before that row
// is overwritten ("Kodetabellen opdateres ikke." when not). Nothing (nullopt) when the list is
// full.
std::optional<StoredSymbol> StoreSymbol(SceneModel& model, Code3DTable& table, QStringList& inputList,
                                        const SceneFrame& frame, const QString& axisOrder, const PlacedSymbol& symbol);

} // namespace kvp::viewer3d
