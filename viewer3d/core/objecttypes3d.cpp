/*
 * Fixed tables translate between an object's keyword, its scene class and the type name shown to
 * the user, each searched from the top until the first match. The picker functions form a pair:
 * one builds the "keyword - name" texts and the other cuts the keyword out again. The last two
 * functions propose code numbers, one by plain counting and one by checking the code table as
 * well.
 */
#include "viewer3d/core/objecttypes3d.h"

#include "common/data/textutil.h"
#include "common/dialogs/records/core/objecttypes.h"
#include "viewer3d/core/codetable3d.h"

#include <utility>

namespace kvp::viewer3d {

namespace {

struct SceneClass {
    const char* keyword;
    const char* sceneClass;
};

// Several keywords may share a class, as LINE and SLINE do, so a class does not lead back to a
// single keyword.
constexpr SceneClass sceneClasses[] = {
    {"POLYGON", "TGLPolygon"},  {"MPOLYGON", "TGLMultiPolygon"}, {"PLANE", "TGLPlane"},
    {"MESH", "TGLMesh"},        {"LINE", "TGLLines"},            {"SLINE", "TGLLines"},
    {"ARROW", "TGLArrowLine"},  {"PIPE", "TGLPipe"},             {"SPIPE", "TGLPipe"},
    {"CUBE", "TGLCube"},        {"SPHERE", "TGLSphere"},         {"SPRITE", "TGLSprite"},
    {"3DS", "TGLFreeForm"},     {"3DSP", "TGLProxyObject"},      {"POINT", "TGLPoints"},
    {"TEXT", "TGLFlatText"},    {"HUDTEXT", "TGLAbsoluteHUDText"}, {"3DTEXT", "TGLSpaceText"},
};

// Some names hold letters outside ASCII, which is why SceneClassToTypeName decodes them as UTF-8.
constexpr std::pair<const char*, const char*> classTypeNames[] = {
    {"TGLPolygon", "Flade"},
    {"TGLMultiPolygon", "Flade(Multi)"},
    {"TGLPlane", "Flade(Plane)"},
    {"TGLMesh", "Flade(Mesh)"},
    {"TGLLines", "Linje"},
    {"TGLArrowLine", "Pil"},
    {"TGLPipe", "Rør"},
    {"TGLCube", "Punkt"},
    {"TGLSphere", "Kugle"},
    {"TGLSprite", "Punkt(Sprite)"},
    {"TGLFreeForm", "Punkt(Symbol)"},
    {"TGLProxyObject", "Punkt(Proxy)"},
    {"TGLPoints", "Punktgruppe"},
    {"TGLFlatText", "Tekst(Plan)"},
    {"TGLAbsoluteHUDText", "Tekst(Altid synlig)"},
    {"TGLSpaceText", "Tekst(3D)"},
};

// Blanks around the number are allowed. On failure n is 0, which is also a valid number, so
// callers must go by the result.
bool wholeNumber(const QString& code, long long& n) {
    bool ok = false;
    n = TrimBlanks(code).toLongLong(&ok);
    return ok;
}

} // namespace

QString KeywordToTypeName(const QString& keyword) {
    for (const ObjectTypeName& t : objectTypeNames())
        if (t.keyword == keyword) return t.name;
    // The dash keeps a picker item readable when its keyword has no name.
    return QStringLiteral("-");
}

QString TypeNameToKeyword(const QString& typeName) {
    return objectTypeKeyword(typeName);
}

QString KeywordToSceneClass(const QString& keyword) {
    for (const SceneClass& c : sceneClasses)
        if (keyword == QLatin1String(c.keyword)) return QString::fromLatin1(c.sceneClass);
    // A keyword without a row, such as FIRE, gives an empty string.
    return {};
}

QString SceneClassToTypeName(const QString& sceneClass) {
    for (const auto& [cls, name] : classTypeNames)
        if (sceneClass == QLatin1String(cls)) return QString::fromUtf8(name);
    return {};
}

QStringList KeywordPickerItems() {
    static const char* const order[] = {"CUBE", "SPHERE",  "3DS",     "3DSP", "FIRE", "LINE",    "SLINE",
                                        "PIPE", "SPIPE",   "ARROW",   "POLYGON", "PLANE", "SHPLANE", "MESH",
                                        "MESHGRP", "TEXT", "HUDTEXT", "3DTEXT", "POINT", "SPRITE"};
    QStringList items;
    for (const char* k : order) {
        const QString keyword = QString::fromLatin1(k);
        // KeywordOfPickerText depends on this separator and on keywords having no dash of their
        // own.
        items << keyword + QStringLiteral(" - ") + KeywordToTypeName(keyword);
    }
    return items;
}

// In a text beginning "CUBE - " the dash is at position 5, and the four characters kept leave out
// the blank before it. Text without a dash, or starting with one, gives an empty string.
QString KeywordOfPickerText(const QString& text) {
    const qsizetype dash = text.indexOf(u'-');
    return dash <= 0 ? QString() : text.left(dash - 1);
}

QString NextFreeCode(const QString& code) {
    long long n = 0;
    return wholeNumber(code, n) ? QString::number(n + 1) : QStringLiteral("999");
}

// Starts one above the given code, or at 100 if that is no whole number. With "41" given and 42
// and 43 in use, the result is "44".
QString CheckCodeNumber(const QString& code, const Code3DTable& table) {
    long long n = 0;
    long long candidate = wholeNumber(code, n) ? n + 1 : 100;
    // Each pass past a used number moves on; at most count passes can be needed.
    for (int pass = 0; pass <= table.count(); ++pass) {
        const QString text = QString::number(candidate);
        bool used = false;
        // Table entries count from 1. Codes are compared as text, so an entry "042" does not make
        // 42 used.
        for (int i = 1; i <= table.count() && !used; ++i) used = table.entry(i).mat_code == text;
        if (!used) return text;
        ++candidate;
    }
    return QString::number(candidate);
}

} // namespace kvp::viewer3d
