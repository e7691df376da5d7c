#pragma once
// The row of a single OK button that closes the suite's information windows.
class QDialog;
class QHBoxLayout;
class QPushButton;

namespace kvp {

// Makes ok: an "&OK" button of dialog, its default button, that accepts it. Returns the row
// that holds it at the right edge, for the dialog's layout to add.
QHBoxLayout* okButtonRow(QDialog* dialog, QPushButton*& ok);

} // namespace kvp
