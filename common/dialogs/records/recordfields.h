#pragma once
// Small helpers the record editors share: how a field shows a number and how its text is
// read back, the OK / Cancel buttons and their row, and the check boxes of a format dialog.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

class QCheckBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kvp {

// A formatted number as a field shows it (leading blanks dropped).
QString shownNumber(const QString& formatted);
// The first word of text (letters a to z upper-cased); "-" when there is none.
QString wordOrDash(const QString& text);
// The text read as a real / an integer with the field readers; the reader's failure value
// (undefReal / undefInt) when it is not one (so a field of dashes reads as undefined).
double realOf(const QString& text);
int32_t intOf(const QString& text);
// A stretch followed by the buttons.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel);
// "&OK" and "&Afbryd" buttons of d that accept and reject it.
void makeButtons(QDialog* d, QPushButton*& ok, QPushButton*& cancel);
// The "Vælg data" group of a field-format dialog: one checked box a label, top down, stored
// in boxes (as many as there are labels).
QGroupBox* choiceGroup(QWidget* owner, const QStringList& labels, std::span<QCheckBox*> boxes);

} // namespace kvp
