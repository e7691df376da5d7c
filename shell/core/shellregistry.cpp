/*
 * Reads and writes two shell settings under the key that KvpRegistryKey gives. Writing stores
 * text, but reading also takes a value stored as an integer, so both kinds end in the same text
 * checks.
 */
#include "shell/core/shellregistry.h"

#include "common/data/projectfolder.h"

namespace kvp::shell {

namespace {

// A value as text, whatever kind it was stored as.
QString ReadAsText(platform::Registry& registry, const QString& name) {
    const QString key = KvpRegistryKey();
    if (const auto text = registry.readText(key, name)) return *text;
    if (const auto number = registry.readInteger(key, name)) return QString::number(*number);
    return QString();
}

} // namespace

bool RestoreProgType(platform::Registry& registry) {
    if (!registry.valueExists(KvpRegistryKey(), QStringLiteral("Winprogs"))) return true;
    // A value that exists but reads as neither text nor integer gives an empty string, which is
    // not "0", so it too means true.
    return ReadAsText(registry, QStringLiteral("Winprogs")).trimmed() != QStringLiteral("0");
}

void SaveProgType(bool windowsModules, platform::Registry& registry) {
    registry.writeText(KvpRegistryKey(), QStringLiteral("Winprogs"),
                       windowsModules ? QStringLiteral("1") : QStringLiteral("0"));
}

int RestoreStdSurveyFmt(platform::Registry& registry) {
    bool ok = false;
    const int format = ReadAsText(registry, QStringLiteral("StdSurveyFmt")).trimmed().toInt(&ok);
    // Empty text fails toInt, so a missing value gives 3; a stored "0" converts and is given back
    // as 0.
    return ok ? format : 3;
}

void SaveStdSurveyFmt(int format, platform::Registry& registry) {
    registry.writeText(KvpRegistryKey(), QStringLiteral("StdSurveyFmt"), QString::number(format));
}

} // namespace kvp::shell
