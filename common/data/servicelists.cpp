#include "common/data/servicelists.h"

#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/settingsfiles.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/secretstore.h"
#include "platform/textfile.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace kvp {

namespace {

enum class Kind {
    Text,     // as written
    Scale,    // text, "0" when empty
    CellSize, // text, "0.40" when empty
    Password, // text, sealed
    Flag,
    Real,
    Integer,
};

template <typename T> struct FieldDef {
    Kind kind;
    QString T::*text = nullptr;
    bool T::*flag = nullptr;
    double T::*real = nullptr;
    int32_t T::*integer = nullptr;
};

template <typename T> FieldDef<T> text(QString T::*m, Kind k = Kind::Text) {
    return {k, m, nullptr, nullptr, nullptr};
}
template <typename T> FieldDef<T> flag(bool T::*m) {
    return {Kind::Flag, nullptr, m, nullptr, nullptr};
}
template <typename T> FieldDef<T> real(double T::*m) {
    return {Kind::Real, nullptr, nullptr, m, nullptr};
}
template <typename T> FieldDef<T> integer(int32_t T::*m) {
    return {Kind::Integer, nullptr, nullptr, nullptr, m};
}

const std::vector<FieldDef<WMS_Type>>& WmsFields() {
    using W = WMS_Type;
    static const std::vector<FieldDef<W>> fields = {
        text(&W::Navn),
        text(&W::URL),
        text(&W::RefSys),
        text(&W::ServiceName),
        text(&W::Layers),
        text(&W::Wmtver),
        text(&W::maxWidth),
        text(&W::maxHeight),
        flag(&W::Transparent),
        flag(&W::Aktiv),
        text(&W::imageType),
        text(&W::minScale, Kind::Scale),
        text(&W::maxScale, Kind::Scale),
        text(&W::loginString),
        text(&W::passwordString, Kind::Password),
        flag(&W::useTiles),
        real(&W::minx),
        real(&W::miny),
        real(&W::maxx),
        real(&W::maxy),
        flag(&W::sepLayers),
        flag(&W::queryable),
        integer(&W::infoFormat),
        text(&W::Styles),
        // Written after the older fields so that lists written before them still read.
        text(&W::GetMapURL),
    };
    return fields;
}

const std::vector<FieldDef<WFS_Type>>& WfsFields() {
    using W = WFS_Type;
    static const std::vector<FieldDef<W>> fields = {
        text(&W::Navn),
        text(&W::URL),
        text(&W::RefSys),
        text(&W::ServiceName),
        text(&W::Layers),
        text(&W::Wmtver),
        flag(&W::Aktiv),
        text(&W::minScale, Kind::Scale),
        text(&W::maxScale, Kind::Scale),
        text(&W::maxFeatures),
        text(&W::GeomFields),
        flag(&W::simpleFilter),
        flag(&W::d3),
        flag(&W::FnameToCode),
        flag(&W::sepLayers),
        text(&W::kode),
        text(&W::loginString),
        text(&W::passwordString, Kind::Password),
        // Written after the older fields so that lists written before them still read.
        text(&W::GetFeatureURL),
        text(&W::DescribeFeatureTypeURL),
        text(&W::extraParams),
        flag(&W::noFilter),
    };
    return fields;
}

const std::vector<FieldDef<WCS_Type>>& WcsFields() {
    using W = WCS_Type;
    static const std::vector<FieldDef<W>> fields = {
        text(&W::Navn),
        text(&W::URL),
        text(&W::RefSys),
        text(&W::ServiceName),
        text(&W::Layers),
        text(&W::Wmtver),
        text(&W::maxWidth),
        text(&W::maxHeight),
        flag(&W::Aktiv),
        text(&W::imageType),
        text(&W::minScale, Kind::Scale),
        text(&W::maxScale, Kind::Scale),
        text(&W::CellSize, Kind::CellSize),
        text(&W::loginString),
        text(&W::passwordString, Kind::Password),
        real(&W::minx),
        real(&W::miny),
        real(&W::maxx),
        real(&W::maxy),
    };
    return fields;
}

bool IsDashes(const QString& t) {
    return !t.isEmpty() && t.count(u'-') == t.size();
}

// A real field: decimal with "."; dashes are the undefined real; empty is 0.
bool ParseRealText(const QString& t, double& value) {
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    if (IsDashes(t)) {
        value = undefReal;
        return true;
    }
    bool ok = false;
    const double v = t.toDouble(&ok); // "." whatever the locale
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseIntText(const QString& t, int32_t& value) {
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (ok) value = v;
    return ok;
}

QString Unseal(const QString& stored) {
    const platform::UnprotectResult r = platform::unprotectSecret(stored);
    return r.ok ? r.plain : stored;
}

std::optional<QString> Seal(const QString& plain) {
    if (platform::SecretStore::isProtected(plain)) return plain; // did not unseal here: keep it
    return platform::protectSecret(plain);
}

// A text that the plain field reader would not give back as it is: it holds the separator, or
// starts with the quote that marks a quoted field.
bool NeedsQuotes(const QString& t) {
    return t.contains(u';') || t.trimmed().startsWith(u'"');
}

// "text" with its quotes doubled.
QString Quoted(const QString& t) {
    QString q = t;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// One field from pos (1-based), trimmed: a field that starts with a quote runs to the quote
// that closes it (a doubled quote inside is one quote, ";" inside is text); anything else, and
// a quote that is never closed, is read as the plain field reader reads it (up to the next ";",
// runs of ";" skipped). status fieldEnd when nothing was left.
void ReadServiceField(const QString& line, QString& value, int& pos, int& status) {
    // The separators the plain reader skips, then the field's own leading blanks (a blank
    // between two separators is an empty field, not the way to the next one).
    qsizetype p = std::max(pos, 1) - 1;
    while (p < line.size() && line[p] == u';')
        ++p;
    while (p < line.size() && (line[p] == u' ' || line[p] == u'\t'))
        ++p;
    if (p < line.size() && line[p] == u'"') {
        QString text;
        for (qsizetype q = p + 1; q < line.size(); ++q) {
            if (line[q] != u'"') {
                text += line[q];
                continue;
            }
            if (q + 1 < line.size() && line[q + 1] == u'"') {
                text += u'"';
                ++q;
                continue;
            }
            // Closed: the field ends at the next ";". Anything but blanks between the two is a
            // field of an older list that merely began with a quote: read as it stands.
            qsizetype end = q + 1;
            while (end < line.size() && (line[end] == u' ' || line[end] == u'\t'))
                ++end;
            if (end < line.size() && line[end] != u';') break;
            value = text.trimmed(); // as a plain field: blanks inside the quotes do not last
            pos = int(end + 1);
            status = fieldOk;
            return;
        }
    }
    status = fieldRawMode;
    ReadSemicolonField(line, value, pos, status);
    value = value.trimmed();
}

template <typename T> int ParseLine(const QString& line, const std::vector<FieldDef<T>>& fields, T& e) {
    e = T{};
    int pos = 1;
    bool atEnd = false;
    for (const FieldDef<T>& f : fields) {
        QString value;
        if (!atEnd) {
            int status = 0;
            ReadServiceField(line, value, pos, status);
            atEnd = status == fieldEnd;
        }
        switch (f.kind) {
        case Kind::Text:
            e.*f.text = value;
            break;
        case Kind::Scale:
            e.*f.text = value.isEmpty() ? QStringLiteral("0") : value;
            break;
        case Kind::CellSize:
            e.*f.text = value.isEmpty() ? QStringLiteral("0.40") : value;
            break;
        case Kind::Password:
            e.*f.text = Unseal(value);
            break;
        case Kind::Flag:
            e.*f.flag = TextIsYes(value);
            break;
        case Kind::Real:
            if (!ParseRealText(value, e.*f.real)) return pos;
            break;
        case Kind::Integer:
            if (!ParseIntText(value, e.*f.integer)) return pos;
            break;
        }
    }
    return 0;
}

// The decimals of a service's box: its own values whole, and at least 7 decimals for a box in
// degrees (about a centimetre), 3 for one in metres; never fewer digits than read back, whatever
// the project's coordinate decimals.
template <typename T> int BoxDecimals(const T& e, const std::vector<FieldDef<T>>& fields) {
    bool degrees = true, any = false;
    for (const FieldDef<T>& f : fields)
        if (f.kind == Kind::Real && !IsUndef(e.*f.real)) {
            any = true;
            degrees = degrees && std::fabs(e.*f.real) <= 360;
        }
    return any && degrees ? 7 : 3;
}

QString FormatBoxValue(double v, int decimals) {
    return IsUndef(v) ? FormatCoord(v).trimmed() : FormatRealExact(v, decimals);
}

template <typename T> std::optional<QString> FormatLine(const T& e, const std::vector<FieldDef<T>>& fields) {
    QString line;
    const int boxDecimals = BoxDecimals(e, fields);
    for (const FieldDef<T>& f : fields) {
        switch (f.kind) {
        case Kind::Text:
        case Kind::Scale:
        case Kind::CellSize:
        case Kind::Password: {
            QString t = e.*f.text;
            if (f.kind == Kind::Password) {
                const std::optional<QString> sealed = Seal(t);
                if (!sealed) return std::nullopt;
                t = *sealed;
            }
            if (t.trimmed().isEmpty())
                t = QStringLiteral(" ");
            else if (NeedsQuotes(t))
                t = Quoted(t);
            line += t + QStringLiteral("; ");
            break;
        }
        case Kind::Flag:
            line += (e.*f.flag ? QStringLiteral("1") : QStringLiteral("0")) + u';';
            break;
        case Kind::Real:
            line += FormatBoxValue(e.*f.real, boxDecimals) + u';';
            break;
        case Kind::Integer:
            line += QString::number(e.*f.integer) + u';';
            break;
        }
    }
    return line;
}

template <typename T> struct ListRef {
    std::array<T, serviceListSize>& list;
    int& count;
    int& index;
    bool& loaded;
};

void ShowReadError(const QString& file, int entry, int pos) {
    platform::showMessage(QStringLiteral("Fejl ved filen: %1 %2 %3").arg(file, QString::number(entry), QString::number(pos)));
}

template <typename T>
void ReadList(const QString& file, bool& ok, const std::vector<FieldDef<T>>& fields, ListRef<T> ref) {
    ok = false;
    const QString path = platform::resolvePathNoCase(file);
    const platform::ReadLinesResult read = platform::readTextFile(path);
    if (read.error == platform::FileError::NotFound) return;
    if (!read.ok()) {
        ShowReadError(file, 0, 0);
        return;
    }
    ref.count = 0;
    ref.index = 0;
    ref.loaded = false;
    for (const QString& line : read.lines) {
        if (ref.count == serviceListSize) break;
        if (line.trimmed().isEmpty()) continue; // a blank line holds no service
        T entry;
        const int bad = ParseLine(line, fields, entry);
        if (bad != 0) {
            ShowReadError(file, ref.count, bad);
            return;
        }
        ref.list[ref.count++] = entry;
    }
    ref.loaded = true;
    ok = true;
}

template <typename T>
void SaveList(const QString& file, bool& ok, const std::vector<FieldDef<T>>& fields,
              const std::array<T, serviceListSize>& list, int count) {
    ok = true;
    const QString path = platform::resolvePathNoCase(file);
    QStringList lines;
    const int n = std::clamp(count, 0, serviceListSize);
    for (int i = 0; i < n && ok; ++i) {
        const std::optional<QString> line = FormatLine(list[i], fields);
        if (line)
            lines << *line;
        else
            ok = false;
    }
    if (ok && platform::writeTextFile(path, lines) != platform::FileError::None) ok = false;
    if (!ok) platform::showMessage(platform::fileErrorMessage(platform::FileError::CannotWrite, file));
}

} // namespace

int ParseWmsLine(const QString& line, WMS_Type& entry) {
    return ParseLine(line, WmsFields(), entry);
}
int ParseWfsLine(const QString& line, WFS_Type& entry) {
    return ParseLine(line, WfsFields(), entry);
}
int ParseWcsLine(const QString& line, WCS_Type& entry) {
    return ParseLine(line, WcsFields(), entry);
}

std::optional<QString> FormatWmsLine(const WMS_Type& entry) {
    return FormatLine(entry, WmsFields());
}
std::optional<QString> FormatWfsLine(const WFS_Type& entry) {
    return FormatLine(entry, WfsFields());
}
std::optional<QString> FormatWcsLine(const WCS_Type& entry) {
    return FormatLine(entry, WcsFields());
}

void ReadWmsList(const QString& file, bool& ok, SuiteTables& s) {
    ReadList<WMS_Type>(file, ok, WmsFields(), {s.wmsList, s.wmsCount, s.wmsIndex, s.wmsLoaded});
}
void ReadWfsList(const QString& file, bool& ok, SuiteTables& s) {
    ReadList<WFS_Type>(file, ok, WfsFields(), {s.wfsList, s.wfsCount, s.wfsIndex, s.wfsLoaded});
}
void ReadWcsList(const QString& file, bool& ok, SuiteTables& s) {
    ReadList<WCS_Type>(file, ok, WcsFields(), {s.wcsList, s.wcsCount, s.wcsIndex, s.wcsLoaded});
}

void SaveWmsList(const QString& file, bool& ok, const SuiteTables& s) {
    SaveList(file, ok, WmsFields(), s.wmsList, s.wmsCount);
}
void SaveWfsList(const QString& file, bool& ok, const SuiteTables& s) {
    SaveList(file, ok, WfsFields(), s.wfsList, s.wfsCount);
}
void SaveWcsList(const QString& file, bool& ok, const SuiteTables& s) {
    SaveList(file, ok, WcsFields(), s.wcsList, s.wcsCount);
}

QString ServiceListPath(const QString& fileName, const SuiteTables& s) {
    return SharedSettingsFile(235, fileName, s);
}

} // namespace kvp
