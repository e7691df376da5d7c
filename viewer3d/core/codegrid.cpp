#include "viewer3d/core/codegrid.h"

#include "common/data/codetable.h"
#include "common/data/textutil.h"
#include "viewer3d/core/objecttypes3d.h"

#include <algorithm>
#include <map>
#include <optional>

namespace kvp::viewer3d {

namespace {

const table_data_3d* entryOf(const Code3DTable& table, int slot) {
    return slot >= 1 && slot <= table.count() ? &table.entry(slot) : nullptr;
}

QString fixed2(double v) {
    return QString::number(v, 'f', 2);
}

std::optional<double> readReal(const QString& text) {
    bool ok = false;
    const double v = TrimBlanks(text).toDouble(&ok); // QString reads "." whatever the locale
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<int32_t> readColour(const QString& text) {
    const QString t = TrimBlanks(text);
    bool ok = false;
    if (t.startsWith(u'$')) {
        const uint v = t.mid(1).toUInt(&ok, 16);
        return ok ? std::optional<int32_t>(int32_t(v)) : std::nullopt;
    }
    const int v = t.toInt(&ok);
    return ok ? std::optional<int32_t>(v) : std::nullopt;
}

// The slot of code's entry, 0 when the table has none.
int slotOfCode(const std::map<QString, int>& codeSlots, const QString& code) {
    const auto it = codeSlots.find(TrimBlanks(code));
    return it == codeSlots.end() ? 0 : it->second;
}

std::map<QString, int> slotsByCode(const Code3DTable& table) {
    std::map<QString, int> codeSlots;
    for (int i = table.count(); i >= 1; --i) codeSlots[TrimBlanks(table.entry(i).mat_code)] = i; // first entry wins
    return codeSlots;
}

} // namespace

QString CodeOverviewLine(const UsedCode& used, const Code3DTable& table, const SuiteTables& s) {
    QString line = used.code;
    if (used.pickable) {
        line += QStringLiteral("(p)");
        const table_data_3d* e = entryOf(table, used.codeIdx);
        line += QStringLiteral(" | ") + KeywordToTypeName(e ? e->mat_type : QString());
    }
    bool found = false;
    const int row = FindCode(used.code, found, s);
    if (found) line += QStringLiteral(" | ") + s.codeTable[std::size_t(row)].beskriv;
    return line;
}

bool CodeVisible(const SceneModel& model, int tag) {
    if (tag < 0) return false;
    if (model.usedCodes.empty()) return true;
    for (const UsedCode& u : model.usedCodes)
        if (u.codeIdx == tag) return u.vis;
    return true;
}

std::vector<ObjectRef> ShowHideByCode(SceneModel& model, bool withEdges) {
    using K = SceneKind;
    static constexpr K order[] = {K::Polygon, K::MultiPolygon, K::Line,  K::Edge,     K::Cube,     K::Plane,
                                  K::Mesh,    K::Sphere,       K::Pipe,  K::Fire,     K::Arrow,    K::FreeForm,
                                  K::Proxy,   K::PointCloud,   K::Text,  K::HUDText,  K::SpaceText, K::MeshGroup};
    std::vector<ObjectRef> changed;
    for (K kind : order) {
        if (kind == K::Edge && !withEdges) continue;
        auto& list = model.list(kind);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool vis = CodeVisible(model, list[i].tag);
            if (list[i].visible == vis) continue;
            list[i].visible = vis;
            changed.push_back({kind, int(i)});
        }
    }
    return changed;
}

QStringList CodeGridHeaders() {
    return {QStringLiteral("Kode"),        QStringLiteral("Tema"),
            QStringLiteral("Type"),        QStringLiteral("Farve"),
            QStringLiteral("Filnavn"),     QStringLiteral("Skalering/Størrelse"),
            QStringLiteral("Retning 1/Gennemsigtighed"), QStringLiteral("Retning 2"),
            QStringLiteral("Retning 3"),   QStringLiteral("Txt x1/Op 1"),
            QStringLiteral("Txt y1/Op 2"), QStringLiteral("Txt x2/Op 3"),
            QStringLiteral("Txt y2"),      QStringLiteral("Txt x3"),
            QStringLiteral("Txt y3"),      QStringLiteral("Txt x4"),
            QStringLiteral("Txt y4"),      QStringLiteral("Lok"),
            QStringLiteral("Rettet")};
}

QString CodeGridColour(int32_t colour) {
    return QStringLiteral("$%1").arg(uint32_t(colour), 8, 16, QLatin1Char('0')).toUpper();
}

QStringList CodeGridRow(const table_data_3d& e, bool changed) {
    QStringList row{e.mat_code, e.mat_theme, e.mat_type, CodeGridColour(e.mat_color), e.mat_filename,
                    fixed2(e.mat_scale)};
    for (float d : e.mat_direction) row << fixed2(d);
    for (int i = 0; i < 8; ++i) row << fixed2(e.mat_txtCoord[std::size_t(i)]);
    row << QString::fromLatin1(e.mat_pickable ? "1" : "0") << QString::fromLatin1(changed ? "1" : "0");
    return row;
}

std::vector<QStringList> CodeGridRows(const Code3DTable& table) {
    std::vector<QStringList> rows;
    for (int i = 1; i <= table.count(); ++i) rows.push_back(CodeGridRow(table.entry(i)));
    return rows;
}

QStringList InsertedCodeGridRow() {
    QStringList row{QStringLiteral("999"), QStringLiteral("TEMA"), QStringLiteral("POLYGON"),
                    QStringLiteral("$000000FF"), QStringLiteral("-"), QStringLiteral("1.0")};
    for (int c = 6; c <= 16; ++c) row << QStringLiteral("0.0");
    row << QStringLiteral("1") << QStringLiteral("1");
    return row;
}

void SortCodeGridRows(std::vector<QStringList>& rows, int column) {
    if (column < 0 || column > 2) return;
    std::stable_sort(rows.begin(), rows.end(), [column](const QStringList& a, const QStringList& b) {
        return QString::localeAwareCompare(a.value(column).toLower(), b.value(column).toLower()) < 0;
    });
}

bool ReadCodeGridRows(const std::vector<QStringList>& rows, Code3DTable& table, std::vector<int>& changedSlots,
                      QString& badText) {
    const std::map<QString, int> oldSlots = slotsByCode(table);
    std::vector<table_data_3d> entries;
    std::vector<int> changed;
    for (const QStringList& row : rows) {
        if (TrimBlanks(row.value(0)).isEmpty() || int(entries.size()) >= Code3DTable::maxEntries) break;
        table_data_3d e = Code3DTable::defaultEntry(int(entries.size()) + 1);
        e.mat_code = row.value(0);
        e.mat_theme = row.value(1);
        e.mat_type = row.value(2);
        const auto colour = readColour(row.value(3));
        if (!colour) {
            badText = row.value(3);
            return false;
        }
        e.mat_color = *colour;
        e.mat_filename = row.value(4);
        std::array<double, 12> reals{};
        for (int c = 5; c <= 16; ++c) {
            const auto v = readReal(row.value(c));
            if (!v) {
                badText = row.value(c);
                return false;
            }
            reals[std::size_t(c - 5)] = *v;
        }
        e.mat_scale = float(reals[0]);
        for (int i = 0; i < 3; ++i) e.mat_direction[std::size_t(i)] = float(reals[std::size_t(1 + i)]);
        for (int i = 0; i < 8; ++i) e.mat_txtCoord[std::size_t(i)] = float(reals[std::size_t(4 + i)]);
        e.mat_pickable = TrimBlanks(row.value(codeGridLokColumn)) == u"1";
        const bool rowChanged = TrimBlanks(row.value(codeGridChangedColumn)) == u"1";
        // An unchanged row keeps the texture material made for its code; a changed one gets a new one.
        const int old = rowChanged ? 0 : slotOfCode(oldSlots, e.mat_code);
        e.mat_lib_used = old > 0 ? table.entry(old).mat_lib_used : -1;
        entries.push_back(e);
        if (rowChanged) changed.push_back(int(entries.size()));
    }
    table.clear();
    for (const table_data_3d& e : entries) table.append(e);
    table.changed = true;
    changedSlots = std::move(changed);
    return true;
}

void RetagByCode(SceneModel& model, const Code3DTable& table) {
    const std::map<QString, int> codeSlots = slotsByCode(table);
    for (int k = 0; k < sceneKindCount; ++k)
        for (SceneObject& o : model.list(SceneKind(k))) {
            const int slot = slotOfCode(codeSlots, o.code);
            if (!o.deleted())
                o.tag = slot;
            else if (slot > 0)
                o.tag = -slot;
        }
    for (UsedCode& u : model.usedCodes) {
        u.codeIdx = slotOfCode(codeSlots, u.code);
        if (u.codeIdx > 0) u.pickable = table.entry(u.codeIdx).mat_pickable;
    }
}

std::vector<ObjectRef> ObjectsOfChangedEntries(const SceneModel& model, const Code3DTable& table,
                                               const std::vector<int>& codeSlots) {
    std::vector<ObjectRef> refs;
    for (int k = 0; k < sceneKindCount; ++k) {
        const SceneKind kind = SceneKind(k);
        const QString className = KindClassName(kind);
        const auto& list = model.list(kind);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const SceneObject& o = list[i];
            if (o.deleted() || std::find(codeSlots.begin(), codeSlots.end(), o.tag) == codeSlots.end()) continue;
            if (KeywordToSceneClass(table.entry(o.tag).mat_type) == className) refs.push_back({kind, int(i)});
        }
    }
    return refs;
}

QString BadNumberMessage(const QString& text) {
    return QStringLiteral("Fejl i numrisk værdi: |") + text + u'|';
}

} // namespace kvp::viewer3d
