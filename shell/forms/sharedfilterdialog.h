#pragma once
// "&Def" of the CAD conversion forms: the filter dialog on the suite's shared interval lists.
#include <QString>

class QWidget;

namespace kvp::shell {

// The dialog with one memo line per shared interval and the file name as its heading. After
// "&OK" the filter file is rewritten from the memo lines as typed, blank ones included
// ("Fejl ved filter-fil" when it cannot be), and the shared lists refilled from them; after
// cancel nothing changes.
void DefineSharedFilter(QWidget* owner, const QString& filterFile);

} // namespace kvp::shell
