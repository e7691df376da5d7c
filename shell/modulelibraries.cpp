#include "shell/modulelibraries.h"

#include "modules/kvpconv/exports.h"
#include "modules/kvpdll/kvpdll.h"
#include "modules/kvpdxf/exports.h"
#include "modules/kvphelp/exports.h"
#include "modules/kvpnet/exports.h"  // free33: outside libraries
#include "modules/kvpprog/exports.h"
#include "modules/kvpmst/exports.h"
#include "modules/kvpmav/exports.h"

#include <dlfcn.h>

namespace kvp::shell {

namespace {

QString FileOf(const void* entry) {
    Dl_info info{};
    if (dladdr(entry, &info) == 0 || !info.dli_fname) return QString();
    return QString::fromLocal8Bit(info.dli_fname);
}

} // namespace

QList<ModuleLibrary> LoadedModuleLibraries() {
    return {
        {QStringLiteral("kvpconv"), FileOf(reinterpret_cast<const void*>(&LEICA2KVP))},
        {QStringLiteral("kvpdxf"), FileOf(reinterpret_cast<const void*>(&kvp2dxf))},
        {QStringLiteral("kvphelp"), FileOf(reinterpret_cast<const void*>(&SAMMENLAEG))},
        // free33: the outside computation libraries
        {QStringLiteral("kvpnet"), FileOf(reinterpret_cast<const void*>(&netud))},
        {QStringLiteral("kvpprog"), FileOf(reinterpret_cast<const void*>(&POLDET))},
        {QStringLiteral("kvpmst"), FileOf(reinterpret_cast<const void*>(&KVP2MST))},
        {QStringLiteral("kvpmav"), FileOf(reinterpret_cast<const void*>(&kvpnetplot))}, // the plots
        {QStringLiteral("kvpdll"), FileOf(reinterpret_cast<const void*>(&WR_MSG))},
    };
}

} // namespace kvp::shell
