#pragma once
// The catalogue sort of the shell's sort window: the point records of a catalogue in one of
// five orders, every other line kept. The lines before the first point record stay at the
// top; an info line (or any other line) after it belongs to the point or text record that
// follows it and moves with that record; text records follow the points in their own order;
// lines after the last record stay at the end. Equal keys keep their input order.
#include <QString>
#include <QStringList>

namespace kvp::shell {

enum class CatalogueSortMethod {
    NumberNumeric = 1, // "Punktnr (numerisk)": the number as a real; other numbers last
    NumberNormal,      // "Punktnr (normal)": shorter numbers first, then character order
    CodeSystem,        // "Punktkode (Kodesystem)": second suffix digit, then the base code
    CodeNormal,        // "Punktkode (normal)": shorter codes first, then character order
    Coordinates,       // "Koordinater": the easting, then the northing
};

// The lines of a catalogue in the order of method; a catalogue without point records comes
// back unchanged. Point lines whose coordinates cannot be read are kept as other lines.
QStringList SortCatalogueLines(const QStringList& lines, CatalogueSortMethod method);

// The key of a point number in the numeric order: the number read as a real, 999999999 when
// it is not one number.
double NumericPointKey(const QString& number);

} // namespace kvp::shell
