/*
 * Holds the fixed tables of 3D object types and the lookups on them. One table pairs display names
 * with stored keywords, and another lists "keyword - description" texts for a page. The keyword
 * links the two, and it also decides which fields apply to a type. Both tables are built on first
 * use and returned by reference, so callers share one list.
 */
#include "common/dialogs/records/core/objecttypes.h"

namespace kvp {

const QList<ObjectTypeName>& objectTypeNames() {
    static const QList<ObjectTypeName> names = {
        {QStringLiteral("Punkt(Kasse)"), QStringLiteral("CUBE")},
        {QStringLiteral("Punkt(Symbol)"), QStringLiteral("3DS")},
        {QStringLiteral("Punkt(Proxy)"), QStringLiteral("3DSP")},
        {QStringLiteral("Punkt(Sprite)"), QStringLiteral("SPRITE")},
        {QStringLiteral("Kugle"), QStringLiteral("SPHERE")},
        {QStringLiteral("Linje"), QStringLiteral("LINE")},
        {QStringLiteral("Linje(Spline)"), QStringLiteral("SLINE")},
        {QStringLiteral("Linje(Pil)"), QStringLiteral("ARROW")},
        {QStringLiteral("Rør"), QStringLiteral("PIPE")},
        {QStringLiteral("Rør(Spline)"), QStringLiteral("SPIPE")},
        {QStringLiteral("Flade"), QStringLiteral("POLYGON")},
        {QStringLiteral("Flade(Plane)"), QStringLiteral("PLANE")},
        {QStringLiteral("Flade(Multi)"), QStringLiteral("MPOLYGON")},
        {QStringLiteral("Flade(Mesh)"), QStringLiteral("MESH")},
        {QStringLiteral("Flade-gruppe"), QStringLiteral("MESHGRP")},
        {QStringLiteral("Flade(Skygge)"), QStringLiteral("SHPLANE")},
        {QStringLiteral("Tekst(Plan)"), QStringLiteral("TEXT")},
        {QStringLiteral("Tekst(Synlig)"), QStringLiteral("HUDTEXT")},
        {QStringLiteral("Tekst(3D)"), QStringLiteral("3DTEXT")},
        {QStringLiteral("Punktsky"), QStringLiteral("POINT")},
        {QStringLiteral("Punkt(Ild)"), QStringLiteral("FIRE")},
    };
    return names;
}

// The name must match exactly, with no trimming: "Rør" gives PIPE, while an unknown name gives
// "-".
QString objectTypeKeyword(const QString& name) {
    for (const ObjectTypeName& t : objectTypeNames())
        if (t.name == name) return t.keyword;
    return QStringLiteral("-");
}

// The result is a position in objectTypeNames(), so reordering that table changes it; an unknown
// keyword gives -1.
int objectTypeIndexOfKeyword(const QString& keyword) {
    const QString k = keyword.trimmed();
    const auto& names = objectTypeNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].keyword == k) return i;
    return -1;
}

Code3DFieldRules code3DFieldRules(const QString& keyword) {
    const QString k = keyword.trimmed();
    // Compares whole keywords and is case-sensitive, so "LINE" does not match "SLINE".
    const auto in = [&k](std::initializer_list<const char*> list) {
        for (const char* s : list)
            if (k == QLatin1String(s)) return true;
        return false;
    };
    Code3DFieldRules r;
    // The multi-polygon is a textured area like the polygon; its keyword is the one the type
    // list stores (MPOLYGON).
    r.texture =
        in({"MESH", "MESHGRP", "PLANE", "SHPLANE", "CUBE", "POLYGON", "MPOLYGON", "SPHERE", "SPRITE"});
    // Needs r.texture to be set already; the test keeps texture and symbol from both being on,
    // should a keyword ever be in both lists.
    r.symbol = !r.texture && in({"3DS", "3DSP"});
    // At most one branch applies. MESH, MESHGRP, MPOLYGON and FIRE match none and keep the scale a
    // new Code3DFieldRules starts with. CUBE, by contrast, gets a texture, the Size scale and a
    // cubemap.
    if (in({"3DS", "3DSP"}))
        r.scale = Code3DFieldRules::Scale::SymbolShown;
    else if (in({"SPHERE", "3DTEXT", "HUDTEXT", "TEXT", "POINT", "CUBE", "PIPE", "SPIPE", "ARROW", "LINE",
                 "SLINE", "SPRITE"}))
        r.scale = Code3DFieldRules::Scale::Size;
    else if (in({"PLANE", "SHPLANE", "POLYGON"}))
        r.scale = Code3DFieldRules::Scale::Tile;
    r.cubemap = in({"CUBE", "SPHERE"});
    return r;
}

// The order differs from objectTypeNames(): LINE is at index 1 here but at 5 there. An index from
// one table must therefore not be used in the other; go through the keyword instead.
const QStringList& code3DPageTypes() {
    static const QStringList types = {
        QStringLiteral("CUBE - Punkt/kasse"),
        QStringLiteral("LINE - Linie"),
        QStringLiteral("POLYGON - Flade"),
        QStringLiteral("MPOLYGON - Flade/multi"),
        QStringLiteral("PLANE - Flade"),
        QStringLiteral("MESH - Flade"),
        QStringLiteral("3DS - Punkt/symbol"),
        QStringLiteral("3DSP - Punkt/proxy"),
        QStringLiteral("SPHERE - Punkt/kugle"),
        QStringLiteral("SPRITE - Punkt/sprite"),
        QStringLiteral("SLINE - Linie/spline"),
        QStringLiteral("PIPE - Linie/rør"),
        QStringLiteral("SPIPE - Linie/Spline rør"),
        QStringLiteral("TEXT - Tekst"),
        QStringLiteral("3DTEXT - 3D Tekst"),
        QStringLiteral("HUDTEXT - Altid synlig"),
        QStringLiteral("POINT - Punktsky"),
        QStringLiteral("MESHGRP - Flade-gruppe"),
        QStringLiteral("ARROW - Linie/pil"),
        QStringLiteral("FIRE - Punkt/Ild"),
        QStringLiteral("SHPLANE - Skygge flade"),
    };
    return types;
}

int code3DPageTypeIndex(const QString& keyword) {
    const QString k = keyword.trimmed();
    const QStringList& types = code3DPageTypes();
    for (int i = 0; i < types.size(); ++i)
        if (types[i].section(QStringLiteral(" - "), 0, 0) == k) return i;
    return -1;
}

} // namespace kvp
