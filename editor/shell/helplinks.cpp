#include "editor/shell/helplinks.h"


namespace kvp {

namespace {
QString textOr(platform::Registry& registry, const QString& name, const QString& fallback) {
    const std::optional<QString> v = registry.readText(helpLinksKeyPath, name);
    if (!v || v->trimmed().isEmpty()) return fallback;
    return v->trimmed();
}
} // namespace

QString homePageAddress(platform::Registry& registry) {
    return textOr(registry, homePageValue, defaultHomePage);
}

QString supportMailAddress(platform::Registry& registry) {
    return textOr(registry, supportMailValue, defaultSupportMail);
}

QUrl supportMailUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    // The address goes into the path, where "?" and "#" are encoded, so it cannot add keys.
    url.setQuery(QStringLiteral("Subject=Kvp&Body="), QUrl::StrictMode);
    return url;
}

QString userGuideFile(const QString& programFolder) {
    return programFolder + QStringLiteral("mav.pdf");
}

} // namespace kvp
