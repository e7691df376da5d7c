/*
 * Turns map, feature and coverage service records into ordered rows for an editor and writes the
 * edited rows back. Each service type has a builder and a reader that meet only through the row's
 * key text, so a key changed in one and not the other reads back as empty. The builders start with
 * the shared connection rows and append their own; the readers take those shared rows through
 * ReadConnectionRows and the rest by name. A reader overwrites the record it is given, so fields
 * without a row keep their old values.
 */
#include "editor/web/core/serviceedit.h"

#include "common/data/textutil.h"

namespace kvp::web {

namespace {

const QStringList yesNo{QStringLiteral("JA"), QStringLiteral("NEJ")};

EditRow Text(const QString& key, const QString& value) { return {key, value, RowKind::Text, {}, 0}; }
EditRow Secret(const QString& key, const QString& value) { return {key, value, RowKind::Secret, {}, 0}; }
// The value is not checked against items: a record whose stored text is not in the list still gets
// a row showing that text.
EditRow Choice(const QString& key, const QString& value, const QStringList& items) {
    return {key, value, RowKind::Choice, items, 0};
}
// Starts from the text JaNej gives for the bool and offers the two fixed items; Yes turns the
// chosen text back into a bool.
EditRow Flag(const QString& key, bool value) { return Choice(key, JaNej(value), yesNo); }
EditRow Button(const QString& key, const QString& value) { return {key, value, RowKind::Button, {}, 0}; }
EditRow TextButton(const QString& key, const QString& value) { return {key, value, RowKind::TextButton, {}, 0}; }
// The limit n only travels with the row as maxDigits. A stored value that is longer is passed on
// uncut.
EditRow Digits(const QString& key, const QString& value, int n) { return {key, value, RowKind::Digits, {}, n}; }

bool Yes(const EditRows& rows, const QString& key) { return TextIsYes(RowValue(rows, key)); }

// Any record with these six members fits, and only the version list differs between services. The
// name row is made here, but ReadConnectionRows does not read it, so each reader sets Navn itself.
template <typename T> EditRows ConnectionRows(const T& svc, const QStringList& versions) {
    return {Text(QStringLiteral("Navn"), svc.Navn), Text(QStringLiteral("Adresse - URL"), svc.URL),
            Text(QStringLiteral("Login"), svc.loginString), Secret(QStringLiteral("Password"), svc.passwordString),
            Text(QStringLiteral("Servicename"), svc.ServiceName),
            Choice(QStringLiteral("Versions-tekst"), svc.Wmtver, versions)};
}

} // namespace

// Keys are compared exactly, case included, and the first match wins. A missing row and an empty
// value give the same result, so a reader run on an incomplete row list empties the text fields it
// cannot find.
QString RowValue(const EditRows& rows, const QString& key) {
    for (const EditRow& r : rows)
        if (r.key == key) return r.value;
    return {};
}

// Changes the first match, which is the row RowValue will find later. It never adds a row and does
// not test the value against the row's kind or items.
bool SetRowValue(EditRows& rows, const QString& key, const QString& value) {
    for (EditRow& r : rows)
        if (r.key == key) {
            r.value = value;
            return true;
        }
    return false;
}

// The position in this list is the number stored in infoFormat, for example 2 for text/html.
// Reordering it would change the meaning of records already stored; a new format belongs at the
// end.
QStringList InfoFormatItems() {
    return {QStringLiteral("text/plain"), QStringLiteral("text/xml"), QStringLiteral("text/html"),
            QStringLiteral("application/vnd.ogc.gml")};
}

EditRows WmsEditRows(const WMS_Type& svc) {
    EditRows rows = ConnectionRows(
        svc, {QStringLiteral("WMTVER=1.0.0"), QStringLiteral("VERSION=1.1.1"), QStringLiteral("VERSION=1.3.0")});
    // One list serves both as the pick list and as the lookup for the stored number. A number
    // outside it, such as -1 or 4, shows as empty text instead of indexing past the end; that
    // empty text matches no format on reading, so the number survives an untouched edit.
    const QStringList formats = InfoFormatItems();
    rows.insert(rows.end(),
                {Button(QStringLiteral("Temaer"), svc.Layers),
                 Flag(QStringLiteral("Separat request for hvert tema."), svc.sepLayers),
                 TextButton(QStringLiteral("Reference system"), svc.RefSys),
                 Text(QStringLiteral("Max bredde"), svc.maxWidth), Text(QStringLiteral("Max højde"), svc.maxHeight),
                 Text(QStringLiteral("Min skala"), svc.minScale), Text(QStringLiteral("Max skala"), svc.maxScale),
                 Flag(QStringLiteral("Transparent"), svc.Transparent), Flag(QStringLiteral("Tiles"), svc.useTiles),
                 Button(QStringLiteral("Format"), svc.imageType), Flag(QStringLiteral("Info"), svc.queryable),
                 {QStringLiteral("Info format"),
                  svc.infoFormat >= 0 && svc.infoFormat < formats.size() ? formats[svc.infoFormat] : QString(),
                  RowKind::TypedChoice, formats, 0},
                 TextButton(QStringLiteral("GetMap - URL"), svc.GetMapURL)});
    return rows;
}

void ReadWmsEditRows(const EditRows& rows, WMS_Type& svc) {
    svc.Navn = RowValue(rows, QStringLiteral("Navn"));
    // Covers address, login, password, service name and version; the name is set separately just
    // above.
    ReadConnectionRows(rows, svc);
    svc.Layers = RowValue(rows, QStringLiteral("Temaer"));
    svc.sepLayers = Yes(rows, QStringLiteral("Separat request for hvert tema."));
    svc.RefSys = RowValue(rows, QStringLiteral("Reference system"));
    svc.maxWidth = RowValue(rows, QStringLiteral("Max bredde"));
    svc.maxHeight = RowValue(rows, QStringLiteral("Max højde"));
    svc.minScale = RowValue(rows, QStringLiteral("Min skala"));
    svc.maxScale = RowValue(rows, QStringLiteral("Max skala"));
    svc.Transparent = Yes(rows, QStringLiteral("Transparent"));
    svc.useTiles = Yes(rows, QStringLiteral("Tiles"));
    svc.imageType = RowValue(rows, QStringLiteral("Format"));
    svc.queryable = Yes(rows, QStringLiteral("Info"));
    // Typed text may match nothing: "text/html" gives 2 and is stored, while a format not listed
    // gives -1 and is skipped, because -1 must not replace a usable number.
    const qsizetype f = InfoFormatItems().indexOf(RowValue(rows, QStringLiteral("Info format")));
    if (f >= 0) svc.infoFormat = int32_t(f);
    svc.GetMapURL = RowValue(rows, QStringLiteral("GetMap - URL"));
}

EditRows WfsEditRows(const WFS_Type& svc, const QStringList& codes) {
    // The version texts go into the record as they stand, parameter name included, so each item
    // must be complete.
    EditRows rows = ConnectionRows(
        svc, {QStringLiteral("VERSION=1.0.0"), QStringLiteral("VERSION=1.1.0"), QStringLiteral("VERSION=2.0.0")});
    rows.insert(rows.end(),
                {Button(QStringLiteral("Temaer"), svc.Layers),
                 Flag(QStringLiteral("Separat request for hvert tema."), svc.sepLayers),
                 TextButton(QStringLiteral("Reference system"), svc.RefSys),
                 Text(QStringLiteral("Min skala"), svc.minScale), Text(QStringLiteral("Max skala"), svc.maxScale),
                 Text(QStringLiteral("Max antal features"), svc.maxFeatures),
                 Text(QStringLiteral("Navn på geometri"), svc.GeomFields),
                 Text(QStringLiteral("Ekstra parametre"), svc.extraParams),
                 Flag(QStringLiteral("Simpelt BBOX filter"), svc.simpleFilter),
                 Flag(QStringLiteral("Ikke BBOX filter"), svc.noFilter), Flag(QStringLiteral("3D-data"), svc.d3),
                 Flag(QStringLiteral("Featurenavn som kode"), svc.FnameToCode),
                 Choice(QStringLiteral("Kode"), svc.kode, codes),
                 TextButton(QStringLiteral("GetFeature - URL"), svc.GetFeatureURL)});
    return rows;
}

void ReadWfsEditRows(const EditRows& rows, WFS_Type& svc) {
    svc.Navn = RowValue(rows, QStringLiteral("Navn"));
    ReadConnectionRows(rows, svc);
    svc.Layers = RowValue(rows, QStringLiteral("Temaer"));
    svc.sepLayers = Yes(rows, QStringLiteral("Separat request for hvert tema."));
    svc.RefSys = RowValue(rows, QStringLiteral("Reference system"));
    svc.minScale = RowValue(rows, QStringLiteral("Min skala"));
    svc.maxScale = RowValue(rows, QStringLiteral("Max skala"));
    svc.maxFeatures = RowValue(rows, QStringLiteral("Max antal features"));
    svc.GeomFields = RowValue(rows, QStringLiteral("Navn på geometri"));
    svc.extraParams = RowValue(rows, QStringLiteral("Ekstra parametre"));
    // The two filter rows are read independently, so a record can come back with both set.
    svc.simpleFilter = Yes(rows, QStringLiteral("Simpelt BBOX filter"));
    svc.noFilter = Yes(rows, QStringLiteral("Ikke BBOX filter"));
    svc.d3 = Yes(rows, QStringLiteral("3D-data"));
    svc.FnameToCode = Yes(rows, QStringLiteral("Featurenavn som kode"));
    // Picks the code out of a list item: " abc house" is trimmed to "abc house", cut at the first
    // blank to "abc" and stored as "ABC". Without the trim a leading blank would make the first
    // section empty. An empty row gives an empty code.
    svc.kode = RowValue(rows, QStringLiteral("Kode")).trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    svc.GetFeatureURL = RowValue(rows, QStringLiteral("GetFeature - URL"));
}

EditRows WcsEditRows(const WCS_Type& svc) {
    EditRows rows = ConnectionRows(svc, {QStringLiteral("VERSION=1.0.0"), QStringLiteral("VERSION=1.1.0")});
    // The size and scale rows are digit fields here, unlike the free text of the map service. Max
    // scale takes 8 digits, up to 99999999, and the other three take 7.
    rows.insert(rows.end(), {Button(QStringLiteral("Temaer"), svc.Layers),
                             TextButton(QStringLiteral("Reference system"), svc.RefSys),
                             Text(QStringLiteral("CellSize"), svc.CellSize),
                             Digits(QStringLiteral("Max bredde"), svc.maxWidth, 7),
                             Digits(QStringLiteral("Max højde"), svc.maxHeight, 7),
                             Digits(QStringLiteral("Min skala"), svc.minScale, 7),
                             Digits(QStringLiteral("Max skala"), svc.maxScale, 8),
                             TextButton(QStringLiteral("Format"), svc.imageType)});
    return rows;
}

void ReadWcsEditRows(const EditRows& rows, WCS_Type& svc) {
    svc.Navn = RowValue(rows, QStringLiteral("Navn"));
    ReadConnectionRows(rows, svc);
    svc.Layers = RowValue(rows, QStringLiteral("Temaer"));
    svc.RefSys = RowValue(rows, QStringLiteral("Reference system"));
    svc.CellSize = RowValue(rows, QStringLiteral("CellSize"));
    // The four limits are stored as the rows hold them: maxDigits is not applied, and an empty
    // text stays empty. ZeroEmptyLimits is the step that turns empty limits into "0" before
    // editing.
    svc.maxWidth = RowValue(rows, QStringLiteral("Max bredde"));
    svc.maxHeight = RowValue(rows, QStringLiteral("Max højde"));
    svc.minScale = RowValue(rows, QStringLiteral("Min skala"));
    svc.maxScale = RowValue(rows, QStringLiteral("Max skala"));
    svc.imageType = RowValue(rows, QStringLiteral("Format"));
}

} // namespace kvp::web
