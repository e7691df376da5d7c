// Fuzz target of the registry store: the bytes become the store's INI file. Every key and value
// is read through the store; then a value is written, which re-reads and rewrites the whole
// file, and a fresh store on the rewritten file must hold exactly what was read before (a
// rewrite loses nothing) and the value written.
#include "platform/fuzz/qt_fuzz_support.h"
#include "platform/registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using kvp::platform::Registry;
using kvp::platform::RegistryValueKind;

namespace {

QString describe(const Registry& r, const QString& key, const QString& name) {
    const auto kind = r.valueKind(key, name);
    if (!kind) return QStringLiteral("?");
    switch (*kind) {
    case RegistryValueKind::Text:
        return QStringLiteral("t:") + r.readText(key, name).value_or(QStringLiteral("<fail>"));
    case RegistryValueKind::Integer: {
        const auto v = r.readInteger(key, name);
        return v ? QStringLiteral("i:%1").arg(*v) : QStringLiteral("i:<fail>");
    }
    case RegistryValueKind::Real: {
        const auto v = r.readReal(key, name);
        if (!v) return QStringLiteral("r:<fail>");
        return std::isnan(*v) ? QStringLiteral("r:nan") : QStringLiteral("r:") + QString::number(*v, 'g', 17);
    }
    case RegistryValueKind::Binary:
        return QStringLiteral("b:") + QString::fromLatin1(r.readBinary(key, name).value_or("<fail>").toHex());
    }
    return QStringLiteral("?");
}

// Every key below key (depth first, in the store's order) with its values.
void collect(const Registry& r, const QString& key, QStringList& out, int depth = 0) {
    if (depth > 64) return;
    for (const QString& name : r.valueNames(key)) {
        (void)r.valueExists(key, name);
        out.append(key + QLatin1Char('|') + name + QLatin1Char('=') + describe(r, key, name));
    }
    for (const QString& sub : r.subkeyNames(key)) {
        const QString path = key.isEmpty() ? sub : key + QLatin1Char('\\') + sub;
        out.append(QStringLiteral("[") + path + QLatin1Char(']'));
        if (!r.keyExists(path)) out.append(QStringLiteral("<missing key>"));
        collect(r, path, out, depth + 1);
    }
}

const QString probeRoot = QStringLiteral("Fuzz[Probe]");
const QString probeKey = probeRoot + QStringLiteral("\\Probe%Key");
const QString probeName = QStringLiteral("Probe=Value");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    kvp::fuzz::quiet_and_isolated();
    const QString file = kvp::fuzz::input_file("registry.ini", data, size);
    QStringList before;
    {
        Registry r(file);
        collect(r, QString(), before);
        // The probe must not be in the input already, else it is no probe.
        if (r.keyExists(probeRoot)) return 0;
        if (!r.writeInteger(probeKey, probeName, 42)) return 0;
    }
    Registry fresh(file);
    if (fresh.readInteger(probeKey, probeName) != 42) {
        std::fprintf(stderr, "the value written does not read back\n");
        std::abort();
    }
    if (!fresh.deleteKey(probeRoot)) {
        std::fprintf(stderr, "the key written cannot be deleted\n");
        std::abort();
    }
    QStringList after;
    collect(fresh, QString(), after);
    before.sort();
    after.sort();
    if (before != after) {
        std::fprintf(stderr, "the rewrite changed the store:\n--- read\n%s\n--- after rewriting\n%s\n",
                     qPrintable(before.join(QLatin1Char('\n'))), qPrintable(after.join(QLatin1Char('\n'))));
        std::abort();
    }
    return 0;
}
