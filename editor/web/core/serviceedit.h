#pragma once
// The rows of the service editors ("WMS Indstillinger", "WFS indstillinger", "WCS
// Indstillinger"): one row per edited field of a service record, in the order the editor shows
// them, with the kind of control the row takes; filled from a record and read back into it.
// Yes/no rows show "JA" / "NEJ" and read back by the suite's yes test.
#include "common/data/servicerecords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::web {

enum class RowKind {
    Text,       // free text
    Secret,     // free text shown masked
    Choice,     // pick list, choose only
    TypedChoice,// pick list that may also be typed
    Button,     // "..." button only: the text comes from a chooser
    TextButton, // free text with a "..." button
    Digits,     // digits only, 1 to maxDigits
};

struct EditRow {
    QString key, value;
    RowKind kind = RowKind::Text;
    QStringList items; // of a pick list
    int maxDigits = 0;
};

using EditRows = std::vector<EditRow>;

// The value of the row with key; empty when there is none.
QString RowValue(const EditRows& rows, const QString& key);
// Sets the value of the row with key; false when there is none.
bool SetRowValue(EditRows& rows, const QString& key, const QString& value);

// The "Info format" texts, by infoFormat 0..3.
QStringList InfoFormatItems();

EditRows WmsEditRows(const WMS_Type& svc);
// Every row into its field; an "Info format" other than the four listed keeps infoFormat.
void ReadWmsEditRows(const EditRows& rows, WMS_Type& svc);

// codes: the object codes offered by "Kode" (a code, a blank and a description each).
EditRows WfsEditRows(const WFS_Type& svc, const QStringList& codes);
// "Kode" keeps its first word, upper-cased.
void ReadWfsEditRows(const EditRows& rows, WFS_Type& svc);

EditRows WcsEditRows(const WCS_Type& svc);
void ReadWcsEditRows(const EditRows& rows, WCS_Type& svc);

// The connection rows ("Adresse - URL", "Login", "Password", "Servicename", "Versions-tekst")
// into a record, as "Egenskaber" does before it asks the server.
template <typename T> void ReadConnectionRows(const EditRows& rows, T& svc) {
    svc.URL = RowValue(rows, QStringLiteral("Adresse - URL"));
    svc.loginString = RowValue(rows, QStringLiteral("Login"));
    svc.passwordString = RowValue(rows, QStringLiteral("Password"));
    svc.ServiceName = RowValue(rows, QStringLiteral("Servicename"));
    svc.Wmtver = RowValue(rows, QStringLiteral("Versions-tekst"));
}

// An empty (after trimming) size or scale limit becomes "0" before the editor opens.
template <typename T> void ZeroEmptyLimits(T& svc) {
    for (QString* f : {&svc.maxWidth, &svc.maxHeight, &svc.minScale, &svc.maxScale})
        if (f->trimmed().isEmpty()) *f = QStringLiteral("0");
}

// Copies the box of refSys (compared exactly: the capabilities tables hold upper-cased names)
// into svc; false when boxes has none.
template <typename T> bool TakeBoxOf(const std::vector<SRS_Type>& boxes, const QString& refSys, T& svc) {
    for (const SRS_Type& b : boxes)
        if (b.RefSys == refSys) {
            svc.maxx = b.maxx, svc.maxy = b.maxy, svc.minx = b.minx, svc.miny = b.miny;
            return true;
        }
    return false;
}

} // namespace kvp::web
