#pragma once
// "&Def" of the CAD conversion forms: the filter dialog on the suite's shared interval lists.
#include <QString>

class QCheckBox;
class QPushButton;
class QWidget;

namespace kvp::shell {

// The dialog with one memo line per shared interval and the file name as its heading. After
// "&OK" the filter file is rewritten from the memo lines as typed, blank ones included
// ("Fejl ved filter-fil" when it cannot be), and the shared lists refilled from them; after
// cancel nothing changes.
void DefineSharedFilter(QWidget* owner, const QString& filterFile);

// The row of the filter box "&Filter" and its button "&Def" added to the end of a files page
// laid out as a form.
void AddSharedFilterRow(QWidget* filesPage, QCheckBox*& filterBox, QPushButton*& defButton);

} // namespace kvp::shell
