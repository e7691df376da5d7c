#pragma once
// The 3D object keywords of the 3D code table, their Danish type names and scene classes, and
// the code numbers proposed for new entries.
#include <QString>
#include <QStringList>

namespace kvp::viewer3d {

class Code3DTable;

// "Flade" for "POLYGON" and so on (compared exactly); "-" for any other text.
QString KeywordToTypeName(const QString& keyword);
// The inverse; "-" for any other text.
QString TypeNameToKeyword(const QString& typeName);
// The scene class a keyword produces ("TGLPolygon"); empty for keywords without one
// (SHPLANE, MESHGRP, FIRE) and any other text.
QString KeywordToSceneClass(const QString& keyword);
// The type name the object windows show for a scene class ("Punkt" for "TGLCube"); empty for
// any other class.
QString SceneClassToTypeName(const QString& sceneClass);

// The keyword picker's list: "<keyword> - <type name>" in its order (20 entries).
QStringList KeywordPickerItems();
// The keyword of a picker text: the text before " -" (empty when it has no "-").
QString KeywordOfPickerText(const QString& text);

// The code plus one, or "999" when it is no whole number.
QString NextFreeCode(const QString& code);
// The first code number above code (100 when code is no whole number) that no entry of the
// table uses.
QString CheckCodeNumber(const QString& code, const Code3DTable& table);

} // namespace kvp::viewer3d
