#pragma once
// The 3D object types of the 3D code table: the names the dialogs show, the keywords the
// table stores, and which fields of the 3D code row editor each keyword uses.
#include <QString>
#include <QStringList>

namespace kvp {

struct ObjectTypeName {
    QString name;    // as the type list shows it ("Flade(Multi)")
    QString keyword; // as the 3D code table stores it ("MPOLYGON")
};

// The object types in the order of the 3D code row editor's type list.
const QList<ObjectTypeName>& objectTypeNames();
// The keyword of a type name; "-" for any other name.
QString objectTypeKeyword(const QString& name);
// The list position of the first type whose keyword equals keyword (trimmed, exact); -1 when
// none does.
int objectTypeIndexOfKeyword(const QString& keyword);

// Which of the 3D code row editor's fields a keyword uses.
struct Code3DFieldRules {
    bool texture = false; // "Tekstur" (file) editable and showing the row's file
    bool symbol = false;  // "3D-symbol" (file) editable and showing the row's file
    enum class Scale {
        None,        // no scale field
        SymbolShown, // the symbol page's scale shows the value, disabled (not stored)
        Size,        // "Størrelse" on the general page, enabled
        Tile,        // the picture page's tile size, enabled
    } scale = Scale::None;
    bool cubemap = false; // "Cubemap" enabled
};
Code3DFieldRules code3DFieldRules(const QString& keyword);

// The read-only 3D page of the code-table row editor: "<keyword> - <description>" entries.
const QStringList& code3DPageTypes();
// The entry of that list whose keyword (the text before " - ") equals keyword; -1 when none.
int code3DPageTypeIndex(const QString& keyword);

} // namespace kvp
