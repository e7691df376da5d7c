#pragma once
// The open or save dialog of a service list file ("mavwms.par", "mavwfs.par", "mavwcs.par"):
// the suite's file chooser for parameter files, the list's default name in the project folder.
#include <QString>

namespace kvp::web {

// name: the default file name in, the chosen path out; false when cancelled.
bool ChooseServiceListFile(QString& name, const QString& title, bool save);

} // namespace kvp::web
