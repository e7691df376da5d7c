#pragma once
// The computation module libraries the shell is linked with: they are loaded with the
// program (a missing library stops it from starting), and the front-end forms call their
// entries directly.
#include <QList>
#include <QString>

namespace kvp::shell {

struct ModuleLibrary {
    QString name; // "kvpconv", "kvpdxf", "kvpdll"
    QString file; // the shared library the entries were loaded from
};

// The module libraries with the file each was loaded from (the file of one of its entries).
QList<ModuleLibrary> LoadedModuleLibraries();

} // namespace kvp::shell
