#include "editor/web/listfiledialog.h"

#include "common/data/filekinds.h"
#include "common/data/servicelists.h"

namespace kvp::web {

bool ChooseServiceListFile(QString& name, const QString& title, bool save) {
    SuiteFileDialog dialog;
    dialog.offered = ServiceListPath(name);
    dialog.title = title;
    dialog.kind = 2;
    dialog.filterIndex = 2;
    dialog.save = save;
    return SelectSuiteFile(name, dialog);
}

} // namespace kvp::web
